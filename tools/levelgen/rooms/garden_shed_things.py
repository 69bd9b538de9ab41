"""The garden shed's materials, findables (watering can, trowel, glove) and furniture."""
from assets import MATERIALS, MESHES, CANDIDATES, P, T, furniture

MATERIALS.update({
    # the room
    "ShedFloor": [0.52, 0.44, 0.36], "ShedFloorSeam": [0.40, 0.33, 0.27],
    "ShedBoards": [0.82, 0.69, 0.52], "ShedBoardsLow": [0.66, 0.54, 0.40], "ShedBoardSeam": [0.58, 0.46, 0.33],
    # furniture
    "ShedGreen": [0.36, 0.54, 0.42], "ShedMetal": [0.38, 0.42, 0.45], "ShedBarrowGreen": [0.20, 0.44, 0.34],
    "ShedHoseGreen": [0.40, 0.74, 0.30], "ShedBurlap": [0.76, 0.64, 0.45], "ShedSackLabel": [0.26, 0.46, 0.62],
    "ShedMowerRed": [0.86, 0.24, 0.20], "ShedGrassBag": [0.30, 0.56, 0.34], "ShedCrateWood": [0.86, 0.68, 0.46],
    "ShedZinc": [0.70, 0.74, 0.77], "ShedTrayBlack": [0.20, 0.20, 0.22], "ShedPegboardBoard": [0.90, 0.83, 0.66],
    "ShedTarpBlue": [0.26, 0.50, 0.76], "ShedTarpOrange": [0.92, 0.52, 0.22], "ShedTarpGreen": [0.44, 0.60, 0.30],
    "ShedTwine": [0.90, 0.80, 0.56], "ShedPacketPink": [0.94, 0.52, 0.66], "ShedPacketPurple": [0.56, 0.40, 0.76],
    "ShedButterfly": [0.30, 0.62, 0.96], "ShedPinwheel": [0.98, 0.46, 0.60],
    # findables
    "WateringCanBlue": [0.24, 0.50, 0.88], "WateringCanYellow": [0.98, 0.82, 0.26], "WateringCanRose": [0.80, 0.66, 0.36],
    "TrowelSteel": [0.80, 0.83, 0.87], "TrowelRed": [0.88, 0.20, 0.18], "TrowelFerrule": [0.30, 0.30, 0.34],
    "GloveYellow": [0.99, 0.80, 0.22], "GloveCuff": [0.30, 0.64, 0.36], "GlovePalm": [0.96, 0.52, 0.20],
})

MESHES["wateringcan"] = [  # spout toward -x; slots: body, trim, rose
    P("cylinder", (0, .12, 0), (.26, .24), 0),             # body
    P("cylinder", (0, .12, 0), (.266, .05), 1),            # band
    P("cylinder", (0, .243, 0), (.2, .012), 1),            # lid
    P("torus", (.02, .255, 0), (.22, .22, .22), 1, (90, 0, 0)),  # carrying handle
    P("cylinder", (-.23, .18, 0), (.045, .3), 0, (0, 0, 45)),  # spout
    P("cone", (-.35, .3, 0), (.1, .07), 2, (0, 0, -135)),  # rose
]

MESHES["trowel"] = [  # lying flat, blade toward -z; slots: blade, handle, ferrule
    P("sphere", (0, .022, -.11), (.22, .04, .26), 0),      # blade
    P("cone", (0, .022, -.25), (.12, .04, .08), 0, (-90, 0, 0)),  # its point
    P("cylinder", (0, .04, .04), (.03, .08), 2, (90, 0, 0)),  # neck
    P("cylinder", (0, .045, .09), (.055, .03), 2, (90, 0, 0)),  # ferrule
    P("capsule", (0, .045, .18), (.085, .17), 1, (90, 0, 0)),  # handle
]

MESHES["glove"] = [  # lying flat, fingers toward -z; slots: glove, cuff, palm patch
    P("sphere", (0, .045, 0), (.2, .09, .22), 0),          # hand
    *[P("capsule", (x, .035, -.14), (.055, .15), 0, (90, a, 0))
      for x, a in ((-.068, 10), (-.024, 3), (.022, -3), (.066, -10))],
    P("capsule", (.11, .035, -.02), (.058, .13), 0, (90, -50, 0)),  # thumb
    P("cube", (0, .04, .14), (.22, .08, .1), 1),           # cuff
    P("sphere", (0, .082, -.01), (.12, .02, .12), 2),      # patch on the back
]

CANDIDATES.update({
    "wateringcan": ("WateringCan", "wateringcan", ["WateringCanBlue", "WateringCanYellow", "WateringCanRose"]),
    "trowel": ("Trowel", "trowel", ["TrowelSteel", "TrowelRed", "TrowelFerrule"]),
    "glove": ("Glove", "glove", ["GloveYellow", "GloveCuff", "GlovePalm"]),
})


