#include "tests/gui/window_system.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QPlatformSurfaceEvent>
#include <QScreen>
#include <QStyleHints>
#include <QTest>
#include <QWindow>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <initializer_list>
#include <iostream>
#include <memory>
#include <thread>
#include <utility>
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

// The size of the window's client area as the X server has it.
std::optional<QSize> clientSizeOf(Display *dpy, Window window)
{
    Window root = None;
    int x = 0;
    int y = 0;
    unsigned int width = 0;
    unsigned int height = 0;
    unsigned int border = 0;
    unsigned int depth = 0;
    if (!XGetGeometry(dpy, window, &root, &x, &y, &width, &height, &border, &depth))
        return std::nullopt;
    return QSize(static_cast<int>(width), static_cast<int>(height));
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

namespace {

// A client message to the root window, as EWMH (the window manager hints) has pagers and
// clients send them.
void sendToWindowManager(Display *dpy, Window window, const char *type,
                         std::initializer_list<long> data)
{
    XEvent request {};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = XInternAtom(dpy, type, False);
    request.xclient.format = 32;
    int item = 0;
    for (const long value : data)
        request.xclient.data.l[item++] = value;
    XSendEvent(dpy, rootOf(dpy), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &request);
    XSync(dpy, False);
}

int standIns = 0;

} // namespace

void clickAt(QPoint screenPoint, unsigned int button)
{
    Display *dpy = display();
    if (!dpy)
        return;
    // Two clicks at one point within the double-click interval are a double click; a user's
    // separate clicks there come further apart.
    static QElapsedTimer sinceLastClick;
    static QPoint lastPoint;
    const qint64 interval = QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50;
    if (sinceLastClick.isValid() && (screenPoint - lastPoint).manhattanLength() < 8
        && sinceLastClick.elapsed() < interval)
        QTest::qWait(static_cast<int>(interval - sinceLastClick.elapsed()));
    lastPoint = screenPoint;
    XTestFakeMotionEvent(dpy, -1, screenPoint.x(), screenPoint.y(), CurrentTime);
    XTestFakeButtonEvent(dpy, button, True, CurrentTime);
    XTestFakeButtonEvent(dpy, button, False, CurrentTime);
    XSync(dpy, False);
    sinceLastClick.start();
}

void doubleClickAt(QPoint screenPoint)
{
    Display *dpy = display();
    if (!dpy)
        return;
    XTestFakeMotionEvent(dpy, -1, screenPoint.x(), screenPoint.y(), CurrentTime);
    for (int click = 0; click < 2; ++click) {
        XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
        XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
    }
    XSync(dpy, False);
}

void movePointerTo(QPoint screenPoint)
{
    Display *dpy = display();
    if (!dpy)
        return;
    XTestFakeMotionEvent(dpy, -1, screenPoint.x(), screenPoint.y(), CurrentTime);
    XSync(dpy, False);
}

namespace {

// The point of the window's client area, in device pixels, on the root window.
std::optional<QPoint> onRoot(const QWidget &window, QPoint device)
{
    Display *dpy = display();
    if (!dpy || !window.windowHandle())
        return std::nullopt;
    XSync(dpy, False);
    int x = 0;
    int y = 0;
    Window child = None;
    if (!XTranslateCoordinates(dpy, static_cast<Window>(window.winId()), rootOf(dpy), device.x(),
                               device.y(), &x, &y, &child))
        return std::nullopt;
    return QPoint(x, y);
}

// Where the X server has this point of the widget on the screen, in its pixels.
std::optional<QPoint> onScreen(const QWidget &widget, QPoint inWidget)
{
    const QWidget *window = widget.window();
    const qreal ratio = window->devicePixelRatioF();
    const QPoint inWindow = widget.mapTo(window, inWidget);
    return onRoot(*window, QPoint(qRound(inWindow.x() * ratio), qRound(inWindow.y() * ratio)));
}

} // namespace

std::optional<QPoint> screenPointOf(const QWidget &widget)
{
    return onScreen(widget, widget.rect().center());
}

std::optional<QPoint> screenPointOf(const QWidget &widget, QPoint pixel)
{
    const QWidget *window = widget.window();
    const qreal ratio = window->devicePixelRatioF();
    const QPoint inWindow = widget.mapTo(window, pixel);
    return onRoot(
        *window,
        QPoint(qFloor((inWindow.x() + 0.5) * ratio), qFloor((inWindow.y() + 0.5) * ratio)));
}

namespace {

// The window's ancestor that is a child of the root window: its frame, under a window manager.
Window topLevelOf(Display *dpy, Window window)
{
    for (;;) {
        Window root = None;
        Window parent = None;
        Window *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(dpy, window, &root, &parent, &children, &count))
            return None;
        if (children)
            XFree(children);
        if (parent == root || parent == None)
            return window;
        window = parent;
    }
}

} // namespace

