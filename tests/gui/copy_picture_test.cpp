#include "tests/gui/main_window_fixture.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QKeySequence>

#include <string>
#include <vector>

namespace {

// The platform's copy key (Ctrl+C here), pressed on the drawing window.
void pressCopy(QWidget &window)
{
    const QKeyCombination copy = QKeySequence(QKeySequence::Copy)[0];
    QTest::keyClick(&window, copy.key(), copy.keyboardModifiers());
}

bool samePixels(const QImage &a, const QImage &b)
{
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

class CopyPicture : public ::testing::Test, public MainWindowSession
{
protected:
    CopyPicture()
    {
        form1().setDecimalSeparator('.');
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    }

    QImage clipboardImage() const { return QGuiApplication::clipboard()->image(); }
};

TEST_F(CopyPicture, CopyPutsExactlyTheShownPictureOnTheClipboard)
{
    // All four curves and their axes: every colour the window can show.
    setFields({"0.01", "0", "-0.5", "0", "3", "1", "20"});
    ASSERT_FALSE(click("Button12").seen);
    pressCopy(form2());
    const QImage copied = clipboardImage();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), form2().picture().image().size());
    EXPECT_TRUE(samePixels(copied, form2().picture().image()));
}

TEST_F(CopyPicture, CopyChangesNothingElse)
{
    setFields({"0", "0", "0", "1", "0", "0", "10"});
    ASSERT_FALSE(click("Button4").seen);
    const QImage before = form2().picture().image();
    const QRect geometry = form2().geometry();
    const QStringList files = QDir::current().entryList(QDir::AllEntries | QDir::Hidden);

    pressCopy(form2());

    EXPECT_TRUE(samePixels(form2().picture().image(), before));
    EXPECT_EQ(form2().geometry(), geometry);
    EXPECT_EQ(form2().picture().penColor(), kurvalon::clRed);
    EXPECT_TRUE(form2().isVisible());
    EXPECT_EQ(fieldTexts(), QStringList({"0", "0", "0", "1", "0", "0", "10"}));
    EXPECT_EQ(QDir::current().entryList(QDir::AllEntries | QDir::Hidden), files)
        << "no file is written";
}

TEST_F(CopyPicture, CopyOfAClearedWindowIsTheEmptyPicture)
{
    ASSERT_FALSE(click("Button1").seen);
    ASSERT_FALSE(click("Button2").seen);
    pressCopy(form2());
    EXPECT_TRUE(samePixels(clipboardImage(), form2().picture().image()));
}

TEST_F(CopyPicture, OtherKeysLeaveTheClipboardAlone)
{
    ASSERT_FALSE(click("Button1").seen);
    struct KeyCase
    {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const std::vector<KeyCase> cases = {
        {"c alone", Qt::Key_C, Qt::NoModifier},
        {"Ctrl+X", Qt::Key_X, Qt::ControlModifier},
        {"Ctrl+V", Qt::Key_V, Qt::ControlModifier},
        {"Alt+C", Qt::Key_C, Qt::AltModifier},
    };
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(c.name);
        QTest::keyClick(&form2(), c.key, c.modifiers);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
        EXPECT_TRUE(clipboardImage().isNull());
    }
}

} // namespace
