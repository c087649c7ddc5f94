#!/usr/bin/env python3
"""Moves maps between the game's map files and the Tiled map editor.

Run:
  python3 tools/tiled.py import MAP.tmx|MAP.json OUT.txt
  python3 tools/tiled.py export MAP.txt OUT.tmx|OUT.json
  python3 tools/tiled.py tilesets      (writes tools/tiled/quendrath.tsx, logic.tsx and things.tsx again)

A Tiled map for the game is orthogonal, 25 columns by 17 to 19 rows, and has
exactly three tile layers:

  base    the ground; tiles of the "quendrath" tileset
  detail  what stands on the ground; tiles of the "quendrath" tileset
  logic   what a cell does; tiles of the "logic" tileset

The "quendrath" tileset (tools/tiled/quendrath.tsx) is an image collection of
the pictures data/img/texture/1.png .. 14.png; its tile id n is the game's
tile number n. The "logic" tileset (tools/tiled/logic.tsx, picture
tools/tiled/logic.png) has a tile for each logic value from 0 to 100; its
tile id n is the logic value n:
0 free, 1 blocked, n >= 2 a warp to map n - 1. An empty cell is tile number 0
in base and detail (nothing drawn) and logic value 0 (free) in logic.

Cell values in Tiled are global tile ids: the tile id plus the firstgid of
its tileset, where a gid belongs to the tileset with the largest firstgid not
above it. The top four bits of a gid are Tiled's flip and rotation flags. The
game draws tiles as they are, so a flipped tile in base or detail is refused;
in logic the flags are cleared, since a logic value has no orientation.

Things lying on a map (a potion, the sealed door), which the game's map file
lists after its last cell as "potion C R", are an object layer named
"things": one tile object a thing, its picture from the "things" tileset
(tools/tiled/things.tsx, the pictures of data/img/items/), its type (class in
newer Tiled) the thing's word. An object's cell is the cell under its centre.

Maps are read from TMX with CSV layer data, or from Tiled's JSON export, with
tilesets embedded or in external .tsx or .json files. Whatever cannot be
converted is reported with the layer and the cell, (column, row) counted from
0 at the top left, and nothing is written. The exit status is 0 on success,
1 when the map cannot be converted, 2 for a wrong command line.

Works with the bare python3: it needs the standard library only.
"""
import json
import os
import struct
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
TILESET_FILE = os.path.join(HERE, "tiled", "quendrath.tsx")
LOGIC_FILE = os.path.join(HERE, "tiled", "logic.tsx")
LOGIC_PICTURE = os.path.join(HERE, "tiled", "logic.png")
THINGS_FILE = os.path.join(HERE, "tiled", "things.tsx")
ITEMS = os.path.join(ROOT, "data", "img", "items")
TEXTURES = os.path.join(ROOT, "data", "img", "texture")

COLUMNS = 25
MIN_ROWS = 17        # the playing field
MAX_ROWS = 19        # what the game's layers hold; rows 17 and 18 lie under the panel
MAX_TILE = 14
MAX_LOGIC = 100      # a warp to map 99, the last two-digit map code
TILE = 32
LAYERS = ("base", "detail", "logic")
TILESET = "quendrath"
LOGIC = "logic"
LAYER_TILESET = {"base": TILESET, "detail": TILESET, "logic": LOGIC}
THINGS = "things"    # the object layer and the tileset of the things on a map
# The things a map lists after its cells, by their word; the tile id in things.tsx and the
# picture it shows.
THING_TILES = {"potion": (0, "potion.png"), "door": (1, "door_sealed.png")}

FLIPPED_HORIZONTALLY = 0x80000000
FLIPPED_VERTICALLY = 0x40000000
FLIPPED_DIAGONALLY = 0x20000000
ROTATED_HEXAGONAL_120 = 0x10000000
FLAGS = FLIPPED_HORIZONTALLY | FLIPPED_VERTICALLY | FLIPPED_DIAGONALLY | ROTATED_HEXAGONAL_120

# Tile numbers of the game, named as in tools/gen_world.py.
TILE_NAMES = {
    1: ("grass", "base"), 2: ("dirt path", "base"), 3: ("flagstones", "base"),
    4: ("water", "base"), 5: ("sand", "base"), 6: ("bridge", "base"),
    7: ("forest floor", "base"), 8: ("tree", "detail"), 9: ("bush", "detail"),
    10: ("rocks", "detail"), 11: ("flowers", "detail"), 12: ("ruin pillar", "detail"),
    13: ("wall", "detail"), 14: ("portal rune", "detail"),
}

