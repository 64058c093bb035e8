# Sourced by the scripts that need a real X server (the smoke test, the screenshots, the start-up
# benchmark). start_xvfb WORKDIR starts Xvfb without a window manager on a free display, with a
# screen larger than the full-screen drawing window, sets xvfb_pid and exports DISPLAY,
# QT_QPA_PLATFORM=xcb and a private XDG_RUNTIME_DIR under WORKDIR. The caller kills $xvfb_pid.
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
    export XDG_RUNTIME_DIR="$work/runtime"
}
