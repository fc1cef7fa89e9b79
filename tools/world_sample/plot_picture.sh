#!/bin/sh
# The README's picture of the world sample's plot: the plot file of the
# typical road (the golden file the world sample test compares with) drawn
# by korvo_plotpreview into docs/world-plot.png. Run it again after the
# golden plot changes (KORVO_UPDATE_GOLDEN=1 and the test).
#
#   tools/world_sample/plot_picture.sh [BUILD_DIR]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
preview="$build/tools/korvo_plotpreview"
[ -x "$preview" ] || { echo "plot_picture.sh: no $preview (build first)" >&2; exit 1; }
mkdir -p "$root/docs"
"$preview" "$root/tests/fixtures/golden/import/world_plot.Plt" "$root/docs/world-plot.png"
echo "wrote docs/world-plot.png"
