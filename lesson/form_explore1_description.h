#pragma once
// The first exploration's form description (form_explore1.dfm), compiled
// into the program.
extern const char* const kFormExplore1Description;
