"""The café's materials, findables (croissant, cupcake, salt shaker), furniture and lookalike clutter."""
from assets import MATERIALS, MESHES, CANDIDATES, P, T, furniture

MATERIALS.update({
    "CafeFloor": [0.46, 0.32, 0.24], "CafeFloorSeam": [0.36, 0.24, 0.18],
    "CafeWallCream": [0.96, 0.90, 0.80], "CafeWallGreen": [0.28, 0.46, 0.40],
    "CafeTeal": [0.22, 0.46, 0.46], "CafeTealDark": [0.16, 0.34, 0.35], "CafeCounterTop": [0.34, 0.22, 0.17],
    "CafeRackWood": [0.44, 0.29, 0.20], "CafeLeather": [0.62, 0.18, 0.17], "CafeTableGreen": [0.20, 0.34, 0.28],
    "CafeMint": [0.64, 0.85, 0.78], "CafeChalk": [0.16, 0.18, 0.17], "CafeChalkLine": [0.92, 0.92, 0.88],
    "CafeMachineRed": [0.78, 0.20, 0.18], "CafeBurlap": [0.72, 0.60, 0.42], "CafeCoffeeBag": [0.30, 0.22, 0.18],
    "CafeBagLabel": [0.92, 0.78, 0.36], "CafeMugCream": [0.96, 0.92, 0.84],
    "CafeRoll": [0.80, 0.52, 0.26], "CafeRollTop": [0.90, 0.70, 0.42], "CafePretzel": [0.56, 0.30, 0.14],
    "CafeMuffinCase": [0.52, 0.34, 0.22], "CafeMuffinTop": [0.62, 0.40, 0.22], "CafeBlueberry": [0.26, 0.22, 0.46],
    "CafeDonut": [0.86, 0.64, 0.40], "CafeIcingPink": [0.96, 0.56, 0.72], "CafeMacaronMint": [0.66, 0.88, 0.72],
    "CafeMacaronLilac": [0.76, 0.66, 0.90], "CafeMacaronLemon": [0.98, 0.90, 0.52],
    "CafePepper": [0.22, 0.22, 0.24], "CafeJarGlass": [0.76, 0.88, 0.90], "CafeSugar": [0.98, 0.98, 0.96],
    "CafeHoney": [0.94, 0.66, 0.16],
    # findables
    "CroissantCrust": [0.90, 0.60, 0.22], "CroissantLight": [0.98, 0.82, 0.50],
    "CupcakeFrosting": [1.0, 0.70, 0.84], "CupcakeWrapper": [0.36, 0.62, 0.92], "CupcakeCherry": [0.88, 0.08, 0.16],
    "CupcakeSprinkle": [0.99, 0.90, 0.30],
    "ShakerGlass": [0.97, 0.98, 1.0], "ShakerCap": [0.72, 0.75, 0.80], "ShakerHole": [0.20, 0.20, 0.22],
    "ShakerBand": [0.30, 0.52, 0.86],
})

# ---------------------------------------------------------------- findables
MESHES["croissant"] = [  # a crescent bent toward +z, lying on its belly
    P("sphere", (0, .06, -.04), (.15, .12, .14), 0),
    P("sphere", (-.09, .052, -.01), (.12, .1, .11), 0, (0, 30, 0)),
    P("sphere", (.09, .052, -.01), (.12, .1, .11), 0, (0, -30, 0)),
    P("sphere", (-.15, .038, .05), (.08, .07, .08), 0, (0, 55, 0)),
    P("sphere", (.15, .038, .05), (.08, .07, .08), 0, (0, -55, 0)),
    P("torus", (0, .06, -.04), (.12, .5, .1), 1, (0, 0, 90)),       # the rolled layers
    P("torus", (-.09, .052, -.01), (.09, .45, .08), 1, (0, 30, 90)),
    P("torus", (.09, .052, -.01), (.09, .45, .08), 1, (0, -30, 90)),
]

