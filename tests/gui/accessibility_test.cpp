// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// What can go wrong for a screen reader or speech control user, checked over every control of the
// windows rather than copied from the forms: a control without a name or description, a button
// whose name leaves out its caption, a label read out with a stale text, a drawing description
// that does not follow the plots. The words themselves are the forms' and the core's.

#include "tests/gui/main_window_fixture.h"
#include "tests/gui/window_rules.h"

#include <QAccessible>
#include <QPointer>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace {

// What a screen reader is told about the widget, through Qt's accessibility interface.
QString accessibleText(QWidget *widget, QAccessible::Text kind)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(kind) : QStringLiteral("<no accessible interface>");
}

QString nameOf(QWidget *widget)
{
    return accessibleText(widget, QAccessible::Name);
}

QString descriptionOf(QWidget *widget)
{
    return accessibleText(widget, QAccessible::Description);
}

// "TForm1/Button3": which control of which window.
std::string where(const QWidget *control)
{
    return (control->window()->objectName() + QLatin1Char('/') + control->objectName())
        .toStdString();
}

// Whether text contains phrase, ignoring case, with no letter or digit right before or after it.
bool containsAsWord(const QString &text, const QString &phrase)
{
    const QRegularExpression word(
        QStringLiteral("(?<!\\w)") + QRegularExpression::escape(phrase) + QStringLiteral("(?!\\w)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return word.match(text).hasMatch();
}

class Accessibility : public ::testing::Test, public MainWindowSession
{
protected:
    Accessibility() { useDecimalSeparator(form1(), '.'); }

    // The two windows with controls.
    std::vector<QWidget *> formsWithControls() { return {&form1(), &windows.form3()}; }

    template<typename Control> std::vector<QWidget *> all()
    {
        std::vector<QWidget *> found;
        for (QWidget *form : formsWithControls())
            for (Control *control : form->findChildren<Control *>())
                found.push_back(control);
        return found;
    }

    std::string drawingDescription() { return descriptionOf(&form2()).toStdString(); }
};

TEST_F(Accessibility, EveryControlHasANameAndADescription)
{
    // Fields and buttons, the drawing window, and the labels whose text the program writes (the
    // formula lines and the About lines), which their text alone does not explain.
    std::vector<QWidget *> controls = all<QLineEdit>();
    for (QWidget *button : all<QPushButton>())
        controls.push_back(button);
    controls.push_back(&form2());
    for (const char *name : {"Label7", "Label11", "Label12"})
        controls.push_back(label(name));
    for (const char *name : {"Label1", "Label2", "Label3"})
        controls.push_back(windows.form3().findChild<QLabel *>(name));
    ASSERT_EQ(std::count(controls.begin(), controls.end(), nullptr), 0);
    for (QWidget *control : controls) {
        SCOPED_TRACE(where(control));
        EXPECT_FALSE(nameOf(control).trimmed().isEmpty());
        EXPECT_FALSE(descriptionOf(control).trimmed().isEmpty());
    }
}

// Speech control users say what they see: a button's name must contain its caption as a word
// (WCAG 2.5.3, label in name), whatever it adds.
TEST_F(Accessibility, EveryButtonNameContainsItsCaptionAsAWord)
{
    for (QWidget *control : all<QPushButton>()) {
        const auto *button = static_cast<QPushButton *>(control);
        SCOPED_TRACE(where(button));
        EXPECT_TRUE(containsAsWord(nameOf(control), button->text()))
            << "name \"" << nameOf(control).toStdString() << "\", caption \""
            << button->text().toStdString() << "\"";
    }
}

// A screen reader at its usual punctuation level leaves apostrophes out, so "f' zeichnen" and
// "f zeichnen" sound alike and their descriptions are what tell them apart: every description,
// and every tooltip, which a magnifier user may have read out too, says the primes in words.
TEST_F(Accessibility, NoDescriptionOrTooltipWritesAPrime)
{
    std::vector<QWidget *> widgets = {&form1(), &form2(), &windows.form3()};
    for (QWidget *window : {static_cast<QWidget *>(&form1()), static_cast<QWidget *>(&form2()),
                            static_cast<QWidget *>(&windows.form3())})
        for (QWidget *child : window->findChildren<QWidget *>())
            widgets.push_back(child);
    const QRegularExpression prime(QStringLiteral("f'"));
    int described = 0;
    for (QWidget *widget : widgets) {
        SCOPED_TRACE(where(widget));
        const QString description = descriptionOf(widget);
        EXPECT_FALSE(description.contains(prime)) << description.toStdString();
        EXPECT_FALSE(widget->toolTip().contains(prime)) << widget->toolTip().toStdString();
        described += description.contains(QStringLiteral("Strich")) ? 1 : 0;
    }
    // The derivatives' buttons and formula lines say them.
    EXPECT_EQ(described, 6);
}

// Voice control and switch access press a button through its accessible action, and a screen
// reader may write a field's text: behind an error box neither may reach the main window, as
// mouse and keys cannot. Pressed four times behind the box, "f zeichnen" would stack four boxes.
TEST_F(Accessibility, BehindAnErrorBoxNoActionOrEditReachesTheMainWindow)
{
    edit(1)->setText(QStringLiteral("a"));
    QAccessibleInterface *plot = QAccessible::queryAccessibleInterface(button("Button1"));
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(edit(2));
    ASSERT_TRUE(plot && plot->actionInterface() && field && field->editableTextInterface());
    const QString before = edit(2)->text();

    // The first box is acted behind, and closed 400 ms later (a press clicks after 100 ms); any
    // box that a press behind it opens is counted and closed.
    QPointer<QMessageBox> first;
    int moreBoxes = 0;
    bool acted = false;
    QString behind;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box == first)
            return;
        if (first) {
            ++moreBoxes;
            box->done(QMessageBox::Ok);
            return;
        }
        first = box;
        acted = true;
        for (int i = 0; i < 4; ++i)
            plot->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        field->editableTextInterface()->replaceText(0, field->textInterface()->characterCount(),
                                                    QStringLiteral("7"));
        field->editableTextInterface()->insertText(0, QStringLiteral("8"));
        field->setText(QAccessible::Value, QStringLiteral("9"));
        field->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        QTimer::singleShot(400, box, [&] {
            behind = edit(2)->text();
            first->done(QMessageBox::Ok);
        });
    });
    poll.start();
    button("Button1")->click();
    QTest::qWait(400);
    poll.stop();
    ASSERT_TRUE(acted) << "no error box";
    EXPECT_EQ(moreBoxes, 0) << "presses behind the box ran the command";
    EXPECT_EQ(behind, before) << "an edit behind the box reached the field";
    EXPECT_NE(QApplication::focusWidget(), edit(2)) << "the field took the focus behind the box";

    // With the box gone both reach the window again.
    field->editableTextInterface()->replaceText(0, field->textInterface()->characterCount(),
                                                QStringLiteral("7"));
    EXPECT_EQ(edit(2)->text(), QStringLiteral("7"));
    EXPECT_TRUE(readMessageBox([&] {
                    plot->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                    QTest::qWait(400);
                }).seen);
}

