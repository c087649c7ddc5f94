#!/usr/bin/python3
"""Draws a map file the way the game does, to look at it before the game can.

Run: /usr/bin/python3 tools/preview_map.py MAP.txt OUT.png [--data DIR] [--scale N]

Cell by cell, rows from the top: the base tile, then the detail tile (tile 0
draws nothing), then warp picture 01 on every warp cell. The picture is 800
pixels wide and as tall as the map; the game's panel covers y 544 and below.
Pictures come from DIR/img (DIR defaults to data). The map is read with
mapcheck's reader, so a file that stops early shows only what the game reads.
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mapcheck  # noqa: E402

from PIL import Image  # noqa: E402


def render(map_path, data="data"):
    m = mapcheck.read_map(map_path)
    tiles = {}
    for n in range(1, 15):
        p = os.path.join(data, "img", "texture", f"{n}.png")
        if os.path.exists(p):
            tiles[n] = Image.open(p).convert("RGBA")
    warp = Image.open(os.path.join(data, "img", "warp_anim", "01.png")).convert("RGBA")
    tw, th = tiles[1].size
    rows = max(m.rows or 0, 17) if m.rows and m.rows > 0 else 17
    # the game clears to grey before it draws the map
    img = Image.new("RGBA", (800, max(rows * th, 544)), (128, 128, 128, 255))
    for r in range(m.rows or 0):
        for c in range(m.columns or 0):
            cell = m.cells.get((c, r))
            if cell is None:
                continue
            for t in cell[:2]:
                if t in tiles:
                    img.alpha_composite(tiles[t], (c * tw, r * th))
    for (c, r), cell in m.cells.items():
        if cell[2] >= 2:
            img.alpha_composite(warp, (c * tw, r * th))
    return img


def main():
    ap = argparse.ArgumentParser(description="renders a map file to a PNG")
    ap.add_argument("map")
    ap.add_argument("out")
    ap.add_argument("--data", default="data")
    ap.add_argument("--scale", type=int, default=1)
    args = ap.parse_args()
    img = render(args.map, args.data)
    if args.scale > 1:
        img = img.resize((img.width * args.scale, img.height * args.scale), Image.NEAREST)
    img.save(args.out, optimize=False)


if __name__ == "__main__":
    main()