MESHES["cupcake"] = [
    P("cylinder", (0, .05, 0), (.16, .1), 1),                   # paper case
    P("cylinder", (0, .095, 0), (.18, .02), 1),
    P("sphere", (0, .13, 0), (.2, .1, .2), 0),                  # frosting swirls
    P("sphere", (0, .175, 0), (.14, .08, .14), 0),
    P("sphere", (0, .21, 0), (.08, .07, .08), 0),
    P("sphere", (0, .255, 0), (.055, .055, .055), 2),           # cherry
    P("cylinder", (.012, .295, 0), (.008, .04), 3, (0, 0, -20)),
    P("cube", (.06, .16, .04), (.03, .01, .012), 3, (0, 30, 0)),  # sprinkles
    P("cube", (-.05, .17, .05), (.03, .01, .012), 3, (0, -40, 0)),
    P("cube", (.02, .19, -.06), (.03, .01, .012), 3, (0, 80, 0)),
    P("cube", (-.06, .15, -.04), (.03, .01, .012), 3, (0, 10, 0)),
]

MESHES["saltshaker"] = [
    P("cylinder", (0, .08, 0), (.19, .16), 0),                  # glass body
    P("sphere", (0, .16, 0), (.19, .07, .19), 0),               # shoulder
    P("cylinder", (0, .04, 0), (.194, .03), 3),                 # band
    P("cylinder", (0, .2, 0), (.15, .05), 1),                   # cap
    P("sphere", (0, .225, 0), (.15, .06, .15), 1),
    P("sphere", (0, .254, 0), (.02, .006, .02), 2),             # holes
    P("sphere", (.035, .25, .014), (.018, .006, .018), 2),
    P("sphere", (-.035, .25, -.014), (.018, .006, .018), 2),
    P("sphere", (-.01, .25, .037), (.018, .006, .018), 2),
]

CANDIDATES.update({
    "croissant": ("Croissant", "croissant", ["CroissantCrust", "CroissantLight"]),
    "cupcake": ("Cupcake", "cupcake", ["CupcakeFrosting", "CupcakeWrapper", "CupcakeCherry", "CupcakeSprinkle"]),
    "saltshaker": ("SaltShaker", "saltshaker", ["ShakerGlass", "ShakerCap", "ShakerHole", "ShakerBand"]),
})


# ---------------------------------------------------------------- furniture
@furniture
def cafe_counter():
    t = T("CafeCounter")  # 2.4 wide, 0.6 deep, top at 0.95; open cubbies toward -z under a fascia
    t.box("Top", (0, .93, 0), (2.44, .04, .64), "CafeCounterTop")
    t.box("Back", (0, .455, .28), (2.4, .91, .04), "CafeTeal")
    for x in (-1.18, 1.18):
        t.box("End", (x, .455, 0), (.04, .91, .6), "CafeTeal")
    for x in (-.4, .4):
        t.box("Divider", (x, .455, -.02), (.04, .91, .56), "CafeTeal")
    for y in (.025, .47):
        t.box("Board", (0, y, -.02), (2.32, .03, .56), "CafeTealDark")
    t.box("Fascia", (0, .86, -.285), (2.4, .1, .03), "CafeTeal")
    t.box("Kick", (0, .03, -.285), (2.4, .06, .03), "CafeCounterTop")
    return t


@furniture
def espresso_machine():
    t = T("CafeEspressoMachine")
    t.box("Body", (0, .2, .04), (.56, .4, .34), "CafeMachineRed")
    t.box("Top", (0, .41, .04), (.58, .02, .36), "Chrome")
    t.box("Drip tray", (0, .02, -.16), (.5, .04, .1), "Chrome")
    for x in (-.14, .14):
        t.cyl("Group head", (x, .28, -.15), .08, .06, "Chrome")
        t.box("Handle", (x, .25, -.22), (.03, .03, .12), "MetalBlack")
    t.sph("Gauge", (0, .32, -.13), (.08, .08, .02), "ClockFace")
    t.cyl("Steam wand", (.24, .2, -.16), .02, .2, "Chrome")
    return t


@furniture
def cash_register():
    t = T("CafeCashRegister")
    t.box("Drawer", (0, .06, 0), (.4, .12, .36), "MetalBlack")
    t.box("Keys", (0, .15, -.04), (.34, .06, .24), "WoodGrey", (-15, 0, 0))
    t.box("Screen", (0, .28, .12), (.24, .14, .03), "Screen", (-20, 0, 0))
    t.box("Neck", (0, .19, .13), (.04, .1, .03), "MetalBlack")
    return t