# The logic tileset follows the quendrath one, whose highest tile id is 14.
EXPORT_FIRSTGID = {TILESET: 1, LOGIC: 1 + MAX_TILE + 1}
# The logic picture holds 110 tiles (see logic_tsx); the things come after them.
EXPORT_FIRSTGID[THINGS] = EXPORT_FIRSTGID[LOGIC] + 110
LOGIC_OPACITY = 0.6

TILED_VERSION = "1.8"
TILED_PROGRAM_VERSION = "1.8.2"


class MapError(Exception):
    """A map that cannot be converted; holds every problem found, in plain words."""

    def __init__(self, problems):
        if isinstance(problems, str):
            problems = [problems]
        super().__init__("\n".join(problems))
        self.problems = list(problems)


class TiledMap:
    """What matters of a Tiled map: its size, its tilesets and its layers."""

    def __init__(self, path):
        self.path = path
        self.width = None
        self.height = None
        self.tilesets = []   # (firstgid, name), as listed
        self.layers = []     # (name, kind, width, height, gids or None)
        self.objects = []    # of the "things" object layer: (word or None, gid, x, y, w, h)


# ------------------------------------------------------------------ reading Tiled

def _int(text, what):
    try:
        return int(text)
    except (TypeError, ValueError):
        raise MapError(f"{what} is {text!r}, not a whole number") from None


def _tileset_name_from_file(source, map_path):
    path = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(map_path)), source))
    if not os.path.exists(path):
        raise MapError(f"tileset file {source!r} not found (looked for {path})")
    try:
        if path.endswith((".json", ".tsj")):
            with open(path, encoding="utf-8") as f:
                name = json.load(f).get("name")
        else:
            name = ET.parse(path).getroot().get("name")
    except (OSError, ValueError, ET.ParseError) as e:
        raise MapError(f"tileset file {source!r} cannot be read: {e}") from None
    if not name:
        raise MapError(f"tileset file {source!r} has no name")
    return name


def read_tmx(path):
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as e:
        raise MapError(f"not a TMX file: {e}") from None
    except OSError as e:
        raise MapError(f"cannot be read: {e.strerror}") from None
    if root.tag != "map":
        raise MapError(f"not a TMX map: its root element is <{root.tag}>")
    m = TiledMap(path)
    _check_map_header(root.get("orientation"), root.get("infinite", "0") not in ("0", ""))
    m.width = _int(root.get("width"), "the map's width")
    m.height = _int(root.get("height"), "the map's height")
    for child in root:
        if child.tag == "tileset":
            firstgid = _int(child.get("firstgid"), "a tileset's firstgid")
            source = child.get("source")
            name = _tileset_name_from_file(source, path) if source else child.get("name")
            m.tilesets.append((firstgid, name))
        elif child.tag == "layer":
            m.layers.append(_tmx_layer(child))
        elif child.tag == "objectgroup" and child.get("name") == THINGS:
            m.layers.append((THINGS, "objectgroup", None, None, None))
            for o in child.iter("object"):
                m.objects.append((o.get("type") or o.get("class") or o.get("name"),
                                  _int(o.get("gid", "0"), "an object's gid"),
                                  _float(o.get("x", "0")), _float(o.get("y", "0")),
                                  _float(o.get("width", "0")), _float(o.get("height", "0"))))
        elif child.tag in ("objectgroup", "imagelayer", "group"):
            m.layers.append((child.get("name", ""), child.tag, None, None, None))
    return m


def _float(text):
    try:
        return float(text)
    except (TypeError, ValueError):
        raise MapError(f"an object's place is {text!r}, not a number") from None


def _tmx_layer(element):
    name = element.get("name", "")
    width = _int(element.get("width"), f"the width of layer {name!r}")
    height = _int(element.get("height"), f"the height of layer {name!r}")
    data = element.find("data")
    if data is None:
        raise MapError(f"layer {name!r} has no data")
    encoding = data.get("encoding")
    if encoding != "csv":
        stored = "as XML <tile> elements" if encoding is None else f"in {encoding!r}"
        if data.get("compression"):
            stored += f" compressed with {data.get('compression')!r}"
        raise MapError(f"layer {name!r} stores its tiles {stored}; only CSV can be read "
                       "(in Tiled: Map > Map Properties > Tile Layer Format: CSV)")
    if data.find("chunk") is not None:
        raise MapError(f"layer {name!r} is stored in chunks, as infinite maps are; "
                       "the game's maps have a fixed size")
    gids = []
    for k, token in enumerate((data.text or "").split(",")):
        token = token.strip()
        if not (token.isascii() and token.isdigit()):
            raise MapError(f"layer {name!r}: entry {k + 1} of its CSV data is {token!r}, "
                           "not a tile id")
        gids.append(int(token))
    return (name, "layer", width, height, gids)


