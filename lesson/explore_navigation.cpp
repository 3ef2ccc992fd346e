#include "explore_navigation.h"

#include "application.h"
#include "form_explore1.h"
#include "form_explore2.h"
#include "form_explore3.h"

bool CreateExploration(TApplication& application, int problem) {
    TFormExplore1* first = nullptr;
    TFormExplore2* second = nullptr;
    TFormExplore3* third = nullptr;
    switch (problem) {
    case 1: application.CreateForm(first); return true;
    case 2: application.CreateForm(second); return true;
    case 3: application.CreateForm(third); return true;
    default: return false;
    }
}