@furniture
def cake_stand():
    t = T("CafeCakeStand")  # plates with their tops at 0.03, 0.39 and 0.72 on a pole
    t.cyl("Pole", (0, .355, 0), .03, .69, "Brass")
    for y, d in ((.015, .48), (.375, .36), (.705, .26)):
        t.cyl("Plate", (0, y, 0), d, .03, "CafeMint")
    return t


@furniture
def bakery_rack():
    t = T("CafeBakeryRack")  # open shelves at 0.06, 0.5, 0.94 and 1.38, 1.2 wide, 0.42 deep
    for x in (-.58, .58):
        t.box("Side", (x, .9, 0), (.04, 1.8, .42), "CafeRackWood")
    for y in (.06, .5, .94, 1.38):
        t.box("Shelf", (0, y - .015, 0), (1.12, .03, .4), "CafeRackWood")
    t.box("Top", (0, 1.785, 0), (1.2, .03, .42), "CafeRackWood")
    t.box("Back", (0, .9, .2), (1.12, 1.8, .02), "CafeWallGreen")
    return t


@furniture
def banquette():
    t = T("CafeBanquette")  # a bench seat along a wall, 1.9 long, seat top at 0.46, back toward +z
    t.box("Plinth", (0, .12, .02), (1.9, .24, .46), "CafeRackWood")
    t.box("Seat", (0, .35, 0), (1.9, .22, .5), "CafeLeather")
    t.box("Back", (0, .72, .21), (1.9, .52, .12), "CafeLeather", (-6, 0, 0))
    for x in (-.48, 0, .48):
        t.box("Button row", (x, .72, .145), (.02, .44, .01), "CafeRackWood", (-6, 0, 0))
    return t


@furniture
def cafe_square_table():
    t = T("CafeSquareTable")  # top at 0.72
    t.box("Top", (0, .705, 0), (.62, .03, .62), "CafeTableGreen")
    t.cyl("Column", (0, .36, 0), .06, .68, "MetalBlack")
    t.box("Foot", (0, .015, 0), (.44, .03, .08), "MetalBlack")
    t.box("Foot", (0, .015, 0), (.08, .03, .44), "MetalBlack")
    return t


@furniture
def bistro_table():
    t = T("CafeBistroTable")  # round top at 0.74
    t.cyl("Top", (0, .725, 0), .74, .03, "CafeTableGreen")
    t.cyl("Column", (0, .37, 0), .06, .7, "MetalBlack")
    t.cyl("Foot", (0, .02, 0), .44, .04, "MetalBlack")
    return t


@furniture
def bistro_chair():
    t = T("CafeBistroChair")  # seat top at 0.47, back toward +z
    for x, z in ((-.15, -.15), (.15, -.15), (-.15, .15), (.15, .15)):
        t.cyl("Leg", (x, .225, z), .03, .45, "WoodWalnut")
    t.cyl("Seat", (0, .455, 0), .42, .03, "WoodWalnut")
    for x in (-.15, .15):
        t.cyl("Post", (x, .66, .17), .025, .42, "WoodWalnut")
    for y in (.64, .82):
        t.box("Back rail", (0, y, .17), (.36, .06, .025), "WoodWalnut")
    return t


@furniture
def cafe_stool():
    t = T("CafeStool")  # seat top at 0.68
    t.cyl("Seat", (0, .655, 0), .36, .05, "CafeLeather")
    t.cyl("Column", (0, .33, 0), .05, .6, "Chrome")
    t.add("Foot ring", "torus", (0, .25, 0), (.34, .3, .34), "Chrome")
    t.cyl("Base", (0, .015, 0), .36, .03, "Chrome")
    return t