bool isOnTopAt(const QWidget &window, QPoint screenPoint)
{
    Display *dpy = display();
    if (!dpy || !window.windowHandle())
        return false;
    XSync(dpy, False);
    int x = 0;
    int y = 0;
    Window child = None;
    XTranslateCoordinates(dpy, rootOf(dpy), rootOf(dpy), screenPoint.x(), screenPoint.y(), &x, &y,
                          &child);
    return child != None && child == topLevelOf(dpy, static_cast<Window>(window.winId()));
}

namespace {

// A round trip to the window manager: a request that it answers (_NET_REQUEST_FRAME_EXTENTS, for
// a window of the test's own that it does not manage), sent once the program's own requests have
// reached the X server. A window manager reads its events in order, so by its answer it has
// handled what the program asked before (a raise, an activation, a new geometry), and the X
// server has what it did about them. Without the round trip a test reads the screen as it was
// before, and a window manager slower than the test (metacity, or any under load) loses the race.
void roundTripToWindowManager(Display *dpy)
{
    static Window probe = None;
    if (probe == None) {
        XSetWindowAttributes attributes {};
        probe = XCreateWindow(dpy, rootOf(dpy), -10, -10, 1, 1, 0, CopyFromParent, InputOnly,
                              CopyFromParent, 0, &attributes);
    }
    const Atom extents = XInternAtom(dpy, "_NET_FRAME_EXTENTS", False);
    XDeleteProperty(dpy, probe, extents);
    sendToWindowManager(dpy, probe, "_NET_REQUEST_FRAME_EXTENTS", {});
    QElapsedTimer waited;
    waited.start();
    while (longsOf(dpy, probe, "_NET_FRAME_EXTENTS", XA_CARDINAL).empty()) {
        if (waited.elapsed() > 2000) {
            std::cerr << "the window manager did not answer a frame-extents request in 2 s\n";
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        XSync(dpy, False);
    }
}

} // namespace

void syncWithWindowManager()
{
    if (Display *dpy = display(); dpy && hasWindowManager())
        roundTripToWindowManager(dpy);
}

namespace {

// Holds each top-level window's destruction until the window manager has caught up with it.
class DestructionHold : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::PlatformSurface
            && static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType()
                == QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed) {
            const auto *window = qobject_cast<QWindow *>(watched);
            if (window && window->isTopLevel())
                syncWithWindowManager();
        }
        return false;
    }
};

} // namespace

void letTheWindowManagerFinishBeforeWindowsGo(QApplication &application)
{
    if (isX11())
        application.installEventFilter(new DestructionHold(&application));
}

void settle()
{
    Display *dpy = display();
    if (!dpy || !hasWindowManager())
        return;
    roundTripToWindowManager(dpy);
    const auto shownAndFramed = [] {
        for (const QWidget *widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && !widget->isMinimized()
                && (!widget->windowHandle() || !widget->windowHandle()->isExposed()
                    || !isFramed(*widget)))
                return false;
        return true;
    };
    (void)QTest::qWaitFor(shownAndFramed, 3000);
    const auto focusAgrees = [dpy] {
        XSync(dpy, False);
        Window focus = None;
        int revert = 0;
        XGetInputFocus(dpy, &focus, &revert);
        const QWidget *active = QApplication::activeWindow();
        return active && active->windowHandle() && static_cast<Window>(active->winId()) == focus;
    };
    (void)QTest::qWaitFor(focusAgrees, 1000);
}

