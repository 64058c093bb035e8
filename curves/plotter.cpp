#include "curves/plotter.h"

namespace kurvalon {

TColor curveColor(CurveKind kind)
{
    (void)kind;
    return clBlack;
}

void applyNormalPreset(DrawingSurface &surface)
{
    (void)surface;
}

void applyFullScreenPreset(DrawingSurface &surface)
{
    (void)surface;
}

void drawAxes(DrawingSurface &surface)
{
    (void)surface;
}

void traceCurve(CurveKind kind, DrawingSurface &surface, PlotState &state)
{
    (void)kind;
    (void)surface;
    (void)state;
}

void plotCurve(CurveKind kind, DrawingSurface &surface, PlotState &state, const FieldReader &fields,
               char decimalSeparator)
{
    (void)kind;
    (void)surface;
    (void)state;
    (void)fields;
    (void)decimalSeparator;
}

void plotSingleCurve(CurveKind kind, DrawingSurface &surface, PlotState &state,
                     const FieldReader &fields, char decimalSeparator)
{
    (void)kind;
    (void)surface;
    (void)state;
    (void)fields;
    (void)decimalSeparator;
}

void plotFullScreen(DrawingSurface &surface, PlotState &state, const FieldReader &fields,
                    char decimalSeparator)
{
    (void)surface;
    (void)state;
    (void)fields;
    (void)decimalSeparator;
}

void clearDrawing(DrawingSurface &surface)
{
    (void)surface;
}

} // namespace kurvalon
