#!/usr/bin/env python3
"""Every file the game reads, broken in every way a disk or an editor breaks one, and the data
folder made unusable: the player runs the bot over each case and must end by itself (no signal,
no sanitizer report, no hang), name the broken file in one line (a scene's also the object and
the field), keep the progress it had, and play on where it can.

    fault_matrix.py --binary build/test/app/hideout [--only SUBSTRING] [--jobs 3]
"""
import argparse
import concurrent.futures
import json
import os
import random
import resource
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
TIMEOUT = 120  # seconds of wall time: far past any case, short of CI's patience
ENORMOUS = 65 << 20  # past the 64 MiB a content file may have
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "runtime error:", "ERROR: LeakSanitizer")


# ---- how a file breaks ---------------------------------------------------------------------------

def replace_with(path, make):
    if path.is_dir() and not path.is_symlink():
        shutil.rmtree(path)
    elif path.exists() or path.is_symlink():
        path.unlink()
    make(path)


def missing(path):
    replace_with(path, lambda p: None)


def empty(path):
    path.write_bytes(b"")


def truncated(path):
    data = path.read_bytes()
    path.write_bytes(data[: len(data) // 2])


def random_bytes(path):
    path.write_bytes(random.Random(path.name).randbytes(max(64, path.stat().st_size)))


def directory(path):
    replace_with(path, lambda p: p.mkdir())


def symlink_loop(path):
    replace_with(path, lambda p: p.symlink_to(p.name))


def fifo(path):
    replace_with(path, lambda p: os.mkfifo(p))


def enormous(path):
    with open(path, "r+b") as f:
        f.truncate(ENORMOUS)  # sparse: costs no disk


def deeply_nested(path):
    path.write_text("[" * 100000 + "]" * 100000)


def json_edit(edit):
    def apply(path):
        tree = json.loads(path.read_text())
        edit(tree)
        path.write_text(json.dumps(tree))
    return apply


def component(tree, type_name):
    """The first component of that type anywhere in a scene or template tree."""
    stack = list(tree.get("objects", [])) or [tree]
    while stack:
        o = stack.pop(0)
        for c in o.get("components", []):
            if c.get("type") == type_name:
                return c
        stack += o.get("children", [])
    raise KeyError(type_name)


def png_size(width, height):
    def apply(path):
        data = bytearray(path.read_bytes())
        data[16:24] = width.to_bytes(4, "big") + height.to_bytes(4, "big")  # IHDR's size, CRC left stale
        path.write_bytes(bytes(data))
    return apply


def wav_claims(size):
    def apply(path):
        data = bytearray(path.read_bytes())
        at = data.find(b"data")
        data[at + 4: at + 8] = size.to_bytes(4, "little")
        path.write_bytes(bytes(data))
    return apply


def store_rows(rows):
    def apply(path):
        db = sqlite3.connect(path)
        with db:
            db.executemany("INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?, ?, ?)", rows)
        db.close()
    return apply


COMMON = {
    "missing": missing, "empty": empty, "truncated": truncated, "random bytes": random_bytes,
    "a directory": directory, "a symlink loop": symlink_loop, "a FIFO": fifo, "enormous": enormous,
}
JSON_ONLY = {"deeply nested": deeply_nested}

# What each file is, and its two edits that keep the syntax but break the content. `names` must
# all stand in one line of the output (None: the game handles the value without a word and plays).
# A resource found by name that is missing (or a folder) is named by what asked for it ("absent");
# "plays" lists the faults the game takes in its stride; "window": read only when drawing.
FILES = [
    {"kind": "scene", "path": "scenes/bedroom.json", "json": True,
     "wrong type": (json_edit(lambda t: component(t, "Level_Handler").update(levelTime="ninety")),
                    ["bedroom.json", "Level", "levelTime"]),
     "out of range": (json_edit(lambda t: component(t, "Level_Handler").update(levelTime=1e39)),
                      ["bedroom.json", "Level", "levelTime"])},
    {"kind": "scene list", "path": "scenes.json", "json": True,
     "wrong type": (json_edit(lambda t: t.update(scenes=[5] + t["scenes"][1:])), ["scenes.json"])},
    {"kind": "settings", "path": "settings.json", "json": True, "plays": {"missing"},  # every setting has a default
     "wrong type": (json_edit(lambda t: t.update(gameName=None)), ["settings.json", "gameName"])},
    {"kind": "template", "path": "resources/findables/Teddy.template.json", "json": True,
     "absent": ["bedroom.json", "template", '"Teddy"'],
     "wrong type": (json_edit(lambda t: component(t, "BoxCollider").update(size="big")), ["Teddy", "size"]),
     "out of range": (json_edit(lambda t: component(t, "BoxCollider").update(size=[1e39, 1, 1])), ["Teddy", "size"])},
    {"kind": "material", "path": "materials/TeddyFur.material.json", "json": True,
     "wrong type": (json_edit(lambda t: t.update(color="red")), ["TeddyFur", "color"]),
     "out of range": (json_edit(lambda t: t.update(color=[5, -3, 1e39, 1])), ["TeddyFur", "color"])},
    {"kind": "mesh", "path": "meshes/teddy.mesh.json", "json": True,
     "absent": ["Teddy.template.json", "mesh", '"teddy"'],
     "wrong type": (json_edit(lambda t: t["parts"][0].update(position="here")), ["teddy", "position"]),
     "out of range": (json_edit(lambda t: t["parts"][0].update(scale=[1e39, 1, 1])), ["teddy", "scale"])},
    {"kind": "clip", "path": "animations/objective_banner.anim.json", "json": True,
     "wrong type": (json_edit(lambda t: t.update(length="long")), ["objective_banner", "length"]),
     "out of range": (json_edit(lambda t: t.update(length=1e39)), ["objective_banner", "length"])},
    {"kind": "image", "path": "icons/teddy.png",
     "out of range": (png_size(100000, 100000), ["teddy.png"])},
    {"kind": "sound", "path": "sounds/win.wav", "plays": {"truncated"},  # SDL plays the part that is there
     "out of range": (wav_claims(0x7FFFFFF0), None)},
    {"kind": "font", "path": "fonts/DejaVuSans-Bold.ttf", "window": True},
    {"kind": "preference store", "path": "prefs.sqlite", "data": True,
     "plays": {"missing", "empty", "enormous"},  # a new player; a file SQLite reads past its last page
     "wrong type": (store_rows([("LevelCompleted", 0, "one"), ("PlayerCash", 1, "lots")]), ["LevelCompleted"]),
     "out of range": (store_rows([("LevelSelected", 0, -7), ("LevelVariant1", 0, 99)]), None)},
]


def cases():
    for f in FILES:
        faults = dict(COMMON, **(JSON_ONLY if f.get("json") else {}))
        for name, make in faults.items():
            names = f["absent"] if name in ("missing", "a directory") and "absent" in f else [Path(f["path"]).name]
            yield f, name, make, None if name in f.get("plays", ()) else names
        for name in ("wrong type", "out of range"):
            if name in f:
                make, names = f[name]
                yield f, name, make, names


# ---- running one case ------------------------------------------------------------------------------

class Setup:
    def __init__(self, binary, content, work):
        self.binary, self.content, self.work = binary, content, work
        # A player with progress: one level won, so "keeps what it had" can be checked.
        self.seed_data = work / "seed-data"
        result = self.run(self.content, self.seed_data, levels=1)
        if result["status"] != 0:
            raise SystemExit("the unbroken game does not play: " + result["out"][-2000:])

    def run(self, content, data, levels=2, user=None, window=False, limit_file_size=None, binary=None):
        # A font is read only to draw: one picture of the menu draws its text.
        play = ["--scene", "1", "--screenshot", str(data) + ".png"] if window else ["--headless", "--autoplay", str(levels)]
        args = [str(binary or self.binary), "--data-dir", str(data)] + play
        environment = dict(os.environ, HIDEOUT_CONTENT_DIR=str(content), SDL_VIDEODRIVER="offscreen")
        if window:  # Mesa unloads its driver before LeakSanitizer could name what it left
            environment["ASAN_OPTIONS"] = environment.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
            environment["LP_NUM_THREADS"] = "1"  # Mesa draws on one core: the cases run side by side

        def prepare():
            if limit_file_size is not None:
                signal.signal(signal.SIGXFSZ, signal.SIG_IGN)  # a full disk fails the write, it kills nobody
                resource.setrlimit(resource.RLIMIT_FSIZE, (limit_file_size, limit_file_size))
            if user is not None:
                os.setgroups([])
                os.setgid(user)
                os.setuid(user)

        try:
            done = subprocess.run(args, env=environment, stdin=subprocess.DEVNULL, capture_output=True,
                                  timeout=TIMEOUT, preexec_fn=prepare)
            out = done.stdout.decode(errors="replace") + done.stderr.decode(errors="replace")
            return {"status": done.returncode, "out": out}
        except subprocess.TimeoutExpired as e:
            out = (e.stdout or b"").decode(errors="replace") + (e.stderr or b"").decode(errors="replace")
            return {"status": "hung", "out": out}


def stored(data):
    path = data / "prefs.sqlite"
    if not path.is_file():
        return {}
    db = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
    try:
        return dict(db.execute("SELECT key, value FROM prefs").fetchall())
    except sqlite3.DatabaseError:
        return {}
    finally:
        db.close()


def verdict(result, names, must_play, unsaved=False):
    """What is wrong with a run, or None."""
    out, status = result["out"], result["status"]
    if status == "hung":
        return f"did not end within {TIMEOUT} s"
    if isinstance(status, int) and status < 0:
        return f"ended by signal {-status}"
    if any(mark in out for mark in SANITIZER_MARKS):
        return "sanitizer report:\n" + out[-3000:]
    if status not in (0, 1):
        return f"ended with status {status}"
    if names is not None and not any(all(n in line for n in names) for line in out.splitlines()):
        return f"no line names {' and '.join(names)}:\n" + out[-1500:]
    if must_play and (status != (1 if unsaved else 0) or "complete:" not in out):
        return f"play did not go on (status {status}):\n" + out[-1500:]
    return None


def linked_copy(source, target):
    """The content as links to the original files: cheap, and the game reads links to files."""
    for folder, _, files in os.walk(source):
        here = target / Path(folder).relative_to(source)
        here.mkdir(parents=True, exist_ok=True)
        for name in files:
            (here / name).symlink_to(Path(folder) / name)


def file_case(setup, f, fault, make, names):
    work = Path(tempfile.mkdtemp(dir=setup.work))
    content, data = work / "content", work / "data"
    linked_copy(setup.content, content)
    shutil.copytree(setup.seed_data, data)
    before = stored(data)
    target = (data if f.get("data") else content) / f["path"]
    if target.is_symlink():  # the file to break is a copy of its own
        target.unlink()
        shutil.copy2(setup.content / f["path"], target)
    make(target)
    result = setup.run(content, data, window=f.get("window", False))
    problem = verdict(result, names, must_play=names is None)
    # Progress survives every broken content file; a broken store is set aside, not overwritten.
    if problem is None and not f.get("data") and stored(data).get("LevelCompleted", 0) < before["LevelCompleted"]:
        problem = f"progress lost: {before} then {stored(data)}"
    if problem is None and f.get("data") and fault in ("random bytes", "truncated"):
        if not list(data.glob("prefs.sqlite.corrupt-*")):
            problem = "the unreadable store was not kept aside"
    shutil.rmtree(work, ignore_errors=True)
    return problem, outcome(result)


def outcome(result):
    """What the player saw, in short: played on, or stopped at the broken scene."""
    if result["status"] == 0:
        return "played on"
    return "stopped at a scene that did not load" if "a scene could not be loaded" in result["out"] else \
        f"status {result['status']}"


# ---- the data folder -----------------------------------------------------------------------------

NOBODY = 65534


def folder_read_only(setup, work):
    data = work / "data"
    shutil.copytree(setup.seed_data, data)
    for p in [data, *data.iterdir()]:
        p.chmod(0o555 if p.is_dir() else 0o444)
    os.chmod(work, 0o755)
    user = NOBODY if os.geteuid() == 0 else None  # root writes anywhere: play the player as nobody
    binary, content = setup.binary, setup.content
    if user is not None:
        # The build may sit in a folder only its owner may enter (a clone under `mktemp -d`):
        # nobody plays copies of the player and the content kept here.
        binary, content = work / "hideout", work / "content"
        shutil.copy2(setup.binary, binary)
        shutil.copytree(setup.content, content, symlinks=True)
    result = setup.run(content, data, user=user, binary=binary)
    return verdict(result, ["prefs.sqlite", "read-only"], must_play=True, unsaved=True)


def folder_missing(setup, work):
    data = work / "not" / "there" / "yet"
    result = setup.run(setup.content, data)
    problem = verdict(result, None, must_play=True)
    if problem is None and stored(data).get("LevelCompleted", 0) < 2:
        problem = "the new folder did not keep the wins"
    return problem


def folder_under_a_file(setup, work):
    (work / "plain").write_text("a file, not a folder")
    result = setup.run(setup.content, work / "plain" / "data")
    return verdict(result, ["plain/data"], must_play=False)


def folder_full(setup, work):
    data = work / "data"
    shutil.copytree(setup.seed_data, data)
    size = (data / "prefs.sqlite").stat().st_size
    result = setup.run(setup.content, data, limit_file_size=size)
    return verdict(result, ["prefs.sqlite"], must_play=False)


def second_copy(setup, work):
    data = work / "data"
    shutil.copytree(setup.seed_data, data)
    args = [str(setup.binary), "--headless", "--autoplay", "100000", "--data-dir", str(data)]
    env = dict(os.environ, HIDEOUT_CONTENT_DIR=str(setup.content))
    first = subprocess.Popen(args, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    first.stdout.readline()  # the first copy owns the folder once its bot speaks, and plays on
    second = setup.run(setup.content, data)
    still_playing = first.poll() is None
    first.kill()
    first.communicate()
    if not still_playing:
        return f"the first copy stopped by itself with status {first.returncode}"
    return verdict(second, ["another copy of Hideout is using this data folder"], must_play=False)


FOLDER_CASES = {
    "data folder read-only": folder_read_only,
    "data folder missing": folder_missing,
    "data folder under a regular file": folder_under_a_file,
    "data folder full (writes fail)": folder_full,
    "second copy on one data folder": second_copy,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", required=True, type=Path)
    parser.add_argument("--content", type=Path, default=ROOT / "content")
    parser.add_argument("--only", default="", help="run only the cases whose name holds this text")
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("JOBS", 3)))
    args = parser.parse_args()

    work = Path(tempfile.mkdtemp(prefix="hideout-faults-"))
    os.chmod(work, 0o755)
    setup = Setup(args.binary.resolve(), args.content.resolve(), work)
    jobs = {}
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for f, fault, make, names in cases():
            name = f"{f['kind']} {f['path']}: {fault}"
            if args.only in name:
                jobs[name] = pool.submit(file_case, setup, f, fault, make, names)
        for name, case in FOLDER_CASES.items():
            if args.only in name:
                folder = Path(tempfile.mkdtemp(dir=work))
                os.chmod(folder, 0o755)
                jobs[name] = pool.submit(lambda c, d: (c(setup, d), ""), case, folder)
    failed = 0
    for name, job in jobs.items():
        problem, seen = job.result()
        print(("FAIL  " if problem else "ok    ") + name + (": " + problem if problem else f" ({seen})" if seen else ""))
        failed += problem is not None
    print(f"fault matrix: {len(jobs) - failed} passed, {failed} failed")
    shutil.rmtree(work, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
