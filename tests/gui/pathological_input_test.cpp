// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// Input no one means to type, and a long session: a million characters in a field must fail fast
// with a box that fits on the screen, and ten thousand commands, ten thousand error boxes or a
// megabyte pasted again and again must not make the program grow.

#include "tests/gui/main_window_fixture.h"
#include "tests/gui/resident_memory.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QProxyStyle>

#include <ctime>
#include <functional>
#include <iostream>

namespace {

// How long a command on a huge text may take: a second, which a user still reads as an answer;
// five under AddressSanitizer, which makes every memory access several times slower, so that the
// bound still catches a hang there but not the sanitizer's own cost. The bound is on the time the
// user-interface thread itself computes: on a busy two-core machine the parallel tests took the
// wall-clock time of the same command from 0.3 s to over a second.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 commandLimitMs = 5000;
#else
constexpr qint64 commandLimitMs = 1000;
#endif

qint64 threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

QString repeated(const QString &piece, int times)
{
    return piece.repeated(times);
}

// The quote a message gives a text beyond 1,000 characters: its first 500 and last 499 around "…".
QString shortenedQuote(const QString &head, const QString &tail)
{
    return QStringLiteral("'") + head + QChar(0x2026) + tail + QStringLiteral("'");
}

struct HugeTextRow
{
    const char *name;
    const char *button;
    int field;
    QString text;
    QString message;
};

class PathologicalInput : public MainWindowFixture
{
};

// The application's style while it lives puts icons on dialog buttons, as Qt's X11 default and
// KDE's do; Qt's offscreen platform shows none.
class IconsOnDialogButtons
{
public:
    IconsOnDialogButtons()
        : earlier(QApplication::style()->name())
    {
        QApplication::setStyle(new Style);
    }
    ~IconsOnDialogButtons() { QApplication::setStyle(earlier); }
    IconsOnDialogButtons(const IconsOnDialogButtons &) = delete;
    IconsOnDialogButtons &operator=(const IconsOnDialogButtons &) = delete;

private:
    class Style : public QProxyStyle
    {
    public:
        int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                      QStyleHintReturn *returned) const override
        {
            return hint == SH_DialogButtonBox_ButtonsHaveIcons
                ? 1
                : QProxyStyle::styleHint(hint, option, widget, returned);
        }
    };
    QString earlier;
};

TEST_F(PathologicalInput, AMillionCharactersFailWithinASecondInABoxThatFitsTheScreen)
{
    const QString floatError = QStringLiteral(" ist kein gültiger Gleitkommawert.");
    const QString integerError = QStringLiteral(" ist kein gültiger Integerwert.");
    const QString markup = QStringLiteral("<b>\t</b> %"); // ten characters
    const HugeTextRow rows[] = {
        {"a million digits in Edit1, beyond the extended range", "Button1", 1,
         repeated(QStringLiteral("7"), 1'000'000),
         shortenedQuote(repeated(QStringLiteral("7"), 500), repeated(QStringLiteral("7"), 499))
             + floatError},
        {"a million letters in Edit6", "Button1", 6, repeated(QStringLiteral("a"), 1'000'000),
         shortenedQuote(repeated(QStringLiteral("a"), 500), repeated(QStringLiteral("a"), 499))
             + floatError},
        {"a million digits in the factor field", "Button12", 7,
         repeated(QStringLiteral("9"), 1'000'000),
         shortenedQuote(repeated(QStringLiteral("9"), 500), repeated(QStringLiteral("9"), 499))
             + integerError},
        {"a million emoji, two code units each, in a formula command", "Button9", 3,
         repeated(QStringLiteral("😀"), 1'000'000),
         shortenedQuote(repeated(QStringLiteral("😀"), 500), repeated(QStringLiteral("😀"), 499))
             + floatError},
        {"a million characters of markup, tabs and blanks, a line break at every piece", "Button8",
         2, repeated(markup, 100'000),
         shortenedQuote(repeated(markup, 50), markup.mid(1) + repeated(markup, 49)) + floatError},
    };
    for (const HugeTextRow &row : rows) {
        SCOPED_TRACE(row.name);
        setFields({"1", "1", "1", "1", "2", "1", "10"});
        edit(row.field)->setText(row.text);
        // The field shows the text before the click, as it has by the time a user clicks.
        edit(row.field)->repaint();
        QElapsedTimer clock;
        clock.start();
        const qint64 cpuAtStart = threadCpuMs();
        const std::vector<ShownBox> boxes
            = closeBoxesOf([this, &row] { QTest::mouseClick(button(row.button), Qt::LeftButton); });
        const qint64 computed = threadCpuMs() - cpuAtStart;
        std::cout << row.name << ": " << computed << " ms computing, " << clock.elapsed()
                  << " ms in all\n";
        EXPECT_LT(computed, commandLimitMs);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, row.message);
        EXPECT_TRUE(boxes[0].availableScreen.contains(boxes[0].frame))
            << "frame " << boxes[0].frame.width() << " x " << boxes[0].frame.height();
        EXPECT_EQ(edit(row.field)->text(), row.text);
    }
}

