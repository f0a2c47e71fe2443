#!/usr/bin/env bash
# Fuzzing campaigns with clang + libFuzzer (ASan + UBSan), one per loader, in build-fuzz/.
# Each target starts from its committed corpus and the pack's files of its kind and grows
# its own corpus in build-fuzz/corpus/<kind>; crashes land in build-fuzz/crashes/<kind>/.
# Usage: tests/fuzz/run_campaign.sh [--time SECONDS] [--jobs N] [kind...]   (default: all, 600 s)
set -euo pipefail
cd "$(dirname "$0")/../.."

# kind | pack file ending | sources besides the target | pkg-config packages
targets=(
  "tga|.tga|assets/tga.cpp assets/filebytes.cpp|gl glu"
  "kx3|.kx3|assets/objfile.cpp assets/filebytes.cpp render/emit.cpp render/math.cpp|gl"
  "settings|.ini|assets/settings.cpp assets/filebytes.cpp|"
  "mp3|.mp3|platform/music.cpp|sdl2 libmpg123"
)

seconds=600
jobs=2
kinds=()
while [ $# -gt 0 ]; do
  case "$1" in
    --time) seconds="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    *) kinds+=("$1"); shift ;;
  esac
done
pack=build/bin/data
out=build-fuzz
mkdir -p "$out"

build_target() {  # kind sources packages
  local kind="$1" sources="$2" packages="$3" flags=() libs=()
  if [ -n "$packages" ]; then
    read -r -a flags <<< "$(pkg-config --cflags $packages)"
    read -r -a libs <<< "$(pkg-config --libs $packages)"
  fi
  # shellcheck disable=SC2086
  clang++ -std=c++17 -g -O1 -I. "${flags[@]}" \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -o "$out/$kind" "tests/fuzz/${kind}_fuzz.cpp" $sources "${libs[@]}" -lpthread
}

run_target() {  # kind ending
  local kind="$1" ending="$2"
  mkdir -p "$out/corpus/$kind" "$out/crashes/$kind"
  if [ -d "$pack" ]; then
    find "$pack" -name "*$ending" -size -200k -exec cp -n {} "$out/corpus/$kind/" \;
  fi
  local status=0
  nice -n 10 "$out/$kind" "$out/corpus/$kind" "tests/fuzz/corpus/$kind" \
    -max_total_time="$seconds" -print_final_stats=1 -rss_limit_mb=2048 -timeout=10 \
    -artifact_prefix="$out/crashes/$kind/" > "$out/$kind.log" 2>&1 || status=$?
  local execs speed
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/$kind.log" | grep -o '[0-9]*$' || true)
  speed=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$out/$kind.log" | grep -o '[0-9]*$' || true)
  echo "$kind: exit $status, ${execs:-?} runs, ${speed:-?} exec/s, corpus $(ls "$out/corpus/$kind" | wc -l) files" \
       "($(du -sb "$out/corpus/$kind" | cut -f1) bytes), crashes $(ls "$out/crashes/$kind" | wc -l)"
  return $status
}

selected=()
for row in "${targets[@]}"; do
  IFS='|' read -r kind ending sources packages <<< "$row"
  if [ ${#kinds[@]} -eq 0 ] || [[ " ${kinds[*]} " == *" $kind "* ]]; then
    [ -f "tests/fuzz/${kind}_fuzz.cpp" ] || { echo "no target tests/fuzz/${kind}_fuzz.cpp" >&2; exit 2; }
    build_target "$kind" "$sources" "$packages"
    selected+=("$kind|$ending")
  fi
done

failed=0
running=0
for entry in "${selected[@]}"; do
  IFS='|' read -r kind ending <<< "$entry"
  run_target "$kind" "$ending" &
  running=$((running + 1))
  if [ $running -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ $running -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit $failed
