# The render scale in the real window: a fixed scale below 1 shows the picture drawn through the
# offscreen buffer to the end of the show, with --stats giving that scale per scene; a GL driver
# without framebuffer objects draws at full size and says so once on stderr.
source "$(dirname "$0")/lib.sh"
start_xvfb

# scale_column: the render scales --stats printed for the scenes, one per line.
scale_column() { awk '$2 ~ /^[0-9]+$/ && NF == 8 { print $7 }' "$WORK/stderr" | sort -u; }

"$SHOW_DIR/ostrel_windowed" --from 159000 --mute --stats --render-scale 0.5 \
    >"$WORK/stdout" 2>"$WORK/stderr" &
SHOW_PID=$!
wait_exit 60
[ "$STATUS" = 0 ] || fail "the show at scale 0.5 ended with status $STATUS"
[ "$(scale_column)" = "0.50" ] || fail "--stats did not give scale 0.50: $(scale_column)"

MESA_GL_VERSION_OVERRIDE=2.1 MESA_EXTENSION_OVERRIDE=-GL_ARB_framebuffer_object \
    "$SHOW_DIR/ostrel_windowed" --from 159000 --mute --stats >"$WORK/stdout" 2>"$WORK/stderr" &
SHOW_PID=$!
wait_exit 60
[ "$STATUS" = 0 ] || fail "the show without framebuffer objects ended with status $STATUS"
said=$(grep -c "no framebuffer objects" "$WORK/stderr")
[ "$said" = 1 ] || fail "the missing framebuffer objects were said $said times"
[ "$(scale_column)" = "1.00" ] || fail "without framebuffer objects the scale was $(scale_column)"
echo "ok"