def read_json(path):
    try:
        with open(path, encoding="utf-8") as f:
            root = json.load(f)
    except ValueError as e:
        raise MapError(f"not a JSON file: {e}") from None
    except OSError as e:
        raise MapError(f"cannot be read: {e.strerror}") from None
    if not isinstance(root, dict) or root.get("type", "map") != "map" or "layers" not in root:
        raise MapError("not a Tiled JSON map")
    m = TiledMap(path)
    _check_map_header(root.get("orientation"), bool(root.get("infinite", False)))
    m.width = _int(root.get("width"), "the map's width")
    m.height = _int(root.get("height"), "the map's height")
    for tileset in root.get("tilesets", []):
        firstgid = _int(tileset.get("firstgid"), "a tileset's firstgid")
        source = tileset.get("source")
        name = _tileset_name_from_file(source, path) if source else tileset.get("name")
        m.tilesets.append((firstgid, name))
    for layer in root["layers"]:
        name = layer.get("name", "")
        kind = layer.get("type")
        if kind == "objectgroup" and name == THINGS:
            m.layers.append((THINGS, "objectgroup", None, None, None))
            for o in layer.get("objects", []):
                m.objects.append((o.get("type") or o.get("class") or o.get("name"),
                                  _int(o.get("gid", 0), "an object's gid"),
                                  _float(o.get("x", 0)), _float(o.get("y", 0)),
                                  _float(o.get("width", 0)), _float(o.get("height", 0))))
            continue
        if kind != "tilelayer":
            m.layers.append((name, kind, None, None, None))
            continue
        if "chunks" in layer:
            raise MapError(f"layer {name!r} is stored in chunks, as infinite maps are; "
                           "the game's maps have a fixed size")
        data = layer.get("data")
        if layer.get("encoding", "csv") != "csv" or not isinstance(data, list):
            raise MapError(f"layer {name!r} stores its tiles in {layer.get('encoding')!r}"
                           f"{' compressed with ' + repr(layer['compression']) if layer.get('compression') else ''}; "
                           "only CSV can be read (in Tiled: Map > Map Properties > "
                           "Tile Layer Format: CSV)")
        for k, gid in enumerate(data):
            if not isinstance(gid, int) or isinstance(gid, bool) or gid < 0:
                raise MapError(f"layer {name!r}: entry {k + 1} of its data is {gid!r}, "
                               "not a tile id")
        m.layers.append((name, "layer", _int(layer.get("width"), f"the width of layer {name!r}"),
                         _int(layer.get("height"), f"the height of layer {name!r}"), data))
    return m


def _check_map_header(orientation, infinite):
    if orientation != "orthogonal":
        raise MapError(f"the map is {orientation!r}; the game's maps are orthogonal")
    if infinite:
        raise MapError("the map is infinite; the game's maps have a fixed size "
                       "(in Tiled: Map > Map Properties > Infinite off)")


def read_tiled(path):
    if path.lower().endswith(".tmx"):
        return read_tmx(path)
    if path.lower().endswith((".json", ".tmj")):
        return read_json(path)
    raise MapError("a Tiled map ends in .tmx or .json")


# ------------------------------------------------------------------ Tiled to game

def check_size(columns, rows):
    if columns != COLUMNS or not MIN_ROWS <= rows <= MAX_ROWS:
        raise MapError(f"the map is {columns} x {rows} cells; the game's maps are {COLUMNS} "
                       f"columns by {MIN_ROWS} to {MAX_ROWS} rows")


