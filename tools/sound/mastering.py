"""Measures loudness (ITU-R BS.1770) and brings sounds to a level without clipping."""

import numpy as np
from scipy import ndimage, signal

from synth import RATE, fade, samples

CEILING_DB = -2.5  # leaves room for the encoder's overshoot
SILENCE_DB = -48
K_WEIGHTING = [[1.530841, -2.650980, 1.169079, 1, -1.663655, 0.712595], [1, -2, 1, 1, -1.989170, 0.989199]]
RUMBLE_FILTER = signal.butter(2, 35, "highpass", fs=RATE, output="sos")


def gain(decibels):
    return 10 ** (decibels / 20)


def _powers(sound, window):
    """Weighted power over a sliding window. A mono sound comes out of both speakers."""
    weighted = signal.sosfilt(K_WEIGHTING, sound.reshape(len(sound), -1), axis=0)
    power = np.pad(2 * (weighted**2).mean(axis=1), samples(window))
    return ndimage.uniform_filter1d(power, samples(window))[::samples(0.01)]


def _lufs(power):
    return -0.691 + 10 * np.log10(power)


def average_loudness(sound):
    """Over the whole sound, pauses left out."""
    powers = _powers(sound, 0.4)
    powers = powers[powers > powers.max() * 1e-4]
    return _lufs(powers[powers > powers.mean() / 10].mean())


def burst_loudness(sound):
    """Of the loudest fifth of a second, which is how the ear judges a short sound."""
    return _lufs(_powers(sound, 0.2).max())


def _limit(sound, edges):
    peaks = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    allowed = gain(CEILING_DB) / np.maximum(peaks, gain(CEILING_DB))
    width = samples(0.01) | 1
    smooth = ndimage.uniform_filter1d(ndimage.minimum_filter1d(allowed, width, mode=edges), width, mode=edges)
    return (sound.T * smooth).T


def master_effect(sound, loudness):
    sound = signal.sosfilt(RUMBLE_FILTER, sound)
    audible = np.flatnonzero(np.abs(sound) > np.abs(sound).max() * gain(SILENCE_DB))
    sound = sound[audible[0]:audible[-1]]
    sound = fade(sound, 0.0003, len(sound) / RATE / 6)
    return _limit(sound * gain(loudness - burst_loudness(sound)), "nearest")


def master_loop(sound, loudness):
    # The filter runs in over the loop's end, so that it leaves no step at the seam.
    sound = signal.sosfilt(RUMBLE_FILTER, np.concatenate((sound[-RATE:], sound)), axis=0)[RATE:]
    return _limit(sound * gain(loudness - average_loudness(sound)), "wrap")
