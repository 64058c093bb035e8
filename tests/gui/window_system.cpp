#include "tests/gui/window_system.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>
#include <vector>

namespace window_system {

namespace {

Display *display()
{
    if (!isX11())
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

Window rootOf(Display *dpy)
{
    return DefaultRootWindow(dpy);
}

// A window property as Xlib returns it: its items of the given format (8 or 32 bits), with the
// item count; empty when the window has none of that type and format.
struct Property
{
    std::unique_ptr<unsigned char, int (*)(void *)> data {nullptr, XFree};
    unsigned long count = 0;
};

Property propertyOf(Display *dpy, Window window, const char *name, Atom type, int format)
{
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    const Atom property = XInternAtom(dpy, name, False);
    if (XGetWindowProperty(dpy, window, property, 0, 4096, False, type, &actualType, &actualFormat,
                           &count, &remaining, &data)
            != Success
        || !data)
        return {};
    Property read;
    read.data.reset(data);
    if (actualFormat == format)
        read.count = count;
    return read;
}

// A property of 32-bit items (CARDINAL, WINDOW, ATOM), as longs the way Xlib returns them.
std::vector<unsigned long> longsOf(Display *dpy, Window window, const char *name, Atom type)
{
    const Property read = propertyOf(dpy, window, name, type, 32);
    const auto *items = reinterpret_cast<const unsigned long *>(read.data.get());
    return read.count ? std::vector<unsigned long>(items, items + read.count)
                      : std::vector<unsigned long>();
}

QString titleOf(Display *dpy, Window window)
{
    const Property read
        = propertyOf(dpy, window, "_NET_WM_NAME", XInternAtom(dpy, "UTF8_STRING", False), 8);
    return QString::fromUtf8(reinterpret_cast<const char *>(read.data.get()),
                             static_cast<qsizetype>(read.count));
}

} // namespace

bool isX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

bool hasWindowManager()
{
    Display *dpy = display();
    return dpy && !longsOf(dpy, rootOf(dpy), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty();
}

void waitForWithdrawals()
{
    if (!hasWindowManager())
        return;
    Display *dpy = display();
    const auto released = [dpy] {
        XSync(dpy, False);
        for (const QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() || !widget->windowHandle())
                continue;
            Window root = None;
            Window parent = None;
            Window *children = nullptr;
            unsigned int count = 0;
            if (!XQueryTree(dpy, static_cast<Window>(widget->winId()), &root, &parent, &children,
                            &count))
                continue;
            if (children)
                XFree(children);
            if (parent != root)
                return false;
        }
        return true;
    };
    (void)QTest::qWaitFor(released, 2000);
}

void focusAsAUserClickWould(const QWidget &window)
{
    Display *dpy = display();
    if (!dpy || !window.windowHandle() || !window.isVisible())
        return;
    // What a task list sends when the user clicks the window's entry: an activation request
    // from a pager (source 2), which window managers grant without a user time.
    XEvent request {};
    request.xclient.type = ClientMessage;
    request.xclient.window = static_cast<Window>(window.winId());
    request.xclient.message_type = XInternAtom(dpy, "_NET_ACTIVE_WINDOW", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = 2;
    request.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, rootOf(dpy), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &request);
    XSync(dpy, False);
}

std::optional<QPoint> framePosition(const QWidget &window)
{
    Display *dpy = display();
    if (!dpy || !window.windowHandle())
        return std::nullopt;
    XSync(dpy, False);
    const auto id = static_cast<Window>(window.winId());
    int x = 0;
    int y = 0;
    Window child = None;
    if (!XTranslateCoordinates(dpy, id, rootOf(dpy), 0, 0, &x, &y, &child))
        return std::nullopt;
    // left, right, top, bottom
    const std::vector<unsigned long> extents = longsOf(dpy, id, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    if (extents.size() == 4) {
        x -= static_cast<int>(extents[0]);
        y -= static_cast<int>(extents[2]);
    }
    return QPoint(x, y);
}

std::optional<bool> isViewable(const QWidget &window)
{
    Display *dpy = display();
    if (!dpy || !window.windowHandle())
        return std::nullopt;
    XSync(dpy, False);
    XWindowAttributes attributes {};
    if (!XGetWindowAttributes(dpy, static_cast<Window>(window.winId()), &attributes))
        return std::nullopt;
    return attributes.map_state == IsViewable;
}

QImage grabClientArea(const QWidget &window)
{
    if (!isX11() || !window.windowHandle())
        return {};
    QScreen *screen = window.screen();
    return screen ? screen->grabWindow(window.winId()).toImage() : QImage();
}

QStringList taskbarEntries()
{
    Display *dpy = display();
    if (!dpy)
        return {};
    XSync(dpy, False);
    const Atom skipTaskbar = XInternAtom(dpy, "_NET_WM_STATE_SKIP_TASKBAR", False);
    const Atom normalType = XInternAtom(dpy, "_NET_WM_WINDOW_TYPE_NORMAL", False);
    QStringList entries;
    for (const unsigned long client : longsOf(dpy, rootOf(dpy), "_NET_CLIENT_LIST", XA_WINDOW)) {
        const auto window = static_cast<Window>(client);
        bool skipped = false;
        for (const unsigned long state : longsOf(dpy, window, "_NET_WM_STATE", XA_ATOM))
            skipped = skipped || state == skipTaskbar;
        const std::vector<unsigned long> types
            = longsOf(dpy, window, "_NET_WM_WINDOW_TYPE", XA_ATOM);
        const bool normal = types.empty() || types.front() == normalType;
        Window transientFor = None;
        const bool transient = XGetTransientForHint(dpy, window, &transientFor)
            && transientFor != None && transientFor != rootOf(dpy);
        if (!skipped && (normal || !transient))
            entries << titleOf(dpy, window);
    }
    return entries;
}

} // namespace window_system
