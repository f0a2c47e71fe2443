# The show on real sound servers, each with a null sink: PulseAudio through libpulse; PipeWire
# (with WirePlumber and its PulseAudio service on a private session bus) through its own
# protocol; and the same PipeWire server through libpulse. On each the title words must flash
# with the beat as heard, flash minus onset measured end to end (the window's pixels and the
# sink's monitor on one steady clock) over the opening's beats from its first, and the clock
# must step smoothly (frame-to-frame residual sd within 3 ms, at most 3 repeated frames);
# Escape still ends the show with 0.
# Two runs per path: the music starts after a load of its own length each time, so the beats
# fall at another phase of the display's frames; the mean over both runs' beats must lie within
# 12 ms, and every beat within 40 ms. A frame held up by a busy machine can spoil a beat, so a
# path that misses is measured up to twice more.
source "$(dirname "$0")/lib.sh"
start_xvfb

# measure_run NAME DRIVER: plays the opening from the start and measures it into $WORK/probe;
# false when a run cannot be measured or its clock is not steady.
measure_run() {
    TITLES_BEFORE=$(wc -l <"$WORK/titles")
    SDL_AUDIODRIVER=$2 "$SHOW_DIR/ostrel_windowed" --stats >"$WORK/stdout" 2>"$WORK/stderr" &
    SHOW_PID=$!
    find_show_window
    # Measured from before the music starts (the title shows 0 ms through the load and the
    # intro) until the opening's 13th beat has passed, however long the load takes.
    local shown
    shown=$(title_ms "$WINDOW")
    [ "${shown:-0}" = 0 ] || fail "$1: the music started before it was measured ($shown ms)"
    "$BIN_DIR/ostrel_av_probe" "$WINDOW" 30 show.monitor >"$WORK/probe" ||
        fail "$1: no beat measured: $(cat "$WORK/probe")"
    press "$WINDOW" Escape
    wait_exit 20
    [ "$STATUS" = 0 ] || fail "$1: Escape ended the show with status $STATUS"
    read -r sd repeated <<<"$(awk '$1 == "clock:" { print $5, $10 }' "$WORK/stderr")"
    echo "$1: $(grep '^beats' "$WORK/probe"); $(grep '^clock:' "$WORK/stderr")"
    cat "$WORK/probe" >>"$WORK/beats"
    awk -v sd="$sd" -v repeated="$repeated" 'BEGIN { exit !(sd != "" && sd <= 3 && repeated <= 3) }'
}

# measure NAME DRIVER: two runs; false when out of bounds.
measure() {
    : >"$WORK/beats"
    measure_run "$1" "$2" && measure_run "$1" "$2" || return 1
    awk '$1 == "beat:" { d = $5 + 0; n++; sum += d; if (d > 40 || d < -40) out++ }
         $1 == "beats" { if ($2 < 12) short++ }
         END { printf "mean of %d beats %+.1f ms, %d beyond 40 ms\n", n, sum / n, out
               exit !(short == 0 && out == 0 && sum / n <= 12 && sum / n >= -12) }' "$WORK/beats"
}

for case in "pulseaudio pulseaudio" "pipewire pipewire" "pipewire pulseaudio"; do
    read -r server driver <<<"$case"
    "start_$server"
    name="$server through $driver"
    [ "$server" = pipewire ] && [ "$driver" = pipewire ] && name="pipewire native"
    measure "$name" "$driver" || measure "$name" "$driver" || measure "$name" "$driver" ||
        fail "$name: picture and sound apart: $(grep -v '^beat:' "$WORK/beats")"
    for pid in $SERVER_PIDS; do kill "$pid" 2>/dev/null; done
    wait $SERVER_PIDS 2>/dev/null
    SERVER_PIDS=
done
echo "ok"
