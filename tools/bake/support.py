"""What the bake's modules have in common: the error type, hashing and safe writing."""

import hashlib
import importlib.util
import os
import sys
import threading

SYSTEM_PYTHON = "/usr/bin/python3"


class BakeError(Exception):
    """A fault in the art or the set-up, worded for the artist; one line per fault."""


def digest(*parts):
    """A short content hash of bytes and of values with a stable repr."""
    hasher = hashlib.sha256()
    for part in parts:
        data = part if isinstance(part, bytes) else repr(part).encode()
        hasher.update(b"%d:" % len(data) + data)
    return hasher.hexdigest()[:32]


def write_atomically(path, data):
    """Readers, and other bakes sharing the folder, see the old file or the whole new one."""
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f".{path.name}.{os.getpid()}.{threading.get_ident()}")
    temporary.write_bytes(data)
    temporary.replace(path)


def require_pillow():
    """Debian installs Pillow for its own Python only, which a private one on PATH may hide."""
    if importlib.util.find_spec("PIL"):
        return
    if sys.executable != SYSTEM_PYTHON and os.path.exists(SYSTEM_PYTHON):
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON, *sys.argv])
    sys.exit("Pillow is missing: install python3-pil")
