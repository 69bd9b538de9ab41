"""Materials, composite meshes (candidates, curtains) and furniture/decor templates."""
from geom import scale_for, part_bounds, merge, rnd


class Registry(dict):
    """Names every generator shares: a name defined twice, differently, stops the run instead of
    one room's thing silently replacing another's."""

    def __init__(self, what, entries=()):
        super().__init__()
        self.what = what
        self.update(entries)

    def __setitem__(self, name, value):
        if name in self and self[name] is not value and self[name] != value:
            raise SystemExit(f"{self.what} {name!r} is defined twice, differently")
        super().__setitem__(name, value)

    def update(self, *args, **entries):
        for name, value in dict(*args, **entries).items():
            self[name] = value

    def setdefault(self, name, value=None):
        if name not in self:
            self[name] = value
        return self[name]


# ---------------------------------------------------------------- materials
MATERIALS = Registry("material", {
    # room shells
    "FloorOak": [0.76, 0.58, 0.40], "FloorSeam": [0.60, 0.44, 0.30], "FloorBirch": [0.86, 0.74, 0.58],
    "FloorBirchSeam": [0.72, 0.60, 0.46], "RoomBase": [0.36, 0.28, 0.24],
    "WallPeach": [0.97, 0.88, 0.78], "WallPeachLower": [0.80, 0.62, 0.52],
    "WallMint": [0.82, 0.91, 0.86], "WallMintLower": [0.56, 0.72, 0.66],
    "Skirting": [0.96, 0.95, 0.92],
    # wood and metal
    "WoodWalnut": [0.50, 0.33, 0.22], "WoodHoney": [0.82, 0.63, 0.42], "WoodWhite": [0.94, 0.93, 0.89],
    "WoodPine": [0.90, 0.78, 0.58], "WoodGrey": [0.62, 0.64, 0.66],
    "MetalBlack": [0.16, 0.16, 0.18], "Brass": [0.86, 0.68, 0.30], "Chrome": [0.78, 0.80, 0.82],
    # fabrics
    "FabricTeal": [0.20, 0.50, 0.54], "FabricTealLight": [0.28, 0.60, 0.63], "FabricMustard": [0.90, 0.68, 0.24],
    "FabricCream": [0.95, 0.91, 0.82], "FabricGrey": [0.58, 0.60, 0.64], "FabricRose": [0.88, 0.55, 0.60],
    "FabricNavy": [0.20, 0.27, 0.48], "FabricSage": [0.55, 0.68, 0.50], "FabricTerracotta": [0.80, 0.42, 0.30],
    "FabricLavender": [0.68, 0.62, 0.84], "FabricPink": [0.96, 0.70, 0.76], "FabricSky": [0.55, 0.75, 0.92],
    "FabricWhite": [0.97, 0.97, 0.96], "FabricPlum": [0.52, 0.28, 0.45], "FabricOlive": [0.55, 0.55, 0.28],
    # things
    "Lampshade": [0.99, 0.94, 0.80], "Bulb": [1.0, 0.97, 0.85], "Glass": [0.72, 0.86, 0.96],
    "Screen": [0.10, 0.13, 0.18], "Terracotta": [0.78, 0.42, 0.28], "Soil": [0.30, 0.21, 0.15],
    "Leaf": [0.30, 0.60, 0.30], "LeafDark": [0.18, 0.44, 0.26], "LeafLight": [0.50, 0.74, 0.36],
    "Wicker": [0.78, 0.62, 0.38], "Yarn": [0.60, 0.42, 0.72], "YarnBlue": [0.35, 0.55, 0.85],
    "Orange": [0.98, 0.58, 0.12], "Grape": [0.48, 0.22, 0.52], "Banana": [0.98, 0.86, 0.30],
    "CeramicWhite": [0.96, 0.96, 0.95], "CeramicTeal": [0.30, 0.62, 0.66], "CeramicYellow": [0.96, 0.82, 0.38],
    "FlowerPink": [0.96, 0.50, 0.62], "FlowerYellow": [0.99, 0.84, 0.26], "FlowerWhite": [0.98, 0.98, 0.96],
    "PaintSky": [0.56, 0.78, 0.94], "PaintHill": [0.44, 0.70, 0.40], "PaintHillDark": [0.30, 0.56, 0.34],
    "PaintSun": [0.99, 0.82, 0.30], "PaintSea": [0.22, 0.48, 0.74], "PaintSand": [0.94, 0.84, 0.62],
    "PaintRed": [0.86, 0.32, 0.28], "PaintBlue": [0.28, 0.42, 0.72], "PaintYellow": [0.97, 0.80, 0.30],
    "PaintCanvas": [0.97, 0.95, 0.90], "ClockFace": [0.98, 0.97, 0.92],
    "ToyRed": [0.90, 0.25, 0.25], "ToyBlue": [0.25, 0.50, 0.90], "ToyYellow": [0.98, 0.80, 0.20],
    "ToyGreen": [0.30, 0.72, 0.35], "Paper": [0.97, 0.95, 0.88], "Magazine1": [0.90, 0.40, 0.35],
    "Magazine2": [0.35, 0.60, 0.80], "Magazine3": [0.95, 0.85, 0.45],
    "BookSpine1": [0.25, 0.40, 0.65], "BookSpine2": [0.30, 0.58, 0.42], "BookSpine3": [0.85, 0.70, 0.30],
    "BookSpine4": [0.55, 0.32, 0.50], "BookSpine5": [0.90, 0.50, 0.30], "BookSpine6": [0.40, 0.45, 0.50],
    "BoxBlue": [0.52, 0.68, 0.82], "BoxCream": [0.93, 0.88, 0.78], "BoxPink": [0.93, 0.70, 0.72],
    "Laptop": [0.70, 0.72, 0.76], "Mattress": [0.97, 0.97, 0.95],
    # candidates
    "CupBlue": [0.33, 0.64, 0.86], "Coffee": [0.42, 0.25, 0.14], "Porcelain": [0.98, 0.98, 0.98],
    "BookRed": [0.80, 0.17, 0.17], "BookPages": [0.98, 0.95, 0.84], "BookGold": [0.96, 0.76, 0.22],
    "AppleRed": [0.88, 0.12, 0.10], "AppleStem": [0.42, 0.26, 0.12], "AppleLeaf": [0.30, 0.70, 0.25],
    "TeddyFur": [0.66, 0.42, 0.22], "TeddyTan": [0.94, 0.79, 0.58], "TeddyBow": [0.86, 0.18, 0.30],
    "TeddyEye": [0.08, 0.06, 0.05],
    "CandleWax": [0.99, 0.95, 0.84], "CandleFlame": [1.0, 0.72, 0.16], "CandleHolder": [0.86, 0.66, 0.28],
    "CandleWick": [0.15, 0.12, 0.10],
    "BottleGlass": [0.20, 0.60, 0.32], "BottleCork": [0.72, 0.52, 0.32], "BottleLabel": [0.98, 0.95, 0.86],
    "BottleDot": [0.86, 0.20, 0.20],
})


