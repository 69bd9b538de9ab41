"""The kitchen's materials, findables and furniture: a sage counter run with sink and stove, a red
fridge, a cream dresser with plates, a pantry rack, a table with chairs and a trolley."""
import math

from assets import MATERIALS, MESHES, CANDIDATES, FURNITURE, P, T, furniture, rug_template
from layout import shell

MATERIALS.update({
    "KitchenTile": [0.93, 0.91, 0.86], "KitchenTileSeam": [0.70, 0.68, 0.64],
    "KitchenButter": [0.98, 0.92, 0.74], "KitchenSplash": [0.60, 0.79, 0.82],
    "KitchenSage": [0.52, 0.67, 0.55], "KitchenSageLight": [0.64, 0.78, 0.65], "ButcherBlock": [0.72, 0.52, 0.33],
    "KitchenEnamel": [0.95, 0.94, 0.90], "HobBlack": [0.20, 0.20, 0.22], "OvenGlass": [0.20, 0.22, 0.27],
    "FridgeRed": [0.84, 0.33, 0.31], "Copper": [0.80, 0.47, 0.28], "PlateBlue": [0.30, 0.46, 0.76],
    "BreadCrust": [0.80, 0.54, 0.27], "Pasta": [0.97, 0.84, 0.50], "Beans": [0.56, 0.26, 0.20],
    "TinGreen": [0.30, 0.56, 0.44],
    # findables
    "WhiskSteel": [0.78, 0.80, 0.84], "WhiskHandle": [0.88, 0.22, 0.24],
    "TeapotBlue": [0.22, 0.42, 0.80], "TeapotBand": [0.98, 0.96, 0.90],
    "LemonPeel": [0.99, 0.88, 0.16], "LemonLeaf": [0.32, 0.66, 0.26],
})

# ---------------------------------------------------------------- findables
# A whisk lying on its side, handle toward -x: three wire loops turned about its long axis.
MESHES["whisk"] = [P("torus", (.09, .075, 0), (.28, .1, .14), 0, (a, 0, 0)) for a in (0, 60, 120)] + [
    P("sphere", (.225, .075, 0), (.03, .03, .03), 0),                     # where the wires cross
    P("cylinder", (-.07, .075, 0), (.05, .05), 0, (0, 0, 90)),            # ferrule
    P("cylinder", (-.19, .075, 0), (.06, .2), 1, (0, 0, 90)),             # handle
    P("torus", (-.31, .075, 0), (.07, .3, .07), 0),                       # hanging ring
]

MESHES["teapot"] = [
    P("cylinder", (0, .015, 0), (.2, .03), 0),                            # foot
    P("sphere", (0, .13, 0), (.3, .24, .3), 0),                           # belly
    P("cylinder", (0, .13, 0), (.306, .04), 1),                           # band
    P("sphere", (0, .245, 0), (.17, .06, .17), 1),                        # lid
    P("sphere", (0, .285, 0), (.05, .05, .05), 0),                        # knob
    P("cylinder", (.18, .17, 0), (.05, .16), 0, (0, 0, -50)),             # spout
    P("cylinder", (.24, .225, 0), (.06, .02), 0, (0, 0, -50)),
    P("torus", (-.16, .15, 0), (.15, .15, .15), 0, (90, 0, 0)),           # handle
]

MESHES["lemon"] = [
    P("sphere", (0, .085, 0), (.24, .17, .17), 0),
    P("sphere", (.12, .085, 0), (.05, .05, .05), 0),                      # the two tips
    P("sphere", (-.12, .085, 0), (.04, .04, .04), 0),
    P("sphere", (-.09, .17, .02), (.09, .012, .045), 1, (0, 25, 20)),     # leaf
]

CANDIDATES.update({
    "whisk": ("Whisk", "whisk", ["WhiskSteel", "WhiskHandle"]),
    "teapot": ("Teapot", "teapot", ["TeapotBlue", "TeapotBand"]),
    "lemon": ("Lemon", "lemon", ["LemonPeel", "LemonLeaf"]),
})


