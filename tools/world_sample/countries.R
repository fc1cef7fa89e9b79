# The countries of the world at 1:110 million from Natural Earth (public
# domain, Debian's r-cran-rnaturalearthdata) as GeoJSON, with the figures the
# world sample maps. Run by make_world_sample.sh: Rscript countries.R OUT.geojson
suppressMessages(library(sf))
out <- commandArgs(trailingOnly = TRUE)[1]
countries <- sf::st_as_sf(rnaturalearthdata::countries110)
# Natural Earth writes -99 where it has no figure.
missing <- function(x) ifelse(is.na(x) | x < 0, NA, x)
pop <- missing(as.numeric(countries$pop_est))
gdp <- missing(as.numeric(countries$gdp_md_est))
world <- sf::st_sf(
  name = as.character(countries$name),
  continent = as.character(countries$continent),
  pop_mill = round(pop / 1e6, 3),                      # population, millions
  gdp_bill = round(gdp / 1e3, 3),                      # gross domestic product, billions of US dollars
  gdp_head = round(ifelse(pop > 0, gdp * 1e6 / pop, NA)),  # per head, US dollars
  income = as.numeric(substr(as.character(countries$income_grp), 1, 1)),  # World Bank group, 1 high to 5 low
  geometry = sf::st_geometry(countries))
sf::st_crs(world) <- 4326
sf::st_write(world, out, driver = "GeoJSON", quiet = TRUE, delete_dsn = TRUE)
