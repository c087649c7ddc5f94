#!/usr/bin/python3
"""The Tiled importer and exporter: maps saved by Tiled convert to the game's
map files, every committed map survives a trip through Tiled's formats, and
what cannot be converted is refused with the layer and the cell named."""
import copy
import glob
import json
import os
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools"))

import tiled  # noqa: E402

TOOL = os.path.join(ROOT, "tools", "tiled.py")
FIXTURES = os.path.join(ROOT, "tests", "content", "fixtures")
MAPS = sorted(glob.glob(os.path.join(ROOT, "data", "map", "map*.txt")))
MAP01 = os.path.join(ROOT, "data", "map", "map01.txt")
EXAMPLE_TMX = os.path.join(FIXTURES, "example.tmx")
EXAMPLE_JSON = os.path.join(FIXTURES, "example.json")


def run_tool(*args):
    # The bare python3 the tool is written for, not the one running the tests.
    return subprocess.run(["python3", TOOL, *args], capture_output=True, text=True, cwd=ROOT)


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


class Temp(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)

    def path(self, name):
        return os.path.join(self.tmp.name, name)


class ImportExamples(Temp):
    """The examples were saved by Tiled 1.8 itself: the TMX with external tilesets, the JSON
    export with them embedded. Tiled placed the logic tileset first and moved the other one's
    firstgid to 111, and some logic cells carry flip flags."""

    def test_both_formats_give_the_expected_map(self):
        expected = read_bytes(os.path.join(FIXTURES, "example.txt"))
        for name in ("example.tmx", "example.json"):
            with self.subTest(name):
                out = self.path(name + ".txt")
                result = run_tool("import", os.path.join(FIXTURES, name), out)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(read_bytes(out), expected)

    def test_the_examples_exercise_firstgid_and_flip_flags(self):
        # Without these the examples would pass an importer that ignores both.
        m = tiled.read_tmx(os.path.join(FIXTURES, "example.tmx"))
        self.assertEqual(sorted(m.tilesets), [(1, "logic"), (111, "quendrath")])
        logic = next(gids for name, _, _, _, gids in m.layers if name == "logic")
        self.assertTrue(any(g & tiled.FLAGS for g in logic))
        self.assertIn(tiled.FLIPPED_DIAGONALLY | tiled.FLIPPED_VERTICALLY | (1 + 1), logic)
        with open(os.path.join(FIXTURES, "example.json"), encoding="utf-8") as f:
            self.assertTrue(all("source" not in t for t in json.load(f)["tilesets"]))

    def test_the_example_is_a_map_the_game_reads(self):
        cells = tiled.read_game_map(os.path.join(FIXTURES, "example.txt"))
        self.assertEqual((len(cells[0]), len(cells)), (25, 18))
        self.assertEqual(cells[5][21], (3, 14, 3))   # the portal to map 02


class RoundTrip(Temp):
    def test_every_committed_map_comes_back_byte_for_byte(self):
        self.assertGreaterEqual(len(MAPS), 3)
        for source in MAPS:
            for form in ("tmx", "json"):
                with self.subTest(map=os.path.basename(source), form=form):
                    exported = self.path(f"map.{form}")
                    back = self.path(f"back-{form}.txt")
                    self.assertEqual(run_tool("export", source, exported).returncode, 0)
                    result = run_tool("import", exported, back)
                    self.assertEqual(result.returncode, 0, result.stderr)
                    self.assertEqual(read_bytes(back), read_bytes(source))

    def test_things_drawn_in_tiled_as_plain_objects_come_in_by_their_type(self):
        # Put in by hand in Tiled: a rectangle of type potion, a point named door.
        source = self.path("map.json")
        tiled.export_map(MAP01, source)
        with open(source, encoding="utf-8") as f:
            root = json.load(f)
        root["layers"].append({"type": "objectgroup", "name": "things", "objects": [
            {"id": 1, "type": "potion", "x": 100.0, "y": 70.0, "width": 20, "height": 20},
            {"id": 2, "name": "door", "class": "", "x": 33, "y": 200, "point": True}]})
        with open(source, "w", encoding="utf-8") as f:
            json.dump(root, f)
        back = self.path("back.txt")
        result = run_tool("import", source, back)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(read_bytes(back), read_bytes(MAP01) + b"potion 3 2\ndoor 1 6\n")
        root["layers"][-1]["objects"].append({"id": 3, "type": "lantern", "x": 0, "y": 0})
        with open(source, "w", encoding="utf-8") as f:
            json.dump(root, f)
        result = run_tool("import", source, self.path("bad.txt"))
        self.assertEqual(result.returncode, 1)
        self.assertIn("object 3: 'lantern' is no thing the game knows", result.stderr)

    def test_exported_maps_point_at_the_committed_tilesets_from_any_folder(self):
        folder = os.path.join(self.tmp.name, "deep", "er")
        os.makedirs(folder)
        for form in ("tmx", "json"):
            with self.subTest(form=form):
                out = os.path.join(folder, f"map.{form}")
                tiled.export_map(MAP01, out)
                if form == "tmx":
                    sources = [t.get("source") for t in ET.parse(out).getroot().iter("tileset")]
                else:
                    with open(out, encoding="utf-8") as f:
                        sources = [t["source"] for t in json.load(f)["tilesets"]]
                resolved = [os.path.normpath(os.path.join(folder, s)) for s in sources]
                self.assertEqual(resolved, [tiled.TILESET_FILE, tiled.LOGIC_FILE])

    def test_free_logic_cells_are_left_empty_and_the_rest_painted(self):
        out = self.path("map.json")
        tiled.export_map(MAP01, out)
        with open(out, encoding="utf-8") as f:
            layers = {layer["name"]: layer["data"] for layer in json.load(f)["layers"]}
        cells = [cell for row in tiled.read_game_map(MAP01) for cell in row]
        logic_first = tiled.EXPORT_FIRSTGID[tiled.LOGIC]
        for k, (base, detail, logic) in enumerate(cells):
            self.assertEqual(layers["base"][k], base + 1)
            self.assertEqual(layers["detail"][k], detail + 1 if detail else 0)
            self.assertEqual(layers["logic"][k], logic + logic_first if logic else 0)