# ---------------------------------------------------------------- the room and its furniture
def kitchen_shell():
    t = shell("Kitchen", "KitchenTile", "KitchenTileSeam", "KitchenButter", "KitchenSplash")
    n = 12  # the shell's seams run one way; the cross seams make tiles
    for i in range(1, n):
        c = -1.9 + i * 3.8 / n
        t.box("Seam", (c, .0008, 0), (.012, .0016, 3.8), "KitchenTileSeam")
    return t


FURNITURE["Kitchen"] = kitchen_shell()


def cabinet_doors(t, xs, width, y=.5, height=.7):
    """Pairs of doors, their knobs where the pair meets."""
    for i, x in enumerate(xs):
        t.box("Door", (x, y, -.305), (width, height, .02), "KitchenSageLight")
        side = 1 if i % 2 == 0 else -1
        t.sph("Knob", (x + side * (width / 2 - .05), y + height / 2 - .08, -.322), .035, "Brass")


@furniture
def sink_counter():
    t = T("SinkCounter")  # 1.8 wide, 0.6 deep, top at 0.92: open shelves left, sink in the middle
    t.box("Plinth", (.1, .05, .02), (1.6, .1, .54), "MetalBlack")
    t.box("Side", (-.89, .5, 0), (.02, .8, .6), "KitchenSage")
    t.box("Bottom", (-.6, .115, 0), (.58, .03, .58), "KitchenSage")
    t.box("Shelf", (-.6, .485, 0), (.58, .03, .58), "KitchenSage")
    t.box("Back", (-.6, .5, .29), (.58, .76, .02), "KitchenSage")
    t.box("Divider", (-.3, .5, 0), (.02, .76, .6), "KitchenSage")
    t.box("Body", (0, .39, 0), (.58, .58, .6), "KitchenSage")
    t.box("Body", (.6, .5, 0), (.6, .8, .6), "KitchenSage")
    cabinet_doors(t, (-.145, .145, .455, .745), .28)
    for x in (-.6, .6):
        t.box("Top", (x, .9, -.01), (.6, .04, .62), "ButcherBlock")
    t.box("Top", (0, .9, -.27), (.6, .04, .1), "ButcherBlock")
    t.box("Top", (0, .9, .235), (.6, .04, .13), "ButcherBlock")
    # The basin hangs below the top: its floor is the surface things lie on in the sink.
    t.box("Basin", (0, .69, -.03), (.6, .02, .38), "Chrome")
    for x in (-.29, .29):
        t.box("Basin wall", (x, .79, -.03), (.02, .2, .38), "Chrome")
    for z in (-.21, .15):
        t.box("Basin wall", (0, .79, z), (.58, .2, .02), "Chrome")
    t.cyl("Tap", (0, 1.0, .23), .04, .18, "Chrome")
    t.cyl("Spout", (0, 1.08, .16), .03, .16, "Chrome", (90, 0, 0))
    for x in (-.08, .08):
        t.cyl("Valve", (x, .935, .23), .045, .03, "Chrome")
    return t


@furniture
def stove():
    t = T("Stove")  # 0.7 wide: oven below, four rings on a black hob
    t.box("Body", (0, .45, .01), (.7, .86, .58), "KitchenEnamel")
    t.box("Hob", (0, .9, 0), (.7, .04, .6), "HobBlack")
    for x, z, d in ((-.16, -.13, .2), (.16, -.13, .16), (-.16, .13, .16), (.16, .13, .2)):
        t.cyl("Ring", (x, .925, z), d, .01, "MetalBlack")
        t.add("Grate", "torus", (x, .925, z), (d + .04, .1, d + .04), "Chrome")
    t.box("Oven door", (0, .42, -.28), (.62, .5, .02), "KitchenEnamel")
    t.add("Oven window", "quad", (0, .43, -.292), (.42, .26), "OvenGlass")
    t.cyl("Handle", (0, .72, -.32), .025, .5, "Chrome", (0, 0, 90))
    for x in (-.24, -.08, .08, .24):
        t.cyl("Dial", (x, .81, -.3), .05, .03, "MetalBlack", (90, 0, 0))
    t.box("Drawer", (0, .1, -.285), (.62, .12, .02), "KitchenEnamel")
    return t