TEST_F(Accessibility, TheThreeWindowsAreWindowsNamedByTheirCaptions)
{
    for (QWidget *window : {static_cast<QWidget *>(&form1()), static_cast<QWidget *>(&form2()),
                            static_cast<QWidget *>(&windows.form3())}) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(window);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::Window);
        EXPECT_EQ(face->text(QAccessible::Name), window->windowTitle());
    }
    // The controls inside keep their own roles.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(button("Button1"))->role(),
              QAccessible::Button);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(edit(1))->role(), QAccessible::EditableText);
}

TEST_F(Accessibility, EveryLabelIsReadOutAsTheTextItShows)
{
    // The formula lines after the program has rewritten them; a fixed name would read out the
    // text they had at start.
    setFields({"0", "0", "0", "3", "0", "0", "10"});
    for (const char *button : {"Button7", "Button8", "Button9"})
        ASSERT_FALSE(click(button).seen);
    ASSERT_NE(label("Label7")->text(), QStringLiteral("1. Ableitung"));
    for (QWidget *control : all<QLabel>()) {
        SCOPED_TRACE(where(control));
        EXPECT_EQ(nameOf(control), static_cast<QLabel *>(control)->text());
    }
}

// The description says what the picture shows: it changes with every plot and erase and stays
// with a failed one, and one picture has one description however it came about. (Its words
// are the core's, tested there.)
TEST_F(Accessibility, TheDrawingDescriptionFollowsThePlots)
{
    const std::string empty = drawingDescription();
    EXPECT_FALSE(QString::fromStdString(empty).trimmed().isEmpty());
    setFields({"0", "0", "0", "0", "1", "0", "10"});

    click("Button4");
    const std::string fPrime = drawingDescription();
    EXPECT_NE(fPrime, empty) << "a plot is described";
    click("Button1");
    const std::string fPrimeAndF = drawingDescription();
    EXPECT_NE(fPrimeAndF, fPrime) << "a further curve is described";

    edit(1)->setText("a");
    ASSERT_TRUE(click("Button10").seen);
    EXPECT_EQ(drawingDescription(), fPrimeAndF) << "a failed reading draws nothing";
    edit(1)->setText("0");

    click("Button2");
    EXPECT_EQ(drawingDescription(), empty) << "Clear";
    click("Button4");
    EXPECT_EQ(drawingDescription(), fPrime) << "the same picture, the same description";

    click("Button11");
    requestCloseFromFrame(form2());
    click("Button4");
    EXPECT_EQ(drawingDescription(), fPrime) << "shown again, the window starts empty";

    click("Button12");
    const std::string fullScreen = drawingDescription();
    EXPECT_NE(fullScreen, empty);
    edit(6)->setText("x");
    ASSERT_TRUE(click("Button12").seen);
    EXPECT_NE(drawingDescription(), fullScreen) << "f is missing when Edit6 stops FullScreen";
    EXPECT_NE(drawingDescription(), empty);

    click("Button2");
    edit(6)->setText("0");
    edit(7)->setText("0");
    ASSERT_TRUE(click("Button1").seen);
    EXPECT_NE(drawingDescription(), empty) << "a failed trace leaves its axes";
}

} // namespace
