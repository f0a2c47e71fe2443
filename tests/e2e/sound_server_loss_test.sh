# The sound server killed mid-show: the player neither hangs nor crashes; the picture goes on
# from where the music was, on the steady clock, and Escape still ends it with status 0.
# Started again with the server gone, the player says it cannot start the sound and exits 1.
source "$(dirname "$0")/lib.sh"
start_xvfb
start_pulseaudio
TITLES_BEFORE=$(wc -l <"$WORK/titles")
SDL_AUDIODRIVER=pulseaudio "$SHOW_DIR/ostrel_windowed" --from 20000 >"$WORK/stdout" 2>"$WORK/stderr" &
SHOW_PID=$!
find_show_window
wait_ms_past "$WINDOW" 21000 60
pactl list short sink-inputs | grep -q . || fail "the show plays no stream on the server"
kill -9 $SERVER_PIDS
wait $SERVER_PIDS 2>/dev/null
SERVER_PIDS=
killed_at=$(title_ms "$WINDOW")
sleep 2
after=$(title_ms "$WINDOW")
echo "server killed at $killed_at ms; 2 s later the title shows $after ms"
[ "$after" -ge $((killed_at + 1500)) ] && [ "$after" -le $((killed_at + 2600)) ] ||
    fail "music time went from $killed_at to $after ms in 2 s without the server"
press "$WINDOW" Escape
wait_exit 10
[ "$STATUS" = 0 ] || fail "Escape ended the show with status $STATUS"

TITLES_BEFORE=$(wc -l <"$WORK/titles")
SDL_AUDIODRIVER=pulseaudio "$SHOW_DIR/ostrel_windowed" >"$WORK/stdout" 2>"$WORK/stderr" &
SHOW_PID=$!
wait_exit 30
[ "$STATUS" = 1 ] || fail "without a sound server the show ended with status $STATUS"
for expected in "Can't init sound" "no PulseAudio or PipeWire sound server answers" \
    "SDL_AUDIODRIVER=dummy"; do
    grep -qF "$expected" "$WORK/stderr" || fail "without a sound server stderr lacks '$expected'"
done
echo "ok"
