"""The desktop icons keep hard pixel edges at every size, and the licence texts the package
ships agree with one another and with the Debian package the font came from."""
import os
import re
import sys
import unittest

from PIL import Image

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools"))
import db32  # noqa: E402

APP_ID = "org.quendrath.Quendrath"
SIZES = (16, 32, 48, 64, 128, 192, 256, 512)
PALETTE = set(db32.COLOURS)


def icon(size):
    return Image.open(os.path.join(ROOT, "data", "icons", "hicolor", "%dx%d" % (size, size),
                                   "apps", APP_ID + ".png")).convert("RGBA")


def read(*path):
    with open(os.path.join(ROOT, *path), encoding="utf-8") as f:
        return f.read()


def lines(text):
    """The text's lines without trailing blanks and without blank lines at either end."""
    return [line.rstrip() for line in text.strip("\n").split("\n")]


def dep5_licences(text):
    """The licence texts of a DEP-5 file, in their own paragraphs or under a Files paragraph:
    short name -> text lines."""
    found = {}
    for name, body in re.findall(r"^License: (\S+)\n((?: .*(?:\n|$))+)", text, re.M):
        found[name] = ["" if line.strip() == "." else line[1:].rstrip()
                       for line in body.rstrip("\n").split("\n")]
    return found


class Icons(unittest.TestCase):
    def test_every_size_is_pixel_art_in_the_palette(self):
        for size in SIZES:
            with self.subTest(size=size):
                img = icon(size)
                self.assertEqual(img.size, (size, size))
                colours = img.getcolors(size * size)
                # Smooth scaling would leave half-transparent edges and in-between colours.
                self.assertEqual({a for _, (_, _, _, a) in colours} - {0, 255}, set())
                strays = {c[:3] for _, c in colours if c[3] == 255} - PALETTE
                self.assertEqual(strays, set(), "colours outside DB32")
                # A badge: transparent corners, an opaque middle.
                self.assertEqual(img.getpixel((0, 0))[3], 0)
                self.assertEqual(img.getpixel((size // 2, size // 2))[3], 255)

    def test_the_32_pixel_icon_is_the_window_icon(self):
        window = Image.open(os.path.join(ROOT, "data", "img", "icon.png")).convert("RGBA")
        self.assertEqual(list(icon(32).getdata()), list(window.getdata()))

    def test_large_sizes_enlarge_the_32_pixel_badge_by_whole_factors(self):
        base = icon(32).load()
        for size in (64, 128, 256):
            with self.subTest(size=size):
                factor = size // 32
                big = icon(size).load()
                wrong = [(x, y) for y in range(size) for x in range(size)
                         if big[x, y] != base[x // factor, y // factor]]
                self.assertEqual(wrong[:5], [])


class Licences(unittest.TestCase):
    def setUp(self):
        self.copyright = read("packaging", "copyright")
        self.licences = dep5_licences(self.copyright)

    def test_every_licence_named_has_its_text(self):
        named = set(re.findall(r"^Files: .*\n(?:\S.*\n| .*\n)*?License: (\S+)", self.copyright, re.M))
        self.assertEqual(named, {"MIT", "CC-BY-4.0", "ParaType-Free-Font-License", "CC0-1.0"})
        self.assertEqual(sorted(named - set(self.licences)), [])

    def test_the_copyright_file_quotes_the_licence_files(self):
        # Each licence paragraph must read as the file shipped in the source says.
        cases = [
            ("MIT", read("LICENSE")),
            ("CC-BY-4.0", read("data", "LICENSE")),
            ("ParaType-Free-Font-License", read("data", "ttf", "LC-LICENSE.txt")),
        ]
        for name, source in cases:
            with self.subTest(licence=name):
                quoted = "\n".join(lines("\n".join(self.licences[name])))
                self.assertIn(quoted, "\n".join(lines(source)))

    def test_the_font_licence_is_the_one_debian_ships_the_font_under(self):
        debian = "/usr/share/doc/fonts-paratype/copyright"
        if not os.path.exists(debian):
            self.skipTest("fonts-paratype's copyright file is not installed")
        with open(debian, encoding="utf-8") as f:
            theirs = dep5_licences(f.read())["ParaType-Free-Font-License"]
        ours = "\n".join(lines(read("data", "ttf", "LC-LICENSE.txt")))
        self.assertIn("\n".join(lines("\n".join(theirs))), ours)
        self.assertIn("2009 ParaType Ltd", ours)


class InstallInstructions(unittest.TestCase):
    """A newcomer follows README's install block as root without sudo, or as a user with it,
    and finds the game where a root shell's PATH does not look."""

    def test_both_ways_to_install_and_the_launchers_full_path(self):
        readme = read("README.md")
        self.assertIn('sudo apt-get install "$deb"', readme)
        self.assertRegex(readme, r'(?m)(^|`)apt-get install "\$deb"`')
        self.assertIn("/usr/games/quendrath", readme)
        # What README says tools/setup.sh does for the packages, it does: sudo only when not root.
        self.assertRegex(read("tools", "setup.sh"), r'if \[ "\$\(id -u\)" -ne 0 \]; then\s+sudo=\(sudo\)')


if __name__ == "__main__":
    unittest.main()
