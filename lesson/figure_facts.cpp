#include "figure_facts.h"

#include "translation.h"

#include <cmath>
#include <cstdio>

namespace {

// Values that the texts write alike are equal: a measure computed through
// an intersection is off by rounding only.
bool SameValue(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)}); }

// A number's ASCII digits, signs and marks in their full-width forms, as
// Japanese texts write numbers among their words ("１．５").
std::string FullWidth(const std::string& ascii) {
    std::string out;
    for (const char c : ascii) {
        if ((c >= '0' && c <= '9') || c == '.' || c == ',' || c == '-') {
            // U+FF01 onwards are U+0021 onwards, full-width; in UTF-8,
            // EF BC 80 + (c - 0x20) up to U+FF3F.
            out += '\xEF';
            out += '\xBC';
            out += static_cast<char>(0x80 + (c - 0x20));
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

double PolygonArea(const std::vector<TRealPoint>& corners) {
    double twice = 0.0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const TRealPoint& p = corners[i];
        const TRealPoint& q = corners[(i + 1) % corners.size()];
        twice += p.X * q.Y - q.X * p.Y;
    }
    return std::fabs(twice) / 2.0;
}

std::string FormatValue(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", value);
    std::string s = text;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    // With the decimal mark of the present language.
    const TLanguage& language = CurrentLanguage();
    const std::size_t point = s.find('.');
    if (point != std::string::npos) s.replace(point, 1, language.decimalMark);
    return language.digits == dfFullWidth ? FullWidth(s) : s;
}

TFigureFacts::TSystem& TFigureFacts::System(std::optional<double> unit) {
    for (TSystem& s : systems_)
        if (s.unit == unit) return s;
    systems_.push_back(TSystem{unit, {}, {}});
    return systems_.back();
}

void TFigureFacts::Length(TSystem& s, const std::string& name, TRealPoint from, TRealPoint to, bool side) {
    const double world = std::hypot(to.X - from.X, to.Y - from.Y);
    s.measures.push_back({name, false, side, s.unit ? world / *s.unit : world});
}

void TFigureFacts::Area(TSystem& s, const std::string& name, const std::vector<TRealPoint>& corners) {
    const double world = PolygonArea(corners);
    s.measures.push_back({name, true, false, s.unit ? world / (*s.unit * *s.unit) : world});
}

void TFigureFacts::Compare(TSystem& s, const std::string& area, const std::string& other, bool otherIsArea) {
    s.comparisons.push_back({area, other, otherIsArea});
}

void TFigureFacts::EqualAreas(const std::string& a, const std::vector<TRealPoint>& aCorners, const std::string& b,
                              const std::vector<TRealPoint>& bCorners) {
    if (SameValue(PolygonArea(aCorners), PolygonArea(bCorners))) equalAreas_.emplace_back(a, b);
}

std::optional<double> TFigureFacts::Value(const TSystem& s, const std::string& name, bool area) {
    // The last measure of that name counts: a later scene measures anew.
    for (auto it = s.measures.rbegin(); it != s.measures.rend(); ++it)
        if (it->name == name && it->area == area) return it->value;
    return std::nullopt;
}

namespace {

// The measure as a sentence says it, or as a table's heading (context
// "table heading", which English starts with a capital).
std::string MeasureName(const TFigureFacts::TMeasure& m, std::string_view context = {}) {
    return FillIn(Translate(context, m.area ? "長方形%1の面積" : m.side ? "辺%1の長さ" : "線分%1の長さ"), {m.name});
}

// "the value of the area of ABCD is larger than the value of the length of CD".
std::string Comparison(const TFigureFacts::TSystem& s, const TFigureFacts::TComparison& c) {
    const std::optional<double> a = TFigureFacts::Value(s, c.area, true);
    const std::optional<double> b = TFigureFacts::Value(s, c.other, c.otherIsArea);
    if (!a || !b) return {};
    const char* pattern = SameValue(*a, *b) ? (c.otherIsArea ? "長方形%1の面積は長方形%2の面積と等しい"
                                                              : "長方形%1の面積の値は辺%2の長さの値と等しい")
                          : *a > *b ? (c.otherIsArea ? "長方形%1の面積は長方形%2の面積より大きい"
                                                     : "長方形%1の面積の値は辺%2の長さの値より大きい")
                                    : (c.otherIsArea ? "長方形%1の面積は長方形%2の面積より小さい"
                                                     : "長方形%1の面積の値は辺%2の長さの値より小さい");
    return FillIn(Translate(pattern), {c.area, c.other});
}

}  // namespace

TFigureText DescribeFigureFacts(const std::string& title, const std::string& sentence, const TFigureFacts& facts) {
    const std::string stop = Translate("。"), comma = Translate("、");
    const std::string& gap = CurrentLanguage().sentenceJoin;
    // The title names the figure; the description says what is drawn,
    // then the numbers.
    TFigureText text{title, sentence, {}};
    const auto sentenceOf = [&](const std::string& s) { text.description += gap + s + stop; };
    for (const auto& [a, b] : facts.Equal())
        sentenceOf(FillIn(Translate(a.size() == 3 ? "三角形%1と三角形%2の面積は等しい" : "長方形%1と長方形%2の面積は等しい"),
                          {a, b}));
    for (const TFigureFacts::TSystem& s : facts.Systems()) {
        if (!s.unit) {
            sentenceOf(Translate("座標系がないので、長さや面積の値は決まらない"));
            continue;
        }
        std::string line = FillIn(Translate("１目盛りが%1の座標系で"), {FormatValue(*s.unit)});
        std::string measures;
        for (std::size_t i = 0; i < s.measures.size(); ++i) {
            const TFigureFacts::TMeasure& m = s.measures[i];
            if (i > 0) measures += i + 1 == s.measures.size() ? Translate("last of a list", "、") : comma;
            measures += FillIn(Translate("%1は%2"), {MeasureName(m), FormatValue(m.value)});
        }
        sentenceOf(line + comma + measures);
        for (const TFigureFacts::TComparison& c : s.comparisons) sentenceOf(Comparison(s, c));
    }
    // The table: one row per coordinate system, one column per measure,
    // and the comparisons last.
    std::vector<std::string> columns;
    std::vector<bool> areas, sides;
    for (const TFigureFacts::TSystem& s : facts.Systems()) {
        if (!s.unit) continue;
        for (const TFigureFacts::TMeasure& m : s.measures) {
            bool known = false;
            for (std::size_t i = 0; i < columns.size(); ++i) known = known || (columns[i] == m.name && areas[i] == m.area);
            if (!known) {
                columns.push_back(m.name);
                areas.push_back(m.area);
                sides.push_back(m.side);
            }
        }
    }
    if (columns.empty()) return text;
    text.table.caption = title;
    text.table.headings.push_back(Translate("１目盛り"));
    for (std::size_t i = 0; i < columns.size(); ++i)
        text.table.headings.push_back(MeasureName({columns[i], areas[i], sides[i], 0.0}, "table heading"));
    text.table.headings.push_back(Translate("比べると"));
    for (const TFigureFacts::TSystem& s : facts.Systems()) {
        if (!s.unit) continue;
        std::vector<std::string> row{FormatValue(*s.unit)};
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const std::optional<double> v = TFigureFacts::Value(s, columns[i], areas[i]);
            row.push_back(v ? FormatValue(*v) : "");
        }
        std::string compared;
        for (const TFigureFacts::TComparison& c : s.comparisons) {
            if (!compared.empty()) compared += comma;
            compared += Comparison(s, c);
        }
        row.push_back(compared);
        text.table.rows.push_back(row);
    }
    return text;
}
