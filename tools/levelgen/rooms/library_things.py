"""The library's materials, findables and furniture: walnut bookcases, a fireplace, a reading desk
with a banker's lamp, a wing chair, a globe, a long-case clock, a ladder and a map chest."""
import math

from assets import MATERIALS, MESHES, CANDIDATES, FURNITURE, P, T, furniture, book_row, rug_template
from layout import shell

MATERIALS.update({
    "LibraryFloor": [0.62, 0.44, 0.30], "LibraryFloorSeam": [0.50, 0.34, 0.23],
    "LibraryGreen": [0.42, 0.57, 0.47], "LibraryGreenLower": [0.28, 0.40, 0.33],
    "FireplaceStone": [0.82, 0.78, 0.72], "Firebox": [0.14, 0.12, 0.12], "Log": [0.44, 0.28, 0.16],
    "Flame": [1.0, 0.62, 0.16], "FlameCore": [1.0, 0.88, 0.38], "DeskLeather": [0.22, 0.44, 0.32],
    "LeatherRed": [0.60, 0.20, 0.17], "LeatherRedLight": [0.70, 0.28, 0.23], "BankerGreen": [0.16, 0.52, 0.34],
    "GlobeSea": [0.30, 0.56, 0.82], "GlobeLand": [0.52, 0.72, 0.38], "RugWine": [0.56, 0.16, 0.20],
    "Marble": [0.94, 0.94, 0.92],
    # findables
    "ScrollPaper": [0.94, 0.86, 0.64], "ScrollRibbon": [0.84, 0.16, 0.20], "ScrollKnob": [0.86, 0.66, 0.26],
    "GlassesFrame": [0.94, 0.72, 0.22], "GlassesLens": [0.76, 0.90, 0.98],
    "QuillShaft": [0.97, 0.95, 0.88], "QuillVane": [0.56, 0.78, 0.94], "QuillTip": [0.20, 0.36, 0.70],
    "QuillNib": [0.16, 0.16, 0.20],
})

# ---------------------------------------------------------------- findables
# A scroll lying along x, tied with a sealed ribbon, the end of its sheet unrolled in front.
MESHES["scroll"] = [
    P("cylinder", (0, .062, 0), (.12, .32), 0, (0, 0, 90)),
    P("cylinder", (0, .062, 0), (.03, .42), 2, (0, 0, 90)),               # the rod
    P("sphere", (-.215, .062, 0), (.05, .05, .05), 2),
    P("sphere", (.215, .062, 0), (.05, .05, .05), 2),
    P("torus", (.04, .062, 0), (.135, .3, .135), 1, (0, 0, 90)),          # ribbon
    P("sphere", (.04, .062, -.066), (.05, .05, .018), 1),                 # seal
    P("cube", (0, .004, -.1), (.3, .006, .1), 0),                         # the unrolled end
]

# Reading glasses, lenses toward -z, arms open toward +z and resting on the surface.
MESHES["glasses"] = [
    P("torus", (-.085, .078, 0), (.156, .3, .156), 0, (90, 0, 0)),
    P("torus", (.085, .078, 0), (.156, .3, .156), 0, (90, 0, 0)),
    P("cylinder", (-.085, .078, 0), (.12, .006), 1, (90, 0, 0)),
    P("cylinder", (.085, .078, 0), (.12, .006), 1, (90, 0, 0)),
    P("cylinder", (0, .1, 0), (.016, .04), 0, (0, 0, 90)),                # bridge
    P("cube", (-.16, .06, .13), (.016, .022, .28), 0, (16, 0, 0)),        # arms
    P("cube", (.16, .06, .13), (.016, .022, .28), 0, (16, 0, 0)),
    P("sphere", (-.16, .022, .27), (.026, .026, .03), 0),                 # ear pieces
    P("sphere", (.16, .022, .27), (.026, .026, .03), 0),
]

