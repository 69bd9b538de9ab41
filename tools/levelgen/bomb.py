"""The bomb levels: a cellar, a warehouse, a boiler room and a garage, each with three sets of bombs (a round bomb with a
fuse, a bundle of dynamite, a time bomb), loose crates and barrels that the blasts throw about, and
the effect templates of a blast, a fire and a defused bomb."""
from assets import T, FURNITURE, MESHES, MATERIALS, P, mesh_bounds
from geom import rnd, transform_point
from layout import Room, F, H, shell

ROOMS = {"Cellar", "Warehouse", "BoilerRoom", "Garage"}

MATERIALS.update({
    "StoneFloor": [0.52, 0.50, 0.48], "StoneSeam": [0.40, 0.38, 0.36], "WallStone": [0.72, 0.68, 0.62],
    "WallStoneLower": [0.50, 0.46, 0.42], "Concrete": [0.66, 0.67, 0.68], "ConcreteSeam": [0.52, 0.53, 0.55],
    "WallSteel": [0.74, 0.80, 0.84], "WallSteelLower": [0.42, 0.50, 0.58],
    "CrateWood": [0.78, 0.58, 0.34], "CrateDark": [0.56, 0.40, 0.24], "BarrelRed": [0.78, 0.20, 0.16],
    "BarrelBlue": [0.22, 0.42, 0.70], "MetalRim": [0.46, 0.48, 0.52], "ShelfSteel": [0.36, 0.56, 0.74],
    "BombBlack": [0.12, 0.12, 0.14], "Fuse": [0.86, 0.76, 0.52], "DynamiteRed": [0.86, 0.16, 0.12],
    "TapeGrey": [0.30, 0.30, 0.32], "BombFace": [0.98, 0.96, 0.86], "BombGreen": [0.30, 0.44, 0.26],
    "BoilerTiles": [0.58, 0.36, 0.30], "BoilerTileSeam": [0.44, 0.26, 0.22], "BoilerWall": [0.80, 0.74, 0.62],
    "BoilerWallLower": [0.40, 0.44, 0.40], "BoilerTank": [0.70, 0.22, 0.16], "BoilerIron": [0.26, 0.26, 0.28],
    "BoilerCopper": [0.82, 0.50, 0.28], "BoilerGaugeFace": [0.97, 0.96, 0.90], "BoilerValve": [0.86, 0.72, 0.20],
    "GarageFloor": [0.46, 0.48, 0.50], "GarageSeam": [0.94, 0.80, 0.20], "GarageWall": [0.88, 0.86, 0.80],
    "GarageWallLower": [0.34, 0.42, 0.56], "GarageCarBody": [0.22, 0.62, 0.70], "GarageCarGlass": [0.70, 0.84, 0.92],
    "GarageTyre": [0.14, 0.14, 0.15], "GarageHubcap": [0.80, 0.82, 0.84], "GarageJerrycan": [0.84, 0.72, 0.16],
    "GarageDoor": [0.72, 0.74, 0.76],
})