# ---------------------------------------------------------------- composite meshes
def P(shape, pos, size, slot=0, rot=None):
    part = {"shape": shape, "position": rnd(pos), "scale": rnd(scale_for(shape, size)), "slot": slot}
    if rot:
        part["rotation"] = rnd(rot)
    return part


def mesh_bounds(parts):
    return merge([part_bounds(p["shape"], p["position"], p.get("rotation", (0, 0, 0)), p["scale"]) for p in parts])


MESHES = Registry("mesh")

MESHES["cup"] = [
    P("cylinder", (0, .01, 0), (.30, .02), 2),            # saucer
    P("cylinder", (0, .026, 0), (.16, .014), 2),          # saucer well rim
    P("sphere", (0, .09, 0), (.22, .12, .22), 0),         # round bottom of the bowl
    P("cylinder", (0, .038, 0), (.12, .02), 0),           # foot
    P("cylinder", (0, .15, 0), (.22, .10), 0),            # wall of the cup
    P("cylinder", (0, .15, 0), (.226, .026), 2),          # white band
    P("cylinder", (0, .2, 0), (.19, .006), 1),            # coffee
    P("torus", (.128, .145, 0), (.11, .11, .11), 0, (90, 0, 0)),  # handle
]

MESHES["book"] = [  # standing: spine toward -z, covers on +-x
    P("cube", (0, .18, .005), (.064, .34, .25), 1),       # pages
    P("cube", (-.0355, .18, 0), (.009, .36, .27), 0),     # back cover
    P("cube", (.0355, .18, 0), (.009, .36, .27), 0),      # front cover
    P("cube", (0, .18, -.128), (.08, .36, .014), 0),      # spine
    P("cube", (0, .07, -.136), (.083, .018, .005), 2),    # spine bands
    P("cube", (0, .29, -.136), (.083, .018, .005), 2),
    P("cube", (.0405, .25, .01), (.004, .09, .15), 2),    # cover label
    P("cube", (.0405, .075, -.05), (.004, .05, .03), 2),  # cover corner stamp
]

MESHES["apple"] = [
    P("sphere", (0, .105, 0), (.23, .2, .22), 0),
    P("sphere", (-.048, .13, 0), (.15, .15, .15), 0),     # the two shoulders
    P("sphere", (.048, .13, 0), (.15, .15, .15), 0),
    P("cylinder", (.006, .23, 0), (.018, .08), 1, (0, 0, -12)),  # stalk
    P("sphere", (.05, .24, 0), (.085, .012, .042), 2, (0, 0, 28)),  # leaf
]

