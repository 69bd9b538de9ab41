#!/usr/bin/env python3
"""Kills the player with SIGKILL while the bot plays, restarts it on the same data folder, and
checks what the next start will find there.

Each run starts `hideout --headless --autoplay N` on one carried data folder. Half the runs are
killed at a moment drawn uniformly over the length of an uncut run, half right after the k-th
line the bot prints (k going round every line a run prints). After every run:
  - the preference store passes PRAGMA integrity_check, and no file was moved aside as corrupt;
  - no transaction is torn: cash, levels completed, the selected level and the level variants
    are exactly what a replay of the bot's printed wins gives, or that plus the one step the bot
    had no time to print (a level set up, or a win);
  - every win whose panel the bot saw (it prints it only once the panel is up) is stored;
  - the local data file, when one exists, is whole (see check_data_file).
A run that ends by itself must end with status 0.

    kill_harness.py --binary build/test/app/hideout [--runs 1000] [--levels 2] [--seed 1]
"""
import argparse
import json
import os
import random
import re
import selectors
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
WIN = re.compile(r"^bot: level (\d+) \w+ complete:")
LEVEL_LINE = re.compile(r"^bot: level (\d+) \(")
BOUGHT = re.compile(r"^bot: bought .* for \$(\d+)$")
# The remote settings' local copy, once the game keeps one.
DATA_FILE = "KOR_SettingsFile.kor"


class Progress:
    """The stored progress the game's rules give for a sequence of level set-ups and wins."""

    KEYS = ("LevelCompleted", "LevelSelected", "PlayerCash", "LevelVariantOldUser")

    def __init__(self, content):
        scenes = json.loads((content / "scenes.json").read_text())["scenes"]
        self.scene_count = len(scenes)
        self.scene_offset = 1  # levels start after the splash and the menu
        self.variants = {}  # level number -> variant count
        for index, scene in enumerate(scenes[2:], start=2):
            self.variants[index - self.scene_offset] = variant_count(content / scene)
        self.values = {}
        # What the shop's characters cost: a purchase the bot had no time to print is one of these.
        self.prices = sorted({p["price"] for p in shop_players(content / "scenes/menu.json") if p["price"] > 0})

    def copy(self):
        other = object.__new__(Progress)
        other.__dict__ = dict(self.__dict__, values=dict(self.values))
        return other

    def get(self, key, default=0):
        return self.values.get(key, default)

    def selected_level(self):
        stored = self.get("LevelSelected", 1)
        levels = self.scene_count - 1 - self.scene_offset
        if levels < 1:
            return stored
        return 1 if stored < 1 else (stored - 1) % levels + 1

    def set_up(self):
        """A level loads: players from before variants existed get theirs once."""
        if self.get("LevelVariantOldUser") != 0:
            return
        selected = self.get("LevelSelected", 1)
        if selected < 2:
            return
        for level in range(1, selected):
            self.values[f"LevelVariant{level}"] = 1
        self.values["LevelVariantOldUser"] = 1

    def win(self):
        level = self.selected_level()
        count = self.variants.get(level, 0)
        key = f"LevelVariant{level}"
        stored = self.get(key)
        if count > 0:
            played = min(max(stored, 0), count - 1)
            self.values[key] = played + 1 if stored < count - 1 else 0
        selected = level + 1
        self.values["LevelSelected"] = 1 if selected + self.scene_offset == self.scene_count else selected
        self.values["LevelCompleted"] = self.get("LevelCompleted") + 1
        self.values["PlayerCash"] = self.get("PlayerCash") + 10
        return level

    def buy(self, price):
        self.values["PlayerCash"] = self.get("PlayerCash") - price

    def view(self):
        return {k: v for k, v in self.values.items() if k in self.KEYS or k.startswith("LevelVariant")}


def shop_players(menu_path):
    def walk(objects):
        for o in objects:
            for c in o.get("components", []):
                if c.get("type") == "PlayerSelection":
                    yield from c.get("playerInfos", [])
            yield from walk(o.get("children", []))
    return list(walk(json.loads(menu_path.read_text())["objects"]))


def variant_count(scene_path):
    def walk(objects):
        for o in objects:
            for c in o.get("components", []):
                if "multipleObjectsParent" in c:
                    return len(c["multipleObjectsParent"])
            found = walk(o.get("children", []))
            if found is not None:
                return found
        return None

    return walk(json.loads(scene_path.read_text()).get("objects", [])) or 0


def stored_progress(folder, scratch):
    """integrity_check's verdict and the progress keys, read from a copy of the store (so the
    game, not this check, is what recovers the WAL a killed session left)."""
    shutil.rmtree(scratch, ignore_errors=True)
    scratch.mkdir(parents=True)
    for suffix in ("", "-wal", "-journal"):
        source = folder / ("prefs.sqlite" + suffix)
        if source.exists():
            shutil.copy2(source, scratch / source.name)
    if not (scratch / "prefs.sqlite").exists():
        return "ok", {}
    db = sqlite3.connect(scratch / "prefs.sqlite")
    try:
        verdict = "\n".join(row[0] for row in db.execute("PRAGMA integrity_check"))
        rows = db.execute("SELECT key, value FROM prefs").fetchall() if verdict == "ok" else []
    except sqlite3.DatabaseError as e:
        return str(e), {}
    finally:
        db.close()
    values = {k: v for k, v in rows if k in Progress.KEYS or k.startswith("LevelVariant")}
    return verdict, values


