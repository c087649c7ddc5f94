"""Regenerating data/ from the generators gives back the committed files, byte for byte."""
import filecmp
import os
import subprocess
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def content_files(top):
    found = set()
    for folder, _, files in os.walk(top):
        for name in files:
            path = os.path.relpath(os.path.join(folder, name), top)
            # The save folder is the player's; the licence is written by hand.
            if not path.startswith("save" + os.sep) and path != "LICENSE":
                found.add(path)
    return found


class Reproducible(unittest.TestCase):
    def test_regenerating_gives_the_committed_files(self):
        with tempfile.TemporaryDirectory() as out:
            subprocess.run(["bash", os.path.join(ROOT, "tools", "make_data.sh"), out], check=True,
                           stdout=subprocess.DEVNULL)
            committed = content_files(os.path.join(ROOT, "data"))
            made = content_files(out)
            self.assertEqual(sorted(committed - made), [], "committed files no generator makes")
            self.assertEqual(sorted(made - committed), [], "generated files not committed")
            different = [path for path in sorted(made)
                         if not filecmp.cmp(os.path.join(out, path), os.path.join(ROOT, "data", path), shallow=False)]
            self.assertEqual(different, [], "files that come out different")


if __name__ == "__main__":
    unittest.main()
