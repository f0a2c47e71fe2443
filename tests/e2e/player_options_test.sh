# The players' command line: --help and --version need no display; a bad command line exits 2
# with the problem and the usage on stderr, before any window opens; --from starts the show at
# the asked music time with the scene as it would be had it played from its start (a grab of
# the window looks like ostrel_render --at the time in the title, not like another moment).
source "$(dirname "$0")/lib.sh"

for program in ostrel_windowed ostrel_fullscreen; do
    DISPLAY= "$SHOW_DIR/$program" --help >"$WORK/stdout" 2>"$WORK/stderr" ||
        fail "$program --help exited $?"
    head -1 "$WORK/stdout" | grep -q "^usage: $program " || fail "$program --help: $(head -3 "$WORK/stdout")"
    grep -q -- "--audio-offset MS" "$WORK/stdout" || fail "$program --help lacks --audio-offset"
    DISPLAY= "$SHOW_DIR/$program" --version >"$WORK/stdout" || fail "$program --version exited $?"
    grep -Eq "^$program [0-9]+\.[0-9]+\.[0-9]+$" "$WORK/stdout" || fail "$program --version: $(cat "$WORK/stdout")"
done

# program | arguments | what stderr must say
cases=(
    "ostrel_windowed|--from -5|--from needs a whole number from 0 to 160704, not '-5'"
    "ostrel_windowed|--from 999999|--from needs a whole number from 0 to 160704, not '999999'"
    "ostrel_windowed|--from|--from needs a whole number"
    "ostrel_windowed|--from tunel|--from 'tunel' is no scene's name; the scenes are opening, city1,"
    "ostrel_windowed|--from 2:3|--from needs minutes:seconds as in 2:31 or 1:49.3, not '2:3'"
    "ostrel_windowed|--from 2:41|--from 2:41 is past the show's end at 2:40.704"
    "ostrel_windowed|--size 0x0|--size needs WIDTHxHEIGHT in pixels, both at least 1, as in 1920x1080, not '0x0'"
    "ostrel_windowed|--audio-offset 5s|--audio-offset needs a whole number from -2000 to 2000, not '5s'"
    "ostrel_windowed|--data $WORK/nowhere|--data $WORK/nowhere: no such folder"
    "ostrel_windowed|--mute --loud|unknown argument '--loud'"
    "ostrel_fullscreen|--size 1024x768|--size is for the windowed program"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r program arguments expected <<<"$entry"
    # shellcheck disable=SC2086  # the arguments are split on purpose
    DISPLAY= "$SHOW_DIR/$program" $arguments >"$WORK/stdout" 2>"$WORK/stderr"
    status=$?
    [ "$status" = 2 ] || fail "$program $arguments: exit status $status"
    grep -qF -- "$program: $expected" "$WORK/stderr" || fail "$program $arguments: stderr lacks '$expected'"
    grep -q "^usage: $program" "$WORK/stderr" || fail "$program $arguments: no usage on stderr"
    [ -s "$WORK/stdout" ] && fail "$program $arguments: wrote to stdout"
done
: >"$WORK/stderr"

# --from in the credits, whose particles and plates are stepped frame by frame.
start_xvfb
from=34000
TITLES_BEFORE=$(wc -l <"$WORK/titles")
"$SHOW_DIR/ostrel_windowed" --from $from --size 640x480 --mute --render-scale 1 >"$WORK/stdout" 2>"$WORK/stderr" &
SHOW_PID=$!
find_show_window
wait_ms_past "$WINDOW" $((from - 1)) 60
first=$(title_ms "$WINDOW")
[ "$first" -lt $((from + 3000)) ] || fail "the show started at $first ms, not near $from"
ffmpeg -loglevel error -f x11grab -video_size 640x480 -i "$DISPLAY" -frames:v 1 -vf scale=80:60 \
    -f rawvideo -pix_fmt gray "$WORK/grab.gray" || fail "cannot grab the window"
shown=$(title_ms "$WINDOW")
press "$WINDOW" Escape
wait_exit 20
[ "$STATUS" = 0 ] || fail "Escape ended the show with status $STATUS"

# Mean absolute difference of two 80x60 grey thumbnails where the credit plate eases in (the
# particles around it step chaotically with each frame, and the player's frames come as fast
# as this machine draws them).
difference() {
    paste <(od -An -v -tu1 -w1 "$1") <(od -An -v -tu1 -w1 "$2") |
        awk '{ x = (NR - 1) % 80; y = int((NR - 1) / 80) }
             x >= 45 && y >= 18 && y < 38 { d = $1 - $2; s += d < 0 ? -d : d; ++n }
             END { printf "%.1f\n", s / n }'
}
# --from by a scene's name and by minutes:seconds: the scene is only stepped up to the time,
# not drawn, so the show is there at once; the title's frame rate counts from the start, not
# from music time 0; Escape ends the show promptly with status 0.
for entry in "tunnel|109312" "2:31|151000"; do
    IFS='|' read -r start ms <<<"$entry"
    TITLES_BEFORE=$(wc -l <"$WORK/titles")
    "$SHOW_DIR/ostrel_windowed" --from "$start" --mute >"$WORK/stdout" 2>"$WORK/stderr" &
    SHOW_PID=$!
    find_show_window
    wait_ms_past "$WINDOW" $((ms - 1)) 20
    begun=$(title_ms "$WINDOW")
    [ "$begun" -lt $((ms + 3000)) ] || fail "--from $start: the show started at $begun ms, not near $ms"
    sleep 2
    fps=$(title_fps "$WINDOW")
    awk -v fps="$fps" 'BEGIN { exit !(fps >= 3) }' || fail "--from $start: the title shows $fps fps"
    press "$WINDOW" Escape
    wait_exit 5
    [ "$STATUS" = 0 ] || fail "--from $start: Escape ended the show with status $STATUS"
done

for at in "$shown" 45000; do
    "$BIN_DIR/ostrel_render" --data "$SHOW_DIR/data" --at "$at" --size 640x480 --quiet \
        --png "$WORK/at$at.png" || fail "ostrel_render --at $at exited $?"
    ffmpeg -loglevel error -i "$WORK/at$at.png" -vf scale=80:60 -f rawvideo -pix_fmt gray "$WORK/at$at.gray"
done
near=$(difference "$WORK/grab.gray" "$WORK/at$shown.gray")
other=$(difference "$WORK/grab.gray" "$WORK/at45000.gray")
echo "--from $from: first title $first ms; grab at $shown ms differs by $near from the render at that time, by $other from 45000 ms"
awk -v near="$near" -v other="$other" 'BEGIN { exit !(near < 35 && near * 2 < other) }' ||
    fail "the grab does not look like the show at $shown ms"
echo "ok"