# ---------------------------------------------------------------- the three bombs
MESHES["bomb_round"] = [
    P("sphere", (0, .15, 0), (.3, .3, .3), 0),
    P("cylinder", (0, .31, 0), (.1, .05), 1),             # the cap
    P("cylinder", (.03, .37, 0), (.025, .09), 2, (0, 0, -25)),  # the fuse
]
MESHES["bomb_dynamite"] = [
    P("cylinder", (-.07, .15, 0), (.075, .3), 0),
    P("cylinder", (0, .15, 0), (.075, .3), 0),
    P("cylinder", (.07, .15, 0), (.075, .3), 0),
    P("cylinder", (0, .15, -.06), (.075, .3), 0),
    P("cube", (0, .1, -.02), (.23, .04, .15), 1),         # the tape
    P("cube", (0, .22, -.02), (.23, .04, .15), 1),
    P("cylinder", (0, .34, 0), (.02, .08), 2),            # the fuse
]
MESHES["bomb_clock"] = [
    P("cube", (0, .1, 0), (.34, .2, .22), 0),             # the case
    P("cylinder", (0, .12, -.115), (.14, .012), 1, (90, 0, 0)),  # the dial
    P("cylinder", (-.1, .23, 0), (.07, .07), 2, (0, 0, 90)),  # charges on top
    P("cylinder", (.1, .23, 0), (.07, .07), 2, (0, 0, 90)),
    P("cylinder", (.12, .29, 0), (.02, .1), 3, (0, 0, -20)),  # the fuse
]
BOMBS = [  # mesh, materials per slot, where the fuse burns (local)
    ("bomb_round", ["BombBlack", "MetalRim", "Fuse"], (.05, .42, 0)),
    ("bomb_dynamite", ["DynamiteRed", "TapeGrey", "Fuse"], (0, .39, 0)),
    ("bomb_clock", ["BombGreen", "BombFace", "DynamiteRed", "Fuse"], (.14, .34, 0)),
]
BLAST_RADIUS = 2.4
BLAST_FORCE = 1800


# ---------------------------------------------------------------- effects (resources)
def particles(**fields):
    return dict({"type": "ParticleSystem"}, **fields)


def effect_templates():
    blast = {"name": "Blast", "components": [particles(
        looping=False, duration=1.2, startLifetime=.7, startSpeed=4.5, startSize=.55, startColor=[1, .75, .3, 1],
        additive=True, maxParticles=200, emission={"rateOverTime": 0, "burstCount": 90},
        shape={"type": 0, "radius": .1}, colorOverLifetime={"start": [1, 1, .8, 1], "end": [1, .2, 0, 0]},
        sizeOverLifetime={"start": .6, "end": 2.4})],
        "children": [{"name": "Smoke", "components": [particles(
            looping=False, duration=1.5, startLifetime=1.6, startSpeed=1.4, startSize=.7,
            startColor=[.3, .28, .26, .9], gravityModifier=-.08, maxParticles=120,
            emission={"rateOverTime": 0, "burstCount": 40}, shape={"type": 0, "radius": .2},
            colorOverLifetime={"start": [1, 1, 1, 1], "end": [1, 1, 1, 0]},
            sizeOverLifetime={"start": .5, "end": 2})]}]}
    fire = {"name": "Fire", "rotation": [-90, 0, 0], "components": [particles(
        looping=True, duration=1, startLifetime=.8, startSpeed=1.1, startSize=.38, startColor=[1, .55, .12, 1],
        additive=True, gravityModifier=-.15, maxParticles=120, emission={"rateOverTime": 55},
        shape={"type": 1, "angle": 18, "radius": .18}, colorOverLifetime={"start": [1, .9, .5, 1], "end": [.9, .1, 0, 0]},
        sizeOverLifetime={"start": 1, "end": .3})]}
    defuse = {"name": "Defused", "components": [particles(
        looping=False, duration=.8, startLifetime=.6, startSpeed=1.6, startSize=.12, startColor=[.5, 1, .6, 1],
        additive=True, maxParticles=60, emission={"rateOverTime": 0, "burstCount": 36}, shape={"type": 0},
        colorOverLifetime={"start": [1, 1, 1, 1], "end": [1, 1, 1, 0]}, sprite="star")]}
    return {f"resources/bomb/{t['name']}.template.json": t for t in (blast, fire, defuse)}


def spark(at, sid):
    return {"name": "Spark", "@id": sid, "position": rnd(list(at), 3), "components": [particles(
        looping=True, duration=1, startLifetime=.25, startSpeed=1.3, startSize=.06, startColor=[1, .85, .3, 1],
        additive=True, maxParticles=40, emission={"rateOverTime": 40}, shape={"type": 0})]}


# ---------------------------------------------------------------- furniture
def furniture(t):
    FURNITURE[t.name] = t
    return t


