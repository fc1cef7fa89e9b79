#!/usr/bin/env bash
# Runs every fuzz target (or those named) for a set time each, one after the
# other, on its seeds and a corpus kept in the build directory. A target that
# finds a crash, a hang or a sanitizer report leaves its input as
# BUILD/fuzz/crashes/TARGET-...; the script then fails after the other targets ran.
#   fuzz/run_fuzzers.sh BUILD_DIR SECONDS [TARGET...]
set -uo pipefail
build_dir=${1:?build directory}
seconds=${2:?seconds per target}
shift 2
fuzz_dir="$build_dir/fuzz"
if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for exe in "$fuzz_dir"/fuzz_*; do
    [ -x "$exe" ] && targets+=("$(basename "$exe" | sed 's/^fuzz_//')")
  done
fi
mkdir -p "$fuzz_dir/crashes"
failed=()
for target in "${targets[@]}"; do
  corpus="$fuzz_dir/corpus/$target"
  mkdir -p "$corpus"
  log="$fuzz_dir/$target.log"
  printf 'fuzz %-20s %ss ... ' "$target" "$seconds"
  if "$fuzz_dir/fuzz_$target" "$corpus" "$fuzz_dir/seeds/$target" \
       -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65600 \
       -artifact_prefix="$fuzz_dir/crashes/$target-" -print_final_stats=1 >"$log" 2>&1; then
    echo "ok ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') runs)"
  else
    echo "FAILED"
    grep -m1 -E 'ERROR: |runtime error|SUMMARY' "$log" | sed 's/^/  /'
    failed+=("$target")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz targets that failed: ${failed[*]} (logs in $fuzz_dir, inputs in $fuzz_dir/crashes)"
  exit 1
fi
