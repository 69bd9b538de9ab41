"""The attic's materials, findables (lantern, umbrella, hourglass) and furniture."""
from assets import MATERIALS, MESHES, CANDIDATES, P, T, furniture

MATERIALS.update({
    # the room
    "AtticBoards": [0.70, 0.55, 0.40], "AtticBoardSeam": [0.52, 0.39, 0.28],
    "AtticPlaster": [0.93, 0.87, 0.76], "AtticPanel": [0.62, 0.47, 0.35], "AtticBeam": [0.45, 0.31, 0.21],
    # furniture
    "AtticWood": [0.66, 0.48, 0.32], "AtticWoodDark": [0.40, 0.27, 0.19],
    "AtticTrunkGreen": [0.24, 0.42, 0.36], "AtticTrunkLining": [0.88, 0.80, 0.62],
    "AtticCardboard": [0.80, 0.63, 0.42], "AtticCardboardTape": [0.92, 0.84, 0.64],
    "AtticSuitcaseTan": [0.72, 0.50, 0.32], "AtticSuitcaseTeal": [0.30, 0.52, 0.56],
    "AtticDustSheet": [0.92, 0.92, 0.89], "AtticDressFormBlack": [0.24, 0.22, 0.26],
    "AtticHorseWhite": [0.97, 0.95, 0.90], "AtticHorseDapple": [0.76, 0.78, 0.84],
    "AtticGlobeSea": [0.34, 0.60, 0.82], "AtticGlobeLand": [0.56, 0.74, 0.40],
    "AtticCobweb": [0.86, 0.86, 0.88], "AtticSpider": [0.12, 0.10, 0.12],
    # findables
    "LanternRed": [0.82, 0.20, 0.16], "LanternGlow": [1.0, 0.86, 0.40], "LanternIron": [0.18, 0.17, 0.18],
    "UmbrellaMagenta": [0.70, 0.22, 0.62], "UmbrellaTrim": [0.98, 0.84, 0.94], "UmbrellaHandle": [0.42, 0.24, 0.14],
    "HourglassWood": [0.40, 0.22, 0.12], "HourglassGlass": [0.78, 0.92, 0.99], "HourglassSand": [0.98, 0.70, 0.26],
})

MESHES["lantern"] = [  # slots: painted frame, glowing glass, iron
    P("cylinder", (0, .02, 0), (.21, .04), 0),             # foot
    P("cylinder", (0, .145, 0), (.15, .21), 1),            # glass
    *[P("cylinder", (x, .145, z), (.024, .21), 2) for x, z in ((.072, 0), (-.072, 0), (0, .072), (0, -.072))],
    P("cylinder", (0, .26, 0), (.2, .025), 0),             # roof rim
    P("cone", (0, .31, 0), (.18, .08), 0),                 # roof
    P("cylinder", (0, .352, 0), (.05, .02), 2),            # cap
    P("torus", (0, .395, 0), (.13, .13, .13), 2, (90, 0, 0)),  # handle ring
]

MESHES["umbrella"] = [  # closed, standing on its tip; slots: canopy, strap, handle, metal
    P("cylinder", (0, .03, 0), (.022, .06), 3),            # tip
    P("cone", (0, .3, 0), (.17, .48), 0, (180, 0, 0)),     # canopy, wide at the top
    P("sphere", (0, .43, 0), (.2, .26, .2), 0),            # the folds
    P("torus", (0, .42, 0), (.205, .4, .205), 1),          # strap
    P("sphere", (.09, .42, 0), (.04, .04, .04), 1),        # its button
    P("cone", (0, .575, 0), (.1, .06), 0),
    P("cylinder", (0, .64, 0), (.03, .12), 3),             # shaft
    P("cylinder", (0, .75, 0), (.055, .12), 2),            # grip
    P("torus", (.055, .845, 0), (.14, .14, .14), 2, (90, 0, 0)),  # crook
]

