"""What the checks read: the game's code and its packaged data."""
import functools
import json
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"

STRING = r'"((?:[^"\\\n]|\\.)*)"'
_TOKEN = re.compile(r"""//[^\n]*|#include[^\n]*|'(?:[^'\\\n]|\\.)'|""" + STRING)


def shown(path):
    return str(path.relative_to(ROOT))


@functools.cache
def sources():
    """File name to code, without its comments and includes."""
    def strip(code):
        return _TOKEN.sub(lambda token: token[0] if token[0].startswith('"') else "", code)
    return {shown(path): strip(path.read_text(encoding="utf-8"))
            for path in sorted((ROOT / "src").rglob("*")) if path.suffix in (".h", ".cpp")}


def source(name):
    return next(code for file, code in sources().items() if file.endswith("/" + name))


def literals(code):
    return re.findall(STRING, code)


def documents(pattern):
    """File name to content, for the JSON files under assets/ that match."""
    return {shown(path): json.loads(path.read_text(encoding="utf-8")) for path in sorted(ASSETS.glob(pattern))}


def strings(value, field=""):
    """Every string in a JSON value, as (the field that holds it, the string)."""
    if isinstance(value, str):
        yield field, value
    elif isinstance(value, dict):
        for name, member in value.items():
            yield from strings(member, name)
    elif isinstance(value, list):
        for member in value:
            yield from strings(member, field)
