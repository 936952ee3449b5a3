"""The notation of tunes and jingles. A line is a function from a section's Bars to notes timed in bars."""

import re
from fractions import Fraction

from soundbank import Note, key_of, perform, pitch_class

CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9),
          "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11)}
HITS = {"X": 112, "x": 88, "o": 68}


class Bars:
    """Chords such as "C | Am | F G7": those of one bar share it evenly."""

    def __init__(self, text, steps):
        self.bars = [bar.split() for bar in text.split("|")]
        self.steps = steps

    def __len__(self):
        return len(self.bars)

    def chord(self, time):
        """The pitch classes sounding at `time`, root first."""
        names = self.bars[int(time) % len(self)]
        root, kind = re.fullmatch(r"([A-G][#b]?)(.*)", names[int(time % 1 * len(names))]).groups()
        return [pitch_class(root) + interval for interval in CHORDS[kind]]


def read_notes(text):
    """Reads "C5 E5:2 r _:3 C5+E5": notes, with lengths in steps, a rest, a tie and a chord."""
    notes = []
    now = 0
    for word in text.replace("|", " ").split():
        names, _, length = word.partition(":")
        length = int(length or 1)
        if names == "_":
            notes[-1] = notes[-1]._replace(length=notes[-1].length + length)
        elif names != "r":
            notes += [Note(now, length, key_of(name), 96) for name in names.split("+")]
        now += length
    return notes


def phrase(instrument, step, text):
    """A few notes as a sound, for jingles; `step` is in seconds."""
    return perform(instrument, [note._replace(start=note.start * step, length=note.length * step * 0.92)
                                for note in read_notes(text)])


def melody(text):
    def line(bars):
        written = text.split("|")
        lengths = [sum(int(word.partition(":")[2] or 1) for word in bar.split()) for bar in written]
        if lengths != [bars.steps] * len(bars):
            raise ValueError(f"expected {len(bars)} bars of {bars.steps} steps, found {lengths} in: {text}")
        for note in read_notes(text):
            is_stressed = note.length > 1 or note.start % (bars.steps // 2) == 0
            yield Note(Fraction(note.start, bars.steps), Fraction(note.length, bars.steps), note.key,
                       100 if is_stressed else 90)
    return line


def harmony(text):
    """A second voice: under each note of a melody, the nearest chord tone a third, a fourth or a sixth away."""
    def line(bars):
        for note in melody(text)(bars):
            tones = {tone % 12 for tone in bars.chord(note.start + note.length / 2)}
            keys = [note.key - gap for gap in (3, 4, 5, 8, 9) if (note.key - gap) % 12 in tones]
            if keys:
                yield note._replace(key=keys[0])
    return line


def _strokes(text, bars):
    """(start, length, sign) of a pattern repeated over the section: "." rests and "-" holds."""
    written = text.replace(" ", "").split("|")
    for bar in range(len(bars)):
        signs = written[bar % len(written)]
        for match in re.finditer(r"[^.-]-*", signs):
            yield bar + Fraction(match.start(), len(signs)), Fraction(len(match[0]), len(signs)), match[0][0]


def pattern(text, lowest):
    """An accompaniment that follows the chords, with roots and voicings in the octave from `lowest` up.

    C and c are the chord, loud and soft; 1 3 5 6 8 its degrees; v the fifth below; > leads into the next root.
    """
    def place(tone):
        return key_of(lowest) + (tone - key_of(lowest)) % 12

    def line(bars):
        for start, length, sign in _strokes(text, bars):
            chord = bars.chord(start)
            if sign in "Cc":
                keys = [place(tone) for tone in chord]
            elif sign == ">":
                keys = [place(bars.chord(start + length)[0]) - 1]
            else:
                degrees = {"1": 0, "3": chord[1] - chord[0], "5": 7, "6": 9, "8": 12, "v": -5}
                keys = [place(chord[0]) + degrees[sign]]
            for key in keys:
                yield Note(start, length, key, {"C": 90, "c": 72, "1": 98}.get(sign, 88))
    return line


def beat(groove, fill=None):
    """Drum patterns of X, x and o, from loud to soft; `fill` replaces `groove` in the last bar."""
    def line(bars):
        last = len(bars) - 1
        for patterns, plays in ((groove, range(last)), (fill or groove, [last])):
            for drum, text in patterns.items():
                yield from (Note(start, length, drum, HITS[sign])
                            for start, length, sign in _strokes(text, bars) if int(start) in plays)
    return line
