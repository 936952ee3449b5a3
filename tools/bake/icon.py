#!/usr/bin/env python3
"""Writes the game's icon, for its window and for the desktop. Usage: icon.py SOURCE_DIR OUT.png"""

import sys
from pathlib import Path

from support import BakeError, require_pillow, write_atomically

if __name__ == "__main__":
    require_pillow()

from cache import Cache
from renderer import Renderer
from sheet import read_pictures


def main():
    source, out = map(Path, sys.argv[1:])
    try:
        (icon,) = read_pictures([source / "icons" / "app.svg"], source / "common.svg")
        write_atomically(out, Renderer(Cache()).png(icon, 1))
    except (BakeError, OSError) as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