@furniture
def range_hood():
    t = T("RangeHood")  # hangs on the wall; its root at the hood's bottom, back at z = 0
    t.box("Hood", (0, .06, -.24), (.72, .12, .48), "KitchenEnamel")
    t.box("Hood slope", (0, .18, -.18), (.5, .14, .36), "KitchenEnamel")
    t.box("Chimney", (0, .49, -.12), (.28, .5, .24), "KitchenEnamel")
    return t


@furniture
def base_cabinet():
    t = T("BaseCabinet")  # 0.5 wide, three drawers
    t.box("Plinth", (0, .05, .02), (.46, .1, .54), "MetalBlack")
    t.box("Body", (0, .5, 0), (.5, .8, .6), "KitchenSage")
    for y in (.25, .5, .75):
        t.box("Drawer", (0, y, -.305), (.46, .22, .02), "KitchenSageLight")
        t.cyl("Handle", (0, y + .05, -.322), .02, .16, "Brass", (0, 0, 90))
    t.box("Top", (0, .9, -.01), (.5, .04, .62), "ButcherBlock")
    return t


@furniture
def fridge():
    t = T("Fridge")  # a rounded old-style fridge, 0.7 wide, 1.85 high
    t.box("Body", (0, .95, 0), (.7, 1.7, .62), "FridgeRed")
    t.box("Top", (0, 1.83, 0), (.66, .04, .58), "FridgeRed")
    t.box("Seam", (0, 1.28, -.312), (.7, .012, .004), "MetalBlack")
    for y, h in ((1.5, .26), (.85, .4)):
        t.box("Handle", (-.26, y, -.34), (.035, h, .03), "Chrome")
    for x in (-.25, .25):
        t.cyl("Foot", (x, .05, -.2), .06, .1, "Chrome")
        t.cyl("Foot", (x, .05, .2), .06, .1, "Chrome")
    t.add("Badge", "quad", (.15, 1.62, -.312), (.16, .05), "Chrome")
    return t


@furniture
def kitchen_dresser():
    t = T("KitchenDresser")  # cupboard base with an open middle, plate rack above, 1.2 wide
    t.box("Base", (-.4, .45, 0), (.4, .8, .45), "WoodWhite")
    t.box("Base", (.4, .45, 0), (.4, .8, .45), "WoodWhite")
    t.box("Cubby floor", (0, .065, 0), (.4, .03, .45), "WoodWhite")
    t.box("Cubby back", (0, .45, .215), (.4, .8, .02), "WoodWhite")
    t.box("Plinth", (0, .025, 0), (1.2, .05, .43), "WoodWhite")
    for x in (-.4, .4):
        t.box("Door", (x, .45, -.232), (.36, .7, .016), "KitchenEnamel")
        t.sph("Knob", (x - .13 if x > 0 else x + .13, .5, -.248), .03, "Brass")
    t.box("Top", (0, .865, -.01), (1.24, .03, .48), "ButcherBlock")
    t.box("Rack back", (0, 1.39, .215), (1.16, 1.02, .02), "WoodWhite")
    for x in (-.59, .59):
        t.box("Rack side", (x, 1.39, .09), (.02, 1.02, .27), "WoodWhite")
    for y in (1.25, 1.62):
        t.box("Rack shelf", (0, y, .09), (1.16, .03, .27), "WoodWhite")
    t.box("Rack top", (0, 1.91, .08), (1.24, .04, .31), "WoodWhite")
    return t


@furniture
def pantry_rack():
    t = T("PantryRack")  # open pine shelves on black posts, 0.9 wide, 0.38 deep
    for x in (-.44, .44):
        for z in (-.17, .17):
            t.box("Post", (x, .85, z), (.025, 1.7, .025), "MetalBlack")
    for y in (.05, .5, .95, 1.4):
        t.box("Board", (0, y, 0), (.9, .03, .38), "WoodPine")
    return t