# A quill lying flat, nib toward -x: a blue feather on a pale shaft.
MESHES["quill"] = [
    P("sphere", (.05, .016, .01), (.32, .026, .15), 1, (0, 6, 0)),        # vane
    P("sphere", (.14, .02, .02), (.17, .03, .11), 1, (0, 10, 0)),
    P("sphere", (.18, .024, .022), (.09, .03, .075), 2),                  # darker tip
    P("cylinder", (0, .026, 0), (.018, .42), 0, (0, 0, 90)),              # shaft, over the vane
    P("cone", (-.22, .026, 0), (.022, .04), 3, (0, 0, 90)),               # inked nib
]

CANDIDATES.update({
    "scroll": ("Scroll", "scroll", ["ScrollPaper", "ScrollRibbon", "ScrollKnob"]),
    "glasses": ("Glasses", "glasses", ["GlassesFrame", "GlassesLens"]),
    "quill": ("Quill", "quill", ["QuillShaft", "QuillVane", "QuillTip", "QuillNib"]),
})


# ---------------------------------------------------------------- the room and its furniture
FURNITURE["Library"] = shell("Library", "LibraryFloor", "LibraryFloorSeam", "LibraryGreen", "LibraryGreenLower", False)

BOOKCASE_BOARDS = (.04, .46, .88, 1.3, 1.72)  # board centres; things stand at centre + .015 (bottom board + .02)


@furniture
def library_bookcase():
    t = T("LibraryBookcase")  # 0.9 wide, 0.36 deep, 2.14 high, back against +z
    for x in (-.43, .43):
        t.box("Side", (x, 1.07, 0), (.04, 2.14, .36), "WoodWalnut")
    t.box("Back", (0, 1.07, .17), (.82, 2.1, .02), "LibraryGreenLower")
    for i, y in enumerate(BOOKCASE_BOARDS):
        t.box("Board", (0, y, -.005), (.82, .04 if i == 0 else .03, .33), "WoodWalnut")
    t.box("Crown", (0, 2.12, -.01), (.96, .04, .4), "WoodWalnut")
    return t


for name, colours, lean in (
        ("LibraryBooksA", ["BookSpine1", "BookSpine3", "BookSpine4", "BookSpine2"], False),
        ("LibraryBooksB", ["BookSpine5", "BookSpine6", "BookSpine1"], True),
        ("LibraryBooksC", ["BookSpine2", "BookSpine4", "BookSpine6", "BookSpine3", "BookSpine5"], False),
        ("LibraryBooksD", ["BookSpine6", "BookSpine2", "BookSpine5"], False)):
    FURNITURE[name] = book_row(name, colours, lean)


@furniture
def fireplace():
    t = T("Fireplace")  # root on the wall plane, 1.2 wide, standing out toward -z
    for x in (-.48, .48):
        t.box("Jamb", (x, .5, -.15), (.24, 1.0, .3), "FireplaceStone")
    t.box("Lintel", (0, .9, -.15), (.72, .2, .3), "FireplaceStone")
    t.box("Firebox", (0, .4, -.04), (.72, .8, .08), "Firebox")
    t.box("Mantel", (0, 1.02, -.16), (1.3, .04, .34), "WoodWalnut")
    t.box("Hearth", (0, .02, -.45), (1.3, .04, .3), "FireplaceStone")
    t.box("Hearth back", (0, .02, -.15), (.72, .04, .3), "Firebox")
    for a in (-20, 15):
        t.cyl("Log", (0, .09, -.16), .09, .46, "Log", (0, a, 90))
    return t


@furniture
def reading_desk():
    t = T("ReadingDesk")  # 1.3 by 0.7, top at 0.78; drawers on the right, knee space on the left
    t.box("Top", (0, .76, 0), (1.3, .04, .7), "WoodWalnut")
    t.box("Leather", (0, .781, 0), (1.1, .002, .52), "DeskLeather")
    t.box("Pedestal", (.42, .37, 0), (.4, .74, .62), "WoodWalnut")
    for y in (.18, .42, .64):
        t.box("Drawer", (.42, y, -.312), (.34, .18, .01), "WoodHoney")
        t.sph("Knob", (.42, y, -.322), .03, "Brass")
    for z in (-.27, .27):
        t.box("Leg", (-.6, .37, z), (.06, .74, .06), "WoodWalnut")
    t.box("Modesty", (-.2, .5, .3), (.76, .4, .02), "WoodWalnut")
    return t


