# Writes a file's bytes as a C++ array, so that the program carries them and
# reads no file at run time.
#   cmake -DINPUT=file -DOUTPUT=file.cpp -DNAME=namespace -P embed_bytes.cmake
# defines NAME::kBytes and NAME::kSize.
file(READ ${INPUT} hex HEX)
# 16 bytes to a line.
string(REPEAT "[0-9a-f]" 32 line)
string(REGEX REPLACE "(${line})" "\\1\n" hex "${hex}")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
get_filename_component(input_name ${INPUT} NAME)
file(WRITE ${OUTPUT}
"// Made by cmake/embed_bytes.cmake from ${input_name}.
#include <cstddef>

namespace ${NAME} {
extern const unsigned char kBytes[] = {
${bytes}
};
extern const std::size_t kSize = sizeof(kBytes);
}  // namespace ${NAME}
")
