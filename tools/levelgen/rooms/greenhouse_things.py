"""The greenhouse's materials, findables (cactus, mushroom, carrot), furniture and lookalike clutter."""
from assets import MATERIALS, MESHES, CANDIDATES, FURNITURE, P, T, furniture, root_only

MATERIALS.update({
    "GhSlate": [0.56, 0.60, 0.60], "GhSlateSeam": [0.44, 0.47, 0.48],
    "GhGlass": [0.80, 0.92, 0.88], "GhBrick": [0.66, 0.42, 0.34], "GhFrame": [0.95, 0.96, 0.93],
    "GhWeathered": [0.72, 0.64, 0.52], "GhWeatheredDark": [0.52, 0.44, 0.36], "GhRackGreen": [0.24, 0.40, 0.32],
    "GhSack": [0.80, 0.72, 0.56], "GhSackLabel": [0.36, 0.52, 0.30], "GhZinc": [0.62, 0.66, 0.70],
    "GhHoseGreen": [0.26, 0.62, 0.36], "GhHoseBlue": [0.28, 0.50, 0.80],
    "GhAloe": [0.44, 0.64, 0.52], "GhFern": [0.34, 0.56, 0.26], "GhLettuce": [0.62, 0.82, 0.40],
    "GhTomato": [0.90, 0.20, 0.16], "GhPebble": [0.93, 0.92, 0.88], "GhGeranium": [0.92, 0.24, 0.30],
    "GhRadish": [0.86, 0.26, 0.44], "GhMarigold": [0.98, 0.62, 0.14], "GhPumpkin": [0.95, 0.56, 0.18],
    "GhButterfly": [0.98, 0.70, 0.20], "GhSeedTray": [0.22, 0.22, 0.24],
    # findables
    "CactusGreen": [0.30, 0.60, 0.30], "CactusPot": [0.96, 0.80, 0.30], "CactusFlower": [0.98, 0.44, 0.70],
    "MushroomRed": [0.86, 0.14, 0.12], "MushroomStem": [0.98, 0.95, 0.86], "MushroomSpot": [1.0, 1.0, 1.0],
    "CarrotOrange": [0.98, 0.52, 0.10], "CarrotLeaf": [0.38, 0.72, 0.22], "CarrotRing": [0.86, 0.40, 0.08],
})

# ---------------------------------------------------------------- findables
MESHES["cactus"] = [
    P("cylinder", (0, .05, 0), (.16, .1), 1),                   # pot
    P("cylinder", (0, .105, 0), (.185, .03), 1),                # pot rim
    P("cylinder", (0, .121, 0), (.15, .004), 3),                # soil
    P("capsule", (0, .23, 0), (.1, .24), 0),                    # column
    P("capsule", (-.07, .2, 0), (.055, .1), 0, (0, 0, 90)),     # left arm, out and up
    P("capsule", (-.105, .245, 0), (.055, .11), 0),
    P("capsule", (.07, .24, 0), (.055, .09), 0, (0, 0, 90)),    # right arm, higher
    P("capsule", (.1, .28, 0), (.055, .1), 0),
    P("sphere", (0, .355, 0), (.07, .05, .07), 2),              # flower
    P("sphere", (-.105, .305, 0), (.04, .03, .04), 2),
]

MESHES["mushroom"] = [
    P("cylinder", (0, .065, 0), (.085, .13), 1),                # stem
    P("cylinder", (0, .02, 0), (.11, .04), 1),                  # bulb at the foot
    P("sphere", (0, .155, 0), (.25, .15, .25), 0),              # cap
    P("cylinder", (0, .135, 0), (.22, .012), 1),                # gills under the cap
    P("sphere", (0, .229, 0), (.05, .014, .05), 2),             # spots
    P("sphere", (.07, .211, .03), (.045, .014, .045), 2, (-10, 0, -25)),
    P("sphere", (-.062, .209, -.045), (.04, .014, .04), 2, (20, 0, 25)),
    P("sphere", (.015, .205, -.08), (.04, .014, .04), 2, (35, 0, 0)),
    P("sphere", (-.05, .21, .065), (.038, .014, .038), 2, (-30, 0, 20)),
    P("sphere", (.09, .19, -.05), (.032, .014, .032), 2, (25, 0, -40)),
]

