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
        TLanguage chosen;
    } cases[] = {
        {"nothing set", {}, {}, TLanguage::Japanese},
        {"LANG", {{"LANG", "en_US.UTF-8"}}, {"en_US.UTF-8"}, TLanguage::English},
        {"LC_MESSAGES before LANG", {{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}}, {"ja_JP.UTF-8"},
         TLanguage::Japanese},
        {"LC_ALL before both", {{"LANG", "ja_JP.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}, {"LC_ALL", "en_GB.UTF-8"}},
         {"en_GB.UTF-8"}, TLanguage::English},
        {"LANGUAGE's list first", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr:en_GB:ja"}},
         {"fr", "en_GB", "ja", "de_DE.UTF-8"}, TLanguage::English},
        {"LANGUAGE ignored in the C locale", {{"LANG", "C.UTF-8"}, {"LANGUAGE", "en"}}, {"C.UTF-8"},
         TLanguage::Japanese},
        {"another language only", {{"LANG", "pt_BR.UTF-8"}}, {"pt_BR.UTF-8"}, TLanguage::Japanese},
    };
    for (const Case& c : cases) {
        const Environment environment(c.environment);
        const std::vector<std::string> preferred = Backend().PreferredLanguages();
        EXPECT_EQ(preferred, c.preferred) << c.name;
        EXPECT_EQ(ChooseLanguage(preferred), c.chosen) << c.name;
    }
}

}  // namespace
