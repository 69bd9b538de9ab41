"""The bathroom: bathtub, washstand, toilet and towel shelves; rubber ducks, toothbrushes and soap
bars to find."""
from assets import FURNITURE, MESHES, CANDIDATES, MATERIALS, P, T, furniture, rug_template
from dressing import prim
from geom import rnd
from layout import Room, F, H, shell

MATERIALS.update({
    "BathFloorTile": [0.90, 0.92, 0.93], "BathFloorGrout": [0.70, 0.76, 0.80],
    "BathWallAqua": [0.80, 0.92, 0.94], "BathWallTile": [0.46, 0.74, 0.80],
    "BathEnamel": [0.98, 0.98, 0.97], "BathTubBlue": [0.36, 0.56, 0.78], "BathWater": [0.62, 0.84, 0.95],
    "BathMarble": [0.84, 0.85, 0.88], "BathTeak": [0.62, 0.42, 0.26], "BathDrawerSage": [0.60, 0.74, 0.64],
    "BathMirrorGlass": [0.80, 0.90, 0.96], "BathMirrorShine": [0.95, 0.98, 1.0], "BathSeatWood": [0.90, 0.80, 0.64],
    "BathTowelCoral": [0.95, 0.55, 0.46], "BathTowelNavy": [0.24, 0.32, 0.52], "BathTowelMint": [0.62, 0.86, 0.74],
    "BathTowelSand": [0.92, 0.84, 0.68], "BathTowelLilac": [0.74, 0.66, 0.86],
    "BathMatAqua": [0.36, 0.70, 0.76], "BathMatSand": [0.86, 0.74, 0.52], "BathMatLilac": [0.62, 0.54, 0.78],
    "BathSponge": [0.96, 0.74, 0.30], "BathShampooGreen": [0.36, 0.70, 0.48], "BathShampooPurple": [0.56, 0.40, 0.70],
    "BathPumpWhite": [0.96, 0.96, 0.96], "BathTubePaste": [0.94, 0.94, 0.98], "BathTubeCap": [0.86, 0.26, 0.26],
    "BathBombPink": [0.96, 0.66, 0.80], "BathBombBlue": [0.58, 0.78, 0.96], "BathCombRed": [0.80, 0.24, 0.28],
    "BathCotton": [0.99, 0.99, 0.99], "BathJarGlass": [0.78, 0.90, 0.92],
    "BathBubble": [0.94, 0.98, 1.0], "BathSlipper": [0.46, 0.64, 0.86],
    # the findables
    "DuckYellowRubber": [1.0, 0.84, 0.12], "DuckBeakOrange": [0.98, 0.46, 0.10], "DuckEyeBlack": [0.08, 0.08, 0.10],
    "DuckWing": [0.98, 0.72, 0.10],
    "ToothbrushTeal": [0.10, 0.58, 0.66], "ToothbrushBristle": [0.98, 0.98, 0.98], "ToothbrushGrip": [0.36, 0.86, 0.86],
    "SoapPink": [0.95, 0.52, 0.68], "SoapLabel": [0.99, 0.80, 0.88], "SoapFoam": [0.99, 0.99, 1.0],
})

SHELL = "Bathroom"
FURNITURE[SHELL] = shell(SHELL, "BathFloorTile", "BathFloorGrout", "BathWallAqua", "BathWallTile", False)
for i in range(1, 12):  # the grout the other way: square tiles
    FURNITURE[SHELL].box("Seam", (0, .0008, -H + i * 2 * H / 12), (2 * H, .0016, .012), "BathFloorGrout")
TITLE = "Bathroom"
KINDS = ["rubberduck", "toothbrush", "soapbar"]
BACKGROUND = [0.70, 0.86, 0.90, 1]
LIGHT = [1, 0.98, 0.95, 1]

