// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "app/display_failure.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

namespace kurvalon {

namespace {

// Holds back messages from Qt while an XConnectionFailure lives, so that a refused X connection
// ends in one plain line. The constructor installs hold() as the handler, which stores each
// message and notes the xcb warning in xRefused. A fatal message then either ends the process with
// failureLine or releases the stored ones in order; without one, the destructor replays them. The
// state is shared by the whole program, so one guard at a time may live.
struct HeldMessage
{
    QtMsgType type;
    QByteArray file;
    QByteArray function;
    QByteArray category;
    int line;
    QString text;
};

// A message handler is a plain function: the one guard's state is the program's.
std::mutex mutex;
bool active = false;
std::string failureLine;
QtMessageHandler previous = nullptr;
std::vector<HeldMessage> held;
bool xRefused = false;

// A QByteArray made from a null pointer is null, so a context field that was null is passed on as
// null and not as "".
const char *orNull(const QByteArray &text)
{
    return text.isNull() ? nullptr : text.constData();
}

void forward(const HeldMessage &message)
{
    const QMessageLogContext context(orNull(message.file), message.line, orNull(message.function),
                                     orNull(message.category));
    previous(message.type, context, message.text);
}

void hold(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const std::lock_guard lock(mutex);
    HeldMessage message {type,
                         QByteArray(context.file),
                         QByteArray(context.function),
                         QByteArray(context.category),
                         context.line,
                         text};
    // A thread that entered before the destructor restored the old handler may get the lock only
    // afterwards; its message goes straight on instead of into a list nobody replays.
    if (!active) {
        forward(message);
        return;
    }
    if (type == QtFatalMsg) {
        if (xRefused) {
            std::fprintf(stderr, "%s\n", failureLine.c_str());
            std::fflush(stderr);
            // std::_Exit runs no destructors or exit handlers and need not flush streams, hence
            // the flush before it.
            std::_Exit(1);
        }
        // Qt's own fatal error, with what it said before; Qt aborts after it.
        for (const HeldMessage &earlier : held)
            forward(earlier);
        held.clear();
        forward(message);
        return;
    }
    if (qstrcmp(context.category, "qt.qpa.xcb") == 0
        && text.startsWith(QLatin1String("could not connect to display")))
        xRefused = true;
    held.push_back(std::move(message));
}

} // namespace

XConnectionFailure::XConnectionFailure(std::string line)
{
    const std::lock_guard lock(mutex);
    failureLine = std::move(line);
    held.clear();
    xRefused = false;
    active = true;
    previous = qInstallMessageHandler(hold);
}

XConnectionFailure::~XConnectionFailure()
{
    qInstallMessageHandler(previous);
    const std::lock_guard lock(mutex);
    active = false;
    for (const HeldMessage &message : held)
        forward(message);
    held.clear();
}

} // namespace kurvalon
