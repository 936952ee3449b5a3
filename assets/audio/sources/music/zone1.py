"""Sunny Side Up: bouncing pop in C for marimba and flute, with a koto's stroll down the alley."""

from arrangement import Player, Tune
from score import beat, harmony, melody, pattern
from soundbank import Drum, Instrument

marimba = Player(Instrument.MARIMBA, 0, pan=0.1, hold=1)
second_marimba = Player(Instrument.MARIMBA, -6, pan=-0.4, hold=1)
bells = Player(Instrument.GLOCKENSPIEL, -9, pan=0.4, room=0.4)
flute = Player(Instrument.FLUTE, -0.5, pan=-0.1, room=0.35)
koto = Player(Instrument.KOTO, -1, pan=0.15, hold=1, room=0.35)
guitar = Player(Instrument.NYLON_GUITAR, -7, pan=-0.5, hold=0.7)
pizzicato = Player(Instrument.PIZZICATO, -8, pan=0.5)
strings = Player(Instrument.STRINGS, -11, pan=0.3, hold=1, room=0.5)
bass = Player(Instrument.ELECTRIC_BASS, -4, hold=0.8, room=0.04)
drums = Player(Instrument.DRUMS, -7, room=0.12)

THEME_CHORDS = "C | G | Am | F | C | G | F G | C"
THEME = """E5 G5 r G5 A5 G5 E5 C5 | D5:2 r D5 G5:2 r:2 | C5 E5 r E5 G5 E5 C5 A4 | C5:2 r A4 F5:2 r:2 |
           E5 G5 r G5 A5 G5 C6:2 | B5 A5 G5 D5:2 r D5 E5 | F5 A5 r F5 D5 G5 r B4 | C5:2 E5 C5:2 r:3"""
ECHOES = "r:8 | r:6 B5 D6 | r:8 | r:6 A5 C6 | r:8 | r:8 | r:8 | r:5 G5 A5 C6"
CHORUS_CHORDS = "F | G | Em | Am | Dm7 | D7 | G | G7"
CHORUS = """A5:3 G5:3 F5:2 | G5:3 D5:3 r:2 | G5:3 E5:3 B4:2 | C5 D5 E5:4 r:2 |
            F5:3 E5:3 D5:2 | F#5:3 A5:3 C6:2 | B5:2 A5 G5:3 r:2 | r G5 G5 r F5 r D5:2"""
ALLEY_CHORDS = "Am | F | C | G | Am | F | Dm7 | G7"
ALLEY = """A4 C5 D5 E5:2 D5 E5:2 | A5:2 G5 A5:2 r:3 | G4 A4 C5 E5:2 D5 C5:2 | D5:2 E5 D5:2 r:3 |
           A4 C5 D5 E5:2 G5 A5:2 | C6:2 A5 G5 A5:2 r:2 | A5 G5 F5 D5:2 C5 A4 C5 | D5:2 G5:2 r:4"""

FILL = {Drum.KICK: "X...x...", Drum.SNARE: "....x...x.ox....", Drum.HIGH_TOM: "............xo..", Drum.LOW_TOM: ".......x"}
BOUNCE = {
    guitar: pattern("c.Cc.cCc", "G3"),
    bass: pattern("1-.15-.. | 1-.15-1. | 1-.15-.. | 1-.15-3-", "A1"),
    drums: beat({Drum.KICK: "X..oX...", Drum.RIM: "..X...X.", Drum.MARACAS: "oxoxoxox"}, FILL),
}
CLAP_ALONG = {
    **BOUNCE,
    drums: beat({Drum.KICK: "X..oX...", Drum.CLAP: "..x...x.", Drum.HAT: "xoxoxoxo", Drum.TAMBOURINE: "..o...o."}, FILL),
}

SOUNDS = {"zone1": Tune(tempo=126, swing=0.54, sections=[
    (THEME_CHORDS, {**BOUNCE, marimba: melody(THEME), bells: melody(ECHOES)}),
    (CHORUS_CHORDS, {**CLAP_ALONG, flute: melody(CHORUS), pizzicato: pattern("15853585", "F3"), strings: pattern("c", "G3")}),
    (THEME_CHORDS, {**CLAP_ALONG, marimba: melody(THEME), second_marimba: harmony(THEME), bells: melody(THEME)}),
    (ALLEY_CHORDS, {
        koto: melody(ALLEY),
        pizzicato: pattern(".c.c.c.c", "G3"),
        strings: pattern("c", "G3"),
        bass: pattern("1--.1-5-", "A1"),
        drums: beat({Drum.KICK: "X...x...", Drum.WOOD_BLOCK: "..o..o.o", Drum.MARACAS: "oxoxoxox"}, FILL),
    }),
])}