@furniture
def kitchen_table():
    t = T("KitchenTable")  # 1.2 by 0.75, top at 0.76
    t.box("Top", (0, .74, 0), (1.2, .04, .75), "WoodPine")
    t.box("Apron", (0, .67, 0), (1.08, .1, .64), "KitchenSage")
    for x in (-.54, .54):
        for z in (-.31, .31):
            t.box("Leg", (x, .33, z), (.05, .66, .05), "KitchenSage")
    return t


@furniture
def kitchen_chair():
    t = T("KitchenChair")  # ladder back, facing -z, seat at 0.46
    for x in (-.18, .18):
        t.box("Leg", (x, .22, -.18), (.035, .44, .035), "WoodHoney")
        t.box("Post", (x, .5, .18), (.035, 1.0, .035), "WoodHoney")
    t.box("Seat", (0, .45, 0), (.42, .03, .42), "WoodHoney")
    t.box("Pad", (0, .47, -.01), (.36, .02, .36), "FabricMustard")
    for y in (.68, .84, .98):
        t.box("Rung", (0, y, .18), (.36, .05, .02), "WoodHoney")
    return t


@furniture
def trolley():
    t = T("KitchenTrolley")  # three tiers on wheels, 0.6 by 0.42
    for x in (-.28, .28):
        for z in (-.19, .19):
            t.cyl("Post", (x, .47, z), .025, .8, "Chrome")
            t.sph("Wheel", (x, .035, z), .06, "MetalBlack")
    for y in (.1, .45, .8):
        t.box("Tier", (0, y, 0), (.6, .02, .42), "TinGreen")
    t.cyl("Handle", (0, .9, .21), .02, .56, "Chrome", (0, 0, 90))
    return t


@furniture
def pot_rail():
    t = T("PotRail")  # on the wall plane (z = 0): a rail with two copper pans and a ladle
    t.cyl("Rail", (0, 0, -.06), .02, .6, "Chrome", (0, 0, 90))
    for x in (-.28, .28):
        t.box("Bracket", (x, 0, -.03), (.02, .02, .06), "Chrome")
    for x, d in ((-.14, .22), (.14, .18)):
        t.cyl("Handle", (x, -.1, -.07), .025, .2, "Copper")
        t.cyl("Pan", (x, -.2 - d / 2, -.07), d, .05, "Copper", (90, 0, 0))
    t.cyl("Ladle", (.26, -.12, -.07), .015, .24, "Chrome")
    t.sph("Ladle bowl", (.26, -.25, -.08), (.07, .05, .07), "Chrome")
    return t


@furniture
def pedal_bin():
    t = T("PedalBin")
    t.cyl("Body", (0, .22, 0), .3, .44, "Chrome")
    t.sph("Lid", (0, .44, 0), (.3, .06, .3), "MetalBlack")
    t.box("Pedal", (0, .02, -.16), (.1, .02, .06), "MetalBlack")
    return t


# ---------------------------------------------------------------- dressing
@furniture
def cutting_board():
    t = T("CuttingBoard")
    t.box("Board", (0, .015, 0), (.4, .03, .26), "WoodHoney")
    t.cyl("Grip", (.22, .015, 0), .08, .03, "WoodHoney")
    return t


@furniture
def bread_loaf():
    t = T("BreadLoaf")
    t.sph("Loaf", (0, .07, 0), (.32, .14, .16), "BreadCrust")
    for x in (-.07, 0, .07):
        t.box("Cut", (x, .135, 0), (.015, .01, .1), "Pasta", (0, 0, 25))
    return t


@furniture
def stock_pot():
    t = T("StockPot")
    t.cyl("Pot", (0, .12, 0), .3, .24, "Copper")
    t.cyl("Lid", (0, .25, 0), .31, .02, "Copper")
    t.sph("Knob", (0, .275, 0), .04, "MetalBlack")
    for x in (-.17, .17):
        t.box("Ear", (x, .19, 0), (.05, .025, .08), "MetalBlack")
    return t


