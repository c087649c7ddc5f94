"""Compares a screenshot of the game with the pictures under data/ it should show.

Every check counts only the picture's fully opaque pixels (the others blend with what lies
beneath) and passes when enough of them match within a small tolerance; it prints what it found
and exits 0 on a pass, 1 otherwise.

  picture SHOT PICTURE X Y MIN        PICTURE drawn with its top-left corner at (X, Y)
  hovered SHOT NORMAL HOVER X Y MIN   NORMAL with the translucent HOVER drawn over it at (X, Y)
  backdrop SHOT PICTURE TOP MIN       PICTURE drawn at (-dx, 0), dx 1..20, judged below TOP;
                                      prints dx
  tiles SHOT MAPFILE TEXTURES MIN     the map's plain cells (no detail tile, free) drawn from
                                      TEXTURES/<base>.png; MIN is the share of cells that match
"""
import sys

import numpy
from PIL import Image

TOLERANCE = 8


def load(path):
    return numpy.asarray(Image.open(path).convert("RGBA"), dtype=numpy.int16)


def share_matching(shot, picture, x, y, expected=None, rows=None):
    """Share of PICTURE's opaque pixels found at (x, y) in SHOT (arrays of rows of RGBA).
    expected, an array shaped like PICTURE, gives the colours to look for instead of the
    picture's own; rows (a range) limits the picture rows compared."""
    sh, sw = shot.shape[:2]
    h, w = picture.shape[:2]
    want = picture if expected is None else expected
    top, bottom = (rows.start, rows.stop) if rows is not None else (0, h)
    # The part of the picture that falls on the screenshot.
    top, bottom = max(top, -y), min(bottom, h, sh - y)
    left, right = max(0, -x), min(w, sw - x)
    if top >= bottom or left >= right:
        return 0.0
    opaque = picture[top:bottom, left:right, 3] == 255
    counted = int(opaque.sum())
    if counted == 0:
        return 0.0
    seen = shot[y + top:y + bottom, x + left:x + right, :3]
    close = (numpy.abs(seen - want[top:bottom, left:right, :3]) <= TOLERANCE).all(axis=2)
    return int((close & opaque).sum()) / counted


def check(found, minimum, what):
    print(f"{what}: {found:.3f} (at least {minimum})")
    return 0 if found >= minimum else 1


def picture(shot, path, x, y, minimum):
    return check(share_matching(load(shot), load(path), int(x), int(y)), float(minimum), path)


def hovered(shot, normal_path, hover_path, x, y, minimum):
    normal, hover = load(normal_path), load(hover_path)
    blended = normal.copy()
    h, w = min(normal.shape[0], hover.shape[0]), min(normal.shape[1], hover.shape[1])
    alpha = hover[:h, :w, 3:4] / 255
    blended[:h, :w, :3] = numpy.round(hover[:h, :w, :3] * alpha + normal[:h, :w, :3] * (1 - alpha))
    return check(share_matching(load(shot), normal, int(x), int(y), expected=blended),
                 float(minimum), f"{normal_path} under {hover_path}")


def backdrop(shot, path, top, minimum):
    screen, picture_ = load(shot), load(path)
    rows = range(int(top), min(picture_.shape[0], screen.shape[0]))
    best_dx, best = None, -1.0
    for dx in range(1, 21):
        found = share_matching(screen, picture_, -dx, 0, rows=rows)
        if found > best:
            best_dx, best = dx, found
    print(f"backdrop at x = -{best_dx}: {best:.3f} (at least {minimum})")
    return 0 if best >= float(minimum) else 1


def tiles(shot, map_path, textures, minimum):
    screen = load(shot)
    with open(map_path) as f:
        numbers = [int(t) for t in f.read().split()]
    columns, rows = numbers[0], numbers[1]
    cells = numbers[2:]
    pictures = {}
    plain = matching = 0
    for row in range(rows):
        for column in range(columns):
            i = 3 * (row * columns + column)
            base, detail, logic = cells[i:i + 3]
            if base == 0 or detail != 0 or logic != 0:
                continue
            if base not in pictures:
                pictures[base] = load(f"{textures}/{base}.png")
            tile = pictures[base]
            plain += 1
            th, tw = tile.shape[:2]
            if share_matching(screen, tile, column * tw, row * th) >= 0.95:
                matching += 1
    return check(matching / plain if plain else 0.0, float(minimum), f"{matching} of {plain} plain cells")


def main(argv):
    commands = {"picture": picture, "hovered": hovered, "backdrop": backdrop, "tiles": tiles}
    if len(argv) < 2 or argv[1] not in commands:
        print(__doc__)
        return 2
    return commands[argv[1]](*argv[2:])


if __name__ == "__main__":
    sys.exit(main(sys.argv))
