#!/usr/bin/env bash
# ostrel_render --flash-report: the default pulse goes over three flashes a second and the
# report exits 1 naming the seconds; the whole show in gentle mode passes at 30 fps (at a small
# size: the rule weighs shares of the picture); the report writes no files.
source "$(dirname "$0")/checks.sh" "$1"

"$bin/ostrel_render" --flash-report --fps 30 --size 200x150 --from 89000 --to 92000 --quiet \
  > "$work/pulse" 2> "$work/err"
status=$?
[ $status = 1 ] || fail "default pulse report exited $status, not 1: $(cat "$work/err")"
grep -q "^ *90  pulse .*over the limit" "$work/pulse" || fail "second 90 of the pulse not over the limit: $(cat "$work/pulse")"
grep -q "^FAILS: " "$work/pulse" || fail "default pulse report does not say it fails"

"$bin/ostrel_render" --flash-report --gentle --fps 30 --size 200x150 --quiet > "$work/gentle" 2> "$work/err"
status=$?
[ $status = 0 ] || fail "gentle show report exited $status: $(grep -E 'over the limit|FAILS' "$work/gentle") $(cat "$work/err")"
grep -q "^passes: " "$work/gentle" || fail "gentle show report does not say it passes: $(tail -3 "$work/gentle")"
for scene in opening credits office pulse tunnel room closing; do
  grep -q "^  $scene " "$work/gentle" || fail "gentle report has no worst window for $scene"
done

# Gentle mode changes the pulse only: a tunnel frame keeps its bytes, a pulse frame differs.
for at in 120000 95000; do
  "$bin/ostrel_render" --at $at --fps 30 --size 200x150 --png "$work/default_$at.png" --quiet
  "$bin/ostrel_render" --at $at --fps 30 --size 200x150 --png "$work/gentle_$at.png" --gentle --quiet
done
cmp -s "$work/default_120000.png" "$work/gentle_120000.png" || fail "gentle mode changed a tunnel frame"
cmp -s "$work/default_95000.png" "$work/gentle_95000.png" && fail "gentle mode left the pulse as it was"
rm -f "$work"/*.png

for output in "--png $work/frame.png" "--video $work/show.mp4"; do
  # shellcheck disable=SC2086  # the option and its path are split on purpose
  "$bin/ostrel_render" --flash-report $output --from 0 --to 100 > "$work/out" 2> "$work/err"
  status=$?
  [ $status = 2 ] || fail "--flash-report $output exited $status, not 2"
  grep -q -- "--flash-report writes no files: it cannot be combined with ${output%% *}" "$work/err" ||
    fail "--flash-report $output did not name the problem: $(cat "$work/err")"
done
[ -z "$(ls "$work" | grep -v -e '^out$' -e '^err$' -e '^pulse$' -e '^gentle$')" ] || fail "the report wrote files: $(ls "$work")"

finish_checks "flash report"
