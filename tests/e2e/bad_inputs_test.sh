# A hand-edited data folder never crashes or hangs the programs: for each row, a copy of the
# programs and data pack with one thing broken, then the windowed program (under Xvfb) and
# ostrel_render must end within seconds with a non-zero status and a message naming the file
# and the problem. Also: no display, no sound output.
source "$(dirname "$0")/lib.sh"
start_xvfb
cp "$BIN_DIR/ostrel_render" "$SHOW_DIR/"
failures=0
check() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Helpers the rows use, run inside the broken copy's data folder.
image=credits/merik.tga
mesh=object/campfer3.kx3
# set_bytes FILE OFFSET BYTE...: overwrites bytes in place (the file is the copy's own).
set_bytes() {
    local file=$1 offset=$2
    shift 2
    printf "$(printf '\\x%02x' "$@")" | dd of="$file" bs=1 seek="$offset" conv=notrunc status=none
}
# as_tga FILE FFMPEG-OPTIONS...: the file re-encoded by ffmpeg as another TGA variant.
as_tga() {
    local file=$1
    shift
    ffmpeg -nostdin -loglevel error -y -i "$file" "$@" "$WORK/variant.tga" && mv "$WORK/variant.tga" "$file"
}
truncate_half() { truncate -s $(($(stat -c %s "$1") / 2)) "$1"; }
# a real RLE image: a flat colour, which run-length coding shrinks
rle_tga() { ffmpeg -nostdin -loglevel error -y -f lavfi -i color=c=red:s=64x64 -frames:v 1 -rle 1 "$1"; }
wav_as_mp3() { ffmpeg -nostdin -loglevel error -y -f lavfi -i sine=duration=2 -f wav "$1"; }

# name | command that breaks the copy (in its data folder) | programs (w = windowed,
# r = ostrel_render) | file named in the message | problem named in the message
cases=(
    "image missing|rm $image|wr|merik.tga|cannot open"
    "image empty|: >$image|wr|merik.tga|shorter than the 18-byte TGA header"
    "image truncated|truncate_half $image|wr|merik.tga|is truncated"
    "image RLE|rle_tga $image|wr|merik.tga|run-length compressed"
    "image 32-bit|as_tga $image -rle 0 -pix_fmt bgra|wr|merik.tga|24 bits per pixel"
    "image colour-mapped|as_tga $image -rle 0 -pix_fmt pal8|wr|merik.tga|colour-mapped"
    "image top-left origin|as_tga $image -rle 0 -pix_fmt bgr24|wr|merik.tga|top row first"
    "image absurd size|set_bytes $image 12 255 255 255 255|wr|merik.tga|65535x65535"
    "loading image missing|rm loading.tga|wr|loading.tga|cannot open"
    "mesh missing|rm $mesh|wr|campfer3.kx3|cannot open"
    "mesh empty|: >$mesh|wr|campfer3.kx3|does not start with two whole numbers"
    "mesh truncated|truncate_half $mesh|wr|campfer3.kx3|is missing"
    "mesh negative counts|printf '%s\n' '-3 -1' '0 0 0' >$mesh|wr|campfer3.kx3|impossible counts"
    "mesh huge counts|printf '%s\n' '2000000000 1' '0 0 0' >$mesh|wr|campfer3.kx3|impossible counts"
    "mesh index out of range|printf '%s\n' '3 1' '0 0 0' '1 0 0' '0 1 0' '0 1 3' >$mesh|wr|campfer3.kx3|uses vertex 3, outside 0..2"
    "mesh not a number|printf '%s\n' '3 1' '0 0 0' '1 zero 0' '0 1 0' '0 1 2' >$mesh|wr|campfer3.kx3|vertex 1 is missing or not three finite numbers"
    "settings missing|rm settings.ini|wr|settings.ini|cannot open"
    "settings empty|: >settings.ini|wr|settings.ini|no easing divisor"
    "settings truncated|printf '20.0' >settings.ini|wr|settings.ini|no particle hold modulus"
    "settings text|printf 'fast\nslow\n' >settings.ini|wr|settings.ini|is not a decimal number"
    "settings zero divisor|printf '0\n7\n' >settings.ini|wr|settings.ini|at least 1"
    "settings negative divisor|printf -- '-4\n7\n' >settings.ini|wr|settings.ini|at least 1"
    "music missing|rm vantor.mp3|w|vantor.mp3|cannot open"
    "music empty|: >vantor.mp3|w|vantor.mp3|is empty"
    "music truncated|truncate_half vantor.mp3|w|vantor.mp3|truncated"
    "music random bytes|head -c 65536 /dev/urandom >vantor.mp3|w|vantor.mp3|not MP3"
    "music is a WAV|wav_as_mp3 vantor.mp3|w|vantor.mp3|cannot be decoded"
)

# run_case NAME PROGRAM COPY FILE PROBLEM [ENV=VALUE...]: starts the program on the copy and
# checks its end, status and message.
run_case() {
    local name=$1 program=$2 copy=$3 file=$4 problem=$5 started
    shift 5
    started=$(date +%s%N)
    if [ "$program" = ostrel_render ]; then
        env "$@" "$copy/ostrel_render" --data "$copy/data" --at 100 --png "$copy/frame.png" \
            >"$WORK/stdout" 2>"$WORK/stderr"
        STATUS=$?
    else
        local saved_display=$DISPLAY saved_driver=$SDL_AUDIODRIVER
        [ $# -gt 0 ] && export "$@"
        [ "${DISPLAY-}" = "" ] && unset DISPLAY
        start_show "$program" "$copy"
        export DISPLAY=$saved_display SDL_AUDIODRIVER=$saved_driver
        wait_exit 15
    fi
    local seconds=$((($(date +%s%N) - started) / 1000000)) message
    message=$(grep -v '^ALSA lib' "$WORK/stderr" | tr '\n' ' ' | head -c 240)
    [ "$STATUS" != 0 ] || check "$name ($program): exit status 0"
    [ "$STATUS" -lt 128 ] || check "$name ($program): killed by signal $((STATUS - 128))"
    grep -qF -- "$file" "$WORK/stderr" || check "$name ($program): message does not name '$file'"
    grep -qF -- "$problem" "$WORK/stderr" || check "$name ($program): message does not say '$problem'"
    printf '%-28s %-16s status %3s  %5d ms  %s\n' "$name" "$program" "$STATUS" "$seconds" "$message"
}

for entry in "${cases[@]}"; do
    IFS='|' read -r name break_it programs file problem <<<"$entry"
    copy=$WORK/case
    rm -rf "$copy"
    cp -r "$SHOW_DIR" "$copy"
    (cd "$copy/data" && eval "$break_it") || { check "$name: cannot break the copy"; continue; }
    [[ $programs == *w* ]] && run_case "$name" ostrel_windowed "$copy" "$file" "$problem"
    [[ $programs == *r* ]] && run_case "$name" ostrel_render "$copy" "$file" "$problem"
done

# The environment rather than the data: no X display, no sound output.
run_case "no display" ostrel_windowed "$SHOW_DIR" "Can't open the window" "display" DISPLAY=
run_case "no sound device" ostrel_windowed "$SHOW_DIR" "Can't init sound" "audio" \
    SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=/dev/null
run_case "unknown sound driver" ostrel_windowed "$SHOW_DIR" "Can't init sound" "nosuchdriver" \
    SDL_AUDIODRIVER=nosuchdriver

[ $failures -eq 0 ] && echo "all bad-input cases passed"
exit $((failures > 0))
