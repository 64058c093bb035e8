// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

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

// Xlib after Qt, whose headers its macros (None, Bool) would break.
#include "tests/x11/input.h"
#include "tests/x11/properties.h"
#include "tests/x11/screen_pixels.h"
#include "tests/x11/window_manager.h"

#include <X11/Xatom.h>
#include <X11/keysym.h>

#include <chrono>
#include <iostream>
#include <thread>

namespace window_system {

namespace {

// Qt's own connection to the X server: what the tests read there is what the program's requests
// made of it, in their order.
Display *display()
{
    if (!isX11())
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

// The connection, where the widget has a native window on it.
Display *displayFor(const QWidget &window)
{
    return window.windowHandle() ? display() : nullptr;
}

Window windowOf(const QWidget &window)
{
    return static_cast<Window>(window.winId());
}

x11::Point toX11(QPoint point)
{
    return {point.x(), point.y()};
}

QPoint fromX11(x11::Point point)
{
    return {point.x, point.y};
}

QSize fromX11(x11::Size size)
{
    return {size.width, size.height};
}

// The round trip to the window manager on Qt's connection, so that it comes after everything the
// program asked. Without it a test reads the screen as it was before, and a window manager slower
// than the test (metacity, or any under load) loses the race. The probe window lives as long as
// the connection.
void roundTripToWindowManager(Display *dpy)
{
    static auto *const probe = new x11::WindowManagerProbe(dpy);
    (void)probe->roundTrip();
}

// The point of the window's client area, in device pixels, on the root window.
std::optional<QPoint> onRoot(const QWidget &window, QPoint device)
{
    Display *dpy = displayFor(window);
    if (!dpy)
        return std::nullopt;
    const std::optional<x11::Point> point = x11::onRoot(dpy, windowOf(window), toX11(device));
    return point ? std::optional(fromX11(*point)) : std::nullopt;
}

// Where the X server has this point of the widget on the screen, in its pixels.
std::optional<QPoint> onScreen(const QWidget &widget, QPoint inWidget)
{
    const QWidget *window = widget.window();
    const qreal ratio = window->devicePixelRatioF();
    const QPoint inWindow = widget.mapTo(window, inWidget);
    return onRoot(*window, QPoint(qRound(inWindow.x() * ratio), qRound(inWindow.y() * ratio)));
}

int standIns = 0;

} // namespace

bool isX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

bool hasWindowManager()
{
    Display *dpy = display();
    return dpy && x11::hasWindowManager(dpy);
}

void waitForWithdrawals()
{
    if (!hasWindowManager())
        return;
    Display *dpy = display();
    const auto released = [dpy] {
        for (const QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() || !widget->windowHandle())
                continue;
            const Window parent = x11::parentOf(dpy, windowOf(*widget));
            if (parent != None && parent != DefaultRootWindow(dpy))
                return false;
        }
        return true;
    };
    (void)QTest::qWaitFor(released, 2000);
}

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
    x11::clickAt(dpy, toX11(screenPoint), button);
    sinceLastClick.start();
}

void doubleClickAt(QPoint screenPoint)
{
    if (Display *dpy = display())
        x11::doubleClickAt(dpy, toX11(screenPoint));
}

void movePointerTo(QPoint screenPoint)
{
    if (Display *dpy = display())
        x11::movePointerTo(dpy, toX11(screenPoint));
}

void clickOn(const QWidget &widget)
{
    if (const std::optional<QPoint> point = screenPointOf(widget))
        clickAt(*point);
}

void pressKey(unsigned long keysym)
{
    if (Display *dpy = display())
        x11::pressKey(dpy, keysym);
}

void setKey(unsigned long keysym, bool down)
{
    if (Display *dpy = display())
        x11::setKey(dpy, keysym, down);
}

void pressChord(std::initializer_list<unsigned long> keysyms)
{
    Display *dpy = display();
    if (!dpy)
        return;
    // A window manager's switcher acts when Alt is let go, and hears it only once it grabbed the
    // keyboard on the Tab it has read: the passive grab that brought it the Tab ended with the
    // Tab's release. A user's hand lets go a moment later; a loaded machine may take longer than
    // any moment, so Alt goes up once the window manager has read the Tab.
    x11::pressChord(dpy, keysyms, [dpy] {
        if (x11::hasWindowManager(dpy))
            roundTripToWindowManager(dpy);
    });
}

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

bool isOnTopAt(const QWidget &window, QPoint screenPoint)
{
    Display *dpy = displayFor(window);
    if (!dpy)
        return false;
    const Window onTop = x11::topLevelAt(dpy, toX11(screenPoint));
    return onTop != None && onTop == x11::topLevelOf(dpy, windowOf(window));
}

void syncWithWindowManager()
{
    if (Display *dpy = display(); dpy && x11::hasWindowManager(dpy))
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
    if (!dpy || !x11::hasWindowManager(dpy))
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
        const QWidget *active = QApplication::activeWindow();
        return active && active->windowHandle() && windowOf(*active) == x11::inputFocus(dpy);
    };
    (void)QTest::qWaitFor(focusAgrees, 1000);
}

void standInForUserTime()
{
    Display *dpy = display();
    if (!dpy || !x11::hasWindowManager(dpy))
        return;
    x11::pressKey(dpy, XK_Shift_L);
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
    if (Display *dpy = displayFor(window))
        x11::activateAsATaskListDoes(dpy, windowOf(window));
}

