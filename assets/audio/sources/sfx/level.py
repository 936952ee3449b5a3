"""What happens in a level: guests, combos, boosters and the result."""

from score import phrase
from soundbank import Drum, Instrument, Note, hertz, perform
from synth import chime, crackle, flutter, knock, metal, mix, reverb, ring, scatter, series, shape, tone, wind

COMBO_STEP = 0.07


def cymbal():
    return perform(Instrument.DRUMS, [Note(0, 1, Drum.CRASH, 90)])


def combo(run, shine, *backing):
    """Each combo is a note longer, higher and fuller than the last."""
    return reverb(mix(phrase(Instrument.MARIMBA, COMBO_STEP, run),
                      shine * phrase(Instrument.GLOCKENSPIEL, COMBO_STEP, run), *backing), 0.2, 0.6)


def combo3():
    return combo("E5 G5 C6:3", 0.35)


def combo4():
    return combo("E5 G5 C6 E6:3", 0.45, 0.6 * phrase(Instrument.STEEL_DRUM, COMBO_STEP, "r:3 G4+C5+E5:4"))


def combo5():
    return combo("E5 G5 C6 E6 G6:4", 0.55, 0.8 * phrase(Instrument.BRASS, COMBO_STEP, "r:3 G4 C5+E5+G5:6"),
                 (4 * COMBO_STEP, 0.2 * cymbal()))


def booster():
    charge = flutter(tone((260, 520, 1400), 0.4, (1, 0.3, 0.15)), (14, 34), 0.7)
    return reverb(mix(shape(charge + wind((500, 5000), 0.4), 0.1, 0.4, 0.5, 0.5, 0),
                      (0.34, phrase(Instrument.CELESTA, 0.04, "D6 F#6 A6 D7:6"))), 0.3)


def freeze():
    icicles = series(0.06, (metal(hertz(name), 0.5) for name in "B7 F#7 E7 B6 G#6 F#6".split()))
    return reverb(mix(0.5 * icicles, shape(wind((6500, 2500), 0.8), 0, 0.35, 0.15, 0),
                      0.5 * scatter(18, 0.5, (3000, 7000), crackle)), 0.4)


def door():
    shop_bells = series(0.075, (strength * metal(pitch, 0.5)
                                for pitch, strength in ((1568, 1), (1976, 0.8), (1568, 0.55), (1976, 0.4), (1568, 0.2))))
    return reverb(mix(0.6 * knock(220), (0.04, shop_bells)), 0.2, 0.6)


def bell():
    dome = ring(hertz("G6"), 1.3, ((1, 1), (1.004, 0.5), (2.7, 0.35), (5.1, 0.1)))
    return reverb(mix(0.4 * knock(900, 0.03), 0.7 * dome, (0.16, dome), (0.16, 0.3 * chime(hertz("G5")))), 0.15)


def win():
    step = 0.115
    tune = "C5 E5 G5 A5:2 G5 F5 A5 C6 B5:2 G5 C6:8"
    return reverb(mix(phrase(Instrument.TRUMPET, step, tune), 0.45 * phrase(Instrument.XYLOPHONE, step, tune),
                      0.7 * phrase(Instrument.BRASS, step, "E4+G4:2 r E4+C5:2 r F4+A4:2 r D4+G4+B4:2 r E4+G4+C5+E5:8"),
                      0.6 * phrase(Instrument.TUBA, step, "C3:2 r E3:2 r F3:2 r G2:2 r C3:6"),
                      (12 * step, 0.35 * cymbal()),
                      (12 * step, 0.4 * phrase(Instrument.GLOCKENSPIEL, 0.06, "C6 E6 G6 C7:6"))), 0.3)


def lose():
    step = 0.17
    return reverb(mix(phrase(Instrument.CLARINET, step, "G5:2 Eb5 D5:2 B4 C5:5"),
                      0.6 * phrase(Instrument.PIZZICATO, step, "Ab3+C4+Eb4:3 G3+B3+F4:3 C4+Eb4:3 G3 r C3:2")), 0.25)


SOUNDS = {make.__name__: make for make in (combo3, combo4, combo5, booster, freeze, bell, win, lose)}
SOFT_SOUNDS = {"door": door}
