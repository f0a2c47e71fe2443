# The sound server killed mid-show, on PulseAudio (through libpulse) and on PipeWire (through
# its own protocol, SDL_AUDIODRIVER=pipewire): the player neither
# hangs nor crashes; the picture goes on from where the music was, on the steady clock, and
# Escape still ends it with status 0. Started again with the server gone, the player asked for
# that server says it cannot start the sound and exits 1.
source "$(dirname "$0")/lib.sh"
start_xvfb

# show_after_loss SERVER DRIVER: plays from 20 s on SERVER with SDL_AUDIODRIVER=DRIVER, kills
# the server and checks the picture goes on.
show_after_loss() {
    TITLES_BEFORE=$(wc -l <"$WORK/titles")
    SDL_AUDIODRIVER=$2 "$SHOW_DIR/ostrel_windowed" --from 20000 >"$WORK/stdout" 2>"$WORK/stderr" &
    SHOW_PID=$!
    find_show_window
    wait_ms_past "$WINDOW" 21000 60
    pactl list sink-inputs >"$WORK/streams" 2>/dev/null
    grep -q 'media.name = "Music"' "$WORK/streams" || fail "$1: the show plays no stream on the server"
    if [ "$1" = pipewire ]; then
        # PipeWire's own protocol, not its PulseAudio service.
        grep -q 'client.api = "pipewire-pulse"' "$WORK/streams" &&
            fail "$1: the show talks to PipeWire through its PulseAudio service"
    fi
    kill -9 $SERVER_PIDS
    wait $SERVER_PIDS 2>/dev/null
    SERVER_PIDS=
    killed_at=$(title_ms "$WINDOW")
    sleep 2
    after=$(title_ms "$WINDOW")
    echo "$1: server killed at $killed_at ms; 2 s later the title shows $after ms"
    [ "$after" -ge $((killed_at + 1500)) ] && [ "$after" -le $((killed_at + 2600)) ] ||
        fail "$1: music time went from $killed_at to $after ms in 2 s without the server"
    press "$WINDOW" Escape
    wait_exit 10
    [ "$STATUS" = 0 ] || fail "$1: Escape ended the show with status $STATUS"
}

# without_server DRIVER MESSAGE: the show asked for that server, none running, exits 1.
without_server() {
    TITLES_BEFORE=$(wc -l <"$WORK/titles")
    SDL_AUDIODRIVER=$1 "$SHOW_DIR/ostrel_windowed" >"$WORK/stdout" 2>"$WORK/stderr" &
    SHOW_PID=$!
    wait_exit 30
    [ "$STATUS" = 1 ] || fail "$1 without a sound server: the show ended with status $STATUS"
    for expected in "Can't init sound" "$2" "SDL_AUDIODRIVER=dummy"; do
        grep -qF "$expected" "$WORK/stderr" || fail "$1 without a sound server: stderr lacks '$expected'"
    done
}

start_pulseaudio
show_after_loss pulseaudio pulseaudio
without_server pulseaudio "no PulseAudio or PipeWire sound server answers"

start_pipewire
show_after_loss pipewire pipewire
[ "$(grep -c 'PipeWire server' "$WORK/stderr")" = 1 ] ||
    fail "pipewire: the lost server is not told on stderr in one line"
without_server pipewire "no PipeWire server answers"
echo "ok"
