#!/usr/bin/python3
"""World pictures: the 14 map tiles, the warp shimmer and the destination marker.

Run: /usr/bin/python3 tools/gen_world.py --out DIR   (DIR defaults to data)

Writes DIR/img/texture/1.png .. 14.png (32 x 32), DIR/img/warp_anim/01.png ..
06.png (32 x 32) and DIR/img/sign.png (10 x 10). Every run writes the same
bytes: all randomness comes from fixed seeds and the PNGs carry no text chunks.

Tile numbers (the numbers the map files use):

  no  name          kind    used for
   1  grass         base    plain ground; also sets the game's tile size
   2  dirt path     base    roads and trails (walkable)
   3  flagstones    base    ruin floors, courtyards (walkable)
   4  water         base    ponds and streams (always blocked)
   5  sand          base    banks and shores (walkable)
   6  bridge        base    planks over water, rails along top and bottom
   7  forest floor  base    dark leafy ground of the forest (walkable)
   8  tree          detail  blocks; crowns touch their neighbours in a wood
   9  bush          detail  blocks; a low berry shrub
  10  rocks         detail  blocks; a boulder with a pebble
  11  flowers       detail  walkable decoration
  12  ruin pillar   detail  blocks; a broken column
  13  wall          detail  blocks; a stone wall block (top and front face)
  14  portal rune   detail  the carved ring under a warp cell

Base tiles are fully opaque and tile seamlessly with themselves; detail tiles
are transparent around their object and are drawn over a base tile.

Ground textures are made from noise with fixed seeds; objects are pixel maps
(one letter a pixel) so they keep a hand-drawn look.
"""
import argparse
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import db32  # noqa: E402

from PIL import Image  # noqa: E402

T = 32  # tile size

# Letters of the pixel maps: '.' is transparent, every other letter a DB32 colour.
LETTERS = {
    "k": db32.BLACK, "n": db32.NIGHT, "p": db32.PLUM, "b": db32.BARK,
    "w": db32.WOOD, "o": db32.ORANGE, "t": db32.TAN, "s": db32.SKIN,
    "y": db32.YELLOW, "l": db32.LIME, "g": db32.GREEN, "e": db32.TEAL,
    "m": db32.MOSS, "v": db32.OLIVE, "d": db32.SLATE, "i": db32.INDIGO,
    "u": db32.NAVY_BLUE, "B": db32.BLUE, "S": db32.SKY, "c": db32.CYAN,
    "I": db32.ICE, "W": db32.WHITE, "z": db32.STEEL, "G": db32.GREY,
    "D": db32.DIM, "T": db32.STONE, "V": db32.VIOLET, "R": db32.RED,
    "r": db32.ROSE, "P": db32.PINK, "a": db32.SAGE, "h": db32.BRASS,
}

BASE_TILES = (1, 2, 3, 4, 5, 6, 7)
DETAIL_TILES = (8, 9, 10, 11, 12, 13, 14)


# ---------------------------------------------------------------- helpers

def new(fill=None):
    colour = (0, 0, 0, 0) if fill is None else db32.rgba(LETTERS[fill])
    return Image.new("RGBA", (T, T), colour)


def put(img, x, y, letter, wrap=True):
    w, h = img.size
    if wrap:
        x %= w
        y %= h
    elif not (0 <= x < w and 0 <= y < h):
        return
    img.putpixel((x, y), db32.rgba(LETTERS[letter]))


def stamp(img, rows, ox, oy, swap=None):
    """Draws a pixel map with its top-left corner at (ox, oy); '.' leaves the
    picture as it is. swap renames letters (a palette swap of the same map)."""
    width = len(rows[0])
    for r in rows:
        assert len(r) == width, (rows, r)
    for j, row in enumerate(rows):
        for i, ch in enumerate(row):
            if ch == ".":
                continue
            if swap:
                ch = swap.get(ch, ch)
            put(img, ox + i, oy + j, ch, wrap=False)


