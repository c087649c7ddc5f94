"""Reads the game's 800 x 600 picture back out of a screenshot of a scaled window.

  blocks SHOT FACTOR OUT      every FACTOR x FACTOR block of SHOT is one colour (each game pixel
                              an exact square); writes one pixel a block to OUT
  bars SHOT X Y W H OUT       everything outside the rectangle is black and its edges are not;
                              writes the rectangle scaled down to 800 x 600 to OUT
Prints what it found; exit 0 on a pass, 1 otherwise.
"""
import sys

from PIL import Image


def blocks(shot, factor, out):
    factor = int(factor)
    image = Image.open(shot).convert("RGB")
    w, h = image.size
    px = image.load()
    uneven = 0
    for y in range(0, h - h % factor, factor):
        for x in range(0, w - w % factor, factor):
            first = px[x, y]
            if any(px[x + dx, y + dy] != first for dy in range(factor) for dx in range(factor)):
                uneven += 1
    total = (w // factor) * (h // factor)
    picture = Image.new("RGB", (w // factor, h // factor))
    picture.putdata([px[x * factor, y * factor] for y in range(h // factor) for x in range(w // factor)])
    picture.save(out)
    print(f"{total - uneven} of {total} blocks of {factor} x {factor} are one colour")
    return 0 if uneven == 0 else 1


def bars(shot, x, y, w, h, out):
    x, y, w, h = int(x), int(y), int(w), int(h)
    image = Image.open(shot).convert("RGB")
    sw, sh = image.size
    px = image.load()
    lit = 0
    for sy in range(sh):
        for sx in range(sw):
            if not (x <= sx < x + w and y <= sy < y + h) and px[sx, sy] != (0, 0, 0):
                lit += 1
    edges = {
        "left": [px[x, sy] for sy in range(y, y + h)],
        "right": [px[x + w - 1, sy] for sy in range(y, y + h)],
        "top": [px[sx, y] for sx in range(x, x + w)],
        "bottom": [px[sx, y + h - 1] for sx in range(x, x + w)],
    }
    dark = [name for name, line in edges.items() if all(p == (0, 0, 0) for p in line)]
    image.crop((x, y, x + w, y + h)).resize((800, 600), Image.BOX).save(out)
    print(f"{lit} pixels lit outside {w} x {h} at ({x}, {y}); edges all black: {dark or 'none'}")
    return 0 if lit == 0 and not dark else 1


def main(argv):
    commands = {"blocks": blocks, "bars": bars}
    if len(argv) < 2 or argv[1] not in commands:
        print(__doc__)
        return 2
    return commands[argv[1]](*argv[2:])


if __name__ == "__main__":
    sys.exit(main(sys.argv))