def metal_shelf():
    t = T("MetalShelf")
    for x in (-.58, .58):
        for z in (-.2, .2):
            t.box("Post", (x, .9, z), (.04, 1.8, .04), "ShelfSteel")
    for y in (.08, .62, 1.16, 1.7):
        t.box("Shelf", (0, y, 0), (1.2, .03, .44), "MetalRim")
    return t


def workbench():
    t = T("Workbench")
    for x in (-.6, .6):
        for z in (-.25, .25):
            t.box("Leg", (x, .38, z), (.06, .76, .06), "CrateDark")
    t.box("Top", (0, .78, 0), (1.3, .05, .6), "CrateWood")
    t.box("Under shelf", (0, .18, 0), (1.2, .03, .5), "CrateDark")
    return t


def pallet():
    t = T("Pallet")
    for z in (-.4, 0, .4):
        t.box("Runner", (0, .04, z), (1.2, .08, .1), "CrateDark")
    for x in (-.5, -.25, 0, .25, .5):
        t.box("Board", (x, .1, 0), (.18, .03, 1.0), "CrateWood")
    return t


def wine_rack():
    t = T("WineRack")
    for x in (-.45, .45):
        t.box("Side", (x, .7, 0), (.04, 1.4, .35), "CrateDark")
    for y in (.05, .5, .95, 1.38):
        t.box("Rack", (0, y, 0), (.94, .04, .35), "CrateDark")
    for y in (.2, .65, 1.1):
        for x in (-.3, -.1, .1, .3):
            t.cyl("Bottle", (x, y, 0), .08, .3, "BottleGlass", (90, 0, 0))
    return t


def lamp_cage():
    t = T("CageLamp")
    t.cyl("Cord", (0, .25, 0), .015, .5, "MetalBlack")
    t.sph("Bulb", (0, 0, 0), .1, "Bulb")
    t.cyl("Cage", (0, 0, 0), .15, .16, "MetalRim")
    return t


for make in (metal_shelf, workbench, pallet, wine_rack, lamp_cage):
    furniture(make())
FURNITURE["Cellar"] = shell("Cellar", "StoneFloor", "StoneSeam", "WallStone", "WallStoneLower")
FURNITURE["Warehouse"] = shell("Warehouse", "Concrete", "ConcreteSeam", "WallSteel", "WallSteelLower", False)
FURNITURE["BoilerRoom"] = shell("BoilerRoom", "BoilerTiles", "BoilerTileSeam", "BoilerWall", "BoilerWallLower", False)
FURNITURE["Garage"] = shell("Garage", "GarageFloor", "GarageSeam", "GarageWall", "GarageWallLower")


# ---------------------------------------------------------------- loose things
def crate(name, pos, size, yaw, kinematic, mat="CrateWood"):
    return {"name": name, "position": rnd(list(pos), 3), "rotation": [0, yaw, 0], "scale": rnd([size] * 3, 3),
            "components": [{"type": "MeshRenderer", "mesh": "cube", "materials": [mat]},
                           {"type": "BoxCollider"},
                           {"type": "Rigidbody", "mass": 8, "isKinematic": kinematic}],
            "children": [{"name": "Band", "scale": [1.02, .18, 1.02],
                          "components": [{"type": "MeshRenderer", "mesh": "cube", "materials": ["CrateDark"]}]}]}


def barrel(name, pos, kinematic, mat):
    d, h = .46, .7
    return {"name": name, "position": rnd(list(pos), 3), "scale": rnd([d, h / 2, d], 3),
            "components": [{"type": "MeshRenderer", "mesh": "cylinder", "materials": [mat]},
                           {"type": "BoxCollider", "size": [1, 2, 1]},
                           {"type": "Rigidbody", "mass": 14, "isKinematic": kinematic}],
            "children": [{"name": "Rim", "position": [0, y, 0], "scale": [1.03, .05, 1.03],
                          "components": [{"type": "MeshRenderer", "mesh": "cylinder", "materials": ["MetalRim"]}]}
                         for y in (-.7, .7)]}


