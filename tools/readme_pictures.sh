#!/usr/bin/env bash
# The pictures of the README walkthrough, made by the headless runner: `make
# run` itself makes a fresh workspace (as for a new user) and runs korvo in it
# headless, the walkthrough's keys typed one by one, with a 640 x 400 picture
# of the screen after each step, as a window shows it. A second `make run` in
# the same workspace shows that what the first one saved is still there.
#
#   tools/readme_pictures.sh [BUILD_DIR [OUT_DIR]]     (default: build docs)
#
# Needs a built korvo (make build); needs no display.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
out_dir=${2:-docs}
[ -x "$build_dir/korvo" ] || { echo "no $build_dir/korvo: run make build first" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
workspace=$scratch/run-workspace

# The box around the lake: 18 steps smaller, 6 steps right, 4 steps up.
repeat() { local i; for ((i = 0; i < $2; i++)); do printf '%s' "$1"; done; }
lake_box="$(repeat '<CtrlPgDn>' 18)$(repeat '<Right>' 6)$(repeat '<Up>' 4)"

cat > "$scratch/first-run.txt" <<KEYS
<dump walk-01-title><Enter>
<dump walk-02-home><F9>
<dump walk-03-map-file>L
<dump walk-04-file-name>SAMPLE.MAA
<dump walk-05-name-typed><Enter>
<dump walk-06-lat-long>Y
<dump walk-07-map>$lake_box
<dump walk-08-box><F3>
<dump walk-09-zoom>I
<dump walk-10-zoomed><F4>S
<dump walk-11-save-picture>LAKE<Enter>
<F1>S3
<dump walk-12-help-3><F3>RC
<dump walk-13-map-back><F10>
<dump walk-14-quit>Y
KEYS

cat > "$scratch/second-run.txt" <<KEYS
<Enter><F1>F
<dump walk-15-file-kinds>P
<dump walk-16-drive><Enter>
<dump walk-17-pictures><F4>L
<dump walk-18-load-picture>LAKE<Enter>
<dump walk-19-picture>
KEYS

for run in first-run second-run; do
  # -o build: the build is taken as it is, not made again.
  make -s -o build run BUILD_DIR="$build_dir" RUN_DIR="$workspace" \
       RUN_ARGS="--headless --keys $scratch/$run.txt --dump-dir $scratch/dumps --dump-png" >/dev/null
done
mkdir -p "$out_dir"
cp "$scratch"/dumps/walk-*.png "$out_dir"/
echo "$(ls "$scratch"/dumps/walk-*.png | wc -l) pictures in $out_dir"
