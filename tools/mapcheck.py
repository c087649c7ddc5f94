#!/usr/bin/python3
"""Checks map files the way the game will read and use them.

Run: python3 tools/mapcheck.py [MAP.txt ...]
With no argument it checks every data/map/map*.txt. It prints what is wrong in
plain words, with cells given as (column, row) counted from 0 at the top left,
and exits with status 0 when every map is fine, 1 otherwise.

What it checks, map by map:
  - the file reads to the end the way the game reads it: whitespace-separated
    signed decimal numbers, where anything that is not a number, or the end of
    the file, stops the reading;
  - the counts: 25 columns, 17 to 19 rows (the playing field is 25 x 17; rows
    17 and 18 would lie under the panel), and nothing after the last cell;
  - tile numbers 0 to 14, logic values 0 (free), 1 (blocked) or a warp (2 and
    up: 2 leads to map 01, 3 to map 02 and so on);
  - the start cells are free: on map 01 the cells under the hero and elf A,
    on map 02 the cells under elf B;
  - every warp's target map exists, the hero lands on the same cell there (a
    warp keeps the hero's pixel position), that cell is free, and a warp back
    lies on it or right next to it;
  - the things listed after the cells ("potion C R", "door C R") are known
    words on free cells of the playing field;
  - every free cell can be walked to, with moves in eight directions, from the
    hero's start (map 01) or from a cell where some warp lands the hero.

The checks are plain functions (read_map, check_maps) so tests can use them.
Works with the bare python3; it needs no packages.
"""
import os
import re
import sys

COLUMNS = 25
FIELD_ROWS = 17      # rows the route search covers, above the panel
MAX_ROWS = 19        # rows the game's layers can hold
MAX_TILE = 14
TILE = 32            # pixel size of a cell

INT_MIN, INT_MAX = -2 ** 31, 2 ** 31 - 1

# Start rectangles in pixels (x, y, w, h): the hero is 32 x 48 centred on
# (300, 300); the elves are about 32 x 48 with their top-left corner given.
HERO_START = (300 - 16, 300 - 24, 32, 48)
HERO_CENTRE = (300, 300)
ELF_A_START = (75, 440, 32, 48)
ELF_B_START = (200, 200, 32, 48)

SPACE = " \t\n\v\f\r"   # what "%d" skips before a number


class MapFile:
    """What the game gets out of one map file."""

    def __init__(self, path):
        self.path = path
        self.columns = None
        self.rows = None
        self.cells = {}          # (column, row) -> (base, detail, logic)
        self.problems = []       # reading and count faults, plain words
        self.complete = False    # every cell of the counts was read
        self.things = []         # (word, column, row) listed after the cells
        self.text = ""


def scan_ints(text):
    """Yields the numbers "%d" would read one after another; stops with a
    ('stop', reason) item where the game's reading would stop."""
    i, n = 0, len(text)
    while True:
        while i < n and text[i] in SPACE:
            i += 1
        if i >= n:
            yield ("stop", "the file ends")
            return
        j = i
        if text[j] in "+-":
            j += 1
        k = j
        while k < n and "0" <= text[k] <= "9":
            k += 1
        if k == j:
            word = re.match(r"\S{1,12}", text[i:]).group(0)
            yield ("stop", f"'{word}' is not a number")
            return
        value = int(text[i:k])
        if not INT_MIN <= value <= INT_MAX:
            yield ("stop", f"{text[i:k]} is too large for the game's numbers")
            return
        yield ("int", value)
        i = k


