// The one way the program splits a list: form descriptions keep their empty
// lines, so that errors name the right line; the languages a system or a
// browser prefers skip empty entries.

#include "split_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SplitListTest, PartsAreThoseBetweenSeparators) {
    struct Case {
        const char* name;
        const char* text;
        char separator;
        TEmptyParts empty;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {"empty text", "", '\n', TEmptyParts::Keep, {}},
        {"no separator", "ja", '\n', TEmptyParts::Keep, {"ja"}},
        {"lines", "object A\n  Tag = 1\nend", '\n', TEmptyParts::Keep, {"object A", "  Tag = 1", "end"}},
        {"no part after a last separator", "a\nb\n", '\n', TEmptyParts::Keep, {"a", "b"}},
        {"empty lines are kept, so lines keep their numbers", "a\n\n\nb", '\n', TEmptyParts::Keep, {"a", "", "", "b"}},
        {"a leading separator keeps an empty first part", "\na", '\n', TEmptyParts::Keep, {"", "a"}},
        {"a separator alone", ",", ',', TEmptyParts::Keep, {""}},
        {"languages", "en-GB:en:ja", ':', TEmptyParts::Skip, {"en-GB", "en", "ja"}},
        {"empty languages are skipped", "::en-GB::ja:", ':', TEmptyParts::Skip, {"en-GB", "ja"}},
        {"only separators", ",,,", ',', TEmptyParts::Skip, {}},
        {"spaces are kept in a part", "en-US, ja", ',', TEmptyParts::Skip, {"en-US", " ja"}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitList(c.text, c.separator, c.empty), c.parts) << c.name;
}

}  // namespace
