// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "about/url_opener.h"
#include "app/main_window.h"
#include "app/window_set.h"
#include "drawing/drawing_window.h"

#include <QImage>
#include <QPushButton>
#include <QUrl>
#include <benchmark/benchmark.h>

namespace {

class NoUrlOpener final : public UrlOpener
{
public:
    void open(const QUrl &) override { }
};

QPushButton &fullScreenButton(WindowSet &windows)
{
    return *windows.form1().findChild<QPushButton *>("Button12");
}

// "FullScreen" end to end with the start-up fields, clicked as the user does: repaint, the
// full-screen preset, four readings and four curves into the drawing window's backing image
// (1024 x 768).
void BM_FullScreen(benchmark::State &state)
{
    NoUrlOpener opener;
    WindowSet windows(opener);
    windows.form1().show();
    fullScreenButton(windows).click();
    for (auto _ : state) {
        fullScreenButton(windows).click();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FullScreen)->Unit(benchmark::kMicrosecond);

// The floor: one fill of an image of the full-screen client size in the drawing window's format.
void BM_FullScreenFillOnly(benchmark::State &state)
{
    NoUrlOpener opener;
    WindowSet windows(opener);
    fullScreenButton(windows).click();
    const QImage &shown = windows.form2().picture().image();
    QImage image(shown.size(), shown.format());
    for (auto _ : state) {
        image.fill(Qt::lightGray);
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FullScreenFillOnly)->Unit(benchmark::kMicrosecond);

} // namespace
