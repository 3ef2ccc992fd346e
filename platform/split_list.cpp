/*
 * Cuts a text at each separator in one pass.
 */
#include "split_list.h"

std::vector<std::string> SplitList(std::string_view text, char separator, TEmptyParts empty) {
    std::vector<std::string> parts;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start || empty == TEmptyParts::Keep) parts.emplace_back(text.substr(start, end - start));
        // With Keep, "a,,b," gives "a", "" and "b"; start then equals the size.
        start = end + 1;
    }
    return parts;
}
