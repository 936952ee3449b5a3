"""Food, crockery and machines."""

from soundbank import hertz
from synth import (bubble, chime, crackle, fade, flutter, knock, metal, mix, noise, reverb, scatter, series, shape,
                   struck, tone, wind)


def place():
    return mix(struck(tone((380, 190), 0.12, (1, 0.3))), 0.4 * struck(noise(0.06, 400, 2200)))


def plate():
    return mix(0.6 * knock(430, 0.06), metal(1650, 0.16), (0.055, 0.35 * metal(1720, 0.14)))


def topping():
    return mix(0.7 * struck(wind((2400, 600), 0.13), 0.008), (0.02, bubble(300, 0.1)), (0.075, 0.5 * bubble(520)))


def serve():
    return reverb(mix(shape(wind((900, 3200), 0.11), 0, 0.4, 0), (0.06, 0.7 * chime(hertz("G5"), 0.25)),
                      (0.13, chime(hertz("C6"), 0.45))), 0.15, 0.5)


def toss():
    bin_lid = mix(knock(140, 0.2), 0.5 * metal(410, 0.3), 0.5 * struck(noise(0.15, 500, 3000)))
    return mix(shape(wind((2400, 500), 0.18), 0, 0.5, 0), (0.15, bin_lid), (0.27, 0.25 * metal(450, 0.2)))


def done():
    return reverb(mix(chime(hertz("E6"), 0.9), 0.3 * chime(hertz("E6") + 5, 0.9), 0.2 * knock(1800, 0.03)), 0.15, 0.5)


def burn():
    return mix(struck(wind((1800, 700, 300), 0.9, 1), 0.03), 0.5 * shape(scatter(26, 0.7, (900, 3500), crackle), 1, 0.2),
               (0.05, shape(tone((330, 260, 140), 0.55, (1, 0.5, 0.35, 0.2)), 0, 0.22, 0.2, 0.12, 0)))


def sizzle():
    pan = mix(0.4 * noise(1.5, 2800, 9000), scatter(130, 1.5, (2000, 7000), crackle))
    return fade(shape(pan, 1, 0.7, 0.6, 0.5), 0.02, 0.6)


def fry():
    oil = mix(0.35 * noise(1.6, 1200, 6000), 0.8 * scatter(90, 1.6, (1200, 4500), crackle, seed=2),
              0.3 * scatter(70, 1.6, (600, 1700), lambda pitch: bubble(pitch, 0.03)))
    return fade(shape(oil, 1, 0.9, 0.6, 0.5), 0.05, 0.6)


def boil():
    return fade(mix(0.12 * noise(1.5, 120, 700), scatter(30, 1.45, (190, 560), lambda pitch: bubble(pitch, 0.11))), 0.02, 0.5)


def pour():
    glugs = series(0.085, (bubble(270 * 1.07**number, 0.1) for number in range(11)))
    splash = scatter(60, 1, (900, 2400), lambda pitch: bubble(pitch, 0.025))
    return fade(mix(0.7 * glugs, 0.25 * splash, 0.22 * wind((900, 2200), 1.05)), 0.02, 0.25)


def chop():
    return series(0.14, (mix(0.5 * struck(noise(0.05, 1800, 7000), 0.01), (0.018, knock(pitch))) for pitch in (330, 360, 315)))


def toaster():
    spring = flutter(struck(tone((240, 520, 560), 0.4, (1, 0.4, 0.2))), 24, 0.8)
    return mix(knock(600, 0.05), 0.5 * metal(1150, 0.1), (0.04, 0.9 * spring), (0.05, 0.6 * knock(260)))


def oven():
    hum = shape(tone(110, 0.9, (1, 0.7, 0.3, 0.2)), 0, 0.1, 0.08, 0)
    return mix(knock(160, 0.18), 0.4 * metal(620, 0.15), (0.1, shape(wind((200, 650, 400), 0.9, 0.8), 0, 0.55, 0.35, 0.15, 0)),
               (0.1, hum))


def blend():
    motor = flutter(tone((90, 220, 245, 235, 255, 240, 110), 1.1, (0.7, 0.8, 0.6, 0.4, 0.3, 0.2, 0.1)), 38, 0.4)
    return fade(mix(0.4 * motor, 0.4 * flutter(wind((700, 2200, 2400, 900), 1.1), 11, 0.6)), 0.06, 0.25)


def steam():
    return fade(shape(mix(wind((2600, 5200, 4200), 0.85), 0.03 * tone((1700, 2050), 0.85)), 1, 0.8, 0.4, 0), 0.05, 0.1)


SOUNDS = {make.__name__: make for make in (serve, toss, done, burn)}
SOFT_SOUNDS = {make.__name__: make for make in (place, plate, topping, sizzle, fry, boil, pour, chop, toaster, oven,
                                                blend, steam)}
