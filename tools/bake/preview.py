#!/usr/bin/env python3
"""Draws a labelled contact sheet of an atlas folder or of one sheet; a small cross marks each pivot."""

import argparse
import fnmatch
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from support import BakeError, require_pillow

if __name__ == "__main__":
    require_pillow()

from PIL import Image, ImageDraw, ImageFont

from cache import Cache
from renderer import Renderer
from sheet import read_pictures

WIDTH = 1600
GAP = 10
LABEL_HEIGHT = 18
BACKGROUND = "#7d8b96"
CELL = "#8f9da8"
PIVOT = "#ff00c8"


def load_font():
    try:
        return ImageFont.truetype("DejaVuSans.ttf", 13)
    except OSError:
        return ImageFont.load_default()


def find_common(path):
    for folder in path.resolve().parents:
        if (folder / "common.svg").exists():
            return folder / "common.svg"
    return Path(__file__).resolve().parents[2] / "assets/art/common.svg"


def contact_sheet(pictures, images):
    font = load_font()
    placed = []
    x = y = bottom = GAP
    for picture, image in sorted(zip(pictures, images), key=lambda pair: -pair[1].height):
        width = max(image.width, int(font.getlength(picture.name)))
        if x > GAP and x + width + GAP > WIDTH:
            x, y = GAP, bottom
        placed.append((picture, image, x, y))
        x += width + GAP
        bottom = max(bottom, y + image.height + LABEL_HEIGHT + GAP)

    canvas = Image.new("RGB", (WIDTH, bottom), BACKGROUND)
    draw = ImageDraw.Draw(canvas)
    for picture, image, x, y in placed:
        canvas.paste(CELL, (x, y, x + image.width, y + image.height))
        canvas.paste(image, (x, y), image)
        draw.text((x, y + image.height + 2), picture.name, fill="white", font=font)
        pivot_x, pivot_y = x + picture.pivot[0] * image.width, y + (1 - picture.pivot[1]) * image.height
        draw.line((pivot_x - 2, pivot_y, pivot_x + 2, pivot_y), PIVOT)
        draw.line((pivot_x, pivot_y - 2, pivot_x, pivot_y + 2), PIVOT)
    return canvas


def preview(source, pattern, max_side):
    sheets = sorted(source.rglob("*.svg")) if source.is_dir() else [source]
    pictures = [each for each in read_pictures(sheets, find_common(source)) if fnmatch.fnmatch(each.name, pattern)]
    if not pictures:
        raise BakeError(f"{source}: no pictures")
    renderer = Renderer(Cache())
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        images = list(pool.map(lambda picture: renderer.image(picture, 1), pictures))
    for image in images:
        image.thumbnail((max_side, max_side), Image.LANCZOS)
    return contact_sheet(pictures, images)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path, help="an atlas folder or one sheet")
    parser.add_argument("out", type=Path, help="the PNG to write")
    parser.add_argument("--only", default="*", metavar="PATTERN", help="names to show, e.g. 'toaster*'")
    parser.add_argument("--max-side", type=int, default=(WIDTH - 3 * GAP) // 2, help="larger pictures are shrunk")
    arguments = parser.parse_args()
    try:
        preview(arguments.source, arguments.only, min(arguments.max_side, WIDTH - 2 * GAP)).save(arguments.out)
    except (BakeError, OSError) as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