MESHES["teddy"] = [  # sitting, facing -z
    P("sphere", (0, .14, 0), (.22, .25, .19), 0),          # body
    P("sphere", (0, .13, -.078), (.14, .15, .05), 1),      # belly
    P("sphere", (-.065, .045, -.05), (.095, .085, .13), 0),  # legs
    P("sphere", (.065, .045, -.05), (.095, .085, .13), 0),
    P("sphere", (-.065, .045, -.113), (.06, .05, .012), 1),  # foot pads
    P("sphere", (.065, .045, -.113), (.06, .05, .012), 1),
    P("capsule", (-.12, .16, -.02), (.068, .17), 0, (0, 0, -22)),  # arms
    P("capsule", (.12, .16, -.02), (.068, .17), 0, (0, 0, 22)),
    P("sphere", (0, .34, 0), (.2, .18, .18), 0),           # head
    P("sphere", (-.078, .42, .01), (.075, .075, .045), 0),  # ears
    P("sphere", (.078, .42, .01), (.075, .075, .045), 0),
    P("sphere", (-.078, .42, -.014), (.045, .045, .012), 1),
    P("sphere", (.078, .42, -.014), (.045, .045, .012), 1),
    P("sphere", (0, .318, -.08), (.09, .065, .06), 1),     # muzzle
    P("sphere", (0, .334, -.108), (.036, .026, .02), 3),   # nose
    P("sphere", (-.04, .372, -.084), (.026, .026, .012), 3),  # eyes
    P("sphere", (.04, .372, -.084), (.026, .026, .012), 3),
    P("sphere", (-.034, .255, -.06), (.058, .042, .022), 2),  # bow
    P("sphere", (.034, .255, -.06), (.058, .042, .022), 2),
    P("sphere", (0, .255, -.066), (.028, .028, .022), 2),
]

MESHES["candle"] = [
    P("cylinder", (0, .01, 0), (.2, .02), 2),              # dish
    P("torus", (0, .022, 0), (.2, .2, .2), 2),             # dish rim
    P("torus", (.125, .03, 0), (.07, .07, .07), 2, (90, 0, 0)),  # finger ring
    P("cylinder", (0, .04, 0), (.125, .04), 2),            # socket
    P("cylinder", (0, .175, 0), (.1, .27), 0),             # wax
    P("capsule", (.046, .26, -.02), (.026, .08), 0),       # drip
    P("cylinder", (0, .323, 0), (.008, .03), 3),           # wick
    P("sphere", (0, .355, 0), (.046, .07, .046), 1),       # flame
    P("cone", (0, .4, 0), (.04, .05), 1),
]

MESHES["bottle"] = [
    P("cylinder", (0, .11, 0), (.13, .22), 0),             # body
    P("sphere", (0, .22, 0), (.13, .1, .13), 0),           # shoulder
    P("cylinder", (0, .3, 0), (.05, .1), 0),               # neck
    P("cylinder", (0, .345, 0), (.058, .015), 0),          # lip
    P("cylinder", (0, .37, 0), (.042, .05), 1),            # cork
    P("cylinder", (0, .1, 0), (.134, .09), 2),             # label
    P("sphere", (0, .1, -.068), (.045, .035, .01), 3),     # label mark
]

# Single-slot decor composites: their colour comes from the renderer's one material.
# A pleated curtain of inward-facing quads: it hangs from its top at y = 1.32 and vanishes from behind.
MESHES["curtain"] = [P("quad", (-.135 + i * .09, .66, 0), (.095, 1.32), 0, (0, 28 if i % 2 else -28, 0))
                     for i in range(4)] + [P("quad", (0, 1.29, -.03), (.38, .07), 0)]

CANDIDATES = Registry("findable kind", {  # kind -> (template name, mesh, materials per slot)
    "cup": ("Cup", "cup", ["CupBlue", "Coffee", "Porcelain"]),
    "book": ("Book", "book", ["BookRed", "BookPages", "BookGold"]),
    "apple": ("Apple", "apple", ["AppleRed", "AppleStem", "AppleLeaf"]),
    "teddy": ("Teddy", "teddy", ["TeddyFur", "TeddyTan", "TeddyBow", "TeddyEye"]),
    "candle": ("Candle", "candle", ["CandleWax", "CandleFlame", "CandleHolder", "CandleWick"]),
    "bottle": ("Bottle", "bottle", ["BottleGlass", "BottleCork", "BottleLabel", "BottleDot"]),
})


def candidate_template(kind):
    name, mesh, mats = CANDIDATES[kind]
    lo, hi = mesh_bounds(MESHES[mesh])
    size = [hi[i] - lo[i] for i in range(3)]
    centre = [(hi[i] + lo[i]) / 2 for i in range(3)]
    return {
        "name": name,
        "components": [
            {"type": "MeshRenderer", "mesh": mesh, "materials": mats},
            {"type": "BoxCollider", "center": rnd(centre, 3), "size": rnd(size, 3)},
        ],
        "children": [
            # Shown where the object was once it is found.
            {"name": "Ghost", "active": False, "position": rnd(centre, 3), "scale": 0.09,
             "components": [{"type": "SpriteRenderer", "sprite": "star", "billboard": True,
                             "color": [1, 0.95, 0.6, 1]}]},
        ],
    }


