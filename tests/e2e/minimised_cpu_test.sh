# Minimised, the windowed program sleeps between its passes instead of spinning a core: over
# 5 s with its window unmapped (what a window manager does on minimise; Xvfb has none) it
# uses a small part of one core and makes at most a few hundred passes a second, and the
# title keeps being rewritten. The passes are counted from the title (frames = fps * ms / 1000).
source "$(dirname "$0")/lib.sh"
start_xvfb
start_show ostrel_windowed
find_show_window
wait_ms_past "$WINDOW" 300 20

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$SHOW_PID/stat"; }
xdotool windowminimize "$((WINDOW))" 2>/dev/null
xdotool windowunmap "$((WINDOW))"
sleep 0.5
ms=$(title_ms "$WINDOW")
fps_before=$(title_fps "$WINDOW")
ticks_before=$(cpu_ticks)
sleep 5
ticks_after=$(cpu_ticks)
fps_after=$(title_fps "$WINDOW")
[ "$(title_ms "$WINDOW")" = "$ms" ] || fail "music time moved while minimised"

cpu_ms=$(((ticks_after - ticks_before) * 1000 / $(getconf CLK_TCK)))
passes=$(awk -v a="$fps_after" -v b="$fps_before" -v ms="$ms" 'BEGIN { printf "%d", (a - b) * ms / 1000 }')
echo "minimised for 5 s: ${cpu_ms} ms of CPU time, ${passes} main-loop passes"
[ "$passes" -gt 0 ] || fail "the title was not rewritten while minimised"
[ "$passes" -le 5000 ] || fail "$passes passes in 5 s: the loop does not sleep"
[ "$cpu_ms" -le 1000 ] || fail "${cpu_ms} ms of CPU time in 5 s minimised"

xdotool windowmap "$((WINDOW))"
wait_ms_past "$WINDOW" $((ms + 300)) 10
press "$WINDOW" Escape
wait_exit 10
echo "ok"