def colliders():
    """The floor holds what the blasts throw; the walls are switched on only when the bombs go off."""
    nodes = [{"name": "Floor collider", "components": [
        {"type": "BoxCollider", "center": [0, F - .1, 0], "size": [2 * H, .2, 2 * H]}]}]
    walls = []
    for k, (c, size) in enumerate((((0, 1, H + .1), (2 * H, 4, .2)), ((0, 1, -H - .1), (2 * H, 4, .2)),
                                   ((H + .1, 1, 0), (.2, 4, 2 * H)), ((-H - .1, 1, 0), (.2, 4, 2 * H)))):
        walls.append(f"wall{k + 1}")
        nodes.append({"name": f"Wall collider {k + 1}", "components": [
            {"type": "BoxCollider", "@id": walls[-1], "enabled": False, "center": list(c), "size": list(size)}]})
    return nodes, walls


# ---------------------------------------------------------------- bombs in a room
def bomb_node(variant, index, kind, pos, yaw):
    mesh, mats, fuse = BOMBS[kind]
    lo, hi = mesh_bounds(MESHES[mesh])
    bid = f"bomb{variant + 1}_{index + 1}"
    node = {"name": f"Bomb ({index + 1})", "@id": bid, "active": False,
            "position": rnd([pos[0], pos[1] - lo[1] + .002, pos[2]], 3), "rotation": [0, yaw, 0],
            "components": [
                {"type": "MeshRenderer", "mesh": mesh, "materials": mats},
                {"type": "BoxCollider", "center": rnd([(lo[i] + hi[i]) / 2 for i in range(3)], 3),
                 "size": rnd([hi[i] - lo[i] for i in range(3)], 3)},
                {"type": "Bomb", "blastRadius": BLAST_RADIUS, "blastForce": BLAST_FORCE, "blastEffect": "blastTemplate",
                 "fireEffect": "fireTemplate", "diffuseEffect": "defuseTemplate", "camPos": f"view{bid[4:]}",
                 "sparkEffect": f"spark{bid[4:]}"},
                # A quick swell and back, over and over: the bomb is live.
                {"type": "VibratoryMotion", "cube": bid, "cubeSize": .07, "completeTime": .5, "loop": True},
            ],
            "children": [
                {"name": "Ghost", "active": False, "position": rnd([0, (lo[1] + hi[1]) / 2, 0], 3), "scale": 0.09,
                 "components": [{"type": "SpriteRenderer", "sprite": "star", "billboard": True,
                                 "color": [.6, 1, .6, 1]}]},
                spark(fuse, f"spark{bid[4:]}"),
            ]}
    return node


def viewpoint(bid, pos, yaw):
    """Where the camera cuts when this bomb goes off: the level camera's angle, closer in."""
    pitch, distance = 30, 20
    look_at = [pos[0], pos[1] + .2, pos[2]]
    return {"name": f"View {bid}", "@id": f"view{bid}",
            "position": rnd(transform_point(look_at, [pitch, yaw, 0], 1, [0, 0, -distance]), 3),
            "rotation": [pitch, yaw, 0]}


def add_bombs(room, spots, yaws=(0, 35, -20, 60, 15, -45, 80, 10)):
    views = []
    for variant in range(3):
        for i, spot in enumerate(spots):
            yaw = yaws[(i + variant) % len(yaws)]
            node = bomb_node(variant, i, variant, spot, yaw)
            room.candidates.setdefault(variant, []).append((node,))
            # A viewpoint from the side the camera starts on, swung a little per bomb.
            views.append(viewpoint(node["@id"][4:], spot, 45 + (i % 3 - 1) * 25))
    return views


