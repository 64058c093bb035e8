// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// The texts that Qt itself writes (the menus of the fields and the scroll bar, the names of keys)
// are German like the program's own, read from the menus as they are drawn.

#include "tests/gui/context_menus.h"
#include "tests/gui/main_window_fixture.h"

#include <QLibraryInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTranslator>

#include <clocale>
#include <cstring>

namespace {

// The right button as the window system reports it, at a point of the widget: to its window,
// which makes the context menu event of it for the widget under the pointer.
void rightClick(QWidget &widget, QPoint point)
{
    QTest::mouseClick(widget.window()->windowHandle(), Qt::RightButton, {},
                      widget.mapTo(widget.window(), point));
}

// Whether Qt's German texts are installed here (Debian's qt6-translations-l10n).
bool qtGermanInstalled()
{
    QTranslator probe;
    return probe.load(QStringLiteral("qtbase_de"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

// The entries without their keys, and the keys alone.
QStringList textsOf(const QStringList &entries)
{
    QStringList texts;
    for (const QString &entry : entries)
        texts << entry.section(u'\t', 0, 0);
    return texts;
}

QStringList keysOf(const QStringList &entries)
{
    QStringList keys;
    for (const QString &entry : entries)
        keys << entry.section(u'\t', 1);
    return keys;
}

class QtTexts : public ::testing::Test, public MainWindowSession
{
protected:
    void SetUp() override
    {
        if (!qtGermanInstalled())
            GTEST_SKIP() << "Qt's German texts (qt6-translations-l10n) are not installed";
    }
};

TEST_F(QtTexts, TheFieldsContextMenuIsGerman)
{
    QLineEdit *field = edit(1);
    field->selectAll();
    const QStringList entries
        = readContextMenu([field] { rightClick(*field, field->rect().center()); });
    EXPECT_EQ(textsOf(entries),
              QStringList({QStringLiteral("&Rückgängig"), QStringLiteral("Wieder&herstellen"),
                           QStringLiteral("&Ausschneiden"), QStringLiteral("&Kopieren"),
                           QStringLiteral("Einf&ügen"), QStringLiteral("Löschen"),
                           QStringLiteral("Alles auswählen")}));
    // The keys as the platform binds them (Redo differs), in German words.
    EXPECT_EQ(keysOf(entries).at(0), QStringLiteral("Strg+Z"));
    EXPECT_EQ(keysOf(entries).at(3), QStringLiteral("Strg+C"));
    EXPECT_TRUE(keysOf(entries).at(1).startsWith(QStringLiteral("Strg+")));
    for (const QString &key : keysOf(entries)) {
        EXPECT_FALSE(key.contains(QStringLiteral("Ctrl"))) << key.toStdString();
        EXPECT_FALSE(key.contains(QStringLiteral("Shift"))) << key.toStdString();
    }
}

// The two menus of one program write the copy key alike: the drawing window's entry takes it
// from its action, as the field's menu does.
TEST_F(QtTexts, TheDrawingWindowsEntryWritesTheCopyKeyAsTheFieldsMenuDoes)
{
    ASSERT_FALSE(click("Button1").seen);
    const QStringList drawing = readContextMenu([this] { rightClick(form2(), QPoint(40, 30)); });
    ASSERT_EQ(drawing, QStringList({QStringLiteral("Bild kopieren\tStrg+C")}));
    form1().activateWindow();
    ASSERT_TRUE(waitUntilActive(form1()));
    QLineEdit *field = edit(2);
    field->selectAll();
    const QStringList fields
        = readContextMenu([field] { rightClick(*field, field->rect().center()); });
    ASSERT_TRUE(fields.size() > 3);
    EXPECT_EQ(keysOf(fields).at(3), keysOf(drawing).at(0));
}

TEST_F(QtTexts, TheScrollBarsMenuIsGerman)
{
    useDecimalSeparator(form1(), '.');
    setFields({"1.7976931348623157e308", "-1.2345678901234e300", "3.333333333333333e-200"});
    ASSERT_FALSE(click("Button9").seen);
    QScrollBar *bar = form1().findChild<QScrollArea *>()->horizontalScrollBar();
    ASSERT_TRUE(QTest::qWaitFor([bar] { return bar->isVisible(); }));
    const QStringList entries = readContextMenu([bar] { rightClick(*bar, bar->rect().center()); });
    EXPECT_EQ(entries,
              QStringList({QStringLiteral("Hierher scrollen"), QStringLiteral("Linker Rand"),
                           QStringLiteral("Rechter Rand"), QStringLiteral("Eine Seite nach links"),
                           QStringLiteral("Eine Seite nach rechts"),
                           QStringLiteral("Nach links scrollen"),
                           QStringLiteral("Nach rechts scrollen")}));
}

// Where the translation is missing, start-up goes on quietly with Qt's English texts.
TEST(QtGerman, AMissingTranslationChangesNothing)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    QCoreApplication &application = *QCoreApplication::instance();
    const qsizetype before = application.findChildren<QTranslator *>().size();
    EXPECT_FALSE(kurvalon::installQtGerman(application, empty.path()));
    EXPECT_EQ(application.findChildren<QTranslator *>().size(), before);
}

// Run by tests/gui/run_in_german_locale.sh under LC_ALL=de_DE.UTF-8, which the C library takes
// too: what the program reads and writes with the locale's separator, and Qt's texts.
class GermanSession : public ::testing::Test, public MainWindowSession
{
protected:
    void SetUp() override
    {
        const char *numeric = std::setlocale(LC_NUMERIC, nullptr);
        if (qEnvironmentVariable("LC_ALL") != QLatin1String("de_DE.UTF-8"))
            GTEST_SKIP() << "runs under LC_ALL=de_DE.UTF-8 (tests/gui/run_in_german_locale.sh)";
        // Qt set the C library's locale from the environment; a missing locale would leave "C".
        ASSERT_STREQ(numeric, "de_DE.UTF-8");
    }
};

TEST_F(GermanSession, TheLocalesCommaIsTheSeparatorThatFieldsAndFormulasUse)
{
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(form1().locale().decimalPoint(), QStringLiteral(","));
    setFields({"0,5", "-1,25", "0", "1e3", "2,5E-1", "-3", "20"});
    ASSERT_FALSE(click("Button7").seen);
    EXPECT_EQ(label("Label7")->text().toStdString(), "f´ (x)= 2,5*x^4+-5*x^3+0*x^2+2000*x+0,25");
    // The C library's comma does not leak into reading: a point is no separator here.
    edit(1)->setText(QStringLiteral("0.5"));
    const BoxReading box = click("Button1");
    EXPECT_TRUE(box.seen);
    EXPECT_EQ(box.text, QStringLiteral("'0.5' ist kein gültiger Gleitkommawert."));
    edit(1)->setText(QStringLiteral("0,5"));
    EXPECT_FALSE(click("Button12").seen);
    EXPECT_TRUE(form2().accessibleDescription().contains(QStringLiteral("1 Einheit = 20 Pixel")));
}

TEST_F(GermanSession, QtsTextsAreGermanToo)
{
    if (!qtGermanInstalled())
        GTEST_SKIP() << "Qt's German texts (qt6-translations-l10n) are not installed";
    QLineEdit *field = edit(1);
    const QStringList entries
        = readContextMenu([field] { rightClick(*field, field->rect().center()); });
    ASSERT_FALSE(entries.isEmpty());
    EXPECT_EQ(entries.first(), QStringLiteral("&Rückgängig\tStrg+Z"));
}

} // namespace