def convert(m):
    """The game's map, rows of (base, detail, logic) triples, from a Tiled map."""
    problems = []
    layers = {}
    for name, kind, width, height, gids in m.layers:
        if name == THINGS and kind == "objectgroup":
            continue
        if name not in LAYERS:
            problems.append(f"unknown layer {name!r} ({kind}); a map has only the layers "
                            + ", ".join(LAYERS))
        elif kind != "layer":
            problems.append(f"layer {name!r} is an {kind}, not a tile layer")
        elif name in layers:
            problems.append(f"layer {name!r} appears twice")
        else:
            layers[name] = (width, height, gids)
    for name in LAYERS:
        if name not in layers and not any(n == name for n, *_ in m.layers):
            problems.append(f"layer {name!r} is missing")
    if problems:
        raise MapError(problems)
    check_size(m.width, m.height)
    for name in LAYERS:
        width, height, gids = layers[name]
        if (width, height) != (m.width, m.height):
            problems.append(f"layer {name!r} is {width} x {height} cells, the map "
                            f"{m.width} x {m.height}")
        elif len(gids) != width * height:
            problems.append(f"layer {name!r} holds {len(gids)} cells, not {width} x {height}")
    if problems:
        raise MapError(problems)

    tilesets = sorted(m.tilesets)
    values = {}
    for name in LAYERS:
        grid = []
        for row in range(m.height):
            line = []
            for column in range(m.width):
                raw = layers[name][2][row * m.width + column]
                try:
                    line.append(_cell_value(name, raw, tilesets))
                except MapError as e:
                    problems.append(f"layer {name!r}, cell ({column}, {row}): {e}")
                    line.append(0)
            grid.append(line)
        values[name] = grid
    if problems:
        raise MapError(problems)
    return [[(values["base"][r][c], values["detail"][r][c], values["logic"][r][c])
             for c in range(m.width)] for r in range(m.height)]


