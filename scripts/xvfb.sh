# Sourced by the scripts that need a real X server (the smoke test, the screenshots, the start-up
# benchmark, the GUI tests on X11).
#
# start_xvfb WORKDIR [WIDTHxHEIGHT] [DPI] starts Xvfb without a window manager on a free display,
# by default with a screen of 1280x1024, larger than the full-screen drawing window, at 96 dpi;
# sets xvfb_pid and exports DISPLAY, QT_QPA_PLATFORM=xcb, a private XDG_RUNTIME_DIR under WORKDIR
# and a sound server address under it where none answers, so that the program's sounds never
# reach the user's (tests/sound/run_sound.sh gives a private server instead). A DPI is given as a desktop's large-text setting gives it: the screen's size in
# millimetres and Xft.dpi in the X resources, which Qt turns into a device pixel ratio
# (120 -> 1.25). The caller kills $xvfb_pid.
start_xvfb() {
    local work=$1 size=${2:-1280x1024} dpi=${3:-96}
    # -displayfd lets Xvfb pick a free display number and tell it once it accepts connections;
    # -noreset keeps the root window's resources when the last client goes.
    Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi "$dpi" -nolisten tcp -noreset \
        3>"$work/display" >"$work/xvfb.log" 2>&1 &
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
    if [ "$dpi" != 96 ]; then
        xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$dpi"
    fi
}

# start_window_manager WORKDIR [openbox|metacity] starts the window manager (openbox by default)
# on $DISPLAY, sets wm_pid and wm_name, and returns once it manages the screen (it announces
# itself on the root window). metacity, GNOME's, follows ICCCM strictly (a window's gravity, its
# size against the screen); it runs as GNOME Flashback runs it, compositing, with its settings in
# memory, so that nothing of the user's dconf is read or written.
start_window_manager() {
    local work=$1
    wm_name=${2:-openbox}
    case $wm_name in
    openbox) openbox --sm-disable >"$work/$wm_name.log" 2>&1 & ;;
    metacity)
        GSETTINGS_BACKEND=memory metacity --sm-disable >"$work/$wm_name.log" 2>&1 &
        ;;
    *)
        echo "unknown window manager: $wm_name (openbox or metacity)" >&2
        return 1
        ;;
    esac
    wm_pid=$!
    for _ in $(seq 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        kill -0 "$wm_pid" 2>/dev/null || break
        sleep 0.05
    done
    echo "$wm_name did not start" >&2
    cat "$work/$wm_name.log" >&2
    return 1
}

# stop_display WORKDIR: stops the window manager and Xvfb this script started, if any, and
# removes WORKDIR.
xvfb_pid=""
wm_pid=""
wm_name=""
stop_display() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$1"
}
