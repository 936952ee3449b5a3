"""Bakes one atlas at one scale: its PNG pages and its JSON index."""

import io
import json

from PIL import Image

from packer import MARGIN, pack
from renderer import pixel_size
from support import digest, write_atomically

PAGE_SIDE = 2048
DENSE_PAGE_SIDE = 4096
BACKDROP_PIXELS = 1_000_000
SOLID_ALPHA = 128  # ground shadows and glows are fainter
PAGE_FORMAT = 1  # raise when _compose changes, so that cached pages are made again


def bake_atlas(name, pictures, scale, folder, renderer, pool):
    """Writes the atlas into `folder` and returns the names of its files."""
    by_name = {picture.name: picture for picture in pictures}
    pages = []
    for group in sorted({picture.page for picture in pictures}):
        sizes = {picture.name: pixel_size(picture, scale) for picture in pictures if picture.page == group}
        pages += pack(sizes, PAGE_SIDE if scale <= 1 else DENSE_PAGE_SIDE)
    files = [f"{name}-{number}.png" for number in range(len(pages))]
    rendered = dict(zip(by_name, pool.map(lambda picture: renderer.png(picture, scale), pictures)))

    def write_page(page, file):
        if page.is_one_bare_picture:
            data = rendered[next(iter(page.rects))]
        else:
            contents = [(renderer.key(by_name[each], scale), rect) for each, rect in page.rects.items()]
            key = digest(PAGE_FORMAT, MARGIN, page.width, page.height, contents)
            data = renderer.cache.fetch(key, lambda: _compose(page, rendered))
        write_atomically(folder / file, data)

    list(pool.map(write_page, pages, files))
    index = {
        "scale": scale,
        "pages": [{"file": file, "width": page.width, "height": page.height} for page, file in zip(pages, files)],
        "pictures": {each: _entry(by_name[each], number, rect, rendered[each])
                     for number, page in enumerate(pages) for each, rect in page.rects.items()},
    }
    write_atomically(folder / f"{name}.json", json.dumps(index, sort_keys=True).encode())
    return [f"{name}.json", *files]


def _entry(picture, page, rect, png):
    entry = {"page": page, "rect": rect, "size": picture.size, "pivot": picture.pivot}
    if picture.slice:
        entry["slice"] = picture.slice
    if solid := _solid_part(png):
        entry["solid"] = solid
    return entry


def _solid_part(png):
    """Left, bottom, right and top of what is drawn, as fractions of the picture. None for a backdrop or a haze."""
    image = Image.open(io.BytesIO(png))
    if image.mode != "RGBA" or image.width * image.height > BACKDROP_PIXELS:
        return None
    box = image.getchannel("A").point(lambda alpha: 255 * (alpha >= SOLID_ALPHA)).getbbox()
    if not box:
        return None
    left, top, right, bottom = box
    fractions = (left / image.width, 1 - bottom / image.height, right / image.width, 1 - top / image.height)
    return [round(fraction, 4) for fraction in fractions]


def _compose(page, rendered):
    canvas = Image.new("RGBA", (page.width, page.height))
    for name, rect in page.rects.items():
        canvas.paste(Image.open(io.BytesIO(rendered[name])).convert("RGBA"), rect[:2])
        _repeat_edges(canvas, *rect)
    output = io.BytesIO()
    canvas.save(output, "PNG", compress_level=2)
    return output.getvalue()


def _repeat_edges(canvas, x, y, width, height):
    """Fills the margin with the outermost pixels, so that tiled and stretched pictures show no seam."""
    def stretch(box, size, corner):
        canvas.paste(canvas.crop(box).resize(size, Image.NEAREST), corner)

    right, bottom = x + width, y + height
    stretch((x, y, x + 1, bottom), (MARGIN, height), (x - MARGIN, y))
    stretch((right - 1, y, right, bottom), (MARGIN, height), (right, y))
    row = (width + 2 * MARGIN, MARGIN)
    stretch((x - MARGIN, y, right + MARGIN, y + 1), row, (x - MARGIN, y - MARGIN))
    stretch((x - MARGIN, bottom - 1, right + MARGIN, bottom), row, (x - MARGIN, bottom))