def speckle(img, rng, count, marks):
    """Scatters small marks (lists of (dx, dy, letter)) with wrap-around, so
    the tile repeats without a seam. Keeps marks apart to avoid clumps that
    would make the repetition of the tile visible."""
    placed = []
    tries = 0
    while len(placed) < count and tries < count * 60:
        tries += 1
        x, y = rng.randrange(T), rng.randrange(T)
        ok = True
        for px, py in placed:
            dx = min(abs(px - x), T - abs(px - x))
            dy = min(abs(py - y), T - abs(py - y))
            if dx * dx + dy * dy < 25:
                ok = False
                break
        if not ok:
            continue
        placed.append((x, y))
        for dx, dy, letter in rng.choice(marks):
            put(img, x + dx, y + dy, letter)


# ---------------------------------------------------------------- base tiles

def grass(seed=11):
    img = new("g")
    rng = random.Random(seed)
    tufts = [
        [(0, 0, "m"), (2, 0, "m"), (1, -1, "m")],
        [(0, 0, "m"), (1, -1, "m")],
        [(0, 0, "e"), (1, 0, "m"), (1, -1, "m"), (2, -2, "m")],
    ]
    lights = [[(0, 0, "l")], [(0, 0, "l"), (1, -1, "l")], [(0, 0, "l"), (0, -1, "l")]]
    speckle(img, rng, 11, tufts)
    speckle(img, rng, 9, lights)
    return img


def path(seed=22):
    img = new("w")
    rng = random.Random(seed)
    # soft mottling first, pebbles on top
    for _ in range(70):
        put(img, rng.randrange(T), rng.randrange(T), rng.choice("hhb"))
    pebbles = [
        [(0, 0, "t"), (1, 0, "t"), (0, 1, "b"), (1, 1, "b")],
        [(0, 0, "t"), (0, 1, "b")],
        [(0, 0, "s"), (1, 0, "t"), (2, 0, "t"), (0, 1, "b"), (1, 1, "b"), (2, 1, "b")],
    ]
    speckle(img, rng, 9, pebbles)
    return img


def flagstones(seed=33):
    """Pale flagstones of uneven size. The stones are the cells of a
    wrapped Voronoi pattern with the chessboard distance, which gives cut,
    roughly square slabs and joints that run across tile borders unbroken."""
    rng = random.Random(seed)
    seeds = [(3, 4), (19, 2), (10, 15), (27, 14), (4, 25), (18, 26), (29, 29)]
    fills = ["z"] * 7

    def dist(x, y, sx, sy):
        dx = min(abs(x - sx), T - abs(x - sx))
        dy = min(abs(y - sy), T - abs(y - sy))
        return max(dx, dy * 1.15)

    owner = [[0] * T for _ in range(T)]
    for y in range(T):
        for x in range(T):
            ds = sorted((dist(x, y, sx, sy), i) for i, (sx, sy) in enumerate(seeds))
            owner[y][x] = ds[0][1]
    img = new("z")
    for y in range(T):
        for x in range(T):
            me = owner[y][x]
            right = owner[y][(x + 1) % T]
            down = owner[(y + 1) % T][x]
            left = owner[y][(x - 1) % T]
            up = owner[(y - 1) % T][x]
            if right != me or down != me:
                letter = "D"            # the joint, on each stone's lower right
            elif left != me or up != me:
                letter = "I" if fills[me] == "z" else "z"   # lit upper-left rim
            else:
                letter = fills[me]
            put(img, x, y, letter)
    # wear: scattered darker grains, two cracks, moss in some joints
    for _ in range(26):
        x, y = rng.randrange(T), rng.randrange(T)
        if img.getpixel((x, y))[:3] in (db32.STEEL, db32.GREY):
            put(img, x, y, "G" if img.getpixel((x, y))[:3] == db32.STEEL else "D")
    for dx, dy in [(0, 0), (1, 1), (2, 1), (3, 2), (3, 3)]:
        put(img, 8 + dx, 18 + dy, "D")
    for dx, dy in [(0, 0), (1, 0), (2, 1)]:
        put(img, 22 + dx, 6 + dy, "G")
    moss = 0
    for y in range(T):
        for x in range(T):
            if img.getpixel((x, y))[:3] == db32.DIM and rng.random() < 0.06 and moss < 9:
                put(img, x, y, "a")
                moss += 1
    return img


