#!/usr/bin/env python3
"""Checks the language tables against the code, the data, each other and the fonts. Needs no build.

    texts.py            English and every translation
    texts.py French     that translation only
"""
import ctypes
import json
import re
import sys

import project

TEXTS = project.ASSETS / "texts"

KEY_ARGUMENT = re.compile(r'\b(?:Tr|Language::Get)\((?:[^"(),]*\? *"(\w+)"\s*:\s*)?"(\w+)"\s*[,)]')
KEY_FIELDS = {"quests.json": {"nameKey", "descriptionKey"}, "store_offers.json": {"title"},
              "tips_tricks.json": {"NewUser", "CasualUser", "PaidUser"}}
ZONES = 3
PLACEHOLDER = re.compile(r"\{[^{}]*\}|[{}]")
COLOUR_TAG = re.compile(r"</?color[^>]*>?")
DRAWN_WITHOUT_GLYPH = "\n\u00a0\u2009\u202f\u200b"


def languages():
    """The settings panel's list: folder name to the language's name for itself."""
    return dict(re.findall(r'\{"(\w+)", "([^"]+)", "flags/', project.source("LanguagesPanel.cpp")))


def composed_keys():
    """The keys that the code puts together from ids and names, as (key, where it comes from)."""
    for file, restaurant in project.documents("config/**/res_config_*.json").items():
        yield f"res_name_{restaurant['id']}", file
        if "/Events/" in file:
            continue  # an event has no upgrade panel and no tutorial, so its things are never named
        for field, name in project.strings(restaurant):
            if field in ("machineName", "ingredientName"):
                yield f"res{restaurant['id']}_{name.replace(' ', '')}", file
    for file, table in project.documents("config/achivement.json").items():
        for row in table["Achivement"]:
            yield from ((f"achi_{part}_{row['id']}", file) for part in ("Name", "Des"))
    yield from ((f"zone_name_{zone + 1}", "Zones.cpp") for zone in range(ZONES))
    for name in set(re.findall(r"\{Type::(\w+),", project.source("PushNotification.cpp"))):
        yield from ((f"PushNotificationType_{name}_{part}", "PushNotification.cpp") for part in ("title", "des"))


def required_keys():
    keys = dict(composed_keys())
    for file, code in project.sources().items():
        keys.update((key, file) for pair in KEY_ARGUMENT.findall(code) for key in pair if key)
    for name, fields in KEY_FIELDS.items():
        for file, table in project.documents("config/" + name).items():
            keys.update((key, file) for field, key in project.strings(table) if field in fields)
    for file, scene in project.documents("tutorials/*.json").items():
        keys.update((key, file) for _, key in project.strings(scene.get("say")))
    return keys


def read_table(language, faults):
    """Key to (text, file)."""
    table = {}
    for path in sorted((TEXTS / language).glob("*.json")):
        file = project.shown(path)
        try:
            pairs = json.loads(path.read_text(encoding="utf-8"), object_pairs_hook=tuple)
        except ValueError as error:
            faults.append(f"{file}: {error}")
            continue
        for key, text in pairs:
            if key in table:
                faults.append(f'{file}: "{key}" is already defined in {table[key][1]}')
            elif not isinstance(text, str) or not text.strip():
                faults.append(f'{file}: "{key}" is not a text')
            else:
                table[key] = text, file
    return table


def usage_faults(english):
    required = required_keys()
    for key, file in required.items():
        if key not in english:
            yield f'{file}: there is no English text "{key}"'
    # A key in one of the code's tables is only a literal; misspelt there, it shows up here as unused.
    mentioned = {literal for code in project.sources().values() for literal in project.literals(code)}
    for key, (_, file) in english.items():
        if key not in required and key not in mentioned:
            yield f'{file}: nothing uses "{key}"'


def translation_faults(language, table, english):
    for key, (_, file) in english.items():
        if key not in table:
            yield f'{file.replace("English", language)}: "{key}" is missing'
    for key, (text, file) in table.items():
        if key not in english:
            yield f'{file}: "{key}" is not an English key'
            continue
        for what, pattern in (("placeholders", PLACEHOLDER), ("colour tags", COLOUR_TAG)):
            found, wanted = sorted(pattern.findall(text)), sorted(pattern.findall(english[key][0]))
            if found != wanted:
                yield f'{file}: "{key}" has the {what} {found}, the English has {wanted}'


class Fonts:
    """The game's typefaces, asked through HarfBuzz as the game asks them."""

    def __init__(self):
        self.hb = ctypes.CDLL("libharfbuzz.so.0")
        for make in (self.hb.hb_blob_create_from_file, self.hb.hb_face_create, self.hb.hb_font_create):
            make.restype = ctypes.c_void_p
        files = [name for name in project.literals(project.source("Fonts.cpp")) if name.endswith((".ttf", ".ttc"))]
        self.fonts = [self._open(file) for file in files]

    def _open(self, file):
        blob = ctypes.c_void_p(self.hb.hb_blob_create_from_file(file.encode()))
        face = ctypes.c_void_p(self.hb.hb_face_create(blob, 0))
        return ctypes.c_void_p(self.hb.hb_font_create(face))

    def can_draw(self, character):
        glyph = ctypes.byref(ctypes.c_uint32())
        return character in DRAWN_WITHOUT_GLYPH or any(
            self.hb.hb_font_get_nominal_glyph(font, ord(character), glyph) for font in self.fonts)


def glyph_faults(table, fonts):
    for key, (text, file) in table.items():
        for character in sorted(set(text)):
            if not fonts.can_draw(character):
                yield f'{file}: "{key}": the fonts have no glyph for {character!r} (U+{ord(character):04X})'


def check(chosen):
    known = languages()
    folders = {path.name for path in TEXTS.iterdir()}
    faults = [f"{name} is not one of {', '.join(known)}" for name in {*folders, *chosen} if name not in known]
    fonts = Fonts()
    english = read_table("English", faults)
    if not chosen or "English" in chosen:
        faults += usage_faults(english)
    for language in chosen or known:
        if language not in folders:
            faults.append(f"assets/texts/{language} is missing")
            continue
        table = english if language == "English" else read_table(language, faults)
        faults += translation_faults(language, table, english)
        faults += glyph_faults(table, fonts)
    return faults


if __name__ == "__main__":
    sys.exit("\n".join(check(sys.argv[1:])) or 0)
