#pragma once
// The second exploration's form description (form_explore2.dfm), compiled
// into the program.
extern const char* const kFormExplore2Description;