def read_map(path):
    """Reads a map file as the game's loader does and notes what goes wrong."""
    m = MapFile(path)
    try:
        with open(path, "rb") as f:
            text = f.read().decode("latin-1")
    except OSError as e:
        m.problems.append(f"cannot be opened ({e.strerror})")
        return m
    m.text = text
    numbers = scan_ints(text)

    def take():
        kind, value = next(numbers)
        return (value, None) if kind == "int" else (None, value)

    m.columns, why = take()
    if why:
        m.problems.append(f"has no column count: {why}")
        return m
    m.rows, why = take()
    if why:
        m.problems.append(f"has no row count: {why}")
        return m
    if not 0 < m.columns <= COLUMNS or not 0 < m.rows <= MAX_ROWS:
        m.problems.append(
            f"says it is {m.columns} columns x {m.rows} rows; the game holds at most "
            f"{COLUMNS} x {MAX_ROWS} and at least one cell")
        return m
    if m.columns < COLUMNS or m.rows < FIELD_ROWS:
        m.problems.append(
            f"is {m.columns} x {m.rows}, smaller than the {COLUMNS} x {FIELD_ROWS} playing field: "
            "cells outside it would keep whatever the previous map left there")
    for r in range(m.rows):
        for c in range(m.columns):
            triple = []
            for what in ("base tile", "detail tile", "logic value"):
                value, why = take()
                if why:
                    m.problems.append(
                        f"stops being read at cell ({c}, {r}), its {what}: {why}; "
                        f"the game keeps old values for this cell and all after it")
                    return m
                triple.append(value)
            m.cells[(c, r)] = tuple(triple)
    m.complete = True
    extra = 0
    for kind, _ in numbers:
        if kind != "int":
            break
        extra += 1
    if extra:
        m.problems.append(
            f"has {extra} more number(s) after the last cell, which the game never reads "
            "(do the counts match the rows in the file?)")
        return m
    read_things(m)
    return m


THING_WORDS = ("potion", "door")


def read_things(m):
    """The lines after the last cell: a thing's word and its cell, as the game reads them."""
    words = m.text.split()
    rest = words[2 + 3 * m.columns * m.rows:]
    k = 0
    while k < len(rest):
        word = rest[k]
        cell = rest[k + 1:k + 3]
        if word not in THING_WORDS:
            m.problems.append(f"lists '{word[:20]}' after the cells, which is no thing the game "
                              f"knows ({', '.join(THING_WORDS)})")
            k += 1
            continue
        try:
            column, row = (int(v, 10) for v in cell)
        except ValueError:
            column = row = None
        if len(cell) < 2 or column is None:
            m.problems.append(f"lists a {word} without the cell it lies on")
            k += 1
            continue
        m.things.append((word, column, row))
        k += 3


def map_number(path):
    """01 for map01.txt and so on; None for a name the game would never load."""
    found = re.fullmatch(r"map(\d\d)\.txt", os.path.basename(path))
    return int(found.group(1)) if found else None


def warp_target_path(folder, logic):
    """The file a warp with this logic value loads, by the game's naming rule."""
    n = logic - 1
    code = f"0{n}" if n < 10 else (str(n) if n < 100 else "")
    return os.path.join(folder, f"map{code}.txt")


