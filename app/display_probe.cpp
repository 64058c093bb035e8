// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "app/display_probe.h"

#include <wayland-client.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace kurvalon {

namespace {

// The socket of the compositor, connected; -1 where none accepts.
int connectedSocket(const std::string &waylandDisplay, const std::string &runtimeDirectory)
{
    if (waylandDisplay.empty())
        return -1;
    std::string path;
    if (waylandDisplay.front() == '/')
        path = waylandDisplay;
    else if (!runtimeDirectory.empty())
        path = runtimeDirectory + "/" + waylandDisplay;
    else
        return -1;
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // The terminating zero must fit too: with Linux's 108 bytes, a path of 107 is taken and one of
    // 108 is refused.
    if (path.size() >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return -1;
    if (::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

using Clock = std::chrono::steady_clock;

// What the compositor told about itself so far.
struct Outputs
{
    // Proxies made by takeGlobal; probeWaylandCompositor destroys them before it disconnects.
    std::vector<wl_output *> bound;
    WaylandCompositor told;
};

void ignoreGeometry(void *, wl_output *, int32_t, int32_t, int32_t, int32_t, int32_t, const char *,
                    const char *, int32_t)
{
}
void ignoreMode(void *, wl_output *, uint32_t, int32_t, int32_t, int32_t) { }
void ignoreDone(void *, wl_output *) { }
// Keeps the maximum over all outputs, starting from 1: scales 1, 3 and 2 leave 3, whatever their
// order.
void takeScale(void *data, wl_output *, int32_t factor)
{
    auto &outputs = *static_cast<Outputs *>(data);
    outputs.told.largestScale = std::max(outputs.told.largestScale, static_cast<int>(factor));
}
void ignoreText(void *, wl_output *, const char *) { }

// libwayland calls the listener's function for each event that arrives and aborts on a null one,
// so events of no interest get empty functions.
const wl_output_listener outputListener {.geometry = ignoreGeometry,
                                         .mode = ignoreMode,
                                         .done = ignoreDone,
                                         .scale = takeScale,
                                         .name = ignoreText,
                                         .description = ignoreText};

void takeGlobal(void *data, wl_registry *registry, uint32_t name, const char *interface,
                uint32_t version)
{
    auto &outputs = *static_cast<Outputs *>(data);
    // The offer alone answers the question, so this global is noted without being bound.
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
        outputs.told.decoratesWindows = true;
    if (std::strcmp(interface, wl_output_interface.name) != 0)
        return;
    // The scale event came with version 2.
    auto *output = static_cast<wl_output *>(
        wl_registry_bind(registry, name, &wl_output_interface, std::min(version, 2u)));
    outputs.bound.push_back(output);
    // The output's events arrive only after the bind request has reached the compositor, so the
    // listener is in place before any of them is dispatched. A version 1 output sends no scale and
    // leaves largestScale as it is.
    wl_output_add_listener(output, &outputListener, &outputs);
}
void ignoreRemoval(void *, wl_registry *, uint32_t) { }

const wl_registry_listener registryListener {.global = takeGlobal, .global_remove = ignoreRemoval};

void markDone(void *data, wl_callback *, uint32_t)
{
    *static_cast<bool *>(data) = true;
}
const wl_callback_listener doneListener {.done = markDone};

// A round trip that gives up at the deadline: wl_display_roundtrip would wait for ever on a
// compositor that accepted the connection but does not answer.
bool roundTrip(wl_display *display, Clock::time_point deadline)
{
    // Declared before the callback, so that on every return the callback, whose listener points
    // here, is destroyed first.
    bool done = false;
    const std::unique_ptr<wl_callback, void (*)(wl_callback *)> callback(wl_display_sync(display),
                                                                         wl_callback_destroy);
    if (!callback)
        return false;
    wl_callback_add_listener(callback.get(), &doneListener, &done);
    while (!done) {
        // Preparing to read fails while events are still queued, so those are dispatched until the
        // queue is empty.
        while (wl_display_prepare_read(display) != 0)
            if (wl_display_dispatch_pending(display) < 0)
                return false;
        // That dispatching may have run markDone already. Waiting for more data would then use up
        // the deadline for nothing, and the prepared read has to be given back.
        if (done) {
            wl_display_cancel_read(display);
            break;
        }
        // Requests are only buffered until now; unsent, the sync would never be answered.
        wl_display_flush(display);
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd readable {wl_display_get_fd(display), POLLIN, 0};
        // The time left is checked first because poll takes a negative timeout as no limit. The
        // cast rounds down, so 0.6 ms left counts as 0 and gives up. A poll that fails or is
        // interrupted ends the trip as a timeout does.
        if (left.count() <= 0 || ::poll(&readable, 1, static_cast<int>(left.count())) <= 0) {
            wl_display_cancel_read(display);
            return false;
        }
        // Reading only queues the events; the dispatch after it runs the listeners and so can set
        // done. The read ends the preparation even when it fails, so nothing is cancelled here.
        if (wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0)
            return false;
    }
    return true;
}

} // namespace

std::optional<WaylandCompositor> probeWaylandCompositor(const std::string &waylandDisplay,
                                                        const std::string &runtimeDirectory,
                                                        std::chrono::milliseconds patience)
{
    const int socket = connectedSocket(waylandDisplay, runtimeDirectory);
    if (socket < 0)
        return std::nullopt;
    // The display owns the socket from here on, and closes it also where it fails.
    wl_display *display = wl_display_connect_to_fd(socket);
    // The connection was accepted, so the result is the default description and not nullopt.
    if (!display)
        return WaylandCompositor {};
    // One deadline covers both round trips: with 250 ms of patience, a first trip of 200 ms leaves
    // 50 ms for the second.
    const Clock::time_point deadline = Clock::now() + patience;
    Outputs outputs;
    wl_registry *registry = wl_display_get_registry(display);
    // The listeners keep the address of outputs, so it must stay in place until the last dispatch.
    wl_registry_add_listener(registry, &registryListener, &outputs);
    // The first round trip brings the globals, and with them the outputs bound; the second
    // what each output says of itself.
    if (!roundTrip(display, deadline) || !roundTrip(display, deadline))
        outputs.told = WaylandCompositor {};
    // Reached after a failed trip too: the reset replaces only told, so outputs bound before the
    // failure are still released.
    for (wl_output *output : outputs.bound)
        wl_output_destroy(output);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return outputs.told;
}

} // namespace kurvalon
