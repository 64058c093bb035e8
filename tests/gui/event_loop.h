// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QTimer>

#include <utility>

// Runs the application's event loop as the program does, with action as its first event, and
// returns its exit code. A loop that nothing ends is ended after 5 s with 1; the guard belongs
// to the call, so it never fires into a later test.
template<typename Action> int runEventLoopWith(Action &&action)
{
    QTimer::singleShot(0, std::forward<Action>(action));
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(5000);
    return QApplication::exec();
}