def water(seed=44):
    img = new("u")
    rng = random.Random(seed)
    deep = [[(0, 0, "i"), (1, 0, "i"), (2, 0, "i")], [(0, 0, "i"), (1, 0, "i")]]
    speckle(img, rng, 8, deep)
    waves = [
        [(0, 0, "B"), (1, -1, "S"), (2, -1, "S"), (3, -1, "S"), (4, 0, "B")],
        [(0, 0, "B"), (1, -1, "S"), (2, -1, "c"), (3, 0, "B")],
        [(0, 0, "S"), (1, 0, "S")],
    ]
    speckle(img, rng, 7, waves)
    return img


def sand(seed=55):
    img = new("t")
    rng = random.Random(seed)
    for _ in range(40):
        put(img, rng.randrange(T), rng.randrange(T), "s")
    for _ in range(22):
        put(img, rng.randrange(T), rng.randrange(T), "h")
    ripples = [[(0, 0, "h"), (1, 0, "h"), (2, 0, "h")], [(0, 0, "s"), (1, 0, "s"), (2, 0, "h")]]
    speckle(img, rng, 6, ripples)
    return img


def bridge(seed=66):
    img = new("w")
    rng = random.Random(seed)
    # planks run across the way, four pixels wide each
    for px in range(0, T, 4):
        for y in range(T):
            put(img, px, y, "t" if y % 11 else "w")
            put(img, px + 3, y, "b")
        # a knot or a nail on some planks
        ky = rng.randrange(6, 26)
        put(img, px + 1, ky, "b")
        put(img, px + 2, ky, "h")
    # rails: dark edge, lit top, dark underside
    for x in range(T):
        for y, letter in [(0, "b"), (1, "t"), (2, "w"), (3, "b"),
                          (28, "b"), (29, "t"), (30, "w"), (31, "b")]:
            put(img, x, y, letter)
    for x in range(2, T, 16):  # rail posts
        for y in (1, 2, 29, 30):
            put(img, x, y, "b")
            put(img, x + 1, y, "h")
    return img


def forest_floor(seed=77):
    img = new("m")
    rng = random.Random(seed)
    for _ in range(60):
        put(img, rng.randrange(T), rng.randrange(T), "v")
    for _ in range(26):
        put(img, rng.randrange(T), rng.randrange(T), "e")
    leaves = [
        [(0, 0, "h"), (1, 0, "w")],
        [(0, 0, "h"), (0, 1, "w")],
        [(0, 0, "a"), (1, -1, "a")],
        [(0, 0, "g"), (1, -1, "g"), (-1, -1, "e")],
    ]
    speckle(img, rng, 12, leaves)
    return img


# ---------------------------------------------------------------- detail tiles

CLUMP_BIG = [
    ".....dddd.....",
    "...ddgllgdd...",
    "..dgllllllgd..",
    ".dgllllllgggd.",
    ".dglllllggggd.",
    "dgglllgggggmmd",
    "dggllggggggmmd",
    "dgggggggggmmmd",
    "dmgggggggmmmed",
    ".dmggggmmmmed.",
    ".dmmmmmmmeeed.",
    "..ddmmmeeedd..",
    "....dddddd....",
]

CLUMP_SMALL = [
    "...dddd...",
    ".ddglgmdd.",
    "dgllllggmd",
    "dglllgggmd",
    "dgglggggmd",
    "dggggggmmd",
    "dmggggmmed",
    ".dmmmmeed.",
    "..ddddd...",
]

TRUNK = [
    "..bbbb..",
    ".bwwwhb.",
    ".bwtwhb.",
    ".bwtwhb.",
    "bbwtwhbb",
    "bwwwwhhb",
    "bb.bb.bb",
]


def outline(img, letter):
    """Gives a figure built from overlapping lobes one dark outline: inner
    seams were drawn a shade darker than the fill, the silhouette gets the
    outline colour."""
    px = img.load()
    edge = []
    for y in range(T):
        for x in range(T):
            if px[x, y][3] == 0:
                continue
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                nx, ny = x + dx, y + dy
                if not (0 <= nx < T and 0 <= ny < T) or px[nx, ny][3] == 0:
                    edge.append((x, y))
                    break
    for x, y in edge:
        put(img, x, y, letter, wrap=False)


