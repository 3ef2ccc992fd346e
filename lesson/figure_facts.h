#pragma once
// What a scene's figure shows in numbers: the lengths and areas of its
// segments and rectangles, measured from the points the figure is drawn
// from, in each coordinate system's unit, and which of two values is the
// larger. The scenes record them while they draw; the description that
// screen readers hear, and the page's table, are written from them.

#include "image.h"
#include "real_point.h"

#include <optional>
#include <string>
#include <vector>

class TFigureFacts {
public:
    struct TMeasure {
        std::string name;  // "BC", "ABCD"
        bool area = false;  // an area, else a length
        bool side = true;   // a length of a side of a rectangle, else of a segment
        double value = 0.0;  // in the system's unit (its square for an area)
    };
    // Which of two values is the larger: the area of rectangle `area` and
    // the length of segment `other`, or (otherIsArea) the area of another
    // rectangle.
    struct TComparison {
        std::string area;
        std::string other;
        bool otherIsArea = false;
    };
    struct TSystem {
        std::optional<double> unit;  // world length of one unit; none when no axes are drawn
        std::vector<TMeasure> measures;
        std::vector<TComparison> comparisons;
    };

    // A new scene that clears the figure: nothing is recorded.
    void Reset() { systems_.clear(); equalAreas_.clear(); }

    // The coordinate system whose unit is `unit` world lengths (recorded
    // once; a later scene adds to it). Without a unit: a figure without
    // axes, where values are not determined.
    TSystem& System(std::optional<double> unit);
    // Measures in the system's unit.
    void Length(TSystem& s, const std::string& name, TRealPoint from, TRealPoint to, bool side = true);
    void Area(TSystem& s, const std::string& name, const std::vector<TRealPoint>& corners);
    void Compare(TSystem& s, const std::string& area, const std::string& other, bool otherIsArea);
    // Two rectangles (or triangles) of a figure without axes whose areas
    // are equal; recorded only where the corners make them so.
    void EqualAreas(const std::string& a, const std::vector<TRealPoint>& aCorners, const std::string& b,
                    const std::vector<TRealPoint>& bCorners);

    const std::vector<TSystem>& Systems() const { return systems_; }
    // Pairs of rectangles of equal area, each checked from the corners.
    const std::vector<std::pair<std::string, std::string>>& Equal() const { return equalAreas_; }

    // A measure of the system by its name, of the kind asked.
    static std::optional<double> Value(const TSystem& s, const std::string& name, bool area);

private:
    std::vector<TSystem> systems_;
    std::vector<std::pair<std::string, std::string>> equalAreas_;
};

// The area of a polygon from its corners, in world units squared.
double PolygonArea(const std::vector<TRealPoint>& corners);

// A value as the texts write it: at most four decimals, without trailing
// zeros ("2.35", "1", "0.5875"), with the present language's decimal mark,
// in its digits (Japanese writes "２．３５", as its texts write their own
// numbers).
std::string FormatValue(double value);

// What the figure shows, in the present language: a short title, which
// names it; the description, which is the scene's sentence and the
// figure's numbers; and the table of the numbers, with the title as its
// caption.
struct TFigureText {
    std::string title;
    std::string description;
    TDataTable table;
};
TFigureText DescribeFigureFacts(const std::string& title, const std::string& sentence, const TFigureFacts& facts);
