"""The nursery: crib, changing table, rocking chair, toy cubbies and toy box; rattles, baby bottles
and pacifiers to find."""
from assets import FURNITURE, MESHES, CANDIDATES, MATERIALS, P, T, furniture, root_only
from dressing import prim
from layout import Room, F, H, shell

MATERIALS.update({
    "NurseryCarpet": [0.80, 0.77, 0.86], "NurseryCarpetSeam": [0.74, 0.71, 0.80],
    "NurseryWallLemon": [0.99, 0.94, 0.76], "NurseryWallSky": [0.66, 0.80, 0.90],
    "NurseryMint": [0.62, 0.84, 0.76], "NurseryLilac": [0.78, 0.70, 0.90], "NurseryPad": [0.74, 0.86, 0.70],
    "NurserySheet": [0.99, 0.84, 0.76],
    "NurseryStar": [0.99, 0.86, 0.32], "NurseryMoon": [0.97, 0.97, 0.90],
    "RattlePink": [0.95, 0.34, 0.56], "RattleDot": [0.99, 0.86, 0.22], "RattleHandle": [0.40, 0.80, 0.70],
    "BabyBottleMilk": [0.99, 0.98, 0.93], "BabyBottleCap": [0.30, 0.56, 0.92], "BabyBottleTeat": [0.94, 0.72, 0.42],
    "BabyBottlePlastic": [0.80, 0.90, 0.98],
    "PacifierShield": [0.98, 0.50, 0.26], "PacifierRing": [0.98, 0.98, 0.96],
})

SHELL = "Nursery"
FURNITURE[SHELL] = shell(SHELL, "NurseryCarpet", "NurseryCarpetSeam", "NurseryWallLemon", "NurseryWallSky", False)
TITLE = "Nursery"
KINDS = ["rattle", "babybottle", "pacifier"]
BACKGROUND = [0.76, 0.84, 0.94, 1]
LIGHT = [1, 0.97, 0.92, 1]

# ---------------------------------------------------------------- things to find
MESHES["rattle"] = [  # lying on its side, head toward +x
    P("sphere", (.09, .1, 0), (.2, .2, .2), 0),                      # head
    P("sphere", (.09, .198, 0), (.05, .02, .05), 1),                 # dots on the head
    P("sphere", (.156, .15, -.04), (.045, .045, .045), 1),
    P("sphere", (.04, .14, .068), (.045, .045, .045), 1),
    P("sphere", (.09, .12, -.096), (.045, .045, .02), 1),
    P("cylinder", (-.01, .1, 0), (.08, .04), 1, (0, 0, 90)),       # collar
    P("capsule", (-.11, .1, 0), (.06, .2), 2, (0, 0, 90)),          # handle
    P("torus", (-.26, .1, 0), (.14, .2, .14), 1, (90, 0, 0)),       # ring at the handle's end
]

MESHES["babybottle"] = [  # standing
    P("cylinder", (0, .065, 0), (.14, .13), 0),                      # milk
    P("cylinder", (0, .175, 0), (.14, .09), 3),                      # empty top of the bottle
    P("cube", (0, .07, -.071), (.035, .008, .004), 1),               # measuring marks
    P("cube", (0, .14, -.071), (.035, .008, .004), 1),
    P("cylinder", (0, .24, 0), (.155, .04), 1),                      # screw cap
    P("cylinder", (0, .265, 0), (.08, .015), 2),                     # teat
    P("sphere", (0, .295, 0), (.07, .08, .07), 2),
    P("sphere", (0, .34, 0), (.036, .04, .036), 2),
]

MESHES["pacifier"] = [  # on its back, teat up, the ring flopped beside it
    P("sphere", (0, .03, 0), (.25, .06, .18), 0),                    # shield
    P("sphere", (-.075, .055, .015), (.04, .014, .04), 1),           # air holes
    P("sphere", (.075, .055, .015), (.04, .014, .04), 1),
    P("cylinder", (0, .07, 0), (.06, .035), 2),                      # teat
    P("sphere", (0, .115, 0), (.09, .1, .09), 2),
    P("torus", (0, .018, -.15), (.17, .24, .17), 1),                 # ring
]

