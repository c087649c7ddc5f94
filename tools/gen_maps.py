#!/usr/bin/python3
"""The world's maps: map01 (the village edge), map02 (the elf wood) and map03
(the old ruins).

Run: /usr/bin/python3 tools/gen_maps.py --out DIR   (DIR defaults to data)
Writes DIR/map/map01.txt .. map03.txt in the game's map format: the column
count, the row count, then for each cell, rows from the top and cells from
the left, its base tile, detail tile and logic value. One map row per line.

Each map is drawn below as 17 rows of 25 letters; a letter stands for one
kind of cell (legend per map). Logic values: 0 free, 1 blocked, n >= 2 a warp
to map n - 1. Tile numbers are those of tools/gen_world.py.

After the cells, a map may list things lying on it, one a line: "potion C R"
(a healing potion on cell (C, R)) or "door C R" (the sealed door); the game's
reader of the cells stops before them.

Layout rules the maps keep (tools/mapcheck.py verifies them):
  - map 01: the hero starts on cell (9, 9) and covers columns 8-9, rows 8-10;
    elf A starts at pixel (75, 440), covering columns 2-3, rows 13-15;
  - map 02: elf B starts at pixel (200, 200), covering columns 6-7, rows 6-7;
  - a warp keeps the hero's pixel position, so portals come in pairs on the
    same cell of both maps: 01 <-> 02 at (21, 9), 01 <-> 03 at (3, 4);
  - the border is blocked, and row 16, just above the panel, is an edge of
    trees, wall or shore rather than somewhere the player must go.
"""
import argparse
import os

GRASS, PATH, FLOOR, WATER, SAND, BRIDGE, FOREST = 1, 2, 3, 4, 5, 6, 7
TREE, BUSH, ROCK, FLOWERS, PILLAR, WALL, RUNE = 8, 9, 10, 11, 12, 13, 14
FREE, BLOCKED = 0, 1


def warp_to(n):
    return n + 1


# --------------------------------------------------------------- map 01
# The edge of the village: its wall along the top with the gate the road
# comes out of, meadows, a stream running into a pond, the bridge east to
# the wood and a stone circle to the ruins in the north-west.
MAP01 = [
# 0123456789012345678901234
    "TT#####:######s~~sTTTTTTT",  # 0
    "Tb,...P:P..b..s~~s.o..TTT",  # 1
    "T..,,..:..TT..s~~s...b.TT",  # 2
    "T.fff..:....T.s~~s.,....T",  # 3
    "T.fCf:::..T...s~~s.b..,.T",  # 4
    "T.fff..:...T..s~~s......T",  # 5
    "Tb.....:.T..T.s~~s..,..bT",  # 6
    "T.o,.b.:.....,s~~s......T",  # 7
    "T......:..,.,.s~~s..fff.T",  # 8
    "T.::::::::::::====::fBf.T",  # 9
    "T...,........ss~~ss.fff.T",  # 10
    "Tb....b.bb..ss~~~~ss..,.T",  # 11
    "T.,......o.ss~~~~~~so...T",  # 12
    "T....,..,..s~~~~~~~~ssb.T",  # 13
    "TT.......,.o~~~~~~~~~s.TT",  # 14
    "TT....T...T.s~~~~~~~so.TT",  # 15
    "TTTTTTTTTTTTTs~~~~~sTTTTT",  # 16
]
LEGEND01 = {
    ".": (GRASS, 0, FREE),
    ",": (GRASS, FLOWERS, FREE),
    ":": (PATH, 0, FREE),
    "T": (GRASS, TREE, BLOCKED),
    "b": (GRASS, BUSH, BLOCKED),
    "o": (GRASS, ROCK, BLOCKED),
    "#": (GRASS, WALL, BLOCKED),
    "~": (WATER, 0, BLOCKED),
    "s": (SAND, 0, FREE),
    "=": (BRIDGE, 0, FREE),
    "P": (GRASS, PILLAR, BLOCKED),
    "f": (FLOOR, 0, FREE),
    "B": (FLOOR, RUNE, warp_to(2)),
    "C": (FLOOR, RUNE, warp_to(3)),
}

