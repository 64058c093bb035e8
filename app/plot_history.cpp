// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "app/plot_history.h"

// Keeps each plot command with its starting state and its field texts, read at once, so that a
// redraw can run the same commands again in their order, whatever the fields hold by then.
void PlotHistory::plotted(std::optional<kurvalon::CurveKind> kind,
                          const kurvalon::PlotState &before, const kurvalon::FieldReader &fields)
{
    Command command {kind, before, {}};
    for (std::size_t field = 0; field < command.fields.size(); ++field)
        command.fields[field] = fields(static_cast<int>(field) + 1);
    commands.push_back(std::move(command));
}

void PlotHistory::redraw(kurvalon::DrawingSurface &surface, kurvalon::PlotListener &listener,
                         char decimalSeparator) const
{
    kurvalon::clearDrawing(surface);
    for (const Command &command : commands) {
        // A copy for the plot to work on: the recorded state stays as it was for the next redraw.
        kurvalon::PlotState state = command.before;
        const kurvalon::FieldReader fields = [&command](int fieldNumber) {
            // Fields count from 1, the array from 0: field 7 is index 6.
            return command.fields.at(static_cast<std::size_t>(fieldNumber - 1));
        };
        if (command.kind)
            kurvalon::plotSingleCurve(*command.kind, surface, listener, state, fields,
                                      decimalSeparator);
        else
            kurvalon::plotFullScreen(surface, listener, state, fields, decimalSeparator);
    }
}
