"""Order Up!: a jukebox shuffle in G for saxophone, piano and organ."""

from arrangement import Player, Tune
from score import beat, harmony, melody, pattern
from soundbank import Drum, Instrument

sax = Player(Instrument.TENOR_SAX, 0, pan=-0.1, octave=-1, hold=0.8)
piano_solo = Player(Instrument.BRIGHT_PIANO, 0, pan=0.15)
second_hand = Player(Instrument.BRIGHT_PIANO, -5, pan=0.25)
trumpet = Player(Instrument.TRUMPET, -1, pan=0.15, hold=0.85, room=0.3)
second_horn = Player(Instrument.ALTO_SAX, -6, pan=-0.35, hold=0.85)
brass = Player(Instrument.BRASS, -7, pan=0.35, hold=0.7)
guitar = Player(Instrument.CLEAN_GUITAR, -9, pan=-0.55, hold=0.6)
piano = Player(Instrument.BRIGHT_PIANO, -9, pan=0.5, hold=0.6)
organ = Player(Instrument.ORGAN, -11, pan=0.4, hold=1)
bass = Player(Instrument.UPRIGHT_BASS, -3.5, hold=0.85, room=0.04)
drums = Player(Instrument.DRUMS, -6.5, room=0.15)

RIFF_CHORDS = "G6 | G6 | G6 | G7 | C7 | C7 | G6 | E7 | Am7 | D7 | G6 | G7"
RIFF = """D5 E5 G5 r G5:2 E5 G5 | r Bb5 A5 G5 E5:2 r:2 | D5 E5 G5 r G5:2 E5 D5 | F5:3 D5:2 r:3 |
          C5 E5 G5 r G5:2 E5 G5 | r Bb5 A5 G5 E5:2 r:2 | D5 E5 G5 r B5:2 A5 G5 | G#5:3 E5:2 r:3 |
          A5 A5 r G5 E5:2 C5:2 | D5 F#5 A5 r A5:2 F#5 G5 | _:3 r:5 | r G5 G5 G5 F5 D5 B4 D5"""
BRIDGE_CHORDS = "C6 | C6 | G6 | G6 | A7 | A7 | D7 | D7"
BRIDGE = """E5:3 G5:3 A5:2 | G5:2 E5 C5:3 r:2 | D5:3 G5:3 B5:2 | G5:2 E5 D5:3 r:2 |
            C#5:3 E5:3 G5:2 | A5:2 G5 E5:3 r:2 | F#5 r F#5 r A5 r A5 C6 | _:2 A5 F#5 D5:2 r:2"""

FILL = {Drum.KICK: "X...X...", Drum.SNARE: "..Xoxx..", Drum.HIGH_TOM: "......x.", Drum.LOW_TOM: ".......x"}
SHUFFLE = {
    guitar: pattern(".C.c.C.c", "G3"),
    bass: pattern("1356 | 8653 | 1356 | 853> | 1356 | 8653 | 1356 | 135> | 1353 | 135> | 1356 | 853>", "G1"),
    drums: beat({Drum.KICK: "X...X..o", Drum.SNARE: "..x...x.", Drum.HAT: "xoxoxoxo"}, FILL),
}
JIVE = {
    guitar: pattern("..C...C.", "G3"),
    organ: pattern("c", "G3"),
    bass: pattern("1356 | 853>", "G1"),
    drums: beat({Drum.KICK: "X...X...", Drum.CLAP: "..xo..x.", Drum.RIDE: "x.xox.xo"}, FILL),
}

SOUNDS = {"zone3": Tune(tempo=150, swing=0.65, sections=[
    (RIFF_CHORDS, {**SHUFFLE, sax: melody(RIFF), piano: pattern("C..c.... | ......cC", "D4")}),
    (BRIDGE_CHORDS, {**JIVE, sax: melody(BRIDGE)}),
    (RIFF_CHORDS, {**SHUFFLE, piano_solo: melody(RIFF), second_hand: harmony(RIFF),
                          brass: pattern("C....... | ......C. | ........ | .....cC.", "G3")}),
    (BRIDGE_CHORDS, {**JIVE, trumpet: melody(BRIDGE), second_horn: harmony(BRIDGE), piano: pattern("CccCccCccCcc", "C5")}),
])}
