"""The workshop: a joiner's bench under a pegboard, a tool cabinet, shelves, sawhorses and crates;
hammers, wrenches and screwdrivers to find among the other tools."""
from assets import FURNITURE, MESHES, CANDIDATES, MATERIALS, P, T, furniture
from dressing import prim
from geom import rnd
from layout import Room, F, H, shell

MATERIALS.update({
    "ShopFloor": [0.64, 0.61, 0.56], "ShopFloorSeam": [0.50, 0.47, 0.43],
    "ShopWallCream": [0.93, 0.87, 0.74], "ShopWallPlank": [0.58, 0.44, 0.32],
    "ShopBenchTop": [0.88, 0.74, 0.52], "ShopBenchLeg": [0.52, 0.36, 0.24], "ShopVice": [0.30, 0.42, 0.54],
    "ShopPegboardTan": [0.82, 0.68, 0.48], "ShopPegHole": [0.42, 0.32, 0.22], "ShopOutline": [0.96, 0.94, 0.88],
    "ShopToolRed": [0.78, 0.18, 0.16], "ShopToolRedDark": [0.60, 0.12, 0.12], "ShopRubberMat": [0.22, 0.22, 0.25],
    "ShopSteelGreen": [0.30, 0.46, 0.38], "ShopPlywood": [0.86, 0.73, 0.54], "ShopPlank": [0.92, 0.80, 0.60],
    "ShopCrateWood": [0.74, 0.56, 0.34], "ShopDrumBlue": [0.22, 0.40, 0.66], "ShopDrumLid": [0.32, 0.50, 0.74],
    "ShopToolboxOrange": [0.94, 0.52, 0.16], "ShopGalvanised": [0.68, 0.70, 0.72], "ShopBristle": [0.78, 0.64, 0.34],
    "ShopCanWhite": [0.92, 0.92, 0.90], "ShopPaintTeal": [0.18, 0.62, 0.60], "ShopPaintPlum": [0.56, 0.30, 0.52],
    "ShopPaintCream": [0.96, 0.90, 0.70], "ShopJarGlass": [0.74, 0.86, 0.86], "ShopScrews": [0.56, 0.56, 0.58],
    "ShopTapeYellow": [0.98, 0.84, 0.20], "ShopRag": [0.78, 0.30, 0.28], "ShopRagBlue": [0.36, 0.50, 0.74],
    "ShopLevelGreen": [0.36, 0.70, 0.32], "ShopBubble": [0.80, 0.96, 0.60], "ShopSawBlade": [0.82, 0.84, 0.86],
    "ShopSawHandle": [0.30, 0.46, 0.72], "ShopCable": [0.95, 0.50, 0.14], "ShopGrinderBody": [0.36, 0.52, 0.40],
    "ShopGrinderWheel": [0.40, 0.38, 0.36], "ShopPilotLight": [0.98, 0.20, 0.14], "ShopChiselWood": [0.72, 0.52, 0.30],
    "ShopGlue": [0.96, 0.94, 0.86], "ShopGlueCap": [0.92, 0.38, 0.14], "ShopCardboard": [0.80, 0.64, 0.44],
    # the findables
    "HammerSteel": [0.52, 0.56, 0.62], "HammerHandle": [0.86, 0.28, 0.18], "HammerGrip": [0.14, 0.14, 0.16],
    "WrenchChrome": [0.76, 0.79, 0.83], "WrenchGrip": [0.16, 0.40, 0.86],
    "ScrewdriverHandle": [1.0, 0.80, 0.10], "ScrewdriverBand": [0.12, 0.12, 0.14],
    "ScrewdriverShaft": [0.70, 0.72, 0.76],
})

SHELL = "Workshop"
FURNITURE[SHELL] = shell(SHELL, "ShopFloor", "ShopFloorSeam", "ShopWallCream", "ShopWallPlank")
TITLE = "Workshop"
KINDS = ["hammer", "wrench", "screwdriver"]
BACKGROUND = [0.84, 0.78, 0.66, 1]
LIGHT = [1, 0.94, 0.84, 1]

