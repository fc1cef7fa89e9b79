#!/bin/sh
# Regenerates the world sample (samples/world) from Natural Earth's countries
# at 1:110 million: R writes them as GeoJSON, korvo-import turns them into the
# sample's map, format and data files, grouped by continent. Antarctica is
# left out: it has no figures, and its outline along the pole would draw a
# line across the foot of the map.
#
#   tools/world_sample/make_world_sample.sh [BUILD_DIR]
#
# Needs R with sf and rnaturalearthdata (Debian: r-base-core r-cran-sf
# r-cran-rnaturalearthdata) and a built korvo-import (BUILD_DIR, default build).
# The generated files are committed, so that running the sample needs neither.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build}
import="$build/apps/korvo-import/korvo-import"
[ -x "$import" ] || { echo "make_world_sample.sh: no $import (build first)" >&2; exit 1; }
command -v Rscript >/dev/null || {
  echo "make_world_sample.sh: needs Rscript (apt-get install r-base-core r-cran-sf r-cran-rnaturalearthdata)" >&2
  exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
Rscript "$here/countries.R" "$work/countries.geojson"
"$import" "$work/countries.geojson" WORLD --name name --group continent --where "continent <> 'Antarctica'" \
  --fields gdp_head,pop_mill,gdp_bill,income --dir "$root/samples/world"
