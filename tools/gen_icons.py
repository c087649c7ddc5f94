#!/usr/bin/python3
"""Draws the desktop icons: the window icon's badge at every size the hicolor
theme asks of an application (16, 32, 48, 64, 128 and 256 pixels), and the
192 and 512 pixels an installed web page asks of its manifest.

The badge is the hero's head and shoulders on a dark round field with a brass
rim.  Pixel art must keep its hard edges, so no size is resampled smoothly:

- 16 is redrawn, the face a pixel map of its own, since the hero's 20-pixel
  bust cannot shrink to it;
- 32 is the window icon itself (gen_characters.py), so the desktop and the
  window show the same picture;
- 48 is redrawn: the rim drawn at 48, the bust at twice its size, cropped to
  a portrait by the field;
- 64, 128, 192, 256 and 512 are the 32-pixel badge enlarged 2, 4, 6, 8 and 16
  times, each pixel a square block.

    /usr/bin/python3 tools/gen_icons.py --out data
writes data/icons/hicolor/NxN/apps/org.quendrath.Quendrath.png.
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import db32  # noqa: E402
import gen_characters as chars  # noqa: E402
from PIL import Image  # noqa: E402

APP_ID = 'org.quendrath.Quendrath'
SIZES = (16, 32, 48, 64, 128, 192, 256, 512)
# Sizes made by enlarging the 32-pixel badge, with their factor.
ENLARGED = {64: 2, 128: 4, 192: 6, 256: 8, 512: 16}

# The face for 16 pixels: hair, eyes, the red cloak with its blue tunic.
FACE_16 = chars.pixmap([
    "..bbbbbb..",
    ".bwwwwwwb.",
    "bwttwwwwwb",
    "bwwsswsswb",
    "bwssssssbb",
    "bwsnssnswb",
    ".bssssssb.",
    "..bsttsb..",
    "pRRbssbRRp",
    "RRRYyyYRRR",
    "RRRiBBiRRR",
])


def badge(size, rim, lit_centre, lit_radius):
    """The round field and its rim, drawn pixel by pixel at this size.

    Returns the picture and the radius inside the rim, where the figure goes."""
    img = Image.new('RGBA', (size, size), (0, 0, 0, 0))
    px = img.load()
    c = (size - 1) / 2.0
    outer = size / 2.0 - 0.5
    inner = outer - 2 * rim
    for y in range(size):
        for x in range(size):
            d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
            if d > outer:
                continue
            if d > outer - rim:
                colour = db32.OLIVE
            elif d > inner:
                # The light falls from the top left onto the rim's upper half.
                colour = db32.BRASS if x + y < size else db32.OLIVE
            else:
                lit = ((x - lit_centre) ** 2 + (y - lit_centre) ** 2) ** 0.5
                if lit < lit_radius or (lit < lit_radius * 1.28 and (x + y) % 2 == 0):
                    colour = db32.INDIGO
                else:
                    colour = db32.NIGHT
            px[x, y] = db32.rgba(colour)
    return img, inner


def put_figure(img, figure, left, top, scale, radius):
    """Paints the figure's letters, each a scale x scale block, inside the field."""
    px = img.load()
    c = (img.width - 1) / 2.0
    for j, row in enumerate(figure):
        for i, ch in enumerate(row):
            if ch == '.':
                continue
            for dy in range(scale):
                for dx in range(scale):
                    x, y = left + i * scale + dx, top + j * scale + dy
                    if ((x - c) ** 2 + (y - c) ** 2) ** 0.5 <= radius:
                        px[x, y] = db32.rgba(chars.KEY[ch])


def icon_16():
    img, inner = badge(16, 1, 4.5, 4.5)
    put_figure(img, FACE_16, 3, 3, 1, inner + 0.5)
    return img


def icon_48():
    img, inner = badge(48, 2, 14, 13)
    bust = chars.blank(chars.HERO_CANVAS_W, 21)
    chars.paste(bust, chars.HERO_DOWN_BODY[:21], 0, 0)
    # Twice as large, the bust is 40 wide: its head sits in the upper middle, the cloak runs
    # out under the rim.
    put_figure(img, bust, 4, 6, 2, inner)
    return img


def icons():
    base = chars.icon_image()
    made = {16: icon_16(), 32: base, 48: icon_48()}
    for size, factor in ENLARGED.items():
        made[size] = base.resize((size, size), Image.NEAREST)
    return made


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--out', default='data', help='the data folder to write into')
    args = parser.parse_args()
    for size, img in icons().items():
        path = os.path.join(args.out, 'icons', 'hicolor', '%dx%d' % (size, size), 'apps',
                            APP_ID + '.png')
        chars.save(img, path)


if __name__ == '__main__':
    main()