# ---------------------------------------------------------------- multi-object templates
class T:
    """A template whose root holds primitives as children (or a renderer itself)."""

    def __init__(self, name, root=None):
        self.name = name
        self.root = root  # (shape or mesh, size-or-None, material, pos, rot) for a root renderer
        self.children = []
        self.count = {}

    def add(self, label, shape, pos, size, mat, rot=None):
        n = self.count.get(label, 0)
        self.count[label] = n + 1
        name = label if n == 0 else f"{label} ({n})"
        node = {"name": name, "position": rnd(pos)}
        if rot and any(rot):
            node["rotation"] = rnd(rot)
        node["scale"] = rnd(scale_for(shape, size))
        node["components"] = [{"type": "MeshRenderer", "mesh": shape, "materials": [mat]}]
        self.children.append(node)
        return self

    def box(self, label, pos, size, mat, rot=None):
        return self.add(label, "cube", pos, size, mat, rot)

    def cyl(self, label, pos, d, h, mat, rot=None):
        return self.add(label, "cylinder", pos, (d, h), mat, rot)

    def sph(self, label, pos, size, mat, rot=None):
        return self.add(label, "sphere", pos, size, mat, rot)

    root_scale = None

    def json(self):
        node = {"name": self.name}
        if self.root_scale:
            node["scale"] = rnd(self.root_scale)
        if self.root:
            node["components"] = [self.root]
        if self.children:
            node["children"] = self.children
        return node

    def prims(self):
        """(shape, pos, rot, scale) of every primitive, for overlap checks."""
        out = []
        for c in self.children:
            out.append((c["name"], c["components"][0]["mesh"], c["position"], c.get("rotation", [0, 0, 0]), c["scale"]))
        return out


FURNITURE = Registry("template")


def furniture(fn):
    t = fn()
    FURNITURE[t.name] = t
    return fn


@furniture
def sofa():
    t = T("Sofa")
    for x in (-.78, .78):
        for z in (-.3, .3):
            t.cyl("Leg", (x, .04, z), .05, .08, "WoodWalnut")
    t.box("Base", (0, .2, 0), (1.7, .24, .75), "FabricTeal")
    t.box("Seat", (-.38, .38, -.09), (.74, .12, .55), "FabricTealLight")
    t.box("Seat", (.38, .38, -.09), (.74, .12, .55), "FabricTealLight")
    t.box("Back", (0, .58, .275), (1.7, .52, .2), "FabricTeal")
    t.box("Back cushion", (-.38, .62, .12), (.72, .34, .12), "FabricTealLight", (-8, 0, 0))
    t.box("Back cushion", (.38, .62, .12), (.72, .34, .12), "FabricTealLight", (-8, 0, 0))
    t.box("Arm", (-.78, .49, 0), (.16, .34, .77), "FabricTeal")
    t.box("Arm", (.78, .49, 0), (.16, .34, .77), "FabricTeal")
    return t


@furniture
def armchair():
    t = T("Armchair")
    for x in (-.36, .36):
        for z in (-.32, .32):
            t.cyl("Leg", (x, .05, z), .05, .1, "WoodWalnut")
    t.box("Base", (0, .22, 0), (.86, .24, .8), "FabricMustard")
    t.box("Seat", (0, .4, -.08), (.58, .12, .6), "FabricCream")
    t.box("Back", (0, .62, .3), (.86, .6, .2), "FabricMustard")
    t.box("Arm", (-.36, .5, 0), (.14, .32, .8), "FabricMustard")
    t.box("Arm", (.36, .5, 0), (.14, .32, .8), "FabricMustard")
    return t


@furniture
def coffee_table():
    t = T("CoffeeTable")
    t.box("Top", (0, .4, 0), (1.0, .05, .55), "WoodHoney")
    for x in (-.45, .45):
        for z in (-.225, .225):
            t.box("Leg", (x, .1875, z), (.05, .375, .05), "WoodWalnut")
    t.box("Shelf", (0, .12, 0), (.86, .03, .45), "WoodWalnut")
    return t


@furniture
def bookshelf():
    t = T("Bookshelf")
    for x in (-.485, .485):
        t.box("Side", (x, .95, 0), (.03, 1.9, .34), "WoodHoney")
    t.box("Back", (0, .95, .16), (.94, 1.88, .02), "WoodPine")
    for y in (.045, .505, .965, 1.425):
        t.box("Board", (0, y, -.01), (.94, .03, .32), "WoodHoney")
    t.box("Top", (0, 1.885, 0), (1.0, .03, .34), "WoodHoney")
    return t


@furniture
def sideboard():
    t = T("Sideboard")  # 1.6 wide: two closed cupboards and an open middle
    for x in (-.74, .74):
        for z in (-.17, .17):
            t.cyl("Leg", (x, .04, z), .04, .08, "WoodWalnut")
    t.box("Top", (0, .56, 0), (1.6, .04, .45), "WoodWalnut")
    t.box("Bottom", (0, .1, 0), (1.56, .04, .43), "WoodWalnut")
    for x in (-.78, .78):
        t.box("Side", (x, .33, 0), (.04, .42, .45), "WoodWalnut")
    t.box("Back", (0, .33, .205), (1.52, .42, .02), "WoodWalnut")
    for x in (-.22, .22):
        t.box("Divider", (x, .33, 0), (.03, .42, .41), "WoodWalnut")
    for x in (-.5, .5):
        t.box("Door", (x, .33, -.215), (.52, .4, .02), "WoodHoney")
    for x in (-.3, .3):
        t.sph("Knob", (x, .33, -.232), .03, "Brass")
    return t


@furniture
def tv():
    t = T("TV")
    t.box("Stand", (0, .01, 0), (.34, .02, .16), "MetalBlack")
    t.box("Neck", (0, .07, .01), (.05, .1, .03), "MetalBlack")
    t.box("Frame", (0, .38, .01), (.96, .56, .04), "MetalBlack")
    t.add("Screen", "quad", (0, .38, -.0105), (.9, .5), "Screen")
    return t