CANDIDATES.update({
    "rattle": ("Rattle", "rattle", ["RattlePink", "RattleDot", "RattleHandle"]),
    "babybottle": ("BabyBottle", "babybottle", ["BabyBottleMilk", "BabyBottleCap", "BabyBottleTeat",
                                                "BabyBottlePlastic"]),
    "pacifier": ("Pacifier", "pacifier", ["PacifierShield", "PacifierRing", "BabyBottleTeat"]),
})


# ---------------------------------------------------------------- furniture
@furniture
def crib():
    t = T("Crib")  # head against +z, 1.3 wide, 0.72 deep; mattress top at 0.48
    for x in (-.62, .62):
        for z in (-.33, .33):
            t.box("Post", (x, .475, z), (.06, .95, .06), "NurseryMint")
    t.box("Base", (0, .33, 0), (1.18, .03, .6), "NurseryMint")
    t.box("Mattress", (0, .405, 0), (1.16, .12, .6), "NurserySheet")
    for z in (-.33, .33):
        t.box("Top rail", (0, .92, z), (1.18, .04, .04), "NurseryMint")
        t.box("Bottom rail", (0, .37, z), (1.18, .04, .04), "NurseryMint")
        for i in range(11):
            t.cyl("Bar", (-.5 + i * .1, .645, z), .025, .51, "NurseryMint")
    for x in (-.62, .62):
        t.box("End panel", (x, .64, 0), (.03, .54, .6), "NurseryMint")
    return t


@furniture
def changing_table():
    t = T("ChangingTable")  # 1.0 wide, 0.5 deep; pad on top, two open shelves
    for x in (-.48, .48):
        t.box("Side", (x, .45, 0), (.04, .9, .5), "NurseryLilac")
    for y in (.045, .45):
        t.box("Shelf", (0, y, 0), (.92, .03, .48), "NurseryLilac")
    t.box("Top", (0, .89, 0), (1.0, .04, .52), "NurseryLilac")
    t.box("Back", (0, .47, .24), (.92, .84, .02), "NurseryLilac")
    t.box("Pad", (0, .95, -.01), (.8, .08, .44), "NurseryPad")
    t.box("Guard", (0, 1.0, .245), (1.0, .16, .03), "NurseryLilac")
    for x in (-.485, .485):
        t.box("Guard", (x, 1.0, 0), (.03, .16, .52), "NurseryLilac")
    return t


@furniture
def rocking_chair():
    t = T("RockingChair")
    for x in (-.22, .22):
        t.add("Rocker", "capsule", (x, .03, 0), (.05, .8), "WoodHoney", (90, 0, 0))
        for z in (-.2, .2):
            t.box("Leg", (x, .23, z), (.04, .38, .04), "WoodHoney")
        t.box("Post", (x, .76, .23), (.04, .66, .04), "WoodHoney", (6, 0, 0))  # leaning back
        t.box("Arm", (x + (.03 if x > 0 else -.03), .66, -.02), (.05, .04, .44), "WoodHoney")
        t.box("Arm post", (x + (.03 if x > 0 else -.03), .55, -.2), (.035, .2, .035), "WoodHoney")
    t.box("Seat", (0, .435, 0), (.5, .05, .48), "WoodHoney")
    t.box("Cushion", (0, .475, -.01), (.42, .04, .4), "FabricSage")
    for y in (.62, .82, 1.02):
        t.box("Slat", (0, y, .23 + (y - .76) * .105), (.44, .07, .025), "WoodHoney", (6, 0, 0))
    return t


@furniture
def toy_cubbies():
    t = T("ToyCubbies")  # 3 x 2 open cells, 1.2 wide, 0.36 deep, 0.8 high
    for x in (-.585, .585):
        t.box("Side", (x, .4, 0), (.03, .8, .36), "NurseryMint")
    for x in (-.195, .195):
        t.box("Divider", (x, .4, 0), (.03, .76, .36), "NurseryMint")
    for y in (.015, .4, .785):
        t.box("Board", (0, y, 0), (1.14, .03, .36), "NurseryMint")
    t.box("Back", (0, .4, .175), (1.14, .77, .01), "BoxCream")
    return t


