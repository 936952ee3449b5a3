"""Wordless cartoon voices: a buzzing source shaped by the resonances of vowels."""

from dataclasses import dataclass

import numpy as np
from scipy import ndimage

from synth import curve, fade, mix, noise, phase, samples, shape, times

FORMANTS = {"a": (760, 1250, 2600), "e": (520, 1850, 2550), "i": (300, 2250, 3000), "o": (500, 860, 2500),
            "u": (330, 800, 2350), "l": (360, 1150, 2700), "m": (250, 1000, 2200)}
UPPER_FORMANT = 3500
BANDWIDTHS = (110, 130, 190, 260)
MOUTH_OPENING = {"m": 0.5, "l": 0.55, "i": 0.75, "u": 0.75}
HIGHEST_OVERTONE = 6000
BREATH_SECONDS = 0.06


@dataclass(frozen=True)
class Speaker:
    pitch: float
    brightness: float  # how much higher the resonances lie than a grown man's
    pace: float = 1
    quaver: float = 0.15  # semitones

    def say(self, *syllables):
        """Each syllable is (sounds, seconds, tune in semitones); a leading "h" is a breath."""
        return np.concatenate([self._syllable(*syllable) for syllable in syllables])

    def _syllable(self, sounds, seconds, tune):
        vowels = sounds.removeprefix("h")
        voiced = self._vowels(vowels, seconds / self.pace, tune)
        if vowels == sounds:
            return voiced
        centres = np.multiply(FORMANTS[vowels[0]], self.brightness)
        breath = sum(noise(BREATH_SECONDS * 1.5, centre * 0.85, centre * 1.15) / number**1.5
                     for number, centre in enumerate(centres, 1))
        return mix(shape(breath, 0, 0.18, 0.22, 0), (BREATH_SECONDS, voiced))

    def _vowels(self, vowels, seconds, tune):
        count = samples(seconds)

        def glide(points):
            return ndimage.uniform_filter1d(curve(points, count), samples(0.04), mode="nearest")

        pitch = self.pitch * 2 ** ((glide(tune) + self.quaver * np.sin(2 * np.pi * 6.5 * times(seconds))) / 12)
        formants = [glide(track) for track in zip(*(FORMANTS[vowel] for vowel in vowels))] + [UPPER_FORMANT]
        angle = phase(pitch)
        sound = np.zeros(count)
        power = np.zeros(count)
        for number in range(1, int(HIGHEST_OVERTONE / pitch.max())):
            frequency = number * pitch / self.brightness
            strength = number**-0.6
            for centre, width in zip(formants, BANDWIDTHS):
                strength = strength * centre**2 / np.hypot(centre**2 - frequency**2, width * frequency)
            sound += strength * np.sin(number * angle)
            power += strength**2
        sound *= glide([MOUTH_OPENING.get(vowel, 1) for vowel in vowels]) / np.sqrt(power)
        return fade(shape(sound, 0.9, 1, 0.9, 0.65), 0.02, seconds * 0.3)
