// Test entry of the component model's tests: the recording backend and an
// application object, and no toolkit at all.
#include "application.h"
#include "recording_backend.h"

#include <gtest/gtest.h>

TRecordingBackend* gBackend = nullptr;

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    TRecordingBackend backend;
    gBackend = &backend;
    SetBackend(&backend);
    TApplication application(argc, argv);
    application.Initialize();
    return RUN_ALL_TESTS();
}
