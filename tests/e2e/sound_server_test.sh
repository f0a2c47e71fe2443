# The show on real sound servers, each with a null sink: PulseAudio, then PipeWire with
# WirePlumber and its PulseAudio service on a private session bus. On each the title words
# must flash with the beat as heard, flash minus onset measured end to end (the window's
# pixels and the sink's monitor on one steady clock) over the opening's beats, and the clock
# must step smoothly (frame-to-frame residual sd within 3 ms, at most 3 repeated frames);
# Escape still ends the show with 0.
# Bounds: on PulseAudio within 20 ms on average and 40 ms at worst (a null sink hands its
# monitor each sample as it mixes it, ahead of the latency it reports, which puts the mean near
# +12 ms). Through PipeWire's PulseAudio service the timing reported for a young stream
# wanders in its first 20 s or so (measured here: now and then a beat about 100 ms off, steered
# back over the next seconds), and the opening is the show's first 21 s: there the bounds are
# 40 ms on average and 120 ms at worst. A frame held up by a busy machine can spoil a beat, so
# a case that misses is measured up to twice more.
# On PulseAudio the same bounds hold after a pause and resume (Space, a second apart) and after
# a seek back into the opening (Left from 9 s): each starts the music's stream afresh, so it is
# measured from 3 s after it, as a start is.
source "$(dirname "$0")/lib.sh"
start_xvfb

# measure SERVER MEAN WORST [pause|seek]: plays the opening (paused and resumed, or sought
# back into, on the way) and measures it; false when out of bounds. The clock's steadiness is
# checked on plain runs only (a pause or a seek is a step of the music time by design).
measure() {
    # Its own names: the caller's bounds (worst among them) must hold for every retry.
    local beats mean worst sd repeated
    TITLES_BEFORE=$(wc -l <"$WORK/titles")
    SDL_AUDIODRIVER=pulseaudio "$SHOW_DIR/ostrel_windowed" --stats >"$WORK/stdout" \
        2>"$WORK/stderr" &
    SHOW_PID=$!
    find_show_window
    # The server reports the stream's latency anew in its first seconds: measured from 3 s on.
    wait_ms_past "$WINDOW" 3000 30
    case "${4:-}" in
    pause) press "$WINDOW" space; sleep 1; press "$WINDOW" space; sleep 3 ;;
    seek)
        wait_ms_past "$WINDOW" 9000 30
        press "$WINDOW" Left
        for _ in $(seq 100); do [ "$(title_ms "$WINDOW")" -lt 9000 ] && break; sleep 0.1; done
        sleep 3 ;;
    esac
    "$BIN_DIR/ostrel_av_probe" "$WINDOW" 12 show.monitor >"$WORK/probe" ||
        fail "$1: no beat measured: $(cat "$WORK/probe")"
    press "$WINDOW" Escape
    wait_exit 20
    [ "$STATUS" = 0 ] || fail "$1: Escape ended the show with status $STATUS"
    read -r beats mean worst <<<"$(awk '$1 == "beats" { print $2, $4, $6 }' "$WORK/probe")"
    read -r sd repeated <<<"$(awk '$1 == "clock:" { print $5, $10 }' "$WORK/stderr")"
    echo "$1${4:+ after a $4}: $beats beats, flash - onset mean $mean ms, worst $worst ms;" \
        "$(grep '^clock:' "$WORK/stderr")"
    [ -n "${4:-}" ] && sd=0 repeated=0
    awk -v n="$beats" -v mean="$mean" -v worst="$worst" -v sd="$sd" -v repeated="$repeated" \
        -v bound="$2" -v worstBound="$3" \
        'BEGIN { exit !(n >= 6 && mean <= bound && mean >= -bound && worst <= worstBound &&
                        sd != "" && sd <= 3 && repeated <= 3) }'
}

for case in "pulseaudio 20 40" "pipewire 40 120"; do
    read -r server bound worst <<<"$case"
    "start_$server"
    actions=""
    [ "$server" = pulseaudio ] && actions="pause seek"
    for action in "" $actions; do
        measure "$server" "$bound" "$worst" $action || measure "$server" "$bound" "$worst" $action ||
            measure "$server" "$bound" "$worst" $action ||
            fail "$server${action:+ after a $action}: picture and sound apart: $(cat "$WORK/probe")"
    done
    for pid in $SERVER_PIDS; do kill "$pid" 2>/dev/null; done
    wait $SERVER_PIDS 2>/dev/null
    SERVER_PIDS=
done
echo "ok"
