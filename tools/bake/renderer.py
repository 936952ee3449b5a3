"""Turns pictures into pixels with rsvg-convert."""

import io
import subprocess

from PIL import Image

from support import BakeError, digest

# Backgrounds are soft; past this size a denser copy costs more video memory than it shows.
MAX_DENSE_SIDE = 4096


def pixel_size(picture, scale):
    scale = min(scale, max(1, MAX_DENSE_SIDE / max(picture.size)))
    return tuple(max(1, round(side * scale)) for side in picture.size)


class Renderer:
    def __init__(self, cache):
        self.cache = cache
        try:
            self.version = subprocess.check_output(["rsvg-convert", "--version"])
        except FileNotFoundError:
            raise BakeError("rsvg-convert is missing: install librsvg2-bin") from None

    def key(self, picture, scale):
        return digest(self.version, picture.svg.encode(), pixel_size(picture, scale))

    def png(self, picture, scale):
        return self.cache.fetch(self.key(picture, scale), lambda: _convert(picture, scale))

    def image(self, picture, scale):
        return Image.open(io.BytesIO(self.png(picture, scale))).convert("RGBA")


def _convert(picture, scale):
    width, height = pixel_size(picture, scale)
    command = ["rsvg-convert", f"--width={width}", f"--height={height}"]
    result = subprocess.run(command, input=picture.svg.encode(), capture_output=True)
    if result.returncode != 0:
        raise BakeError(f"{picture.origin}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout
