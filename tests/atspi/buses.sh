# Sourced by the AT-SPI scripts. start_buses WORKDIR starts a session bus and an AT-SPI bus of
# their own, as a desktop session does, exports DBUS_SESSION_BUS_ADDRESS, and returns once the
# AT-SPI bus answers. stop_buses stops them and the registry the AT-SPI bus started.
bus_pid=""
atspi_pid=""
start_buses() {
    local work=$1
    dbus-daemon --session --nofork --print-address=3 3>"$work/session-bus" >"$work/dbus.log" 2>&1 &
    bus_pid=$!
    for _ in $(seq 200); do
        [ -s "$work/session-bus" ] && break
        sleep 0.02
    done
    export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/session-bus")
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
    atspi_pid=$!
    for _ in $(seq 250); do
        dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
            >/dev/null 2>&1 && return 0
        sleep 0.02
    done
    echo "the AT-SPI bus did not start" >&2
    cat "$work/at-spi.log" >&2
    return 1
}

# The processes the buses started for themselves (the AT-SPI bus's own daemon and its
# registry), found by the session bus they were given.
bus_children() {
    local pid
    for pid in $(pgrep -f 'at-spi2-registryd|accessibility.conf' || true); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null \
            | grep -qx "DBUS_SESSION_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS" && echo "$pid"
    done
    return 0
}

stop_buses() {
    [ -n "$bus_pid" ] || return 0
    local children
    children=$(bus_children)
    [ -n "$atspi_pid" ] && kill "$atspi_pid" 2>/dev/null || true
    for pid in $children; do kill "$pid" 2>/dev/null || true; done
    kill "$bus_pid" 2>/dev/null || true
}
