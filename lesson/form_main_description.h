#pragma once
// The main form's description (form_main.dfm), compiled into the program.
extern const char* const kFormMainDescription;
