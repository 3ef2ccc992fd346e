// The user's display languages, as Windows reports them, in the order the
// lesson chooses its language from.
#include "translation.h"
#include "backend.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

TEST(Win32Languages, TheUsersDisplayLanguagesAreTags) {
    // The backend the tests run on: making another would take over the
    // window classes and the text rasterizer of the tests after this one.
    const std::vector<std::string> tags = Backend().PreferredLanguages();
    ASSERT_FALSE(tags.empty());
    for (const std::string& tag : tags) {
        std::printf("preferred: %s\n", tag.c_str());
        EXPECT_GE(tag.size(), 2u) << tag;
        EXPECT_EQ(tag.find('?'), std::string::npos) << tag;
    }
}

}  // namespace
