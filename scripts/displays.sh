# SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
# SPDX-License-Identifier: MIT
# Sourced by every script that needs a display server or what a desktop session runs beside one:
# a private X server (Xvfb), a window manager on it, weston's and sway's headless compositors, a session bus
# and an AT-SPI bus, a private sound server. Each runs under a private name (a display number
# the X server picks, a socket in a folder of this script's own), never the user's.
#
# Sourcing makes the work folder $display_work and installs the one EXIT trap: at the exit every
# process started here, and every one the caller handed over with track, is stopped, the last
# started first, and then the work folder is removed. A caller adds no EXIT trap of its own; it
# hands its processes over (track PID) or adds a command (at_exit COMMAND...).

display_work=$(mktemp -d)
_at_exit=()

# at_exit COMMAND...: runs the command at the exit, before those added earlier.
at_exit() {
    _at_exit+=("$(printf '%q ' "$@")")
}

# track PID: the process is stopped at the exit, before those started earlier.
track() {
    at_exit stop_process "$1"
}

# untrack PID: the process is not stopped at the exit: it ended, and once it is waited for, its
# number may go to another process.
untrack() {
    local entry i
    entry=$(printf '%q ' stop_process "$1")
    for i in "${!_at_exit[@]}"; do
        if [ "${_at_exit[$i]}" = "$entry" ]; then unset '_at_exit[i]'; fi
    done
    _at_exit=("${_at_exit[@]}")
}

# stop_tracked PID: stops a tracked process now, and not again at the exit.
stop_tracked() {
    untrack "$1"
    stop_process "$1"
}

