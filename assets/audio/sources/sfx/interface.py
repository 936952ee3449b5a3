"""Buttons, panels and the things that move on the menu."""

from score import phrase
from soundbank import Instrument, hertz
from synth import bubble, chime, flutter, knock, mix, noise, reverb, series, shape, struck, tone, wind


def tap():
    return mix(struck(tone((480, 820, 900), 0.09, (1, 0.15))), 0.3 * knock(1100, 0.04))


def tick():
    return knock(1500, 0.07)


def toggle():
    return series(0.06, (0.7 * knock(800, 0.06), knock(1250, 0.08)))


def whoosh():
    return shape(wind((350, 1100, 2600, 900), 0.38), 0, 0.4, 1, 0.3, 0)


def popup():
    return reverb(mix(shape(tone((260, 420, 780), 0.1, (1, 0.25)), 0, 1, 0.7, 0),
                      (0.08, 0.7 * chime(hertz("G5"), 0.3))), 0.15, 0.4)


def close():
    return mix(shape(tone((720, 480, 280), 0.12, (1, 0.25)), 0, 1, 0.7, 0.4, 0), (0.09, 0.5 * knock(300)))


def deny():
    reed = (1, 0.2, 0.4, 0.1, 0.15)
    return series(0.13, (shape(tone((311, 294), 0.1, reed), 0, 1, 1, 0.8, 0),
                         shape(tone((247, 220), 0.17, reed), 0, 1, 1, 0.8, 0.5, 0)))


def hint():
    return reverb(mix(0.5 * bubble(500), (0.03, phrase(Instrument.VIBRAPHONE, 0.11, "A5 D6:3"))), 0.2)


def truck():
    engine = flutter(tone((62, 88, 96, 78), 1.3, (1, 0.9, 0.8, 0.6, 0.5, 0.4, 0.3, 0.2)), (16, 26, 20), 0.7)
    reed = (1, 0.7, 0.5, 0.3, 0.15)
    horn = shape(tone(hertz("G4"), 0.16, reed) + tone(hertz("B4"), 0.16, reed), 0, 1, 1, 1, 1, 1, 0)
    return mix(shape(engine, 0, 0.3, 0.3, 0.2, 0), (0.4, 0.35 * horn), (0.62, 0.35 * horn))


def plane():
    propeller = flutter(tone((170, 178, 172, 132, 122), 1.9, (1, 0.8, 0.6, 0.4, 0.3, 0.2, 0.1)), (34, 36, 25), 0.6)
    return shape(mix(0.4 * propeller, 0.6 * wind((700, 1800, 500), 1.9)), 0, 0.35, 1, 0.5, 0.15, 0)


def delivery():
    parcel = mix(knock(170, 0.16), 0.5 * struck(noise(0.1, 200, 1200)))
    return reverb(mix(parcel, (0.12, 0.6 * parcel), (0.24, phrase(Instrument.MARIMBA, 0.1, "G5 E5 G5 C6+E6:3"))), 0.15)


SOUNDS = {make.__name__: make for make in (popup, deny, hint, truck, plane, delivery)}
SOFT_SOUNDS = {make.__name__: make for make in (tap, tick, toggle, whoosh, close)}
