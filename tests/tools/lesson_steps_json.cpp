// Writes what the scripted tests need to know of the lesson's script, from
// the script's own table, into a small JSON file at build time:
//   {"steps": N}
// where N is the number of steps of one pass (the scenes and the closing
// text). The tests read the file instead of writing the number themselves.
//
// Usage: lesson_steps_json FILE

#include "lesson_steps.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: lesson_steps_json FILE\n");
        return 2;
    }
    std::FILE* file = std::fopen(argv[1], "w");
    if (!file) {
        std::perror(argv[1]);
        return 1;
    }
    const bool written = std::fprintf(file, "{\"steps\": %d}\n", static_cast<int>(kStepsPerPass)) > 0;
    if (std::fclose(file) != 0 || !written) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
