#pragma once
// A small table of numbers for screen readers: what a figure shows, in rows
// and columns, beside its description in words.

#include <string>
#include <vector>

struct TDataTable {
    std::string caption;
    std::vector<std::string> headings;            // one per column
    std::vector<std::vector<std::string>> rows;   // each as many cells as headings; the first heads its row
    bool Empty() const { return headings.empty(); }
    bool operator==(const TDataTable&) const = default;
};
