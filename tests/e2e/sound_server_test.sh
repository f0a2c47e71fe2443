# The show on real sound servers, each with a null sink: PulseAudio, then PipeWire with
# WirePlumber and its PulseAudio service on a private session bus. On each the title words
# must flash with the beat as heard: flash minus onset, measured end to end (the window's
# pixels and the sink's monitor on one steady clock), within 20 ms on average and 40 ms at
# worst over the opening's beats; Escape still ends the show with 0. A frame held up by a busy
# machine can spoil one beat, so a case that misses is measured once more. (A null sink hands
# its monitor each sample as it mixes it, ahead of the latency it reports for playing it; on
# PulseAudio that puts the mean near +12 ms, hence 20.)
source "$(dirname "$0")/lib.sh"
start_xvfb

# measure SERVER: plays the opening and measures it; false when out of bounds.
measure() {
    TITLES_BEFORE=$(wc -l <"$WORK/titles")
    SDL_AUDIODRIVER=pulseaudio "$SHOW_DIR/ostrel_windowed" --stats >"$WORK/stdout" \
        2>"$WORK/stderr" &
    SHOW_PID=$!
    find_show_window
    # The server reports the stream's latency anew in its first seconds: measured from 3 s on.
    wait_ms_past "$WINDOW" 3000 30
    "$BIN_DIR/ostrel_av_probe" "$WINDOW" 12 show.monitor >"$WORK/probe" ||
        fail "$1: no beat measured: $(cat "$WORK/probe")"
    press "$WINDOW" Escape
    wait_exit 20
    [ "$STATUS" = 0 ] || fail "$1: Escape ended the show with status $STATUS"
    read -r beats mean worst <<<"$(awk '$1 == "beats" { print $2, $4, $6 }' "$WORK/probe")"
    echo "$1: $beats beats, flash - onset mean $mean ms, worst $worst ms;" \
        "$(grep '^clock:' "$WORK/stderr")"
    awk -v n="$beats" -v mean="$mean" -v worst="$worst" \
        'BEGIN { exit !(n >= 6 && mean <= 20 && mean >= -20 && worst <= 40) }'
}

for server in pulseaudio pipewire; do
    "start_$server"
    measure "$server" || measure "$server" ||
        fail "$server: picture and sound apart: $(cat "$WORK/probe")"
    for pid in $SERVER_PIDS; do kill "$pid" 2>/dev/null; done
    wait $SERVER_PIDS 2>/dev/null
    SERVER_PIDS=
done
echo "ok"