@furniture
def side_table():
    t = T("SideTable")
    t.cyl("Top", (0, .545, 0), .5, .03, "WoodWalnut")
    t.cyl("Pole", (0, .28, 0), .05, .5, "WoodWalnut")
    t.cyl("Foot", (0, .015, 0), .3, .03, "WoodWalnut")
    return t


@furniture
def table_lamp():
    t = T("TableLamp")
    t.cyl("Base", (0, .015, 0), .15, .03, "Brass")
    t.cyl("Stem", (0, .16, 0), .025, .26, "Brass")
    t.cyl("Shade", (0, .37, 0), .28, .22, "Lampshade")
    t.cyl("Shade top", (0, .481, 0), .2, .002, "Lampshade")
    return t


@furniture
def floor_lamp():
    t = T("FloorLamp")
    t.cyl("Base", (0, .015, 0), .3, .03, "MetalBlack")
    t.cyl("Pole", (0, .73, 0), .03, 1.42, "MetalBlack")
    t.cyl("Shade", (0, 1.5, 0), .42, .3, "Lampshade")
    return t


@furniture
def desk_lamp():
    t = T("DeskLamp")  # leans toward its -z
    t.cyl("Base", (0, .012, 0), .14, .024, "ToyBlue")
    t.cyl("Arm", (0, .13, .03), .022, .24, "ToyBlue", (-15, 0, 0))
    t.cyl("Arm", (0, .28, -.03), .022, .16, "ToyBlue", (-60, 0, 0))
    t.add("Shade", "cone", (0, .27, -.11), (.14, .12), "ToyBlue", (-30, 0, 0))
    return t


@furniture
def plant():
    t = T("Plant")
    t.cyl("Pot", (0, .17, 0), .32, .34, "Terracotta")
    t.cyl("Rim", (0, .33, 0), .35, .05, "Terracotta")
    t.cyl("Soil", (0, .356, 0), .3, .004, "Soil")
    t.cyl("Trunk", (0, .6, 0), .04, .5, "WoodWalnut")
    t.sph("Leaves", (0, .98, 0), (.5, .46, .5), "Leaf")
    t.sph("Leaves", (.14, .84, .08), (.34, .3, .34), "LeafDark")
    t.sph("Leaves", (-.12, .8, -.1), (.32, .28, .32), "LeafLight")
    t.sph("Leaves", (-.05, 1.15, .06), (.3, .28, .3), "LeafDark")
    return t


@furniture
def small_plant():
    t = T("SmallPlant")
    t.cyl("Pot", (0, .06, 0), .14, .12, "CeramicWhite")
    t.sph("Leaves", (0, .18, 0), (.2, .16, .2), "Leaf")
    t.sph("Leaves", (.04, .24, .02), (.12, .12, .12), "LeafLight")
    return t


@furniture
def succulent():
    t = T("Succulent")
    t.cyl("Pot", (0, .05, 0), .12, .1, "Terracotta")
    for i, (x, z) in enumerate(((0, 0), (.03, .02), (-.03, .01), (0, -.03))):
        t.add("Leaf", "cone", (x, .13, z), (.05, .08), "LeafLight" if i % 2 else "Leaf", (x * 300, 0, -z * 300))
    return t


def picture(name, art):
    # Flat, inward-facing quads: like the wall they hang on, they vanish when seen from behind.
    t = T(name)
    t.add("Frame", "quad", (0, 0, -.004), (.54, .42), "WoodWalnut")
    t.add("Canvas", "quad", (0, 0, -.008), (.46, .34), art[0])
    for label, pos, size, mat in art[1]:
        t.add(label, "quad", (pos[0], pos[1], -.012), size, mat)
    return t


FURNITURE["PictureHills"] = picture("PictureHills", ("PaintSky", [
    ("Hill", (-.09, -.1), (.28, .12), "PaintHill"), ("Hill", (.11, -.12), (.24, .09), "PaintHillDark"),
    ("Sun", (.13, .08), (.07, .07), "PaintSun")]))
FURNITURE["PictureSea"] = picture("PictureSea", ("PaintSky", [
    ("Sea", (0, -.07), (.46, .1), "PaintSea"), ("Sand", (0, -.145), (.46, .05), "PaintSand"),
    ("Sail", (-.06, .0), (.06, .1), "PaintCanvas"), ("Sun", (.14, .1), (.06, .06), "PaintSun")]))
FURNITURE["PictureBlocks"] = picture("PictureBlocks", ("PaintCanvas", [
    ("Block", (-.11, .05), (.16, .16), "PaintRed"), ("Block", (.1, .07), (.12, .12), "PaintYellow"),
    ("Block", (.02, -.1), (.3, .08), "PaintBlue")]))