// A field repaints when it takes or loses the focus, when a box covers it and at every blink of
// its caret: Qt's own paint shaped ten million characters in 0.9 s each time.
TEST_F(PathologicalInput, TenMillionCharactersPaintInAFewMillisecondsAndFailWithTheirQuote)
{
#if defined(__SANITIZE_ADDRESS__)
    constexpr qint64 paintLimitMs = 250;
#else
    constexpr qint64 paintLimitMs = 50;
#endif
    setFields({"1", "1", "1", "1", "2", "1", "10"});
    const QString text = repeated(QStringLiteral("7"), 10'000'000);
    QLineEdit *field = edit(1);
    field->setFocus();
    field->setText(text);
    struct Shown
    {
        const char *name;
        std::function<void()> change;
    };
    const Shown states[] = {
        {"the caret at the end, as after a paste", [] {}},
        {"all of it selected", [field] { field->selectAll(); }},
        {"the caret at the start", [field] { field->setCursorPosition(0); }},
        {"the focus elsewhere", [this] { button("Button1")->setFocus(); }},
    };
    for (const Shown &state : states) {
        SCOPED_TRACE(state.name);
        state.change();
        const qint64 cpuAtStart = threadCpuMs();
        field->repaint();
        EXPECT_LT(threadCpuMs() - cpuAtStart, paintLimitMs);
    }
    const qint64 cpuAtStart = threadCpuMs();
    const std::vector<ShownBox> boxes
        = closeBoxesOf([this] { QTest::mouseClick(button("Button1"), Qt::LeftButton); });
    const qint64 computed = threadCpuMs() - cpuAtStart;
    std::cout << "ten million digits in Edit1: " << computed << " ms computing\n";
    EXPECT_LT(computed, commandLimitMs);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              shortenedQuote(repeated(QStringLiteral("7"), 500), repeated(QStringLiteral("7"), 499))
                  + QStringLiteral(" ist kein gültiger Gleitkommawert."));
    EXPECT_EQ(field->text(), text);
}

TEST_F(PathologicalInput, TenThousandCommandsGrowResidentMemoryByLessThanTwoMegabytes)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine, so resident memory grows "
                    "by design; LeakSanitizer checks this build for leaks instead";
#endif
    TForm3 &about = windows.form3();
    QPushButton *aboutClose = about.findChild<QPushButton *>(QStringLiteral("Button1"));
    ASSERT_NE(aboutClose, nullptr);
    const std::vector<QPushButton *> round = {
        button("Button12"), button("Button2"), button("Button7"), button("Button8"),
        button("Button9"),  button("Button5"), aboutClose,
    };
    // Whole rounds, so that both figures are taken in the same state: About left, the drawing
    // window hidden (a shown one gets its screen buffer at the next paint).
    int commands = 0;
    std::optional<long> afterWarmUp;
    QElapsedTimer clock;
    const std::vector<ShownBox> boxes = closeBoxesOf([&] {
        while (commands < 10'000) {
            for (QPushButton *target : round) {
                QTest::mouseClick(target, Qt::LeftButton);
                ++commands;
                if (commands == 350) {
                    QCoreApplication::processEvents();
                    afterWarmUp = residentKiB();
                    clock.start();
                }
            }
            // A user's pace lets the platform's notices land now and then.
            QCoreApplication::processEvents();
        }
    });
    QCoreApplication::processEvents();
    const std::optional<long> atEnd = residentKiB();
    EXPECT_TRUE(boxes.empty());
    ASSERT_TRUE(afterWarmUp && atEnd) << "no VmRSS in /proc/self/status";
    const long growth = *atEnd - *afterWarmUp;
    std::cout << commands << " commands; after the first 350: " << clock.elapsed()
              << " ms, resident memory " << *afterWarmUp << " KiB -> " << *atEnd << " KiB ("
              << growth << " KiB)\n";
    EXPECT_LT(growth, 2048);
    EXPECT_TRUE(form1().isVisible());
    EXPECT_FALSE(about.isVisible());
}