def things_of(m):
    """The things of the "things" object layer, as (word, column, row), in the layer's order."""
    problems, things = [], []
    tilesets = sorted(m.tilesets)
    for k, (word, gid, x, y, w, h) in enumerate(m.objects):
        if gid:
            gid &= ~FLAGS
            owner = None
            for firstgid, name in tilesets:
                if firstgid <= gid:
                    owner = (firstgid, name)
            if owner and owner[1] == THINGS and word not in THING_TILES:
                word = next((n for n, (tile, _) in THING_TILES.items() if tile == gid - owner[0]), word)
            # A tile object stands on its bottom edge.
            cx, cy = x + w / 2, y - h / 2
        else:
            cx, cy = x + w / 2, y + h / 2
        if word not in THING_TILES:
            problems.append(f"layer 'things', object {k + 1}: {word!r} is no thing the game knows "
                            f"({', '.join(THING_TILES)})")
            continue
        column, row = int(cx // TILE), int(cy // TILE)
        if not (0 <= column < COLUMNS and 0 <= row < MIN_ROWS):
            problems.append(f"layer 'things', object {k + 1}: the {word} lies outside the "
                            "playing field")
            continue
        things.append((word, column, row))
    if problems:
        raise MapError(problems)
    return things


def _cell_value(layer, raw, tilesets):
    flags = raw & FLAGS
    gid = raw & ~FLAGS
    if gid == 0:
        return 0
    owner = None
    for firstgid, name in tilesets:
        if firstgid <= gid:
            owner = (firstgid, name)
    if owner is None:
        raise MapError(f"tile id {gid} belongs to no tileset")
    firstgid, name = owner
    local = gid - firstgid
    wanted = LAYER_TILESET[layer]
    if name != wanted:
        raise MapError(f"a tile of the {name!r} tileset; this layer takes tiles of the "
                       f"{wanted!r} tileset")
    if layer == "logic":
        if local > MAX_LOGIC:
            raise MapError(f"logic value {local} is above {MAX_LOGIC} (a warp to map 99)")
        return local
    if local == 0:
        # An image collection may hold a tile with id 0, but the game's tile 0 is the empty cell.
        raise MapError("tile number 0 is not a picture; leave the cell empty instead")
    if local > MAX_TILE:
        raise MapError(f"tile number {local} is outside 0 to {MAX_TILE}")
    if flags:
        raise MapError(f"tile {local} is {_describe_flags(flags)}; the game draws tiles as "
                       "they are")
    return local


def _describe_flags(flags):
    words = []
    if flags & FLIPPED_HORIZONTALLY:
        words.append("flipped horizontally")
    if flags & FLIPPED_VERTICALLY:
        words.append("flipped vertically")
    if flags & FLIPPED_DIAGONALLY:
        words.append("flipped diagonally")
    if flags & ROTATED_HEXAGONAL_120:
        words.append("rotated by 120 degrees")
    return " and ".join(words)


# ------------------------------------------------------------------ the game's map files

def format_map(cells, things=()):
    """The game's map file: the counts, then one map row per line, then a line a thing, as
    tools/gen_maps.py writes."""
    lines = ["%d %d" % (len(cells[0]), len(cells))]
    for row in cells:
        lines.append("  ".join("%d %d %d" % triple for triple in row))
    for word, column, row in things:
        lines.append("%s %d %d" % (word, column, row))
    return "\n".join(lines) + "\n"


def read_game_map(path):
    """A map file read whole: the counts, one triple per cell, then only things' lines."""
    return read_game_map_and_things(path)[0]


def read_game_map_and_things(path):
    try:
        with open(path, encoding="ascii") as f:
            words = f.read().split()
    except (OSError, UnicodeDecodeError) as e:
        raise MapError(f"cannot be read: {e}") from None
    numbers = []
    for k, word in enumerate(words):
        if len(numbers) >= 2 and len(numbers) == 2 + 3 * numbers[0] * numbers[1]:
            break
        try:
            numbers.append(int(word, 10))
        except ValueError:
            raise MapError(f"number {k + 1} is {word!r}, not a whole number") from None
    if len(numbers) < 2:
        raise MapError("the file ends before the column and row counts")
    columns, rows = numbers[0], numbers[1]
    check_size(columns, rows)
    expected = 2 + 3 * columns * rows
    rest = words[len(numbers):]
    if len(numbers) < expected or (rest and rest[0] not in THING_TILES):
        where = "ends early" if len(numbers) < expected else "goes on after the last cell"
        found = len(numbers) + sum(1 for w in rest if w.lstrip("-").isdigit())
        raise MapError(f"the file {where}: {found} numbers, a {columns} x {rows} "
                       f"map has {expected}")
    things = []
    for k in range(0, len(rest), 3):
        word, *cell = rest[k:k + 3]
        try:
            column, row = (int(v, 10) for v in cell)
        except ValueError:
            raise MapError(f"thing {k // 3 + 1} after the cells, {' '.join(rest[k:k + 3])!r}, "
                           "is not a word and a cell") from None
        if word not in THING_TILES or not (0 <= column < COLUMNS and 0 <= row < MIN_ROWS):
            raise MapError(f"thing {k // 3 + 1} after the cells, {' '.join(rest[k:k + 3])!r}, "
                           "is no known thing on a cell of the playing field")
        things.append((word, column, row))
    cells, problems = [], []
    for r in range(rows):
        row = []
        for c in range(columns):
            k = 2 + 3 * (r * columns + c)
            base, detail, logic = numbers[k:k + 3]
            for name, value in (("base", base), ("detail", detail)):
                if not 0 <= value <= MAX_TILE:
                    problems.append(f"layer {name!r}, cell ({c}, {r}): tile number {value} "
                                    f"is outside 0 to {MAX_TILE}")
            if not 0 <= logic <= MAX_LOGIC:
                problems.append(f"layer 'logic', cell ({c}, {r}): logic value {logic} has no "
                                f"tile in the logic tileset (0 to {MAX_LOGIC})")
            row.append((base, detail, logic))
        cells.append(row)
    if problems:
        raise MapError(problems)
    return cells, things


# ------------------------------------------------------------------ game to Tiled

def _gids(cells, layer):
    index = LAYERS.index(layer)
    firstgid = EXPORT_FIRSTGID[LAYER_TILESET[layer]]
    # Free logic cells stay empty, so the logic layer shows only walls and warps.
    return [[cell[index] + firstgid if cell[index] else 0 for cell in row] for row in cells]


def _tileset_refs(out_path, things=()):
    folder = os.path.dirname(os.path.abspath(out_path))
    refs = [(EXPORT_FIRSTGID[TILESET], os.path.relpath(TILESET_FILE, folder)),
            (EXPORT_FIRSTGID[LOGIC], os.path.relpath(LOGIC_FILE, folder))]
    if things:
        refs.append((EXPORT_FIRSTGID[THINGS], os.path.relpath(THINGS_FILE, folder)))
    return refs


def _thing_objects(things):
    """Each thing as a tile object: id, word, gid, x, y (a tile object's y is its bottom)."""
    return [(k + 1, word, EXPORT_FIRSTGID[THINGS] + THING_TILES[word][0], column * TILE,
             (row + 1) * TILE) for k, (word, column, row) in enumerate(things)]


def to_tmx(cells, out_path, things=()):
    rows, columns = len(cells), len(cells[0])
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           f'<map version="{TILED_VERSION}" tiledversion="{TILED_PROGRAM_VERSION}" '
           f'orientation="orthogonal" renderorder="right-down" width="{columns}" '
           f'height="{rows}" tilewidth="{TILE}" tileheight="{TILE}" infinite="0" '
           f'nextlayerid="{len(LAYERS) + 1 + bool(things)}" nextobjectid="{len(things) + 1}">']
    for firstgid, source in _tileset_refs(out_path, things):
        out.append(f' <tileset firstgid="{firstgid}" source="{_xml(source)}"/>')
    for k, layer in enumerate(LAYERS):
        opacity = f' opacity="{LOGIC_OPACITY}"' if layer == "logic" else ""
        out.append(f' <layer id="{k + 1}" name="{layer}" width="{columns}" height="{rows}"'
                   f'{opacity}>')
        out.append('  <data encoding="csv">')
        grid = _gids(cells, layer)
        out.append(",\n".join(",".join(str(g) for g in row) for row in grid))
        out.append("</data>")
        out.append(" </layer>")
    if things:
        out.append(f' <objectgroup id="{len(LAYERS) + 1}" name="{THINGS}">')
        for k, word, gid, x, y in _thing_objects(things):
            out.append(f'  <object id="{k}" name="{word}" type="{word}" gid="{gid}" x="{x}" '
                       f'y="{y}" width="{TILE}" height="{TILE}"/>')
        out.append(" </objectgroup>")
    out.append("</map>")
    return "\n".join(out) + "\n"


