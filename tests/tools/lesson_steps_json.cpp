// Writes what the scripted tests need to know of the lesson's script, from
// the script's own tables, into a small JSON file at build time:
//   {"steps": N, "extents": [[W, H], ...]}
// where N is the number of steps of one pass (the scenes and the closing
// text) and each step's extent is how far its problem's figures reach, in
// surface pixels: a surface smaller than the figures fits it. The tests
// read the file instead of writing the numbers themselves.
//
// Usage: lesson_steps_json FILE

#include "figure_extent.h"
#include "lesson_steps.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: lesson_steps_json FILE\n");
        return 2;
    }
    std::string extents;
    for (int32_t step = 0; step < kStepsPerPass; ++step) {
        const TPoint e = FigureExtentOfStep(step);
        extents += (step ? ", [" : "[") + std::to_string(e.X) + ", " + std::to_string(e.Y) + "]";
    }
    std::FILE* file = std::fopen(argv[1], "w");
    if (!file) {
        std::perror(argv[1]);
        return 1;
    }
    const bool written = std::fprintf(file, "{\"steps\": %d, \"extents\": [%s]}\n", static_cast<int>(kStepsPerPass),
                                      extents.c_str()) > 0;
    if (std::fclose(file) != 0 || !written) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