@furniture
def chalkboard_sign():
    t = T("CafeChalkboardSign")  # an A-frame on the floor, boards facing +-z
    for z, a in ((-.14, 14), (.14, -14)):
        t.box("Board", (0, .42, z), (.5, .8, .025), "CafeRackWood", (a, 0, 0))
        t.box("Slate", (0, .45, z - .014 if z < 0 else z + .014), (.42, .6, .005), "CafeChalk", (a, 0, 0))
    for y in (.6, .5, .4, .3):
        t.box("Chalk", (0, y, -.16 - (.6 - y) * .25), (.28 if y != .6 else .34, .02, .004), "CafeChalkLine", (14, 0, 0))
    return t


@furniture
def menu_board():
    t = T("CafeMenuBoard")  # flat on a wall, facing -z, like the pictures
    t.add("Frame", "quad", (0, 0, -.004), (1.2, .62), "CafeRackWood")
    t.add("Slate", "quad", (0, 0, -.008), (1.1, .52), "CafeChalk")
    for i in range(4):
        y = .15 - i * .1
        t.add("Line", "quad", (-.2, y, -.012), (.5, .025), "CafeChalkLine")
        t.add("Price", "quad", (.38, y, -.012), (.12, .025), "CafeMacaronLemon")
    return t


@furniture
def pendant_lamp():
    t = T("CafePendantLamp")  # hung from its top at y = 0
    t.cyl("Cord", (0, -.3, 0), .012, .6, "MetalBlack")
    t.add("Shade", "cone", (0, -.66, 0), (.3, .16), "Brass")
    t.sph("Bulb", (0, -.74, 0), .08, "Bulb")
    return t


@furniture
def coffee_bags():
    t = T("CafeCoffeeBags")
    for x, a in ((-.09, 0), (.09, 8)):
        t.box("Bag", (x, .12, 0), (.15, .24, .1), "CafeCoffeeBag", (0, a, 0))
        t.box("Label", (x, .13, -.052), (.1, .08, .004), "CafeBagLabel", (0, a, 0))
    return t


@furniture
def mug_row():
    t = T("CafeMugRow")
    for x in (-.12, 0, .12):
        t.cyl("Mug", (x, .05, 0), .09, .1, "CafeMugCream")
        t.cyl("Coffee", (x, .1, 0), .075, .004, "Coffee")
    return t


@furniture
def coffee_sack():
    t = T("CafeCoffeeSack")
    t.sph("Sack", (0, .22, 0), (.46, .44, .36), "CafeBurlap")
    t.cyl("Tie", (0, .44, 0), .12, .06, "CafeBurlap")
    t.sph("Beans", (0, .47, 0), (.1, .03, .1), "CafeCoffeeBag")
    return t


@furniture
def napkin_holder():
    t = T("CafeNapkinHolder")
    t.box("Base", (0, .01, 0), (.14, .02, .08), "Chrome")
    t.box("Napkins", (0, .07, 0), (.12, .1, .05), "FabricWhite")
    for z in (-.03, .03):
        t.box("Side", (0, .06, z), (.13, .09, .006), "Chrome")
    return t


@furniture
def bud_vase():
    t = T("CafeBudVase")
    t.cyl("Vase", (0, .07, 0), .06, .14, "CeramicTeal")
    t.cyl("Stem", (0, .18, 0), .01, .1, "LeafDark")
    t.sph("Flower", (0, .24, 0), .06, "FlowerYellow")
    return t


@furniture
def coat_stand():
    t = T("CafeCoatStand")
    t.cyl("Base", (0, .02, 0), .4, .04, "WoodWalnut")
    t.cyl("Pole", (0, .85, 0), .05, 1.65, "WoodWalnut")
    for a in (0, 120, 240):
        t.add("Hook", "capsule", (0, 1.55, 0), (.03, .3), "WoodWalnut", (0, a, 55))
    t.sph("Coat", (.12, 1.3, 0), (.24, .6, .3), "FabricNavy")
    t.sph("Scarf", (-.1, 1.4, .05), (.12, .3, .12), "FabricRose")
    return t


@furniture
def newspaper():
    t = T("CafeNewspaper")
    t.box("Paper", (0, .006, 0), (.36, .012, .26), "Paper", (0, 8, 0))
    for z in (-.06, 0, .06):
        t.box("Column", (-.05, .013, z), (.2, .002, .03), "WoodGrey", (0, 8, 0))
    return t