@furniture
def window():
    # Bottom centre on the wall plane, facing -z. Glass and frame are inward-facing quads (gone when
    # the wall is seen from behind); the sill is a real ledge that things can stand on.
    t = T("Window")
    w, h = 1.1, .8
    t.add("Pane", "quad", (0, h / 2, -.004), (w - .06, h - .06), "Glass")
    for label, pos, size in (("Frame", (0, h - .025), (w, .05)), ("Frame", (0, .025), (w, .05)),
                             ("Frame", (-w / 2 + .025, h / 2), (.05, h - .1)),
                             ("Frame", (w / 2 - .025, h / 2), (.05, h - .1)),
                             ("Mullion", (0, h / 2), (.035, h - .1)), ("Transom", (0, h * .62), (w - .1, .035))):
        t.add(label, "quad", (pos[0], pos[1], -.008), size, "WoodWhite")
    t.add("Sill", "quad", (0, 0, -.13), (w + .14, .26), "WoodWhite", (90, 0, 0))
    t.add("Sill edge", "quad", (0, -.02, -.26), (w + .14, .04), "WoodWhite")
    return t


@furniture
def wall_clock():
    t = T("WallClock")
    t.add("Case", "quad", (0, 0, -.004), (.34, .34), "WoodHoney")
    t.add("Face", "quad", (0, 0, -.008), (.28, .28), "ClockFace")
    t.add("Hour hand", "quad", (-.03, .02, -.014), (.09, .016), "MetalBlack", (0, 0, -30))
    t.add("Minute hand", "quad", (.02, .05, -.016), (.014, .12), "PaintRed", (0, 0, -20))
    for k in range(12):
        import math
        r = .11
        x, y = r * math.sin(math.radians(k * 30)), r * math.cos(math.radians(k * 30))
        t.add("Tick", "quad", (x, y, -.012), (.012, .03 if k % 3 == 0 else .016), "MetalBlack", (0, 0, -k * 30))
    return t


@furniture
def dresser():
    t = T("Dresser")
    for x in (-.44, .44):
        for z in (-.17, .17):
            t.cyl("Leg", (x, .03, z), .05, .06, "WoodHoney")
    t.box("Body", (0, .43, 0), (1.0, .74, .45), "WoodWhite")
    t.box("Top", (0, .815, 0), (1.04, .03, .48), "WoodHoney")
    for y in (.21, .43, .65):
        t.box("Drawer", (0, y, -.232), (.92, .19, .016), "WoodWhite")
        for x in (-.24, .24):
            t.sph("Knob", (x, y, -.248), .035, "Brass")
    return t


@furniture
def ottoman():
    t = T("Ottoman")
    t.cyl("Body", (0, .18, 0), .52, .36, "FabricGrey")
    t.cyl("Top", (0, .365, 0), .48, .01, "FabricCream")
    return t


@furniture
def basket():
    t = T("Basket")
    t.cyl("Body", (0, .14, 0), .4, .28, "Wicker")
    t.add("Rim", "torus", (0, .28, 0), (.42, .6, .42), "WoodHoney")
    t.sph("Yarn", (-.07, .25, .04), .16, "Yarn")
    t.sph("Yarn", (.08, .24, -.05), .14, "YarnBlue")
    return t


@furniture
def vase_flowers():
    t = T("VaseFlowers")
    t.cyl("Vase", (0, .1, 0), .12, .2, "CeramicTeal")
    t.cyl("Neck", (0, .215, 0), .08, .03, "CeramicTeal")
    for i, (x, z, y) in enumerate(((0, 0, .36), (.06, .02, .32), (-.05, .03, .33), (.01, -.06, .31))):
        t.cyl("Stem", (x / 2, .27, z / 2), .008, .12, "LeafDark", (z * 200, 0, -x * 200))
        t.sph("Flower", (x, y, z), .07, ("FlowerPink", "FlowerYellow", "FlowerWhite", "FlowerPink")[i])
    return t


@furniture
def vase_tall():
    t = T("VaseTall")
    t.sph("Belly", (0, .1, 0), (.16, .2, .16), "CeramicYellow")
    t.cyl("Neck", (0, .23, 0), .07, .1, "CeramicYellow")
    return t


@furniture
def storage_box():
    t = T("StorageBox")
    t.box("Box", (0, .09, 0), (.3, .18, .24), "BoxBlue")
    t.box("Lid", (0, .19, 0), (.31, .02, .25), "BoxCream")
    return t


@furniture
def photo_frame():
    t = T("PhotoFrame")
    t.box("Frame", (0, .09, 0), (.14, .18, .02), "WoodWalnut", (-10, 0, 0))
    t.box("Photo", (0, .09, -.011), (.11, .15, .004), "PaintSky", (-10, 0, 0))
    return t


def book_row(name, colours, lean=False):
    t = T(name)
    x = 0.0
    for i, c in enumerate(colours):
        w = .05 + (i % 3) * .012
        h = .26 + ((i * 7) % 4) * .025
        t.box("Book", (x + w / 2, h / 2, 0), (w, h, .2), c)
        x += w + .004
    if lean:
        t.box("Book", (x + .09, .14, 0), (.05, .3, .2), colours[0], (0, 0, -25))
    # shift so the row is centred on x = 0
    width = x
    for c in t.children:
        c["position"][0] = rnd(c["position"][0] - width / 2)
    return t


FURNITURE["BookRowA"] = book_row("BookRowA", ["BookSpine1", "BookSpine3", "BookSpine2", "BookSpine4", "BookSpine6"])
FURNITURE["BookRowB"] = book_row("BookRowB", ["BookSpine5", "BookSpine2", "BookSpine6", "BookSpine1"], lean=True)
FURNITURE["BookRowC"] = book_row("BookRowC", ["BookSpine4", "BookSpine1", "BookSpine3", "BookSpine5", "BookSpine2", "BookSpine6"])


