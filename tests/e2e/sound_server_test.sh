# The show on real sound servers, each with a null sink: PulseAudio through libpulse; PipeWire
# (with WirePlumber and its PulseAudio service on a private session bus) through its own
# protocol; and the same PipeWire server through libpulse. On each the title words must flash
# with the beat as heard, flash minus onset measured end to end (the window's pixels and the
# sink's monitor on one steady clock) over the opening's beats from its first (the stream has
# played silence through the load and the intro), and the clock must step smoothly; Escape
# still ends the show with 0.
# Two runs per path: the music starts after a load of its own length each time, so the beats
# fall at another phase of the display's frames; the bounds hold over both runs' beats: at
# least 12 beats, their mean within 12 ms, every one within 40 ms. Then the same after a pause
# and resume (Space, a second apart) and after a seek back into the opening (Left from 9 s),
# each measured from 1 s after it, the two runs' beats together.
# This machine's processors stand still now and then (up to a tenth of a second, several times
# a minute, with nothing else running); the probe notes those stalls, and a beat they moved
# by 20 ms or more is counted apart, not against the show. The clock's residual sd (which a
# stall of the server's own threads raises too) must stay within 5 ms on PulseAudio with at
# most 3 repeated frames; on PipeWire, whose graph loses whole cycles in those stalls (the
# picture slows down or holds to follow the sound), within 10 ms with at most 6. A path that
# misses is measured up to twice more.
source "$(dirname "$0")/lib.sh"
start_xvfb

# run_show DRIVER: starts the show with --stats on SDL_AUDIODRIVER=DRIVER and finds its window.
run_show() {
    TITLES_BEFORE=$(wc -l <"$WORK/titles")
    SDL_AUDIODRIVER=$1 "$SHOW_DIR/ostrel_windowed" --stats >"$WORK/stdout" 2>"$WORK/stderr" &
    SHOW_PID=$!
    find_show_window
}

# end_show NAME: Escape, which must end the show with 0; prints the run's figures and adds its
# beats to $WORK/beats; false when its clock did not step smoothly (residual sd within $2 ms
# and at most $3 repeated frames, as "SD REPEATS").
end_show() {
    local sd repeated most_sd most_repeated
    read -r most_sd most_repeated <<<"$2"
    press "$WINDOW" Escape
    wait_exit 20
    [ "$STATUS" = 0 ] || fail "$1: Escape ended the show with status $STATUS"
    echo "$1: $(grep '^beats' "$WORK/probe"); $(grep '^clock:' "$WORK/stderr")"
    echo "  beat by beat (ms, * where the machine stalled):" \
        "$(awk '$1 == "beat:" { printf "%s%s ", $5, (/machine stalled/ ? "*" : "") }' "$WORK/probe")"
    cat "$WORK/probe" >>"$WORK/beats"
    read -r sd repeated <<<"$(awk '$1 == "clock:" { print $5, $10 }' "$WORK/stderr")"
    [ -z "${3:-}" ] || return 0  # a pause or a seek steps the music time by design
    awk -v sd="$sd" -v most="$most_sd" -v repeated="$repeated" -v most_repeated="$most_repeated" \
        'BEGIN { exit !(sd != "" && sd <= most && repeated <= most_repeated) }'
}

# measure_run NAME DRIVER "SD REPEATS" [pause|seek]: plays the opening from the start (or paused and
# resumed, or sought back into, on the way) and measures it.
measure_run() {
    run_show "$2"
    case "${4:-}" in
    "")
        # Measured from before the music starts (the title shows 0 ms through the load and the
        # intro) until the opening's 13th beat has passed, however long the load takes.
        local shown
        shown=$(title_ms "$WINDOW")
        [ "${shown:-0}" = 0 ] || fail "$1: the music started before it was measured ($shown ms)"
        "$BIN_DIR/ostrel_av_probe" "$WINDOW" 30 show.monitor >"$WORK/probe" ;;
    pause | seek)
        wait_ms_past "$WINDOW" 3000 30
        if [ "$4" = pause ]; then
            press "$WINDOW" space; sleep 1; press "$WINDOW" space
        else
            wait_ms_past "$WINDOW" 9000 30
            press "$WINDOW" Left
            for _ in $(seq 100); do [ "$(title_ms "$WINDOW")" -lt 9000 ] && break; sleep 0.1; done
        fi
        sleep 1
        "$BIN_DIR/ostrel_av_probe" "$WINDOW" 14 show.monitor >"$WORK/probe" ;;
    esac
    local probed=$?
    end_show "$1${4:+ after a $4}" "$3" "${4:-}" && [ "$probed" = 0 ]
}

# judge: the beats in $WORK/beats, those a machine stall moved left out, against the bounds:
# at least 12 of them, |mean| <= 12 ms, every one within 40 ms.
judge() {
    awk '$1 == "beat:" && !/machine stalled/ { print $5 + 0 }' "$WORK/beats" | sort -g |
        awk -v stalled="$(grep -c 'machine stalled' "$WORK/beats")" '
        { d[n++] = $1; sum += $1; if ($1 <= 40 && $1 >= -40) near++ }
        END { if (n == 0) { print "no beats"; exit 1 }
              m = n % 2 ? d[int(n / 2)] : (d[n / 2 - 1] + d[n / 2]) / 2
              printf "%d beats (and %d in machine stalls): mean %+.1f ms, median %+.1f ms, %d within 40 ms, worst %+.1f / %+.1f ms\n",
                     n, stalled, sum / n, m, near, d[0], d[n - 1]
              exit !(n >= 12 && sum / n <= 12 && sum / n >= -12 && near == n) }'
}

# measure NAME DRIVER "SD REPEATS" [disturbed]: two runs of the opening from its start, or one after a
# pause and one after a seek; false when out of bounds.
measure() {
    : >"$WORK/beats"
    if [ -n "${4:-}" ]; then
        measure_run "$1" "$2" "$3" pause && measure_run "$1" "$2" "$3" seek && judge
    else
        measure_run "$1" "$2" "$3" && measure_run "$1" "$2" "$3" && judge
    fi
}

running=
for case in "pulseaudio pulseaudio" "pipewire pipewire" "pipewire pulseaudio"; do
    read -r server driver <<<"$case"
    if [ "$server" != "$running" ]; then
        if [ -n "$SERVER_PIDS" ]; then
            for pid in $SERVER_PIDS; do kill "$pid" 2>/dev/null; done
            wait $SERVER_PIDS 2>/dev/null
            SERVER_PIDS=
        fi
        "start_$server"
        running=$server
    fi
    name=$server
    [ "$server" = pipewire ] && name="pipewire native"
    [ "$server" = pipewire ] && [ "$driver" = pulseaudio ] && name="pipewire through libpulse"
    steady="10 6"
    [ "$server" = pulseaudio ] && steady="5 3"
    for disturbed in "" disturbed; do
        measure "$name" "$driver" "$steady" $disturbed || measure "$name" "$driver" "$steady" $disturbed ||
            measure "$name" "$driver" "$steady" $disturbed ||
            fail "$name${disturbed:+ after a pause and a seek}: picture and sound apart or the clock unsteady: $(judge)"
    done
done
echo "ok"