# ---------------------------------------------------------------- the findables
MESHES["rubberduck"] = [  # floating, facing -z
    P("sphere", (0, .095, .01), (.24, .18, .3), 0),           # body
    P("sphere", (0, .15, .13), (.1, .12, .08), 0, (-30, 0, 0)),  # tail
    P("sphere", (-.105, .11, .03), (.04, .09, .16), 3),       # wings
    P("sphere", (.105, .11, .03), (.04, .09, .16), 3),
    P("sphere", (0, .23, -.07), (.17, .16, .16), 0),          # head
    P("sphere", (0, .215, -.16), (.09, .035, .08), 1),        # beak
    P("sphere", (-.045, .255, -.135), (.03, .035, .02), 2),   # eyes
    P("sphere", (.045, .255, -.135), (.03, .035, .02), 2),
]

MESHES["toothbrush"] = [  # lying on its back along x, bristles up at +x
    P("capsule", (-.04, .03, 0), (.06, .27), 0, (0, 0, 90)),  # handle
    P("capsule", (-.07, .03, 0), (.066, .11), 2, (0, 0, 90)),  # rubber grip
    P("cylinder", (.12, .03, 0), (.034, .1), 0, (0, 0, 90)),  # neck
    P("cube", (.2, .03, 0), (.1, .032, .05), 0),              # head
    P("cube", (.2, .075, 0), (.092, .06, .046), 1),           # bristles
    P("cube", (.225, .08, 0), (.03, .066, .048), 2),          # coloured tuft
]

MESHES["soapbar"] = [
    P("cube", (0, .04, 0), (.2, .06, .13), 0),                # bar
    P("sphere", (0, .07, 0), (.2, .05, .13), 0),              # rounded top
    P("sphere", (-.098, .045, 0), (.05, .07, .13), 0),        # rounded ends
    P("sphere", (.098, .045, 0), (.05, .07, .13), 0),
    P("cylinder", (0, .094, 0), (.1, .006, .06), 1),          # pressed label
    P("sphere", (.06, .1, .03), (.05, .04, .05), 2),          # foam
    P("sphere", (.085, .1, -.01), (.035, .03, .035), 2),
    P("sphere", (-.07, .098, .035), (.03, .025, .03), 2),
]

CANDIDATES.update({
    "rubberduck": ("RubberDuck", "rubberduck", ["DuckYellowRubber", "DuckBeakOrange", "DuckEyeBlack", "DuckWing"]),
    "toothbrush": ("Toothbrush", "toothbrush", ["ToothbrushTeal", "ToothbrushBristle", "ToothbrushGrip"]),
    "soapbar": ("SoapBar", "soapbar", ["SoapPink", "SoapLabel", "SoapFoam"]),
})


# ---------------------------------------------------------------- furniture
@furniture
def bathtub():
    t = T("Bathtub")  # 1.6 long on x, back against +z; a tiled deck at the tap end (-x)
    for x in (-.66, .66):
        for z in (-.28, .28):
            t.sph("Foot", (x, .05, z), .1, "Brass")
    t.box("Bottom", (0, .14, 0), (1.6, .08, .78), "BathTubBlue")
    t.box("Front", (0, .38, -.35), (1.6, .4, .08), "BathTubBlue")
    t.box("Back", (0, .38, .35), (1.6, .4, .08), "BathTubBlue")
    t.box("End", (.76, .38, 0), (.08, .4, .62), "BathTubBlue")
    t.box("Deck block", (-.65, .38, 0), (.3, .4, .62), "BathTubBlue")
    t.box("Inside", (.11, .19, 0), (1.22, .02, .62), "BathEnamel")
    t.box("Water", (.11, .4, 0), (1.22, .02, .62), "BathWater")
    t.box("Rim", (0, .6, -.34), (1.64, .04, .12), "BathEnamel")
    t.box("Rim", (0, .6, .34), (1.64, .04, .12), "BathEnamel")
    t.box("Rim", (.76, .6, 0), (.12, .04, .58), "BathEnamel")
    t.box("Deck", (-.65, .6, 0), (.34, .04, .58), "BathEnamel")
    t.cyl("Tap", (-.7, .7, .22), .045, .16, "Chrome")
    t.box("Spout", (-.61, .76, .22), (.16, .035, .035), "Chrome")
    t.sph("Tap knob", (-.76, .65, .27), .05, "Chrome")
    return t