# ---------------------------------------------------------------- the findables, lying on their sides
MESHES["hammer"] = [  # handle along x, head across it (z) at +x
    P("capsule", (-.02, .03, 0), (.05, .28), 1, (0, 0, 90)),       # handle
    P("capsule", (-.1, .03, 0), (.062, .13), 2, (0, 0, 90)),       # grip
    P("cube", (.135, .035, .01), (.07, .07, .1), 0),               # head
    P("cylinder", (.135, .035, -.07), (.075, .07), 0, (90, 0, 0)),  # striking face
    P("cube", (.135, .035, .09), (.055, .045, .08), 0, (0, 22, 0)),  # claw
    P("cube", (.155, .035, .13), (.03, .04, .05), 0, (0, 40, 0)),
]

MESHES["wrench"] = [  # flat along x: an open jaw at +x, a ring at -x
    P("cube", (0, .018, 0), (.2, .03, .045), 0),                   # shank
    P("cube", (0, .018, 0), (.1, .036, .052), 1),                  # grip
    P("cylinder", (.13, .018, 0), (.09, .03), 0),                  # jaw boss
    P("cube", (.17, .018, .03), (.07, .03, .026), 0, (0, -20, 0)),  # jaw prongs
    P("cube", (.17, .018, -.03), (.07, .03, .026), 0, (0, 20, 0)),
    P("torus", (-.13, .018, 0), (.1, .3, .1), 0),                  # ring end
]

MESHES["screwdriver"] = [  # along x, tip at +x
    P("capsule", (-.08, .042, 0), (.084, .17), 0, (0, 0, 90)),    # handle
    P("cylinder", (-.115, .042, 0), (.088, .02), 1, (0, 0, 90)),  # bands
    P("cylinder", (-.055, .042, 0), (.088, .02), 1, (0, 0, 90)),
    P("cylinder", (.01, .042, 0), (.046, .034), 1, (0, 0, 90)),   # ferrule
    P("cylinder", (.1, .042, 0), (.024, .16), 2, (0, 0, 90)),     # shaft
    P("cube", (.188, .042, 0), (.028, .009, .034), 2),            # flat tip
]

CANDIDATES.update({
    "hammer": ("Hammer", "hammer", ["HammerSteel", "HammerHandle", "HammerGrip"]),
    "wrench": ("Wrench", "wrench", ["WrenchChrome", "WrenchGrip"]),
    "screwdriver": ("Screwdriver", "screwdriver", ["ScrewdriverHandle", "ScrewdriverBand", "ScrewdriverShaft"]),
})


# ---------------------------------------------------------------- furniture
@furniture
def joiners_bench():
    t = T("JoinersBench")  # 1.6 long, 0.7 deep, top at 0.855; a vice at the front left
    t.box("Top", (0, .82, 0), (1.6, .07, .7), "ShopBenchTop")
    for x in (-.72, .72):
        for z in (-.28, .28):
            t.box("Leg", (x, .39, z), (.08, .78, .08), "ShopBenchLeg")
        t.box("Rail", (x, .3, 0), (.06, .06, .5), "ShopBenchLeg")
    t.box("Shelf", (0, .14, 0), (1.5, .03, .62), "ShopBenchLeg")
    t.box("Apron", (0, .74, -.33), (1.4, .1, .03), "ShopBenchLeg")
    t.box("Vice body", (-.6, .9, -.28), (.16, .09, .18), "ShopVice")
    t.box("Vice jaw", (-.6, .9, -.4), (.2, .09, .04), "ShopVice")
    t.cyl("Vice screw", (-.6, .88, -.44), .025, .1, "Chrome", (90, 0, 0))
    t.cyl("Vice bar", (-.6, .88, -.49), .018, .2, "Chrome", (0, 0, 90))
    return t


@furniture
def bench_grinder():
    t = T("ShopBenchGrinder")  # the stone spins (see moving_things)
    t.box("Base", (0, .02, 0), (.3, .04, .16), "ShopGrinderBody")
    t.cyl("Motor", (0, .11, 0), .14, .2, "ShopGrinderBody", (0, 0, 90))
    for x in (-.13, .13):
        t.cyl("Guard", (x, .11, 0), .17, .05, "ShopGrinderBody", (0, 0, 90))
    t.box("Switch", (0, .04, -.085), (.06, .05, .02), "MetalBlack")
    return t


