#!/usr/bin/env python3
"""Runs the real game in a real window and clicks it. Usage: xvfb-run test_window.py BUILD_DIR"""
import json
import os
import pathlib
import subprocess
import sys
import tempfile
import time
import unittest

BUILD = pathlib.Path(sys.argv.pop(1))
SIZE = "1280x720"
PATIENCE_SECONDS = 120


def places(script):
    """Where each control is after the script, as the windowless game lays it out."""
    answers = subprocess.run([BUILD / "zestora-playtest", "script", "--size", SIZE], input=script + "\nlook\n",
                             capture_output=True, text=True, check=True).stdout.splitlines()
    return {tap["name"]: (tap["x"], tap["y"]) for tap in json.loads(answers[-2])["taps"]}


def xdotool(*words):
    return subprocess.run(["xdotool", *map(str, words)], capture_output=True, text=True, check=True,
                          timeout=PATIENCE_SECONDS).stdout


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.data = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.env = dict(os.environ, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="no-such-device")

    def start(self):
        self.game = subprocess.Popen([BUILD / "zestora", "--data-dir", self.data, "--size", SIZE], env=self.env)
        self.addCleanup(self.game.wait)
        self.addCleanup(self.game.kill)
        self.window = xdotool("search", "--sync", "--onlyvisible", "--name", "^Zestora$").split()[0]

    def click_until(self, points, condition):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not condition():
            self.assertIsNone(self.game.poll(), "the game ended")
            self.assertLess(time.monotonic(), deadline, "the clicks had no effect")
            for x, y in points:
                xdotool("mousemove", "--window", self.window, x, y, "click", 1)
                time.sleep(0.1)

    def assert_refused(self, arguments, reason, **env):
        run = subprocess.run([BUILD / "zestora", *arguments], env={**self.env, **env}, capture_output=True, text=True,
                             timeout=PATIENCE_SECONDS)
        self.assertNotEqual(run.returncode, 0)
        self.assertRegex(run.stderr, rf"\Azestora: [^\n]*{reason}[^\n]*\n\Z")

    def test_a_click_reaches_play_and_the_game_quits_cleanly(self):
        play = places("until Play\nwait 2")["Play"]
        self.start()
        self.click_until([play], (self.data / "data.dat").exists)
        self.assert_refused(["--data-dir", self.data], "another Zestora")
        self.game.terminate()
        self.assertEqual(self.game.wait(PATIENCE_SECONDS), 0)

    def test_bad_starts_give_one_clear_line(self):
        self.assert_refused(["--spicy"], "--spicy")
        self.assert_refused(["--size", "big"], "--size")
        self.assert_refused(["--data-dir", "/dev/null/saves"], "data folder")
        self.assert_refused(["--data-dir", self.data], "(display|window)", DISPLAY="", WAYLAND_DISPLAY="")


if __name__ == "__main__":
    unittest.main()
