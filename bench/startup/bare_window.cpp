// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// The toolkit's floor: one empty top-level window titled like the program, nothing else.
// With --with-text it also holds one edit field and one push button, which brings in what any
// window with text costs (fonts, font matching, the style's text metrics). With --with-german as
// well it first loads Qt's German texts as the program does, to show what they cost.
#include <QApplication>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>
#include <QWidget>

#include <cstring>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QTranslator german;
    if (argc > 2 && std::strcmp(argv[2], "--with-german") == 0
        && german.load(QStringLiteral("qtbase_de"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&german);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Kurvalon"));
    window.resize(573, 261);
    if (argc > 1 && std::strcmp(argv[1], "--with-text") == 0) {
        auto *field = new QLineEdit(QStringLiteral("1"), &window);
        field->setGeometry(48, 8, 45, 28);
        auto *button = new QPushButton(QStringLiteral("f zeichnen"), &window);
        button->setGeometry(16, 96, 75, 25);
    }
    window.show();
    return application.exec();
}
