#include "backend.h"

#include <cstdio>
#include <cstdlib>

namespace {
TBackend* gBackend = nullptr;
}  // namespace

TBackend& Backend() {
    if (!gBackend) {
        // A program error, not a user's: every entry sets its backend first.
        std::fputs("mordune: no backend was set before the first control\n", stderr);
        std::abort();
    }
    return *gBackend;
}

void SetBackend(TBackend* backend) { gBackend = backend; }

TProgressRecord& TBackend::Progress() {
    static TProgressRecord nowhere;
    return nowhere;
}