# ---------------------------------------------------------------- the two rooms
def cellar():
    r = Room()
    r.place("Cellar", (0, F, 0))
    ws = r.place("WineRack", (-1.55, F, .6), 90)
    r.place("WineRack", (-1.55, F, -.5), 90)
    sh = r.place("MetalShelf", (1.2, F, 1.6))
    wb = r.place("Workbench", (1.55, F, -.4), -90)
    r.place("Pallet", (-.3, F, -1.25))
    r.place("CageLamp", (0, F + 2.0, 0))
    r.place("CageLamp", (-1.0, F + 2.0, 1.2))
    spots = [sh(-.3, .095, -.05), sh(.3, .635, -.05), sh(-.2, 1.175, -.05), wb(-.3, .805, 0), wb(.35, .195, 0),
             ws(.2, 1.40, 0), (-.3, F + .115, -1.25), (.4, F, .5)]
    views = add_bombs(r, spots)
    loose = [crate("Crate", (.25, F + .2, -1.35), .4, 10, False), crate("Crate", (-.55, F + .2, -1.1), .3, -15, False),
             crate("Crate", (.25, F + .575, -1.35), .35, 25, True, "CrateDark"),
             crate("Crate", sh(.35, 1.325, 0), .3, 5, True), crate("Crate", (-.9, F + .2, 1.55), .4, 30, False),
             barrel("Barrel", (.9, F + .35, .95), False, "BarrelRed"),
             barrel("Barrel", (-1.0, F + .35, -1.5), False, "BarrelBlue"),
             barrel("Barrel", (1.45, F + .35, .55), True, "BarrelRed")]
    return r, views, loose


def warehouse():
    r = Room()
    r.place("Warehouse", (0, F, 0))
    s1 = r.place("MetalShelf", (-.6, F, 1.6))
    s2 = r.place("MetalShelf", (1.5, F, .3), 90)
    p1 = r.place("Pallet", (-1.2, F, -1.1), 20)
    p2 = r.place("Pallet", (.7, F, -1.3))
    wb = r.place("Workbench", (-1.55, F, .4), 90)
    r.place("CageLamp", (0, F + 2.0, .4))
    spots = [s1(-.35, .095, -.05), s1(.3, .635, -.05), s1(-.1, 1.715, -.05), s2(.25, 1.175, -.05), s2(-.3, .095, 0),
             wb(.4, .805, 0), p1(.35, .115, .3), (.2, F, .1)]
    views = add_bombs(r, spots)
    loose = [crate("Crate", p1(-.25, .365, -.15), .5, 8, False), crate("Crate", p1(-.25, .815, -.15), .4, -12, True),
             crate("Crate", p2(.3, .365, .1), .5, 0, False), crate("Crate", p2(-.3, .265, -.2), .3, 40, False, "CrateDark"),
             crate("Crate", s2(0, 1.865, 0), .3, 0, True), crate("Crate", s1(.3, .22, 0), .25, 15, True),
             barrel("Barrel", (1.0, F + .35, 1.45), False, "BarrelBlue"),
             barrel("Barrel", (1.45, F + .35, 1.5), False, "BarrelBlue"),
             barrel("Barrel", (-.5, F + .35, -.4), True, "BarrelRed")]
    return r, views, loose


# ---------------------------------------------------------------- the boiler room and the garage
def boiler():
    t = T("Boiler")
    for x in (-.35, .35):
        for z in (-.3, .3):
            t.box("Leg", (x, .12, z), (.08, .24, .08), "BoilerIron")
    t.cyl("Tank", (0, .85, 0), 1.0, 1.2, "BoilerTank")
    t.cyl("Band", (0, .5, 0), 1.03, .06, "BoilerIron")
    t.cyl("Band", (0, 1.2, 0), 1.03, .06, "BoilerIron")
    t.sph("Dome", (0, 1.45, 0), (1.0, .3, 1.0), "BoilerTank")
    t.box("Firebox", (0, .4, -.45), (.44, .34, .12), "BoilerIron")
    t.cyl("Gauge", (.28, 1.0, -.5), .22, .04, "BoilerGaugeFace", (90, 0, 0))
    t.cyl("Flue", (0, 1.9, 0), .2, .7, "BoilerIron")
    return t