@furniture
def pegboard():
    # Flat, inward-facing quads like the pictures: gone when the wall is seen from behind.
    t = T("ShopPegboard")
    w, h = 1.4, .8
    t.add("Board", "quad", (0, 0, -.004), (w, h), "ShopPegboardTan")
    for i in range(13):
        for j in range(7):
            t.add("Hole", "quad", (-.6 + i * .1, -.3 + j * .1, -.007), (.018, .018), "ShopPegHole")
    # a hand saw, three files and a tape on their hooks
    t.add("Saw blade", "quad", (-.38, -.02, -.01), (.42, .14), "ShopSawBlade", (0, 0, -8))
    t.add("Saw handle", "quad", (-.12, .02, -.012), (.12, .14), "ShopSawHandle", (0, 0, -8))
    for k in range(3):
        x = .18 + k * .09
        t.add("File", "quad", (x, .02, -.01), (.025, .26), "ShopSawBlade")
        t.add("File handle", "quad", (x, .2, -.012), (.04, .1), "ShopChiselWood")
    t.add("Tape", "quad", (.55, -.15, -.01), (.12, .12), "ShopTapeYellow")
    t.add("Tape window", "quad", (.55, -.15, -.012), (.05, .05), "ShopRubberMat")
    return t


@furniture
def tool_cabinet():
    t = T("ShopToolCabinet")  # red roll cabinet with a rubber mat on top (at 0.93)
    for x in (-.3, .3):
        for z in (-.17, .17):
            t.sph("Caster", (x, .04, z), .08, "MetalBlack")
    t.box("Body", (0, .49, 0), (.7, .82, .45), "ShopToolRed")
    t.box("Mat", (0, .915, 0), (.72, .03, .47), "ShopRubberMat")
    for y in (.2, .36, .52, .68, .82):
        t.box("Drawer", (0, y, -.228), (.64, .13 if y < .8 else .1, .01), "ShopToolRedDark")
        t.box("Handle", (0, y + .03, -.238), (.4, .02, .02), "Chrome")
    return t


@furniture
def shop_shelf():
    t = T("ShopShelf")  # 1.0 wide, 0.4 deep, 1.8 high; boards at 0.1, 0.55, 1.0, 1.45
    for x in (-.48, .48):
        for z in (-.18, .18):
            t.box("Post", (x, .9, z), (.04, 1.8, .04), "ShopSteelGreen")
    for y in (.1, .55, 1.0, 1.45):
        t.box("Board", (0, y, 0), (1.0, .03, .4), "ShopPlywood")
    t.box("Top", (0, 1.8, 0), (1.0, .03, .4), "ShopPlywood")
    return t


@furniture
def sawhorse():
    t = T("ShopSawhorse")  # beam along z, top at 0.63
    t.box("Beam", (0, .6, 0), (.1, .06, .8), "ShopBenchLeg")
    for z in (-.3, .3):
        for s in (-1, 1):
            t.box("Leg", (s * .08, .29, z), (.05, .6, .05), "ShopBenchLeg", (0, 0, s * 14))
        t.box("Brace", (0, .2, z), (.3, .04, .03), "ShopBenchLeg")
    return t


@furniture
def sawhorse_plank():
    t = T("ShopSawhorsePlank")
    t.box("Plank", (0, .02, 0), (1.5, .04, .34), "ShopPlank")
    return t


@furniture
def shop_crate():
    t = T("ShopCrate")  # open slatted crate, 0.5 x 0.4, 0.32 high; its floor at 0.04
    t.box("Bottom", (0, .02, 0), (.5, .04, .4), "ShopCrateWood")
    for y in (.1, .26):
        for z in (-.19, .19):
            t.box("Slat", (0, y, z), (.5, .1, .02), "ShopCrateWood")
        for x in (-.24, .24):
            t.box("Slat", (x, y, 0), (.02, .1, .36), "ShopCrateWood")
    return t


@furniture
def oil_drum():
    t = T("ShopOilDrum")
    t.cyl("Drum", (0, .45, 0), .56, .9, "ShopDrumBlue")
    for y in (.3, .6):
        t.add("Rib", "torus", (0, y, 0), (.58, .3, .58), "ShopDrumLid")
    t.cyl("Lid", (0, .9, 0), .54, .01, "ShopDrumLid")
    return t


