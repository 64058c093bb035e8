// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include "curves/curve_model.h"
#include "curves/plotter.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kurvalon {
class DrawingSurface;
class PlotListener;
} // namespace kurvalon

// The plot commands that made the drawing window's picture since it was last erased, each with
// the field texts and the state it started from, so that the picture can be drawn again, exactly
// as those commands draw it, for a client size that the window system chose only after them: a
// compositor that tiles the window, or configures it a second time, tells the size when the
// command is long done.
class PlotHistory
{
public:
    // The picture was erased ("Clear", or the window shown again, empty).
    void erased() { commands.clear(); }
    // A plot of this curve, or "FullScreen" (none, which erases first: erased() comes before
    // it), that started from state before and read these fields.
    void plotted(std::optional<kurvalon::CurveKind> kind, const kurvalon::PlotState &before,
                 const kurvalon::FieldReader &fields);
    bool empty() const { return commands.empty(); }
    // The picture erased and drawn again by the same commands, for the surface's size as it is.
    void redraw(kurvalon::DrawingSurface &surface, kurvalon::PlotListener &listener,
                char decimalSeparator) const;

private:
    struct Command
    {
        std::optional<kurvalon::CurveKind> kind;
        kurvalon::PlotState before;
        std::array<std::string, 7> fields;
    };
    std::vector<Command> commands;
};