def pipe_run():
    """Copper pipes along a wall, with a valve wheel."""
    t = T("PipeRun")
    for y in (.55, 1.45):
        t.cyl("Pipe", (0, y, 0), .1, 2.2, "BoilerCopper", (0, 0, 90))
    for x in (-.9, .9):
        t.cyl("Riser", (x, 1.0, 0), .1, .9, "BoilerCopper")
    t.add("Valve", "torus", (0, 1.45, -.1), (.3, .3, .3), "BoilerValve", (90, 0, 0))
    return t


def parked_car():
    t = T("ParkedCar")
    t.box("Body", (0, .42, 0), (1.0, .4, 2.1), "GarageCarBody")
    t.box("Cabin", (0, .8, .1), (.9, .38, 1.1), "GarageCarGlass")
    t.box("Roof", (0, 1.0, .1), (.92, .04, 1.0), "GarageCarBody")
    for x in (-.5, .5):
        for z in (-.65, .7):
            t.cyl("Tyre", (x, .25, z), .5, .2, "GarageTyre", (0, 0, 90))
            t.cyl("Hubcap", (x * 1.22, .25, z), .26, .02, "GarageHubcap", (0, 0, 90))
    t.box("Bumper", (0, .3, -1.07), (1.02, .1, .06), "GarageHubcap")
    t.box("Bumper", (0, .3, 1.07), (1.02, .1, .06), "GarageHubcap")
    return t


def tyre_stack():
    t = T("TyreStack")
    for k in range(3):
        t.cyl("Tyre", (0, .11 + .22 * k, 0), .6, .2, "GarageTyre")
        t.cyl("Rim", (0, .11 + .22 * k, 0), .3, .205, "MetalRim")
    return t


def garage_door():
    t = T("RollerDoor")
    for k in range(7):
        t.box("Slat", (0, .15 + .28 * k, 0), (1.6, .26, .04), "GarageDoor")
    t.box("Handle", (0, .3, -.04), (.3, .04, .04), "MetalBlack")
    return t


def jerrycan(pos, yaw):
    return {"name": "Jerrycan", "position": rnd(list(pos), 3), "rotation": [0, yaw, 0], "scale": [.34, .42, .18],
            "components": [{"type": "MeshRenderer", "mesh": "cube", "materials": ["GarageJerrycan"]},
                           {"type": "BoxCollider"},
                           {"type": "Rigidbody", "mass": 6, "isKinematic": False}]}


def boiler_room():
    r = Room()
    r.place("BoilerRoom", (0, F, 0))
    bo = r.place("Boiler", (-.9, F, .9))
    r.place("PipeRun", (.4, F, H - .1))
    r.place("PipeRun", (H - .1, F, -.6), 90)
    sh = r.place("MetalShelf", (1.5, F, .3), 90)
    wb = r.place("Workbench", (.9, F, -1.45))
    pa = r.place("Pallet", (-1.1, F, -1.2), 15)
    r.place("CageLamp", (.3, F + 2.0, .2))
    spots = [bo(.3, 0, -.75), sh(-.3, .095, 0), sh(.25, .635, -.05), sh(-.15, 1.175, 0), wb(-.35, .805, 0),
             wb(.3, .195, 0), pa(.3, .115, .25), (.3, F, .6)]
    views = add_bombs(r, spots)
    loose = [crate("Crate", pa(-.25, .315, -.2), .4, 12, False), crate("Crate", pa(-.25, .665, -.2), .3, -20, True),
             crate("Crate", pa(.3, .265, -.3), .3, 35, False, "CrateDark"), crate("Crate", sh(.3, 1.325, 0), .3, 0, True),
             crate("Crate", wb(.25, .955, .05), .3, 20, True, "CrateDark"), crate("Crate", (1.4, F + .2, 1.5), .4, -8, False),
             barrel("Barrel", (-.05, F + .35, 1.55), False, "BarrelRed"),
             barrel("Barrel", (.4, F + .35, 1.5), False, "BarrelBlue"),
             barrel("Barrel", (-1.55, F + .35, -.1), True, "BarrelRed"),
             barrel("Barrel", (-.3, F + .35, -.4), False, "BarrelBlue")]
    return r, views, loose


