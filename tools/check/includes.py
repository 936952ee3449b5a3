#!/usr/bin/env python3
"""Fails when a room includes a header of a room above it."""
import pathlib
import re
import sys

ROOMS = ["engine", "platform", "foundation", "store", "liveops", "level", "stations", "menu", "events", "tutorials",
         "app"]
ROOT = pathlib.Path(__file__).resolve().parents[2]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def wrong_includes():
    for rank, room in enumerate(ROOMS):
        for source in sorted((ROOT / "src" / room).rglob("*")):
            if source.suffix not in (".h", ".cpp"):
                continue
            for header in INCLUDE.findall(source.read_text()):
                if header.split("/")[0] not in ROOMS[:rank + 1] or ".." in header:
                    yield f'{source.relative_to(ROOT)}: "{header}" is not in {room} or a room below it'


if __name__ == "__main__":
    sys.exit("\n".join(wrong_includes()) or 0)
