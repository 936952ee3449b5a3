"""Places rectangles on few and small pages, each as high up as it fits."""

from dataclasses import dataclass, field
from math import prod

# Cells are padded and aligned to this, so that the first three mipmap levels never mix pictures.
MARGIN = 8
WIDTH_STEPS = 32
OWN_PAGE_SHARE = 0.22  # of a full page's area


@dataclass
class Page:
    width: int = 0
    height: int = 0
    rects: dict = field(default_factory=dict)  # name: (x, y, width, height)

    @property
    def is_one_bare_picture(self):
        return list(self.rects.values()) == [(0, 0, self.width, self.height)]


def _cell(size):
    return tuple(-(-side // MARGIN) * MARGIN + 2 * MARGIN for side in size)


def _fill(sizes, width, height):
    """A page with those of `sizes` that fit."""
    page = Page()
    skyline = [0] * (width // MARGIN)  # how far down each column is taken
    for name, size in sizes.items():
        cell_width, cell_height = _cell(size)
        columns = cell_width // MARGIN
        steps = (x for x in range(len(skyline) - columns + 1) if x == 0 or skyline[x] != skyline[x - 1])
        y, x = min(((max(skyline[x:x + columns]), x) for x in steps), default=(height, 0))
        if y + cell_height > height:
            continue
        skyline[x:x + columns] = [y + cell_height] * columns
        page.rects[name] = (x * MARGIN + MARGIN, y + MARGIN, *size)
        page.width = max(page.width, x * MARGIN + cell_width)
        page.height = max(page.height, y + cell_height)
    return page


def _smallest(sizes, max_side):
    """The smallest page that holds all of `sizes`, by any of several orders and widths; None if there is none."""
    orders = (dict(sorted(sizes.items(), key=lambda item: -measure(item[1]))) for measure in (max, prod))
    tries = (_fill(order, max_side * step // WIDTH_STEPS, max_side)
             for order in (sizes, *orders) for step in range(WIDTH_STEPS, 0, -1))
    return min((each for each in tries if len(each.rects) == len(sizes)), key=lambda each: each.width * each.height,
               default=None)


def pack(sizes, max_side):
    """Pages for `sizes`, a dictionary of name: (width, height)."""
    pages = []
    waiting = {}
    for name, size in sorted(sizes.items(), key=lambda item: (-item[1][1], -item[1][0], item[0])):
        if max(_cell(size)) > max_side or size[0] * size[1] > OWN_PAGE_SHARE * max_side**2:
            pages.append(Page(*size, {name: (0, 0, *size)}))
        else:
            waiting[name] = size
    while waiting:
        page = _smallest(waiting, max_side) or _fill(waiting, max_side, max_side)
        pages.append(page)
        waiting = {name: size for name, size in waiting.items() if name not in page.rects}
    return pages