def cells_under(rect):
    x, y, w, h = rect
    return [(c, r) for r in range(y // TILE, (y + h - 1) // TILE + 1)
            for c in range(x // TILE, (x + w - 1) // TILE + 1)]


def fmt_cells(cells, limit=12):
    cells = sorted(cells, key=lambda cr: (cr[1], cr[0]))
    shown = ", ".join(f"({c}, {r})" for c, r in cells[:limit])
    if len(cells) > limit:
        shown += f" and {len(cells) - limit} more"
    return shown


def is_free(m, cell):
    v = m.cells.get(cell)
    return v is not None and v[2] != 1 and v[2] >= 0


def reachable(m, sources):
    """Cells the route search can reach from the sources: eight directions,
    a diagonal step needs only its target free (no corner test), and the
    search covers the 25 x 17 field."""
    seen = set()
    todo = [s for s in sources if is_free(m, s)]
    seen.update(todo)
    while todo:
        c, r = todo.pop()
        for dc in (-1, 0, 1):
            for dr in (-1, 0, 1):
                n = (c + dc, r + dr)
                if n in seen or not (0 <= n[0] < COLUMNS and 0 <= n[1] < FIELD_ROWS):
                    continue
                if is_free(m, n):
                    seen.add(n)
                    todo.append(n)
    return seen


def check_maps(paths):
    """Checks the given map files; other maps in the same folders are read too
    where warps lead to them or from them. Returns {path: [problems]}."""
    loaded = {}

    def get(path):
        key = os.path.normpath(path)
        if key not in loaded:
            loaded[key] = read_map(key) if os.path.exists(key) else None
        return loaded[key]

    report = {}
    for path in paths:
        m = get(path)
        problems = list(m.problems) if m else ["does not exist"]
        report[path] = problems
        if not m or not m.complete:
            continue
        folder = os.path.dirname(os.path.normpath(path))
        number = map_number(path)
        if number is None:
            problems.append("is not named mapNN.txt, so no warp can lead to it and "
                            "its warps back cannot be checked")

        bad_tiles, bad_logic, warps = [], [], []
        for (c, r), (base, detail, logic) in sorted(m.cells.items(), key=lambda i: (i[0][1], i[0][0])):
            for what, t in (("base", base), ("detail", detail)):
                if not 0 <= t <= MAX_TILE:
                    bad_tiles.append(f"({c}, {r}) {what} {t}")
            if logic < 0:
                bad_logic.append(f"({c}, {r}) has {logic}")
            elif logic >= 2:
                warps.append(((c, r), logic))
        if bad_tiles:
            problems.append(f"has tile numbers outside 0 to {MAX_TILE}: " + "; ".join(bad_tiles[:12])
                            + (f" and {len(bad_tiles) - 12} more" if len(bad_tiles) > 12 else ""))
        if bad_logic:
            problems.append("has logic values that are neither free, blocked nor a warp: "
                            + "; ".join(bad_logic[:12]))

        for word, c, r in m.things:
            if not (0 <= c < COLUMNS and 0 <= r < FIELD_ROWS) or not is_free(m, (c, r)) \
                    or m.cells[(c, r)][2] != 0:
                problems.append(f"the {word} at ({c}, {r}) does not lie on a free cell of the "
                                "playing field, so the hero could never walk onto it")
        doors = [t for t in m.things if t[0] == "door"]
        if len(doors) > 1:
            problems.append(f"has {len(doors)} sealed doors; one opens the ending")

        starts = []
        if number == 1:
            starts = [("the hero's start", HERO_START), ("elf A's start", ELF_A_START)]
        elif number == 2:
            starts = [("elf B's start", ELF_B_START)]
        for who, rect in starts:
            blocked = [cell for cell in cells_under(rect) if not is_free(m, cell)]
            if blocked:
                problems.append(f"{who} covers cells that are not free: {fmt_cells(blocked)}")

        for (c, r), logic in warps:
            target_path = warp_target_path(folder, logic)
            name = os.path.basename(target_path)
            target = get(target_path)
            if target is None:
                problems.append(f"the warp at ({c}, {r}) leads to {name}, which does not exist")
                continue
            if not target.complete:
                problems.append(f"the warp at ({c}, {r}) leads to {name}, which cannot be read whole")
                continue
            if not is_free(target, (c, r)):
                problems.append(f"the warp at ({c}, {r}) lands the hero on ({c}, {r}) of {name}, "
                                "which is not free there")
                continue
            if number is None:
                continue
            back = [(c + dc, r + dr) for dr in (-1, 0, 1) for dc in (-1, 0, 1)
                    if target.cells.get((c + dc, r + dr), (0, 0, 0))[2] == number + 1]
            if not back:
                problems.append(f"the warp at ({c}, {r}) leads to {name}, but there is no warp back "
                                f"to this map on or next to ({c}, {r}) there")

        # where the hero can be when it first stands on this map
        sources = []
        if number == 1:
            sources.append((HERO_CENTRE[0] // TILE, HERO_CENTRE[1] // TILE))
        if number is not None and os.path.isdir(folder):
            for other in sorted(os.listdir(folder)):
                other_path = os.path.join(folder, other)
                if map_number(other_path) is None:
                    continue
                o = get(other_path)
                if not o or not o.complete:
                    continue
                for cell, (_, _, logic) in o.cells.items():
                    if logic == number + 1:
                        sources.append(cell)
        free = {cell for cell in m.cells
                if is_free(m, cell) and cell[0] < COLUMNS and cell[1] < FIELD_ROWS}
        if not sources:
            if free:
                problems.append("no warp leads here and it is not the first map, "
                                "so none of its cells can be reached")
            continue
        lost = free - reachable(m, sources)
        if lost:
            problems.append(f"{len(lost)} free cell(s) cannot be walked to from where the hero "
                            f"starts or arrives: {fmt_cells(lost)}")
    return report


def main(argv):
    paths = argv[1:]
    if not paths:
        folder = os.path.join("data", "map")
        paths = sorted(os.path.join(folder, n) for n in os.listdir(folder)
                       if re.fullmatch(r"map.*\.txt", n)) if os.path.isdir(folder) else []
        if not paths:
            print("no map files found under data/map")
            return 1
    report = check_maps(paths)
    failed = False
    for path in paths:
        problems = report[path]
        if problems:
            failed = True
            print(f"{path}:")
            for p in problems:
                print(f"  - {p}")
        else:
            print(f"{path}: fine")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
