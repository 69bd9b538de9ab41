"""The garden shed: a potting bench, shelving, a wheelbarrow and sacks of compost; watering cans,
trowels and gloves to find."""
from assets import FURNITURE, root_only
from dressing import prim
from layout import Room, F, H, shell
from rooms import garden_shed_things  # noqa: F401  (registers the shed's furniture and findables)

SHELL = "GardenShed"
FURNITURE[SHELL] = shell(SHELL, "ShedFloor", "ShedFloorSeam", "ShedBoards", "ShedBoardsLow")
FURNITURE["ShedTarp"] = root_only("ShedTarp", "cube", (1.3, .01, 1.0), "ShedTarpOrange")
TITLE = "Garden shed"
KINDS = ["wateringcan", "trowel", "glove"]
BACKGROUND = [0.64, 0.80, 0.70, 1]
LIGHT = [1, 0.98, 0.9, 1]


def build(level):
    r = Room()
    r.place("GardenShed", (0, F, 0))
    for pos, yaw in (((0, F, H), 0), ((0, F, -H), 180), ((H, F, 0), 90), ((-H, F, 0), -90)):
        r.place("ShedBoarding", pos, yaw)
    pb = r.place("ShedPottingBench", (-.5, F, 1.55))
    r.place("ShedPegboard", (-.5, F + 1.5, H))
    r.place("Window", (H, F + 1.1, .85), 90)
    sv = r.place("ShedShelving", (1.68, F, -.45), 90)
    sk = r.place("ShedSackPile", (1.5, F, 1.0), 90)
    r.place("ShedPotStack", (.75, F, 1.62))
    r.place("ShedBucket", (1.62, F, 1.62))
    r.place("ShedRake", (1.58, F, -1.3), 90)
    r.place("ShedSpade", (1.6, F, -1.65), 90)
    wb = r.place("ShedWheelbarrow", (-1.4, F, 0))
    r.place("ShedHoseReel", (-1.55, F, -1.3), 90)
    r.place("ShedLawnmower", (.25, F, -1.5), 30)
    cr = r.place("ShedCrate", (-.55, F, -1.45), 10)
    mc = r.place("ShedCrate", (.6, F, .4), -20)
    r.place("Plant", (-1.6, F, 1.55))
    r.place("SmallPlant", pb(-.66, .85, .18))
    tarp = F + .011  # the top of the tarp in the middle

    sill = F + 1.1
    spot = {
        "bench L": pb(-.35, .85, -.1), "bench M": pb(.05, .85, -.08), "bench R": pb(.5, .85, -.08),
        "bench back": pb(-.2, .85, .05), "bench shelf L": pb(-.35, .22, 0), "bench shelf R": pb(.4, .22, -.05),
        "under bench": pb(.05, 0, -.06),
        "shelving 0": sv(-.2, .165, -.02), "shelving 1": sv(.22, .615, -.02), "shelving 2": sv(-.2, 1.065, -.02),
        "shelving 3": sv(.2, 1.515, -.02), "shelving 1 L": sv(-.25, .615, -.02), "shelving 3 L": sv(-.25, 1.515, -.02),
        "under shelving": sv(.2, 0, -.03), "sill": (H - .13, sill, .6), "sill back": (H - .13, sill, 1.1),
        "sacks": sk(0, .38, .05), "barrow": wb(0, .395, -.05), "barrow back": wb(0, .395, 0),
        "under barrow": wb(0, 0, -.02), "crate": cr(0, .03, 0), "mid crate": mc(0, .03, 0),
        "by sacks": (1.1, F, .5), "by hose": (-1.05, F, -1.0), "by wheel": (-.95, F, -.7), "tarp": (-.25, tarp, -.2), "tarp R": (.2, tarp, -.45),
        "by mower": (1.0, F, -.95), "by bench": (.45, F, 1.0), "by crate": (-.3, F, -.95),
        "bench corner": (-1.0, F, 1.02), "by shelving": (1.1, F, -.3),
    }

    cans = [("bench L", 20, .85), ("bench R", 160, .85), ("bench shelf L", 200, .85), ("bench shelf R", -20, .85),
            ("shelving 0", 90, .85), ("shelving 1", 120, .8), ("shelving 2", 60, .8), ("barrow", 90, .85),
            ("under barrow", 0, .85), ("crate", 10, .85), ("mid crate", mc.yaw(), .85), ("by sacks", 90, .9),
            ("by hose", 30, .9), ("tarp", 120, .9), ("by mower", 250, .9), ("sacks", 90, .85)]
    for where, yaw, scale in cans:
        r.candidate(0, "wateringcan", spot[where], yaw, scale=scale, where=where)

    trowels = [("bench M", 80, 1), ("bench shelf R", 100, 1), ("under bench", 70, 1), ("shelving 0", sv.yaw(90), 1),
               ("shelving 2", -80, 1), ("shelving 3", sv.yaw(90), 1), ("sill", 0, 1), ("sacks", 130, 1),
               ("barrow back", 0, 1), ("crate", cr.yaw(90), .9), ("mid crate", mc.yaw(90), .9),
               ("under shelving", sv.yaw(90), 1), ("by bench", 20, 1), ("tarp R", 210, 1), ("by wheel", -60, 1)]
    for where, yaw, scale in trowels:
        r.candidate(1, "trowel", spot[where], yaw, scale=scale, where=where)

    gloves = [("bench back", 90), ("bench shelf L", -20), ("under bench", 200), ("shelving 1 L", 90),
              ("shelving 3 L", 70), ("sill back", 0), ("sacks", 20), ("barrow", 160), ("shelving 2", sv.yaw(90)),
              ("crate", 100), ("under barrow", 0), ("by crate", 240), ("tarp", 60), ("bench corner", 130),
              ("by shelving", 10)]
    for where, yaw in gloves:
        r.candidate(2, "glove", spot[where], yaw, where=where)

    # Dressings: the tarp and the odds and ends of each object set; the level's clutter decides how
    # many of the odds and ends come out, most telling first.
    def dressing(k, tarp_colour, things):
        g = f"env{k}"
        r.place("ShedTarp", (-.2, F + .006, -.25), 8, group=g, override={"MeshRenderer": {"materials": [tarp_colour]}})
        for template, pos, yaw in things[:round(len(things) * level["clutter"] / 5)]:
            r.place(template, pos, yaw, group=g)

    dressing(0, "ShedTarpOrange", [
        ("ShedSeedPackets", pb(.05, .85, .1), 0), ("ShedTwineBall", sv(.22, 1.515, -.02), 0), ("ShedSeedPackets", sk(.1, .38, -.2), 20),
        ("ShedBucket", (-1.0, F, 1.0), 0), ("ShedSeedTray", sv(-.22, 1.515, 0), -5), ("ShedTwineBall", (.2, tarp, -.5), 0),
        ("Succulent", (H - .13, sill, .6), 0), ("ShedSeedPackets", pb(-.2, .85, .15), -30), ("StorageBox", sv(.2, 1.065, 0), 90),
        ("ShedTwineBall", (-.05, F, -1.05), 0)])
    dressing(1, "ShedTarpGreen", [
        ("ShedSeedTray", pb(-.45, .85, -.05), 0), ("ShedTwineBall", sv(-.25, .615, -.02), 0), ("ShedSeedPackets", pb(.5, .85, -.08), 40),
        ("ShedBucket", (.85, F, -1.35), 0), ("ShedSeedTray", sv(.2, .615, 0), 5), ("Succulent", (H - .13, sill, 1.1), 0),
        ("ShedTwineBall", (-.3, tarp, -.05), 0), ("ShedSeedPackets", wb(0, .395, -.15), 30), ("StorageBox", sv(-.2, 1.515, 0), 90),
        ("ShedTwineBall", (1.0, F, .85), 0)])
    dressing(2, "ShedTarpBlue", [
        ("ShedSeedTray", pb(.45, .85, -.05), -10), ("ShedTwineBall", sv(.22, .165, -.02), 0), ("ShedSeedPackets", pb(.05, .85, .02), 0),
        ("ShedBucket", (-1.05, F, -1.0), 0), ("ShedSeedTray", sv(.2, 1.065, 0), 0), ("Succulent", (H - .13, sill, .6), 0),
        ("ShedTwineBall", (.25, tarp, -.5), 0), ("ShedSeedPackets", sk(.05, .38, .05), -20), ("StorageBox", sv(.2, 1.515, 0), 90),
        ("ShedTwineBall", (.5, F, 1.0), 0)])
    moving_things(r)
    return r