void clickOn(const QWidget &widget)
{
    if (const std::optional<QPoint> point = screenPointOf(widget))
        clickAt(*point);
}

void pressKey(unsigned long keysym)
{
    Display *dpy = display();
    if (!dpy)
        return;
    const KeyCode key = XKeysymToKeycode(dpy, static_cast<KeySym>(keysym));
    XTestFakeKeyEvent(dpy, key, True, CurrentTime);
    XTestFakeKeyEvent(dpy, key, False, CurrentTime);
    XSync(dpy, False);
}

void pressChord(std::initializer_list<unsigned long> keysyms)
{
    Display *dpy = display();
    if (!dpy)
        return;
    std::vector<KeyCode> keys;
    for (const unsigned long keysym : keysyms)
        keys.push_back(XKeysymToKeycode(dpy, static_cast<KeySym>(keysym)));
    for (const KeyCode key : keys)
        XTestFakeKeyEvent(dpy, key, True, CurrentTime);
    for (auto key = keys.rbegin(); key + 1 != keys.rend(); ++key)
        XTestFakeKeyEvent(dpy, *key, False, CurrentTime);
    XSync(dpy, False);
    // A window manager's switcher acts when Alt is let go, and hears it only once it grabbed the
    // keyboard on the Tab it has read: the passive grab that brought it the Tab ended with the
    // Tab's release. A user's hand lets go a moment later; a loaded machine may take longer than
    // any moment, so Alt goes up once the window manager has read the Tab.
    if (hasWindowManager())
        roundTripToWindowManager(dpy);
    XTestFakeKeyEvent(dpy, keys.front(), False, CurrentTime);
    XSync(dpy, False);
}

void standInForUserTime()
{
    Display *dpy = display();
    if (!dpy || !hasWindowManager())
        return;
    const KeyCode shift = XKeysymToKeycode(dpy, XK_Shift_L);
    XTestFakeKeyEvent(dpy, shift, True, CurrentTime);
    XTestFakeKeyEvent(dpy, shift, False, CurrentTime);
    XSync(dpy, False);
    ++standIns;
    std::cout << "test aid: user input time stood in for by a Shift key through the X server ("
              << standIns << " so far)\n";
    // Qt takes the time of the events it reads: it has to read these before the request goes.
    QTest::qWait(20);
}

int userTimeStandIns()
{
    return standIns;
}

void activateAsATaskListDoes(const QWidget &window)
{
    Display *dpy = display();
    if (!dpy || !window.windowHandle())
        return;
    sendToWindowManager(dpy, static_cast<Window>(window.winId()), "_NET_ACTIVE_WINDOW",
                        {2, CurrentTime, 0});
}

void minimizeAsATaskListDoes(const QWidget &window)
{
    Display *dpy = display();
    if (!dpy || !window.windowHandle())
        return;
    sendToWindowManager(dpy, static_cast<Window>(window.winId()), "WM_CHANGE_STATE", {IconicState});
}

void maximizeAsTheFrameDoes(const QWidget &window)
{
    Display *dpy = display();
    if (!dpy || !window.windowHandle())
        return;
    sendToWindowManager(
        dpy, static_cast<Window>(window.winId()), "_NET_WM_STATE",
        {1, static_cast<long>(XInternAtom(dpy, "_NET_WM_STATE_MAXIMIZED_HORZ", False)),
         static_cast<long>(XInternAtom(dpy, "_NET_WM_STATE_MAXIMIZED_VERT", False)), 2});
}

