// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "app/display_failure.h"

#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

QStringList received;

void record(QtMsgType, const QMessageLogContext &context, const QString &text)
{
    received << QString::fromLatin1(context.category ? context.category : "") + QLatin1Char('|')
            + text;
}

Q_LOGGING_CATEGORY(xcbCategory, "qt.qpa.xcb")

const std::string line = "Kurvalon kann kein Fenster öffnen: kein X-Server und kein "
                         "Wayland-Compositor erreichbar (DISPLAY=:9 antwortet nicht, "
                         "WAYLAND_DISPLAY ist nicht gesetzt).";

// Where the X server answers, what Qt says while it connects reaches the handler installed
// before, in its order, once the application object stands; nothing is lost or said twice.
TEST(XConnectionFailure, HeldMessagesReachThePreviousHandlerInOrderAtTheEnd)
{
    received.clear();
    const QtMessageHandler before = qInstallMessageHandler(record);
    {
        const kurvalon::XConnectionFailure guard(line);
        qWarning("first");
        qCWarning(xcbCategory, "a warning of the X11 platform");
        EXPECT_TRUE(received.isEmpty());
    }
    qWarning("after");
    qInstallMessageHandler(before);
    EXPECT_EQ(received,
              (QStringList {QStringLiteral("default|first"),
                            QStringLiteral("qt.qpa.xcb|a warning of the X11 platform"),
                            QStringLiteral("default|after")}));
}

// Qt's refusal of the X server ends the program with the German line and exit code 1 (that it is
// the only line, the no-display smoke test shows); a fatal error of another cause stays Qt's own,
// with what Qt said before it. The child runs the test binary anew, with its own start-up lines.
TEST(XConnectionFailureDeathTest, OnlyTheRefusedXServerBecomesTheGermanLine)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const kurvalon::XConnectionFailure guard(line);
            qWarning("held back");
            qCWarning(xcbCategory, "could not connect to display :9");
            qFatal("This application failed to start because no Qt platform plugin could be "
                   "initialized.");
        },
        ::testing::ExitedWithCode(1), "(^|\n)Kurvalon kann kein Fenster öffnen: [^\n]*\n");
    EXPECT_DEATH(
        {
            const kurvalon::XConnectionFailure guard(line);
            qWarning("said before");
            qFatal("another failure");
        },
        "said before\n(.|\n)*another failure");
}

} // namespace
