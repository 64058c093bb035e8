// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// The layout probe: preloaded into the installed program (LD_PRELOAD), it waits for the main
// window, checks how it was laid out with the fonts this machine has, prints what it found and
// ends the program with exit code 0 when all is well and 1 when not:
// - every label and button is drawn in a font with Arial's widths, the widths the windows were
//   designed for ("MS Sans Serif");
// - no label runs under a field or a button (as the "+" of "*x^5+" does with DejaVu Sans);
// - every button's caption fits its button.
// It also prints the entries of a field's context menu, whose texts are Qt's own: German where
// Qt's German texts are installed (the package recommends them), English where not.
// It knows the program only by its main window's object name and the classes of its controls.

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QTimer>

#include <cstdio>

namespace {

const QStringList arialMetricFamilies = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                         QStringLiteral("Nimbus Sans"), QStringLiteral("Arial")};

QWidget *shownMainWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("TForm1") && window->isVisible())
            return window;
    }
    return nullptr;
}

QRect placeIn(const QWidget &window, const QWidget &control)
{
    return QRect(control.mapTo(&window, QPoint(0, 0)), control.size());
}

QString described(const QWidget &window, const QWidget &control, const QString &text)
{
    const QRect place = placeIn(window, control);
    return QStringLiteral("%1 \"%2\" at (%3, %4), %5 x %6")
        .arg(control.objectName(), text)
        .arg(place.x())
        .arg(place.y())
        .arg(place.width())
        .arg(place.height());
}

void report(const QString &line)
{
    std::printf("layout probe: %s\n", line.toUtf8().constData());
}

// The number of faults found, each reported.
int checkLayout(const QWidget &window)
{
    const QList<QLabel *> labels = window.findChildren<QLabel *>();
    const QList<QLineEdit *> fields = window.findChildren<QLineEdit *>();
    const QList<QPushButton *> buttons = window.findChildren<QPushButton *>();
    int faults = 0;
    QSet<QString> families;
    auto checkFont = [&](const QWidget &control, const QString &text) {
        // Qt names the foundry where two provide the family: "Nimbus Sans [urw]".
        const QString family
            = QFontInfo(control.font()).family().section(QStringLiteral(" ["), 0, 0);
        families.insert(family);
        if (!arialMetricFamilies.contains(family)) {
            report(described(window, control, text) + " is drawn in " + family
                   + ", whose widths are not Arial's");
            ++faults;
        }
    };
    QList<const QWidget *> fieldsAndButtons;
    for (const QLineEdit *field : fields)
        fieldsAndButtons << field;
    for (const QPushButton *button : buttons) {
        fieldsAndButtons << button;
        checkFont(*button, button->text());
        const QStyle *style = button->style();
        const int needed = button->fontMetrics().horizontalAdvance(button->text())
            + style->pixelMetric(QStyle::PM_ButtonMargin)
            + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth);
        if (needed > button->width()) {
            report(described(window, *button, button->text()) + " needs " + QString::number(needed)
                   + " pixels for its caption");
            ++faults;
        }
    }
    for (const QLabel *label : labels) {
        checkFont(*label, label->text());
        for (const QWidget *control : fieldsAndButtons) {
            if (placeIn(window, *label).intersects(placeIn(window, *control))) {
                report(described(window, *label, label->text()) + " runs under "
                       + control->objectName());
                ++faults;
            }
        }
    }
    QStringList used(families.begin(), families.end());
    used.sort();
    report(QStringLiteral("%1 labels, %2 fields, %3 buttons in %4: %5 faults")
               .arg(labels.size())
               .arg(fields.size())
               .arg(buttons.size())
               .arg(used.join(QStringLiteral(", ")))
               .arg(faults));
    return faults;
}

// Polls for the main window: start-up shows it once the event loop runs.
void probe()
{
    static int attempts = 0;
    const QWidget *window = shownMainWindow();
    if (!window) {
        if (++attempts < 1000) {
            QTimer::singleShot(10, probe);
            return;
        }
        report(QStringLiteral("the main window TForm1 was not shown within 10 s"));
        QCoreApplication::exit(2);
        return;
    }
    if (QLineEdit *field = window->findChild<QLineEdit *>()) {
        QMenu *menu = field->createStandardContextMenu();
        QStringList entries;
        for (const QAction *action : menu->actions()) {
            if (!action->isSeparator())
                entries << action->text().replace(u'\t', u' ');
        }
        delete menu;
        report(QStringLiteral("context menu of %1: %2")
                   .arg(field->objectName(), entries.join(QStringLiteral(", "))));
    }
    QCoreApplication::exit(checkLayout(*window) == 0 ? 0 : 1);
}

void startProbe()
{
    QTimer::singleShot(0, probe);
}

} // namespace

// Runs when the program creates its application object.
Q_COREAPP_STARTUP_FUNCTION(startProbe)
