#!/usr/bin/env python3
"""Runs the real game in a real window and clicks it. Usage: xvfb-run test_window.py BUILD_DIR [TEST...]"""
import configparser
import fcntl
import json
import os
import pathlib
import signal
import subprocess
import sys
import tempfile
import time
import unittest

BUILD = pathlib.Path(sys.argv.pop(1)).resolve()
SIZE = "1280x720"
PATIENCE_SECONDS = 300
ENDING_SECONDS = 5
FIRST_DISH_STEPS = 6


def first_dish_taps():
    """Play, then each step of the first tutorial up to serving its dish, where the windowless game lays them out."""
    script = "until Play\nwait 2\nlook\ntap Play\n"
    script += "until TutorialTap 30\nwait 1\nlook\ntap TutorialTap\nwait 0.2\n" * FIRST_DISH_STEPS
    answers = subprocess.run([BUILD / "zestora-playtest", "script", "--size", SIZE], input=script,
                             capture_output=True, text=True, check=True).stdout.splitlines()
    taps = [tap for answer in answers for tap in json.loads(answer).get("taps", [])]
    return [(tap["x"], tap["y"]) for tap in taps if tap["name"] in ("Play", "TutorialTap")]


def xdotool(*words):
    """What xdotool printed. A search that found nothing answers nothing: it exits with 1 and says nothing, where a call
    that failed or could not reach the X server says why on standard error, and is an error here."""
    done = subprocess.run(["xdotool", *map(str, words)], capture_output=True, text=True, timeout=PATIENCE_SECONDS)
    found_nothing = words[0] == "search" and done.returncode == 1 and not done.stdout and not done.stderr
    if done.returncode != 0 and not found_nothing:
        raise RuntimeError(f"xdotool {' '.join(map(str, words))} failed with {done.returncode}: {done.stderr}")
    return done.stdout


def visible_windows():
    # Not by name: xdotool cannot match a name that is stored as UTF-8, as the dialog's is.
    return set(xdotool("search", "--onlyvisible", "--classname", "").split())


def running_games():
    """The processes of the game, a dialog's included, by their process ids."""
    games = []
    for process in pathlib.Path("/proc").iterdir():
        try:
            if process.name.isdigit() and (process / "exe").resolve() == BUILD / "zestora":
                games.append(int(process.name))
        except OSError:
            pass  # ended meanwhile, or another user's
    return games


def the_game(started):
    """The game's process: the one started, or the child of the script that started it."""
    if started.pid in running_games():
        return started.pid
    children = pathlib.Path(f"/proc/{started.pid}/task/{started.pid}/children").read_text().split()
    return int(children[0])


