# Sourced by the scripts that need a real X server (the smoke test, the screenshots, the start-up
# benchmark, the GUI tests on X11). start_xvfb WORKDIR starts Xvfb without a window manager on a
# free display, with a screen larger than the full-screen drawing window, sets xvfb_pid and
# exports DISPLAY, QT_QPA_PLATFORM=xcb, a private XDG_RUNTIME_DIR under WORKDIR and a sound server
# address under it where none answers, so that the program's sounds never reach the user's
# (tests/sound/run_sound.sh gives a private server instead). The caller kills $xvfb_pid.
start_xvfb() {
    local work=$1
    # -displayfd lets Xvfb pick a free display number and tell it once it accepts connections.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 200); do
        [ -s "$work/display" ] && break
        sleep 0.05
    done
    if [ ! -s "$work/display" ]; then
        echo "Xvfb did not start" >&2
        cat "$work/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=":$(head -n1 "$work/display")"
    export QT_QPA_PLATFORM=xcb
    mkdir -p -m 700 "$work/runtime"
    export XDG_RUNTIME_DIR="$work/runtime" PULSE_SERVER="unix:$work/no-sound-server"
}

# start_window_manager WORKDIR: starts openbox on $DISPLAY, sets wm_pid, and returns once it
# manages the screen (it announces itself on the root window).
start_window_manager() {
    local work=$1
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.05
    done
    echo "openbox did not start" >&2
    cat "$work/openbox.log" >&2
    return 1
}

# stop_display WORKDIR: stops the window manager and Xvfb this script started, if any, and
# removes WORKDIR.
xvfb_pid=""
wm_pid=""
stop_display() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$1"
}
