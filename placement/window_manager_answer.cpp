// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "placement/window_manager_answer.h"

#include "placement/xcb_properties.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtMath>

#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// Lets a caller change a window and then block, for a bounded time, until the X server reports the
// outcome. beforeRequest opens the second connection when first needed, selects the window's
// events and throws away old ones; sizeAsked and mappingAsked then raise flags. wait feeds
// arriving events to Watch::handle, which lowers the flags, and it stops once none is left or time
// runs out. frameExtents runs that whole cycle itself and reads the result from a window property.
// Without a Watch (another platform, no connection) the calls do nothing or return no value.
template<typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

} // namespace

struct WindowManagerAnswer::Watch
{
    xcb_connection_t *xcb = nullptr;
    // The window whose events are selected; XCB_WINDOW_NONE matches no real window, so the first
    // beforeRequest selects them.
    xcb_window_t id = XCB_WINDOW_NONE;
    xcb_atom_t extentsAtom = XCB_ATOM_NONE;

    bool mappingAwaited = false;
    bool sizeAwaited = false;
    bool extentsAwaited = false;
    QSize asked;
    QSize before;
    bool onlyTheSizeAsked = false;
    // Overwritten by each ConfigureNotify of the window, so the last one counts; only
    // beforeRequest clears it.
    std::optional<QSize> given;

    // Also runs for a connection that failed to open, which xcb wants disconnected too.
    ~Watch()
    {
        if (xcb)
            xcb_disconnect(xcb);
    }

    bool awaited() const { return mappingAwaited || sizeAwaited || extentsAwaited; }

    // Everything the X server sent so far has arrived, and is no answer to what comes.
    void drain()
    {
        // The reply's content is unused. The server sends it after the events it had already
        // generated, so once it is here they are all in xcb's queue and the loop below can discard
        // them.
        Owned<xcb_get_input_focus_reply_t>(
            xcb_get_input_focus_reply(xcb, xcb_get_input_focus(xcb), nullptr), &std::free);
        while (xcb_generic_event_t *event = xcb_poll_for_event(xcb))
            std::free(event);
    }

    void handle(const xcb_generic_event_t *event, qreal ratio)
    {
        // A window manager's own ConfigureNotify is sent, flagged in the high bit.
        switch (event->response_type & 0x7F) {
        case XCB_EXPOSE:
            if (reinterpret_cast<const xcb_expose_event_t *>(event)->window == id)
                mappingAwaited = false;
            break;
        case XCB_PROPERTY_NOTIFY: {
            const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
            if (change->window == id && change->atom == extentsAtom)
                extentsAwaited = false;
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            const auto *configure = reinterpret_cast<const xcb_configure_notify_event_t *>(event);
            if (configure->window != id)
                break;
            // In logical pixels as Qt rounds them.
            given = QSize(qRound(configure->width / ratio), qRound(configure->height / ratio));
            // Asked 800x600, having had 640x480: 800x600 ends the wait, and so does 700x500, the
            // window manager's own choice, but a repeated 640x480 does not. With onlyTheSizeAsked,
            // 700x500 is recorded in given and the wait goes on.
            if (sizeAwaited && (*given == asked || (!onlyTheSizeAsked && *given != before)))
                sizeAwaited = false;
            break;
        }
        default:
            break;
        }
    }
};

WindowManagerAnswer::WindowManagerAnswer(QWidget &window)
    : window(window)
{
}

WindowManagerAnswer::~WindowManagerAnswer() = default;

void WindowManagerAnswer::beforeRequest()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    if (!watch) {
        // The X server that Qt talks to: the program runs on X11 only where DISPLAY names one.
        auto made = std::make_unique<Watch>();
        // Kept in watch only if the connection works; otherwise made closes it on return and the
        // next call tries again.
        made->xcb = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(made->xcb))
            return;
        made->extentsAtom = kurvalon::placement::xcbAtom(made->xcb, "_NET_FRAME_EXTENTS");
        watch = std::move(made);
    }
    // A window closed from its frame gets a new X window when it is shown again.
    const auto id = static_cast<xcb_window_t>(window.winId());
    if (id != watch->id) {
        watch->id = id;
        // These bring Expose, ConfigureNotify and PropertyNotify, the three events that handle
        // reads. Each X client has its own event mask, so Qt's selection on the window is
        // unaffected.
        const std::uint32_t mask = XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY
            | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(watch->xcb, id, XCB_CW_EVENT_MASK, &mask);
    }
    // Must follow the mask change: its round trip also ensures the server has applied the mask
    // before the caller's request goes out on Qt's connection.
    watch->drain();
    watch->given.reset();
}

