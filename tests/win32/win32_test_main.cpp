// Test entry of the Win32 backend's tests: the backend and an application
// object, as the program has them.
#include "application.h"
#include "win32_backend.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    TWin32Backend backend;
    SetBackend(&backend);
    TApplication application(argc, argv);
    application.Initialize();
    return RUN_ALL_TESTS();
}