MESHES["carrot"] = [  # lying along x, the root's tip toward -x
    P("cone", (0, .065, 0), (.13, .28), 0, (0, 0, 90)),
    P("torus", (.06, .065, 0), (.1, .09, .1), 2, (0, 0, 90)),   # rings around the root
    P("torus", (-.02, .065, 0), (.075, .09, .075), 2, (0, 0, 90)),
    P("cylinder", (.15, .065, 0), (.05, .03), 1, (0, 0, 90)),   # crown
    P("sphere", (.23, .085, 0), (.17, .05, .06), 1, (0, 0, 12)),  # leaves, fanned
    P("sphere", (.21, .08, .05), (.15, .04, .05), 1, (0, -25, 8)),
    P("sphere", (.21, .08, -.05), (.15, .04, .05), 1, (0, 25, 8)),
    P("sphere", (.2, .115, 0), (.12, .04, .05), 1, (0, 0, 35)),
]

CANDIDATES.update({
    "cactus": ("Cactus", "cactus", ["CactusGreen", "CactusPot", "CactusFlower", "Soil"]),
    "mushroom": ("Mushroom", "mushroom", ["MushroomRed", "MushroomStem", "MushroomSpot"]),
    "carrot": ("Carrot", "carrot", ["CarrotOrange", "CarrotLeaf", "CarrotRing"]),
})


# ---------------------------------------------------------------- furniture
@furniture
def potting_bench():
    t = T("GreenhousePottingBench")  # 2.2 wide, 0.6 deep, top at 0.86, a shelf at 0.235 and one on the backboard at 1.25
    for x in (-1.04, 1.04):
        for z in (-.26, .26):
            t.box("Leg", (x, .43, z), (.06, .86, .06), "GhWeatheredDark")
    for i in range(5):
        t.box("Slat", (0, .845, -.24 + i * .12), (2.2, .03, .1), "GhWeathered")
    for i in range(4):
        t.box("Shelf slat", (0, .22, -.21 + i * .14), (2.08, .03, .12), "GhWeathered")
    t.box("Backboard", (0, 1.06, .285), (2.2, .4, .03), "GhWeatheredDark")
    t.box("High shelf", (0, 1.235, .17), (2.2, .03, .2), "GhWeathered")
    return t


@furniture
def plant_staircase():
    t = T("GreenhousePlantStaircase")  # three steps rising toward +z (the wall), 1.4 wide
    for x in (-.68, .68):
        t.box("Side", (x, .46, 0), (.04, .92, .7), "GhRackGreen")
    for y, z in ((.3, -.24), (.6, -.01), (.9, .22)):
        t.box("Step", (0, y - .015, z), (1.32, .03, .22), "GhWeathered")
    t.box("Brace", (0, .08, 0), (1.32, .04, .04), "GhRackGreen")
    return t


@furniture
def raised_bed():
    t = T("GreenhouseRaisedBed")  # 0.7 by 1.6 planks round soil whose top is at 0.36
    for x in (-.33, .33):
        t.box("Plank", (x, .21, 0), (.04, .42, 1.6), "GhWeatheredDark")
    for z in (-.78, .78):
        t.box("Plank", (0, .21, z), (.62, .42, .04), "GhWeatheredDark")
    t.box("Soil", (0, .18, 0), (.62, .36, 1.52), "Soil")
    return t


@furniture
def green_table():
    t = T("GreenhouseTable")  # 1.2 by 0.7, top at 0.76, slatted shelf at 0.2
    for x in (-.56, .56):
        for z in (-.31, .31):
            t.box("Leg", (x, .38, z), (.05, .76, .05), "GhRackGreen")
    t.box("Top", (0, .745, 0), (1.2, .03, .7), "GhWeathered")
    for i in range(3):
        t.box("Shelf slat", (0, .185, -.22 + i * .22), (1.08, .03, .16), "GhWeathered")
    return t


@furniture
def metal_rack():
    t = T("GreenhouseMetalRack")  # open shelves at 0.05, 0.5, 0.95 and 1.4, 1.2 wide, 0.4 deep
    for x in (-.58, .58):
        for z in (-.18, .18):
            t.box("Post", (x, .8, z), (.03, 1.6, .03), "GhRackGreen")
    for y in (.05, .5, .95, 1.4):
        t.box("Shelf", (0, y - .01, 0), (1.16, .02, .36), "GhZinc")
    return t


