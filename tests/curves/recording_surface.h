// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include "curves/drawing_surface.h"
#include "curves/drawn_plot.h"
#include "curves/plot_listener.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <ostream>
#include <vector>

namespace kurvalon::recording {

// Turns drawing and listener calls into plain values that a test can list, compare and print.
// RecordingSurface appends a Call for each logged operation, and the small builder functions make
// equal Calls for the expected side, so a whole sequence is checked with one vector comparison.
// Setting the client size also updates the outer size that the code under test reads back, so a
// preset has a real effect on the trace that follows it.
enum class Op {
    SetClientHeight,
    SetClientWidth,
    SetLeft,
    SetTop,
    Show,
    Repaint,
    SetPenColor,
    MoveTo,
    LineTo,
    BeginPreset,
    EndPreset,
    PlotDrawn,
};

// One call on the surface or the listener with its arguments (a colour travels in a; a plot's
// report carries whether it was traced and the separator).
struct Call
{
    Op op;
    // Arguments an operation does not have stay 0 on both sides, so they cannot upset the
    // comparison.
    std::int64_t a = 0;
    std::int64_t b = 0;

    bool operator==(const Call &) const = default;
};

// The builders carry the same names that operator<< prints, so a failure message reads like the
// expected list in the test.
inline Call clientHeight(std::int32_t height)
{
    return {Op::SetClientHeight, height};
}
inline Call clientWidth(std::int32_t width)
{
    return {Op::SetClientWidth, width};
}
inline Call left(std::int32_t x)
{
    return {Op::SetLeft, x};
}
inline Call top(std::int32_t y)
{
    return {Op::SetTop, y};
}
inline Call show()
{
    return {Op::Show};
}
inline Call repaint()
{
    return {Op::Repaint};
}
inline Call penColor(TColor color)
{
    return {Op::SetPenColor, color};
}
inline Call moveTo(std::int32_t x, std::int32_t y)
{
    return {Op::MoveTo, x, y};
}
inline Call lineTo(std::int32_t x, std::int32_t y)
{
    return {Op::LineTo, x, y};
}

inline Call beginPreset()
{
    return {Op::BeginPreset};
}
inline Call endPreset()
{
    return {Op::EndPreset};
}
// The flag travels in a as 0 or 1 and the separator in b as its character code.
inline Call plotDrawn(bool traced, char decimalSeparator)
{
    return {Op::PlotDrawn, traced, decimalSeparator};
}

inline std::ostream &operator<<(std::ostream &out, const Call &call)
{
    switch (call.op) {
    case Op::SetClientHeight:
        return out << "clientHeight(" << call.a << ")";
    case Op::SetClientWidth:
        return out << "clientWidth(" << call.a << ")";
    case Op::SetLeft:
        return out << "left(" << call.a << ")";
    case Op::SetTop:
        return out << "top(" << call.a << ")";
    case Op::Show:
        return out << "show()";
    case Op::Repaint:
        return out << "repaint()";
    case Op::SetPenColor:
        // Hex is sticky on a stream, so it is switched back; otherwise the coordinates printed
        // next would be in hex too.
        return out << "penColor(0x" << std::hex << call.a << std::dec << ")";
    case Op::MoveTo:
        return out << "moveTo(" << call.a << ", " << call.b << ")";
    case Op::LineTo:
        return out << "lineTo(" << call.a << ", " << call.b << ")";
    case Op::BeginPreset:
        return out << "beginPreset()";
    case Op::EndPreset:
        return out << "endPreset()";
    // The code in b is cast back to char, or the separator would be printed as a number.
    case Op::PlotDrawn:
        return out << "plotDrawn(" << (call.a != 0 ? "traced" : "untraced") << ", '"
                   << static_cast<char>(call.b) << "')";
    }
    // Reached only with a value outside the enum. The switch has no default, so a compiler can
    // warn when a new Op is not handled.
    return out << "unknown call";
}

// A DrawingSurface and PlotListener that logs every call in order, both kinds in one log. Its outer
// size is the client size plus a frame (8 x 27 by default, so the normal preset gives 603 x 391),
// or set directly with setOuterSize. Calls beyond recordLimit are only counted, so a fuzzer may
// trace very wide surfaces.
class RecordingSurface : public DrawingSurface, public PlotListener
{
public:
    std::vector<Call> calls;
    std::size_t recordLimit = std::numeric_limits<std::size_t>::max();
    // Together with calls.size() this gives the total number of logged calls.
    std::size_t unrecordedCalls = 0;
    std::int32_t frameWidth = 8;
    std::int32_t frameHeight = 27;

    // Leaves no entry in the log. A later setClientHeight or setClientWidth replaces the dimension
    // it concerns.
    void setOuterSize(std::int32_t width, std::int32_t height) { outer = {width, height}; }

    void setClientHeight(std::int32_t height) override
    {
        // The log keeps the client height as requested, while the outer height gets the frame on
        // top: 364 + 27 = 391.
        record({Op::SetClientHeight, height});
        outer.height = withFrame(height, frameHeight);
    }
    void setClientWidth(std::int32_t width) override
    {
        record({Op::SetClientWidth, width});
        outer.width = withFrame(width, frameWidth);
    }
    void setLeft(std::int32_t x) override { record({Op::SetLeft, x}); }
    void setTop(std::int32_t y) override { record({Op::SetTop, y}); }
    std::int32_t outerWidth() const override { return outer.width; }
    std::int32_t outerHeight() const override { return outer.height; }
    void show() override { record({Op::Show}); }
    void repaint() override { record({Op::Repaint}); }
    void setPenColor(TColor color) override { record({Op::SetPenColor, color}); }
    void moveTo(std::int32_t x, std::int32_t y) override { record({Op::MoveTo, x, y}); }
    void lineTo(std::int32_t x, std::int32_t y) override { record({Op::LineTo, x, y}); }
    // The namespace has to be spelled out: inside the class the plain name means this member
    // function, not the builder.
    void beginPreset() override { record(recording::beginPreset()); }
    void endPreset() override { record(recording::endPreset()); }
    void plotDrawn(const DrawnPlot &plot, char decimalSeparator) override
    {
        record(recording::plotDrawn(plot.traced, decimalSeparator));
    }

private:
    // Adds the frame and clamps to the int32 range, so a client width of int32Max stays int32Max
    // instead of wrapping to a negative outer width.
    static std::int32_t withFrame(std::int32_t client, std::int32_t frame)
    {
        // Widened before adding, because the sum of two int32 values can overflow int32 but not
        // int64.
        const std::int64_t sum = std::int64_t {client} + frame;
        if (sum > std::numeric_limits<std::int32_t>::max()) {
            return std::numeric_limits<std::int32_t>::max();
        }
        if (sum < std::numeric_limits<std::int32_t>::min()) {
            return std::numeric_limits<std::int32_t>::min();
        }
        return static_cast<std::int32_t>(sum);
    }

    void record(const Call &call)
    {
        if (calls.size() < recordLimit) {
            calls.push_back(call);
        } else {
            ++unrecordedCalls;
        }
    }

    // These defaults match the normal preset with the default frame. Changing frameWidth or
    // frameHeight has no effect on them until the next client size is set.
    struct
    {
        std::int32_t width = 603;
        std::int32_t height = 391;
    } outer;
};

} // namespace kurvalon::recording
