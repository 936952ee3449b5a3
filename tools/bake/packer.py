"""Places rectangles on as few and as small pages as shelves allow."""

from dataclasses import dataclass, field

# Cells are padded and aligned to this, so that the first three mipmap levels never mix pictures.
MARGIN = 8
WIDTH_STEPS = 16
OWN_PAGE_SHARE = 0.22  # of a full page's area


@dataclass
class Page:
    width: int = 0
    height: int = 0
    rects: dict = field(default_factory=dict)  # name: (x, y, width, height)

    @property
    def is_one_bare_picture(self):
        return list(self.rects.values()) == [(0, 0, self.width, self.height)]


@dataclass
class _Shelf:
    y: int
    used: int = 0


def _cell(size):
    return tuple(-(-side // MARGIN) * MARGIN + 2 * MARGIN for side in size)


def _fill(sizes, width, height):
    """A page with those of `sizes`, which come tallest first, that fit."""
    page = Page()
    shelves = []
    for name, size in sizes.items():
        cell_width, cell_height = _cell(size)
        shelf = next((shelf for shelf in shelves if shelf.used + cell_width <= width), None)
        if not shelf:
            if cell_width > width or page.height + cell_height > height:
                continue
            shelf = _Shelf(page.height)
            shelves.append(shelf)
            page.height += cell_height
        page.rects[name] = (shelf.used + MARGIN, shelf.y + MARGIN, *size)
        shelf.used += cell_width
        page.width = max(page.width, shelf.used)
    return page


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
        page = _fill(waiting, max_side, max_side)
        if len(page.rects) == len(waiting):
            tries = (_fill(waiting, max_side * step // WIDTH_STEPS, max_side) for step in range(WIDTH_STEPS, 0, -1))
            page = min((each for each in tries if len(each.rects) == len(waiting)),
                       key=lambda each: each.width * each.height)
        pages.append(page)
        waiting = {name: size for name, size in waiting.items() if name not in page.rects}
    return pages