def tree():
    img = new()
    stamp(img, TRUNK, 12, 24)
    # back lobes first, in shade; the front lobes last and lit. Seams between
    # lobes are moss green, only the silhouette is outlined dark.
    back = {"d": "m", "l": "g", "g": "e", "m": "e", "e": "v"}
    front = {"d": "m"}
    for x, y in [(1, 6), (17, 6)]:
        stamp(img, CLUMP_BIG, x, y, back)
    for x, y in [(3, 1), (15, 0), (9, 3)]:
        stamp(img, CLUMP_BIG, x, y, front)
    for x, y in [(0, 11), (18, 11)]:
        stamp(img, CLUMP_BIG, x, y, front)
    stamp(img, CLUMP_BIG, 9, 10, front)
    stamp(img, CLUMP_SMALL, 4, 17, back)
    stamp(img, CLUMP_SMALL, 18, 17, back)
    stamp(img, TRUNK[:1], 12, 24)
    outline(img, "d")
    return img


def bush():
    img = new()
    swap = {"g": "e", "l": "g", "m": "m"}
    stamp(img, CLUMP_SMALL, 3, 14, swap)
    stamp(img, CLUMP_SMALL, 18, 13, swap)
    stamp(img, CLUMP_BIG, 9, 8, swap)
    stamp(img, CLUMP_SMALL, 10, 18, swap)
    for x, y in [(13, 12), (18, 16), (8, 19), (22, 17), (15, 22), (12, 14)]:
        stamp(img, ["Rr", "RR"], x, y)
        put(img, x, y, "r", wrap=False)
    return img


ROCK = [
    "........TTTTTTT...........",
    "......TTGzzzzGGTT.........",
    ".....TGzzzzzGGGGDT........",
    "....TGzzzzGGGGGGGDT.......",
    "...TGzzzGGGGGGGGGDDT......",
    "..TGzzGGGGGGGGGGDDDDT.....",
    "..TGzGGGGGGTGGGGGDDDT.....",
    ".TGzGGGGGGGGTGGGGDDDDT....",
    ".TGGGGGGGGGGGTTGDDDDDT....",
    ".TGGGGGGGGGGGGGDDDDDDT....",
    "TGGGGGGGGGGGGGDDDDDDDT....",
    "TGGGGGGGGGGGGDDDDDDDT.TTTT.",
    "TDGGGGGGGGGDDDDDDDDTTTGzGTT",
    "TDDGGGGGGDDDDDDDDDTTGzGGGDT",
    ".TDDDDDDDDDDDDDDDTTGGGGGDDT",
    "..TTDDDDDDDDDDDTTTDGGGDDDT.",
    "....TTTTTTTTTTTT.TTDDDDTT..",
    "...................TTTT....",
]


def rocks():
    img = new()
    # the pixel map above is 26 or 27 wide: pad it to a rectangle
    width = max(len(r) for r in ROCK)
    stamp(img, [r.ljust(width, ".") for r in ROCK], 2, 9)
    # moss on the shaded side
    for x, y in [(16, 22), (17, 22), (17, 21), (18, 22), (4, 21), (5, 22)]:
        put(img, x, y, "a", wrap=False)
    return img


FLOWER = [
    ".P.",
    "PyP",
    ".P.",
]


def flowers():
    img = new()
    tuft = ["l.l", ".m."]
    for x, y in [(3, 8), (24, 4), (14, 27), (27, 22), (7, 24)]:
        stamp(img, tuft, x, y)
    spots = [(5, 4, "P"), (11, 9, "W"), (20, 6, "y"), (16, 15, "P"), (7, 17, "W"),
             (24, 14, "W"), (12, 22, "y"), (21, 23, "P"), (4, 27, "y"), (27, 28, "W")]
    for x, y, colour in spots:
        put(img, x + 1, y + 3, "m", wrap=False)  # stem
        put(img, x + 1, y + 4, "m", wrap=False)
        centre = "o" if colour == "y" else "y"
        stamp(img, FLOWER, x, y, {"P": colour, "y": centre})
    return img


