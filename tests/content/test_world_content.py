#!/usr/bin/python3
"""The world's pictures and maps: what the game loads exists and has the sizes
it needs, and the map checker passes the committed maps and catches faults."""
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools"))

import db32  # noqa: E402
import mapcheck  # noqa: E402
from PIL import Image  # noqa: E402

IMG = os.path.join(ROOT, "data", "img")
MAPS = os.path.join(ROOT, "data", "map")
PALETTE = set(db32.COLOURS)
BASE = (1, 2, 3, 4, 5, 6, 7)
DETAIL = (8, 9, 10, 11, 12, 13, 14)


def rgba(path):
    with Image.open(path) as im:
        im.load()
        return im.convert("RGBA")


class Pictures(unittest.TestCase):
    def test_tiles_are_32_square_and_base_tiles_opaque_detail_tiles_cut_out(self):
        self.assertEqual(sorted(BASE + DETAIL), list(range(1, 15)))
        for n in range(1, 15):
            with self.subTest(tile=n):
                im = rgba(os.path.join(IMG, "texture", f"{n}.png"))
                self.assertEqual(im.size, (32, 32))
                alphas = set(im.getdata(3))
                if n in BASE:
                    self.assertEqual(alphas, {255}, "a base tile must cover its cell")
                else:
                    self.assertIn(0, alphas, "a detail tile must let the ground show")
                    self.assertIn(255, alphas)
                    # hard pixel edges: no half-transparent pixels on tiles
                    self.assertLessEqual(alphas, {0, 255})
                colours = {p[:3] for p in im.getdata() if p[3]}
                self.assertLessEqual(colours, PALETTE, "colours outside the palette")

    def test_warp_frames_are_translucent_and_brighten_from_01_to_06(self):
        sizes, weights = set(), []
        for k in range(1, 7):
            im = rgba(os.path.join(IMG, "warp_anim", f"{k:02d}.png"))
            sizes.add(im.size)
            alphas = list(im.getdata(3))
            self.assertIn(0, alphas, f"frame {k:02d} must let the tile below show")
            self.assertTrue(any(0 < a < 255 for a in alphas), f"frame {k:02d} has no glow")
            self.assertLessEqual({p[:3] for p in im.getdata() if p[3]}, PALETTE)
            weights.append(sum(alphas))
        self.assertEqual(sizes, {(32, 32)})
        # the game plays 01..06 and back, so the pulse must rise steadily
        self.assertEqual(weights, sorted(set(weights)), weights)

    def test_sign_is_a_10_pixel_marker(self):
        im = rgba(os.path.join(IMG, "sign.png"))
        self.assertEqual(im.size, (10, 10))
        self.assertIn(0, set(im.getdata(3)))
        self.assertLessEqual({p[:3] for p in im.getdata() if p[3]}, PALETTE)


class CommittedMaps(unittest.TestCase):
    def test_the_three_maps_are_25_by_17_and_pass_the_checker(self):
        paths = sorted(glob.glob(os.path.join(MAPS, "map*.txt")))
        names = [os.path.basename(p) for p in paths]
        for name in ("map01.txt", "map02.txt", "map03.txt"):
            self.assertIn(name, names)
        for path in paths:
            m = mapcheck.read_map(path)
            self.assertEqual((m.columns, m.rows, m.complete), (25, 17, True), path)
        report = mapcheck.check_maps(paths)
        self.assertEqual({p: v for p, v in report.items() if v}, {})

    def test_the_quest_lies_in_the_maps_data(self):
        # A potion in the wood before elf B and one in the ruins, and the ruins' sealed door.
        things = {n: mapcheck.read_map(os.path.join(MAPS, f"map0{n}.txt")).things for n in (1, 2, 3)}
        self.assertEqual([t[0] for t in things[2]], ["potion"])
        self.assertEqual(sorted(t[0] for t in things[3]), ["door", "potion"])
        self.assertEqual(things[1], [])

    def test_the_command_line_passes_them(self):
        done = subprocess.run([sys.executable, os.path.join(ROOT, "tools", "mapcheck.py")],
                              cwd=ROOT, capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)


def read_text(path):
    with open(path) as f:
        return f.read()


def load_cells(path):
    m = mapcheck.read_map(path)
    return {cell: list(v) for cell, v in m.cells.items()}


def write_map(path, cells, columns=25, rows=17):
    lines = [f"{columns} {rows}"]
    for r in range(rows):
        lines.append("  ".join(" ".join(map(str, cells[(c, r)])) for c in range(columns)))
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


