// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// describeCurve, and the record around it, with random coefficients, faktor, outer size (each
// side within +-5000) and area (up to 5000 x 5000). Checked: no crash, no hang, a bounded text of
// the curve's name and colour; "nicht sichtbar" (and where) exactly when a trace of the plot
// rasterized into the area leaves no pixel there (the description decides most curves from a few
// samples, so this holds the shortcut to the exact answer); every abscissa it names lies within its
// visible range; and the record of many plots, resizes included, stays bounded, and so do the
// reading point's texts over it, whose marker stays within the picture's columns.

#include "curves/line_raster.h"
#include "curves/plotter.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzzed_coefficient.h"
#include "reading/curve_description.h"
#include "reading/curve_reading.h"
#include "reading/drawing_description.h"
#include "reading/spoken_words.h"
#include "tests/curves/recording_surface.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using kurvalon::fuzz::coefficient;
using kurvalon::fuzz::fail;

kurvalon::DrawnPlot plotFrom(FuzzedDataProvider &input)
{
    kurvalon::DrawnPlot plot;
    plot.kind = static_cast<kurvalon::CurveKind>(input.ConsumeIntegralInRange(0, 3));
    plot.coefficients = {coefficient(input), coefficient(input), coefficient(input),
                         coefficient(input), coefficient(input), coefficient(input)};
    plot.faktor = input.ConsumeBool() ? input.ConsumeIntegral<std::int32_t>()
                                      : input.ConsumeIntegralInRange(-100, 100);
    plot.outerWidth = input.ConsumeIntegralInRange(-5000, 5000);
    plot.outerHeight = input.ConsumeIntegralInRange(-5000, 5000);
    plot.traced = input.ConsumeIntegral<std::uint8_t>() != 0;
    return plot;
}

std::string hex(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%a", value);
    return buffer;
}

std::string where(const kurvalon::DrawnPlot &plot, kurvalon::PixelArea area)
{
    const kurvalon::CoefficientSet &c = plot.coefficients;
    return "kind F" + std::to_string(kurvalon::derivativeOrder(plot.kind)) + ", a5..a0 " + hex(c.a5)
        + " " + hex(c.a4) + " " + hex(c.a3) + " " + hex(c.a2) + " " + hex(c.a1) + " " + hex(c.a0)
        + ", faktor " + std::to_string(plot.faktor) + ", W " + std::to_string(plot.outerWidth)
        + ", H " + std::to_string(plot.outerHeight) + ", area " + std::to_string(area.width) + " x "
        + std::to_string(area.height) + (plot.traced ? "" : ", not traced");
}

// The independent answer: the plotter's own trace, every line rasterized as the window does.
bool tracedPixelIn(const kurvalon::DrawnPlot &plot, kurvalon::PixelArea area)
{
    kurvalon::recording::RecordingSurface surface;
    surface.setOuterSize(plot.outerWidth, plot.outerHeight);
    kurvalon::PlotState state;
    state.coefficients = plot.coefficients;
    state.faktor = plot.faktor;
    kurvalon::traceCurve(plot.kind, surface, state);
    std::int64_t penX = 0;
    std::int64_t penY = 0;
    bool seen = false;
    for (const kurvalon::recording::Call &call : surface.calls) {
        if (call.op == kurvalon::recording::Op::LineTo && !seen)
            kurvalon::rasterLine(static_cast<std::int32_t>(penX), static_cast<std::int32_t>(penY),
                                 static_cast<std::int32_t>(call.a),
                                 static_cast<std::int32_t>(call.b), area.width, area.height,
                                 [&seen](std::int32_t, std::int32_t) { seen = true; });
        if (call.op == kurvalon::recording::Op::LineTo
            || call.op == kurvalon::recording::Op::MoveTo) {
            penX = call.a;
            penY = call.b;
        }
    }
    return seen;
}