@furniture
def shop_stool():
    t = T("ShopStool")  # seat top at 0.645
    t.cyl("Seat", (0, .62, 0), .36, .05, "ShopBenchLeg")
    for x, z in ((.12, .12), (-.12, .12), (.12, -.12), (-.12, -.12)):
        t.cyl("Leg", (x, .3, z), .035, .6, "MetalBlack", (z * 40, 0, -x * 40))
    t.add("Ring", "torus", (0, .22, 0), (.36, .2, .36), "MetalBlack")
    return t


@furniture
def toolbox():
    t = T("ShopToolbox")  # an open tote: its floor at 0.03, a handle bar high over it
    t.box("Bottom", (0, .015, 0), (.56, .03, .28), "ShopToolboxOrange")
    for z in (-.13, .13):
        t.box("Wall", (0, .09, z), (.56, .15, .02), "ShopToolboxOrange")
    for x in (-.27, .27):
        t.box("End", (x, .16, 0), (.02, .3, .28), "ShopToolboxOrange")
    t.cyl("Handle", (0, .29, 0), .03, .52, "MetalBlack", (0, 0, 90))
    return t


@furniture
def plank_stack():
    t = T("ShopPlankStack")  # planks lying on the floor, top at 0.2
    for layer in range(4):
        for k in range(2):
            t.box("Plank", (.04 * (layer % 2), .025 + layer * .05, -.1 + k * .2), (1.2, .05, .18),
                  ("ShopPlank", "ShopCrateWood")[(layer + k) % 2])
    return t


@furniture
def bucket():
    t = T("ShopBucket")
    t.cyl("Pail", (0, .17, 0), .32, .34, "ShopGalvanised")
    t.add("Rim", "torus", (0, .34, 0), (.34, .3, .34), "ShopGalvanised")
    t.add("Bail", "torus", (0, .36, 0), (.34, .2, .34), "MetalBlack", (90, 0, 0))
    return t


@furniture
def broom():
    t = T("ShopBroom")  # leaning against a wall at +z
    t.cyl("Stick", (0, .7, .12), .035, 1.4, "ShopBenchLeg", (10, 0, 0))
    t.box("Head", (0, .06, 0), (.36, .08, .08), "ShopBenchTop")
    t.box("Bristles", (0, .02, 0), (.34, .04, .07), "ShopBristle")
    return t


def paint_cans(name, lids):
    t = T(name)
    for i, lid in enumerate(lids):
        x, z, h = (-.08, 0, .2), (.09, .03, .16), (0, -.13, .12)
        px, pz, ph = (x, z, h)[i]
        t.cyl("Can", (px, ph / 2, pz), .15, ph, "ShopCanWhite")
        t.cyl("Lid", (px, ph + .005, pz), .152, .01, lid)
        t.cyl("Label", (px, ph / 2, pz), .154, ph * .4, lid)
    return t


FURNITURE["ShopPaintCansTeal"] = paint_cans("ShopPaintCansTeal", ["ShopPaintTeal", "ShopPaintCream", "ShopPaintPlum"])
FURNITURE["ShopPaintCansPlum"] = paint_cans("ShopPaintCansPlum", ["ShopPaintPlum", "ShopPaintTeal"])


@furniture
def screw_jars():
    t = T("ShopScrewJars")
    for x in (-.065, .065):
        t.cyl("Jar", (x, .07, 0), .11, .14, "ShopJarGlass")
        t.cyl("Screws", (x, .04, 0), .095, .07, "ShopScrews")
        t.cyl("Lid", (x, .15, 0), .115, .02, "ShopToolRed")
    return t


@furniture
def tape_measure():
    t = T("ShopTapeMeasure")  # yellow like a screwdriver's handle, but a box
    t.box("Case", (0, .05, 0), (.12, .1, .05), "ShopTapeYellow")
    t.cyl("Hub", (0, .05, -.027), .06, .006, "MetalBlack", (90, 0, 0))
    t.box("Tape", (.09, .006, 0), (.07, .004, .03), "ShopTapeYellow")
    return t