@furniture
def toy_box():
    t = T("ToyBox")  # open-topped, 0.7 wide, 0.44 deep, 0.4 high; inside floor at 0.06
    t.box("Bottom", (0, .03, 0), (.7, .06, .44), "WoodPine")
    for z in (-.205, .205):
        t.box("Wall", (0, .2, z), (.7, .4, .03), "WoodPine")
    for x in (-.335, .335):
        t.box("Wall", (x, .2, 0), (.03, .4, .38), "WoodPine")
    t.box("Stripe", (0, .25, -.222), (.7, .07, .004), "ToyRed")
    return t


@furniture
def diaper_pail():
    t = T("DiaperPail")
    t.cyl("Body", (0, .25, 0), .3, .5, "CeramicWhite")
    t.cyl("Lid", (0, .515, 0), .32, .03, "NurseryLilac")
    t.cyl("Pedal", (0, .02, -.17), .08, .03, "NurseryLilac")
    return t


@furniture
def pouf():
    t = T("Pouf")
    t.cyl("Body", (0, .185, 0), .5, .37, "FabricLavender")
    t.cyl("Top", (0, .375, 0), .44, .01, "FabricCream")
    return t


@furniture
def stacking_rings():
    t = T("StackingRings")
    t.cyl("Base", (0, .02, 0), .16, .04, "WoodPine")
    t.cyl("Peg", (0, .16, 0), .03, .26, "WoodPine")
    for i, (d, c) in enumerate(((.16, "ToyRed"), (.13, "ToyYellow"), (.1, "ToyGreen"), (.08, "ToyBlue"))):
        t.add("Ring", "torus", (0, .06 + i * .045, 0), (d, .28, d), c)
    t.sph("Top", (0, .3, 0), .05, "ToyRed")
    return t


@furniture
def bunting():
    t = T("Bunting")  # flags hanging on the wall plane, facing -z
    colours = ["FabricPink", "NurseryMint", "NurseryStar", "FabricSky", "NurseryLilac"]
    for i in range(9):
        x = -.8 + i * .2
        t.add("Flag", "quad", (x, -.06 - .015 * (4 - abs(i - 4)), -.006), (.11, .11), colours[i % 5], (0, 0, 45))
    t.add("String", "quad", (0, -.01, -.004), (1.76, .01), "WoodWhite")
    return t


FURNITURE["CribBlanket"] = root_only("CribBlanket", "cube", (.2, .06, .58), "FabricPink")
FURNITURE["NurseryBin"] = root_only("NurseryBin", "cube", (.3, .28, .3), "FabricSky")


