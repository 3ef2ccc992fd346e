#pragma once
// How the program splits a list held in one text: the lines of a form
// description, the items of a set in it, the languages a system or a
// browser prefers. Every backend splits its lists with this.

#include <string>
#include <string_view>
#include <vector>

// Whether a list's empty parts (two separators in a row) are parts of it.
enum class TEmptyParts { Keep, Skip };

// The parts of `text` between the separators, in order. No part follows a
// last separator, as std::getline reads lines, and an empty text has none.
std::vector<std::string> SplitList(std::string_view text, char separator, TEmptyParts empty);