def to_json(cells, out_path, things=()):
    rows, columns = len(cells), len(cells[0])
    layers = []
    for k, layer in enumerate(LAYERS):
        layers.append({
            "data": "@DATA%d@" % k, "height": rows, "id": k + 1, "name": layer,
            "opacity": LOGIC_OPACITY if layer == "logic" else 1, "type": "tilelayer",
            "visible": True, "width": columns, "x": 0, "y": 0})
    if things:
        layers.append({
            "draworder": "topdown", "id": len(LAYERS) + 1, "name": THINGS,
            "objects": [{"gid": gid, "height": TILE, "id": k, "name": word, "rotation": 0,
                         "type": word, "visible": True, "width": TILE, "x": x, "y": y}
                        for k, word, gid, x, y in _thing_objects(things)],
            "opacity": 1, "type": "objectgroup", "visible": True, "x": 0, "y": 0})
    root = {
        "compressionlevel": -1, "height": rows, "infinite": False, "layers": layers,
        "nextlayerid": len(layers) + 1, "nextobjectid": len(things) + 1,
        "orientation": "orthogonal",
        "renderorder": "right-down", "tiledversion": TILED_PROGRAM_VERSION, "tileheight": TILE,
        "tilesets": [{"firstgid": g, "source": s} for g, s in _tileset_refs(out_path, things)],
        "tilewidth": TILE, "type": "map", "version": TILED_VERSION, "width": columns}
    text = json.dumps(root, indent=1)
    # The cells one map row per line, which json.dumps cannot lay out by itself.
    for k, layer in enumerate(LAYERS):
        rows_text = ",\n   ".join(", ".join(str(g) for g in row) for row in _gids(cells, layer))
        text = text.replace('"@DATA%d@"' % k, "[" + rows_text + "]")
    return text + "\n"


def _xml(text):
    return text.replace("&", "&amp;").replace('"', "&quot;").replace("<", "&lt;")


# ------------------------------------------------------------------ the tilesets

def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise MapError(f"{path} is not a PNG picture")
    return struct.unpack(">II", head[16:24])