// A connection of the test's own, so that the program's connection and its events stay as they
// are: a client message sent to the root window reaches every client that listens there for one
// of the event masks it was sent with.
struct ActivationRequests::Listener
{
    Display *dpy = nullptr;
    Atom activeWindow = None;
    std::vector<unsigned long> pending;

    void read()
    {
        XSync(dpy, False);
        while (XPending(dpy) > 0) {
            XEvent event;
            XNextEvent(dpy, &event);
            if (event.type == ClientMessage && event.xclient.message_type == activeWindow
                && event.xclient.data.l[0] == 1)
                pending.push_back(event.xclient.window);
        }
    }
};

ActivationRequests::ActivationRequests()
{
    if (!isX11())
        return;
    listener = std::make_unique<Listener>();
    listener->dpy = XOpenDisplay(nullptr);
    if (!listener->dpy) {
        listener.reset();
        return;
    }
    listener->activeWindow = XInternAtom(listener->dpy, "_NET_ACTIVE_WINDOW", False);
    // Qt sends its requests with StructureNotifyMask, EWMH's pagers with
    // SubstructureNotifyMask: both reach a client that listens for both.
    XSelectInput(listener->dpy, DefaultRootWindow(listener->dpy),
                 StructureNotifyMask | SubstructureNotifyMask);
    XSync(listener->dpy, False);
}

ActivationRequests::~ActivationRequests()
{
    if (listener)
        XCloseDisplay(listener->dpy);
}

bool ActivationRequests::listening() const
{
    return listener != nullptr;
}

std::vector<unsigned long> ActivationRequests::take()
{
    if (!listener)
        return {};
    // What the program sent is at the X server once its own connection is flushed.
    if (Display *own = display())
        XSync(own, False);
    listener->read();
    return std::exchange(listener->pending, {});
}