# cleanup_depth, then clean_up_to DEPTH: stops now, the last started first, what was started
# after the depth was taken (a script that starts a display for each of its checks).
cleanup_depth() {
    echo "${#_at_exit[@]}"
}
clean_up_to() {
    local i
    for ((i = ${#_at_exit[@]} - 1; i >= $1; i--)); do
        eval "${_at_exit[$i]}" || true
        unset '_at_exit[i]'
    done
}

_display_exit() {
    local status=$?
    clean_up_to 0
    rm -rf "$display_work"
    exit "$status"
}
trap _display_exit EXIT
# An interrupted or terminated script stops its servers too.
trap 'exit 130' INT
trap 'exit 143' TERM

# process_ended PID: whether the process has ended (an ended child of this shell that is not yet
# waited for counts).
process_ended() {
    local stat
    { read -r stat <"/proc/$1/stat"; } 2>/dev/null || return 0
    stat=${stat##*) }
    [ "${stat%% *}" = Z ]
}

# stop_process PID: asks the process to end, by force when it has not within two seconds, and
# returns once it has.
stop_process() {
    [ -n "$1" ] || return 0
    kill "$1" 2>/dev/null || true
    wait_until 2 "" process_ended "$1" || kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# The clock in microseconds, whatever the locale's decimal separator.
_now() {
    echo "${EPOCHREALTIME//[!0-9]/}"
}

# wait_until SECONDS PID COMMAND...: the one wait for something to answer. Runs COMMAND every
# 20 ms until it succeeds (returns 0), or until SECONDS have passed or the process PID (the one
# that is to answer; "" for none) has ended (returns 1). The deadline is the clock's, not a count
# of tries, which a loaded machine would stretch.
wait_until() {
    local deadline=$(($(_now) + $1 * 1000000)) pid=$2
    shift 2
    while true; do
        "$@" && return 0
        if [ -n "$pid" ] && process_ended "$pid"; then
            "$@"
            return
        fi
        [ "$(_now)" -lt "$deadline" ] || return 1
        sleep 0.02
    done
}

# backtrace_if_slow PID SECONDS COMMAND...: watches, in the background, a program that is
# starting: where COMMAND (its window is there) has not succeeded within SECONDS while the program
# still runs, prints where each of its threads stands (gdb), so that a start-up that hangs shows
# why. The watch ends with the program, or at the exit.
backtrace_if_slow() {
    local pid=$1 seconds=$2
    shift 2
    (
        wait_until "$seconds" "$pid" "$@" >/dev/null 2>&1 && exit 0
        process_ended "$pid" && exit 0
        echo "start-up of process $pid ($(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)) takes over $seconds s; its threads:" >&2
        if command -v gdb >/dev/null; then
            gdb -p "$pid" -batch -nx -ex 'thread apply all bt' </dev/null 2>&1 \
                | grep -E '^(Thread|#)' >&2 || true
        else
            echo "(gdb is not installed: no backtrace)" >&2
        fi
    ) &
    track $!
}

# _answers NAME LOG SECONDS PID COMMAND...: wait_until, and where nothing answered, says so with
# the end of the log.
_answers() {
    local name=$1 log=$2
    shift 2
    wait_until "$@" && return 0
    echo "$name did not start" >&2
    tail -n 30 "$log" >&2
    return 1
}

# A runtime folder of this script's own and a sound server address where none answers, so that
# no program of the tests reaches the user's session or sound (start_sound_server gives a
# private server instead).
_sound_address="unix:$display_work/no-sound-server"
_private_session() {
    mkdir -p -m 700 "$display_work/runtime"
    export XDG_RUNTIME_DIR="$display_work/runtime" PULSE_SERVER=$_sound_address
}

_servers=0
# start_xvfb [WIDTHxHEIGHT] [DPI]: Xvfb without a window manager on a free display, by default
# with a screen of 1280x1024, larger than the full-screen drawing window, at 96 dpi; exports
# DISPLAY and QT_QPA_PLATFORM=xcb, and sets xvfb_pid. A DPI is given as a desktop's large-text
# setting gives it: the screen's size in millimetres and Xft.dpi in the X resources, which Qt
# turns into a device pixel ratio (120 -> 1.25).
start_xvfb() {
    local size=${1:-1280x1024} dpi=${2:-96} files="$display_work/x$((++_servers))"
    mkdir -p "$files"
    _private_session
    # -displayfd lets Xvfb pick a free display number and tell it once it accepts connections;
    # -noreset keeps the root window's resources when the last client goes.
    Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi "$dpi" -nolisten tcp -noreset \
        3>"$files/display" >"$files/xvfb.log" 2>&1 &
    xvfb_pid=$!
    track "$xvfb_pid"
    _answers Xvfb "$files/xvfb.log" 10 "$xvfb_pid" test -s "$files/display" || return 1
    export DISPLAY=":$(head -n1 "$files/display")" QT_QPA_PLATFORM=xcb
    if [ "$dpi" != 96 ]; then
        xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$dpi"
    fi
}

# The settings daemon that xfwm4's bus started for it, found by its configuration folder, and
# stopped: it outlives the bus.
_stop_settings_daemon() {
    local pid
    for pid in $(pgrep -x xfconfd || true); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "XDG_CONFIG_HOME=$1" &&
            stop_process "$pid"
    done
    return 0
}

_managed() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# start_window_manager [openbox|metacity|xfwm4|NAME COMMAND...]: the window manager on $DISPLAY
# (openbox by default, or a test's own given by its command); sets wm_pid and wm_name, and
# returns once it manages the screen (it announces itself on the root window). metacity, GNOME's,
# follows ICCCM strictly (a window's gravity, its size against the screen); it runs as GNOME
# Flashback runs it, compositing, with its settings in memory, so that nothing of the user's
# dconf is read or written.
start_window_manager() {
    wm_name=${1:-openbox}
    local log="$display_work/x$_servers/$wm_name.log"
    case $wm_name in
    openbox) openbox --sm-disable >"$log" 2>&1 & ;;
    metacity) GSETTINGS_BACKEND=memory metacity --sm-disable >"$log" 2>&1 & ;;
    # Xfce's, with its settings daemon (xfconfd, which it needs) on a session bus of its own and
    # a configuration folder of its own: its defaults, nothing of the user's read or written. The
    # X server's end ends it too.
    xfwm4)
        mkdir -p "$display_work/xfwm4-config"
        at_exit _stop_settings_daemon "$display_work/xfwm4-config"
        XDG_CONFIG_HOME="$display_work/xfwm4-config" \
            dbus-run-session -- xfwm4 --compositor=off --sm-client-disable >"$log" 2>&1 &
        ;;
    *)
        [ $# -ge 2 ] || {
            echo "unknown window manager: $wm_name (openbox, metacity, xfwm4, or a name and a command)" >&2
            return 1
        }
        "${@:2}" >"$log" 2>&1 &
        ;;
    esac
    wm_pid=$!
    track "$wm_pid"
    _answers "$wm_name" "$log" 10 "$wm_pid" _managed
}

weston_pid=""
# start_weston SCALE [WIDTHxHEIGHT]: weston's headless compositor with one output at SCALE, as
# large as the X server's screen by default (the windows keep to the output they are on, and
# weston's own default is smaller than the full-screen preset), on the socket $WAYLAND_DISPLAY
# (kurvalon-test unless set) in the private runtime folder; a weston started before is stopped
# first. Sets weston_pid.
start_weston() {
    local size=${2:-1280x1024}
    _private_session
    export WAYLAND_DISPLAY=${WAYLAND_DISPLAY:-kurvalon-test}
    [ -z "$weston_pid" ] || stop_tracked "$weston_pid"
    rm -f "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
    weston --backend=headless-backend.so --width="${size%x*}" --height="${size#*x}" \
        --socket="$WAYLAND_DISPLAY" --idle-time=0 --scale="$1" >"$display_work/weston.log" 2>&1 &
    weston_pid=$!
    track "$weston_pid"
    _answers weston "$display_work/weston.log" 10 "$weston_pid" test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
}

sway_pid=""
# start_sway SCALE WIDTHxHEIGHT: sway, a tiling compositor, headless (pixman renderer), with one
# output of that size in pixels at SCALE, borders off, as the unprivileged user nobody (sway
# refuses to run as root), in a folder of its own that the user may enter; exports
# WAYLAND_DISPLAY as the socket's full path. Sets sway_pid.
start_sway() {
    local files
    _private_session
    files=$(mktemp -d)
    at_exit rm -rf "$files"
    chmod 711 "$files"
    mkdir -m 700 "$files/runtime"
    chown nobody "$files/runtime"
    printf 'output * resolution %s scale %s\ndefault_border none\n' "$2" "$1" >"$files/config"
    chmod 644 "$files/config"
    env -i PATH=/usr/bin:/bin HOME="$files/runtime" XDG_RUNTIME_DIR="$files/runtime" \
        WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
        setpriv --reuid=nobody --regid=nogroup --clear-groups sway -c "$files/config" \
        >"$display_work/sway.log" 2>&1 &
    sway_pid=$!
    track "$sway_pid"
    _answers sway "$display_work/sway.log" 10 "$sway_pid" \
        bash -c "compgen -G '$files/runtime/wayland-[0-9]' >/dev/null" || return 1
    WAYLAND_DISPLAY=$(compgen -G "$files/runtime/wayland-[0-9]" | head -n1)
    export WAYLAND_DISPLAY
}

_atspi_bus_answers() {
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1
}

# The processes the AT-SPI bus started for itself (its own daemon and its registry), found by
# the session bus they were given, and stopped.
_stop_bus_children() {
    local pid
    for pid in $(pgrep -f 'at-spi2-registryd|accessibility.conf' || true); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "DBUS_SESSION_BUS_ADDRESS=$1" &&
            stop_process "$pid"
    done
    return 0
}

# start_buses: a session bus and an AT-SPI bus of their own, as a desktop session starts them,
# where a screen reader and the program meet; exports DBUS_SESSION_BUS_ADDRESS and returns once
# the AT-SPI bus answers.
start_buses() {
    local bus_pid launcher_pid
    dbus-daemon --session --nofork --print-address=3 3>"$display_work/session-bus" \
        >"$display_work/dbus.log" 2>&1 &
    bus_pid=$!
    track "$bus_pid"
    _answers "the session bus" "$display_work/dbus.log" 5 "$bus_pid" \
        test -s "$display_work/session-bus" || return 1
    export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$display_work/session-bus")
    at_exit _stop_bus_children "$DBUS_SESSION_BUS_ADDRESS"
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$display_work/at-spi.log" 2>&1 &
    launcher_pid=$!
    track "$launcher_pid"
    _answers "the AT-SPI bus" "$display_work/at-spi.log" 5 "$launcher_pid" _atspi_bus_answers
}

_sound_server_answers() {
    pactl info >/dev/null 2>&1
}

# start_sound_server: PulseAudio with a null sink and nothing else, on a socket in the work
# folder, with a home and runtime folder of its own: no configuration of the machine's (-n), no
# session bus (it would look for one, or start one for the X display), never idle-exiting. The
# null sink takes the program's 48 kHz float samples as they are, so that its monitor gives back
# what was played. Exports PULSE_SERVER and sets sound_monitor, the monitor's name, and
# sound_server_pid, for a test that holds the server back on purpose.
start_sound_server() {
    local pulse="$display_work/pulse" pulse_pid
    mkdir -p -m 700 "$pulse" "$pulse/home" "$pulse/runtime"
    env -u DISPLAY HOME="$pulse/home" XDG_RUNTIME_DIR="$pulse/runtime" \
        DBUS_SESSION_BUS_ADDRESS="unix:path=$pulse/no-bus" \
        pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --realtime=no \
        --high-priority=no --log-target=stderr \
        --load="module-native-protocol-unix socket=$pulse/native" \
        --load="module-null-sink sink_name=test format=float32le rate=48000 channels=2" \
        >"$pulse/pulseaudio.log" 2>&1 &
    pulse_pid=$!
    track "$pulse_pid"
    sound_server_pid=$pulse_pid
    _sound_address="unix:$pulse/native"
    export PULSE_SERVER=$_sound_address
    sound_monitor=test.monitor
    _answers "the private sound server" "$pulse/pulseaudio.log" 10 "$pulse_pid" \
        _sound_server_answers || return 1
    # An idle null sink renders up to 2 s ahead, and a recorder that joins then waits that long
    # for its first samples. A recorder with a short latency, kept for the whole run, keeps the
    # sink rendering as time goes, so that each recorder of a test gets what plays as it plays.
    parec --device="$sound_monitor" --latency-msec=10 --raw >/dev/null &
    track $!
}