@furniture
def potting_bench():
    t = T("ShedPottingBench")  # 1.5 wide, 0.6 deep, top at 0.85, a shelf at 0.22
    for x in (-.7, .7):
        for z in (-.25, .25):
            t.box("Leg", (x, .41, z), (.06, .82, .06), "ShedGreen")
    t.box("Top", (0, .825, 0), (1.5, .05, .6), "WoodHoney")
    t.box("Shelf", (0, .2, 0), (1.38, .04, .5), "ShedGreen")
    t.box("Upstand", (0, 1.0, .285), (1.5, .3, .03), "ShedGreen")
    return t


@furniture
def shed_shelving():
    t = T("ShedShelving")  # 1.0 wide, 0.4 deep; board tops at 0.165, 0.615, 1.065, 1.515
    for x in (-.48, .48):
        for z in (-.18, .18):
            t.box("Post", (x, .9, z), (.04, 1.8, .04), "ShedMetal")
    for y in (.15, .6, 1.05, 1.5):
        t.box("Board", (0, y, 0), (.92, .03, .4), "WoodPine")
    return t


@furniture
def wheelbarrow():
    t = T("ShedWheelbarrow")  # wheel toward -z; tray floor at 0.395
    t.box("Tray floor", (0, .38, 0), (.54, .03, .6), "ShedBarrowGreen")
    for x in (-.27, .27):
        t.box("Tray side", (x, .51, 0), (.03, .26, .6), "ShedBarrowGreen")
    for z in (-.3, .3):
        t.box("Tray end", (0, .51, z), (.57, .26, .03), "ShedBarrowGreen")
    t.cyl("Wheel", (0, .15, -.48), .3, .08, "MetalBlack", (0, 0, 90))
    t.cyl("Hub", (0, .15, -.48), .08, .1, "Chrome", (0, 0, 90))
    for x in (-.08, .08):
        t.box("Fork", (x, .27, -.38), (.03, .03, .3), "ShedMetal", (-40, 0, 0))
    for x in (-.22, .22):
        t.box("Handle", (x, .4, .5), (.04, .04, .62), "WoodHoney", (-8, 0, 0))
        t.box("Leg", (x, .18, .22), (.04, .36, .04), "ShedMetal")
    return t


@furniture
def hose_reel():
    t = T("ShedHoseReel")  # drum across x
    for x in (-.2, .2):
        t.cyl("Side", (x, .3, 0), .46, .03, "ShedMetal", (0, 0, 90))
        t.box("Foot", (x, .02, 0), (.04, .04, .4), "ShedMetal")
        t.box("Strut", (x, .15, 0), (.03, .3, .03), "ShedMetal")
    t.cyl("Drum", (0, .3, 0), .34, .36, "ShedHoseGreen", (0, 0, 90))
    for x in (-.12, 0, .12):
        t.add("Coil", "torus", (x, .3, 0), (.38, .5, .38), "ShedHoseGreen", (0, 0, 90))
    t.box("Crank", (.25, .3, .08), (.03, .03, .16), "ShedMetal")
    return t


@furniture
def sack_pile():
    t = T("ShedSackPile")  # two sacks of compost, the top one flat at 0.44
    t.box("Sack", (0, .1, 0), (.5, .2, .7), "ShedBurlap")
    t.sph("Sack top", (0, .2, 0), (.48, .06, .66), "ShedBurlap")
    t.box("Label", (0, .1, -.352), (.3, .12, .004), "ShedSackLabel")
    t.box("Sack", (.03, .32, .02), (.46, .12, .64), "ShedBurlap", (0, 8, 0))
    t.box("Label", (.03, .32, .02), (.3, .124, .2), "ShedSackLabel", (0, 8, 0))
    return t


@furniture
def pot_stack():
    t = T("ShedPotStack")  # nested flowerpots and one beside them
    for i in range(4):
        t.cyl("Pot", (0, .11 + i * .06, 0), .28, .22, "Terracotta")
        t.add("Rim", "torus", (0, .22 + i * .06, 0), (.3, .6, .3), "Terracotta")
    t.cyl("Pot", (.3, .1, .05), .22, .2, "Terracotta")
    t.add("Rim", "torus", (.3, .2, .05), (.24, .6, .24), "Terracotta")
    return t


