# The show plays to its own end (160.7 s of music after the 5 s intro) and exits with
# status 0, its title having counted the music time up to the end.
source "$(dirname "$0")/lib.sh"
start_xvfb
start_show ostrel_windowed
find_show_window
wait_exit 240
[ "$STATUS" = 0 ] || fail "the show ended with status $STATUS"
last=$(awk -v id="$WINDOW" '$1 == id && $3 == "|" { ms = $4 } END { print ms }' "$WORK/titles")
[ -n "$last" ] && [ "$last" -gt 160704 ] || fail "the last title showed ${last:-no} music time"
echo "ok (last title: $last ms)"
