"""The greenhouse: potting bench, plant steps, raised bed and a rack crowded with pots and produce;
cacti, mushrooms and carrots to find among green spiky, red-and-white and orange lookalikes."""
from assets import FURNITURE
from dressing import prim, breathing_light
from layout import Room, F, H, WALL, shell
import rooms.greenhouse_things  # noqa: F401  (registers the room's materials, findables and furniture)

SHELL = "Greenhouse"


def glazed_shell():
    """The room's shell with white glazing bars over the glass walls, just inside them (inward-facing
    like the walls, so they vanish with a wall seen from outside)."""
    t = shell(SHELL, "GhSlate", "GhSlateSeam", "GhGlass", "GhBrick")
    walls = {"Back glazing": ((0, H - .02), 0), "Front glazing": ((0, -H + .02), 180),
             "Left glazing": ((-H + .02, 0), -90), "Right glazing": ((H - .02, 0), 90)}
    for label, ((x, z), yaw) in walls.items():
        for i in range(1, 6):
            c = -H + i * 2 * H / 6
            pos = (c, .9 + (WALL - .9) / 2, z) if yaw in (0, 180) else (x, .9 + (WALL - .9) / 2, c)
            t.add(label, "quad", pos, (.04, WALL - .9), "GhFrame", (0, yaw, 0))
    return t


FURNITURE[SHELL] = glazed_shell()
TITLE = "Greenhouse"
KINDS = ["cactus", "mushroom", "carrot"]
BACKGROUND = [0.66, 0.84, 0.78, 1]
LIGHT = [1, 0.98, 0.88, 1]