int ActivationRequests::takeFor(const QWidget &window)
{
    const auto id = window.windowHandle() ? static_cast<unsigned long>(window.winId()) : 0UL;
    int count = 0;
    for (const unsigned long requested : take())
        count += requested == id ? 1 : 0;
    return count;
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

std::optional<QPoint> frameLowerEdgeOf(const QWidget &window)
{
    Display *dpy = display();
    if (!dpy || !window.windowHandle())
        return std::nullopt;
    const std::vector<unsigned long> extents
        = longsOf(dpy, static_cast<Window>(window.winId()), "_NET_FRAME_EXTENTS", XA_CARDINAL);
    if (extents.size() != 4 || extents[3] < 2)
        return std::nullopt;
    const qreal ratio = window.devicePixelRatioF();
    const std::optional<QPoint> below = onRoot(
        window, QPoint(qRound(window.width() * ratio / 2), qRound(window.height() * ratio)));
    if (!below)
        return std::nullopt;
    return *below + QPoint(0, static_cast<int>(extents[3] / 2));
}

std::optional<QRect> frameGeometry(const QWidget &window)
{
    Display *dpy = display();
    const std::optional<QPoint> corner = framePosition(window);
    if (!dpy || !corner)
        return std::nullopt;
    const auto id = static_cast<Window>(window.winId());
    const std::optional<QSize> client = clientSizeOf(dpy, id);
    if (!client)
        return std::nullopt;
    QSize size = *client;
    const std::vector<unsigned long> extents = longsOf(dpy, id, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    if (extents.size() == 4)
        size += QSize(static_cast<int>(extents[0] + extents[1]),
                      static_cast<int>(extents[2] + extents[3]));
    return QRect(*corner, size);
}

std::optional<QSize> clientSize(const QWidget &window)
{
    Display *dpy = display();
    if (!dpy || !window.windowHandle())
        return std::nullopt;
    XSync(dpy, False);
    return clientSizeOf(dpy, static_cast<Window>(window.winId()));
}

std::optional<QRect> screenRectOf(const QWidget &widget)
{
    const std::optional<QPoint> corner = onScreen(widget, QPoint(0, 0));
    if (!corner)
        return std::nullopt;
    const qreal ratio = widget.window()->devicePixelRatioF();
    return QRect(*corner, QSize(qRound(widget.width() * ratio), qRound(widget.height() * ratio)));
}

std::optional<QRect> screenRect()
{
    Display *dpy = display();
    if (!dpy)
        return std::nullopt;
    const std::optional<QSize> size = clientSizeOf(dpy, rootOf(dpy));
    if (!size)
        return std::nullopt;
    return QRect(QPoint(0, 0), *size);
}

std::optional<QRect> workArea()
{
    Display *dpy = display();
    if (!dpy)
        return std::nullopt;
    XSync(dpy, False);
    const std::vector<unsigned long> areas
        = longsOf(dpy, rootOf(dpy), "_NET_WORKAREA", XA_CARDINAL);
    const std::vector<unsigned long> current
        = longsOf(dpy, rootOf(dpy), "_NET_CURRENT_DESKTOP", XA_CARDINAL);
    const std::size_t desktop = current.empty() ? 0 : current.front();
    if (areas.size() < 4 * (desktop + 1))
        return std::nullopt;
    const auto item
        = [&](std::size_t index) { return static_cast<int>(areas[4 * desktop + index]); };
    return QRect(item(0), item(1), item(2), item(3));
}

bool isFramed(const QWidget &window)
{
    Display *dpy = display();
    if (!dpy || !window.windowHandle() || isViewable(window) != true)
        return false;
    return longsOf(dpy, static_cast<Window>(window.winId()), "_NET_FRAME_EXTENTS", XA_CARDINAL)
               .size()
        == 4;
}

int managedWindowCount()
{
    Display *dpy = display();
    if (!dpy)
        return 0;
    XSync(dpy, False);
    return static_cast<int>(longsOf(dpy, rootOf(dpy), "_NET_CLIENT_LIST", XA_WINDOW).size());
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

QImage grownBeforePainting(const QWidget &window, QSize size)
{
    Display *dpy = display();
    if (!dpy || !window.windowHandle())
        return {};
    const auto id = static_cast<Window>(window.winId());
    XResizeWindow(dpy, id, static_cast<unsigned>(size.width()),
                  static_cast<unsigned>(size.height()));
    // No event loop turn here: the program gets no expose event to paint on.
    for (int attempt = 0; attempt < 200; ++attempt) {
        XSync(dpy, False);
        if (clientSizeOf(dpy, id) == size) {
            XImage *shown = XGetImage(dpy, id, 0, 0, static_cast<unsigned>(size.width()),
                                      static_cast<unsigned>(size.height()), AllPlanes, ZPixmap);
            if (!shown)
                return {};
            QImage image(size, QImage::Format_RGB32);
            for (int row = 0; row < size.height(); ++row)
                for (int column = 0; column < size.width(); ++column)
                    image.setPixel(column, row,
                                   static_cast<QRgb>(XGetPixel(shown, column, row)) | 0xFF000000u);
            XDestroyImage(shown);
            return image;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {};
}

QStringList taskbarEntries()
{
    Display *dpy = display();
    if (!dpy)
        return {};
    XSync(dpy, False);
    const Atom skipTaskbar = XInternAtom(dpy, "_NET_WM_STATE_SKIP_TASKBAR", False);
    QStringList entries;
    for (const unsigned long client : longsOf(dpy, rootOf(dpy), "_NET_CLIENT_LIST", XA_WINDOW)) {
        const auto window = static_cast<Window>(client);
        bool skipped = false;
        for (const unsigned long state : longsOf(dpy, window, "_NET_WM_STATE", XA_ATOM))
            skipped = skipped || state == skipTaskbar;
        Window transientFor = None;
        const bool transient = XGetTransientForHint(dpy, window, &transientFor)
            && transientFor != None && transientFor != rootOf(dpy);
        if (!skipped && !transient)
            entries << titleOf(dpy, window);
    }
    return entries;
}

} // namespace window_system