@furniture
def washstand():
    t = T("Washstand")  # 1.1 wide, open shelves under a marble top, a bowl basin on it
    for x in (-.53, .53):
        t.box("Side", (x, .41, 0), (.04, .82, .5), "WoodWhite")
    t.box("Counter", (0, .84, 0), (1.14, .04, .52), "BathMarble")
    t.box("Shelf", (0, .44, 0), (1.02, .03, .46), "WoodWhite")
    t.box("Bottom", (0, .08, 0), (1.02, .03, .46), "WoodWhite")
    t.box("Back", (0, .45, .235), (1.02, .74, .02), "BathDrawerSage")
    t.box("Drawer", (0, .74, -.24), (1.02, .14, .02), "BathDrawerSage")
    t.sph("Knob", (0, .74, -.255), .035, "Chrome")
    t.cyl("Basin", (-.14, .91, .02), .44, .1, "BathEnamel")
    t.cyl("Basin well", (-.14, .961, .02), .36, .002, "BathWater")
    t.cyl("Tap", (-.14, .98, .19), .04, .24, "Chrome")
    t.box("Spout", (-.14, 1.08, .13), (.03, .03, .13), "Chrome")
    return t


@furniture
def toilet():
    t = T("Toilet")  # cistern at +z, seat lid closed
    t.cyl("Pedestal", (0, .13, -.02), .24, .26, "BathEnamel")
    t.add("Bowl", "cylinder", (0, .32, -.08), (.4, .14, .5), "BathEnamel")
    t.add("Seat", "cylinder", (0, .405, -.08), (.42, .03, .52), "BathSeatWood")
    t.add("Lid", "cylinder", (0, .43, -.06), (.4, .02, .48), "BathSeatWood")
    t.box("Cistern", (0, .62, .18), (.46, .4, .18), "BathEnamel")
    t.box("Cistern lid", (0, .835, .18), (.5, .03, .22), "BathEnamel")
    t.cyl("Flush", (.15, .855, .18), .06, .01, "Chrome")
    return t


@furniture
def towel_shelf():
    t = T("BathTowelShelf")  # open shelves, 0.6 wide, 0.36 deep, 1.6 high
    for x in (-.285, .285):
        t.box("Side", (x, .8, 0), (.03, 1.6, .36), "BathTeak")
    for y in (.04, .44, .84, 1.24):
        t.box("Board", (0, y, 0), (.54, .03, .34), "BathTeak")
    t.box("Top", (0, 1.6, 0), (.6, .03, .36), "BathTeak")
    t.box("Back", (0, .8, .17), (.54, 1.6, .02), "WoodWhite")
    return t


@furniture
def bath_bench():
    t = T("BathBench")  # slatted teak, 0.8 long, with a shelf below
    for x in (-.36, .36):
        t.box("Leg", (x, .21, 0), (.05, .42, .32), "BathTeak")
    for z in (-.12, -.04, .04, .12):
        t.box("Slat", (0, .435, z), (.8, .03, .07), "BathTeak")
    t.box("Shelf", (0, .08, 0), (.67, .02, .3), "BathTeak")
    return t


@furniture
def laundry_basket():
    t = T("BathLaundryBasket")
    t.cyl("Body", (0, .26, 0), .44, .52, "Wicker")
    t.add("Band", "torus", (0, .4, 0), (.45, .4, .45), "WoodHoney")
    t.cyl("Lid", (0, .535, 0), .47, .03, "WoodHoney")
    return t


@furniture
def towel_rail():
    t = T("BathTowelRail")  # on the wall plane, standing out toward -z
    for x in (-.25, .25):
        t.cyl("Upright", (x, .62, -.07), .045, 1.0, "Chrome")
        t.box("Bracket", (x, .62, -.035), (.03, .03, .07), "Chrome")
    for y in (.25, .45, .65, .85, 1.05):
        t.cyl("Rail", (0, y, -.07), .03, .5, "Chrome", (0, 0, 90))
    return t