def tileset_tsx():
    """The image collection of the 14 tile pictures; tile id n is tile number n."""
    folder = os.path.dirname(TILESET_FILE)
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           f'<tileset version="{TILED_VERSION}" tiledversion="{TILED_PROGRAM_VERSION}" '
           f'name="{TILESET}" tilewidth="{TILE}" tileheight="{TILE}" tilecount="{MAX_TILE}" '
           'columns="0">',
           ' <grid orientation="orthogonal" width="1" height="1"/>']
    for n in range(1, MAX_TILE + 1):
        picture = os.path.join(TEXTURES, f"{n}.png")
        width, height = png_size(picture)
        name, kind = TILE_NAMES[n]
        out += [f' <tile id="{n}">',
                '  <properties>',
                f'   <property name="name" value="{name}"/>',
                f'   <property name="layer" value="{kind}"/>',
                '  </properties>',
                f'  <image width="{width}" height="{height}" '
                f'source="{_xml(os.path.relpath(picture, folder))}"/>',
                ' </tile>']
    out.append("</tileset>")
    return "\n".join(out) + "\n"


def things_tsx():
    """The image collection of the things a map can list; tile id n is the thing of THING_TILES."""
    folder = os.path.dirname(THINGS_FILE)
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           f'<tileset version="{TILED_VERSION}" tiledversion="{TILED_PROGRAM_VERSION}" '
           f'name="{THINGS}" tilewidth="{TILE}" tileheight="{TILE}" '
           f'tilecount="{len(THING_TILES)}" columns="0">',
           ' <grid orientation="orthogonal" width="1" height="1"/>']
    for word, (tile, picture_name) in THING_TILES.items():
        picture = os.path.join(ITEMS, picture_name)
        width, height = png_size(picture)
        out += [f' <tile id="{tile}" type="{word}">',
                '  <properties>',
                f'   <property name="thing" value="{word}"/>',
                '  </properties>',
                f'  <image width="{width}" height="{height}" '
                f'source="{_xml(os.path.relpath(picture, folder))}"/>',
                ' </tile>']
    out.append("</tileset>")
    return "\n".join(out) + "\n"


def logic_tsx():
    """One picture in rows of 10 tiles; tile id n is logic value n, for n up to 100.

    Tiled counts the tiles of a picture from its size, so the count is the picture's full
    grid, 110; the nine tiles after 100 are empty and the importer refuses them."""
    width, height = png_size(LOGIC_PICTURE)
    columns = width // TILE
    count = columns * (height // TILE)
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           f'<tileset version="{TILED_VERSION}" tiledversion="{TILED_PROGRAM_VERSION}" '
           f'name="{LOGIC}" tilewidth="{TILE}" tileheight="{TILE}" tilecount="{count}" '
           f'columns="{columns}">',
           f' <image source="{os.path.basename(LOGIC_PICTURE)}" width="{width}" '
           f'height="{height}"/>']
    for n, meaning in ((0, "free"), (1, "blocked")):
        out += [f' <tile id="{n}">', '  <properties>',
                f'   <property name="meaning" value="{meaning}"/>', '  </properties>', ' </tile>']
    out.append("</tileset>")
    return "\n".join(out) + "\n"


# ------------------------------------------------------------------ commands

def import_map(source, target):
    m = read_tiled(source)
    cells = convert(m)
    _write(target, format_map(cells, things_of(m)))
    return cells


def export_map(source, target):
    cells, things = read_game_map_and_things(source)
    lower = target.lower()
    if lower.endswith(".tmx"):
        text = to_tmx(cells, target, things)
    elif lower.endswith((".json", ".tmj")):
        text = to_json(cells, target, things)
    else:
        raise MapError(f"{target}: a Tiled map ends in .tmx or .json")
    _write(target, text)
    return cells


def _write(path, text):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


USAGE = """usage: tiled.py import MAP.tmx|MAP.json OUT.txt
       tiled.py export MAP.txt OUT.tmx|OUT.json
       tiled.py tilesets"""


def main(argv):
    if len(argv) == 2 and argv[1] == "tilesets":
        _write(TILESET_FILE, tileset_tsx())
        _write(LOGIC_FILE, logic_tsx())
        _write(THINGS_FILE, things_tsx())
        return 0
    if len(argv) != 4 or argv[1] not in ("import", "export"):
        print(USAGE, file=sys.stderr)
        return 2
    command, source, target = argv[1:]
    try:
        cells = (import_map if command == "import" else export_map)(source, target)
    except MapError as e:
        shown = e.problems[:20]
        for problem in shown:
            print(f"{source}: {problem}", file=sys.stderr)
        if len(e.problems) > len(shown):
            print(f"{source}: ... and {len(e.problems) - len(shown)} more", file=sys.stderr)
        print(f"{source}: nothing written", file=sys.stderr)
        return 1
    print(f"wrote {target} ({len(cells[0])} x {len(cells)} cells)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