@furniture
def spirit_level():
    t = T("ShopSpiritLevel")
    t.box("Bar", (0, .025, 0), (.5, .05, .05), "ShopLevelGreen")
    t.cyl("Vial", (0, .052, 0), .03, .01, "ShopBubble")
    return t


@furniture
def hand_saw():
    t = T("ShopHandSaw")  # lying flat
    t.box("Blade", (.08, .004, 0), (.36, .008, .12), "ShopSawBlade", (0, 4, 0))
    t.box("Handle", (-.15, .015, 0), (.12, .03, .13), "ShopSawHandle")
    return t


def rag(name, colour):
    t = T(name)
    t.sph("Cloth", (0, .02, 0), (.26, .04, .2), colour, (0, 20, 0))
    t.sph("Fold", (.05, .04, .03), (.14, .04, .1), colour, (0, -30, 0))
    return t


FURNITURE["ShopRagRed"] = rag("ShopRagRed", "ShopRag")
FURNITURE["ShopRagBlue"] = rag("ShopRagBlue", "ShopRagBlue")


@furniture
def wood_offcuts():
    t = T("ShopWoodOffcuts")
    t.box("Offcut", (0, .03, 0), (.2, .06, .08), "ShopPlank", (0, 15, 0))
    t.box("Offcut", (.04, .09, .01), (.14, .06, .07), "ShopCrateWood", (0, -20, 0))
    t.box("Offcut", (-.1, .025, .09), (.1, .05, .1), "ShopBenchLeg")
    return t


@furniture
def chisels():
    t = T("ShopChisels")  # wooden handles: not screwdrivers
    for z, a in ((-.04, 4), (.04, -6)):
        t.add("Handle", "cylinder", (-.05, .02, z), (.04, .1), "ShopChiselWood", (0, a, 90))
        t.box("Blade", (.06, .012, z), (.12, .012, .03), "ShopSawBlade", (0, a, 0))
    return t


@furniture
def cardboard_box():
    t = T("ShopCardboardBox")
    t.box("Box", (0, .12, 0), (.34, .24, .3), "ShopCardboard")
    t.box("Tape", (0, .241, 0), (.06, .004, .3), "ShopGlue")
    t.box("Label", (.06, .14, -.151), (.12, .08, .004), "ShopGlue")
    return t


@furniture
def glue_bottle():
    t = T("ShopGlueBottle")
    t.cyl("Bottle", (0, .08, 0), .08, .16, "ShopGlue")
    t.add("Nozzle", "cone", (0, .19, 0), (.05, .06), "ShopGlueCap")
    return t


@furniture
def cable_reel():
    t = T("ShopCableReel")
    t.cyl("Drum", (0, .15, 0), .2, .18, "ShopCable", (90, 0, 0))
    for z in (-.1, .1):
        t.cyl("Flange", (0, .15, z), .3, .02, "MetalBlack", (90, 0, 0))
    return t


@furniture
def battery_charger():
    t = T("ShopBatteryCharger")
    t.box("Case", (0, .05, 0), (.2, .1, .14), "MetalBlack")
    t.box("Battery", (0, .12, .01), (.12, .06, .08), "ShopToolRed")
    return t