class CheckerFaults(unittest.TestCase):
    """Each case starts from copies of the committed maps in a scratch folder
    and breaks one thing."""

    def setUp(self):
        self.dir = tempfile.mkdtemp()
        for p in glob.glob(os.path.join(MAPS, "map0[123].txt")):
            shutil.copy(p, self.dir)
        self.cells = {n: load_cells(self.path(n)) for n in (1, 2, 3)}

    def tearDown(self):
        shutil.rmtree(self.dir)

    def path(self, n):
        return os.path.join(self.dir, f"map{n:02d}.txt")

    def problems(self, n):
        return mapcheck.check_maps([self.path(n)])[self.path(n)]

    def assert_reported(self, n, *words):
        found = self.problems(n)
        self.assertTrue(any(all(w in p for w in words) for p in found),
                        f"expected a problem with {words}, got {found}")

    def set_logic(self, n, cell, value):
        self.cells[n][cell][2] = value
        write_map(self.path(n), self.cells[n])

    def test_scratch_copies_start_clean(self):
        for n in (1, 2, 3):
            self.assertEqual(self.problems(n), [])

    def test_blocked_start_cells(self):
        for n, cell, who in [(1, (9, 9), "hero"), (1, (8, 10), "hero"),
                             (1, (3, 15), "elf A"), (2, (7, 7), "elf B")]:
            with self.subTest(cell=cell, who=who):
                saved = self.cells[n][cell][2]
                self.set_logic(n, cell, 1)
                self.assert_reported(n, who, f"({cell[0]}, {cell[1]})")
                self.set_logic(n, cell, saved)

    def test_things_off_free_cells_or_unknown(self):
        with open(self.path(3), "a") as f:
            f.write("potion 0 0\nlantern 4 4\ndoor 3 4\n")   # a tree, no thing, the portal home
        self.assert_reported(3, "potion", "(0, 0)", "not lie on a free cell")
        self.assert_reported(3, "lantern", "no thing the game knows")
        self.assert_reported(3, "door", "(3, 4)", "not lie on a free cell")
        self.assert_reported(3, "2 sealed doors")

    def test_warp_to_a_missing_map(self):
        self.set_logic(1, (5, 5), 9)        # to map 08, which does not exist
        self.assert_reported(1, "(5, 5)", "map08.txt", "does not exist")

    def test_warp_landing_on_a_blocked_cell(self):
        self.set_logic(1, (12, 2), 3)       # to map 02, where (12, 2) is a tree
        self.assertEqual(self.cells[2][(12, 2)][2], 1)
        self.assert_reported(1, "(12, 2)", "map02.txt", "not free")

    def test_warp_without_a_way_back(self):
        self.set_logic(2, (21, 9), 0)        # map 02 loses its portal home
        self.assert_reported(1, "(21, 9)", "no warp back")

    def test_warp_back_right_next_to_the_landing_cell_is_enough(self):
        self.set_logic(2, (21, 9), 0)
        self.set_logic(2, (22, 10), 2)
        self.assertEqual(self.problems(1), [])

    def test_unreachable_pocket(self):
        # ring the free cell (6, 13) of map 01 with blocked cells
        for dc in (-1, 0, 1):
            for dr in (-1, 0, 1):
                if (dc, dr) != (0, 0):
                    self.cells[1][(6 + dc, 13 + dr)][2] = 1
        write_map(self.path(1), self.cells[1])
        self.assert_reported(1, "cannot be walked to", "(6, 13)")

    def test_pocket_open_only_diagonally_is_reachable(self):
        # the route search steps diagonally between two blocked cells
        for dc, dr in [(-1, -1), (0, -1), (-1, 0), (1, 0), (0, 1), (1, 1), (-1, 1)]:
            self.cells[1][(6 + dc, 13 + dr)][2] = 1
        write_map(self.path(1), self.cells[1])   # (7, 12) stays free
        self.assertEqual(self.problems(1), [])

    def test_map_nobody_can_reach(self):
        self.set_logic(1, (3, 4), 0)           # the only portal to map 03
        self.assert_reported(3, "no warp leads here")

    def test_tile_number_out_of_range(self):
        for cell, layer, value in [((2, 2), 0, 15), ((3, 3), 1, -1)]:
            with self.subTest(value=value):
                saved = self.cells[1][cell][layer]
                self.cells[1][cell][layer] = value
                write_map(self.path(1), self.cells[1])
                self.assert_reported(1, "tile numbers", f"({cell[0]}, {cell[1]})", str(value))
                self.cells[1][cell][layer] = saved

    def test_reading_faults(self):
        good = read_text(self.path(1))
        numbers = good.split()
        cases = [
            ("truncated in cell (3, 16)", " ".join(numbers[:2 + 3 * (16 * 25 + 3) + 1]),
             ["stops being read at cell (3, 16)", "the file ends"]),
            ("a word in cell (0, 0)", good.replace("\n1 8 1", "\n1 x 1", 1),
             ["stops being read at cell (0, 0)", "'x' is not a number"]),
            ("no counts", "", ["no column count"]),
            ("too many columns", "26 17 " + " ".join(numbers[2:]), ["26 columns"]),
            ("too small", "24 17 " + " ".join(numbers[2:2 + 3 * 24 * 17]), ["smaller than"]),
            ("numbers left over", good + "1 0 0\n", ["3 more number"]),
        ]
        for what, text, words in cases:
            with self.subTest(what):
                with open(self.path(1), "w") as f:
                    f.write(text)
                self.assert_reported(1, *words)

    def test_reads_numbers_the_way_the_game_does(self):
        # any whitespace between numbers, a leading plus: the same map
        numbers = ["+" + t if t == "8" else t for t in read_text(self.path(1)).split()]
        text = "\t".join(numbers[:40]) + "\n\n" + "\r\n".join(numbers[40:]) + " \f"
        odd = os.path.join(self.dir, "odd.txt")
        with open(odd, "w", newline="") as f:
            f.write(text)
        a, b = mapcheck.read_map(self.path(1)), mapcheck.read_map(odd)
        self.assertTrue(b.complete, b.problems)
        self.assertEqual(a.cells, b.cells)

    def test_command_line_fails_on_a_bad_map(self):
        self.set_logic(1, (9, 9), 1)
        done = subprocess.run([sys.executable, os.path.join(ROOT, "tools", "mapcheck.py"),
                               self.path(1), self.path(2)], capture_output=True, text=True)
        self.assertEqual(done.returncode, 1)
        self.assertIn("(9, 9)", done.stdout)
        self.assertIn("map02.txt: fine", done.stdout)


if __name__ == "__main__":
    unittest.main()