void minimizeAsATaskListDoes(const QWidget &window)
{
    if (Display *dpy = displayFor(window))
        x11::minimizeAsATaskListDoes(dpy, windowOf(window));
}

void maximizeAsTheFrameDoes(const QWidget &window)
{
    if (Display *dpy = displayFor(window))
        x11::maximizeAsTheFrameDoes(dpy, windowOf(window));
}

void moveAsTheUserDoes(const QWidget &window, QPoint frameCorner)
{
    if (Display *dpy = displayFor(window))
        x11::moveAsAPagerDoes(dpy, windowOf(window), toX11(frameCorner));
}

ActivationRequests::ActivationRequests()
{
    if (isX11())
        listener = std::make_unique<x11::ActivationListener>();
}

ActivationRequests::~ActivationRequests() = default;

bool ActivationRequests::listening() const
{
    return listener && listener->listening();
}

std::vector<unsigned long> ActivationRequests::take()
{
    if (!listening())
        return {};
    // What the program sent is at the X server once its own connection is flushed.
    if (Display *own = display())
        XSync(own, False);
    const std::vector<Window> requested = listener->take();
    return {requested.begin(), requested.end()};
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
    const std::optional<QPoint> corner = onRoot(window, QPoint(0, 0));
    if (!corner)
        return std::nullopt;
    if (const auto extents = x11::frameExtentsOf(display(), windowOf(window)))
        return *corner - QPoint(extents->left, extents->top);
    return corner;
}

std::optional<QPoint> frameLowerEdgeOf(const QWidget &window)
{
    Display *dpy = displayFor(window);
    if (!dpy)
        return std::nullopt;
    const auto extents = x11::frameExtentsOf(dpy, windowOf(window));
    if (!extents || extents->bottom < 2)
        return std::nullopt;
    const qreal ratio = window.devicePixelRatioF();
    const std::optional<QPoint> below = onRoot(
        window, QPoint(qRound(window.width() * ratio / 2), qRound(window.height() * ratio)));
    if (!below)
        return std::nullopt;
    return *below + QPoint(0, extents->bottom / 2);
}

std::optional<QRect> frameGeometry(const QWidget &window)
{
    const std::optional<QPoint> corner = framePosition(window);
    const std::optional<QSize> client = clientSize(window);
    if (!corner || !client)
        return std::nullopt;
    QSize size = *client;
    if (const auto extents = x11::frameExtentsOf(display(), windowOf(window)))
        size += QSize(extents->left + extents->right, extents->top + extents->bottom);
    return QRect(*corner, size);
}

std::optional<QSize> clientSize(const QWidget &window)
{
    Display *dpy = displayFor(window);
    if (!dpy)
        return std::nullopt;
    const std::optional<x11::Size> size = x11::sizeOf(dpy, windowOf(window));
    return size ? std::optional(fromX11(*size)) : std::nullopt;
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
    const std::optional<x11::Size> size = x11::sizeOf(dpy, DefaultRootWindow(dpy));
    return size ? std::optional(QRect(QPoint(0, 0), fromX11(*size))) : std::nullopt;
}

std::optional<QRect> workArea()
{
    Display *dpy = display();
    if (!dpy)
        return std::nullopt;
    const std::optional<x11::Rect> area = x11::workArea(dpy);
    return area ? std::optional(QRect(area->x, area->y, area->width, area->height)) : std::nullopt;
}

bool isFramed(const QWidget &window)
{
    Display *dpy = displayFor(window);
    return dpy && isViewable(window) == true
        && x11::frameExtentsOf(dpy, windowOf(window)).has_value();
}

int managedWindowCount()
{
    Display *dpy = display();
    return dpy ? static_cast<int>(x11::managedWindows(dpy).size()) : 0;
}

std::optional<bool> isViewable(const QWidget &window)
{
    Display *dpy = displayFor(window);
    return dpy ? x11::isViewable(dpy, windowOf(window)) : std::nullopt;
}

std::vector<unsigned long> iconOf(const QWidget &window)
{
    Display *dpy = displayFor(window);
    return dpy ? x11::longsOf(dpy, windowOf(window), "_NET_WM_ICON", XA_CARDINAL)
               : std::vector<unsigned long>();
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
    Display *dpy = displayFor(window);
    if (!dpy)
        return {};
    const Window id = windowOf(window);
    XResizeWindow(dpy, id, static_cast<unsigned>(size.width()),
                  static_cast<unsigned>(size.height()));
    // No event loop turn here: the program gets no expose event to paint on.
    for (int attempt = 0; attempt < 200; ++attempt) {
        const std::optional<x11::Size> now = x11::sizeOf(dpy, id);
        if (now && fromX11(*now) == size) {
            const x11::Pixels shown = x11::pixelsOf(dpy, id, {0, 0, size.width(), size.height()});
            if (shown.empty())
                return {};
            QImage image(size, QImage::Format_RGB32);
            for (int row = 0; row < size.height(); ++row)
                for (int column = 0; column < size.width(); ++column)
                    image.setPixel(column, row,
                                   static_cast<QRgb>(shown.at(column, row)) | 0xFF000000u);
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
    QStringList entries;
    for (const std::string &title : x11::taskbarEntries(dpy))
        entries << QString::fromStdString(title);
    return entries;
}

} // namespace window_system
