# The player's controls on the steady clock (--mute): paused, Right shows the frame that
# ostrel_render --fps 60 --at T draws at the window's size once the seek bar has gone (T the
# title's time, 5 s on); Space holds the title's music time and the picture, Space again moves
# on; a click on the bar seeks; Right while playing jumps about 5 s; Escape still ends the show
# with status 0.
source "$(dirname "$0")/lib.sh"
start_xvfb

# grab_rgb FILE: the top-left 640x480 of the screen (the window) as raw RGB.
grab_rgb() {
    ffmpeg -loglevel error -f x11grab -video_size 640x480 -i "$DISPLAY+0,0" -frames:v 1 \
        -f rawvideo -pix_fmt rgb24 -y "$1" || fail "cannot grab the window"
}
# difference A B: mean absolute difference of two raw images, per byte.
difference() {
    paste <(od -An -v -tu1 -w1 "$1") <(od -An -v -tu1 -w1 "$2") |
        awk '{ d = $1 - $2; s += d < 0 ? -d : d } END { printf "%.3f\n", s / NR }'
}
# title_settled SECONDS: the title's music time once it has stood still for half a second.
title_settled() {
    local last now
    last=$(title_ms "$WINDOW")
    for _ in $(seq $(($1 * 4))); do
        sleep 0.25
        now=$(title_ms "$WINDOW")
        [ "$now" = "$last" ] && { echo "$now"; return 0; }
        last=$now
    done
    echo "$now"
}

TITLES_BEFORE=$(wc -l 2>/dev/null <"$WORK/titles" || echo 0)
"$SHOW_DIR/ostrel_windowed" --from 21500 --size 640x480 --mute --stats --render-scale 1 \
    >"$WORK/stdout" 2>"$WORK/stderr" &
SHOW_PID=$!
find_show_window
wait_ms_past "$WINDOW" 21700 60

# Paused, Right: the frame at the new time is the offline renderer's at 60 fps.
press "$WINDOW" space
paused=$(title_settled 5)
press "$WINDOW" Right
target=$((paused + 5000))
for _ in $(seq 300); do [ "$(title_ms "$WINDOW")" = $target ] && break; sleep 0.1; done
[ "$(title_ms "$WINDOW")" = $target ] || fail "paused at $paused ms, Right went to $(title_ms "$WINDOW") ms"
sleep 3  # the bar hides 2.5 s after the last key
grab_rgb "$WORK/paused.rgb"
"$BIN_DIR/ostrel_render" --data "$SHOW_DIR/data" --fps 60 --at "$target" --size 640x480 --quiet \
    --png "$WORK/at.png" || fail "ostrel_render --at $target exited $?"
ffmpeg -loglevel error -i "$WORK/at.png" -f rawvideo -pix_fmt rgb24 -y "$WORK/at.rgb"
off=$(difference "$WORK/paused.rgb" "$WORK/at.rgb")
echo "paused at $paused ms, Right: $target ms, mean difference from ostrel_render --at: $off"
awk -v d="$off" 'BEGIN { exit !(d < 0.5) }' || fail "the frame after Right is not the show's at $target ms"

# Still paused: a second later the title and the picture are the same.
sleep 1
grab_rgb "$WORK/later.rgb"
[ "$(title_ms "$WINDOW")" = "$target" ] || fail "the title moved while paused: $(title_of "$WINDOW")"
cmp -s "$WORK/paused.rgb" "$WORK/later.rgb" || fail "the picture changed while paused"

# Still paused, a click on the bar where 25 s lies goes there (the bar's track runs from 48 to
# 776 of the picture's 800 units, 21 units over its bottom; one pixel here is 276 ms).
xdotool mousemove --window "$((WINDOW))" 129 463 click 1
for _ in $(seq 300); do
    clicked=$(title_ms "$WINDOW")
    [ "$clicked" -ge 24700 ] && [ "$clicked" -le 25300 ] && break
    sleep 0.1
done
[ "$clicked" -ge 24700 ] && [ "$clicked" -le 25300 ] || fail "a click on the bar at 25 s went to $clicked ms"
target=$clicked

# Space again: the show moves on from there.
press "$WINDOW" space
wait_ms_past "$WINDOW" $((target + 1000)) 10

# Playing, Right jumps 5 s on from where the show was, and plays on from there.
before=$(title_ms "$WINDOW")
pressed=$(date +%s%N)
press "$WINDOW" Right
for _ in $(seq 300); do [ "$(title_ms "$WINDOW")" -ge $((before + 5000)) ] && break; sleep 0.05; done
after=$(title_ms "$WINDOW")
waited=$((($(date +%s%N) - pressed) / 1000000))
echo "playing, Right: $before ms, then $after ms $waited ms later"
[ "$after" -ge $((before + 5000)) ] && [ "$after" -le $((before + 5500 + waited)) ] ||
    fail "Right while playing went from $before ms to $after ms in $waited ms"

press "$WINDOW" Escape
wait_exit 10
[ "$STATUS" = 0 ] || fail "Escape ended the show with status $STATUS"
grep -h "^seeks:" "$WORK/stderr"
echo "ok"
