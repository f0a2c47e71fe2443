# The windowed program opens an 800x600 window at the top left titled "Ostrel by vantor";
# once the show runs the title counts music time; Escape ends it with exit status 0.
source "$(dirname "$0")/lib.sh"
start_xvfb
start_show ostrel_windowed
find_show_window

first_title=$(awk -v id="$WINDOW" '$1 == id { sub(/^[^ ]+ /, ""); print; exit }' "$WORK/titles")
[ "$first_title" = "Ostrel by vantor" ] || fail "first title is '$first_title'"
geometry=$(xwininfo -id "$WINDOW")
grep -q "Width: 800" <<<"$geometry" && grep -q "Height: 600" <<<"$geometry" ||
    fail "window is not 800x600: $geometry"
grep -q "Absolute upper-left X:  0" <<<"$geometry" && grep -q "Absolute upper-left Y:  0" <<<"$geometry" ||
    fail "window is not at the top left: $geometry"

wait_ms_past "$WINDOW" 300 20
title=$(title_of "$WINDOW")
[[ $title == "Ostrel | "*" ms ["*"] | "*" fps | by Vantor" ]] || fail "title is '$title'"
before=$(title_ms "$WINDOW")
sleep 1
after=$(title_ms "$WINDOW")
[ "$after" -ge $((before + 500)) ] || fail "music time went from $before to $after in 1 s"

press "$WINDOW" Escape
wait_exit 10
[ "$STATUS" = 0 ] || fail "Escape ended the show with status $STATUS"
echo "ok"