class Tilesets(unittest.TestCase):
    def test_committed_tilesets_are_what_the_tool_writes(self):
        for path, text in ((tiled.TILESET_FILE, tiled.tileset_tsx()),
                           (tiled.LOGIC_FILE, tiled.logic_tsx()),
                           (tiled.THINGS_FILE, tiled.things_tsx())):
            with self.subTest(os.path.basename(path)):
                with open(path, encoding="utf-8") as f:
                    self.assertEqual(f.read(), text, "run: python3 tools/tiled.py tilesets")

    def test_tile_id_n_is_the_picture_of_tile_n(self):
        root = ET.parse(tiled.TILESET_FILE).getroot()
        folder = os.path.dirname(tiled.TILESET_FILE)
        pictures = {int(t.get("id")): os.path.normpath(os.path.join(folder, t.find("image").get("source")))
                    for t in root.iter("tile")}
        self.assertEqual(pictures, {n: os.path.join(ROOT, "data", "img", "texture", f"{n}.png")
                                    for n in range(1, 15)})

    def test_logic_picture_is_reproduced_by_its_generator(self):
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "logic.png")
            subprocess.run([sys.executable, os.path.join(ROOT, "tools", "tiled", "gen_logic_tiles.py"),
                            "--out", out], check=True)
            self.assertEqual(read_bytes(out), read_bytes(tiled.LOGIC_PICTURE))
        from PIL import Image
        with Image.open(tiled.LOGIC_PICTURE) as im:
            self.assertEqual(im.size, (320, 352))


# ---------------------------------------------------------------- refusals

def tmx_layer(root, name):
    return next(layer for layer in root.iter("layer") if layer.get("name") == name)


def set_tmx_cell(root, name, column, row, gid):
    data = tmx_layer(root, name).find("data")
    gids = [int(t) for t in data.text.split(",")]
    gids[row * int(root.get("width")) + column] = gid
    data.text = "\n" + ",".join(map(str, gids)) + "\n"


def json_layer(root, name):
    return next(layer for layer in root["layers"] if layer["name"] == name)


def resize_tmx(root, columns):
    root.set("width", str(columns))
    for layer in root.iter("layer"):
        layer.set("width", str(columns))
        data = layer.find("data")
        gids = data.text.split(",")
        data.text = ",".join(gids[:columns * int(root.get("height"))])


def drop_tmx_layer(root, name):
    root.remove(tmx_layer(root, name))


def xml_tiles(root):
    data = tmx_layer(root, "detail").find("data")
    gids = data.text.split(",")
    del data.attrib["encoding"]
    data.text = None
    for g in gids:
        ET.SubElement(data, "tile", gid=g.strip())


def tmx_case(mutate, base=None):
    """A TMX file for a test: the exported map01, or the example saved by Tiled, changed."""
    def build(test, map_path):
        source = base
        if source is None:
            source = test.path("good.tmx")
            tiled.export_map(map_path, source)
        tree = ET.parse(source)
        for tileset in tree.getroot().iter("tileset"):
            # The copy lives elsewhere, so its tilesets are named by absolute paths.
            tileset.set("source", os.path.normpath(os.path.join(os.path.dirname(source),
                                                                tileset.get("source"))))
        mutate(tree.getroot())
        out = test.path("bad.tmx")
        tree.write(out, encoding="UTF-8", xml_declaration=True)
        return out
    return build