PILLAR = [
    "...TTT..TTTT....",
    "..TzzGT.TzGGT...",
    ".TzzzGGTTzGGDT..",
    "TzzzzGGGGGGGDDT.",
    "TTTTTTTTTTTTTTTT",
    ".TzGGGGGGGGGDT..",
    ".TTTTTTTTTTTTT..",
    "..TzGTGGTGGDT...",
    "..TzGTGGTGGDT...",
    "..TzGTGGTGGDT...",
    "..TzGTGGTGaDT...",
    "..TzGTGGTGaaT...",
    "..TzGTGGTGGDT...",
    "..TzGTGGTDGDT...",
    "..TzGTGGTDGDT...",
    "..TzGTGGTGGDT...",
    "..TzGTGGTGGDT...",
    "..TzGTGGTGGDT...",
    "..TaGTGGTGGDT...",
    "..TaaTGGTGGDT...",
    "..TzGTGGTGGDT...",
    "..TzGTGGTGGDT...",
    ".TTTTTTTTTTTTT..",
    ".TzzGGGGGGGDDT..",
    "TzzGGGGGGGGGDDT.",
    "TTTTTTTTTTTTTTTT",
    ".TTTTTTTTTTTTTT.",
]

RUBBLE = [
    ".TTT.",
    "TzGDT",
    "TGDDT",
    ".TTT.",
]


def pillar():
    img = new()
    stamp(img, PILLAR, 7, 3)
    stamp(img, RUBBLE, 23, 24)
    stamp(img, ["TT.", "GDT", "TT."], 3, 26)
    return img


def wall(seed=88):
    img = new()
    rng = random.Random(seed)
    # top face: rough dark capstones with moss, so a wall never reads as the
    # pale flagstone floor it stands on
    caps = [(0, 0, 12, 15), (12, 0, 23, 15), (23, 0, 32, 15)]
    for x0, y0, x1, y1 in caps:
        for y in range(y0, y1):
            for x in range(x0, x1):
                put(img, x, y, "D")
        for x in range(x0, x1):
            put(img, x, y0, "G")
            put(img, x, y1 - 1, "T")
        for y in range(y0, y1):
            put(img, x0, y, "G")
            put(img, x1 - 1, y, "T")
        for _ in range(5):
            put(img, rng.randrange(x0 + 2, x1 - 2), rng.randrange(y0 + 2, y1 - 2), "T")
    for x, y in [(3, 4), (4, 4), (4, 3), (5, 4), (14, 9), (15, 9), (15, 8), (26, 5), (27, 5),
                 (27, 6), (28, 5), (8, 11), (20, 3)]:
        put(img, x, y, "m")
    for x, y in [(4, 2), (15, 7), (27, 4)]:
        put(img, x, y, "a")
    # front face: courses of bricks in shadow, the lowest course darkest
    for y in range(15, 32):
        for x in range(T):
            put(img, x, y, "T")
    for y in (15, 20, 25, 31):
        for x in range(T):
            put(img, x, y, "d")
    for course, (y0, y1) in enumerate([(16, 20), (21, 25), (26, 31)]):
        off = (0, 6, 3)[course]
        for x in range(off, T + off, 9):
            for y in range(y0, y1):
                put(img, x, y, "d")
            put(img, x + 1, y0, "D")
            put(img, x + 2, y0, "D")
        if course == 2:
            for x in range(T):
                if rng.random() < 0.5:
                    put(img, x, y1 - 1, "d")
    # wear: chipped corners and a broken notch on the top edge
    for x, y in [(0, 0), (1, 0), (0, 1), (31, 0), (30, 0), (31, 1),
                 (16, 0), (17, 0), (18, 0), (17, 1)]:
        img.putpixel((x, y), (0, 0, 0, 0))
    for x, y in [(16, 1), (18, 1), (17, 2)]:
        put(img, x, y, "T")
    return img


