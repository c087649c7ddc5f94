#!/usr/bin/python3
"""Draws what the hero finds and carries: the healing potion, the two halves of
the seal the dark elves hold, the sealed door of the ruins (shut and open),
and the glint that shows a dropped half.

Every figure is a pixel map: rows of palette letters, one letter a pixel. The
seal is drawn whole and split along a crack into its two halves, so the
halves fit together as the door's seal shows them.

    /usr/bin/python3 tools/gen_items.py --out data [--sheet preview.png]

Writes DIR/img/items/potion.png, seal_left.png, seal_right.png (32 x 32, the
figure centred, transparent around it), door_sealed.png, door_open.png
(32 x 32, one map cell) and glint.png (7 x 7).
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import db32  # noqa: E402
import pixmaps  # noqa: E402
from pixmaps import blank, paste, save  # noqa: E402
from PIL import Image  # noqa: E402

KEY = {
    'k': db32.BLACK, 'n': db32.NIGHT, 'p': db32.PLUM, 'b': db32.BARK,
    'w': db32.WOOD, 'o': db32.ORANGE, 't': db32.TAN, 's': db32.SKIN,
    'y': db32.YELLOW, 'i': db32.INDIGO, 'c': db32.SKY, 'C': db32.CYAN,
    'I': db32.ICE, 'W': db32.WHITE, 'E': db32.STEEL, 'G': db32.GREY,
    'D': db32.DIM, 'N': db32.STONE, 'V': db32.VIOLET, 'R': db32.RED,
    'r': db32.ROSE, 'P': db32.PINK, 'Y': db32.BRASS, 'u': db32.NAVY_BLUE,
}

CELL = 32

# A round-bellied flask of red draught, corked; light from the top left.
POTION = [
    "....nnnnnn....",
    "....nwwwbn....",
    "....nwwwbn....",
    "....nnnnnn....",
    ".....nIEn.....",
    ".....nIEn.....",
    "....nIEEEn....",
    "...nIEEEEEn...",
    "..nIEEEEEEEn..",
    ".nIrrrrrrrrRn.",
    ".nIrPrrrrrrRn.",
    "nIrPrrrrrrrRRn",
    "nIrrrrrrrrrRRn",
    "nIrrrrrrrrRRRn",
    "nIrrrrrrrRRRRn",
    "nErrrrrrRRRRpn",
    ".nRrrrrRRRRpn.",
    "..nRRRRRRRpn..",
    "...nnnnnnnn...",
]

# The seal: a brass disc with the elves' rune, 20 pixels across. Drawn whole; the crack below
# parts it into the half elf A carries (left) and the half elf B carries (right).
SEAL = [
    ".......bbbbbb.......",
    ".....bbYYYYYYbb.....",
    "....bYyyttttooYb....",
    "...bYyttttttoooYb...",
    "..bYyttttbbttoooYb..",
    ".bYytttttbbttooowYb.",
    ".bYytttbbbbbbooowYb.",
    "bYytttttbbttoooowwYb",
    "bYyttttbbbbtoooowwYb",
    "bYyttttbttbtoooowwYb",
    "bYytttbbttbbooowwwYb",
    "bYyttttbttbtoooowwYb",
    "bYytttttbbtooooowwYb",
    ".bYyttttbboooooowYb.",
    ".bYytttooooooooowYb.",
    "..bYyooooooooowwYb..",
    "...bYoooooooowwYb...",
    "....bYwwwwwwwwYb....",
    ".....bbYYYYYYbb.....",
    ".......bbbbbb.......",
]
# Column where the crack runs in each row of the seal: pixels left of it are the left half's.
CRACK = [10, 10, 9, 9, 10, 11, 11, 10, 9, 9, 10, 11, 11, 10, 9, 9, 10, 10, 10, 10]

GLINT = [
    "...W...",
    "...I...",
    "..IWI..",
    "WIWWWIW",
    "..IWI..",
    "...I...",
    "...W...",
]


def pixmap(rows):
    return pixmaps.pixmap(rows, KEY)


def centred(src, w=CELL, h=CELL, dy=0):
    return paste(blank(w, h), src, (w - len(src[0])) // 2, (h - len(src)) // 2 + dy)


def seal_half(left):
    """One half of the seal: the pixels on its side of the crack, the broken edge darkened."""
    seal = pixmap(SEAL)
    half = blank(len(seal[0]), len(seal))
    for y, row in enumerate(seal):
        for x, ch in enumerate(row):
            mine = x < CRACK[y] if left else x >= CRACK[y]
            if ch != '.' and mine:
                edge = x == CRACK[y] - 1 if left else x == CRACK[y]
                half[y][x] = 'b' if edge else ch
    return half


def door(opened):
    """A stone arch in the ruins' wall with a plank door, the seal's socket at its heart; open,
    the planks are gone and the passage glows."""
    m = blank(CELL, CELL)

    def within(x, y, half_width, radius):
        # A round-topped opening: straight sides, a half circle over row 16.
        dx = x - 15.5
        if abs(dx) > half_width:
            return False
        return y >= 16 or dx * dx + (y - 16) ** 2 <= radius * radius

    for y in range(CELL):
        for x in range(CELL):
            if within(x, y, 12, 12.5):
                # Light from the top left: the stones of the left and the crown are lighter.
                m[y][x] = 'G' if x < 12 and y < 20 else 'N'
                if not within(x, y, 11, 11.5):
                    m[y][x] = 'D'
            if within(x, y, 8, 8.5):
                if opened:
                    glow = abs(x - 15.5) + abs(y - 20) * 0.6
                    m[y][x] = 'V' if glow < 5 else ('i' if glow < 9 else 'n')
                else:
                    m[y][x] = 'b' if x in (8, 12, 19, 23) else 'w'
                    if y in (12, 26):
                        m[y][x] = 'n'
    # Steps under the arch
    for x in range(2, 30):
        m[30][x] = 'D'
        m[31][x] = 'n'
    for x in range(4, 28):
        m[29][x] = 'G' if x < 16 else 'N'
    if not opened:
        # The empty socket the two halves fit: a dark ring with a faint rune.
        socket = pixmap([
            "..nnnn..",
            ".nYbbYn.",
            "nYbYYbYn",
            "nbYbbYbn",
            "nbYbbYbn",
            "nYbYYbYn",
            ".nYbbYn.",
            "..nnnn..",
        ])
        paste(m, socket, 12, 15)
    else:
        # The seal whole again, set in light.
        small = pixmap([
            "..YYYY..",
            ".YyttoY.",
            "YyttbooY",
            "YytbbooY",
            "YytboowY",
            "YyoboowY",
            ".YoowwY.",
            "..YYYY..",
        ])
        paste(m, small, 12, 15)
    return m


def to_image(m):
    return pixmaps.to_image(m, KEY)


def pictures():
    return {
        'potion.png': centred(pixmap(POTION), dy=1),
        'seal_left.png': centred(seal_half(True)),
        'seal_right.png': centred(seal_half(False)),
        'door_sealed.png': door(False),
        'door_open.png': door(True),
        'glint.png': pixmap(GLINT),
    }


def main():
    ap = argparse.ArgumentParser(description="draws the items, the sealed door and the glint")
    ap.add_argument('--out', default='data')
    ap.add_argument('--sheet', help='also write a preview sheet, 4x, to this file')
    args = ap.parse_args()
    made = pictures()
    for name, m in made.items():
        save(to_image(m), os.path.join(args.out, 'img', 'items', name))
    if args.sheet:
        sheet = Image.new('RGBA', (len(made) * 40 * 4, 40 * 4), db32.rgba(db32.SLATE))
        for k, m in enumerate(made.values()):
            img = to_image(m).resize((len(m[0]) * 4, len(m) * 4), Image.NEAREST)
            sheet.alpha_composite(img, (k * 160 + 8, 8))
        sheet.save(args.sheet)


if __name__ == '__main__':
    main()
