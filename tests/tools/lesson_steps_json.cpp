// Writes what the scripted tests need to know of the lesson's script, from
// the script's own tables, into a small JSON file at build time:
//   {"steps": N, "extents": [[W, H], ...], "titles": ["...", ...]}
// where N is the number of steps of one pass (the scenes and the closing
// text), each step's extent is how far its problem's figures reach, in
// surface pixels (a surface smaller than the figures fits it), and each
// step's title is its figure's, in the source language, which names the
// figure for screen readers (the closing step keeps the last scene's). The
// tests read the file instead of writing these themselves.
//
// Usage: lesson_steps_json FILE

#include "figure_extent.h"
#include "lesson_steps.h"

#include <algorithm>
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: lesson_steps_json FILE\n");
        return 2;
    }
    std::string extents, titles;
    for (int32_t step = 0; step < kStepsPerPass; ++step) {
        const TPoint e = FigureExtentOfStep(step);
        extents += (step ? ", [" : "[") + std::to_string(e.X) + ", " + std::to_string(e.Y) + "]";
        // UTF-8 as it is; only quotes and backslashes need escaping.
        std::string title;
        for (const char* c = kScenes[std::min(step, kClosingStep - 1)].FigureTitle; *c; ++c) {
            if (*c == '"' || *c == '\\') title += '\\';
            title += *c;
        }
        titles += (step ? ", \"" : "\"") + title + "\"";
    }
    std::FILE* file = std::fopen(argv[1], "w");
    if (!file) {
        std::perror(argv[1]);
        return 1;
    }
    const bool written = std::fprintf(file, "{\"steps\": %d, \"extents\": [%s], \"titles\": [%s]}\n",
                                      static_cast<int>(kStepsPerPass), extents.c_str(), titles.c_str()) > 0;
    if (std::fclose(file) != 0 || !written) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