@furniture
def book_stack():
    t = T("BookStack")
    y = 0
    for c, w, d, a in (("BookSpine1", .3, .22, 0), ("BookSpine3", .27, .2, 8), ("BookSpine2", .24, .18, -6)):
        t.box("Book", (0, y + .025, 0), (w, .05, d), c, (0, a, 0))
        y += .05
    return t


@furniture
def magazines():
    t = T("Magazines")
    for i, (c, a) in enumerate((("Magazine1", 0), ("Magazine2", 14), ("Magazine3", -9))):
        t.box("Magazine", (i * .02, .006 + i * .012, i * .01), (.22, .01, .3), c, (0, a, 0))
    return t


@furniture
def fruit_bowl():
    t = T("FruitBowl")
    t.cyl("Foot", (0, .015, 0), .1, .03, "CeramicWhite")
    t.sph("Bowl", (0, .07, 0), (.32, .1, .32), "CeramicWhite")
    t.sph("Orange", (-.05, .13, .02), .09, "Orange")
    t.sph("Orange", (.06, .13, -.03), .09, "Orange")
    t.add("Banana", "capsule", (.01, .15, .07), (.05, .2), "Banana", (0, 20, 80))
    t.sph("Grapes", (-.02, .16, -.06), (.08, .06, .08), "Grape")
    return t


@furniture
def toy_blocks():
    t = T("ToyBlocks")
    t.box("Block", (0, .04, 0), .08, "ToyRed", (0, 10, 0))
    t.box("Block", (.09, .04, .02), .08, "ToyBlue", (0, -12, 0))
    t.box("Block", (.045, .12, .01), .08, "ToyYellow", (0, 30, 0))
    t.add("Roof", "cone", (.045, .2, .01), (.09, .08), "ToyGreen")
    return t


@furniture
def ball():
    t = T("Ball")
    t.sph("Ball", (0, .09, 0), .18, "ToyBlue")
    t.add("Stripe", "torus", (0, .09, 0), (.19, .3, .19), "ToyYellow", (0, 0, 90))
    return t


@furniture
def alarm_clock():
    t = T("AlarmClock")
    t.cyl("Body", (0, .09, 0), .14, .05, "ToyRed", (90, 0, 0))
    t.cyl("Face", (0, .09, -.026), .11, .003, "ClockFace", (90, 0, 0))
    t.sph("Bell", (-.05, .165, 0), .05, "Brass")
    t.sph("Bell", (.05, .165, 0), .05, "Brass")
    t.box("Foot", (-.04, .01, 0), (.02, .02, .03), "MetalBlack")
    t.box("Foot", (.04, .01, 0), (.02, .02, .03), "MetalBlack")
    return t


@furniture
def bunny():
    t = T("Bunny")  # a plush that is clearly not a bear: white, long ears
    t.sph("Body", (0, .08, 0), (.14, .16, .12), "FabricWhite")
    t.sph("Head", (0, .2, 0), (.11, .1, .1), "FabricWhite")
    t.add("Ear", "capsule", (-.025, .29, .01), (.03, .12), "FabricPink", (0, 0, 10))
    t.add("Ear", "capsule", (.025, .29, .01), (.03, .12), "FabricPink", (0, 0, -10))
    return t


@furniture
def laptop():
    t = T("Laptop")
    t.box("Base", (0, .01, 0), (.34, .02, .24), "Laptop")
    t.box("Lid", (0, .12, .13), (.34, .22, .012), "Laptop", (-12, 0, 0))
    t.add("Screen", "quad", (0, .12, .123), (.3, .18), "Screen", (-12, 0, 0))
    return t


# ---------------------------------------------------------------- bedroom furniture
@furniture
def bed():
    t = T("Bed")  # head against +z, 1.5 wide, 2.0 long
    for x in (-.72, .72):
        for z in (-.95, .95):
            t.box("Leg", (x, .06, z), (.06, .12, .06), "WoodWhite")
    t.box("Frame", (0, .2, 0), (1.5, .16, 2.0), "WoodWhite")
    t.box("Mattress", (0, .36, -.02), (1.42, .16, 1.9), "Mattress")
    t.box("Headboard", (0, .5, .97), (1.56, 1.0, .06), "WoodWhite")
    t.box("Headboard panel", (0, .62, .935), (1.3, .5, .02), "FabricGrey")
    t.box("Footboard", (0, .3, -.985), (1.56, .46, .05), "WoodWhite")
    return t


@furniture
def nightstand():
    t = T("Nightstand")  # open shelf below, drawer above
    for x in (-.2, .2):
        t.box("Side", (x, .275, 0), (.03, .55, .4), "WoodHoney")
    t.box("Top", (0, .535, 0), (.46, .03, .42), "WoodHoney")
    t.box("Shelf", (0, .1, 0), (.37, .03, .38), "WoodHoney")
    t.box("Back", (0, .3, .19), (.37, .4, .02), "WoodHoney")
    t.box("Drawer", (0, .43, -.005), (.37, .18, .39), "WoodWhite")
    t.sph("Knob", (0, .43, -.205), .03, "Brass")
    return t