def end_group(leader):
    """Kills what is left of the process group that the process leads: the game too, where a script started it."""
    try:
        os.killpg(leader.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass


def dialog_title(language):
    texts = BUILD / "assets/texts" / language / "startup.json"
    return json.loads(texts.read_text(encoding="utf-8"))["startup_title"]


def choose_language(folder, language):
    preferences = {"ints": {}, "floats": {}, "strings": {"language": language}}
    (folder / "preferences.json").write_text(json.dumps(preferences))


class GameInAWindow(unittest.TestCase):
    def setUp(self):
        self.data = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.env = dict(os.environ, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="no-such-device")

    def environment(self, changes):
        """The test's environment with these changes; None removes a variable."""
        return {name: value for name, value in {**self.env, **changes}.items() if value is not None}

    def start(self, program=BUILD / "zestora", **env):
        self.terminal = self.enterContext(tempfile.TemporaryFile("w+"))
        self.game = subprocess.Popen([program, "--data-dir", self.data, "--size", SIZE], env=self.environment(env),
                                     cwd="/", stderr=self.terminal)
        self.addCleanup(self.game.wait)
        self.addCleanup(self.game.kill)
        self.window = xdotool("search", "--sync", "--onlyvisible", "--name", "^Zestora$").split()[0]

    def quit(self):
        """Ends the game, which must have had nothing to complain of."""
        self.game.terminate()
        status = self.game.wait(PATIENCE_SECONDS)
        self.assertEqual((status, self.complaints()), (0, ""))

    def complaints(self):
        self.terminal.seek(0)
        return self.terminal.read()

    def has_logged(self, event):
        file = self.data / "analytics.jsonl"
        return file.exists() and f'"{event}"' in file.read_text()

    def wait_until(self, condition, clicking=()):
        """Clicks go round and round, so that it does not matter how slowly the game runs."""
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not condition():
            if self.game.poll() is not None:
                self.fail(f"the game ended: {self.complaints()}")
            self.assertLess(time.monotonic(), deadline, "the game did not get there")
            for x, y in clicking:
                xdotool("mousemove", "--window", self.window, x, y, "click", 1)
                time.sleep(0.1)
            time.sleep(0.05)

    def cpu_ticks(self):
        fields = pathlib.Path(f"/proc/{self.game.pid}/stat").read_text().rpartition(")")[2].split()
        return int(fields[11]) + int(fields[12])

    def sleeps_for_a_second(self):
        before = self.cpu_ticks()
        time.sleep(1)
        return self.cpu_ticks() == before

    def assert_refused(self, arguments, reason, **env):
        run = subprocess.run([BUILD / "zestora", *arguments], env=self.environment(env), capture_output=True,
                             text=True, timeout=PATIENCE_SECONDS)
        self.assertEqual(run.returncode, 1)
        self.assertRegex(run.stderr, rf"\Azestora: [^\n]*{reason}[^\n]*\n\Z")

    def refuse_with_a_dialog(self, arguments, launcher=(), **env):
        """Starts the game as from a terminal, in a process group of its launcher's or its own, where it is refused;
        gives the process started, the dialog's window and what the terminal shows."""
        terminal = self.enterContext(tempfile.TemporaryFile("w+"))
        games = visible_windows()
        refused = subprocess.Popen([*launcher, BUILD / "zestora", *arguments], env=self.environment(env), cwd="/",
                                   stdout=terminal, stderr=terminal, process_group=0)
        self.addCleanup(refused.wait)
        self.addCleanup(end_group, refused)
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not (dialogs := visible_windows() - games):
            if refused.poll() is not None:
                terminal.seek(0)
                self.fail(f"it ended with {refused.returncode} and no dialog: {terminal.read()}")
            self.assertLess(time.monotonic(), deadline, "no dialog appeared")
            time.sleep(0.05)
        return refused, dialogs.pop(), terminal

    def assert_explained(self, arguments, language, reason, launcher=(), **env):
        """A start that cannot go on shows why in a dialog too, and ends once the player has closed it."""
        refused, dialog, terminal = self.refuse_with_a_dialog(arguments, launcher, **env)
        self.assertEqual(xdotool("getwindowname", dialog).strip(), dialog_title(language))
        time.sleep(1)
        self.assertIsNone(refused.poll(), "it did not wait for the dialog to be closed")
        xdotool("key", "--window", dialog, "Return")
        self.assertEqual(refused.wait(PATIENCE_SECONDS), 1)
        terminal.seek(0)
        self.assertRegex(terminal.read(), rf"\Azestora: [^\n]*{reason}[^\n]*\n\Z")


class WindowTest(GameInAWindow):
    def test_real_clicks_serve_the_first_dish(self):
        play, *steps = first_dish_taps()
        self.start()
        self.wait_until(lambda: self.has_logged("level_start"), clicking=[play])
        self.wait_until(lambda: self.has_logged("tut_level_1"), clicking=steps)
        self.assert_explained(["--data-dir", self.data], "English", "another Zestora")
        self.quit()

    def test_a_minimised_game_sleeps_and_can_still_be_ended(self):
        self.start()
        self.wait_until(lambda: self.has_logged("days_played"))
        xdotool("windowunmap", self.window)
        self.wait_until(self.sleeps_for_a_second)
        self.quit()

    def test_bad_starts_give_one_clear_line(self):
        self.assert_refused(["--spicy"], "--spicy")
        self.assert_refused(["--size", "big"], "--size")
        self.assert_refused(["--data-dir", self.data], "(display|window)", DISPLAY="", WAYLAND_DISPLAY="")
        # Where no dialog can be shown, the line is all.
        no_display = {"DISPLAY": ""}, {"DISPLAY": ":no-such-display"}, {"DISPLAY": "", "SDL_VIDEODRIVER": "offscreen"}
        for display in no_display:
            with self.subTest(**display):
                self.assert_refused(["--data-dir", "/dev/null/saves"], "data folder", WAYLAND_DISPLAY="", **display)

    def test_an_unusable_data_folder_is_explained_in_a_dialog(self):
        read_only = self.data / "read-only"
        read_only.mkdir()
        choose_language(read_only, "French")
        read_only.chmod(0o500)
        self.addCleanup(read_only.chmod, 0o700)
        # Root may write anywhere unless it gives up that right.
        giving_up_that_right = ["setpriv", "--inh-caps=-dac_override", "--bounding-set=-dac_override"]
        launcher = giving_up_that_right if os.geteuid() == 0 else []
        self.assert_explained(["--data-dir", read_only], "French", "cannot use the data folder", launcher=launcher)

        choose_language(self.data, "Japanese")
        with open(self.data / "lock", "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            self.assert_explained(["--data-dir", self.data], "Japanese", "another Zestora")

        self.assert_explained(["--data-dir", "/dev/null/saves"], "English", "cannot use the data folder")
        self.assert_explained([], "English", "HOME is not set", HOME=None, XDG_DATA_HOME=None)

    def test_a_refused_start_ends_at_once_with_ctrl_c_or_when_the_desktop_ends_it(self):
        interrupt = lambda started: os.killpg(started.pid, signal.SIGINT)  # Ctrl-C reaches the terminal's whole group
        terminate = lambda started: os.kill(the_game(started), signal.SIGTERM)  # a desktop ends the one process
        # A script that starts the game shares its process group, and must finish its own work when the game ends. It
        # has a second of it, as a launcher has: a dialog that ended the whole group would end it on the way.
        script = ["sh", "-c", '"$@"; sleep 1; echo done', "script"]
        ends = [("Ctrl-C", (), interrupt, -signal.SIGINT), ("SIGTERM", (), terminate, -signal.SIGTERM),
                ("SIGTERM to a game that a script started", script, terminate, 0)]
        for name, launcher, end, status in ends:
            with self.subTest(name):
                started, dialog, terminal = self.refuse_with_a_dialog(["--data-dir", "/dev/null/saves"], launcher)
                time.sleep(0.5)
                end(started)
                self.assertEqual(started.wait(ENDING_SECONDS), status)
                deadline = time.monotonic() + ENDING_SECONDS
                while dialog in visible_windows() or running_games():
                    self.assertLess(time.monotonic(), deadline, f"left behind: {running_games()}")
                    time.sleep(0.05)
                if launcher:
                    terminal.seek(0)
                    self.assertEqual(terminal.read().splitlines()[-1:], ["done"])


class InstallTest(GameInAWindow):
    def test_an_installed_game_runs_from_any_folder(self):
        folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        subprocess.run(["cmake", "--install", BUILD, "--prefix", folder / "first"], check=True, capture_output=True)
        prefix = (folder / "first").rename(folder / "moved since")
        entry = configparser.ConfigParser()
        entry.read(prefix / "share/applications/zestora.desktop")
        self.assertTrue((prefix / f"share/icons/hicolor/256x256/apps/{entry['Desktop Entry']['Icon']}.png").exists())

        play, *_ = first_dish_taps()
        self.start(prefix / "bin" / entry["Desktop Entry"]["Exec"])
        self.wait_until(lambda: self.has_logged("tutorial_begin"), clicking=[play])
        self.quit()


if __name__ == "__main__":
    unittest.main()