MESHES["hourglass"] = [  # slots: wood, glass, sand
    P("cylinder", (0, .02, 0), (.23, .04), 0),             # bottom plate
    P("sphere", (0, .11, 0), (.16, .15, .16), 2),          # the sand that has run through
    P("cylinder", (0, .185, 0), (.045, .04), 1),           # neck
    P("sphere", (0, .26, 0), (.16, .15, .16), 1),          # upper bulb, nearly empty
    P("cylinder", (0, .35, 0), (.23, .04), 0),             # top plate
    P("sphere", (0, .38, 0), (.05, .04, .05), 0),          # knob
    *[P("cylinder", (x, .185, z), (.026, .29), 0) for x, z in ((.09, 0), (-.045, .078), (-.045, -.078))],
]

CANDIDATES.update({
    "lantern": ("Lantern", "lantern", ["LanternRed", "LanternGlow", "LanternIron"]),
    "umbrella": ("Umbrella", "umbrella", ["UmbrellaMagenta", "UmbrellaTrim", "UmbrellaHandle", "Chrome"]),
    "hourglass": ("Hourglass", "hourglass", ["HourglassWood", "HourglassGlass", "HourglassSand"]),
})


@furniture
def steamer_trunk():
    t = T("AtticTrunk")  # open, lid thrown back against +z; 0.9 wide, 0.5 deep, 0.45 high
    t.box("Bottom", (0, .03, 0), (.9, .06, .5), "AtticTrunkGreen")
    t.box("Lining", (0, .062, 0), (.84, .004, .44), "AtticTrunkLining")
    t.box("Front", (0, .255, -.235), (.9, .39, .03), "AtticTrunkGreen")
    t.box("Back", (0, .255, .235), (.9, .39, .03), "AtticTrunkGreen")
    for x in (-.435, .435):
        t.box("Side", (x, .255, 0), (.03, .39, .44), "AtticTrunkGreen")
    for x in (-.3, .3):
        t.box("Strap", (x, .24, -.253), (.06, .42, .006), "AtticWood")
    t.box("Rim", (0, .44, -.253), (.92, .03, .008), "Brass")
    t.box("Lock", (0, .39, -.258), (.07, .08, .01), "Brass")
    t.box("Lid", (0, .67, .31), (.92, .05, .5), "AtticTrunkGreen", (100, 0, 0))
    return t


@furniture
def attic_shelf():
    t = T("AtticShelf")  # open shelves, 1.0 wide, 0.34 deep; board tops at 0.04, 0.49, 0.94, 1.4
    for x in (-.485, .485):
        t.box("Side", (x, .7, 0), (.03, 1.4, .34), "AtticWood")
    t.box("Back", (0, .7, .16), (.94, 1.38, .02), "AtticWoodDark")
    for y in (.025, .475, .925):
        t.box("Board", (0, y, -.01), (.94, .03, .32), "AtticWood")
    t.box("Top", (0, 1.385, 0), (1.0, .03, .34), "AtticWood")
    return t


@furniture
def dress_form():
    t = T("AtticDressForm")
    for a in (0, 120, 240):
        t.add("Leg", "capsule", (0, .07, 0), (.03, .36), "AtticWoodDark", (0, a, 75))
    t.cyl("Pole", (0, .5, 0), .035, .8, "AtticWoodDark")
    t.sph("Hips", (0, .92, 0), (.34, .24, .26), "AtticDressFormBlack")
    t.sph("Torso", (0, 1.14, 0), (.38, .44, .28), "AtticDressFormBlack")
    t.cyl("Neck", (0, 1.4, 0), .1, .12, "AtticDressFormBlack")
    t.sph("Cap", (0, 1.47, 0), (.12, .05, .12), "Brass")
    t.add("Tape", "torus", (0, 1.02, 0), (.37, .3, .29), "FabricMustard")
    return t


@furniture
def rocking_chair():
    t = T("AtticRockingChair")  # faces -z, seat top at 0.46
    for x in (-.24, .24):
        t.box("Rocker", (x, .04, 0), (.04, .05, .8), "AtticWoodDark")
        t.box("Rocker tip", (x, .07, -.38), (.04, .05, .1), "AtticWoodDark", (20, 0, 0))
        t.box("Rocker tip", (x, .07, .38), (.04, .05, .1), "AtticWoodDark", (-20, 0, 0))
        for z in (-.2, .2):
            t.box("Leg", (x, .25, z), (.04, .38, .04), "AtticWoodDark")
        t.box("Post", (x, .78, .21), (.04, .66, .04), "AtticWoodDark")
        t.box("Arm", (x, .66, -.02), (.05, .03, .46), "AtticWoodDark")
        t.box("Arm post", (x, .55, -.2), (.03, .2, .03), "AtticWoodDark")
    t.box("Seat", (0, .43, 0), (.52, .04, .46), "AtticWood")
    t.box("Cushion", (0, .455, -.01), (.44, .02, .4), "FabricMustard")
    for x in (-.12, 0, .12):
        t.box("Spindle", (x, .78, .21), (.03, .6, .02), "AtticWood")
    t.box("Crest", (0, 1.1, .21), (.52, .07, .04), "AtticWoodDark")
    return t