@furniture
def bath_mirror():
    # Flat, inward-facing quads like the pictures: gone when the wall is seen from behind.
    t = T("BathMirror")
    t.add("Frame", "quad", (0, 0, -.004), (.66, .82), "BathTeak")
    t.add("Glass", "quad", (0, 0, -.008), (.56, .72), "BathMirrorGlass")
    t.add("Shine", "quad", (-.12, .12, -.012), (.05, .3), "BathMirrorShine", (0, 0, -30))
    t.add("Shine", "quad", (-.04, .16, -.012), (.025, .2), "BathMirrorShine", (0, 0, -30))
    return t


@furniture
def mirror_ledge():
    t = T("BathMirrorLedge")  # a glass shelf on the wall plane, standing out toward -z
    t.box("Board", (0, -.012, -.08), (.64, .024, .16), "BathJarGlass")
    for x in (-.26, .26):
        t.box("Bracket", (x, -.03, -.02), (.03, .04, .04), "Chrome")
    return t


@furniture
def bath_scale():
    t = T("BathScale")
    t.box("Body", (0, .025, 0), (.32, .05, .36), "WoodWhite")
    t.cyl("Dial", (0, .052, -.1), .1, .006, "ClockFace")
    t.box("Needle", (0, .057, -.1), (.01, .004, .06), "PaintRed")
    return t


@furniture
def bath_cabinet():
    t = T("BathCabinet")  # 0.7 wide, 0.9 high: a cupboard below, an open shelf above
    for x in (-.335, .335):
        t.box("Side", (x, .45, 0), (.03, .9, .4), "WoodWhite")
    t.box("Top", (0, .885, 0), (.72, .03, .42), "BathTeak")
    for y in (.05, .45):
        t.box("Board", (0, y, 0), (.64, .03, .38), "WoodWhite")
    t.box("Back", (0, .45, .19), (.64, .9, .02), "BathDrawerSage")
    for x in (-.16, .16):
        t.box("Door", (x, .25, -.195), (.31, .37, .016), "BathDrawerSage")
        t.sph("Knob", (x * .2, .3, -.21), .03, "Chrome")
    return t


def towel_stack(name, colours):
    t = T(name)  # folded towels, the fold toward -z
    for i, c in enumerate(colours):
        w = .34 - i * .03
        t.box("Towel", (0, .035 + i * .07, 0), (w, .07, .26), c, (0, (i % 2) * 6 - 3, 0))
        t.box("Fold", (0, .035 + i * .07, -.13), (w - .02, .05, .012), "BathCotton")
    return t


FURNITURE["BathMat"] = rug_template("BathMat", "cube", (1.3, .012, .8), "BathEnamel")
for name, colours in (("BathTowelStackCoral", ["BathTowelCoral", "BathEnamel", "BathTowelCoral"]),
                      ("BathTowelStackNavy", ["BathTowelNavy", "BathTowelSand"]),
                      ("BathTowelStackMint", ["BathTowelMint", "BathTowelLilac", "BathTowelMint"])):
    FURNITURE[name] = towel_stack(name, colours)


def hanging_towel(name, colour):
    t = T(name)  # draped over a rail at height 0 that stands .07 off the wall
    t.box("Front", (0, -.22, -.1), (.42, .46, .022), colour)
    t.box("Back", (0, -.16, -.045), (.42, .34, .022), colour)
    t.add("Fold", "cylinder", (0, .0, -.072), (.07, .42, .07), colour, (0, 0, 90))
    return t


FURNITURE["BathHangingTowelCoral"] = hanging_towel("BathHangingTowelCoral", "BathTowelCoral")
FURNITURE["BathHangingTowelNavy"] = hanging_towel("BathHangingTowelNavy", "BathTowelNavy")
FURNITURE["BathHangingTowelMint"] = hanging_towel("BathHangingTowelMint", "BathTowelMint")


@furniture
def shampoo_bottles():
    t = T("BathShampooBottles")
    t.add("Bottle", "capsule", (0, .13, 0), (.1, .26), "BathShampooGreen")
    t.cyl("Cap", (0, .27, 0), .05, .04, "BathPumpWhite")
    t.add("Bottle", "capsule", (.11, .1, .02), (.09, .2), "BathShampooPurple")
    t.cyl("Cap", (.11, .21, .02), .045, .03, "BathPumpWhite")
    return t


