"""Runs the art bake on small sheets and reads back what the game would load."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools/bake"))

from support import require_pillow

require_pillow()

from PIL import Image

RED, BLUE, CLEAR = (255, 0, 0, 255), (0, 0, 255, 255), (0, 0, 0, 0)


def block(name, fill="red", width=10, height=10):
    return (f'<symbol id="{name}" viewBox="0 0 {width} {height}">'
            f'<rect width="{width}" height="{height}" fill="{fill}"/></symbol>')


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.art, self.out = self.folder / "art", self.folder / "out"
        self.art.mkdir()
        shutil.copy(ROOT / "assets/art/common.svg", self.art)

    def write(self, name, body):
        (self.art / name).parent.mkdir(exist_ok=True)
        (self.art / name).write_text(f'<svg xmlns="http://www.w3.org/2000/svg">{body}</svg>')

    def bake(self, scales="1", succeeds=True):
        result = subprocess.run([sys.executable, ROOT / "tools/bake/bake.py", self.art, self.out, "--scales", scales],
                                env={**os.environ, "XDG_CACHE_HOME": str(self.folder)}, capture_output=True, text=True)
        self.assertEqual(result.returncode == 0, succeeds, result.stderr)
        return result

    def index(self, scale=1):
        return json.loads((self.out / f"{scale}/kit.json").read_text())

    def pixel(self, name, x, y, scale=1):
        index = self.index(scale)
        entry = index["pictures"][name]
        with Image.open(self.out / str(scale) / index["pages"][entry["page"]]["file"]) as page:
            return page.convert("RGBA").getpixel((entry["rect"][0] + x, entry["rect"][1] + y))

    def test_variants_pivot_slice_and_borrowed_parts(self):
        self.write("kit/a.svg", """<style>.v2 .body{fill:blue}</style>
            <symbol id="pan" viewBox="-10 -30 40 40" data-variants="1 2" data-slice="1 2 3 4">
              <rect id="lid" class="body" width="10" height="10" fill="red"/>
              <rect class="from2" x="20" width="10" height="10" fill="red"/></symbol>
            <symbol id="copy" viewBox="0 0 10 10"><use href="#lid"/></symbol>
            <symbol id="ring" viewBox="0 0 10 10"><use href="#ruby"/></symbol>""" + block("ruby", "url(#ruby)"))
        self.bake("1,2")
        pan = self.index(2)["pictures"]["pan_1"]
        self.assertEqual((pan["rect"][2:], pan["size"], pan["pivot"], pan["slice"]),
                         ([80, 80], [40, 40], [0.25, 0.25], [1, 2, 3, 4]))
        self.assertEqual(pan["solid"], [0.25, 0, 0.5, 0.25])
        self.assertEqual([self.pixel(name, x, 35) for name in ("pan_1", "pan_2") for x in (15, 35)],
                         [RED, CLEAR, BLUE, RED])
        self.assertEqual(self.pixel("copy", 5, 5), RED)
        self.assertGreater(self.pixel("ring", 5, 5)[0], 200)

    def test_pictures_keep_their_own_margins_across_pages(self):
        colours = {f"p{n}": (n * 10, 0, 255, 255) for n in range(14)}
        self.write("kit/a.svg", block("room", "red", 2560, 1440) + "".join(
            block(name, f"rgb{colour[:3]}", 601, 500 + colour[0]) for name, colour in colours.items()))
        self.bake()
        index = self.index()
        self.assertEqual(index["pictures"]["room"]["rect"], [0, 0, 2560, 1440])
        self.assertEqual([max(page["width"], page["height"]) <= 2048 for page in index["pages"]], [False, True, True])
        for name, colour in colours.items():
            self.assertEqual({self.pixel(name, -8, -8), self.pixel(name, 608, 507 + colour[0])}, {colour})

    def test_only_changes_are_baked_and_stale_files_go(self):
        self.write("kit/a.svg", block("a") + block("room", "red", 2100, 10))
        self.write("old/a.svg", block("a"))
        self.bake("1,2")
        self.assertEqual(self.bake("1,2").stdout, "")
        (self.out / "1/old-0.png").unlink()
        self.assertEqual(self.bake("1,2").stdout, "baked old: 1 pictures\n")

        self.write("kit/a.svg", block("a", "blue"))
        shutil.rmtree(self.art / "old")
        self.bake()
        self.assertEqual(self.pixel("a", 5, 5), BLUE)
        self.assertEqual(sorted(str(path.relative_to(self.out)) for path in self.out.glob("*/*")),
                         ["1/kit-0.png", "1/kit.json"])

    def test_faults_name_their_file_and_symbol(self):
        self.write("kit/a.svg", block("taken"))
        for body, message in [
            (block("taken"), "taken: duplicate id"),
            (block("x") + block("x"), "x: duplicate id"),
            (block("x", "url(#nothing)"), "x: refers to #nothing"),
            (block("x", "var(--colour)"), "x: uses 'var(--'"),
            ('<symbol id="x" viewBox="0 0 9"/>', "x: viewBox"),
            ('<symbol id="x" viewBox="0 0 9 9" data-slice="5 0 5 0"/>', "x: data-slice"),
            ("<symbol>", "mismatched tag"),
        ]:
            with self.subTest(message):
                self.write("kit/b.svg", body)
                self.assertIn(f"b.svg: {message}", self.bake(succeeds=False).stderr)


if __name__ == "__main__":
    unittest.main()