void WindowManagerAnswer::sizeAsked(QSize size, QSize had, bool leftState)
{
    // An unchanged size may bring no event at all, and waiting for one would use up the whole
    // budget.
    if (!watch || (size == had && !leftState))
        return;
    watch->sizeAwaited = true;
    watch->asked = size;
    watch->before = had;
    watch->onlyTheSizeAsked = leftState;
}

void WindowManagerAnswer::mappingAsked()
{
    if (watch)
        watch->mappingAwaited = true;
}

std::optional<QSize> WindowManagerAnswer::wait(std::chrono::milliseconds budget)
{
    if (!watch)
        return std::nullopt;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + budget;
    const qreal ratio = window.devicePixelRatioF();
    // poll sends nothing, so requests still buffered, such as the message from frameExtents, have
    // to leave before it sleeps.
    xcb_flush(watch->xcb);
    while (watch->awaited()) {
        // Empties the queue before sleeping, since xcb may already have read events off the socket
        // that poll would not report. It goes on after the last flag falls, so given holds the
        // newest size.
        while (xcb_generic_event_t *event = xcb_poll_for_event(watch->xcb)) {
            watch->handle(event, ratio);
            std::free(event);
        }
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // Zero or less must not reach poll, which takes a negative timeout as endless.
        if (!watch->awaited() || left.count() <= 0 || xcb_connection_has_error(watch->xcb))
            break;
        pollfd readable {xcb_get_file_descriptor(watch->xcb), POLLIN, 0};
        poll(&readable, 1, static_cast<int>(left.count()));
    }
    // After a timeout, flags left raised would make the next wait look for an answer to an old
    // request.
    watch->mappingAwaited = false;
    watch->sizeAwaited = false;
    watch->extentsAwaited = false;
    return watch->given;
}

std::optional<QMargins> WindowManagerAnswer::frameExtents(std::chrono::milliseconds budget)
{
    beforeRequest();
    if (!watch)
        return std::nullopt;
    xcb_connection_t *xcb = watch->xcb;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(xcb)).data;
    const xcb_atom_t request = kurvalon::placement::xcbAtom(xcb, "_NET_REQUEST_FRAME_EXTENTS");
    // Only a window manager that says it answers (EWMH _NET_SUPPORTED) is asked.
    const std::vector<std::uint32_t> supported = kurvalon::placement::propertyItems(
        xcb, screen->root, kurvalon::placement::xcbAtom(xcb, "_NET_SUPPORTED"), XCB_ATOM_ATOM,
        1024);
    // Leaves before anything is awaited, so an unsupported request costs no budget.
    if (std::find(supported.begin(), supported.end(), request) == supported.end())
        return std::nullopt;
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = watch->id;
    message.type = request;
    // Goes to the root window with the substructure masks, which is how a client message reaches
    // the window manager.
    xcb_send_event(xcb, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    watch->extentsAwaited = true;
    wait(budget);
    // left, right, top, bottom, in the X server's pixels
    const std::vector<std::uint32_t> extents = kurvalon::placement::propertyItems(
        xcb, watch->id, watch->extentsAtom, XCB_ATOM_CARDINAL, 4);
    if (extents.size() != 4)
        return std::nullopt;
    const qreal ratio = window.devicePixelRatioF();
    // Rounded up so that the frame is not underestimated: 37 pixels at ratio 1.5 give 25, not 24.
    const auto logical = [ratio](std::uint32_t pixels) { return qCeil(pixels / ratio); };
    // QMargins takes left, top, right, bottom, hence the swapped indices: {1, 2, 30, 4} at ratio 1
    // becomes left 1, top 30, right 2, bottom 4.
    return QMargins(logical(extents[0]), logical(extents[2]), logical(extents[1]),
                    logical(extents[3]));
}