# ---------------------------------------------------------------- the room
def build(level):
    r = Room()
    r.place("Workshop", (0, F, 0))
    bn = r.place("JoinersBench", (.2, F, 1.5))
    gr = r.place("ShopBenchGrinder", bn(.55, .855, .2))
    r.place("ShopPegboard", (.2, F + 1.5, H))
    r.place("WallClock", (1.35, F + 1.75, H))
    r.place("ShopOilDrum", (1.5, F, 1.52))
    sh = r.place("ShopShelf", (1.65, F, .05), 90)
    tc = r.place("ShopToolCabinet", (1.6, F, -1.3), 90)
    win = r.place("Window", (-1.2, F + 1.1, H))
    cr1 = r.place("ShopCrate", (-1.55, F, .95), 80)
    cr2 = r.place("ShopCrate", (-1.5, F, .35), -96)
    ps = r.place("ShopPlankStack", (-1.6, F, -.65), 90)
    r.place("ShopBucket", (-1.5, F, 1.58))
    r.place("ShopBroom", (-1.2, F, -1.62), 180)
    sw1 = r.place("ShopSawhorse", (-.75, F, -.35))
    r.place("ShopSawhorse", (.35, F, -.35))
    pk = r.place("ShopSawhorsePlank", (-.2, F + .63, -.35))
    st = r.place("ShopStool", (.85, F, .65))
    tb = r.place("ShopToolbox", (-.15, F, -1.6), 5)
    r.place("ShopCableReel", (.6, F, -1.65), 30)
    r.place("PictureHills", (-H, F + 1.45, -1.2), -90)
    r.place("ShopCardboardBox", sh(-.25, 1.465, 0), sh.yaw(6))
    r.place("ShopCardboardBox", sh(.25, 1.815, 0), sh.yaw(-4))

    spot = {
        "bench L": bn(-.2, .855, -.1), "bench M": bn(.05, .855, .15), "bench R": bn(.35, .855, -.18),
        "bench front": bn(-.05, .855, -.22), "by vice": bn(-.66, .855, .15), "bench back R": bn(.62, .855, -.1),
        "bench shelf L": bn(-.45, .155, 0), "bench shelf M": bn(0, .155, .05), "bench shelf R": bn(.45, .155, -.05),
        "cabinet L": tc(-.17, .93, 0), "cabinet R": tc(.16, .93, .05),
        "shelf 0": sh(-.25, .115, 0), "shelf 0 R": sh(.25, .115, .02), "shelf 1": sh(.2, .565, 0),
        "shelf 1 L": sh(-.28, .565, .15), "shelf 2": sh(-.22, 1.015, .02), "shelf 2 R": sh(.28, 1.015, 0),
        "shelf 3": sh(.15, 1.465, 0), "shelf top": sh(-.2, 1.815, 0),
        "crate 1": cr1(0, .04, 0), "crate 2": cr2(.02, .04, 0),
        "plank L": pk(-.5, .04, -.02), "plank R": pk(.45, .04, .04), "plank M": pk(0, .04, .08),
        "under sawhorse": sw1(.45, 0, .05), "drum": (1.45, F + .905, 1.5), "stool": st(0, .645, 0),
        "toolbox": tb(0, .03, 0), "planks": ps(.2, .2, 0), "sill": win(.3, 0, -.15),
        "floor by drum": (1.05, F, 1.0), "floor by crate": (-1.1, F, .55), "floor by reel": (.95, F, -1.5),
        "floor by cabinet": (1.15, F, -.75), "floor by bucket": (-1.05, F, 1.25),
    }

    hammers = [("bench L", 20), ("bench back R", 200), ("by vice", 80), ("bench shelf L", 10),
               ("bench shelf R", 170), ("cabinet L", tc.yaw(90)), ("shelf 0", sh.yaw(0)), ("shelf 2", sh.yaw(180)),
               ("shelf top", sh.yaw(0)), ("crate 1", cr1.yaw(10)), ("plank R", 160), ("under sawhorse", 70),
               ("drum", 30), ("stool", 120), ("planks", ps.yaw(180)), ("floor by bucket", 300)]
    for where, yaw in hammers:
        r.candidate(0, "hammer", spot[where], yaw, where=where)

    wrenches = [("bench M", 10), ("bench front", 170), ("bench shelf M", 40), ("cabinet R", tc.yaw(0)),
                ("shelf 0 R", sh.yaw(10)), ("shelf 1", sh.yaw(-20)), ("shelf 2 R", sh.yaw(0)), ("shelf 3", sh.yaw(5)),
                ("crate 2", cr2.yaw(20)), ("plank L", 30), ("toolbox", tb.yaw(0)), ("sill", 0),
                ("stool", 60), ("floor by crate", 120), ("floor by drum", 200), ("floor by cabinet", 80)]
    for where, yaw in wrenches:
        r.candidate(1, "wrench", spot[where], yaw, where=where)

    drivers = [("bench R", 160), ("by vice", 95), ("bench shelf L", 0), ("bench shelf R", 190),
               ("cabinet L", tc.yaw(0)), ("shelf 1 L", sh.yaw(0)), ("shelf 2", sh.yaw(10)), ("shelf top", sh.yaw(180)),
               ("crate 1", cr1.yaw(-10)),
               ("plank M", 100), ("toolbox", tb.yaw(180)), ("drum", 250), ("planks", ps.yaw(0)),
               ("floor by reel", 20), ("floor by bucket", 40), ("under sawhorse", 150)]
    for where, yaw in drivers:
        r.candidate(2, "screwdriver", spot[where], yaw, where=where)

    # What each set adds, plainest first: the level's clutter decides how much. Several stand in
    # front of a hiding place, so that late levels hide part of an object.
    extras = [
        [("ShopPaintCansTeal", sh(.22, 1.015, -.02), sh.yaw()), ("ShopScrewJars", bn(.05, .855, .2), 0),
         ("ShopRagRed", pk(-.1, .04, -.05), 20), ("ShopSpiritLevel", tc(.2, .93, 0), tc.yaw(90)),
         ("ShopTapeMeasure", bn(.25, .855, -.25), 30), ("ShopWoodOffcuts", sh(.25, .115, -.06), 0),
         ("ShopGlueBottle", bn(-.45, .155, -.2), 0), ("ShopChisels", bn(0, .155, .1), 200),
         ("ShopCableReel", (1.2, F, 1.0), 70), ("ShopBatteryCharger", sh(.25, 1.465, 0), sh.yaw())],
        [("ShopPaintCansPlum", sh(-.2, 1.015, 0), sh.yaw()), ("ShopHandSaw", pk(.2, .04, -.04), 10),
         ("ShopScrewJars", sh(.25, .115, -.12), sh.yaw()), ("ShopRagBlue", (1.5, F + .905, 1.52), 0),
         ("ShopChisels", bn(-.45, .855, -.1), 20), ("ShopTapeMeasure", sh(-.1, .565, -.1), 180),
         ("ShopGlueBottle", bn(.15, .155, -.2), 0), ("ShopWoodOffcuts", (-1.05, F, .05), 40),
         ("ShopSpiritLevel", (.7, F, -1.0), 110), ("ShopBatteryCharger", sh(-.25, 1.465, 0), sh.yaw())],
        [("ShopPaintCansTeal", sh(-.3, .565, 0), sh.yaw()), ("ShopSpiritLevel", bn(.05, .855, .12), 0),
         ("ShopRagRed", bn(0, .155, .1), 0), ("ShopScrewJars", tc(.16, .93, .05), 0),
         ("ShopHandSaw", pk(-.45, .04, -.02), 170), ("ShopWoodOffcuts", sh(.3, 1.015, 0), 0),
         ("ShopTapeMeasure", bn(-.1, .855, -.2), 60), ("ShopGlueBottle", (1.3, F + .905, 1.62), 0),
         ("ShopBatteryCharger", sh(.2, 1.465, 0), sh.yaw()), ("ShopRagBlue", ps(-.3, .2, 0), 0)],
    ]
    count = 2 * level["clutter"] + 1
    for k in range(3):
        for template, pos, yaw in extras[k][:count]:
            r.place(template, pos, yaw, group=f"env{k}")
    moving_things(r, gr)
    return r


def moving_things(room, grinder):
    """The grinder's stone spinning and its pilot light blinking."""
    stone = grinder(.205, .11, 0)
    room.inline({"name": "Grinding stone", "position": rnd(stone, 3),
                 "components": [{"type": "Rotate", "rotateDirection": [1, 0, 0], "speed": 12}],
                 "children": [prim("Stone", "cylinder", (0, 0, 0), (.15, .02, .15), "ShopGrinderWheel", rot=[0, 0, 90]),
                              prim("Notch", "cube", (0, .06, 0), (.042, .03, .03), "ShopOutline")]})
    room.inline(prim("Pilot light", "sphere", grinder(0, .05, -.097), (.025,) * 3, "ShopPilotLight",
                     components=[{"type": "BlinkObj", "timer": .5}]))


def finish(scene):
    for obj in scene["objects"]:
        for child in obj.get("children", []):
            if child.get("@id") == "objects2":
                child["name"] = "Wrenches"
