#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) and runs
# each for a bounded time, starting from its seed corpus in fuzz/corpus/<target>/. Fails on
# any crash, sanitizer report, leak, time-out or broken property; the input that did it is
# kept in fuzz/corpus-work/artifacts/. New inputs the fuzzer finds go to
# fuzz/corpus-work/<target>/ (not tracked), so a later run goes on from there.
#
# Usage: scripts/fuzz.sh [seconds-per-target]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

QUENLO_WITH_FUZZ=1 scripts/deps.sh
cmake --preset fuzz
cmake --build --preset fuzz

work=fuzz/corpus-work
mkdir -p "$work/artifacts"
for target in line_reader_fuzzer qso_transcriber_fuzzer contest_entry_fuzzer conversion_run_fuzzer country_file_fuzzer \
              checked_pass_fuzzer adif_reader_fuzzer cabrillo_reader_fuzzer; do
  mkdir -p "$work/$target"
  options=(-max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix="$work/artifacts/$target-")
  if [ -f "fuzz/$target.dict" ]; then
    options+=(-dict="fuzz/$target.dict")
  fi
  log="$work/$target.log"
  echo "Fuzzing $target for ${seconds}s"
  if ! "build/fuzz/fuzz/$target" "${options[@]}" "$work/$target" "fuzz/corpus/$target" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "$target failed; the input is in $work/artifacts/ (full log: $log)" >&2
    exit 1
  fi
  grep -E '^(Done|stat::number_of_executed_units|stat::new_units_added)' "$log" || true
done
