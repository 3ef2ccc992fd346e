#pragma once
// A surface of 800 x 600 pixels in a borderless panel that owns it, with its
// canvas calls recorded.

#include "my_image.h"

#include "canvas.h"
#include "errors.h"
#include "panel.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

class SurfaceTest : public ::testing::Test {
protected:
    SurfaceTest() {
        panel.SetBevelOuter(bvNone);
        panel.SetBounds(0, 0, 800, 600);
        image = new TMyImage(&panel);
        canvas().SetCallLog(&log);
    }

    TCanvas& canvas() { return image->Canvas(); }

    TPoint Pixel(double x, double y) const {
        TPoint p;
        image->WorldToScreen(x, y, p.X, p.Y);
        return p;
    }

    TCanvasCallLog log;
    TPanel panel{nullptr};
    TMyImage* image = nullptr;  // owned by the panel
};

// A line as the canvas received it: a MoveTo and the LineTo after it.
struct Segment {
    TPoint from, to;
    bool operator==(const Segment&) const = default;
};

inline void PrintTo(const Segment& s, std::ostream* os) {
    *os << "(" << s.from.X << "," << s.from.Y << ")-(" << s.to.X << "," << s.to.Y << ")";
}

// The logged MoveTo/LineTo pairs, in order. Other calls are not expected in
// the logs this is used on.
inline std::vector<Segment> Segments(const TCanvasCallLog& log) {
    std::vector<Segment> out;
    for (size_t i = 0; i + 1 < log.calls.size(); i += 2) {
        const TCanvasCall& m = log.calls[i];
        const TCanvasCall& l = log.calls[i + 1];
        EXPECT_EQ(m.kind, TCanvasCall::MoveTo);
        EXPECT_EQ(l.kind, TCanvasCall::LineTo);
        out.push_back({{m.X, m.Y}, {l.X, l.Y}});
    }
    EXPECT_EQ(log.calls.size() % 2, 0u);
    return out;
}

// Runs f and gives the message of the error it raised, or "" for none. The
// error classes' messages are all different.
template <class F>
std::string Raised(F&& f) {
    try {
        std::forward<F>(f)();
    } catch (const Exception& e) {
        return e.what();
    }
    return "";
}

template <class E>
std::string MessageOf() {
    return E().what();
}