def garage():
    r = Room()
    r.place("Garage", (0, F, 0))
    r.place("ParkedCar", (-.75, F, .35), 4)
    r.place("RollerDoor", (-.6, F, H - .03))
    ts = r.place("TyreStack", (1.45, F, 1.45))
    r.place("TyreStack", (.75, F, 1.55))
    sh = r.place("MetalShelf", (1.55, F, -.1), -90)
    wb = r.place("Workbench", (.35, F, -1.5))
    pa = r.place("Pallet", (-1.2, F, -1.35))
    r.place("CageLamp", (.2, F + 2.0, -.2))
    spots = [sh(.3, .095, 0), sh(-.25, .635, 0), sh(.2, 1.715, -.05), wb(-.3, .805, 0), wb(.4, .195, 0),
             ts(0, .66, 0), pa(.3, .115, .3), (.45, F, .45)]
    views = add_bombs(r, spots)
    loose = [crate("Crate", pa(-.25, .315, -.15), .4, 10, False), crate("Crate", pa(-.2, .665, -.15), .3, -25, True),
             crate("Crate", pa(.35, .265, -.25), .3, 30, False, "CrateDark"), crate("Crate", sh(-.3, 1.31, 0), .27, 5, True),
             crate("Crate", wb(.2, .955, .05), .3, -10, True, "CrateDark"), crate("Crate", sh(.25, .77, 0), .27, 15, True),
             barrel("Barrel", (1.0, F + .35, .75), False, "BarrelRed"),
             barrel("Barrel", (-1.6, F + .35, -.45), False, "BarrelBlue"),
             barrel("Barrel", (.95, F + .35, -.75), True, "BarrelRed"),
             jerrycan((.2, F + .21, .95), 20), jerrycan((-1.5, F + .21, 1.6), -10), jerrycan((.75, F + .21, -1.0), 70)]
    return r, views, loose



for make in (boiler, pipe_run, parked_car, tyre_stack, garage_door):
    furniture(make())

ROOMS_BY_THEME = {  # theme -> (builder, title, clear colour, daylight)
    "cellar": (cellar, "Cellar", [.30, .28, .34, 1], [1, .9, .78, 1]),
    "warehouse": (warehouse, "Warehouse", [.55, .62, .70, 1], [.95, .97, 1, 1]),
    "boiler_room": (boiler_room, "Boiler room", [.26, .22, .22, 1], [1, .84, .66, 1]),
    "garage": (garage, "Garage", [.40, .44, .50, 1], [.94, .96, 1, 1]),
}


def scene(level, level_scene):
    """A bomb level scene for the curve entry `level`, made with the hidden-object level's scene maker."""
    build, title, bg, light = ROOMS_BY_THEME[level["room"]]
    room, views, loose = build()
    nodes, walls = colliders()
    room.nodes["base"] += nodes + loose
    scene = level_scene(room, title, ["bomb", "bomb", "bomb"], bg, light, level["find"], level["time"])
    for obj in scene["objects"]:
        for c in obj.get("components", []):
            if c["type"] == "Level_Handler":
                c["rb_Cols"] = walls
            if c["type"] == "GameHandler":
                c["levelType"] = 1
        if obj.get("template") == "HUD" and "override" in obj:
            obj["override"]["GameHandler"]["levelType"] = 1
    effects = [{"template": t, "@id": i, "active": False}
               for t, i in (("Blast", "blastTemplate"), ("Fire", "fireTemplate"), ("Defused", "defuseTemplate"))]
    scene["objects"][-1:-1] = [{"name": "Viewpoints", "children": views}, {"name": "Effects", "children": effects}]
    return scene