def build(level):
    r = Room()
    r.place(SHELL, (0, F, 0))
    bench = r.place("GreenhousePottingBench", (-.35, F, H - .32))
    steps = r.place("GreenhousePlantStaircase", (H - .37, F, -.25), 90)
    bed = r.place("GreenhouseRaisedBed", (-1.5, F, -.2))
    table = r.place("GreenhouseTable", (.3, F, .2))
    rack = r.place("GreenhouseMetalRack", (-.25, F, -H + .22), 180)
    barrow = r.place("GreenhouseWheelbarrow", (.95, F, -1.3), 20)
    crate = r.place("GreenhouseVegCrate", (-.55, F, .95), 10)
    r.place("GreenhouseBananaPalm", (1.5, F, 1.5))
    r.place("GreenhouseHoseReel", (1.6, F, .8), 90)
    r.place("GreenhouseCompostSack", (-1.5, F, -1.55), 15)
    r.place("GreenhouseCompostSack", (-1.05, F, -1.62), -10)
    r.place("GreenhouseLettuceRow", bed(-.12, .36, 0))
    r.place("GreenhouseSeedTray", bench(-.05, .86, -.02))
    r.place("GreenhousePotStack", bench(.95, .235, .1))
    r.place("GreenhouseClayPotFern", bench(-.6, .86, .15))
    r.place("GreenhouseClayPotFern", steps(-.55, .9, .22))
    r.place("GreenhouseSeedTray", rack(0, 1.4, 0), 180)
    r.place("GreenhousePotStack", rack(.4, .05, 0))
    r.place("GreenhouseClayPotFern", table(.45, .76, .2))
    r.place("GreenhouseCompostSack", table(-.25, .2, .02), 90)
    r.place("GreenhouseClayPotFern", (1.2, F, 1.1))
    r.place("GreenhouseClayPotFern", rack(.35, 1.4, 0))
    r.place("GreenhousePotStack", (-1.1, F, .85))
    r.place("Plant", (-1.62, F, .92))
    for x, z in ((-1.0, 1.2), (.4, 1.25), (1.3, .2), (1.3, -1.0)):
        r.place("GreenhouseHangingBasket", (x, F + WALL, z))

    spot = {
        "bench top L": bench(-.95, .86, -.12), "bench top M": bench(.35, .86, -.1), "bench top R": bench(.82, .86, -.12),
        "bench shelf L": bench(-.75, .235, -.05), "bench shelf M": bench(.05, .235, .05),
        "bench shelf R": bench(.6, .235, -.12), "bench high L": bench(-.3, 1.25, .17),
        "bench high R": bench(.55, 1.25, .17),
        "step 1 L": steps(-.4, .3, -.24), "step 1 R": steps(.45, .3, -.24), "step 2 M": steps(.05, .6, -.01),
        "step 2 R": steps(.5, .6, -.01), "step 3 M": steps(.1, .9, .22),
        "bed front": bed(.15, .36, -.5), "bed back": bed(.14, .36, .4), "bed gap": bed(-.12, .36, .15),
        "table top L": table(-.35, .76, .1), "table top M": table(.05, .76, -.15),
        "table shelf R": table(.3, .2, .02),
        "rack 0": rack(-.3, .05, 0), "rack 1": rack(.3, .5, 0), "rack 1 L": rack(-.3, .5, 0),
        "rack 2": rack(-.25, .95, 0), "rack 2 R": rack(.3, .95, 0), "rack 3": rack(-.4, 1.4, 0),
        "under barrow": barrow(.05, 0, 0), "in barrow": barrow(-.03, .315, 0),
        "in crate": crate(0, .03, 0), "floor by palm": (1.1, F, 1.5),
        "sack top": (-1.05, F + .45, -1.62), "floor by sacks": (-1.1, F, -1.2),
        "floor by steps": (.95, F, -.55), "under steps": steps(.3, 0, -.22),
    }

    cacti = [("bench top L", 20), ("bench top R", -30), ("bench shelf M", 10), ("bench high L", 0),
             ("bench high R", 40), ("step 1 L", 90), ("step 2 R", 270), ("step 3 M", 100), ("table top L", 200),
             ("table shelf R", 0), ("rack 1", 180), ("rack 2", 160), ("rack 3", 200), ("floor by palm", 300),
             ("sack top", 60), ("in barrow", 0)]
    for where, yaw in cacti:
        r.candidate(0, "cactus", spot[where], yaw, where=where)

    mushrooms = [("bench top M", 0), ("bench shelf L", 90), ("bench shelf R", 0), ("step 1 R", 0), ("step 2 M", 90),
                 ("bed front", 0), ("bed back", 180), ("bed gap", 270), ("table top M", 0), ("rack 0", 0),
                 ("rack 1 L", 90), ("rack 2 R", 0), ("under barrow", 20), ("floor by sacks", 180),
                 ("floor by steps", 0), ("under steps", 50)]
    for where, yaw in mushrooms:
        r.candidate(1, "mushroom", spot[where], yaw, where=where)

    carrots = [("bench top L", 90), ("bench top R", 90), ("bench shelf M", -10), ("bench high R", 0),
               ("step 1 L", 80), ("step 2 M", 100), ("step 3 M", 95), ("bed front", 90), ("bed back", 90),
               ("table top L", 30), ("rack 0", 180), ("rack 2", 170), ("rack 3", 90), ("in crate", 10),
               ("in barrow", 20), ("floor by steps", 60), ("under steps", 90)]
    for where, yaw in carrots:
        r.candidate(2, "carrot", spot[where], yaw, where=where)

    def dressing(k, mat, lookalikes):
        g = f"env{k}"
        r.place("GreenhouseGardenMat", (-.05, F + .006, -.75), 8, group=g, override={"MeshRenderer": {"materials": [mat]}})
        # The harder the level, the more lookalikes crowd the spots around the findables.
        for template, pos, yaw in lookalikes[:round(len(lookalikes) * level["clutter"] / 5)]:
            r.place(template, pos, yaw, group=g)

    dressing(0, "FabricSage", [
        ("GreenhouseAloePot", bench(-.66, .86, -.15), 0), ("Succulent", bench(.55, .86, -.15), 0),
        ("GreenhouseAloePot", bench(1.0, .86, .12), 30), ("Succulent", steps(-.1, .3, -.24), 0),
        ("GreenhouseAloePot", steps(.2, .6, -.01), 0), ("Succulent", table(-.1, .76, .15), 0),
        ("SmallPlant", rack(0, .5, 0), 0), ("GreenhouseAloePot", rack(.1, .95, 0), 0), ("Succulent", bench(0, 1.25, .17), 0),
        ("GreenhouseAloePot", (1.25, F, 1.05), 0), ("Succulent", rack(0, 1.4, .12), 0), ("GreenhouseAloePot", bed(.16, .36, -.1), 0),
    ])
    dressing(1, "FabricRose", [
        ("GreenhouseTomatoTruss", bench(.62, .86, .12), 20), ("GreenhousePebbles", bench(-.35, .235, -.05), 0),
        ("GreenhouseGeranium", steps(-.1, .3, -.24), 0), ("GreenhouseTomatoTruss", steps(.45, .6, -.01), 70),
        ("GreenhousePebbles", bed(.16, .36, -.05), 0), ("GreenhouseTomatoTruss", table(-.3, .76, .05), 0),
        ("GreenhouseGeranium", rack(.3, .05, 0), 0), ("GreenhousePebbles", rack(.08, .5, 0), 40), ("GreenhouseTomatoTruss", rack(0, .95, 0), 0),
        ("GreenhouseGeranium", bench(-.2, 1.25, .17), 0), ("GreenhousePebbles", (.75, F, -.2), 0), ("GreenhouseGeranium", (1.25, F, 1.05), 0),
    ])
    dressing(2, "FabricSky", [
        ("GreenhouseMarigoldPot", bench(-.65, .86, -.15), 0), ("GreenhouseRadishBunch", bench(.45, .86, .1), 40),
        ("GreenhousePumpkin", bench(-.42, .235, -.05), 0), ("GreenhouseRadishBunch", steps(.15, .3, -.24), 90),
        ("GreenhouseMarigoldPot", steps(.5, .6, -.01), 0), ("GreenhouseRadishBunch", table(.2, .76, -.2), 0),
        ("GreenhouseMarigoldPot", rack(.3, .5, 0), 0), ("GreenhousePumpkin", rack(.2, .95, 0), 0), ("GreenhouseRadishBunch", bed(.16, .36, -.15), 90),
        ("GreenhouseMarigoldPot", bench(.1, 1.25, .17), 0), ("GreenhousePumpkin", (1.25, F, 1.05), 0), ("GreenhousePumpkin", (-1.15, F, -.95), 0),
    ])
    moving_things(r)
    return r


