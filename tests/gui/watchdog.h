// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

// A test process that outlives its time prints every thread's backtrace and aborts, shortly
// before CTest would kill it without a word: a hang shows where it waits. CTest gives the time
// (--backtrace-after=SECONDS, tests/CMakeLists.txt); the backtraces come from gdb.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <sys/prctl.h>
#include <thread>
#include <unistd.h>

namespace watchdog {

// Takes --backtrace-after=SECONDS out of the arguments and returns the seconds, 0 where it is
// not given.
inline int takeSeconds(int &argc, char *argv[])
{
    constexpr std::string_view option = "--backtrace-after=";
    int seconds = 0;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.substr(0, option.size()) == option)
            seconds = std::atoi(argv[i] + option.size());
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    return seconds;
}

// From now on: after seconds, the backtraces on standard error, then abort. The thread is
// detached, so it watches the process's exit too (static destructors, the platform's teardown).
inline void start(int seconds)
{
    if (seconds <= 0)
        return;
    // Where Yama allows only ancestors to trace, gdb is this process's child.
    prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
    std::thread([seconds] {
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        std::fprintf(stderr, "\nwatchdog: still running after %d s, the backtraces:\n", seconds);
        std::fflush(nullptr);
        const std::string command = "gdb -batch -nx -p " + std::to_string(getpid())
            + " -ex 'thread apply all bt' </dev/null 1>&2 2>/dev/null"
              " || echo 'watchdog: no backtraces (gdb is missing)' >&2";
        if (std::system(command.c_str()) != 0)
            std::fputs("watchdog: gdb failed\n", stderr);
        std::abort();
    }).detach();
}

} // namespace watchdog