@furniture
def wardrobe():
    t = T("Wardrobe")  # 1.0 wide, 0.55 deep, 1.75 high
    t.box("Body", (0, .895, 0), (1.0, 1.71, .55), "WoodGrey")
    t.box("Top", (0, 1.765, 0), (1.04, .03, .58), "WoodWhite")
    t.box("Plinth", (0, .03, 0), (.96, .06, .5), "WoodWhite")
    for x in (-.245, .245):
        t.box("Door", (x, .915, -.283), (.47, 1.61, .016), "WoodWhite")
    for x in (-.04, .04):
        t.box("Handle", (x, .95, -.3), (.02, .3, .02), "Chrome")
    return t


@furniture
def desk():
    t = T("Desk")  # 1.1 wide, 0.55 deep, 0.75 high
    t.box("Top", (0, .735, 0), (1.1, .03, .55), "WoodWhite")
    for x in (-.52, .52):
        for z in (-.24, .24):
            t.box("Leg", (x, .36, z), (.04, .72, .04), "MetalBlack")
    t.box("Drawer", (.3, .66, -.02), (.42, .12, .48), "WoodHoney")
    return t


@furniture
def chair():
    t = T("Chair")
    for x in (-.19, .19):
        for z in (-.19, .19):
            t.box("Leg", (x, .21, z), (.035, .42, .035), "WoodHoney")
    t.box("Seat", (0, .44, 0), (.44, .04, .44), "WoodHoney")
    t.box("Cushion", (0, .47, -.01), (.38, .03, .38), "FabricSky")
    for x in (-.19, .19):
        t.box("Post", (x, .68, .2), (.035, .46, .035), "WoodHoney")
    t.box("Back", (0, .8, .2), (.4, .16, .03), "WoodHoney")
    return t


@furniture
def wall_shelf():
    t = T("WallShelf")  # board on the wall plane (z = 0) standing out toward -z
    t.box("Board", (0, -.015, -.12), (.9, .03, .24), "WoodHoney")
    for x in (-.35, .35):
        t.box("Bracket", (x, -.08, -.01), (.03, .12, .02), "MetalBlack")
        t.box("Bracket", (x, -.035, -.08), (.03, .02, .14), "MetalBlack")
    return t


@furniture
def cubby_shelf():
    t = T("CubbyShelf")  # 2 x 2 open cells, 0.84 wide, 0.96 high, 0.35 deep
    for x in (-.405, .405):
        t.box("Side", (x, .48, 0), (.03, .96, .35), "WoodWhite")
    t.box("Divider", (0, .48, 0), (.03, .9, .35), "WoodWhite")
    for y in (.015, .48, .945):
        t.box("Board", (0, y, 0), (.78, .03, .35), "WoodWhite")
    t.box("Back", (0, .48, .17), (.78, .9, .01), "BoxCream")
    return t


@furniture
def toy_chest():
    t = T("ToyChest")
    t.box("Body", (0, .22, 0), (.6, .44, .4), "ToyBlue")
    t.box("Lid", (0, .465, 0), (.64, .05, .44), "WoodWhite")
    t.box("Stripe", (0, .22, -.201), (.6, .08, .004), "ToyYellow")
    return t


@furniture
def beanbag():
    t = T("Beanbag")
    t.sph("Bag", (0, .2, 0), (.7, .4, .7), "FabricPlum")
    t.sph("Dent", (0, .33, 0), (.42, .16, .42), "FabricPlum")
    return t


def rug_template(name, shape, size, border):
    # The rug's own colour is the root renderer's, so each room dressing can pick it.
    t = T(name, {"type": "MeshRenderer", "mesh": shape, "materials": ["FabricCream"]})
    t.root_scale = scale_for(shape, size)
    if shape == "cylinder":
        t.add("Border", "cylinder", (0, -.5, 0), (1.05, 2.0), border)
    else:
        t.box("Border", (0, -.3, 0), (1.0 + .06 / size[0], .8, 1.0 + .06 / size[2]), border)
    for c in t.children:  # the children live in the root's scaled space: sizes are relative
        pass
    return t


FURNITURE["RugRect"] = rug_template("RugRect", "cube", (2.2, .012, 1.5), "FabricCream")
FURNITURE["RugRound"] = rug_template("RugRound", "cylinder", (1.6, .012), "FabricCream")


def root_only(name, shape, size, mat):
    t = T(name, {"type": "MeshRenderer", "mesh": shape, "materials": [mat]})
    t.root_scale = scale_for(shape, size)
    return t


FURNITURE["Curtain"] = T("Curtain", {"type": "MeshRenderer", "mesh": "curtain", "materials": ["FabricRose"]})
FURNITURE["Cushion"] = root_only("Cushion", "sphere", (.4, .3, .13), "FabricMustard")
FURNITURE["Pillow"] = root_only("Pillow", "sphere", (.5, .14, .32), "FabricWhite")
FURNITURE["Duvet"] = root_only("Duvet", "cube", (1.48, .08, 1.45), "FabricPink")
FURNITURE["Duvet"].box("Turndown", (0, .15, .36), (1.005, .9, .2), "FabricWhite")