def moving_things(room):
    """A turning sprinkler in the raised bed and a butterfly bobbing over the plants."""
    arms = {"name": "Sprinkler arms", "position": [0, .26, 0],
            "components": [{"type": "Rotate", "rotateDirection": [0, 1, 0], "speed": 40}],
            "children": [prim("Arm", "cube", (0, 0, 0), (.3, .02, .02), "GhZinc", rot=[0, a, 0]) for a in (0, 90)] +
                        [prim("Nozzle", "sphere", (x, 0, z), (.04,) * 3, "GhHoseBlue")
                         for x, z in ((.15, 0), (-.15, 0), (0, .15), (0, -.15))]}
    room.inline({"name": "Sprinkler", "position": [-1.38, F + .36, .2],
                 "children": [prim("Spike", "cylinder", (0, .12, 0), (.03, .12, .03), "GhZinc"), arms]})
    room.inline({"name": "Butterfly", "position": [.3, F + 1.45, .55],
                 "components": [{"type": "loopMovement", "movementAxis": 1, "delta": .08, "speed": 1.8,
                                 "isWave": True, "waveValue": .8}],
                 "children": [prim("Wing", "sphere", (x, 0, 0), (.1, .012, .07), "GhButterfly", rot=[0, 0, a])
                              for x, a in ((-.05, 25), (.05, -25))] +
                             [prim("Body", "capsule", (0, 0, 0), (.02, .04, .02), "MetalBlack", rot=[90, 0, 0])]})


def finish(scene):
    breathing_light(scene)
    for obj in scene["objects"]:
        for child in obj.get("children", []):
            if child.get("name") == "Cactuss":
                child["name"] = "Cacti"
