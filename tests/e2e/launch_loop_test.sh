# Launch after launch on one display while the machine is busy: every launch opens its window
# (a display that refuses a connection now and then is tried again,
# never reported as missing). A display that is not there is named in the message, with SDL's
# own reason.
source "$(dirname "$0")/lib.sh"
start_xvfb

# Two busy loops for the length of the test (stopped with everything else on exit).
for _ in 1 2; do
    (while :; do :; done) &
    SERVER_PIDS="$SERVER_PIDS $!"
done

launches=12
for i in $(seq "$launches"); do
    start_show ostrel_windowed
    find_show_window
    grep -q "answered on try" "$WORK/stderr" && echo "launch $i: $(grep 'answered on try' "$WORK/stderr")"
    kill -KILL "$SHOW_PID"  # a launch is done once its window is open
    wait "$SHOW_PID" 2>/dev/null
    SHOW_PID=
done
echo "$launches launches opened their window"

DISPLAY=:987 start_show ostrel_windowed
wait_exit 30
[ "$STATUS" = 1 ] || fail "without its display the program ended with status $STATUS"
grep -q "cannot reach the display DISPLAY=:987: SDL's x11 video driver could not connect to it (SDL: " \
    "$WORK/stderr" || fail "the message does not name the display and SDL's reason"
echo "ok"
