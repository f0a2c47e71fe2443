# A minimised window draws nothing and keeps its music time, while the title is still
# rewritten every pass (the frame rate in it changes); restored, the show goes on from the
# music's later position.
source "$(dirname "$0")/lib.sh"
start_xvfb
start_show ostrel_windowed
find_show_window
wait_ms_past "$WINDOW" 300 20

xdotool windowunmap "$((WINDOW))"  # what a window manager does to minimise
sleep 0.5
held_ms=$(title_ms "$WINDOW")
held_fps=$(title_fps "$WINDOW")
sleep 1.5
[ "$(title_ms "$WINDOW")" = "$held_ms" ] || fail "music time moved while minimised"
[ "$(title_fps "$WINDOW")" != "$held_fps" ] || fail "title not rewritten while minimised"

xdotool windowmap "$((WINDOW))"
wait_ms_past "$WINDOW" $((held_ms + 1500)) 10
press "$WINDOW" Escape
wait_exit 10
[ "$STATUS" = 0 ] || fail "Escape ended the show with status $STATUS"
echo "ok"