@furniture
def frying_pan():
    t = T("FryingPan")
    t.cyl("Pan", (0, .025, 0), .3, .05, "HobBlack")
    t.cyl("Handle", (.26, .04, 0), .035, .24, "WoodWalnut", (0, 0, 85))
    return t


def jar_row(name, fills):
    t = T(name)
    for i, fill in enumerate(fills):
        x = (i - (len(fills) - 1) / 2) * .15
        t.cyl("Jar", (x, .1, 0), .12, .2, "Glass")
        t.cyl("Fill", (x, .08, 0), .105, .15, fill)
        t.cyl("Lid", (x, .21, 0), .125, .03, "ToyRed" if i % 2 else "Chrome")
    return t


FURNITURE["JarsPasta"] = jar_row("JarsPasta", ["Pasta", "Beans", "Pasta"])
FURNITURE["JarsBeans"] = jar_row("JarsBeans", ["Beans", "Pasta"])


@furniture
def plate_row():
    t = T("PlateRow")  # plates standing against a rack's back
    for i in range(4):
        x = (i - 1.5) * .13
        t.cyl("Plate", (x, .13, 0), .26, .015, "CeramicWhite", (80, 0, 0))
        t.cyl("Motif", (x, .13, -.009), .13, .004, "PlateBlue", (80, 0, 0))
    return t


@furniture
def plate_stack():
    t = T("PlateStack")
    for i in range(5):
        t.cyl("Plate", (0, .012 + i * .022, 0), .26, .018, "CeramicWhite" if i % 2 else "PlateBlue")
    return t


@furniture
def tea_tins():
    t = T("TeaTins")
    for x, h, mat in ((-.12, .2, "TinGreen"), (0, .18, "FridgeRed"), (.12, .16, "TinGreen")):
        t.cyl("Tin", (x, h / 2, 0), .11, h, mat)
        t.cyl("Lid", (x, h + .01, 0), .115, .02, "Chrome")
    return t


@furniture
def utensil_pot():
    t = T("UtensilPot")  # wooden spoons in a crock
    t.cyl("Crock", (0, .09, 0), .14, .18, "CeramicYellow")
    for a, x in ((-12, -.025), (8, .02), (18, 0)):
        t.cyl("Spoon", (x, .24, 0), .018, .3, "WoodHoney", (0, 0, a))
        t.sph("Spoon bowl", (x - math.sin(math.radians(a)) * .16, .39, 0), (.05, .07, .02), "WoodHoney", (0, 0, a))
    return t


@furniture
def oranges():
    t = T("Oranges")  # loose oranges on a plate
    t.cyl("Plate", (0, .01, 0), .3, .02, "CeramicWhite")
    for x, z in ((-.06, -.03), (.06, -.02), (0, .06)):
        t.sph("Orange", (x, .075, z), .11, "Orange")
    return t


@furniture
def magnets():
    t = T("FridgeMagnets")  # a child's drawing and magnets on the fridge door (z = 0, facing -z)
    t.add("Drawing", "quad", (0, 0, -.002), (.2, .26), "PaintCanvas", (0, 0, 4))
    t.add("Sun", "quad", (.04, .06, -.004), (.06, .06), "PaintSun", (0, 0, 4))
    t.add("House", "quad", (-.03, -.06, -.004), (.09, .08), "PaintBlue", (0, 0, 4))
    for x, y, mat in ((-.08, .13, "ToyGreen"), (.09, .12, "ToyYellow"), (.14, -.2, "ToyBlue")):
        t.cyl("Magnet", (x, y, -.008), .04, .015, mat, (90, 0, 0))
    return t


@furniture
def tea_towel():
    t = T("TeaTowel")  # folded over the oven's handle (the root on the handle)
    t.box("Front", (0, -.12, -.014), (.2, .26, .008), "FabricRose")
    t.box("Back", (0, -.08, .012), (.2, .18, .008), "FabricRose")
    t.box("Stripe", (0, -.2, -.019), (.2, .03, .002), "FabricWhite")
    return t


FURNITURE["KitchenRunner"] = rug_template("KitchenRunner", "cube", (1.5, .012, .55), "FabricCream")