@furniture
def banker_lamp():
    t = T("BankerLamp")
    t.box("Base", (0, .015, 0), (.2, .03, .12), "Brass")
    t.cyl("Stem", (0, .15, 0), .025, .26, "Brass")
    t.cyl("Shade", (0, .3, -.03), .13, .32, "BankerGreen", (0, 0, 90))
    return t


@furniture
def study_chair():
    t = T("StudyChair")  # facing -z, seat at 0.48
    for x in (-.2, .2):
        t.box("Leg", (x, .22, -.2), (.04, .44, .04), "WoodWalnut")
        t.box("Post", (x, .46, .2), (.04, .92, .04), "WoodWalnut")
    t.box("Seat", (0, .45, 0), (.46, .04, .46), "WoodWalnut")
    t.box("Pad", (0, .48, -.01), (.4, .03, .4), "LeatherRed")
    t.box("Back", (0, .76, .2), (.4, .26, .03), "LeatherRed")
    return t


@furniture
def wing_chair():
    t = T("WingChair")
    for x in (-.36, .36):
        for z in (-.32, .32):
            t.cyl("Leg", (x, .05, z), .05, .1, "WoodWalnut")
    t.box("Base", (0, .22, 0), (.86, .24, .8), "LeatherRed")
    t.box("Seat", (0, .39, -.06), (.58, .1, .62), "LeatherRedLight")
    t.box("Back", (0, .72, .32), (.86, .8, .16), "LeatherRed")
    for x in (-.36, .36):
        t.box("Arm", (x, .48, -.02), (.14, .28, .76), "LeatherRed")
        t.box("Wing", (x * 1.05, .86, .2), (.08, .5, .26), "LeatherRed")
    return t


@furniture
def globe():
    t = T("Globe")  # on a three-legged stand
    for a in (0, 120, 240):
        t.box("Leg", (0, .28, 0), (.03, .56, .03), "WoodWalnut", (14, a, 0))
    t.cyl("Stem", (0, .62, 0), .04, .12, "WoodWalnut")
    t.sph("Earth", (0, .86, 0), .4, "GlobeSea")
    for x, y, z, s in ((.1, .95, -.12, (.16, .14, .08)), (-.13, .8, -.1, (.12, .16, .1)), (.05, .74, .15, (.18, .1, .12))):
        t.sph("Land", (x, y, z), s, "GlobeLand")
    t.add("Meridian", "torus", (0, .86, 0), (.46, .3, .46), "Brass", (90, 0, 20))
    return t


@furniture
def longcase_clock():
    t = T("LongcaseClock")  # 0.46 wide, 2.1 high, back against +z; the pendulum swings in front
    t.box("Plinth", (0, .15, 0), (.46, .3, .3), "WoodWalnut")
    t.box("Trunk", (0, .9, .02), (.36, 1.2, .26), "WoodWalnut")
    t.add("Window", "quad", (0, .95, -.111), (.2, .8), "Firebox")
    t.box("Hood", (0, 1.75, 0), (.46, .5, .3), "WoodWalnut")
    t.cyl("Dial", (0, 1.75, -.152), .34, .006, "ClockFace", (90, 0, 0))
    t.add("Hour hand", "quad", (.03, 1.78, -.157), (.1, .016), "MetalBlack", (0, 0, 30))
    t.add("Minute hand", "quad", (-.01, 1.81, -.158), (.014, .13), "MetalBlack", (0, 0, 10))
    t.box("Crest", (0, 2.05, 0), (.5, .1, .32), "WoodWalnut")
    return t


@furniture
def library_ladder():
    t = T("LibraryLadder")  # its feet at z = 0, leaning toward +z
    a = 14
    up, out = math.cos(math.radians(a)), math.sin(math.radians(a))
    for x in (-.2, .2):
        t.box("Rail", (x, up * 1.0, out * 1.0), (.04, 2.0, .05), "WoodHoney", (a, 0, 0))
    for s in (.35, .75, 1.15, 1.55):
        t.box("Rung", (0, up * s, out * s), (.4, .03, .05), "WoodHoney")
    return t


