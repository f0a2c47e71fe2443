# The windowed program's window can be resized: shrunk to 1x1 and grown again it goes on
# drawing, natively at the new size, with the 4:3 picture centred between black bars (a
# 1000x500 window shows a 667x500 picture with 166 and 167 black columns beside it); Escape
# still ends it with exit status 0.
source "$(dirname "$0")/lib.sh"
start_xvfb 1280x720
start_show ostrel_windowed
find_show_window
wait_ms_past "$WINDOW" 100 20

xdotool windowsize "$((WINDOW))" 1 1
sleep 1
kill -0 "$SHOW_PID" 2>/dev/null || fail "the show ended at a 1x1 window"
xdotool windowsize "$((WINDOW))" 1000 500
sleep 1
geometry=$(xwininfo -id "$WINDOW")
grep -q "Width: 1000" <<<"$geometry" && grep -q "Height: 500" <<<"$geometry" ||
    fail "window was not resized to 1000x500: $geometry"

# Two seconds of the window: more than a beat, so a title word flashes.
before=$(title_ms "$WINDOW")
read -r bars picture <<<"$(grab_bars 1000x500 20 167 833)"
after=$(title_ms "$WINDOW")
[ "$after" -gt "$before" ] || fail "music time stood at $before ms after the resize"
[ "$bars" = 0 ] || fail "the bars beside the picture are not black (brightest $bars)"
[ "$picture" -ge 40 ] || fail "the picture stayed dark for 2 s (mean column peak $picture)"

press "$WINDOW" Escape
wait_exit 10
[ "$STATUS" = 0 ] || fail "Escape ended the show with status $STATUS"
echo "ok"
