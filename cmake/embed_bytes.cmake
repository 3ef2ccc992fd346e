# Writes a file's bytes as a C++ array, so that the program carries them and
# reads no file at run time. Defines NAME::kBytes and NAME::kSize. Run as a
# script at build time:
#   cmake -DINPUT=file -DOUTPUT=file.cpp -DNAME=namespace -P embed_bytes.cmake
# or included at configure time with INPUT, OUTPUT and NAME set. The output
# is rewritten only when it changes.
file(READ ${INPUT} hex HEX)
# 16 bytes to a line.
string(REPEAT "[0-9a-f]" 32 line)
string(REGEX REPLACE "(${line})" "\\1\n" hex "${hex}")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
get_filename_component(input_name ${INPUT} NAME)
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT
"// Made by cmake/embed_bytes.cmake from ${input_name}.
#include <cstddef>

namespace ${NAME} {
extern const unsigned char kBytes[] = {
${bytes}
};
extern const std::size_t kSize = sizeof(kBytes);
}  // namespace ${NAME}
" @ONLY)
