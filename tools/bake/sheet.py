"""Reads SVG sheets and cuts them into pictures, each a self-contained SVG document."""

import math
import re
import xml.etree.ElementTree as ET
from dataclasses import dataclass

from support import BakeError

SVG = "http://www.w3.org/2000/svg"
XLINK_HREF = "{http://www.w3.org/1999/xlink}href"
REFERENCE = re.compile(r"""url\(\s*['"]?#([^)'"\s]+)|href="#([^"]+)""")
NAME = re.compile(r"[\w.-]+")
UNSUPPORTED = ("var(--", "feDropShadow")  # librsvg draws these wrongly without a word
PICTURE_ATTRIBUTES = ("viewBox", "data-variants", "data-slice", "data-page")
PAINT_TAGS = ("linearGradient", "radialGradient", "pattern", "filter", "clipPath", "mask")
ALIAS_SUFFIX = "--drawing"
MAX_SIDE = 8192


@dataclass(frozen=True)
class Picture:
    name: str
    origin: str  # "file: symbol", for messages
    view_box: tuple
    slice: tuple | None
    svg: str
    page: str  # pictures share a page only with those that give the same name

    @property
    def size(self):
        return self.view_box[2:]

    @property
    def pivot(self):
        """The SVG origin as a fraction of the size, from the left and from the bottom."""
        x, y, width, height = self.view_box
        return (round(-x / width, 6) + 0.0, round((y + height) / height, 6))


class Sheet:
    """One SVG file. Ids that it does not define are looked up in the `common` sheet."""

    def __init__(self, path, common=None):
        self.path = path
        self.common = common
        try:
            root = ET.parse(path).getroot()
        except (ET.ParseError, OSError) as error:
            raise BakeError(f"{path}: {error}") from None

        self.elements = {}
        for element in root.iter():
            self._register(element)
        self.style = "".join(style.text or "" for style in root.iter("style"))
        if common:
            self.style = common.style + self.style

        # As a group, a picture can be placed inside another by its pivot with a plain <use>.
        self.symbols = []
        for symbol in root.findall("symbol"):
            symbol.tag = "g"
            settings = {key: symbol.attrib.pop(key, None) for key in PICTURE_ATTRIBUTES}
            self.symbols.append((symbol.get("id", ""), settings))
        self._markup = {}
        if common:
            self._step_aside(root)

    def _step_aside(self, root):
        """Lets a drawing share its id with a common gradient, as a ruby filled with url(#ruby) does."""
        for name in self.elements.keys() & self.common.elements.keys():
            if self.elements[name].tag in PAINT_TAGS:
                continue
            alias = name + ALIAS_SUFFIX
            self.elements[alias] = self.elements.pop(name)
            self.elements[alias].set("id", alias)
            for use in root.iterfind(f".//use[@href='#{name}']"):
                use.set("href", f"#{alias}")

    def _register(self, element):
        element.tag = element.tag.removeprefix(f"{{{SVG}}}")
        if XLINK_HREF in element.attrib:
            element.set("href", element.attrib.pop(XLINK_HREF))
        name = element.get("id")
        if name in self.elements:
            raise BakeError(f"{self.path}: {name}: duplicate id")
        if name:
            self.elements[name] = element

    def markup(self, name):
        if name not in self.elements:
            if not self.common:
                raise ValueError(f"refers to #{name}, which is not defined")
            return self.common.markup(name)
        if name not in self._markup:
            self._markup[name] = ET.tostring(self.elements[name], encoding="unicode").strip()
        return self._markup[name]

    def _definitions(self, body):
        """Only what `body` reaches, so that editing one symbol leaves the others' hashes alone."""
        found = {}
        pending = [self.style, body]
        while pending:
            for in_url, in_href in REFERENCE.findall(pending.pop()):
                name = in_url or in_href
                if name not in found:
                    found[name] = self.markup(name)
                    pending.append(found[name])
        return "".join(found.values())

    def pictures(self, name, settings):
        """The pictures of one symbol; a ValueError says what is wrong with it."""
        if not NAME.fullmatch(name):
            raise ValueError("a symbol needs an id of letters, digits, '_', '-' and '.'")
        view_box = _four_numbers(settings["viewBox"], "viewBox")
        width, height = view_box[2:]
        if not (0 < width <= MAX_SIDE and 0 < height <= MAX_SIDE):
            raise ValueError(f"the viewBox's sides must be above 0 and at most {MAX_SIDE}")
        borders = None
        if settings["data-slice"] is not None:
            left, top, right, bottom = borders = _four_numbers(settings["data-slice"], "data-slice")
            if min(borders) < 0 or left + right > width or top + bottom > height:
                raise ValueError("data-slice does not fit in the viewBox")

        body = self.markup(name if name in self.elements else name + ALIAS_SUFFIX)
        content = f"<style><![CDATA[{self.style}]]></style><defs>{self._definitions(body)}</defs>{body}"
        for feature in UNSUPPORTED:
            if feature in content:
                raise ValueError(f"uses '{feature}', which the renderer does not support")

        for variant in (settings["data-variants"] or "").split() or [""]:
            svg = (f'<svg xmlns="{SVG}" class="v{variant}" viewBox="{" ".join(map(str, view_box))}" '
                   f'width="{width}" height="{height}" preserveAspectRatio="none">{content}</svg>')
            yield Picture(f"{name}_{variant}" if variant else name, f"{self.path}: {name}", view_box, borders, svg,
                          settings["data-page"] or "")


def _four_numbers(text, attribute):
    try:
        numbers = [float(word) for word in (text or "").replace(",", " ").split()]
    except ValueError:
        numbers = []
    if len(numbers) != 4 or not all(map(math.isfinite, numbers)):
        raise ValueError(f"{attribute} must be four numbers")
    return tuple(int(number) if number.is_integer() else number for number in numbers)


def read_pictures(paths, common_path):
    """Every picture of one atlas's sheets, in source order. Reports all their faults at once."""
    common = Sheet(common_path)
    pictures = {}
    faults = []
    for path in paths:
        try:
            sheet = Sheet(path, common)
        except BakeError as error:
            faults.append(str(error))
            continue
        for name, settings in sheet.symbols:
            try:
                for picture in sheet.pictures(name, settings):
                    if picture.name in pictures:
                        raise ValueError(f"duplicate id, also made by {pictures[picture.name].origin}")
                    pictures[picture.name] = picture
            except ValueError as error:
                faults.append(f"{path}: {name or '(no id)'}: {error}")
    if faults:
        raise BakeError("\n".join(faults))
    return list(pictures.values())
