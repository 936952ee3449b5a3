"""Turns a tune's sections into a mixed stereo loop."""

from dataclasses import dataclass

import numpy as np

from mastering import average_loudness, gain
from score import Bars
from soundbank import Instrument, Note, perform
from synth import reverb, samples

BEATS_PER_BAR = 4
ROOM_SECONDS = 1.3


@dataclass(frozen=True, eq=False)
class Player:
    instrument: Instrument
    level: float  # loudness while playing, in dB against the other players
    pan: float = 0
    octave: int = 0
    hold: float = 0.9  # the share of each note's length that sounds
    room: float = 0.25


@dataclass(frozen=True)
class Tune:
    tempo: int
    sections: list  # of (chords, {player: line})
    steps: int = 8  # of a melody's bar
    swing: float = 0.5  # where in the beat its second half starts
    transpose: int = 0

    def _seconds(self, bars):
        beat, part = divmod(float(bars * BEATS_PER_BAR), 1)
        return (beat + np.interp(part, (0, 0.5, 1), (0, self.swing, 1))) * 60 / self.tempo

    def parts(self):
        """Each player's notes in seconds, and the loop's length."""
        random = np.random.default_rng(1)
        parts = {}
        first_bar = 0
        for chords, lines in self.sections:
            bars = Bars(chords, self.steps)
            for player, line in lines.items():
                shift = 0 if player.instrument >= Instrument.DRUMS else self.transpose + 12 * player.octave
                for note in line(bars):
                    start = self._seconds(first_bar + note.start)
                    length = self._seconds(first_bar + note.start + note.length) - start
                    # Slightly uneven, as people play.
                    parts.setdefault(player, []).append(Note(start + random.uniform(0, 0.006), length * player.hold,
                                                             note.key + shift, note.velocity + random.integers(-5, 6)))
            first_bar += len(bars)
        return parts, self._seconds(first_bar)

    def __call__(self):
        parts, seconds = self.parts()
        loop = np.zeros((samples(seconds), 2))
        for player, notes in parts.items():
            sound = perform(player.instrument, notes)
            sound *= gain(player.level - average_loudness(sound))
            for channel, side in enumerate((1 - player.pan, 1 + player.pan)):
                wet = reverb(sound * side**0.5, player.room, ROOM_SECONDS, seed=channel)
                # What rings past the end is heard over the start, which makes the loop seamless.
                loop[:, channel] += np.pad(wet, (0, -len(wet) % len(loop))).reshape(-1, len(loop)).sum(axis=0)
        return loop