def moving_things(room):
    """A pinwheel turning in a flowerpot, and a butterfly bobbing by the window."""
    room.inline({"name": "Pinwheel", "position": [1.05, F, -1.6], "children": [
        prim("Pot", "cylinder", (0, .1, 0), (.2, .1, .2), "Terracotta"),
        prim("Soil", "cylinder", (0, .2, 0), (.18, .003, .18), "Soil"),
        prim("Stick", "cylinder", (0, .45, 0), (.02, .25, .02), "WoodHoney"),
        {"name": "Wheel", "position": [0, .72, -.02],
         "components": [{"type": "Rotate", "rotateDirection": [0, 0, 1], "speed": 4}],
         "children": [{"name": "Blade arm", "rotation": [0, 0, a],
                       "children": [prim("Blade", "cone", (0, .06, 0), (.07, .12, .01), "ShedPinwheel")]}
                      for a in (0, 90, 180, 270)]}]})
    wing = [prim("Wing", "sphere", (x * .05, 0, 0), (.09, .012, .07), "ShedButterfly", rot=[0, 0, 25 * x])
            for x in (-1, 1)]
    room.inline({"name": "Butterfly", "position": [1.2, F + 1.45, .75],
                 "components": [{"type": "loopMovement", "movementAxis": 1, "delta": .08, "speed": 2.2,
                                 "isWave": True, "waveValue": .3}],
                 "children": [prim("Body", "capsule", (0, 0, 0), (.02, .05, .02), "MetalBlack", rot=[90, 0, 0])] + wing})
