#!/usr/bin/python3
"""Builds data/ttf/LC.ttf, the one font the game draws its labels with.

The game keeps its Russian texts as Windows-1251 bytes and hands them to
SDL_ttf's Latin-1 call, so byte 0xC0 reaches the font as U+00C0 and so on.
We therefore take PT Sans (Debian's fonts-paratype) and point the code
points U+0080..U+00FF at the glyphs of the characters those bytes mean in
cp1251: U+00C0..U+00FF draw А..я, U+00A8 draws Ё, U+00B8 draws ё.  ASCII and
everything above U+00FF keep their original glyphs; the outlines themselves
are untouched.  The Latin-1 glyphs the redirect takes away stay reachable at
U+E080..U+E0FF (the private use area), where the game's UTF-8 labels (paths,
a user's name such as Zoë) send U+0080..U+00FF.

The ParaType licence forbids shipping a modified font under its original
name, so the family is renamed and the licence goes beside the file.

Run: /usr/bin/python3 tools/gen_font.py --out DIR   (writes DIR/ttf/)
"""

import argparse
import io
import os
import sys

from fontTools.ttLib import TTFont
from fontTools.ttLib.tables._c_m_a_p import CmapSubtable

SOURCE_FONT = "/usr/share/fonts/truetype/paratype/PTS55F.ttf"

FAMILY = "Quendrath LC"
STYLE = "Regular"
POSTSCRIPT = "QuendrathLC-Regular"
VERSION = "Version 1.000"

# Fixed so that every run writes the same bytes (seconds since 1904-01-01,
# i.e. 2024-01-01 00:00:00 UTC).
FIXED_TIMESTAMP = 3786825600

# Name-table entries that carry the font's own name; all get replaced.
# 16/17 are the typographic family/style, 18 the Mac compatible full name.
RENAMED = {
    1: FAMILY,
    2: STYLE,
    3: "Quendrath: " + POSTSCRIPT + ": 2024",
    4: FAMILY,
    5: VERSION,
    6: POSTSCRIPT,
    10: ("Cyrillic label font for the game Quendrath: ParaType's free sans "
         "with its Latin-1 code points redirected to the Cyrillic letters of "
         "Windows-1251."),
    16: FAMILY,
    17: STYLE,
    18: FAMILY,
}

# The licence of the original, word for word as Debian ships it in
# /usr/share/doc/fonts-paratype/copyright (kept here because minimal
# systems often leave /usr/share/doc out).
PARATYPE_LICENSE = """\
GRANT OF LICENSE
ParaType Ltd grants you the right to use, copy, modify the fonts and distribute
modified and unmodified copies of the fonts by any means, including placing
on Web servers for free downloading, embedding in documents and Web pages,
bundling with commercial and non commercial products, if it does not conflict
with the conditions listed below:

- You may bundle the font with commercial software, but you may not sell the
  fonts by themselves. They are free.

- You may distribute the fonts in modified or unmodified version only together
  with this Licensing Agreement and with above copyright notice. You have no
  right to modify the text of Licensing Agreement. It can be placed in a separate
  text file or inserted into the font file, but it must be easily viewed by users.

- You may not distribute modified version of the font under the Original name
  or a combination of Original name with any other words without explicit written
  permission from ParaType.

TERMINATION & TERRITORY
This license has no limits on time and territory, but it becomes null and void
if any of the above conditions are not met.

DISCLAIMER
THE FONT SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF
ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO ANY
WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR
PURPOSE AND NONINFRINGEMENT OF COPYRIGHT, PATENT, TRADEMARK,
OR OTHER RIGHT. IN NO EVENT SHALL PARATYPE BE LIABLE FOR ANY
CLAIM, DAMAGES OR OTHER LIABILITY, INCLUDING ANY GENERAL, SPECIAL,
INDIRECT, INCIDENTAL, OR CONSEQUENTIAL DAMAGES, WHETHER IN
AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT
OF THE USE OR INABILITY TO USE THE FONT SOFTWARE OR FROM OTHER
DEALINGS IN THE FONT SOFTWARE.

ParaType Ltd
http://www.paratype.ru
"""

