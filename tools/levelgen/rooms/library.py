"""The library: walnut bookcases, a fireplace, a reading desk, a wing chair, a globe and a clock;
scrolls, glasses and quills to find."""
from rooms import library_things  # noqa: F401  (registers the library's furniture and findables)
from rooms.library_things import BOOKCASE_BOARDS
from assets import FURNITURE
from dressing import prim
from geom import part_bounds, rnd
from layout import Room, F, H

SHELL = "Library"
TITLE = "Library"
KINDS = ["scroll", "glasses", "quill"]
BACKGROUND = [0.80, 0.74, 0.62, 1]
LIGHT = [1, 0.93, 0.82, 1]

# Per bookcase, the book row on each board and the end it stands at (-1 left, 1 right); the
# other end of the board is free for things to find.
SHELF_ROWS = {
    "A": [("LibraryBooksA", -1), ("LibraryBooksC", 1), ("LibraryBooksB", 1), ("LibraryBooksD", 1), ("LibraryBooksA", -1)],
    "B": [("LibraryBooksD", 1), ("LibraryBooksA", -1), ("LibraryBooksC", -1), ("LibraryBooksB", 1), ("LibraryBooksD", -1)],
    "C": [("LibraryBooksC", -1), ("LibraryBooksD", 1), ("LibraryBooksA", 1), ("LibraryBooksC", -1), ("LibraryBooksB", -1)],
}
INSIDE = .41  # half the inner width of a bookcase


def row_extent(template):
    """The row's leftmost and rightmost x (a leaning book makes it lopsided)."""
    xs = [part_bounds(shape, pos, rot, scale) for _, shape, pos, rot, scale in FURNITURE[template].prims()]
    return min(b[0][0] for b in xs), max(b[1][0] for b in xs)


def board_top(i):
    return BOOKCASE_BOARDS[i] + (.02 if i == 0 else .015)


def fill_bookcase(r, case, key, spot):
    """Stands each board's book row and names the free end of every board as a spot."""
    for i, (row, side) in enumerate(SHELF_ROWS[key]):
        y = board_top(i)
        lo, hi = row_extent(row)
        r.place(row, case(side * (INSIDE - .01) - (hi if side > 0 else lo), y, .04), case.yaw())
        spot[f"{key}{i}"] = case(-side * .165, y, -.03)
    spot[f"{key} top"] = case(0, 2.14, 0)


