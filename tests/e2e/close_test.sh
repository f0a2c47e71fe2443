# The window's close button (the window manager's delete request) and Alt+F4 each end the
# show with exit status 0.
source "$(dirname "$0")/lib.sh"
start_xvfb
for way in close-button alt+F4; do
    start_show ostrel_windowed
    find_show_window
    wait_ms_past "$WINDOW" 100 20
    case $way in
        close-button) "$BIN_DIR/ostrel_x11_tool" close "$WINDOW" ;;
        alt+F4) press "$WINDOW" alt+F4 ;;
    esac
    wait_exit 10
    [ "$STATUS" = 0 ] || fail "$way ended the show with status $STATUS"
done
echo "ok"
