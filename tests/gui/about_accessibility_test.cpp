// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// The About window for a screen reader or voice control user: what the window says reaches the
// listener when it opens (its lines take no focus and are never read on their own), and the
// web-address line can be opened through its accessible action, as a click opens it.

#include "about/about_info.h"
#include "about/about_window.h"
#include "about/web_line.h"
#include "tests/gui/activation.h"
#include "tests/gui/counting_url_opener.h"
#include "tests/gui/window_system.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

class AboutForAssistiveTechnology : public ::testing::Test
{
protected:
    void TearDown() override
    {
        form3.hide();
        mainStandIn.hide();
    }

    QLabel &line(const char *name) { return *form3.findChild<QLabel *>(QLatin1String(name)); }

    QAccessibleInterface &face(QObject &object)
    {
        QAccessibleInterface *found = QAccessible::queryAccessibleInterface(&object);
        if (!found)
            throw std::runtime_error("no accessible interface");
        return *found;
    }

    QWidget mainStandIn;
    CountingUrlOpener opener;
    TForm3 form3 {mainStandIn, opener};
};

TEST_F(AboutForAssistiveTechnology, TheWindowsDescriptionSaysWhatItsLinesSay)
{
    const QString description = face(form3).text(QAccessible::Description);
    EXPECT_EQ(description.toStdString(),
              std::string("Geschrieben von ") + kurvalon::about::authorName + ". Contact "
                  + kurvalon::about::emailAddress + ". Webseite: " + kurvalon::about::webAddress);
    // The window is still named by its caption.
    EXPECT_EQ(face(form3).text(QAccessible::Name), QStringLiteral("About"));
}

TEST_F(AboutForAssistiveTechnology, TheWebLinesActionOpensThePageAsAClickDoes)
{
    // The test's own set-up, not under test; the window manager grants it only on a user's
    // input time.
    form3.show();
    window_system::standInForUserTime();
    form3.activateWindow();
    ASSERT_TRUE(waitUntilActive(form3));
    auto *closeButton = form3.findChild<QPushButton *>(QStringLiteral("Button1"));
    ASSERT_EQ(QApplication::focusWidget(), closeButton);

    QAccessibleInterface &web = face(line("Label3"));
    EXPECT_EQ(web.role(), QAccessible::Link);
    EXPECT_EQ(web.text(QAccessible::Name), line("Label3").text());
    QAccessibleActionInterface *actions = web.actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_EQ(actions->actionNames(), QStringList({QStringLiteral("click")}));
    EXPECT_EQ(actions->localizedActionName(QStringLiteral("click")), QStringLiteral("Öffnen"));
    EXPECT_FALSE(actions->localizedActionDescription(QStringLiteral("click")).isEmpty());

    actions->doAction(QStringLiteral("click"));
    ASSERT_EQ(opener.requests.size(), 1u);
    EXPECT_EQ(opener.requests[0], QUrl(QString::fromUtf8(kurvalon::about::webAddress)));
    actions->doAction(QStringLiteral("click"));
    EXPECT_EQ(opener.requests.size(), 2u);
    // An action of another name opens nothing.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(opener.requests.size(), 2u);

    // Nothing else changes: the line takes no focus, and the window stays open and active.
    EXPECT_EQ(line("Label3").focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(QApplication::focusWidget(), closeButton);
    EXPECT_TRUE(form3.isVisible());
    EXPECT_EQ(QApplication::activeWindow(), &form3);
}

TEST_F(AboutForAssistiveTechnology, TheOtherLinesOfferNoAction)
{
    for (const char *name : {"Label1", "Label2"}) {
        SCOPED_TRACE(name);
        QAccessibleActionInterface *actions = face(line(name)).actionInterface();
        EXPECT_TRUE(!actions || actions->actionNames().isEmpty());
    }
}

} // namespace