@furniture
def rocking_horse():
    t = T("AtticRockingHorse")  # faces -z
    for x in (-.13, .13):
        t.box("Rocker", (x, .035, 0), (.04, .05, .8), "AtticWoodDark")
        for z in (-.2, .2):
            t.cyl("Leg", (x * .8, .2, z), .045, .3, "AtticHorseWhite", (z * 40, 0, 0))
    t.add("Body", "capsule", (0, .42, 0), (.24, .5), "AtticHorseWhite", (90, 0, 0))
    t.sph("Dapple", (.1, .45, .08), (.06, .08, .08), "AtticHorseDapple")
    t.sph("Dapple", (-.1, .44, -.06), (.06, .07, .07), "AtticHorseDapple")
    t.add("Neck", "capsule", (0, .58, -.25), (.14, .26), "AtticHorseWhite", (30, 0, 0))
    t.add("Head", "capsule", (0, .7, -.35), (.13, .24), "AtticHorseWhite", (75, 0, 0))
    t.box("Mane", (0, .64, -.23), (.04, .24, .1), "AtticWoodDark", (30, 0, 0))
    t.box("Saddle", (0, .545, .14), (.26, .04, .26), "ToyRed")
    t.add("Tail", "capsule", (0, .44, .3), (.06, .2), "AtticWoodDark", (-40, 0, 0))
    return t


@furniture
def attic_box():
    t = T("AtticBox")  # closed, taped: 0.5 x 0.4 x 0.42
    t.box("Box", (0, .2, 0), (.5, .4, .42), "AtticCardboard")
    t.box("Tape", (0, .401, 0), (.08, .004, .424), "AtticCardboardTape")
    t.box("Tape", (0, .3, -.211), (.08, .2, .004), "AtticCardboardTape")
    return t


@furniture
def attic_box_open():
    t = T("AtticBoxOpen")  # open top with its flaps out: 0.5 x 0.34 x 0.42, floor at 0.02
    t.box("Bottom", (0, .01, 0), (.5, .02, .42), "AtticCardboard")
    for z in (-.2, .2):
        t.box("Wall", (0, .17, z), (.5, .34, .02), "AtticCardboard")
        t.box("Flap", (0, .39, z * 1.32), (.5, .012, .16), "AtticCardboard", (-70 if z < 0 else 70, 0, 0))
    for x in (-.24, .24):
        t.box("Wall", (x, .17, 0), (.02, .34, .38), "AtticCardboard")
    return t


@furniture
def suitcase_stack():
    t = T("AtticSuitcases")  # two cases lying flat, the top one at 0.38
    t.box("Case", (0, .1, 0), (.72, .2, .46), "AtticSuitcaseTan")
    t.box("Case", (.02, .29, .01), (.62, .18, .4), "AtticSuitcaseTeal", (0, 6, 0))
    for x in (-.22, .22):
        t.box("Strap", (x, .1, 0), (.05, .204, .464), "AtticWoodDark")
    t.box("Handle", (0, .2, -.24), (.14, .03, .03), "AtticWoodDark")
    t.box("Handle", (.0, .3, -.215), (.14, .03, .03), "Brass", (0, 6, 0))
    return t


@furniture
def sheeted_chair():
    t = T("AtticSheetedChair")  # an armchair under a dust sheet
    t.box("Seat", (0, .24, 0), (.86, .48, .8), "AtticDustSheet")
    t.box("Back", (0, .68, .3), (.86, .46, .22), "AtticDustSheet", (-6, 0, 0))
    for x in (-.36, .36):
        t.sph("Arm", (x, .5, -.02), (.18, .16, .8), "AtticDustSheet")
    t.sph("Top", (0, .92, .3), (.86, .12, .24), "AtticDustSheet")
    t.box("Hem", (0, .03, -.405), (.9, .06, .02), "AtticCobweb")
    return t