@furniture
def veg_crate():
    t = T("GreenhouseVegCrate")  # open top, 0.58 by 0.4, floor at 0.03 inside
    t.box("Floor", (0, .015, 0), (.58, .03, .4), "GhWeathered")
    for z in (-.19, .19):
        t.box("Side", (0, .07, z), (.58, .08, .02), "GhWeathered")
        t.box("Side", (0, .19, z), (.58, .08, .02), "GhWeathered")
    for x in (-.28, .28):
        t.box("End", (x, .13, 0), (.02, .26, .36), "GhWeatheredDark")
    return t


@furniture
def wheelbarrow():
    t = T("GreenhouseWheelbarrow")  # the wheel toward -x
    t.box("Tray bottom", (0, .3, 0), (.6, .03, .44), "GhHoseGreen")
    for z in (-.23, .23):
        t.box("Tray side", (0, .39, z), (.64, .18, .03), "GhHoseGreen", (12 if z > 0 else -12, 0, 0))
    t.box("Tray end", (-.33, .4, 0), (.03, .2, .48), "GhHoseGreen", (0, 0, 20))
    t.box("Tray end", (.32, .38, 0), (.03, .16, .46), "GhHoseGreen")
    t.add("Wheel", "cylinder", (-.42, .14, 0), (.28, .07), "MetalBlack", (90, 0, 0))
    for z in (-.18, .18):
        t.box("Handle", (.5, .42, z), (.5, .035, .035), "GhWeatheredDark", (0, 0, -8))
        t.box("Foot", (.26, .14, z), (.035, .28, .035), "GhRackGreen")
    return t


FURNITURE["GreenhouseGardenMat"] = root_only("GreenhouseGardenMat", "cube", (1.1, .012, .75), "FabricSage")


@furniture
def compost_sack():
    t = T("GreenhouseCompostSack")
    t.box("Sack", (0, .2, 0), (.42, .4, .24), "GhSack")
    t.sph("Top", (0, .4, 0), (.4, .1, .22), "GhSack")
    t.box("Label", (0, .2, -.122), (.26, .16, .005), "GhSackLabel")
    return t


@furniture
def clay_pot_fern():
    t = T("GreenhouseClayPotFern")
    t.cyl("Pot", (0, .09, 0), .2, .18, "Terracotta")
    t.cyl("Rim", (0, .175, 0), .23, .04, "Terracotta")
    for i, (x, z, a) in enumerate(((0, 0, 0), (.07, .02, -30), (-.07, .02, 30), (0, .07, 0), (0, -.07, 0))):
        t.sph("Frond", (x, .27, z), (.1, .2, .06) if i < 3 else (.06, .18, .1), "GhFern", (0, 0, a))
    return t


@furniture
def pot_stack():
    t = T("GreenhousePotStack")  # empty pots nested upside down
    for i in range(4):
        t.cyl("Pot", (0, .07 + i * .045, 0), .17 - i * .004, .12, "Terracotta")
    return t


