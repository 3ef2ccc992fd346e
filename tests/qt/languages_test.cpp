// The languages a Linux desktop prefers, as gettext reads them from the
// environment: LC_ALL, then LC_MESSAGES, then LANG name the locale, and
// LANGUAGE's list comes first unless that locale is C or POSIX.
#include "backend.h"
#include "translation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// Sets the variables for one case and puts back what was there.
class Environment {
public:
    explicit Environment(const std::map<std::string, std::string>& values) {
        for (const char* name : kVariables) {
            const char* old = std::getenv(name);
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
            const auto it = values.find(name);
            if (it == values.end()) unsetenv(name);
            else setenv(name, it->second.c_str(), 1);
        }
    }
    ~Environment() {
        for (const auto& [name, value] : saved_) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST(QtLanguages, TheEnvironmentNamesThePreferredLanguagesAsGettextReadsIt) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> environment;
        std::vector<std::string> preferred;
        const char* chosen;  // its code
    } cases[] = {
        {"nothing set", {}, {}, "ja"},
        {"LANG", {{"LANG", "en_US.UTF-8"}}, {"en_US.UTF-8"}, "en"},
        {"LC_MESSAGES before LANG", {{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}}, {"ja_JP.UTF-8"},
         "ja"},
        {"LC_ALL before both", {{"LANG", "ja_JP.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}, {"LC_ALL", "en_GB.UTF-8"}},
         {"en_GB.UTF-8"}, "en"},
        {"LANGUAGE's list first", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr:en_GB:ja"}},
         {"fr", "en_GB", "ja", "de_DE.UTF-8"}, "en"},
        {"LANGUAGE ignored in the C locale", {{"LANG", "C.UTF-8"}, {"LANGUAGE", "en"}}, {"C.UTF-8"},
         "ja"},
        {"another language only", {{"LANG", "de_DE.UTF-8"}}, {"de_DE.UTF-8"}, "ja"},
        {"Chinese of the mainland", {{"LANG", "zh_CN.UTF-8"}}, {"zh_CN.UTF-8"}, "zh"},
        {"Chinese of Taiwan is not given simplified characters", {{"LANG", "zh_TW.UTF-8"}}, {"zh_TW.UTF-8"}, "ja"},
        {"Chinese of Taiwan, then any Chinese", {{"LANG", "zh_TW.UTF-8"}, {"LANGUAGE", "zh_TW:zh"}},
         {"zh_TW", "zh", "zh_TW.UTF-8"}, "zh"},
        {"Vietnamese", {{"LANG", "vi_VN.UTF-8"}}, {"vi_VN.UTF-8"}, "vi"},
    };
    for (const Case& c : cases) {
        const Environment environment(c.environment);
        const std::vector<std::string> preferred = Backend().PreferredLanguages();
        EXPECT_EQ(preferred, c.preferred) << c.name;
        EXPECT_EQ(ChooseLanguage(preferred).code, c.chosen) << c.name;
    }
}

}  // namespace
