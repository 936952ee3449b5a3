#!/usr/bin/env python3
"""Bakes the SVG sheets in SOURCE_DIR/<atlas>/ into OUT_DIR/<scale>/<atlas>.json and PNG pages."""

import argparse
import json
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from support import BakeError, digest, require_pillow, write_atomically

if __name__ == "__main__":
    require_pillow()

from atlas import bake_atlas
from cache import Cache
from renderer import Renderer
from sheet import read_pictures


class Bake:
    """One run. The state file records, per "<scale>/<atlas>", the sources' hash and the files made."""

    def __init__(self, source, out, scales):
        self.source = source
        self.out = out
        self.scales = scales
        self.common = source / "common.svg"
        self.state_path = out / ".state.json"
        try:
            self.state = json.loads(self.state_path.read_bytes())
        except (OSError, ValueError):
            self.state = {}

    def run(self):
        """Brings the output up to date and returns the faults. A faulty atlas does not stop the others."""
        recipe = digest(*(path.read_bytes() for path in [self.common, *sorted(Path(__file__).parent.glob("*.py"))]))
        wanted = set()
        outdated = []
        for folder in sorted(self.source.iterdir()):
            sheets = sorted(folder.rglob("*.svg")) if folder.is_dir() else []
            if sheets:
                wanted.update(f"{scale}/{folder.name}" for scale in self.scales)
                sources = digest(recipe, *(sheet.read_bytes() for sheet in sheets))
                scales = [scale for scale in self.scales if not self._is_current(f"{scale}/{folder.name}", sources)]
                if scales:
                    outdated.append((folder.name, sheets, sources, scales))

        for key in self.state.keys() - wanted:
            self._remove(self.state.pop(key)["files"])
        faults = self._bake_all(outdated) if outdated else []
        write_atomically(self.state_path, json.dumps(self.state).encode())
        return faults

    def _is_current(self, key, sources):
        entry = self.state.get(key)
        return entry and entry["sources"] == sources and all((self.out / file).exists() for file in entry["files"])

    def _remove(self, files):
        for file in files:
            (self.out / file).unlink(missing_ok=True)

    def _bake_all(self, outdated):
        # Saved first, so that an interrupted bake cannot leave half-new files marked as current.
        for name, _, _, scales in outdated:
            for scale in scales:
                self.state.setdefault(f"{scale}/{name}", {"files": []})["sources"] = None
        write_atomically(self.state_path, json.dumps(self.state).encode())

        renderer = Renderer(Cache())
        with ThreadPoolExecutor(os.cpu_count()) as workers, ThreadPoolExecutor(os.cpu_count()) as atlases:
            faults = list(atlases.map(lambda job: self._bake_one(*job, renderer, workers), outdated))
        renderer.cache.forget_unused()
        return [fault for fault in faults if fault]

    def _bake_one(self, name, sheets, sources, scales, renderer, workers):
        try:
            pictures = read_pictures(sheets, self.common)
            for scale in scales:
                made = bake_atlas(name, pictures, scale, self.out / str(scale), renderer, workers)
                files = [f"{scale}/{file}" for file in made]
                entry = self.state[f"{scale}/{name}"]
                self._remove(set(entry["files"]) - set(files))
                entry.update(sources=sources, files=files)
        except BakeError as error:
            return str(error)
        sys.stdout.write(f"baked {name}: {len(pictures)} pictures\n")
        return None


def scale_list(text):
    scales = sorted({float(word) if "." in word else int(word) for word in text.split(",")})
    if scales[0] <= 0:
        raise ValueError(text)
    return scales


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", metavar="SOURCE_DIR", type=Path)
    parser.add_argument("out", metavar="OUT_DIR", type=Path)
    parser.add_argument("--scales", type=scale_list, default=[1], help="pixels per design pixel, e.g. 0.667,1,2")
    arguments = parser.parse_args()
    try:
        faults = Bake(arguments.source, arguments.out, arguments.scales).run()
    except (BakeError, OSError) as error:
        faults = [str(error)]
    if faults:
        sys.exit("\n".join(dict.fromkeys(faults)))


if __name__ == "__main__":
    main()