TEST_F(PathologicalInput, TenThousandErrorBoxesGrowResidentMemoryByLessThanTwoMegabytes)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine, so resident memory grows "
                    "by design; LeakSanitizer checks this build for leaks instead";
#endif
    if (window_system::hasWindowManager())
        GTEST_SKIP() << "what a box holds on to is Qt's own on every platform; on the offscreen "
                        "platform the boxes take seconds, through a window manager minutes";
    const IconsOnDialogButtons desktopStyle;
    setFields({"1", "1", "1", "x", "1", "1", "10"});
    int shown = 0;
    int withIcon = 0;
    std::optional<long> afterWarmUp;
    // Each box painted as it stands on the screen, then closed as its OK button does.
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        const QAbstractButton *ok = box->button(QMessageBox::Ok);
        withIcon += ok && !ok->icon().isNull();
        box->grab();
        box->done(QMessageBox::Ok);
        if (++shown == 100)
            afterWarmUp = residentKiB();
    });
    poll.start();
    while (shown < 10'100)
        QTest::mouseClick(button("Button7"), Qt::LeftButton);
    poll.stop();
    const std::optional<long> atEnd = residentKiB();
    ASSERT_TRUE(afterWarmUp && atEnd) << "no VmRSS in /proc/self/status";
    const long growth = *atEnd - *afterWarmUp;
    std::cout << shown << " error boxes; after the first 100: resident memory " << *afterWarmUp
              << " KiB -> " << *atEnd << " KiB (" << growth << " KiB)\n";
    EXPECT_EQ(withIcon, shown);
    EXPECT_LT(growth, 2048);
}

TEST_F(PathologicalInput, AMegabytePastedTwelveTimesHoldsNoMoreHeapThanOnce)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's allocator keeps its own figures, not the C library's";
#endif
    if (window_system::hasWindowManager())
        GTEST_SKIP() << "what a field holds on to is Qt's own on every platform; the offscreen "
                        "platform measures it";
    setFields({"1", "1", "1", "1", "1", "1", "10"});
    QLineEdit *field = edit(1);
    QApplication::clipboard()->setText(repeated(QStringLiteral("7"), 1'000'000));
    std::optional<long> afterFirst;
    long heapAfterFirst = 0;
    long heapAtStart = heapInUseKiB();
    // Paste, "f zeichnen" and its box, clear the field: the user's round with a huge text.
    for (int round = 1; round <= 12; ++round) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        const std::vector<ShownBox> boxes
            = closeBoxesOf([this] { QTest::mouseClick(button("Button1"), Qt::LeftButton); });
        EXPECT_EQ(boxes.size(), 1u);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QCoreApplication::processEvents();
        EXPECT_TRUE(field->text().isEmpty());
        if (round == 1) {
            afterFirst = residentKiB();
            heapAfterFirst = heapInUseKiB();
        }
    }
    const long heapAtEnd = heapInUseKiB();
    const std::optional<long> atEnd = residentKiB();
    ASSERT_TRUE(afterFirst && atEnd) << "no VmRSS in /proc/self/status";
    std::cout << "a megabyte pasted and cleared: heap in use " << heapAtStart << " KiB, "
              << heapAfterFirst << " KiB after the first round, " << heapAtEnd
              << " KiB after twelve; resident memory " << *afterFirst << " KiB -> " << *atEnd
              << " KiB\n";
    EXPECT_LT(heapAtEnd - heapAfterFirst, 2048);
    QApplication::clipboard()->clear();
}

} // namespace
