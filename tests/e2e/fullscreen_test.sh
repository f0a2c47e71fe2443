# The fullscreen program on a 1280x720 display covers the whole screen and draws the picture
# natively at 960x720 between black bars; Escape ends it with exit status 0.
source "$(dirname "$0")/lib.sh"
start_xvfb 1280x720
start_show ostrel_fullscreen
find_show_window

geometry=$(xwininfo -id "$WINDOW")
grep -q "Width: 1280" <<<"$geometry" && grep -q "Height: 720" <<<"$geometry" ||
    fail "window does not cover the screen: $geometry"

# The loading image is on screen from just after the title is first set until the intro
# has faded it out (3 s later at the earliest).
sleep 0.5
read -r bars picture <<<"$(grab_bars 1280x720 1 161 1120)"
[ "$bars" = 0 ] || fail "bars beside the picture are not black (brightest $bars)"
[ "$picture" -ge 40 ] || fail "no picture between the bars (mean column peak $picture)"

press "$WINDOW" Escape
wait_exit 20
[ "$STATUS" = 0 ] || fail "Escape ended the show with status $STATUS"
echo "ok"
