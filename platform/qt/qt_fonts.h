#pragma once
// Fonts of the Qt backend: internal to it.

// Registers, for each face the forms ask for that is not installed, the
// first installed face of the model's table of substitutes.
void RegisterFontSubstitutes();
