#!/bin/sh
# The README's picture of the world sample's plot: the plot file of the
# typical road (the golden file the world sample test compares with) drawn
# by korvo-plot into docs/world-plot.png, and by hp2xx into
# docs/world-plot-hp2xx.png. Run it again after the
# golden plot changes (KORVO_UPDATE_GOLDEN=1 and the test).
#
#   tools/world_sample/plot_picture.sh [BUILD_DIR]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
plot="$build/apps/korvo-plot/korvo-plot"
[ -x "$plot" ] || { echo "plot_picture.sh: no $plot (build first)" >&2; exit 1; }
mkdir -p "$root/docs"
"$plot" "$root/tests/fixtures/golden/import/world_plot.Plt" -o "$root/docs/world-plot.png" >/dev/null
echo "wrote docs/world-plot.png"
# The same plot as Debian's hp2xx draws it, with the README's command line.
if command -v hp2xx >/dev/null; then
  scratch=$(mktemp -d)
  cp "$root/tests/fixtures/golden/import/world_plot.Plt" "$scratch/WORLD.Plt"
  (cd "$scratch" && hp2xx -q -m png -d 100 -w 180 -h 135 -x 0 -X 10290 -y 300 -Y 7950 -f world-plot-hp2xx.png WORLD.Plt)
  cp "$scratch/world-plot-hp2xx.png" "$root/docs/world-plot-hp2xx.png"
  rm -rf "$scratch"
  echo "wrote docs/world-plot-hp2xx.png"
fi
