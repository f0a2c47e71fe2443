# A window resized while the data loads or the intro plays draws the loading image at its new
# size at once, the 4:3 picture centred between black bars (1000x500: columns 167..833 of the
# picture; 1280x600: columns 241..1040), as the show does; not its first 800x600 picture in a
# corner.
source "$(dirname "$0")/lib.sh"
start_xvfb 1280x720
start_show ostrel_windowed
find_show_window

# size | picture's first and last column (from 1)
for entry in "1000x500 167 833" "1280x600 241 1040"; do
    read -r size left right <<<"$entry"
    xdotool windowsize "$((WINDOW))" "${size%x*}" "${size#*x}"
    sleep 0.4
    rm -f "$WORK/grab.gray"
    read -r bars picture <<<"$(grab_bars "$size" 1 "$left" "$right")"
    ms=$(title_ms "$WINDOW")
    [ "$ms" = 0 ] || fail "the show had started ($ms ms) before the grab at $size: too late to tell"
    [ "$bars" = 0 ] || fail "at $size the bars beside the loading image are not black (brightest $bars)"
    [ "$picture" -ge 40 ] || fail "at $size the loading image is not across the picture (mean column peak $picture)"
done
press "$WINDOW" Escape
wait_exit 20
echo "ok"