def json_case(mutate, base=None):
    def build(test, map_path):
        source = base
        if source is None:
            source = test.path("good.json")
            tiled.export_map(map_path, source)
        with open(source, encoding="utf-8") as f:
            root = json.load(f)
        mutate(root)
        out = test.path("bad.json")
        with open(out, "w", encoding="utf-8") as f:
            json.dump(root, f)
        return out
    return build


def json_set(name, column, row, gid):
    def mutate(root):
        json_layer(root, name)["data"][row * root["width"] + column] = gid
    return mutate


def json_extra_layer(root):
    extra = copy.deepcopy(json_layer(root, "detail"))
    extra["name"] = "shadows"
    root["layers"].append(extra)


def json_base64(root):
    layer = json_layer(root, "base")
    layer["encoding"], layer["compression"], layer["data"] = "base64", "zlib", "eJxjYGBgAAAABAAB"


LOGIC_FIRST = tiled.EXPORT_FIRSTGID[tiled.LOGIC]
H = tiled.FLIPPED_HORIZONTALLY

# name, build, what the message must say
REFUSALS = [
    # The examples have the picture tileset last, at firstgid 111, so any tile id fits in it.
    ("tile number above 14", tmx_case(lambda r: set_tmx_cell(r, "base", 3, 2, 111 + 15), EXAMPLE_TMX),
     ["layer 'base', cell (3, 2): tile number 15 is outside 0 to 14"]),
    ("tile number above 14, JSON", json_case(json_set("detail", 24, 17, 111 + 40), EXAMPLE_JSON),
     ["layer 'detail', cell (24, 17): tile number 40 is outside 0 to 14"]),
    ("tile id 0 of the picture tileset", json_case(json_set("base", 0, 0, 111), EXAMPLE_JSON),
     ["layer 'base', cell (0, 0): tile number 0 is not a picture"]),
    ("tile of the logic tileset in the detail layer", json_case(json_set("detail", 24, 16, 16)),
     ["layer 'detail', cell (24, 16): a tile of the 'logic' tileset"]),
    ("logic tile in the base layer", tmx_case(lambda r: set_tmx_cell(r, "base", 0, 0, LOGIC_FIRST + 1)),
     ["layer 'base', cell (0, 0): a tile of the 'logic' tileset; this layer takes tiles of the 'quendrath'"]),
    ("picture tile in the logic layer", json_case(json_set("logic", 5, 6, 8 + 1)),
     ["layer 'logic', cell (5, 6): a tile of the 'quendrath' tileset"]),
    ("flipped base tile", tmx_case(lambda r: set_tmx_cell(r, "base", 7, 1, H | (2 + 1))),
     ["layer 'base', cell (7, 1): tile 2 is flipped horizontally"]),
    ("rotated detail tile, JSON",
     json_case(json_set("detail", 1, 1, tiled.FLIPPED_DIAGONALLY | tiled.FLIPPED_VERTICALLY | (9 + 1))),
     ["layer 'detail', cell (1, 1): tile 9 is flipped vertically and flipped diagonally"]),
    ("logic value above 100", json_case(json_set("logic", 2, 3, LOGIC_FIRST + 105)),
     ["layer 'logic', cell (2, 3): logic value 105 is above 100"]),
    ("gid below every firstgid",
     tmx_case(lambda r: [t.set("firstgid", str(int(t.get("firstgid")) + 4)) for t in r.iter("tileset")]),
     ["tile id 2 belongs to no tileset"]),
    ("map too narrow", tmx_case(lambda r: resize_tmx(r, 24)),
     ["the map is 24 x 17 cells; the game's maps are 25 columns by 17 to 19 rows"]),
    ("layer of another size", tmx_case(lambda r: tmx_layer(r, "logic").set("height", "16")),
     ["layer 'logic' is 25 x 16 cells, the map 25 x 17"]),
    ("layer data too short, JSON", json_case(lambda r: json_layer(r, "base")["data"].pop()),
     ["layer 'base' holds 424 cells, not 25 x 17"]),
    ("unknown layer", json_case(json_extra_layer),
     ["unknown layer 'shadows' (layer); a map has only the layers base, detail, logic"]),
    ("object layer", tmx_case(lambda r: ET.SubElement(r, "objectgroup", id="9", name="notes")),
     ["unknown layer 'notes' (objectgroup)"]),
    ("missing layer", tmx_case(lambda r: drop_tmx_layer(r, "logic")), ["layer 'logic' is missing"]),
    ("duplicated layer", json_case(lambda r: r["layers"].append(copy.deepcopy(r["layers"][0]))),
     ["layer 'base' appears twice"]),
    ("base64 layer data", tmx_case(lambda r: tmx_layer(r, "base").find("data").set("encoding", "base64")),
     ["layer 'base' stores its tiles in 'base64'; only CSV can be read"]),
    ("compressed layer data, JSON", json_case(json_base64),
     ["layer 'base' stores its tiles in 'base64' compressed with 'zlib'; only CSV"]),
    ("XML tile elements", tmx_case(xml_tiles), ["layer 'detail' stores its tiles as XML <tile> elements"]),
    ("infinite map", json_case(lambda r: r.update(infinite=True)), ["the map is infinite"]),
    ("isometric map", tmx_case(lambda r: r.set("orientation", "isometric")), ["the map is 'isometric'"]),
    ("missing tileset file",
     tmx_case(lambda r: next(r.iter("tileset")).set("source", "nowhere.tsx")),
     ["tileset file 'nowhere.tsx' not found"]),
]


