/*
 * Works out the theme from the stored request and the backend's report, and shows it on the first
 * choice or when it differs.
 */
#include "theme_choice.h"

#include "backend.h"
#include "dispatch.h"

namespace {

struct TChoice {
    std::optional<TContrast> asked;
    bool chosen = false;
};

TChoice& Choice() {
    static TChoice choice;
    return choice;
}

}  // namespace

void SetContrastAsked(std::optional<TContrast> contrast) {
    Choice().asked = contrast;
    if (Choice().chosen) ChooseTheme();
}

void ChooseTheme() {
    TChoice& choice = Choice();
    const std::optional<TThemeColors> system = Backend().SystemHighContrast();
    TTheme theme;
    if (choice.asked == TContrast::High) theme = TTheme(system.value_or(TThemeColors{}));
    else if (!choice.asked && system) theme = TTheme(*system);
    // The first choice goes through even if it equals the default theme, so the backend is told of
    // it.
    if (choice.chosen && theme == CurrentTheme()) return;
    choice.chosen = true;
    Backend().ThemeChosen(theme);
    ShowTheme(theme);
}

void SystemThemeChanged() { Dispatch([] { ChooseTheme(); }); }
