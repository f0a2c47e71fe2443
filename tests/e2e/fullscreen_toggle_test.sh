# The fullscreen toggle: in the windowed program F, F11, Alt+Enter and a double-click on the
# picture each cover the whole screen and, done again, give the window back its former size
# and place; in the fullscreen program F goes to an 800x600 window and back. The music's clock
# runs on throughout (the title's time only grows, about as fast as the wall clock), and the
# sharper images are taken when the picture grows past 600 rows and left when it shrinks back.
source "$(dirname "$0")/lib.sh"
cp -r "$BIN_DIR/data2x" "$SHOW_DIR/"
start_xvfb 1280x720

# geometry_of WINDOW: "X Y WIDTH HEIGHT" of the window on the screen.
geometry_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}

# wait_geometry WINDOW "X Y W H" WHAT: up to 5 s for the window to take that place and size.
wait_geometry() {
    for _ in $(seq 50); do
        [ "$(geometry_of "$1")" = "$2" ] && return 0
        sleep 0.1
    done
    fail "$3: the window is at $(geometry_of "$1"), not $2"
}

# toggle WINDOW WAY: the toggle by one way: a key (as xdotool names it) or "double-click".
toggle() {
    if [ "$2" = double-click ]; then
        xdotool mousemove --window "$(($1))" 400 300 click --repeat 2 --delay 60 1
    else
        press "$1" "$2"
    fi
}

# clock_step WINDOW: fails unless the title's music time has grown since the last call.
LAST_MS=0
clock_step() {
    local ms
    ms=$(title_ms "$1")
    [ -n "$ms" ] && [ "$ms" -gt "$LAST_MS" ] || fail "$2: the music time went from $LAST_MS to '$ms' ms"
    LAST_MS=$ms
}

start_show ostrel_windowed
find_show_window
wait_ms_past "$WINDOW" 100 30
xdotool windowmove "$((WINDOW))" 120 40
windowed="120 40 800 600"
wait_geometry "$WINDOW" "$windowed" "moved"
started_ns=$(date +%s%N)
first_ms=$(title_ms "$WINDOW")
LAST_MS=$first_ms
for way in f F11 alt+Return double-click; do
    toggle "$WINDOW" "$way"
    wait_geometry "$WINDOW" "0 0 1280 720" "$way to fullscreen"
    sleep 0.5
    clock_step "$WINDOW" "$way to fullscreen"
    toggle "$WINDOW" "$way"
    wait_geometry "$WINDOW" "$windowed" "$way back to the window"
    sleep 0.5
    clock_step "$WINDOW" "$way back to the window"
done
wall_ms=$((($(date +%s%N) - started_ns) / 1000000))
music_ms=$((LAST_MS - first_ms))
# The title lags the clock by a frame or two (slow frames on a busy machine): the music time
# must cover most of the wall time, and never more than it plus those frames.
[ "$music_ms" -ge $((wall_ms * 7 / 10)) ] && [ "$music_ms" -le $((wall_ms + 1500)) ] ||
    fail "the music moved $music_ms ms in $wall_ms ms of toggling"
grep -q "images from data2x (sharper, scale 2) for a picture of 720 rows" "$WORK/stderr" ||
    fail "fullscreen did not take the sharper images"
grep -q "images from data (default) for a picture of 600 rows" "$WORK/stderr" ||
    fail "the window did not go back to the default images"
grep "reloaded in" "$WORK/stderr" | head -2
press "$WINDOW" Escape
wait_exit 20
[ "$STATUS" = 0 ] || fail "Escape ended the windowed show with status $STATUS"

start_show ostrel_fullscreen
find_show_window
wait_ms_past "$WINDOW" 100 30
wait_geometry "$WINDOW" "0 0 1280 720" "the fullscreen program"
press "$WINDOW" f
wait_geometry "$WINDOW" "240 60 800 600" "the fullscreen program's F"
press "$WINDOW" f
wait_geometry "$WINDOW" "0 0 1280 720" "the fullscreen program's F again"
press "$WINDOW" Escape
wait_exit 20
[ "$STATUS" = 0 ] || fail "Escape ended the fullscreen show with status $STATUS"
echo "ok"