def check_data_file(folder):
    """The remote settings' local copy is written to a temporary file and renamed over the old one,
    so a kill leaves the old file or the new one. Until the game keeps that file there is nothing
    to check; once it does, a present file must be non-empty and decode (its versioned header,
    then CBOR) to the old or the new settings: this is the place for that check."""
    path = folder / DATA_FILE
    if not path.exists():
        return None
    if path.stat().st_size == 0:
        return f"{DATA_FILE} is empty"
    return None


def bot_lines(lines):
    return sum(line.startswith("bot: ") for line in lines)


def run_once(binary, folder, levels, seed, kill_after_line, kill_at, log):
    """Runs the player; kills it right after the bot's `kill_after_line`-th line or `kill_at` seconds.
    Returns (killed, exit status, printed lines, seconds); lines after the kill's are not seen."""
    args = [str(binary), "--headless", "--data-dir", str(folder), "--autoplay", str(levels), "--seed", str(seed)]
    start = time.monotonic()
    with open(log, "wb") as err:
        child = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=err, stdin=subprocess.DEVNULL)
    lines, pending, killed = [], b"", False
    with selectors.DefaultSelector() as sel:
        sel.register(child.stdout, selectors.EVENT_READ)
        while True:
            timeout = None if kill_at is None else max(0.0, kill_at - (time.monotonic() - start))
            if timeout is not None and timeout == 0.0:
                child.kill()
                killed = True
                break
            if not sel.select(timeout):
                continue
            chunk = os.read(child.stdout.fileno(), 65536)
            if not chunk:
                break
            pending += chunk
            *complete, pending = pending.split(b"\n")
            for c in complete:
                line = c.decode(errors="replace")
                lines.append(line)
                if kill_after_line is not None and line.startswith("bot: ") and bot_lines(lines) > kill_after_line:
                    child.kill()
                    killed = True
                    break
            if killed:
                break
    child.stdout.close()
    status = child.wait()
    return killed, status, lines, time.monotonic() - start


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", required=True, type=Path)
    parser.add_argument("--content", type=Path, default=ROOT / "content")
    parser.add_argument("--runs", type=int, default=int(os.environ.get("RUNS", 1000)))
    parser.add_argument("--levels", type=int, default=2, help="levels the bot plays per run")
    parser.add_argument("--seed", type=int, default=int(os.environ.get("SEED", 1)))
    parser.add_argument("--work", type=Path, help="folder for the data folder and logs (default: a temporary one)")
    args = parser.parse_args()

    rng = random.Random(args.seed)
    work = args.work or Path(tempfile.mkdtemp(prefix="hideout-kill-"))
    folder, scratch, logs = work / "data", work / "check", work / "logs"
    shutil.rmtree(folder, ignore_errors=True)
    logs.mkdir(parents=True, exist_ok=True)

    model = Progress(args.content)
    full_run, longest_lines = None, 1
    kills = losses = corruptions = torn = crashes = 0
    line_kills = 0
    problems = []

    for run in range(args.runs):
        kill_after_line = kill_at = None
        if full_run is not None:
            if run % 2:
                kill_at = rng.uniform(0.0, full_run)
            else:
                kill_after_line = line_kills % longest_lines
                line_kills += 1
        log = logs / f"run{run}.stderr"
        killed, status, lines, seconds = run_once(args.binary, folder, args.levels, rng.randrange(1 << 31),
                                                  kill_after_line, kill_at, log)
        kills += killed
        if not killed:
            longest_lines = max(longest_lines, bot_lines(lines))
            if full_run is None:
                full_run = seconds
            if status != 0:
                crashes += 1
                problems.append(f"run {run}: ended with status {status} (see {log})")

        # Replay what the bot printed: each level it set up and each win.
        scene_seen = False
        for line in lines:
            if line.startswith("bot: scene "):
                scene_seen = False
            elif LEVEL_LINE.match(line) and not WIN.match(line) and not scene_seen:
                scene_seen = True
                model.set_up()
            elif WIN.match(line):
                model.win()
            elif bought := BOUGHT.match(line):
                model.buy(int(bought.group(1)))

        verdict, stored = stored_progress(folder, scratch)
        moved = sorted(p.name for p in folder.glob("prefs.sqlite.corrupt-*")) if folder.exists() else []
        if verdict != "ok" or moved:
            corruptions += 1
            problems.append(f"run {run}: store {verdict!r}{', moved aside: ' + ', '.join(moved) if moved else ''}")
            break
        # The one step the bot may not have printed before the kill.
        candidates = [model]
        if killed:
            for step in [Progress.set_up, Progress.win] + [lambda m, p=p: m.buy(p) for p in model.prices]:
                other = model.copy()
                step(other)
                candidates.append(other)
        match = next((c for c in candidates if c.view() == stored), None)
        if match is None:
            if stored.get("LevelCompleted", 0) < model.get("LevelCompleted"):
                losses += 1
                problems.append(f"run {run}: a shown win is not stored: expected {model.view()}, stored {stored}")
            else:
                torn += 1
                problems.append(f"run {run}: stored {stored} is no replay of the printed wins {model.view()}")
            break
        model = match
        if (problem := check_data_file(folder)) is not None:
            corruptions += 1
            problems.append(f"run {run}: {problem}")
            break

    print(f"kill harness: {run + 1} runs, {kills} kills, {model.get('LevelCompleted')} wins replayed, "
          f"{losses} losses, {corruptions + torn} corruptions ({torn} torn), {crashes} crashes")
    for p in problems:
        print("  " + p)
    if not problems and not args.work:
        shutil.rmtree(work, ignore_errors=True)
    elif problems:
        print(f"  data folder and logs kept in {work}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
