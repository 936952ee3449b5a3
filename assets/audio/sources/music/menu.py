"""Open for Business: an easy swing in F for clarinet, vibraphone and a brushed trio."""

from arrangement import Player, Tune
from score import beat, harmony, melody, pattern
from soundbank import Drum, Instrument

clarinet = Player(Instrument.CLARINET, 0, pan=-0.1, hold=0.85)
vibes = Player(Instrument.VIBRAPHONE, 0, pan=0.15, hold=1, room=0.35)
second_vibes = Player(Instrument.VIBRAPHONE, -6, pan=0.4, hold=1, room=0.35)
flute = Player(Instrument.FLUTE, -0.5, pan=-0.15, room=0.35)
guitar = Player(Instrument.JAZZ_GUITAR, -8, pan=-0.5, hold=0.6)
piano = Player(Instrument.PIANO, -7, pan=0.45)
strings = Player(Instrument.STRINGS, -11, pan=-0.3, hold=1, room=0.5)
bass = Player(Instrument.UPRIGHT_BASS, -4, room=0.04)
brushes = Player(Instrument.BRUSHES, -10, pan=0.1, room=0.15)

OPENING_CHORDS = "F6 | Dm7 | Gm7 | C7 | F6 | D7 | Gm7 C7 | "
OPENING = "A4 C5 r D5:2 C5 A4:2 | F5:3 D5:3 r:2 | Bb4 D5 r F5:2 D5 Bb4:2 | E5:3 C5:3 r:2 | "
THEME = OPENING + "A4 C5 r D5:2 C5 F5 G5 | A5:2 F#5 D5:2 r C5:2 | Bb4 D5 G5:2 E5 C5 D5 E5 | F5:4 r:4"
ANSWER = OPENING + "A4 C5 r D5:2 F5 G5 G#5 | A5:3 F#5:2 D5 E5 F#5 | G5:2 D5 Bb4 C5:2 G5 F5 | _:4 r Eb5 F5 G5"
BRIDGE_CHORDS = "Bbmaj7 | Bbm6 | Am7 | D7 | Gm7 | G7 | Gm7 | C7"
BRIDGE = """A5:3 F5 D5:2 F5:2 | G5:3 F5 Db5:4 | r C5 E5 G5:2 E5 C5:2 | F#5:3 E5 D5:4 |
            r Bb4 D5 F5:2 D5 Bb4:2 | B4 D5 F5 A5:3 G5:2 | F5:2 r D5:2 F5 G5:2 | E5:2 r:2 C5 Bb4 G4 G#4"""
ECHOES = "r:8 | r:5 A5 C6 D6 | r:8 | r:5 G5 Bb5 C6 | r:8 | r:8 | r:8 | r:3 C6 A5 G5 E5 C5"

FILL = {Drum.KICK: "x...x...", Drum.SNARE: "..x.oxox", Drum.PEDAL_HAT: "..x...x."}
STROLL = {
    guitar: pattern("c.C.c.C.", "F3"),
    bass: pattern("1--.5--. | 1--.v--. | 1--.1--. | 1--.5->-", "C2"),
    brushes: beat({Drum.KICK: "x...o...", Drum.SNARE: "o.xoo.xo", Drum.PEDAL_HAT: "..x...x."}, FILL),
}
WALK = {
    guitar: pattern("c.C.c.C.", "F3"),
    piano: pattern("C-.c.... | .c..C-..", "A3"),
    bass: pattern("1358 | 153> | 1515 | 135>", "C2"),
    brushes: beat({Drum.KICK: "x...o...", Drum.SNARE: "..x...x.", Drum.RIDE: "x.xox.xo", Drum.PEDAL_HAT: "..x...x."}, FILL),
}

SOUNDS = {"menu": Tune(tempo=118, swing=0.64, sections=[
    (OPENING_CHORDS + "F6 C7", {**STROLL, clarinet: melody(THEME), second_vibes: melody(ECHOES)}),
    (OPENING_CHORDS + "F6 F7", {**STROLL, vibes: melody(ANSWER), piano: WALK[piano]}),
    (BRIDGE_CHORDS, {**WALK, flute: melody(BRIDGE), strings: pattern("c-", "A3")}),
    (OPENING_CHORDS + "F6 C7", {**WALK, clarinet: melody(THEME), second_vibes: harmony(THEME)}),
])}