# --------------------------------------------------------------- map 02
# The wood where elf B waits: dense trees, a trail from the portal in the
# east to the glade in the west, a brook with a plank crossing.
MAP02 = [
    # 0123456789012345678901234
    "TTTTTTTTTTTTTTTTTTTTTTTTT",  # 0
    "TTTTTTTTTTTTTTTTTTTTTTTTT",  # 1
    "TTTTTTTTTTTTTT.,..TTTTTTT",  # 2
    "TTTT....TTTTT...o.....TTT",  # 3
    "TTTT.o...TTTT.b..,....TTT",  # 4
    "TTT....,b.TTT......TTTTTT",  # 5
    "T...,......TTTT.TTTTTTTTT",  # 6
    "T,.........TTTT.T...b..TT",  # 7
    "T...b...,.::TTT.T.o,fffTT",  # 8
    "TTTT..,..o.:::::::::fBfTT",  # 9
    "TTTTT.TTTTTTTTTT....fffTT",  # 10
    "TTTTT.TTTTTTTTTT...b...TT",  # 11
    "T~~~~=~~~~~TT........TTTT",  # 12
    "TT.o.....TTT..,..b.....TT",  # 13
    "TT..,.b...TT.T......,.oTT",  # 14
    "TTT.....,.TTTTTTTTTTTTTTT",  # 15
    "TTTTTTTTTTTTTTTTTTTTTTTTT",  # 16
]
LEGEND02 = {
    ".": (FOREST, 0, FREE),
    ",": (FOREST, FLOWERS, FREE),
    "g": (GRASS, 0, FREE),
    ":": (PATH, 0, FREE),
    "T": (FOREST, TREE, BLOCKED),
    "b": (FOREST, BUSH, BLOCKED),
    "o": (FOREST, ROCK, BLOCKED),
    "~": (WATER, 0, BLOCKED),
    "=": (BRIDGE, 0, FREE),
    "f": (FLOOR, 0, FREE),
    "B": (FLOOR, RUNE, warp_to(1)),
}

# --------------------------------------------------------------- map 03
# The ruins: a broken hall of flagstones and pillars, walls fallen open,
# grass and sand creeping in; the stone circle home in the north-west.
MAP03 = [
    # 0123456789012345678901234
    "TTTTT####################",  # 0
    "TT,...ffffffffffrffffff##",  # 1
    "T.....fPfffPfffPfffPffff#",  # 2
    "T.fff.ffrfffffffffffffff#",  # 3
    "T.fCf.fff###ff#####fffff#",  # 4
    "T.fff.fff#ffffffff#fffPf#",  # 5
    "T.....fff#f...r..f#frff.#",  # 6
    "T..o...ffff.,....f#ffff.#",  # 7
    "T......fPff..,...ffffPf.#",  # 8
    "T.......f#f......fffff..#",  # 9
    "T.,.....f#ffffffff#fffff#",  # 10
    "T.o....ff#####ff###fffff#",  # 11
    "T..,...PfffffffffffffPff#",  # 12
    "Tb......ffrPfffPffff.ff##",  # 13
    "T.............o..,...####",  # 14
    "TTT.,b......b.....b..####",  # 15
    "TTTTTTTTTTTTTTTTTTTTTTTTT",  # 16
]
LEGEND03 = {
    ".": (GRASS, 0, FREE),
    ",": (GRASS, FLOWERS, FREE),
    "s": (SAND, 0, FREE),
    "f": (FLOOR, 0, FREE),
    "P": (FLOOR, PILLAR, BLOCKED),
    "#": (FLOOR, WALL, BLOCKED),
    "o": (GRASS, ROCK, BLOCKED),
    "r": (FLOOR, ROCK, BLOCKED),
    "T": (GRASS, TREE, BLOCKED),
    "b": (GRASS, BUSH, BLOCKED),
    "C": (FLOOR, RUNE, warp_to(1)),
}

MAPS = {"01": (MAP01, LEGEND01), "02": (MAP02, LEGEND02), "03": (MAP03, LEGEND03)}

# What lies on the maps besides their tiles, written after the last cell as "word column row":
# a potion in the wood, off the trail south of the portal, so a hero who has fought elf A can
# heal before elf B; another in the ruins' east hall; and the sealed door at the foot of the
# ruins' north wall, between two pillars, which the two halves of the seal open.
THINGS = {
    "02": [("potion", 20, 13)],
    "03": [("potion", 22, 6), ("door", 13, 1)],
}


def render(rows, legend, things=()):
    assert len(rows) == 17, len(rows)
    lines = ["25 17"]
    for r, row in enumerate(rows):
        assert len(row) == 25, (r, row)
        lines.append("  ".join("%d %d %d" % legend[ch] for ch in row))
    for word, column, row in things:
        assert legend[rows[row][column]][2] == FREE, (word, column, row)
        lines.append("%s %d %d" % (word, column, row))
    return "\n".join(lines) + "\n"


def main():
    ap = argparse.ArgumentParser(description="writes the game's map files")
    ap.add_argument("--out", default="data")
    args = ap.parse_args()
    folder = os.path.join(args.out, "map")
    os.makedirs(folder, exist_ok=True)
    for code, (rows, legend) in MAPS.items():
        with open(os.path.join(folder, f"map{code}.txt"), "w", newline="\n") as f:
            f.write(render(rows, legend, THINGS.get(code, ())))


if __name__ == "__main__":
    main()