def build(level):
    r = Room()
    r.place("Library", (0, F, 0))
    spot = {}
    cases = {"A": r.place("LibraryBookcase", (-1.42, F, H - .18)),
             "B": r.place("LibraryBookcase", (.78, F, H - .18)),
             "C": r.place("LibraryBookcase", (H - .18, F, .45), 90)}
    for key, case in cases.items():
        fill_bookcase(r, case, key, spot)
    fp = r.place("Fireplace", (-.3, F, H))
    r.place("PictureHills", (-.3, F + 1.62, H))
    cl = r.place("LongcaseClock", (1.62, F, H - .15))
    win = r.place("Window", (H, F + 1.15, -1.0), 90)
    r.place("LibraryLadder", (H - .36 - .5, F, .72), 90)
    dk = r.place("ReadingDesk", (-.35, F, .3))
    r.place("BankerLamp", dk(-.42, .782, .2))
    ch = r.place("StudyChair", (-.55, F, -.25), 180)
    wc = r.place("WingChair", (1.1, F, -1.2), 135)
    st = r.place("SideTable", (.45, F, -1.65))
    r.place("FloorLamp", (1.7, F, -1.7))
    r.place("Globe", (-1.45, F, -1.35))
    bn = r.place("LibraryBench", (-.4, F, -1.55))
    mc = r.place("MapChest", (-1.65, F, -.05), -90)
    r.place("BookPile", (.62, F, .2), 15)
    r.place("Plant", (-1.55, F, 1.0))

    rug = F + .012
    spot.update({
        "mantel L": fp(-.42, 1.04, -.17), "mantel R": fp(.4, 1.04, -.17),
        "hearth L": fp(-.42, .04, -.5), "hearth R": fp(.3, .04, -.47),
        "clock top": cl(0, 2.1, 0), "sill": win(-.3, 0, -.14),
        "desk L": dk(-.33, .782, -.14), "desk R": dk(.36, .782, -.14), "desk back": dk(.12, .782, .2),
        "under desk": (-.55, rug, .3), "chair": ch(0, .495, 0), "wing chair": wc(0, .44, -.12),
        "side table": st(0, .56, 0), "bench L": bn(-.25, .455, 0), "bench R": bn(.25, .455, 0),
        "chest top L": mc(-.3, .83, 0), "chest top R": mc(.3, .83, 0), "chest bay": mc(.2, .08, -.02),
        "floor by globe": (-1.1, F, -1.3), "rug front": (.15, rug, -.75), "floor by ladder": (1.25, F, -.2)
    })

    scrolls = [("A1", 0), ("A3", 0), ("B2", 0), ("B4", 0), ("C1", cases["C"].yaw()), ("C3", cases["C"].yaw()),
               ("A top", 10), ("mantel L", 5), ("desk L", 0), ("desk back", 0), ("chest top L", mc.yaw()),
               ("chest bay", mc.yaw(10)), ("bench R", 160), ("clock top", 90), ("floor by globe", 90)]
    for where, yaw in scrolls:
        r.candidate(0, "scroll", spot[where], yaw, where=where)

    glasses = [("A2", 10), ("A4", -10), ("B1", 0), ("B3", 0), ("C2", cases["C"].yaw()), ("C4", cases["C"].yaw(10)),
               ("mantel R", 0), ("B top", 20), ("desk R", 0), ("desk L", 0), ("chair", 180), ("wing chair", wc.yaw()),
               ("side table", 60), ("chest top R", mc.yaw()), ("bench L", 170), ("sill", win.yaw()),
               ("hearth L", 20)]
    for where, yaw in glasses:
        r.candidate(1, "glasses", spot[where], yaw, where=where)

    quills = [("A0", 0), ("A1", 180), ("B0", 10), ("B2", 0), ("C0", cases["C"].yaw()), ("C2", cases["C"].yaw(180)), ("C top", cases["C"].yaw(10)),
              ("mantel L", -8), ("desk back", 20), ("desk R", 0), ("chest top R", mc.yaw(20)), ("side table", 40),
              ("bench R", 200), ("hearth R", 0), ("rug front", -20), ("under desk", 60), ("floor by ladder", 100)]
    for where, yaw in quills:
        r.candidate(2, "quill", spot[where], yaw, where=where)

    # Dressings: one per object set, never showing the set's own kind. From clutter 2 on, each adds
    # things that look a little like what is searched for (papers near scrolls, a magnifier near
    # glasses, white tapers near quills).
    def dressing(k, rug_colour, things):
        g = f"env{k}"
        r.place("LibraryRug", (-.3, F + .006, -.3), group=g, override={"MeshRenderer": {"materials": [rug_colour]}})
        for template, pos, yaw, clutter in things:
            if clutter <= level["clutter"]:
                r.place(template, pos, yaw, group=g)

    dressing(0, "RugWine", [
        ("Candlestick", fp(.42, 1.04, -.17), 0, 1), ("Inkwell", dk(.5, .782, .15), 0, 1),
        ("BookPile", bn(-.22, .455, 0), 8, 1), ("Bust", mc(.3, .83, 0), mc.yaw(), 1),
        ("OpenBook", dk(.2, .782, -.12), 0, 2), ("Papers", st(0, .56, 0), 30, 2),
        ("Magnifier", cases["B"](.2, board_top(1), -.03), 20, 3)])
    dressing(1, "FabricNavy", [
        ("Candlestick", fp(-.42, 1.04, -.17), 0, 1), ("OpenBook", dk(0, .782, .2), 0, 1),
        ("BookPile", mc(-.28, .83, 0), mc.yaw(5), 1), ("Inkwell", dk(.35, .782, .2), 0, 1),
        ("Magnifier", bn(.25, .455, 0), 110, 2), ("Bust", cases["A"](-.2, board_top(3), -.03), 180, 2),
        ("Papers", fp(.42, .04, -.48), -20, 3)])
    dressing(2, "FabricOlive", [
        ("Bust", fp(.42, 1.04, -.17), 180, 1), ("Inkwell", dk(.5, .782, .2), 0, 1),
        ("OpenBook", dk(-.3, .782, -.1), 10, 1), ("BookPile", bn(-.22, .455, 0), -12, 1),
        ("Candlestick", mc(-.3, .83, 0), 0, 2), ("Candlestick", cases["A"](.2, board_top(2), -.03), 0, 2),
        ("Papers", ch(0, .495, 0), 70, 3)])
    moving_things(r, fp, cl)
    return r


def moving_things(room, fireplace, clock):
    """Flames licking the logs and the clock's pendulum swinging behind its glass."""
    flames = [prim("Flame", "cone", fireplace(x, .22, -.16), (d, h, d), mat,
                   components=[{"type": "loopMovement", "movementAxis": 1, "delta": .025, "speed": sp,
                                "isWave": True, "waveValue": .8}])
              for x, d, h, mat, sp in ((-.12, .14, .26, "Flame", 5.0), (.1, .12, .22, "Flame", 6.5),
                                       (0, .1, .2, "FlameCore", 8.0))]
    room.inline({"name": "Fire", "children": flames})
    room.inline({"name": "Pendulum", "position": rnd(clock(0, .95, -.12), 3),
                 "components": [{"type": "loopMovement", "movementAxis": 0, "delta": .06, "speed": 2.2,
                                 "isWave": True, "waveValue": 1}],
                 "children": [prim("Rod", "cube", (0, .05, 0), (.012, .5, .006), "Brass"),
                              prim("Bob", "cylinder", (0, -.22, 0), (.1, .006, .1), "Brass", rot=[90, 0, 0])]})


def finish(scene):
    """The glasses' group is named as a pair is, not with an added "s"."""
    for obj in scene["objects"]:
        for child in obj.get("children", []):
            if child.get("name") == "Glassess":
                child["name"] = "Glasses"