@furniture
def map_chest():
    t = T("MapChest")  # 1.2 wide, 0.5 deep, 0.8 high: shallow drawers, open bottom bay
    t.box("Body", (0, .59, 0), (1.2, .42, .5), "WoodWalnut")
    t.box("Top", (0, .815, -.005), (1.24, .03, .52), "WoodWalnut")
    t.box("Bay floor", (0, .06, 0), (1.2, .04, .5), "WoodWalnut")
    for x in (-.58, .58):
        t.box("Side", (x, .21, 0), (.04, .34, .5), "WoodWalnut")
    t.box("Bay back", (0, .23, .24), (1.12, .3, .02), "WoodWalnut")
    for y in (.47, .6, .73):
        t.box("Drawer", (0, y, -.252), (1.12, .11, .01), "WoodHoney")
        for x in (-.3, .3):
            t.box("Pull", (x, y, -.262), (.1, .02, .012), "Brass")
    return t


@furniture
def library_bench():
    t = T("LibraryBench")
    for x in (-.42, .42):
        for z in (-.15, .15):
            t.box("Leg", (x, .19, z), (.04, .38, .04), "WoodWalnut")
    t.box("Frame", (0, .39, 0), (.96, .04, .38), "WoodWalnut")
    t.box("Cushion", (0, .43, 0), (.92, .05, .34), "FabricPlum")
    return t


# ---------------------------------------------------------------- dressing
@furniture
def book_pile():
    t = T("BookPile")  # big books lying on each other
    y = 0
    for c, w, d, a in (("BookSpine4", .36, .26, 0), ("BookSpine1", .32, .24, 10), ("BookSpine5", .3, .22, -7),
                       ("BookSpine2", .26, .2, 4)):
        t.box("Book", (0, y + .03, 0), (w, .06, d), c, (0, a, 0))
        t.box("Pages", (0, y + .03, -.004), (w - .02, .05, d - .006), "BookPages", (0, a, 0))
        y += .06
    return t


@furniture
def open_book():
    t = T("OpenBook")
    for a in (-8, 8):
        x = -.1 if a < 0 else .1
        t.box("Page", (x, .03, 0), (.2, .02, .28), "Paper", (0, 0, a))
    t.box("Cover", (0, .008, 0), (.44, .016, .3), "BookSpine4")
    return t


@furniture
def inkwell():
    t = T("Inkwell")
    t.cyl("Pot", (0, .04, 0), .1, .08, "Firebox")
    t.cyl("Neck", (0, .09, 0), .05, .02, "Brass")
    return t


@furniture
def candlestick():
    t = T("Candlestick")
    t.cyl("Foot", (0, .01, 0), .12, .02, "Brass")
    t.cyl("Stem", (0, .1, 0), .03, .18, "Brass")
    t.cyl("Cup", (0, .2, 0), .06, .02, "Brass")
    t.cyl("Taper", (0, .3, 0), .035, .18, "CandleWax")
    return t


@furniture
def magnifier():
    t = T("Magnifier")  # a lens on a handle, lying flat
    t.add("Rim", "torus", (0, .012, 0), (.14, .3, .14), "Chrome")
    t.cyl("Lens", (0, .012, 0), .12, .004, "Glass")
    t.cyl("Handle", (.15, .012, 0), .026, .16, "MetalBlack", (0, 0, 90))
    return t


@furniture
def bust():
    t = T("Bust")  # a marble head on a plinth
    t.box("Plinth", (0, .05, 0), (.16, .1, .16), "Marble")
    t.sph("Shoulders", (0, .15, 0), (.22, .1, .14), "Marble")
    t.sph("Head", (0, .27, 0), (.13, .16, .14), "Marble")
    return t


@furniture
def papers():
    t = T("Papers")  # loose sheets
    for i, a in enumerate((0, 12, -9)):
        t.box("Sheet", (i * .02, .003 + i * .004, i * .015), (.22, .004, .3), "Paper", (0, a, 0))
    return t


FURNITURE["LibraryRug"] = rug_template("LibraryRug", "cube", (2.0, .012, 1.5), "FabricMustard")
