#!/usr/bin/env python3
"""Fails on a picture, rig, clip or sound that is named and does not exist, or exists and is never named.

Needs no build. What a kitchen file needs drawn is checked by the game itself (KitchenCheck.cpp).
"""
import re
import sys
import xml.etree.ElementTree as ET

import project
from project import ASSETS

SYMBOL = "{http://www.w3.org/2000/svg}symbol"
PROGRAM_ICON = "icons/app"  # drawn by tools/bake/icon.py
KITCHEN_DEFAULTS = ("room", "counter")
KITCHEN_ENDING = r"(_(idle|raw|cooking|done|burned))?(_[123])?"
# "zone1/sky", "{}/shop{}", "customers/{skin}_head", and the "/sky" of `atlas + "/sky"`.
NAME = re.compile(r"[\w{}]*/[\w{}.-]*")
VARIABLE = re.compile(r"\{\w*\}")
JOINED = re.compile(project.STRING + r"(\s*\+)?")
PLAYED_CLIP = re.compile(r'(?:\.|->)Play\("([^"/]+)"')


def pictures():
    """Each symbol's baked names, with its sheet and whether another drawing there is built from it."""
    for sheet in sorted(ASSETS.glob("art/*/*.svg")):
        markup = sheet.read_text(encoding="utf-8")
        for symbol in ET.fromstring(markup).iterfind(SYMBOL):
            name = f"{sheet.parent.name}/{symbol.get('id')}"
            variants = [f"{name}_{variant}" for variant in symbol.get("data-variants", "").split()]
            yield variants or [name], project.shown(sheet), f'href="#{symbol.get("id")}"' in markup


def files(folder, suffix):
    for path in sorted((ASSETS / folder).glob("*/*" + suffix)):
        yield [f"{path.parent.name}/{path.stem}"], project.shown(path), False


def pattern_of(name):
    """What a name stands for. One of a family, "kit/button", stands for "kit/button_green" too."""
    parts = VARIABLE.split("{}" + name if name.startswith("/") else name)
    return r"[\w.-]+".join(map(re.escape, parts))


def names_in_code():
    for file, code in project.sources().items():
        for literal, is_continued in JOINED.findall(code):
            # "sfx/" + name would vouch for a whole folder; such names come from the data.
            if NAME.fullmatch(literal) and re.search("[a-z_]", literal.partition("/")[2]):
                yield literal + ("{}" if is_continued else ""), file


def names_in_data():
    for file, document in project.documents("**/*.json").items():
        if "/texts/" not in file:
            yield from ((text, file) for _, text in project.strings(document) if NAME.fullmatch(text))
    for file, styles in project.documents("config/cooking_styles.json").items():
        yield from (("sfx/" + text, file) for field, text in project.strings(styles) if field == "sound" and text)


def kitchen_patterns():
    for kitchen in project.documents("kitchens/*.json").values():
        for field, text in [*project.strings(kitchen), *(("", name) for name in KITCHEN_DEFAULTS)]:
            folder = {"sound": "sfx", "music": "music", "motion": "decor"}.get(field, kitchen["atlas"])
            yield re.escape(text if "/" in text else f"{folder}/{text}") + KITCHEN_ENDING


def clip_faults(rigs):
    for file, code in project.sources().items():
        own = [rigs[name] for name in project.literals(code) if name in rigs]
        for clip in PLAYED_CLIP.findall(code):
            if not any(clip in rig["clips"] for rig in own or rigs.values()):
                yield f'{file}: none of its rigs has the clip "{clip}"'


def check():
    assets = [*pictures(), *files("rigs", ".json"), *files("audio", ".ogg")]
    existing = {name for names, _, _ in assets for name in names}
    folders = {name.partition("/")[0] for name in existing}
    families = {name.rpartition("_")[0] for name in existing}

    patterns = {PROGRAM_ICON, *kitchen_patterns()}
    for name, file in [*names_in_code(), *names_in_data()]:
        folder = name.partition("/")[0]
        if folder not in folders and folder not in ("", "{}"):
            continue
        pattern = pattern_of(name) + (r"(_\w+)?" if name in families and name not in existing else "")
        patterns.add(pattern)
        if folder in folders and name not in existing and not any(re.fullmatch(pattern, each) for each in existing):
            yield f'{file}: there is no picture, rig or sound "{name}"'

    is_named = re.compile("|".join(f"(?:{pattern})" for pattern in patterns)).fullmatch
    for names, file, is_part in assets:
        if not is_part and not any(map(is_named, names)):
            yield f"{file}: nothing uses {names[0]}"

    rigs = project.documents("rigs/*/*.json")
    yield from clip_faults({file.removeprefix("assets/rigs/").removesuffix(".json"): rig for file, rig in rigs.items()})


if __name__ == "__main__":
    sys.exit("\n".join(check()) or 0)