@furniture
def attic_table():
    t = T("AtticTable")  # small square table, top at 0.62, a shelf at 0.16
    t.box("Top", (0, .6, 0), (.62, .04, .52), "AtticWood")
    for x in (-.27, .27):
        for z in (-.22, .22):
            t.box("Leg", (x, .29, z), (.04, .58, .04), "AtticWoodDark")
    t.box("Shelf", (0, .14, 0), (.54, .03, .44), "AtticWoodDark")
    return t


@furniture
def gramophone():
    t = T("AtticGramophone")  # its horn swings out toward -z
    t.box("Case", (0, .06, 0), (.3, .12, .3), "WoodWalnut")
    t.cyl("Platter", (0, .125, 0), .26, .01, "MetalBlack")
    t.cyl("Arm", (.1, .19, .08), .025, .14, "Brass")
    t.add("Horn", "cone", (.02, .32, -.06), (.3, .3), "Brass", (-120, 0, 0))
    return t


@furniture
def rolled_rugs():
    t = T("AtticRolledRugs")  # two rugs rolled up, lying along x
    t.cyl("Rug", (0, .11, 0), .22, 1.2, "FabricTerracotta", (0, 0, 90))
    t.cyl("Rug", (.05, .11, .23), .22, 1.0, "FabricNavy", (0, 0, 90))
    t.cyl("Rug", (.03, .3, .12), .18, .9, "FabricSage", (0, 0, 90))
    return t


@furniture
def hat_box():
    t = T("AtticHatBox")
    t.cyl("Box", (0, .1, 0), .36, .2, "FabricRose")
    t.cyl("Lid", (0, .21, 0), .38, .04, "FabricCream")
    return t


@furniture
def attic_jars():
    t = T("AtticJars")
    t.cyl("Jar", (0, .09, 0), .12, .18, "Glass")
    t.cyl("Lid", (0, .19, 0), .125, .02, "Brass")
    t.cyl("Jar", (.13, .07, .03), .1, .14, "Glass")
    t.cyl("Lid", (.13, .15, .03), .105, .02, "PaintRed")
    return t


@furniture
def attic_gable():
    # Inward-facing quads on a gable wall: the two rafters, the collar beam and the king post.
    t = T("AtticGable")
    for x, a in ((-.95, 27.8), (.95, -27.8)):
        t.add("Rafter", "quad", (x, 1.7, -.006), (2.16, .14), "AtticBeam", (0, 0, a))
    t.add("Collar", "quad", (0, 1.72, -.008), (1.9, .1), "AtticBeam")
    t.add("King post", "quad", (0, 1.95, -.008), (.1, .5), "AtticBeam")
    return t


@furniture
def attic_knee_wall():
    # Inward-facing quads on a side wall: posts and a purlin under the slope of the roof.
    t = T("AtticKneeWall")
    for x in (-1.3, -.45, .45, 1.3):
        t.add("Post", "quad", (x, 1.55, -.006), (.1, 1.3), "AtticBeam")
    t.add("Purlin", "quad", (0, 1.7, -.008), (3.8, .12), "AtticBeam")
    t.add("Wall plate", "quad", (0, .93, -.008), (3.8, .06), "AtticBeam")
    return t


@furniture
def attic_window():
    # A small window set diamond-wise in the gable, with a ledge below it that things can stand on.
    t = T("AtticWindow")
    t.add("Frame", "quad", (0, .42, -.004), (.5, .5), "AtticBeam", (0, 0, 45))
    t.add("Pane", "quad", (0, .42, -.008), (.4, .4), "Glass", (0, 0, 45))
    t.add("Mullion", "quad", (0, .42, -.012), (.03, .54), "AtticBeam", (0, 0, 45))
    t.add("Mullion", "quad", (0, .42, -.012), (.03, .54), "AtticBeam", (0, 0, -45))
    t.add("Ledge", "quad", (0, 0, -.12), (.9, .24), "AtticWood", (90, 0, 0))
    t.add("Ledge edge", "quad", (0, -.02, -.24), (.9, .04), "AtticWoodDark")
    return t
