"""Building blocks of sounds. A sound is a NumPy array of samples; times are seconds, pitches hertz."""

import numpy as np
from scipy import signal

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def curve(points, count):
    """One value, or a line through evenly spaced values, as `count` samples."""
    points = np.atleast_1d(points)
    return np.interp(np.linspace(0, len(points) - 1, count), np.arange(len(points)), points)


def phase(pitch):
    return 2 * np.pi * np.cumsum(pitch) / RATE


def tone(pitch, seconds, harmonics=(1,)):
    """A steady pitch or a glide through several; `harmonics` are the strengths of its overtones."""
    angle = phase(np.exp(curve(np.log(pitch), samples(seconds))))
    return sum(strength * np.sin(angle * number) for number, strength in enumerate(harmonics, 1))


def band(sound, low, high):
    return signal.sosfilt(signal.butter(2, (low, high), "bandpass", fs=RATE, output="sos"), sound, axis=0)


def noise(seconds, low, high, seed=1):
    sound = band(np.random.default_rng(seed).standard_normal(samples(seconds)), low, high)
    return sound / (3 * sound.std())


def wind(centres, seconds, octaves=0.5):
    """Noise whose band glides through `centres`."""
    frequencies, _, frames = signal.stft(noise(seconds, 60, 16000), RATE, nperseg=512)
    distance = np.log2(frequencies[:, None] + 1) - curve(np.log2(centres), frames.shape[1])
    sound = signal.istft(frames * np.exp(-((distance / octaves) ** 2)), RATE)[1][:samples(seconds)]
    return sound / (3 * sound.std())


def shape(sound, *levels):
    return sound * curve(levels, len(sound))


def fade(sound, attack, release):
    index = np.arange(len(sound))
    return sound * np.minimum(1, index / samples(attack)) * np.minimum(1, index[::-1] / samples(release))


def struck(sound, attack=0.002):
    """Dies away over its own length."""
    return fade(sound * np.exp(np.linspace(0, -6, len(sound))), attack, 0.004)


def flutter(sound, rate, depth):
    return sound * (1 - depth * (0.5 + 0.5 * np.cos(phase(curve(rate, len(sound))))))


def mix(*layers):
    """Adds sounds, each given alone or as (start, sound)."""
    placed = [(samples(each[0]), each[1]) if isinstance(each, tuple) else (0, each) for each in layers]
    total = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        total[start:start + len(sound)] += sound
    return total


def series(gap, sounds):
    return mix(*((number * gap, sound) for number, sound in enumerate(sounds)))


def scatter(count, seconds, pitches, make, seed=1):
    """`count` sounds from `make(pitch)`, at uneven times, pitches and strengths."""
    random = np.random.default_rng(seed)
    starts = (np.arange(count) + random.uniform(0, 0.9, count)) * seconds / count
    return mix(*((start - starts[0], random.uniform(0.35, 1) * make(random.uniform(*pitches))) for start in starts))


def ring(pitch, seconds, modes):
    """A struck body with (frequency ratio, strength) modes; the higher ones die sooner."""
    return mix(*(strength * struck(tone(pitch * ratio, seconds / ratio**0.6), 0.001)
                 for ratio, strength in modes if pitch * ratio < 15000))


def chime(pitch, seconds=0.6):
    return ring(pitch, seconds, ((1, 1), (2, 0.25), (3, 0.08), (4.2, 0.06)))


def metal(pitch, seconds=0.25):
    return ring(pitch, seconds, ((1, 0.7), (1.51, 0.4), (2.32, 0.3), (3.17, 0.15)))


def knock(pitch, seconds=0.09):
    return mix(ring(pitch, seconds, ((1, 1), (2.4, 0.4), (4.1, 0.15))), 0.25 * struck(noise(0.015, 900, 5000), 0.0005))


def bubble(pitch, seconds=0.07):
    return struck(tone((pitch, pitch * 2.2), seconds), 0.004)


def crackle(pitch):
    return struck(noise(0.012, pitch * 0.6, pitch * 1.5, seed=int(pitch)), 0.0003)


def reverb(sound, amount, seconds=0.9, seed=1):
    """The sound in a small bright room, longer by the room's tail."""
    room = struck(noise(seconds, 300, 6000, seed), 0.02)
    return mix(sound, amount * signal.fftconvolve(sound, room / np.linalg.norm(room)))