# ---------------------------------------------------------------- the room
def build(level):
    r = Room()
    r.place(SHELL, (0, F, 0))
    cr = r.place("Crib", (-.55, F, H - .38))
    win = r.place("Window", (.75, F + 1.1, H))
    ct = r.place("ChangingTable", (H - .27, F, .3), 90)
    r.place("DiaperPail", (H - .22, F, -.42))
    rc = r.place("RockingChair", (1.05, F, -1.15), 135)
    cb = r.place("ToyCubbies", (-H + .19, F, -.05), -90)
    tb = r.place("ToyBox", (-.45, F, -H + .27), 180)
    r.place("Pouf", (-.2, F, -.45))
    ws = r.place("WallShelf", (H, F + 1.45, -.95), 90)
    r.place("Bunting", (-.55, F + 2.05, H))
    r.place("PictureHills", (H, F + 1.55, .3), 90)
    r.place("PictureBlocks", (-H, F + 1.35, -.05), -90)
    r.place("Plant", (-1.5, F, -1.5))
    r.place("SmallPlant", ws(-.25, 0, -.12))
    r.place("Ball", tb(-.22, .06, -.1))

    spot = {
        "crib mid": cr(-.05, .465, .05), "crib R": cr(.35, .465, -.1), "crib L": cr(-.12, .465, .1),
        "under crib": cr(.2, 0, -.05), "under crib L": cr(-.3, 0, .05),
        "pad L": ct(-.2, .99, -.02), "pad R": ct(.18, .99, 0),
        "ct shelf L": ct(-.22, .465, -.06), "ct shelf R": ct(.22, .465, -.06),
        "ct low L": ct(-.22, .06, -.06), "ct low R": ct(.22, .06, -.06),
        "rocker": rc(0, .495, -.075),
        "cubby 1": cb(-.39, .03, -.05), "cubby 2": cb(0, .03, -.05), "cubby 3": cb(.39, .03, -.05),
        "cubby 4": cb(-.39, .415, -.05),
        "cubby 6": cb(.39, .415, -.05),
        # a rattle is longer than a cell is deep: its handle sticks out
        "cubby 1 out": cb(-.39, .03, -.12), "cubby 5 out": cb(0, .415, -.12),
        "cubby top L": cb(-.35, .8, 0), "cubby top R": cb(.33, .8, -.02),
        "toy box": tb(.05, .06, .095), "toy box L": tb(-.12, .06, .1), "toy box R": tb(.12, .06, .06),
        "pouf": (-.2, F + .38, -.45), "sill L": win(-.22, 0, -.14), "sill R": win(.32, 0, -.15),
        "shelf": ws(.2, 0, -.12), "floor by crib": (.4, F, 1.0), "rug": (.25, F + .012, .1),
        "floor by pail": (1.35, F, -.5), "floor front": (.45, F, -1.5), "floor by cubbies": (-1.25, F, -.85),
        "floor by plant": (-1.0, F, -1.15),
    }

    rattles = [("crib mid", 20), ("under crib", -30), ("pad R", ct.yaw()), ("ct shelf L", 160), ("ct low R", 10),
               ("rocker", rc.yaw(90)), ("cubby 1 out", cb.yaw(90)), ("cubby 5 out", cb.yaw(-90)), ("cubby top R", 200),
               ("toy box", tb.yaw()), ("sill L", 180), ("shelf", ws.yaw(90)), ("rug", -50), ("floor by plant", 90),
               ("floor by pail", 70)]
    for where, yaw in rattles:
        r.candidate(0, "rattle", spot[where], yaw, where=where)

    bottles = [("crib R", 0), ("pad L", 0), ("ct shelf R", 0), ("ct low L", 0), ("rocker", 0), ("cubby 2", 0),
               ("cubby 4", 0), ("cubby 6", 0), ("cubby top L", 0), ("toy box L", 0), ("pouf", 0), ("sill R", 0),
               ("floor by crib", 0), ("floor front", 0), ("floor by cubbies", 0)]
    for where, yaw in bottles:
        r.candidate(1, "babybottle", spot[where], yaw, where=where)

    pacifiers = [("crib L", 40), ("under crib L", 100), ("pad R", -20), ("ct shelf L", 200), ("ct low R", 70),
                 ("rocker", 10), ("cubby 3", cb.yaw()), ("cubby 4", cb.yaw()), ("cubby top R", 0),
                 ("toy box R", tb.yaw(90)), ("pouf", 60), ("sill L", 20), ("shelf", 120), ("floor front", 250),
                 ("floor by plant", 10)]
    for where, yaw in pacifiers:
        r.candidate(2, "pacifier", spot[where], yaw, where=where)

    def dressing(k, rug, blanket, curtain, bins):
        g = f"env{k}"
        r.place("RugRound", (.15, F + .006, .05), group=g, override={"MeshRenderer": {"materials": [rug]}})
        r.place("CribBlanket", cr(-.47, .465 + .03, 0), group=g, override={"MeshRenderer": {"materials": [blanket]}})
        for x in (-.72, .72):
            r.place("Curtain", win(x, .92 - 1.06, -.1), group=g,
                    override={"MeshRenderer": {"materials": [curtain]}})
        for node in r.nodes[g][-2:]:
            node["scale"] = [1, .8, 1]
        for where, colour in bins:
            p = spot[where]
            r.place("NurseryBin", (p[0], p[1] + .14, p[2]), cb.yaw() if "cubby" in where else ct.yaw(), group=g,
                    override={"MeshRenderer": {"materials": [colour]}})

    # Clutter: toys that crowd the surfaces, more of them on a more crowded level.
    def clutter(k, pieces):
        for template, pos, yaw in pieces[:2 * level["clutter"]]:
            r.place(template, pos, yaw, group=f"env{k}")

    dressing(0, "FabricSky", "FabricLavender", "FabricSky", [("cubby 3", "FabricSage"), ("ct low L", "FabricRose")])
    clutter(0, [("Bunny", cr(.42, .465, .1), 170), ("ToyBlocks", (.65, F + .012, -.3), 25),
                ("StackingRings", cb(-.05, .8, 0), 0), ("BookStack", cb(.39, .415, 0), cb.yaw()),
                ("Bunny", (-1.45, F, -1.05), 120), ("ToyBlocks", ct(.2, .465, -.05), 60),
                ("StackingRings", (1.0, F, .85), 0), ("Ball", (-.75, F, .35), 0)])

    dressing(1, "FabricRose", "FabricSky", "FabricPink", [("cubby 1", "FabricSky"), ("ct low R", "FabricSage")])
    clutter(1, [("StackingRings", cr(.05, .465, -.08), 0), ("Bunny", ct(.22, .99, .02), 200),
                ("ToyBlocks", cb(.39, .8, 0), -20), ("BookStack", cb(.39, .03, 0), cb.yaw()),
                ("Ball", (.35, F, -.6), 0), ("Bunny", (1.35, F, .95), 230), ("ToyBlocks", (-.95, F, .3), 10),
                ("StackingRings", ct(-.2, .465, -.05), 0)])

    dressing(2, "FabricSage", "FabricPink", "FabricLavender", [("cubby 2", "FabricRose"), ("ct low L", "FabricSky")])
    clutter(2, [("Bunny", cr(.3, .465, .1), 160), ("ToyBlocks", cb(0, .415, 0), 15),
                ("StackingRings", ct(-.22, .99, .02), 0), ("BookStack", cb(.39, .415, 0), cb.yaw()),
                ("Ball", (.7, F, .75), 0), ("Bunny", (-1.4, F, -1.05), 100), ("ToyBlocks", (.15, F + .012, .55), 40),
                ("StackingRings", cb(-.05, .8, 0), 0)])
    moving_things(r, cr)
    return r


