"""Harbour Spice: a Latin dance whose D minor verse opens into steel drums in D major."""

from arrangement import Player, Tune
from score import beat, harmony, melody, pattern
from soundbank import Drum, Instrument

flute = Player(Instrument.FLUTE, 0, pan=-0.1, hold=0.8, room=0.3)
trumpet = Player(Instrument.TRUMPET, -0.5, pan=0.1, hold=0.8, room=0.3)
second_horn = Player(Instrument.ALTO_SAX, -7, pan=-0.35, hold=0.8)
steel_drum = Player(Instrument.STEEL_DRUM, 0, pan=0.15, hold=1)
marimba = Player(Instrument.MARIMBA, -6, pan=-0.4, hold=1)
brass = Player(Instrument.BRASS, -7, pan=0.35, hold=0.7)
guitar = Player(Instrument.NYLON_GUITAR, -7, pan=-0.5, hold=0.75)
piano = Player(Instrument.BRIGHT_PIANO, -8, pan=0.5)
bass = Player(Instrument.UPRIGHT_BASS, -3.5, room=0.04)
percussion = Player(Instrument.DRUMS, -7, room=0.15)

VERSE_CHORDS = "Dm | Gm | C7 | F | Bb | Gm | A7 | "
VERSE = """r A4 D5 F5 A5:2 G5 F5 | G5:3 D5:3 r:2 | r G4 C5 E5 G5:2 F5 E5 | F5:3 C5:3 r:2 |
           r F4 Bb4 D5 F5:2 E5 D5 | Bb5:2 A5 G5:2 F5 E5 D5 | C#5 E5 r A5:2 G5 F5 E5 | """
CHORUS_CHORDS = "D | G | A7 | D | Bm | Em7 | A7 | "
CHORUS = """F#5 F#5 r A5 r F#5 D5:2 | G5 G5 r B5 r G5 D5:2 | E5 E5 r G5 r A5 G5 E5 | F#5:3 A5:3 r:2 |
            F#5 F#5 r B5 r F#5 D5:2 | E5 G5 r B5 r A5 G5:2 | A5:3 G5:3 E5:2 | """
LAST_CHORUS = CHORUS + "C#5 E5 r A4:2 r:3"
SECOND_VERSE = VERSE + "D5:3 r A4 B4 C#5 E5"

GROOVE = {Drum.KICK: "x..ox...", Drum.CLAVES: "o..o..o. | ..o.o...", Drum.HIGH_CONGA: "..x...x. | ..x...xo",
          Drum.LOW_CONGA: ".......x | ...o....", Drum.MARACAS: "xoxoxoxo"}
FILL = {Drum.KICK: "x...x...", Drum.HIGH_TIMBALE: "x..x..x.xox.....", Drum.LOW_TIMBALE: "............x.x."}
SWAY = {
    guitar: pattern("C-.c.cC. | .c.C-.c.", "F3"),
    bass: pattern("1--5--8- | 1--5--1-", "A1"),
    percussion: beat(GROOVE, FILL),
}
CARNIVAL = {
    guitar: pattern(".C.c.C.c", "A3"),
    bass: pattern("1-.3-.5- | 1-.15-3-", "A1"),
    percussion: beat({**GROOVE, Drum.KICK: "X.o.X.o.", Drum.SNARE: "...o..o.", Drum.OPEN_HAT: ".o...o.."}, FILL),
}
MONTUNO = pattern("8.c5.c.8 | .c.5.c.5", "F3")

SOUNDS = {"zone2": Tune(tempo=136, sections=[
    (VERSE_CHORDS + "Dm", {**SWAY, flute: melody(VERSE + "D5:3 r:5"),
                           marimba: melody("r:8 | r:5 G4 Bb4 D5 | r:8 | r:5 F4 A4 C5 | r:8 | r:8 | r:8 | r:3 A5 F5 E5 D5:2")}),
    (VERSE_CHORDS + "Dm A7", {**SWAY, trumpet: melody(SECOND_VERSE), second_horn: harmony(SECOND_VERSE), piano: MONTUNO}),
    (CHORUS_CHORDS + "D", {**CARNIVAL, steel_drum: melody(CHORUS + "D5 F#5 r D5:2 r:3"), piano: MONTUNO}),
    (CHORUS_CHORDS + "A7", {**CARNIVAL, steel_drum: melody(LAST_CHORUS), marimba: harmony(LAST_CHORUS), piano: MONTUNO,
                            brass: pattern("C-...... | .....cC. | C-...... | ...C..C.", "A3")}),
])}
