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

from PIL import Image

TOLERANCE = 8


def load(path):
    return Image.open(path).convert("RGBA")


def close(a, b):
    return all(abs(a[i] - b[i]) <= TOLERANCE for i in range(3))


def share_matching(shot, picture, x, y, expected=None, rows=None):
    """Share of PICTURE's opaque pixels found at (x, y) in SHOT. expected(px, py) may give the
    colour to look for instead of the picture's own; rows limits the picture rows compared."""
    sw, sh = shot.size
    spx = shot.load()
    ppx = picture.load()
    w, h = picture.size
    counted = matched = 0
    for py in rows if rows is not None else range(h):
        for px in range(w):
            sx, sy = x + px, y + py
            if not (0 <= sx < sw and 0 <= sy < sh):
                continue
            colour = ppx[px, py]
            if colour[3] != 255:
                continue
            counted += 1
            want = expected(px, py) if expected else colour
            if close(spx[sx, sy], want):
                matched += 1
    return matched / counted if counted else 0.0


def check(found, minimum, what):
    print(f"{what}: {found:.3f} (at least {minimum})")
    return 0 if found >= minimum else 1


def picture(shot, path, x, y, minimum):
    return check(share_matching(load(shot), load(path), int(x), int(y)), float(minimum), path)


def hovered(shot, normal_path, hover_path, x, y, minimum):
    normal, hover = load(normal_path), load(hover_path)
    hpx = hover.load()

    def blended(px, py):
        n = normal.getpixel((px, py))
        if px >= hover.size[0] or py >= hover.size[1]:
            return n
        h = hpx[px, py]
        a = h[3] / 255
        return tuple(round(h[i] * a + n[i] * (1 - a)) for i in range(3))

    return check(share_matching(load(shot), normal, int(x), int(y), expected=blended),
                 float(minimum), f"{normal_path} under {hover_path}")


def backdrop(shot, path, top, minimum):
    screen, picture_ = load(shot), load(path)
    rows = range(int(top), min(picture_.size[1], screen.size[1]))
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
            if share_matching(screen, tile, column * tile.size[0], row * tile.size[1]) >= 0.95:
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