@furniture
def seed_tray():
    t = T("GreenhouseSeedTray")
    t.box("Tray", (0, .03, 0), (.44, .06, .28), "GhSeedTray")
    t.box("Soil", (0, .058, 0), (.42, .004, .26), "Soil")
    for i in range(12):
        t.sph("Seedling", (-.15 + (i % 4) * .1, .08, -.08 + (i // 4) * .08), (.05, .04, .05), "GhLettuce")
    return t


@furniture
def banana_palm():
    t = T("GreenhouseBananaPalm")
    t.cyl("Tub", (0, .2, 0), .46, .4, "GhWeatheredDark")
    t.cyl("Soil", (0, .4, 0), .42, .01, "Soil")
    t.cyl("Stem", (0, .85, 0), .09, .9, "LeafDark")
    for k, (x, z) in enumerate(((.3, 0), (-.3, .05), (0, .3), (.05, -.3), (.2, .22))):
        t.sph("Frond", (x, 1.3 + (k % 2) * .15, z), (.5 if x else .14, .06, .5 if z else .14), "Leaf",
              (z * 60, 0, -x * 60))
    return t


@furniture
def hose_reel():
    t = T("GreenhouseHoseReel")
    t.box("Foot", (0, .02, 0), (.36, .04, .2), "GhRackGreen")
    for x in (-.12, .12):
        t.box("Stand", (x, .2, 0), (.03, .36, .04), "GhRackGreen")
    t.add("Hose", "torus", (0, .24, 0), (.36, 1.2, .36), "GhHoseGreen", (0, 0, 90))
    return t


@furniture
def lettuce_row():
    t = T("GreenhouseLettuceRow")  # heads growing in the raised bed's soil, along z
    for z in (-.6, -.1, .4):
        t.sph("Lettuce", (0, .07, z), (.24, .16, .24), "GhLettuce")
        t.sph("Heart", (.02, .11, z + .02), (.12, .1, .12), "Leaf")
    return t


@furniture
def hanging_basket():
    t = T("GreenhouseHangingBasket")  # hung from its top at y = 0: chains down to a basket of trailing ivy
    for a in (0, 120, 240):
        t.add("Chain", "cylinder", (0, -.2, 0), (.008, .42), "MetalBlack", (0, a, 12))
    t.sph("Basket", (0, -.44, 0), (.34, .16, .34), "Wicker")
    t.sph("Ivy", (0, -.38, 0), (.36, .12, .36), "GhFern")
    for x, z in ((.14, 0), (-.12, .06), (0, -.14)):
        t.add("Trail", "capsule", (x, -.55, z), (.05, .24), "LeafDark")
    return t


# ---------------------------------------------------------------- lookalikes: green spiky, red and white, orange
@furniture
def aloe_pot():
    t = T("GreenhouseAloePot")  # a green spiky plant, but no arms and no flower
    t.cyl("Pot", (0, .06, 0), .16, .12, "Terracotta")
    for x, z, lean in ((0, 0, (0, 0, 0)), (.03, 0, (0, 0, -25)), (-.03, 0, (0, 0, 25)), (0, .03, (25, 0, 0)),
                       (0, -.03, (-25, 0, 0))):
        t.add("Leaf", "cone", (x, .2, z), (.05, .18), "GhAloe", lean)
    return t


@furniture
def tomato_truss():
    t = T("GreenhouseTomatoTruss")  # red and round like a cap, but no stem or spots
    for x, z in ((0, 0), (.08, .03), (-.07, .04), (.02, -.07)):
        t.sph("Tomato", (x, .045, z), .09, "GhTomato")
    t.add("Vine", "capsule", (0, .1, 0), (.015, .16), "LeafDark", (0, 0, 80))
    return t


@furniture
def pebbles():
    t = T("GreenhousePebbles")
    for x, z, s in ((0, 0, .08), (.08, .03, .06), (-.07, .05, .07), (.03, -.07, .05)):
        t.sph("Pebble", (x, s * .3, z), (s, s * .6, s), "GhPebble")
    return t


@furniture
def geranium():
    t = T("GreenhouseGeranium")
    t.cyl("Pot", (0, .07, 0), .16, .14, "CeramicWhite")
    t.sph("Leaves", (0, .18, 0), (.22, .1, .22), "Leaf")
    for x, z in ((0, 0), (.05, .04), (-.05, .03), (.02, -.05)):
        t.sph("Flower", (x, .25, z), .06, "GhGeranium")
    return t


@furniture
def radish_bunch():
    t = T("GreenhouseRadishBunch")  # pink-red roots with leaves: a root crop, but round
    for x, z in ((0, 0), (.06, .05), (-.05, .06)):
        t.sph("Radish", (x, .04, z), .08, "GhRadish")
        t.sph("Leaf", (x - .1, .04, z), (.12, .03, .05), "LeafLight")
    return t


@furniture
def marigold_pot():
    t = T("GreenhouseMarigoldPot")
    t.cyl("Pot", (0, .07, 0), .16, .14, "CeramicWhite")
    t.sph("Leaves", (0, .17, 0), (.2, .08, .2), "LeafDark")
    for x, z in ((0, 0), (.06, .03), (-.05, .04), (.01, -.06)):
        t.sph("Flower", (x, .23, z), (.07, .05, .07), "GhMarigold")
    return t


@furniture
def pumpkin():
    t = T("GreenhousePumpkin")
    t.sph("Body", (0, .09, 0), (.24, .18, .24), "GhPumpkin")
    for a in (0, 60, 120):
        t.sph("Rib", (0, .09, 0), (.25, .17, .1), "GhPumpkin", (0, a, 0))
    t.cyl("Stalk", (0, .2, 0), .03, .05, "AppleStem")
    return t