# ---------------------------------------------------------------- lookalikes: bread, small cakes, shakers and jars
@furniture
def bread_basket():
    t = T("CafeBreadBasket")
    t.box("Basket", (0, .05, 0), (.36, .1, .26), "Wicker")
    for x, z in ((-.09, -.03), (.02, .04), (.11, -.02)):
        t.sph("Roll", (x, .12, z), (.12, .08, .1), "CafeRoll")
        t.sph("Roll top", (x, .15, z), (.07, .03, .05), "CafeRollTop")
    return t


@furniture
def baguettes():
    t = T("CafeBaguettes")
    for z, a in ((-.04, 4), (.05, -6)):
        t.add("Baguette", "capsule", (0, .04, z), (.08, .5), "CafeRoll", (0, a, 90))
        for x in (-.12, 0, .12):
            t.sph("Cut", (x, .075, z), (.06, .01, .025), "CafeRollTop", (0, 30 + a, 0))
    return t


@furniture
def pretzel():
    t = T("CafePretzel")
    t.add("Loop", "torus", (-.045, .02, 0), (.14, .9, .14), "CafePretzel")
    t.add("Loop", "torus", (.045, .02, 0), (.14, .9, .14), "CafePretzel")
    return t


@furniture
def muffin():
    t = T("CafeMuffin")  # a small cake in a case, but brown all over, no cherry
    t.cyl("Case", (0, .05, 0), .15, .1, "CafeMuffinCase")
    t.sph("Top", (0, .12, 0), (.19, .11, .19), "CafeMuffinTop")
    for x, z in ((.04, .03), (-.05, .01), (.0, -.05)):
        t.sph("Berry", (x, .165, z), .025, "CafeBlueberry")
    return t


@furniture
def donut():
    t = T("CafeDonut")  # pink icing like the frosting, but a ring
    t.add("Ring", "torus", (0, .03, 0), (.2, 2.0, .2), "CafeDonut")
    t.add("Icing", "torus", (0, .05, 0), (.19, 1.2, .19), "CafeIcingPink")
    return t


@furniture
def macaron_stack():
    t = T("CafeMacaronStack")
    for i, mat in enumerate(("CafeMacaronMint", "CafeMacaronLilac", "CafeMacaronLemon")):
        t.cyl("Shell", (i * .01, .02 + i * .045, 0), .09, .035, mat)
        t.cyl("Filling", (i * .01, .043 + i * .045, 0), .08, .012, "CafeMugCream")
    return t


@furniture
def pepper_shaker():
    t = T("CafePepperShaker")  # the salt shaker's shape, dark instead of white
    t.cyl("Body", (0, .07, 0), .12, .14, "CafePepper")
    t.cyl("Cap", (0, .16, 0), .1, .04, "ShakerCap")
    t.sph("Dome", (0, .18, 0), (.1, .04, .1), "ShakerCap")
    return t


@furniture
def sugar_jar():
    t = T("CafeSugarJar")
    t.cyl("Jar", (0, .09, 0), .16, .18, "CafeJarGlass")
    t.cyl("Sugar", (0, .07, 0), .14, .12, "CafeSugar")
    t.cyl("Lid", (0, .19, 0), .17, .03, "WoodHoney")
    t.sph("Knob", (0, .215, 0), .04, "WoodHoney")
    return t


@furniture
def milk_jug():
    t = T("CafeMilkJug")  # white like salt, but a jug with a handle and a spout
    t.cyl("Jug", (0, .08, 0), .14, .16, "CeramicWhite")
    t.add("Handle", "torus", (.08, .09, 0), (.1, .5, .1), "CeramicWhite", (90, 0, 0))
    t.add("Spout", "cone", (-.07, .15, 0), (.05, .06), "CeramicWhite", (0, 0, 40))
    return t


@furniture
def honey_pot():
    t = T("CafeHoneyPot")
    t.sph("Pot", (0, .08, 0), (.16, .16, .16), "CafeHoney")
    t.cyl("Lid", (0, .165, 0), .1, .02, "WoodHoney")
    t.cyl("Dipper", (.02, .22, 0), .015, .14, "WoodHoney", (0, 0, -15))
    return t
