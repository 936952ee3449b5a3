"""What the customers say: each kind of guest has a voice and a little word for each mood."""

from functools import partial

from speech import Speaker

VOICES = {
    "child": (Speaker(pitch=400, brightness=1.42, pace=1.1), {
        "hi": [("haai", 0.17, (2, 5, 6)), ("iaa", 0.2, (3, 1, 2))],
        "happy": [("iaaei", 0.42, (0, 6, 8, 8, 5))],
        "annoyed": [("heeii", 0.36, (1, 3, -1, -3, -1))],
        "sad": [("uaaou", 0.58, (3, 4, 0, -3, -5))],
    }),
    "woman": (Speaker(pitch=275, brightness=1.24), {
        "hi": [("hee", 0.11, (4, 6)), ("loou", 0.28, (3, 1, 1, 3))],
        "happy": [("uuu", 0.14, (1, 5)), ("huuu", 0.28, (9, 10, 6))],
        "annoyed": [("aa", 0.13, (1, 1)), ("hemmm", 0.2, (2, -1, -4))],
        "sad": [("ooou", 0.52, (4, 4, 0, -3, -4))],
    }),
    "man": (Speaker(pitch=155, brightness=1.08), {
        "hi": [("heeei", 0.3, (2, 6, 5, 1))],
        "happy": [("aa", 0.12, (1, 3)), ("haaa", 0.28, (8, 8, 3))],
        "annoyed": [("hmm", 0.13, (0, -2)), ("hmmm", 0.24, (2, -1, -5))],
        "sad": [("aaoo", 0.52, (3, 3, -1, -4, -5))],
    }),
    "elder": (Speaker(pitch=200, brightness=1.14, pace=0.9, quaver=0.7), {
        "hi": [("haa", 0.12, (0, 1)), ("looo", 0.3, (5, 6, 2))],
        "happy": [("hoo", 0.09, (6, 7)), ("hoo", 0.09, (4, 5)), ("hoou", 0.18, (3, 2, 0))],
        "annoyed": [("eeee", 0.3, (-2, -3, -1, 3))],
        "sad": [("oou", 0.16, (3, 2)), ("maaii", 0.38, (1, -1, -3, -5))],
    }),
}

SOUNDS = {f"{kind}_{mood}": partial(speaker.say, *syllables)
          for kind, (speaker, moods) in VOICES.items() for mood, syllables in moods.items()}
