"""Money, prizes and purchases."""

from score import phrase
from soundbank import Drum, Instrument, Note, hertz, perform
from synth import (bubble, chime, flutter, knock, metal, mix, noise, reverb, scatter, series, shape, struck, tone,
                   wind)


def chimes(gap, names, seconds=0.5):
    return series(gap, (chime(hertz(name), seconds) for name in names.split()))


def coin():
    return mix(0.5 * metal(2350, 0.12), (0.045, 0.6 * metal(2640, 0.2)), (0.045, chime(hertz("A6"), 0.4)))


def coins():
    return reverb(mix(scatter(16, 0.65, (1900, 3100), metal), (0.62, 0.8 * coin())), 0.12, 0.5)


def ruby():
    return reverb(mix(chimes(0.05, "E6 B6 G#6"), (0.15, flutter(chime(hertz("E7"), 0.7), 14, 0.5))), 0.35)


def sparkle():
    return reverb(shape(chimes(0.045, "G6 D7 A6 E7 C7 G7 D7 A7", 0.3), 1, 0.7, 0.4), 0.4, 0.7)


def star():
    return reverb(mix(0.3 * shape(tone((600, 1570), 0.09), 0, 1, 0), (0.07, 0.6 * knock(392)),
                      (0.07, phrase(Instrument.GLOCKENSPIEL, 0.1, "G5+D6+G6:4"))), 0.25)


def heart():
    return reverb(mix(bubble(330, 0.12), (0.1, bubble(440, 0.14)), (0.11, 0.5 * chimes(0.07, "A5 C#6", 0.45))), 0.2, 0.5)


def reward():
    return reverb(mix(phrase(Instrument.HARP, 0.045, "C5 D5 E5 G5 A5 C6 D6 E6"),
                      (0.36, phrase(Instrument.CELESTA, 0.1, "C6+E6+G6:6")), (0.4, 0.2 * sparkle())), 0.3)


def fanfare():
    step = 0.105
    return reverb(mix(phrase(Instrument.TRUMPET, step, "G4 C5 E5 G5:2 E5 A5:2 B5 C6:7"),
                      0.7 * phrase(Instrument.BRASS, step, "r:3 C4+E4+G4:3 C4+F4+A4:2 D4+G4+B4 C4+G4+C5+E5:7"),
                      0.5 * phrase(Instrument.TIMPANI, step, "r:3 C3:3 F2:2 G2 C3:6"),
                      (9 * step, 0.3 * perform(Instrument.DRUMS, [Note(0, 1, Drum.CRASH, 90)]))), 0.3)


def levelup():
    rise = "C5 E5 G5 D5 F#5 A5 E5 G#5 B5 E6:5"
    return reverb(mix(phrase(Instrument.MARIMBA, 0.07, rise), 0.4 * phrase(Instrument.GLOCKENSPIEL, 0.07, rise),
                      0.7 * phrase(Instrument.BRASS, 0.07, "C4+G4:3 D4+A4:3 E4+B4:3 E4+G#4+B4+E5:8")), 0.3)


def unlock():
    latch = mix(0.5 * metal(1300, 0.06), (0.09, knock(520)), (0.09, 0.6 * metal(950, 0.14)))
    return reverb(mix(latch, (0.22, phrase(Instrument.CELESTA, 0.07, "D5 G5 B5 D6+G6:5"))), 0.25)


def key():
    return reverb(mix(0.5 * scatter(5, 0.18, (2800, 4200), metal, seed=4),
                      (0.16, phrase(Instrument.MUSIC_BOX, 0.1, "F5 C6 F6+A6:5"))), 0.3)


def chest():
    creak = flutter(tone((190, 230, 340), 0.35, (0.4, 0.6, 0.8, 0.5, 0.4, 0.2)), (24, 55), 1)
    return reverb(mix(knock(240), (0.05, shape(creak, 0, 0.2, 0.25, 0)), (0.4, knock(150, 0.2)),
                      (0.42, phrase(Instrument.HARP, 0.04, "F4 A4 C5 F5 G5 A5 C6 F6:6")),
                      (0.6, 0.3 * phrase(Instrument.STRINGS, 0.1, "F4+A4+C5+F5:7")), (0.7, 0.2 * sparkle())), 0.25)


def upgrade():
    hammer = series(0.11, (mix(knock(pitch / 2), 0.6 * metal(pitch, 0.12)) for pitch in (880, 990, 1110)))
    return reverb(mix(hammer, (0.2, shape(wind((900, 5000), 0.25), 0, 0.4, 0)),
                      (0.36, 0.6 * chimes(0.05, "A5 C#6 E6 A6", 0.8))), 0.2)


def purchase():
    drawer = flutter(shape(noise(0.12, 600, 4000), 0.3, 1, 0), 45, 0.8)
    return reverb(mix(0.8 * knock(420), (0.02, 0.7 * drawer), (0.14, metal(hertz("C7"), 0.9)),
                      (0.14, 0.5 * chime(hertz("E7"), 0.8)), (0.22, 0.3 * scatter(5, 0.25, (2500, 3600), metal))), 0.15)


def piggy():
    oink = flutter(tone((230, 380, 260), 0.15, (0.4, 0.5, 0.9, 1, 0.5, 0.2, 0.3, 0.15)), 48, 0.7)
    oink = shape(oink, 0, 0.3, 0.35, 0.25, 0)
    return mix(0.6 * metal(2500, 0.15), (0.08, 0.5 * metal(1500, 0.15)), (0.2, oink), (0.39, oink))


SOUNDS = {make.__name__: make for make in (coins, ruby, star, heart, reward, fanfare, levelup, unlock, key, chest,
                                           upgrade, purchase, piggy)}
SOFT_SOUNDS = {make.__name__: make for make in (coin, sparkle)}
