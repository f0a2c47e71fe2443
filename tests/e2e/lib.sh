# Shared by the end-to-end scripts: a private copy of the programs and data pack, an Xvfb on
# a free display, the show started under SDL's dummy audio driver (or, where asked, a private
# PulseAudio or PipeWire sound server with a null sink), and title helpers.
# Sourced with the bin folder as $1; everything started here is stopped on exit.
set -uo pipefail

BIN_DIR=$(cd "$1" && pwd)
WORK=$(mktemp -d)
SHOW_DIR=$WORK/show
XVFB_PID=
SHOW_PID=
WATCH_PID=
SERVER_PIDS=
export SDL_AUDIODRIVER=dummy

cleanup() {
    for pid in $SHOW_PID $WATCH_PID $XVFB_PID $SERVER_PIDS; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    # A show that is gone by now ended on its own (a crash shows as 128 + the signal).
    if [ -n "$SHOW_PID" ] && ! kill -0 "$SHOW_PID" 2>/dev/null; then
        wait "$SHOW_PID"
        echo "--- the show had already ended, with status $?" >&2
    fi
    [ -s "$WORK/stderr" ] && { echo "--- program stderr:" >&2; cat "$WORK/stderr" >&2; }
    exit 1
}

mkdir -p "$SHOW_DIR"
cp "$BIN_DIR/ostrel_windowed" "$BIN_DIR/ostrel_fullscreen" "$SHOW_DIR/"
cp -r "$BIN_DIR/data" "$SHOW_DIR/"
# start_xvfb [WIDTHxHEIGHT]: a private X server; exports DISPLAY.
start_xvfb() {
    local size=${1:-1024x768}
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
    XVFB_PID=$!
    for _ in $(seq 100); do
        [ -s "$WORK/display" ] && break
        sleep 0.1
    done
    [ -s "$WORK/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(head -1 "$WORK/display")"
    "$BIN_DIR/ostrel_x11_tool" titles >"$WORK/titles" &
    WATCH_PID=$!
}

# start_show PROGRAM [FOLDER]: runs it from its copy (or from FOLDER), stdout and stderr kept in
# $WORK.
start_show() {
    TITLES_BEFORE=$(wc -l <"$WORK/titles" 2>/dev/null || echo 0)
    "${2:-$SHOW_DIR}/$1" >"$WORK/stdout" 2>"$WORK/stderr" &
    SHOW_PID=$!
}

# find_show_window: sets WINDOW to the id of the window the last started show titled
# "Ostrel ...", waiting up to 20 s for it. A window of an earlier show that the title watcher
# reports late is passed over: it no longer exists, or the X server has already handed its id
# to a window of the new show (a client that takes a dead client's place gets its ids), so
# the id counts only while the window it names is titled "Ostrel" now.
find_show_window() {
    local id
    WINDOW=
    for _ in $(seq 200); do
        for id in $(awk -v from="$TITLES_BEFORE" 'NR > from && $2 == "Ostrel" { print $1 }' \
            "$WORK/titles" | awk '!seen[$1]++'); do
            title_of "$id" | grep -q '^Ostrel' && { WINDOW=$id; return 0; }
        done
        sleep 0.1
    done
    fail "no window titled Ostrel appeared"
}

# title_of WINDOW: the window's current title.
title_of() { xdotool getwindowname "$(($1))" 2>/dev/null; }

# title_ms WINDOW: the music time in the title "Ostrel | N ms [...] | ...".
title_ms() { title_of "$1" | awk '$1 == "Ostrel" && $2 == "|" { print $3 }'; }

# title_fps WINDOW: the frame-rate field of the title.
title_fps() { title_of "$1" | awk -F'|' '{ print $3 }' | awk '{ print $1 }'; }

# wait_ms_past WINDOW MS SECONDS: waits until the title shows a music time above MS.
wait_ms_past() {
    local ms
    for _ in $(seq $(($3 * 10))); do
        ms=$(title_ms "$1")
        [ -n "$ms" ] && [ "$ms" -gt "$2" ] && return 0
        sleep 0.1
    done
    fail "title did not pass $2 ms within $3 s (title: $(title_of "$1"))"
}

# grab_bars WIDTHxHEIGHT FRAMES LEFT RIGHT: grabs FRAMES frames of the screen's top-left
# WIDTHxHEIGHT at 10 a second and prints the brightest grey beside the picture (outside columns
# LEFT..RIGHT, counted from 1) and the mean over the picture's columns of each one's brightest.
grab_bars() {
    ffmpeg -loglevel error -f x11grab -framerate 10 -video_size "$1" -i "$DISPLAY+0,0" \
        -frames:v "$2" -f rawvideo -pix_fmt gray "$WORK/grab.gray" || fail "cannot grab the screen"
    od -An -tu1 -v -w"${1%x*}" "$WORK/grab.gray" | awk -v left="$3" -v right="$4" '
        { for (x = 1; x <= NF; ++x) if ($x > top[x]) top[x] = $x }
        END { for (x = 1; x <= NF; ++x)
                  if (x < left || x > right) { if (top[x] > bars) bars = top[x] }
                  else sum += top[x]
              printf "%d %d\n", bars, sum / (right - left + 1) }'
}

# press WINDOW KEY: a key press and release sent to the window.
press() { xdotool key --window "$(($1))" "$2"; }

# wait_exit SECONDS: waits for the show to end and sets STATUS to its exit status. An error
# box, where the X server can show one, is dismissed with Return.
wait_exit() {
    local box
    for _ in $(seq $(($1 * 10))); do
        if ! kill -0 "$SHOW_PID" 2>/dev/null; then
            wait "$SHOW_PID"
            STATUS=$?
            SHOW_PID=
            return 0
        fi
        box=$(awk -v from="$TITLES_BEFORE" 'NR > from && $2 == "ERROR" { print $1; exit }' \
            "$WORK/titles")
        [ -n "$box" ] && xdotool key --window "$((box))" Return 2>/dev/null
        sleep 0.1
    done
    fail "the show did not end within $1 s"
}

# The sound servers run as this user in a private runtime folder (and PipeWire on a private
# session bus); every client started afterwards finds them there. Each plays into a null sink
# "show" whose monitor "show.monitor" can be recorded.
# Each server gets folders of its own, so nothing an earlier one left behind (a socket, a
# remembered default sink) is in the way.
use_private_runtime() {
    local root
    root=$(mktemp -d "$WORK/server.XXXXXX")
    export XDG_RUNTIME_DIR=$root/runtime HOME=$root/home XDG_CONFIG_HOME=$root/home/config
    export XDG_STATE_HOME=$root/home/state
    mkdir -p -m 700 "$XDG_RUNTIME_DIR" "$HOME"
}

# wait_sound_server: until a PulseAudio-protocol server answers with the null sink as default
# and takes a playback stream (a tenth of a second of silence).
wait_sound_server() {
    for _ in $(seq 100); do
        [ "$(pactl get-default-sink 2>/dev/null)" = show ] &&
            head -c 17640 /dev/zero | timeout 5 pacat --raw --playback 2>/dev/null && return 0
        sleep 0.1
    done
    fail "the sound server did not start: $(tail -q -n 5 "$WORK"/server*.log)"
}

start_pulseaudio() {
    use_private_runtime
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
        --load="module-null-sink sink_name=show" \
        --load="module-native-protocol-unix auth-anonymous=1" >"$WORK/server.log" 2>&1 &
    SERVER_PIDS="$SERVER_PIDS $!"
    wait_sound_server
}

start_pipewire() {
    use_private_runtime
    dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$WORK/bus" 4>"$WORK/bus.pid" ||
        fail "no session bus"
    SERVER_PIDS="$SERVER_PIDS $(cat "$WORK/bus.pid")"
    export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$WORK/bus")
    local program
    for program in pipewire wireplumber pipewire-pulse; do
        "$program" >"$WORK/server-$program.log" 2>&1 &
        SERVER_PIDS="$SERVER_PIDS $!"
        # The session manager and the PulseAudio service give up at once when PipeWire is not
        # listening yet: they start once its socket is there.
        if [ "$program" = pipewire ]; then
            for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/pipewire-0" ] && break; sleep 0.1; done
        fi
    done
    for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
    pactl load-module module-null-sink sink_name=show >/dev/null || fail "no null sink"
    # WirePlumber may pick its own default while it is still starting: ask until it holds.
    for _ in $(seq 100); do
        pactl set-default-sink show 2>/dev/null
        [ "$(pactl get-default-sink 2>/dev/null)" = show ] && break
        sleep 0.1
    done
    wait_sound_server
}