@furniture
def soap_dispenser():
    t = T("BathSoapDispenser")
    t.cyl("Bottle", (0, .08, 0), .1, .16, "BathJarGlass")
    t.cyl("Soap", (0, .06, 0), .085, .11, "BathShampooGreen")
    t.cyl("Pump", (0, .19, 0), .025, .06, "BathPumpWhite")
    t.box("Nozzle", (0, .22, -.03), (.025, .02, .07), "BathPumpWhite")
    return t


@furniture
def bath_sponge():
    t = T("BathSponge")  # a lookalike in colour only: a square block
    t.box("Sponge", (0, .04, 0), (.2, .08, .13), "BathSponge", (0, 12, 0))
    t.box("Scourer", (0, .09, 0), (.2, .02, .13), "LeafDark", (0, 12, 0))
    return t


@furniture
def tooth_mug():
    t = T("BathToothMug")  # a mug with a tube of paste leaning in it
    t.cyl("Mug", (0, .07, 0), .12, .14, "CeramicTeal")
    t.add("Tube", "capsule", (.02, .18, 0), (.05, .2), "BathTubePaste", (0, 0, -14))
    t.cyl("Cap", (.045, .285, 0), .04, .03, "BathTubeCap", (0, 0, -14))
    return t


@furniture
def bath_comb():
    t = T("BathComb")
    t.box("Spine", (0, .01, 0), (.26, .02, .03), "BathCombRed")
    for i in range(9):
        t.box("Tooth", (-.11 + i * .0275, .01, -.04), (.012, .018, .05), "BathCombRed")
    return t


@furniture
def bath_bombs():
    t = T("BathBombs")
    t.sph("Bomb", (0, .05, 0), .1, "BathBombPink")
    t.sph("Bomb", (.1, .045, .03), .09, "BathBombBlue")
    t.sph("Bomb", (.05, .045, -.08), .09, "BathTowelMint")
    return t


@furniture
def cotton_jar():
    t = T("BathCottonJar")
    t.cyl("Jar", (0, .08, 0), .13, .16, "BathJarGlass")
    for x, y, z in ((-.025, .07, .02), (.03, .1, -.01), (0, .13, .02)):
        t.sph("Cotton", (x, y, z), .05, "BathCotton")
    t.cyl("Lid", (0, .17, 0), .14, .02, "Chrome")
    return t


@furniture
def slippers():
    t = T("BathSlippers")
    for x, a in ((-.08, 8), (.08, -4)):
        t.add("Slipper", "capsule", (x, .045, 0), (.09, .26), "BathSlipper", (90, a, 0))
        t.box("Strap", (x, .08, -.03), (.1, .03, .08), "BathEnamel", (0, a, 0))
    return t