@furniture
def lawnmower():
    t = T("ShedLawnmower")  # handle toward +z
    t.box("Deck", (0, .13, 0), (.46, .14, .52), "ShedMowerRed")
    t.cyl("Engine", (0, .26, -.04), .26, .16, "MetalBlack")
    t.cyl("Cap", (0, .35, -.04), .12, .04, "ShedMowerRed")
    for x in (-.25, .25):
        for z in (-.2, .2):
            t.cyl("Wheel", (x, .08, z), .16, .05, "MetalBlack", (0, 0, 90))
        t.box("Handle", (x * .8, .55, .48), (.03, .03, .72), "ShedMetal", (-42, 0, 0))
    t.box("Bar", (0, .8, .75), (.44, .03, .03), "ShedMetal")
    t.box("Grass bag", (0, .25, .36), (.34, .24, .22), "ShedGrassBag")
    return t


@furniture
def wood_crate():
    t = T("ShedCrate")  # open, 0.55 x 0.32 x 0.4, floor at 0.03
    t.box("Bottom", (0, .015, 0), (.55, .03, .4), "ShedCrateWood")
    for y in (.09, .25):
        for z in (-.19, .19):
            t.box("Slat", (0, y, z), (.55, .1, .02), "ShedCrateWood")
        for x in (-.265, .265):
            t.box("Slat", (x, y, 0), (.02, .1, .36), "ShedCrateWood")
    for x in (-.255, .255):
        for z in (-.18, .18):
            t.box("Corner", (x, .16, z), (.04, .32, .04), "WoodHoney")
    return t


@furniture
def rake_leaning():
    t = T("ShedRake")  # head up, leaning back onto a wall at +z
    t.cyl("Handle", (0, .7, .145), .035, 1.4, "WoodHoney", (12, 0, 0))
    t.box("Head", (0, 1.38, .29), (.42, .04, .05), "ShedMetal", (12, 0, 0))
    for i in range(7):
        t.box("Tine", (-.18 + i * .06, 1.43, .3), (.015, .08, .015), "ShedMetal", (12, 0, 0))
    return t


@furniture
def spade_leaning():
    t = T("ShedSpade")  # blade down, leaning back onto a wall at +z
    t.box("Blade", (0, .15, .03), (.2, .28, .02), "ShedZinc", (12, 0, 0))
    t.cyl("Shaft", (0, .65, .14), .035, .8, "WoodHoney", (12, 0, 0))
    t.box("Grip", (0, 1.08, .23), (.14, .03, .03), "MetalBlack", (12, 0, 0))
    return t


@furniture
def shed_bucket():
    t = T("ShedBucket")
    t.cyl("Pail", (0, .13, 0), .28, .26, "ShedZinc")
    t.add("Rim", "torus", (0, .26, 0), (.3, .4, .3), "ShedZinc")
    t.add("Bail", "torus", (0, .26, 0), (.3, .6, .3), "ShedMetal", (90, 0, 0))
    return t


@furniture
def seed_tray():
    t = T("ShedSeedTray")
    t.box("Tray", (0, .03, 0), (.38, .06, .28), "ShedTrayBlack")
    for i in range(4):
        for j in range(3):
            t.sph("Sprout", (-.13 + i * .087, .075, -.08 + j * .08), (.05, .05, .05), "LeafLight")
    return t


@furniture
def seed_packets():
    t = T("ShedSeedPackets")
    for i, (c, a) in enumerate((("ShedPacketPink", 0), ("ShedPacketPurple", 18), ("WateringCanYellow", -14))):
        t.box("Packet", (i * .03, .005 + i * .01, i * .02), (.12, .008, .17), c, (0, a, 0))
    return t


@furniture
def twine_ball():
    t = T("ShedTwineBall")
    t.sph("Ball", (0, .07, 0), .14, "ShedTwine")
    t.add("Wrap", "torus", (0, .07, 0), (.145, .5, .145), "ShedTwine", (60, 0, 20))
    return t


@furniture
def shed_boarding():
    # Inward-facing quads on a wall: the seams between its upright boards.
    t = T("ShedBoarding")
    for i in range(1, 12):
        t.add("Seam", "quad", (-1.9 + i * 3.8 / 12, 1.15, -.005), (.016, 2.3), "ShedBoardSeam")
    return t


@furniture
def pegboard():
    # Inward-facing quads: a board with the outlines of hung tools.
    t = T("ShedPegboard")
    t.add("Board", "quad", (0, 0, -.004), (1.1, .6), "ShedPegboardBoard")
    t.add("Saw", "quad", (-.3, .02, -.008), (.36, .12), "ShedZinc", (0, 0, -8))
    t.add("Saw handle", "quad", (-.1, .05, -.01), (.1, .1), "WoodHoney")
    t.add("Shears", "quad", (.12, .02, -.008), (.05, .34), "ShedMetal", (0, 0, 14))
    t.add("Shears", "quad", (.18, .02, -.008), (.05, .34), "ShedMetal", (0, 0, -14))
    t.add("Coil", "quad", (.4, 0, -.008), (.18, .18), "ShedHoseGreen", (0, 0, 45))
    return t