def rune():
    img = new()
    cx = cy = 15.5
    for y in range(T):
        for x in range(T):
            d = math.hypot(x - cx, y - cy)
            if 12.0 <= d < 14.6:
                # the ring is carved dark stone, lit on its upper left
                lit = (x - cx) + (y - cy) < -8
                put(img, x, y, "G" if lit else "D")
            elif 11.0 <= d < 12.0 or 14.6 <= d < 15.6:
                put(img, x, y, "d")
            elif 7.4 <= d < 8.4 and (x + y) % 3:
                put(img, x, y, "V")        # a dotted inner circle of inlay
    # glyphs inlaid in the ring at the eight points of the compass
    for k in range(8):
        a = k * math.pi / 4
        gx, gy = int(cx + 13.3 * math.cos(a)), int(cy + 13.3 * math.sin(a))
        put(img, gx, gy, "c")
        put(img, gx + (1 if k % 4 else 0), gy + (0 if k % 4 else 1), "c")
    # the sigil in the middle: a violet diamond round a pale eye
    for dx, dy in [(0, -4), (1, -3), (2, -2), (3, -1), (4, 0), (3, 1), (2, 2), (1, 3), (0, 4),
                   (-1, 3), (-2, 2), (-3, 1), (-4, 0), (-3, -1), (-2, -2), (-1, -3)]:
        put(img, 15 + dx, 16 + dy, "V")
    for dx, dy in [(0, -1), (-1, 0), (0, 0), (1, 0), (0, 1)]:
        put(img, 15 + dx, 16 + dy, "c")
    put(img, 15, 16, "I")
    return img


def tiles():
    return {
        1: grass(), 2: path(), 3: flagstones(), 4: water(), 5: sand(),
        6: bridge(), 7: forest_floor(), 8: tree(), 9: bush(), 10: rocks(),
        11: flowers(), 12: pillar(), 13: wall(), 14: rune(),
    }


# ---------------------------------------------------------------- warp shimmer

GLOW = [db32.ICE, db32.CYAN, db32.SKY, db32.BLUE, db32.VIOLET]


def warp_frame(k):
    """Frame k of 0..5. The game plays 0..5 and back, so the frames only grow
    in size and brightness: played backwards they fade again, a breath."""
    s = (1 - math.cos(math.pi * k / 5)) / 2          # eased 0..1
    radius = 8.5 + 3.5 * s
    peak = 120 + 110 * s
    img = Image.new("RGBA", (T, T), (0, 0, 0, 0))
    cx = cy = 15.5
    for y in range(T):
        for x in range(T):
            d = math.hypot(x - cx, y - cy)
            ring = math.exp(-((d - radius) / 1.6) ** 2)
            inner = 0.35 * math.exp(-((d - radius * 0.45) / 1.2) ** 2) * s
            core = 0.25 * math.exp(-(d / 3.0) ** 2) * (0.4 + 0.6 * s)
            v = max(ring, inner, core)
            a = int(round(peak * v))
            if a < 14:
                continue
            # the hottest part of the glow is pale, its fringe violet
            idx = min(len(GLOW) - 1, int((1 - v) * len(GLOW)))
            r, g, b = GLOW[idx]
            img.putpixel((x, y), (r, g, b, a))
    # four motes ride the ring and brighten with it
    for m in range(4):
        ang = math.pi / 4 + m * math.pi / 2
        mx = int(round(cx + radius * math.cos(ang)))
        my = int(round(cy + radius * math.sin(ang)))
        a = int(150 + 105 * s)
        img.putpixel((mx, my), db32.rgba(db32.WHITE, a))
    return img


SIGN = [
    "....hh....",
    "...hyyh...",
    "..hyWyyh..",
    ".hyWyyyoh.",
    "hyyyyyyyoh",
    "hyyyyyyooh",
    ".hyyyyooh.",
    "..hyyooh..",
    "...hooh...",
    "....hh....",
]


def sign():
    img = Image.new("RGBA", (10, 10), (0, 0, 0, 0))
    stamp(img, SIGN, 0, 0)
    return img


# ---------------------------------------------------------------- output

def save(img, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, format="PNG", optimize=False)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default="data")
    args = ap.parse_args()
    for n, img in tiles().items():
        save(img, os.path.join(args.out, "img", "texture", f"{n}.png"))
    for k in range(6):
        save(warp_frame(k), os.path.join(args.out, "img", "warp_anim", f"{k + 1:02d}.png"))
    save(sign(), os.path.join(args.out, "img", "sign.png"))


if __name__ == "__main__":
    main()
