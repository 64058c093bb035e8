// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include <QApplication>
#include <benchmark/benchmark.h>

// One QApplication for every GUI benchmark. Without a display the offscreen platform serves, with
// the GUI tests' screen of 1280 x 1024, which has room for the full-screen preset; another platform
// chosen by the caller stays.
int main(int argc, char *argv[])
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == QLatin1String("offscreen"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KURVALON_OFFSCREEN_SCREEN);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
