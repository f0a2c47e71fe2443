# The show on real sound servers, each with a null sink: PulseAudio through libpulse; PipeWire
# (with WirePlumber and its PulseAudio service on a private session bus) through its own
# protocol; and the same PipeWire server through libpulse. On each the title words must flash
# with the beat as heard, flash minus onset measured end to end (the window's pixels and the
# sink's monitor on one steady clock) over the opening's beats from its first (the stream has
# played silence through the load and the intro), and the clock must step smoothly; Escape
# still ends the show with 0.
# Two runs per path: the music starts after a load of its own length each time, so the beats
# fall at another phase of the display's frames; the bounds hold over both runs' beats.
# PulseAudio: mean within 15 ms (a null sink hands its monitor each sample as it mixes it,
# ahead of the latency it reports, which puts the mean near +10 ms), all beats but one in 20
# within 40 ms (a frame held up by a busy machine spoils a beat), residual sd within 3 ms.
# PipeWire on a busy machine loses whole graph cycles (the sound stops for a cycle; here up to
# a tenth of the time under load), and a beat that falls in a lost stretch lands off by up to
# its length while the clock takes it up: there the median beat must lie within 15 ms, the
# mean within 20 ms, three beats in four within 40 ms, and the residual sd (the clock slowing
# down to follow the lost cycles) within 6 ms. At most 3 repeated frames everywhere. A path
# that misses is measured up to twice more.
# On PulseAudio the same bounds hold after a pause and resume (Space, a second apart) and after
# a seek back into the opening (Left from 9 s), measured from 3 s after it.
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
# beats to $WORK/beats; false when its clock did not step smoothly (sd within $2 ms).
end_show() {
    local sd repeated
    press "$WINDOW" Escape
    wait_exit 20
    [ "$STATUS" = 0 ] || fail "$1: Escape ended the show with status $STATUS"
    echo "$1: $(grep '^beats' "$WORK/probe"); $(grep '^clock:' "$WORK/stderr")"
    cat "$WORK/probe" >>"$WORK/beats"
    read -r sd repeated <<<"$(awk '$1 == "clock:" { print $5, $10 }' "$WORK/stderr")"
    [ -z "${3:-}" ] || return 0  # a pause or a seek steps the music time by design
    awk -v sd="$sd" -v most="$2" -v repeated="$repeated" \
        'BEGIN { exit !(sd != "" && sd <= most && repeated <= 3) }'
}

# measure_run NAME DRIVER SD [pause|seek]: plays the opening from the start (or paused and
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
        sleep 3
        "$BIN_DIR/ostrel_av_probe" "$WINDOW" 12 show.monitor >"$WORK/probe" ;;
    esac
    local probed=$?
    end_show "$1${4:+ after a $4}" "$3" "${4:-}" && [ "$probed" = 0 ]
}

# judge BEATS MEAN WITHIN40 MEDIAN: the beats in $WORK/beats against the bounds: at least
# BEATS beats, |mean| <= MEAN, a share WITHIN40 of them within 40 ms, |median| <= MEDIAN.
judge() {
    awk '$1 == "beat:" { print $5 + 0 }' "$WORK/beats" | sort -g | awk -v least="$1" \
        -v mean="$2" -v share="$3" -v median="$4" '
        { d[n++] = $1; sum += $1; if ($1 <= 40 && $1 >= -40) near++ }
        END { if (n == 0) exit 1
              m = n % 2 ? d[int(n / 2)] : (d[n / 2 - 1] + d[n / 2]) / 2
              printf "%d beats: mean %+.1f ms, median %+.1f ms, %d within 40 ms, worst %+.1f / %+.1f ms\n",
                     n, sum / n, m, near, d[0], d[n - 1]
              exit !(n >= least && sum / n <= mean && sum / n >= -mean && near >= share * n &&
                     m <= median && m >= -median) }'
}

# measure NAME DRIVER: two runs of the opening (or one after a pause or a seek); false when out
# of bounds.
measure() {
    : >"$WORK/beats"
    if [ "$2" = pulseaudio ] && [ "$1" = pulseaudio ]; then
        if [ -n "${3:-}" ]; then
            measure_run "$1" "$2" 3 "$3" && judge 6 15 1 40
        else
            measure_run "$1" "$2" 3 && measure_run "$1" "$2" 3 && judge 24 15 0.95 15
        fi
    else
        measure_run "$1" "$2" 6 && measure_run "$1" "$2" 6 && judge 24 20 0.75 15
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
    actions=""
    [ "$server" = pulseaudio ] && actions="pause seek"
    for action in "" $actions; do
        measure "$name" "$driver" $action || measure "$name" "$driver" $action ||
            measure "$name" "$driver" $action ||
            fail "$name${action:+ after a $action}: picture and sound apart or the clock unsteady: $(judge 0 0 0 0)"
    done
done
echo "ok"
