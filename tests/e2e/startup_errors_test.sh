# Every start-up failure ends the program with a non-zero status and its message on stderr
# naming what failed: settings missing or wrong, music missing or not MP3, no sound output,
# no display. Each case runs on its own broken copy of the programs and data pack.
source "$(dirname "$0")/lib.sh"
start_xvfb

# name | how the copy is broken | environment | what stderr must say (two fragments)
cases=(
    "no settings|rm data/settings.ini||No settings.ini|settings.ini: cannot open"
    "bad settings|printf '0\n80\n' >data/settings.ini||easing divisor \"0\"|settings.ini"
    "no music|rm data/vantor.mp3||Can't find music file|vantor.mp3: cannot open"
    "music not MP3|head -c 4000 /dev/urandom >data/vantor.mp3||Can't play music file|not MP3"
    "no sound output|:|SDL_AUDIODRIVER=nosuchdriver|Can't init sound|SDL_AUDIODRIVER=dummy"
    "no display|:|DISPLAY=|Can't open the window|display"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r name break_it environment expect1 expect2 <<<"$entry"
    copy=$WORK/$(tr ' ' _ <<<"$name")
    cp -r "$SHOW_DIR" "$copy"
    (cd "$copy" && eval "$break_it") || fail "$name: cannot break the copy"
    if [ -n "$environment" ]; then
        export "${environment?}"
        start_show ostrel_windowed "$copy"
        export SDL_AUDIODRIVER=dummy DISPLAY=":$(head -1 "$WORK/display")"
    else
        start_show ostrel_windowed "$copy"
    fi
    wait_exit 30
    [ "$STATUS" != 0 ] || fail "$name: exit status 0"
    for expected in "$expect1" "$expect2"; do
        grep -qF -- "$expected" "$WORK/stderr" || fail "$name: stderr lacks '$expected'"
    done
    echo "$name: status $STATUS, $(head -c 300 "$WORK/stderr" | tr '\n' ' ')"
done
echo "ok"