class Refusals(Temp):
    def test_what_cannot_be_converted_is_named_and_nothing_is_written(self):
        for name, build, messages in REFUSALS:
            with self.subTest(name):
                source = build(self, MAP01)
                out = self.path("out.txt")
                result = run_tool("import", source, out)
                self.assertEqual(result.returncode, 1, result.stderr)
                for message in messages:
                    self.assertIn(message, result.stderr)
                self.assertIn("nothing written", result.stderr)
                self.assertFalse(os.path.exists(out))

    def test_every_bad_cell_is_reported_not_only_the_first(self):
        def two_faults(root):
            set_tmx_cell(root, "base", 1, 1, 20)
            set_tmx_cell(root, "detail", 2, 4, H | (8 + 1))
        with self.assertRaises(tiled.MapError) as caught:
            tiled.convert(tiled.read_tmx(tmx_case(two_faults)(self, MAP01)))
        self.assertEqual(len(caught.exception.problems), 2)
        self.assertIn("layer 'base', cell (1, 1)", caught.exception.problems[0])
        self.assertIn("layer 'detail', cell (2, 4)", caught.exception.problems[1])

    def test_flip_flags_on_logic_cells_and_empty_cells_are_cleared(self):
        def flags(root):
            set_tmx_cell(root, "logic", 0, 0, tiled.FLAGS | (LOGIC_FIRST + 1))
            set_tmx_cell(root, "detail", 3, 3, H)   # an empty cell with a stray flag
        cells = tiled.convert(tiled.read_tmx(tmx_case(flags)(self, MAP01)))
        self.assertEqual(cells[0][0][2], 1)
        self.assertEqual(cells[3][3][1], 0)
        self.assertEqual(tiled.format_map(cells).encode(), read_bytes(MAP01))


class ExportRefusals(Temp):
    def write(self, text):
        path = self.path("map.txt")
        with open(path, "w", encoding="ascii") as f:
            f.write(text)
        return path

    def test_map_files_that_cannot_become_tiled_maps_are_refused(self):
        good = read_bytes(MAP01).decode("ascii")
        words = good.split()

        def with_cell(k, value):   # k counts numbers after the two counts
            changed = list(words)
            changed[2 + k] = str(value)
            return " ".join(changed)

        cases = [
            ("tile number 15", with_cell(3 * 27, 15), "layer 'base', cell (2, 1): tile number 15"),
            ("negative detail", with_cell(3 * 26 + 1, -1), "layer 'detail', cell (1, 1): tile number -1"),
            ("negative logic", with_cell(3 * 25 + 2, -3),
             "layer 'logic', cell (0, 1): logic value -3 has no tile"),
            ("ends early", " ".join(words[:-1]), "the file ends early"),
            ("trailing numbers", good + "7\n", "goes on after the last cell"),
            ("a word", good.replace("25 17", "25 x17", 1), "number 2 is 'x17'"),
            ("too many rows", good.replace("25 17", "25 20", 1), "the map is 25 x 20 cells"),
        ]
        for name, text, message in cases:
            with self.subTest(name):
                out = self.path("out.tmx")
                result = run_tool("export", self.write(text), out)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertIn(message, result.stderr)
                self.assertFalse(os.path.exists(out))

    def test_wrong_command_lines(self):
        for args in ((), ("import", MAP01), ("convert", MAP01, "x.tmx")):
            with self.subTest(args=args):
                self.assertEqual(run_tool(*args).returncode, 2)
        result = run_tool("export", MAP01, self.path("map.png"))
        self.assertEqual(result.returncode, 1)
        self.assertIn("ends in .tmx or .json", result.stderr)


if __name__ == "__main__":
    unittest.main()
