"""Plays notes on the sampled General MIDI instruments of FluidSynth's bank."""

import re
import struct
import subprocess
import tempfile
from enum import IntEnum
from pathlib import Path
from typing import NamedTuple

import numpy as np

from synth import RATE, samples

BANK = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TICKS_PER_SECOND = 2000
RELEASE_SECONDS = 2
DRUM_CHANNEL = 9
NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 0x80, 0x90, 0xB0, 0xC0

Instrument = IntEnum("Instrument", dict(
    PIANO=0, BRIGHT_PIANO=1, CELESTA=8, GLOCKENSPIEL=9, MUSIC_BOX=10, VIBRAPHONE=11, MARIMBA=12,
    XYLOPHONE=13, ORGAN=16, ACCORDION=21, NYLON_GUITAR=24, STEEL_GUITAR=25, JAZZ_GUITAR=26, CLEAN_GUITAR=27,
    UPRIGHT_BASS=32, ELECTRIC_BASS=33, VIOLIN=40, PIZZICATO=45, HARP=46, TIMPANI=47, STRINGS=48, TRUMPET=56,
    TUBA=58, BRASS=61, ALTO_SAX=65, TENOR_SAX=66, CLARINET=71, FLUTE=73, KOTO=107,
    STEEL_DRUM=114, DRUMS=128, BRUSHES=168))  # from 128 on: the drum kits

Drum = IntEnum("Drum", dict(
    KICK=36, RIM=37, SNARE=38, CLAP=39, HAT=42, PEDAL_HAT=44, LOW_TOM=45, OPEN_HAT=46, HIGH_TOM=48, CRASH=49, RIDE=51,
    TAMBOURINE=54, HIGH_CONGA=63, LOW_CONGA=64, HIGH_TIMBALE=65, LOW_TIMBALE=66, MARACAS=70, CLAVES=75, WOOD_BLOCK=76,
    CASTANETS=85))


class Note(NamedTuple):
    start: float
    length: float
    key: int
    velocity: int


def pitch_class(name):
    return "C D EF G A B".index(name[0]) + name.count("#") - name.count("b")


def key_of(name):
    """The MIDI key of a name such as "C4" or "Bb5"."""
    letter, octave = re.fullmatch(r"([A-G][#b]?)(\d)", name).groups()
    return pitch_class(letter) + 12 * (int(octave) + 1)


def hertz(name):
    return 440 * 2 ** ((key_of(name) - 69) / 12)


def _delta(ticks):
    groups = [ticks & 0x7F]
    while ticks := ticks >> 7:
        groups.insert(0, ticks & 0x7F | 0x80)
    return bytes(groups)


def _midi_file(instrument, notes, seconds):
    channel = DRUM_CHANNEL if instrument >= Instrument.DRUMS else 0
    events = [(seconds, (CONTROL | channel, 7, 100))]  # keeps the player running through the last release
    for note in notes:
        events.append((note.start, (NOTE_ON | channel, note.key, note.velocity)))
        events.append((note.start + note.length, (NOTE_OFF | channel, note.key, 0)))
    track = bytes((0, PROGRAM | channel, instrument % 128))
    now = 0
    for tick, message in sorted((round(time * TICKS_PER_SECOND), message) for time, message in events):
        track += _delta(tick - now) + bytes(message)
        now = tick
    track += b"\x00\xff\x2f\x00"
    ticks_per_beat = TICKS_PER_SECOND // 2  # MIDI's default tempo is two beats a second
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, ticks_per_beat, b"MTrk", len(track)) + track


def perform(instrument, notes):
    """The notes as a dry sound that peaks at 1."""
    seconds = max(note.start + note.length for note in notes) + RELEASE_SECONDS
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "notes.mid"), Path(folder, "sound.raw")
        midi.write_bytes(_midi_file(instrument, notes, seconds))
        subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", f"-r{RATE}", "-o", "synth.dynamic-sample-loading=1",
                        "-Traw", "-Ofloat", "-F", raw, BANK, midi], check=True, capture_output=True)
        sound = np.fromfile(raw, np.float32).reshape(-1, 2).mean(axis=1)[:samples(seconds)].astype(float)
    return sound / np.abs(sound).max()
