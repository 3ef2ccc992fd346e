#!/bin/sh
# Makes graphics/fonts/DejaVuSans-Bold-Labels.ttf, the face the figure's
# labels are drawn in, from Debian's DejaVu Sans Bold: the capitals A-Z, the
# digits, space and the punctuation ' ( ) + , - . / : = and nothing else.
# The build does not run this: the subset is kept in the repository and
# compiled into the program (graphics/CMakeLists.txt). Run it by hand after
# changing the characters, then check the label tests
# (tests/graphics/label_face_test.cpp), whose widths and pixels it fixes.
#
# Needs the Debian packages fonts-dejavu-core and python3-fonttools.
# Usage: tools/make-label-face.sh [source.ttf]
#
# Kept: the outlines, the horizontal metrics, the legacy kerning table (the
# same pairs as the face's GPOS kerning for these characters, in the form
# the rasteriser reads) and the name table with the copyright and licence
# notices. Dropped: the TrueType hinting instructions (the rasteriser draws
# the outlines unhinted), the OpenType layout tables and the glyph names.
set -e
cd "$(dirname "$0")/.."
source_ttf="${1:-/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf}"
out=graphics/fonts/DejaVuSans-Bold-Labels.ttf

# Debian's python3-fonttools installs for the system's Python, which need not
# be the first python3 on the path.
python=""
for candidate in "${PYTHON:-python3}" /usr/bin/python3; do
  if "$candidate" -c 'import fontTools.subset' 2>/dev/null; then
    python="$candidate"
    break
  fi
done
if [ -z "$python" ]; then
  echo "make-label-face: fontTools not found (install python3-fonttools)" >&2
  exit 1
fi
if [ ! -f "$source_ttf" ]; then
  echo "make-label-face: $source_ttf not found (install fonts-dejavu-core)" >&2
  exit 1
fi

# U+0020 space, U+0027-0029 ' ( ), U+002B-003A + , - . / 0-9 :, U+003D =,
# U+0041-005A A-Z.
"$python" -m fontTools.subset "$source_ttf" \
  --unicodes=U+0020,U+0027-0029,U+002B-003A,U+003D,U+0041-005A \
  --no-hinting \
  --legacy-kern \
  --layout-features= \
  --drop-tables+=GPOS,GSUB,GDEF,FFTM \
  --name-IDs='*' \
  --no-glyph-names \
  --output-file="$out"
echo "$out: $(wc -c <"$out") bytes"
