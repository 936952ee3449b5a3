"""Rendered PNGs by content hash, shared between checkouts and between bakes running at once."""

import os
import time
from contextlib import suppress
from pathlib import Path

from support import write_atomically

KEEP_SECONDS = 14 * 24 * 3600


class Cache:
    """A cache that cannot be read or written only makes the bake slower."""

    def __init__(self):
        home = os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache")
        self.folder = Path(home) / "zestora" / "art"

    def fetch(self, key, make):
        """The PNG stored under `key`, made by calling `make` if there is none."""
        path = self.folder / f"{key}.png"
        with suppress(OSError):
            data = path.read_bytes()
            if data[-8:-4] == b"IEND":  # a power cut can leave a short file
                path.touch()
                return data
        data = make()
        with suppress(OSError):
            write_atomically(path, data)
        return data

    def forget_unused(self):
        oldest = time.time() - KEEP_SECONDS
        with suppress(OSError):
            for entry in os.scandir(self.folder):
                if entry.stat().st_mtime < oldest:
                    os.unlink(entry.path)