// The numbers right after each occurrence of the marker, read back with the point as separator.
std::vector<long double> numbersAfter(const std::string &text, const std::string &marker)
{
    std::vector<long double> numbers;
    for (std::size_t at = text.find(marker); at != std::string::npos;
         at = text.find(marker, at + 1)) {
        std::string number;
        for (std::size_t i = at + marker.size(); i < text.size(); ++i) {
            const char c = text[i];
            if (c == ',' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9')
                number += '.';
            else if ((c >= '0' && c <= '9') || c == '-' || c == 'E')
                number += c;
            else
                break;
        }
        if (!number.empty())
            numbers.push_back(std::strtold(number.c_str(), nullptr));
    }
    return numbers;
}

void checkOne(const kurvalon::DrawnPlot &plot, kurvalon::PixelArea area)
{
    using namespace kurvalon;
    const std::string context = where(plot, area);
    const CurveDescription described = describeCurve(plot, area, ',');
    const std::string &curve = described.curve;
    const std::string name = spokenCurveName(plot.kind);
    if (curve.size() > 1500 || described.scale.size() > 200)
        fail("a bounded text", context + ": " + curve + " / " + described.scale);

    if (!plot.traced || plot.faktor == 0) {
        if (curve != "Achsen, " + name + " nicht gezeichnet" || !described.scale.empty())
            fail("a plot without trace is its axes alone", context + ": " + curve);
        return;
    }
    const std::string head = name + ", " + colourName(plot.kind) + ": ";
    if (curve.rfind(head, 0) != 0)
        fail("the curve's name and colour come first", context + ": " + curve);
    const bool invisible = curve == head + "nicht sichtbar"
        || curve == head + "nicht sichtbar, oberhalb des Bildes"
        || curve == head + "nicht sichtbar, unterhalb des Bildes";
    if (invisible == tracedPixelIn(plot, area))
        fail(invisible ? "\"nicht sichtbar\" only without a pixel in the area"
                       : "a curve without a pixel in the area is \"nicht sichtbar\"",
             context + ": " + curve);

    const std::vector<long double> range = numbersAfter(described.scale, "sichtbar von x = ");
    const std::vector<long double> rangeEnd = numbersAfter(described.scale, " bis ");
    if (range.size() != 1 || rangeEnd.size() != 1)
        return;
    const long double low = std::min(range[0], rangeEnd[0]);
    const long double high = std::max(range[0], rangeEnd[0]);
    for (const long double x : numbersAfter(curve, "x = "))
        if (!(x >= low && x <= high))
            fail("every point named lies within the visible range",
                 context + ": " + curve + " / " + described.scale);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace kurvalon;
    FuzzedDataProvider input(data, size);
    const DrawnPlot plot = plotFrom(input);
    const PixelArea area {input.ConsumeIntegralInRange(0, 5000),
                          input.ConsumeIntegralInRange(0, 5000)};
    checkOne(plot, area);

    // Then a few more plots and resizes through the record: its text stays bounded.
    DrawingRecord record;
    record.clientResized(area.width, area.height);
    record.plotDrawn(plot, ',');
    for (int step = 0; step < 12 && input.remaining_bytes() > 0; ++step) {
        if (input.ConsumeBool())
            record.clientResized(input.ConsumeIntegralInRange(0, 5000),
                                 input.ConsumeIntegralInRange(0, 5000));
        else
            record.plotDrawn(plotFrom(input), input.ConsumeBool() ? ',' : '.');
    }
    const std::string text = record.text();
    if (text.size() > DrawingRecord::describedPlots * 1800 + 100)
        fail("the record's text stays bounded", std::to_string(text.size()) + " bytes");

    // The reading point over what the record shows: keys and clicks.
    CurveReading reading = record.reading();
    for (int step = 0; step < 8 && input.remaining_bytes() > 0; ++step) {
        const std::string said = input.ConsumeBool()
            ? reading.step(static_cast<ReadingStep>(input.ConsumeIntegralInRange(0, 7)))
            : reading.startAt(input.ConsumeIntegralInRange(-10, 6000),
                              input.ConsumeIntegralInRange(-10, 6000));
        if (said.size() > 2000)
            fail("a reading stays bounded", std::to_string(said.size()) + " bytes");
        if (const auto marker = reading.marker();
            marker && (marker->column < 0 || marker->column > 5000))
            fail("the reading stands on a column of the picture", std::to_string(marker->column));
    }
    return 0;
}
