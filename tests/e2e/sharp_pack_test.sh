# The sharper pack: at 1920x1080 the fullscreen program and the offline renderer take their
# images from data2x (the player says so), and the renderer's frame then differs from one drawn
# with the default pack; at 800x600 it stays the default pack's frame byte for byte. A sharper
# pack that is missing or unreadable falls back to the default images, says so, and the show
# plays.
source "$(dirname "$0")/lib.sh"
start_xvfb 1920x1080

# case | how the show's copy of the sharper pack is broken | what stderr must say
cases=(
    "whole|:|ostrel_fullscreen: images from data2x (sharper, scale 2)"
    "missing|rm -rf data2x|No such file"
    "unreadable|head -c 100 ../data2x_ok/object/swirl1.tga >data2x/object/swirl1.tga|swirl1.tga: is truncated"
)
cp -r "$BIN_DIR/data2x" "$WORK/data2x_ok"
for entry in "${cases[@]}"; do
    IFS='|' read -r name breakage expected <<<"$entry"
    rm -rf "$SHOW_DIR/data2x"
    cp -r "$WORK/data2x_ok" "$SHOW_DIR/data2x"
    (cd "$SHOW_DIR" && eval "$breakage")
    start_show ostrel_fullscreen
    find_show_window
    wait_ms_past "$WINDOW" 100 30
    grep -qF "$expected" "$WORK/stderr" || fail "$name: stderr lacks '$expected'"
    if [ "$name" != whole ]; then
        grep -q "the sharper images cannot be used" "$WORK/stderr" &&
            grep -q "images from data (default)" "$WORK/stderr" || fail "$name: no fallback said"
    fi
    press "$WINDOW" Escape
    wait_exit 20
    [ "$STATUS" = 0 ] || fail "$name: Escape ended the show with status $STATUS"
done

# The renderer beside the packs of the build.
render() {
    "$BIN_DIR/ostrel_render" --at 65000 --fps 10 "$@" 2>>"$WORK/render.err" ||
        fail "ostrel_render $*: exit $?: $(cat "$WORK/render.err")"
}
render --size 1920x1080 --png "$WORK/sharp.png"
grep -q "ostrel_render: images from .*data2x (sharper, scale 2)" "$WORK/render.err" ||
    fail "the renderer at 1920x1080 did not say it took the sharper images: $(cat "$WORK/render.err")"
render --size 1920x1080 --data "$BIN_DIR/data" --png "$WORK/default.png" --quiet
cmp -s "$WORK/sharp.png" "$WORK/default.png" && fail "at 1920x1080 the sharper images changed nothing"
render --png "$WORK/small.png" --quiet
render --data "$BIN_DIR/data" --png "$WORK/small_default.png" --quiet
cmp -s "$WORK/small.png" "$WORK/small_default.png" || fail "at 800x600 the frame is not the default pack's"
echo "ok"
