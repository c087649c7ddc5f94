#!/usr/bin/python3
"""The pictures of the logic tileset that map makers paint in Tiled.

Run: /usr/bin/python3 tools/tiled/gen_logic_tiles.py [--out FILE]
Writes FILE (default tools/tiled/logic.png): tiles of 32 x 32 in rows of 10,
tile n standing for logic value n (the picture is 10 x 11 tiles; the nine
after tile 100 stay empty):

  0        free      a thin green frame
  1        blocked   a red cross on a red veil
  2 .. 100 warp      a violet veil with the number of the map it leads to,
                     01 to 99 (logic value n leads to map n - 1)

The tiles are see-through so the map shows under the logic layer. Every run
writes the same bytes.
"""
import argparse
import os

from PIL import Image

T = 32
COLUMNS = 10
COUNT = 101

GREEN = (89, 200, 80, 255)
RED = (215, 40, 48, 255)
RED_VEIL = (215, 40, 48, 96)
VIOLET_VEIL = (118, 66, 138, 150)
WHITE = (255, 255, 255, 255)
NIGHT = (20, 12, 28, 255)

# Digits as 3 x 5 pixel maps, drawn at twice that size.
DIGITS = {
    "0": ["###", "#.#", "#.#", "#.#", "###"],
    "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["###", "..#", "###", "#..", "###"],
    "3": ["###", "..#", ".##", "..#", "###"],
    "4": ["#.#", "#.#", "###", "..#", "..#"],
    "5": ["###", "#..", "###", "..#", "###"],
    "6": ["###", "#..", "###", "#.#", "###"],
    "7": ["###", "..#", ".#.", ".#.", ".#."],
    "8": ["###", "#.#", "###", "#.#", "###"],
    "9": ["###", "#.#", "###", "..#", "###"],
}
SCALE = 2


def fill(tile, colour):
    for y in range(T):
        for x in range(T):
            tile.putpixel((x, y), colour)


def frame(tile, colour, inset=1):
    for i in range(inset, T - inset):
        for p in ((i, inset), (i, T - 1 - inset), (inset, i), (T - 1 - inset, i)):
            tile.putpixel(p, colour)


def cross(tile, colour):
    """Two strokes two pixels wide from corner to corner, 6 pixels in."""
    for i in range(6, T - 7):
        for d in (0, 1):
            tile.putpixel((i + d, i), colour)
            tile.putpixel((T - 1 - i - d, i), colour)


def text(tile, digits, ox, oy):
    """Draws digits with a one-pixel dark outline so they read on any ground."""
    lit = set()
    for k, ch in enumerate(digits):
        for row, line in enumerate(DIGITS[ch]):
            for col, mark in enumerate(line):
                if mark == "#":
                    for dy in range(SCALE):
                        for dx in range(SCALE):
                            lit.add((ox + (k * 4 + col) * SCALE + dx, oy + row * SCALE + dy))
    for x, y in lit:
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                if (x + dx, y + dy) not in lit:
                    tile.putpixel((x + dx, y + dy), NIGHT)
    for p in lit:
        tile.putpixel(p, WHITE)


def logic_tile(n):
    tile = Image.new("RGBA", (T, T), (0, 0, 0, 0))
    if n == 0:
        frame(tile, GREEN)
    elif n == 1:
        fill(tile, RED_VEIL)
        frame(tile, RED, 0)
        cross(tile, RED)
    else:
        fill(tile, VIOLET_VEIL)
        label = "%02d" % (n - 1)
        width = (len(label) * 4 - 1) * SCALE
        text(tile, label, (T - width) // 2, (T - 5 * SCALE) // 2)
    return tile


def sheet():
    rows = (COUNT + COLUMNS - 1) // COLUMNS
    out = Image.new("RGBA", (COLUMNS * T, rows * T), (0, 0, 0, 0))
    for n in range(COUNT):
        out.paste(logic_tile(n), ((n % COLUMNS) * T, (n // COLUMNS) * T))
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description="draws the logic tileset's pictures")
    ap.add_argument("--out", default=os.path.join(here, "logic.png"))
    args = ap.parse_args()
    sheet().save(args.out, optimize=True)


if __name__ == "__main__":
    main()
