// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "reading/drawing_description.h"

#include "reading/spoken_words.h"

#include <algorithm>

namespace kurvalon {

// Keeps the recent plots in drawing order, each with its description ready, and builds the spoken
// text and the reading point from them. plotDrawn and clientResized describe a curve again only
// when its separator or kept area changes; text just joins the stored strings. A new plot takes
// the size last given to clientResized, so that call has to come first.
void DrawingRecord::clientResized(std::int32_t width, std::int32_t height)
{
    client = {width, height};
    for (Entry &entry : entries) {
        // The minimum only shrinks: an area cut from 800 to 500 wide stays 500 when the window
        // grows to 900.
        const PixelArea kept {std::min(entry.kept.width, width),
                              std::min(entry.kept.height, height)};
        if (kept != entry.kept) {
            entry.kept = kept;
            entry.description = describeCurve(entry.plot, kept, separator);
        }
    }
}

void DrawingRecord::erase()
{
    // client and separator stay, as the next plot still needs them.
    entries.clear();
    olderCurves = 0;
}

void DrawingRecord::plotDrawn(const DrawnPlot &plot, char decimalSeparator)
{
    if (decimalSeparator != separator) {
        separator = decimalSeparator;
        for (Entry &entry : entries)
            entry.description = describeCurve(entry.plot, entry.kept, separator);
    }
    // Removing the equal entry first keeps a repeated plot from pushing out the oldest one.
    std::erase_if(entries, [&plot](const Entry &entry) { return entry.plot == plot; });
    entries.push_back({plot, client, describeCurve(plot, client, separator)});
    if (entries.size() > describedPlots) {
        // Axes alone look like the axes of any plot: only curves are counted.
        if (entries.front().plot.traced)
            ++olderCurves;
        entries.erase(entries.begin());
    }
}

std::string DrawingRecord::text() const
{
    if (entries.empty())
        return words::empty;
    std::string text;
    auto sentence = [&text](const std::string &part) {
        if (!text.empty())
            text += ". ";
        text += part;
    };
    if (olderCurves > 0)
        sentence(kurvalon::olderCurves(olderCurves));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const CurveDescription &description = entries[i].description;
        sentence(description.curve);
        // Scales A, A, B are spoken after the second and third curves.
        const bool runEnds
            = i + 1 == entries.size() || entries[i + 1].description.scale != description.scale;
        if (!description.scale.empty() && runEnds)
            sentence(description.scale);
    }
    return text;
}

CurveReading DrawingRecord::reading() const
{
    std::vector<ReadableCurve> curves;
    curves.reserve(entries.size());
    for (const Entry &entry : entries)
        curves.push_back({entry.plot, entry.kept});
    return CurveReading(std::move(curves), separator);
}

} // namespace kurvalon
