"""Street Fair: a whirling dance in twelve-eight for accordion, fiddle and oompah band."""

from arrangement import Player, Tune
from score import beat, harmony, melody, pattern
from soundbank import Drum, Instrument

accordion = Player(Instrument.ACCORDION, -0.5, pan=-0.1, hold=0.8)
fiddle = Player(Instrument.VIOLIN, -0.5, pan=0.15, hold=0.95, room=0.35)
trumpet = Player(Instrument.TRUMPET, -1, pan=0.1, hold=0.85, room=0.3)
clarinet = Player(Instrument.CLARINET, -6, pan=-0.4, hold=0.85)
xylophone = Player(Instrument.XYLOPHONE, -8, pan=0.4)
guitar = Player(Instrument.STEEL_GUITAR, -8, pan=0.5, hold=0.7)
squeeze = Player(Instrument.ACCORDION, -10, pan=-0.45, hold=0.7)
harp = Player(Instrument.HARP, -9, pan=-0.3, hold=1)
tuba = Player(Instrument.TUBA, -4, hold=0.7, room=0.08)
drums = Player(Instrument.DRUMS, -8, room=0.18)

DANCE_CHORDS = "G | Am D7 | Am D7 | G | G G7 | C Cm | G D7 | G"
DANCE = """D5:2 G5 G5 F#5 G5 B5:2 G5 D5:3 | E5:2 A5 A5 G#5 A5 F#5:3 r:3 |
           C5:2 E5 A5 G5 E5 D5:2 F#5 A5 G5 F#5 | G5:2 B5 G5:2 E5 D5:3 r:3 |
           D5:2 G5 G5 F#5 G5 B5:2 G5 F5:3 | E5 G5 A5 C6:3 Eb5 G5 A5 C6:3 |
           B5 A5 G5 D5:2 B4 C5 D5 E5 F#5:2 A5 | G5:3 D5:2 B4 G4:3 r:3"""
SONG_CHORDS = "Em | B7 | B7 | Em | C | G | A7 | D7"
SONG = """B4:3 E5:3 G5:5 F#5 | F#5:3 D#5:3 B4:4 r:2 | B4:3 D#5:3 A5:5 G5 | G5:3 F#5:2 G5 E5:4 r:2 |
          E5:2 F#5 G5:3 C6:3 G5:3 | B5:3 G5:3 D5:4 r:2 | C#5 E5 G5 A5:3 G5 E5 C#5 E5:3 | D5:2 r F#5:2 r A5:2 r C5 B4 C5"""

FILL = {Drum.KICK: "X.....X..x..", Drum.SNARE: "x.ox.oxooX..", Drum.TAMBOURINE: "x..x..x..x.."}
OOMPAH = {
    guitar: pattern("..cC....cC..", "G3"),
    tuba: pattern("1-.v-.1-.v-. | 1-.v-.1-.5-.", "C2"),
    drums: beat({Drum.KICK: "X.....x.....", Drum.TAMBOURINE: "o.ox.oo.ox.o", Drum.SNARE: "...o.....o.."}, FILL),
}
SERENADE = {
    squeeze: pattern(".cc.cc.cc.cc", "G3"),
    tuba: pattern("1--...v--...", "C2"),
    drums: beat({Drum.KICK: "x.....x.....", Drum.CASTANETS: "x..ooox..o..", Drum.TAMBOURINE: "...o.....o.."}, FILL),
}

SOUNDS = {"event": Tune(tempo=128, steps=12, transpose=2, sections=[
    (DANCE_CHORDS, {**OOMPAH, accordion: melody(DANCE)}),
    (SONG_CHORDS, {**SERENADE, fiddle: melody(SONG), harp: pattern("135853135853", "E3")}),
    (DANCE_CHORDS, {**OOMPAH, accordion: melody(DANCE), clarinet: harmony(DANCE), xylophone: melody(DANCE)}),
    (SONG_CHORDS, {**OOMPAH, trumpet: melody(SONG), clarinet: harmony(SONG), squeeze: SERENADE[squeeze]}),
])}
