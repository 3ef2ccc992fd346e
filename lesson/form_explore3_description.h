#pragma once
// The third exploration's form description (form_explore3.dfm), compiled
// into the program.
extern const char* const kFormExplore3Description;