# ---------------------------------------------------------------- the room
def build(level):
    r = Room()
    r.place("Bathroom", (0, F, 0))
    tub = r.place("Bathtub", (-.62, F, 1.48))
    win = r.place("Window", (-.62, F + 1.15, H))
    rail = r.place("BathTowelRail", (.75, F, H))
    r.place("Plant", (1.55, F, 1.55))
    ws = r.place("Washstand", (1.62, F, .2), 90)
    r.place("BathMirror", (H, F + 1.68, .2), 90)
    ml = r.place("BathMirrorLedge", (H, F + 1.24, .2), 90)
    sh = r.place("BathTowelShelf", (1.68, F, -1.25), 90)
    wc = r.place("Toilet", (-.35, F, -1.6), 180)
    wsh = r.place("WallShelf", (-.35, F + 1.45, -H), 180)
    lb = r.place("BathLaundryBasket", (.55, F, -1.58))
    bb = r.place("BathBench", (-1.64, F, -.55), -90)
    cab = r.place("BathCabinet", (-1.7, F, .45), -90)
    r.place("PictureSea", (-H, F + 1.5, -1.25), -90)
    sc = r.place("BathScale", (-.95, F, -.85), 20)
    r.place("Succulent", (-.25, F + 1.45, -H + .12))

    spot = {
        "tub deck": tub(-.66, .62, -.1), "tub water L": tub(-.22, .41, -.04), "tub water R": tub(.3, .41, .06),
        "tub rim end": tub(.76, .62, -.05), "tub rim back": tub(.25, .62, .34),
        "sill L": win(-.36, 0, -.15), "sill R": win(.36, 0, -.15),
        "counter R": ws(.32, .86, -.06), "counter back": ws(.36, .86, .14), "counter L": ws(-.47, .86, -.1),
        "shelf mid L": ws(-.28, .455, -.02), "shelf mid R": ws(.26, .455, 0),
        "shelf low L": ws(-.26, .095, 0), "shelf low R": ws(.28, .095, -.03),
        "ledge L": ml(-.17, 0, -.08), "ledge R": ml(.18, 0, -.08),
        "towels 1": sh(.05, .455, -.02), "towels 2": sh(0, .855, -.02), "towels 3": sh(.1, 1.255, -.02),
        "towels 0": sh(0, .055, 0), "towels top": sh(.05, 1.615, 0),
        "cistern": wc(-.12, .85, .18), "toilet lid": wc(0, .44, -.14),
        "basket": lb(.02, .55, .06), "floor by basket": (.15, F, -1.35),
        "bench L": bb(-.2, .45, 0), "bench R": bb(.22, .45, 0), "under bench L": bb(-.1, .09, 0),
        "under bench R": bb(.2, .09, 0),
        "cabinet top L": cab(-.15, .9, 0), "cabinet top R": cab(.18, .9, 0), "cabinet shelf": cab(0, .465, -.02),
        "cabinet shelf R": cab(.16, .465, 0), "wall shelf": wsh(.2, 0, -.12),
        "scale": sc(0, .05, .08), "floor by tub": (.4, F, .92), "floor by plant": (1.1, F, 1.15),
        "floor by washstand": (1.15, F, -.55),
    }

    ducks = [("tub water L", 170), ("tub water R", 200), ("tub deck", 150), ("tub rim end", 250), ("sill L", 200),
             ("counter R", ws.yaw(0)), ("shelf mid L", ws.yaw(0)), ("shelf low R", ws.yaw(20)),
             ("towels 1", sh.yaw(90)), ("towels top", sh.yaw(95)), ("cistern", 20), ("basket", 60),
             ("bench L", 120), ("cabinet top L", cab.yaw(90)), ("under bench R", bb.yaw(0)), ("scale", 200),
             ("floor by plant", 230)]
    for where, yaw in ducks:
        r.candidate(0, "rubberduck", spot[where], yaw, where=where)

    brushes = [("tub deck", 90), ("tub rim back", 5), ("sill R", 10), ("counter back", ws.yaw(0)),
               ("counter L", ws.yaw(90)), ("shelf mid R", ws.yaw(15)), ("shelf low L", ws.yaw(-10)),
               ("ledge L", ml.yaw(0)), ("towels 2", sh.yaw(0)), ("towels 0", sh.yaw(8)), ("cistern", 180),
               ("toilet lid", 35), ("basket", 30), ("bench R", 85), ("cabinet shelf", cab.yaw(0)),
               ("wall shelf", wsh.yaw(0)), ("under bench L", bb.yaw(0)), ("floor by washstand", 40)]
    for where, yaw in brushes:
        r.candidate(1, "toothbrush", spot[where], yaw, where=where)

    soaps = [("tub deck", 80), ("tub rim end", 90), ("tub rim back", 0), ("sill L", 10), ("sill R", -12),
             ("counter R", ws.yaw(10)), ("shelf mid L", ws.yaw(0)), ("shelf low R", ws.yaw(0)), ("ledge R", ml.yaw(0)),
             ("towels 3", sh.yaw(0)), ("towels 1", sh.yaw(-8)), ("toilet lid", 30), ("bench L", 70),
             ("cabinet top R", cab.yaw(0)), ("cabinet shelf R", cab.yaw(10)), ("wall shelf", wsh.yaw(20)),
             ("under bench R", bb.yaw(0)), ("floor by basket", 40), ("floor by tub", 20)]
    for where, yaw in soaps:
        r.candidate(2, "soapbar", spot[where], yaw, where=where)

    def dressing(k, mat, towels, hanging):
        g = f"env{k}"
        r.place("BathMat", (-.62, F + .006, .72), group=g, override={"MeshRenderer": {"materials": [mat]}})
        r.place(hanging, rail(0, .85, 0), group=g)
        r.place(towels, sh(.1, .055, 0) if k != 1 else sh(-.1, .455, 0), sh.yaw(), group=g)

    # What each set adds beyond its towels and mat, plainest first: the level's clutter decides how many.
    extras = [
        [("BathShampooBottles", tub(.55, .62, .33), 0), ("BathSoapDispenser", ws(.5, .86, .2), 0),
         ("BathCottonJar", ml(.18, 0, -.08), 0), ("BathSlippers", (-1.05, F, .1), 30),
         ("BathSponge", tub(.3, .62, -.34), 0), ("BathComb", wc(.1, .44, -.16), 160),
         ("BathToothMug", ws(-.45, .86, .15), 0), ("BathBombs", sh(-.12, .855, 0), 0),
         ("BathTowelStackNavy", sh(-.05, 1.255, 0), sh.yaw()), ("BathShampooBottles", ws(-.2, .455, 0), ws.yaw())],
        [("BathSoapDispenser", ws(.3, .86, -.06), 0), ("BathShampooBottles", tub(.6, .62, .33), 0),
         ("BathCottonJar", ml(.18, 0, -.08), 0), ("BathSlippers", (-1.05, F, .1), -20),
         ("BathBombs", sh(.1, 1.255, 0), 0), ("BathToothMug", tub(-.66, .62, .2), 0),
         ("BathSponge", tub(.76, .62, -.05), 90), ("BathComb", ws(-.1, .455, -.1), 10),
         ("BathTowelStackCoral", sh(.05, 1.615, 0), sh.yaw()), ("BathCottonJar", wc(.12, .85, .18), 0)],
        [("BathShampooBottles", tub(.6, .62, .33), 0), ("BathToothMug", ws(.36, .86, .14), 0),
         ("BathBombs", cab(-.15, .9, 0), 0), ("BathSlippers", (-1.05, F, .1), 10),
         ("BathComb", ws(-.47, .86, -.14), 0), ("BathCottonJar", ml(-.17, 0, -.08), 0),
         ("BathSponge", ws(.26, .455, 0), 0), ("BathSoapDispenser", wc(.12, .85, .18), 0),
         ("BathTowelStackNavy", sh(-.05, .855, 0), sh.yaw()), ("BathShampooBottles", bb(.18, .45, 0), bb.yaw())],
    ]
    count = 2 * level["clutter"] + 1
    for k, (mat, towels, hanging) in enumerate((("BathMatAqua", "BathTowelStackCoral", "BathHangingTowelNavy"),
                                                ("BathMatSand", "BathTowelStackNavy", "BathHangingTowelCoral"),
                                                ("BathMatLilac", "BathTowelStackMint", "BathHangingTowelMint"))):
        dressing(k, mat, towels, hanging)
        for template, pos, yaw in extras[k][:count]:
            r.place(template, pos, yaw, group=f"env{k}")
    moving_things(r, tub)
    return r


def moving_things(room, tub):
    """Foam bubbles bobbing on the bath water."""
    for i, (x, z, d) in enumerate(((-.05, .2, .09), (.06, .14, .07), (.2, .22, .1), (.55, -.15, .08))):
        p = tub(x, .42 + d / 2, z)
        room.inline({"name": f"Bubble {i + 1}", "position": rnd(p, 3),
                     "components": [{"type": "loopMovement", "movementAxis": 1, "delta": .015, "speed": 1.2 + .3 * i,
                                     "isWave": True, "waveValue": .5}],
                     "children": [prim("Foam", "sphere", (0, 0, 0), (d, d * .8, d), "BathBubble")]})


def finish(scene):
    for obj in scene["objects"]:
        for child in obj.get("children", []):
            if child.get("@id") == "objects2":
                child["name"] = "Toothbrushes"