# The bytes whose meaning moves from Latin-1 to cp1251.
HIGH_BYTES = range(0x80, 0x100)


def cp1251_char(byte):
    """The Unicode code point cp1251 gives a byte, or None if it has none."""
    try:
        return ord(bytes([byte]).decode("cp1251"))
    except UnicodeDecodeError:
        return None


# Where the Latin-1 glyphs of U+0080..U+00FF are kept instead.
LATIN1_HOME = 0xE000


def remapped_cmap(original):
    """Unicode map with U+0080..U+00FF drawing their cp1251 characters.

    A byte cp1251 leaves undefined (0x98) gets no glyph at all rather than
    its Latin-1 one, so a stray byte can never draw a wrong letter.  The
    Latin-1 glyph of each of those code points moves to LATIN1_HOME + it.
    """
    cmap = dict(original)
    for byte in HIGH_BYTES:
        cmap.pop(byte, None)
        meaning = cp1251_char(byte)
        if meaning is not None and meaning in original:
            cmap[byte] = original[meaning]
        if byte in original:
            cmap[LATIN1_HOME + byte] = original[byte]
    return cmap


def unicode_subtable(platform_id, encoding_id, mapping):
    table = CmapSubtable.newSubtable(4)
    table.platformID = platform_id
    table.platEncID = encoding_id
    table.language = 0
    table.cmap = {cp: glyph for cp, glyph in mapping.items() if cp <= 0xFFFF}
    return table


def rename(font):
    name = font["name"]
    for name_id, text in RENAMED.items():
        name.removeNames(nameID=name_id)
        name.setName(text, name_id, 3, 1, 0x409)
        name.setName(text, name_id, 1, 0, 0)
    # The copyright (0), licence (13, 14), trademark (7) and credits stay:
    # they still describe where the outlines come from.


def licence_file():
    header = f"""\
LC.ttf ("{FAMILY}") is a modified version of PT Sans Regular
(PTS55F.ttf, version 2.005) by ParaType Ltd, as installed by Debian's
fonts-paratype package.

Copyright (c) 2009 ParaType Ltd. All rights reserved.

What was changed, by tools/gen_font.py of the game Quendrath:
- the character map: the code points U+0080..U+00FF now show the glyphs of
  the characters the same byte values stand for in Windows-1251 (so
  U+00C0..U+00FF show the Cyrillic letters А..я, U+00A8 and U+00B8 show Ё
  and ё); U+0098, undefined in Windows-1251, shows no glyph; the Latin-1
  glyphs of U+0080..U+00FF are kept at U+E080..U+E0FF; the Macintosh
  character map was dropped;
- the font's name: renamed to "{FAMILY}", as the licence below does not
  allow a modified version under the original name;
- the digital signature (DSIG) was removed, as it no longer matches.
The glyph outlines, metrics, hinting and kerning are unchanged.

The ParaType Free Font License under which the original is distributed
follows, unmodified.

"""
    return header + PARATYPE_LICENSE


def build_font():
    font = TTFont(SOURCE_FONT, recalcTimestamp=False)
    original = font.getBestCmap()
    mapping = remapped_cmap(original)

    font["cmap"].tables = [
        unicode_subtable(0, 3, mapping),
        unicode_subtable(3, 1, mapping),
    ]
    if "DSIG" in font:
        del font["DSIG"]
    rename(font)
    font["head"].modified = FIXED_TIMESTAMP
    font["head"].created = FIXED_TIMESTAMP
    font["head"].fontRevision = 1.0

    out = io.BytesIO()
    font.save(out)
    return out.getvalue()


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default="data")
    args = parser.parse_args(argv)

    folder = os.path.join(args.out, "ttf")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "LC.ttf"), "wb") as f:
        f.write(build_font())
    with open(os.path.join(folder, "LC-LICENSE.txt"), "w",
              encoding="utf-8", newline="\n") as f:
        f.write(licence_file())


if __name__ == "__main__":
    main(sys.argv[1:])