def moving_things(room, crib_frame):
    """The mobile over the crib, turning slowly."""
    arm_top = crib_frame(-.62, 1.62, .33)
    hangers = []
    for i, (shape, size, mat) in enumerate((("sphere", (.12, .12, .12), "NurseryMoon"),
                                             ("cone", (.12, .12, .12), "NurseryStar"),
                                             ("sphere", (.1, .1, .1), "FabricPink"),
                                             ("cone", (.12, .12, .12), "FabricSky"))):
        x, z = ((.22, 0), (0, .22), (-.22, 0), (0, -.22))[i]
        hangers.append(prim("String", "cylinder", (x, -.1, z), (.006, .1, .006), "WoodWhite"))
        hangers.append(prim("Charm", shape, (x, -.26, z), size, mat))
    room.inline({"name": "Mobile", "position": [arm_top[0], arm_top[1], arm_top[2]], "children": [
        prim("Pole", "cylinder", (0, -.35, 0), (.03, .35, .03), "NurseryMint"),
        prim("Arm", "cube", (.3, 0, -.15), (.62, .03, .03), "NurseryMint", rot=[0, 26, 0]),
        {"name": "Hub", "position": [.58, -.02, -.3],
         "components": [{"type": "Rotate", "rotateDirection": [0, 1, 0], "speed": .6}],
         "children": [prim("Cross", "cube", (0, 0, 0), (.46, .015, .015), "NurseryMint"),
                      prim("Cross", "cube", (0, 0, 0), (.015, .015, .46), "NurseryMint")] + hangers}]})
