#include "drawing/drawing_window.h"

#include "drawing/device_pixels.h"
#include "drawing/reading_point.h"
#include "placement/frame_place.h"
#include "ui_drawing_window.h"

#include <QAction>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>
#include <QShowEvent>

namespace {

// A dialog-type window, so that the window system ties it to its parent, the main window: on X11
// only dialogs get WM_TRANSIENT_FOR, which makes window managers minimize and restore it with the
// main window and taskbars leave it out; on Wayland it becomes the main window's child toplevel.
// It keeps the frame of a main window: caption, system menu, minimize, maximize and close boxes.
constexpr Qt::WindowFlags drawingWindowFlags = Qt::Dialog | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;

} // namespace

class TForm2::Host final : public kurvalon::PictureHost
{
public:
    explicit Host(TForm2 &window)
        : window(window)
    {
    }

    QSize clientSize() const override { return window.size(); }
    qreal deviceRatio() const override { return window.devicePixelRatioF(); }
    QColor buttonFace() const override
    {
        // One colour group, so an image filled while inactive does not show two shades later.
        return window.palette().color(QPalette::Active, window.backgroundRole());
    }
    void resizeClient(QSize size) override { window.resize(size); }
    QPoint framePosition() const override { return window.pos(); }
    void placeFrame(QPoint corner) override { window.place->move(corner); }
    void bringToFront() override
    {
        // A minimized window is restored, or the plot drawn next would stay out of sight.
        if (window.isMinimized())
            window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        window.show();
        window.raise();
        window.activateWindow();
    }
    void paintLater(const QRect &area) override { window.update(area); }
    void describe(const kurvalon::DrawingRecord &shown) override { window.describe(shown); }

private:
    TForm2 &window;
};

TForm2::TForm2(QWidget *parent)
    : QWidget(parent, drawingWindowFlags)
    , host(std::make_unique<Host>(*this))
    , drawing(*host)
    , place(new FramePlace(*this))
    , readingPoint(new ReadingPoint(*this))
{
    Ui::TForm2 ui;
    ui.setupUi(this);
    // The platform's copy key (Ctrl+C) and the context menu's one entry are the same action. The
    // menu writes the key beside the entry as Qt writes every key, "Strg+C" with Qt's German.
    ui.copyPicture->setShortcuts(QKeySequence::Copy);
    connect(ui.copyPicture, &QAction::triggered, this, [this] { drawing.copyToClipboard(); });
    setBackgroundRole(QPalette::Button);
    // paintEvent covers every pixel from the picture, so Qt need neither fill nor repaint what
    // stays.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_QuitOnClose, false);
    drawing.restartEmpty();
}

TForm2::~TForm2() = default;

void TForm2::describe(const kurvalon::DrawingRecord &shown)
{
    // Qt announces every call as a change (DescriptionChanged), so only a new text is set.
    const QString text = QString::fromStdString(shown.text());
    if (text != accessibleDescription())
        setAccessibleDescription(text);
    readingPoint->restart(shown.reading());
}

void TForm2::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QImage &image = drawing.image();
    // The source rectangle in device pixels, drawn at the image's own ratio: 1:1 on the screen.
    for (const QRect &area : event->region())
        painter.drawImage(QPointF(area.topLeft()), image,
                          kurvalon::devicepixels::rect(area, image.devicePixelRatio()));
    // Only where the image could not take the client size (an allocation that failed).
    for (const QRect &area : event->region() - QRegion(QRect(QPoint(0, 0), drawing.size())))
        painter.fillRect(area, drawing.background());
    // Qt has now painted all that the picture asked for.
    drawing.painted();
}

void TForm2::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    drawing.adoptClientSize();
}

bool TForm2::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // Moved to a screen of another density: the picture follows the new device pixel ratio.
    if (event->type() == QEvent::ScreenChangeInternal
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        || event->type() == QEvent::DevicePixelRatioChange
#endif
    )
        drawing.adoptClientSize();
    return handled;
}

void TForm2::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Shown after being hidden, by whatever path: it starts empty. A restore from minimized or a
    // desktop switch comes as a spontaneous event and keeps the plot.
    if (!event->spontaneous())
        drawing.restartEmpty();
}
