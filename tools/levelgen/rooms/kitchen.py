"""The kitchen: counter run with sink and stove, fridge, dresser, pantry rack and a table; whisks,
teapots and lemons to find."""
from rooms import kitchen_things  # noqa: F401  (registers the kitchen's furniture and findables)
from dressing import prim
from layout import Room, F, H

SHELL = "Kitchen"
TITLE = "Kitchen"
KINDS = ["whisk", "teapot", "lemon"]
BACKGROUND = [0.70, 0.84, 0.80, 1]
LIGHT = [1, 0.97, 0.88, 1]


def build(level):
    r = Room()
    r.place("Kitchen", (0, F, 0))
    sc = r.place("SinkCounter", (-1.0, F, 1.6))
    win = r.place("Window", (-1.0, F + 1.15, H))
    st = r.place("Stove", (.25, F, 1.6))
    r.place("RangeHood", (.25, F + 1.55, H))
    cb = r.place("BaseCabinet", (.85, F, 1.6))
    r.place("PotRail", (.85, F + 1.62, H))
    fr = r.place("Fridge", (1.52, F, 1.56))
    r.place("FridgeMagnets", fr(.1, 1.0, -.312))
    r.place("TeaTowel", st(-.15, .72, -.32))
    dr = r.place("KitchenDresser", (1.675, F, .2), 90)
    pa = r.place("PantryRack", (-1.71, F, -.3), -90)
    ws = r.place("WallShelf", (H, F + 1.45, -1.1), 90)
    r.place("WallClock", (.85, F + 2.0, H))
    tb = r.place("KitchenTable", (-.3, F, -.3))
    ch = r.place("KitchenChair", (-.6, F, -.92), 180)
    r.place("KitchenChair", (.02, F, -.92), 180)
    r.place("KitchenChair", (-.3, F, .32))
    r.place("KitchenChair", (.55, F, -.3), 90)
    tr = r.place("KitchenTrolley", (1.0, F, -1.5))
    r.place("PedalBin", (-1.6, F, -1.05))
    r.place("Plant", (-1.5, F, -1.55))
    r.place("SmallPlant", win(-.4, 0, -.14))

    spot = {
        "counter L": sc(-.6, .92, -.12), "counter R": sc(.45, .92, -.1), "counter back": sc(.72, .92, .17),
        "sink": sc(0, .7, -.03), "counter shelf": sc(-.6, .5, -.02), "counter bottom": sc(-.6, .13, -.04),
        "hob front L": st(-.17, .933, -.15), "hob front R": st(.1, .933, -.15), "hob back R": st(.2, .933, .13),
        "cabinet": cb(0, .92, -.12), "fridge top": fr(-.05, 1.85, 0),
        "sill": win(.3, 0, -.14), "table L": tb(-.34, .76, .1), "table R": tb(.34, .76, -.18),
        "table mid": tb(.02, .76, .16), "table end": tb(.25, .76, .15), "chair": ch(0, .48, -.02),
        "under table": (-.05, F, -.22),
        "dresser top L": dr(.35, .88, -.13), "dresser top R": dr(-.3, .88, -.13), "dresser cubby": dr(0, .08, -.05),
        "rack low": dr(-.3, 1.265, .05), "rack high": dr(.3, 1.635, .08),
        "pantry 0": pa(.15, .065, -.04), "pantry 1": pa(-.2, .515, -.02), "pantry 2": pa(.15, .965, -.04),
        "pantry 3": pa(-.18, 1.415, -.02), "wall shelf": ws(.22, 0, -.12),
        "trolley top": tr(-.1, .81, 0), "trolley mid": tr(0, .46, 0), "trolley low": tr(-.1, .11, 0),
        "floor by bin": (-1.05, F, -1.32), "floor by dresser": (1.2, F, .95),
    }

    whisks = [("counter L", 5), ("counter R", -10), ("counter shelf", 45), ("hob front R", 0), ("cabinet", 90),
              ("table L", 30), ("table end", 175), ("chair", 200), ("dresser top L", 170), ("pantry 1", 10),
              ("pantry 2", 190), ("wall shelf", -90 + 15), ("trolley top", 20), ("trolley low", 170)]
    for where, yaw in whisks:
        r.candidate(0, "whisk", spot[where], yaw, where=where)

    teapots = [("hob front L", 0), ("counter L", 180), ("counter R", 180), ("cabinet", 180), ("fridge top", 60),
               ("table R", 180), ("table mid", 0), ("dresser top R", dr.yaw()), ("dresser cubby", 180),
               ("rack low", dr.yaw()), ("pantry 0", pa.yaw()), ("pantry 2", pa.yaw()), ("trolley mid", 0),
               ("counter bottom", 160), ("floor by bin", 0)]
    for where, yaw in teapots:
        r.candidate(1, "teapot", spot[where], yaw, where=where)

    lemons = [("sink", 20), ("counter L", 80), ("counter back", 10), ("hob back R", 0), ("table L", 120),
              ("table R", 30), ("dresser top L", 10), ("rack high", 100), ("pantry 1", 60),
              ("pantry 3", 140), ("wall shelf", 20), ("sill", 0), ("trolley top", 80), ("under table", 150),
              ("floor by dresser", 30)]
    for where, yaw in lemons:
        r.candidate(2, "lemon", spot[where], yaw, where=where)

    # Dressings: one per object set, never showing the set's own kind. From clutter 2 on, each adds
    # things that look a little like what is searched for (spoons near whisks, tins near teapots,
    # oranges near lemons).
    def dressing(k, rug, things):
        g = f"env{k}"
        r.place("KitchenRunner", (-.55, F + .006, .98), group=g, override={"MeshRenderer": {"materials": [rug]}})
        for template, pos, yaw, clutter in things:
            if clutter <= level["clutter"]:
                r.place(template, pos, yaw, group=g)

    dressing(0, "FabricTerracotta", [
        ("StockPot", st(-.16, .933, .13), 0, 1), ("PlateRow", dr(0, 1.265, .12), dr.yaw(), 1),
        ("JarsPasta", pa(.15, 1.415, 0), pa.yaw(), 1),
        ("CuttingBoard", sc(-.62, .92, .16), 0, 1), ("BreadLoaf", sc(-.6, .95, .16), 10, 1),
        ("TeaTins", dr(-.3, .88, .08), dr.yaw(), 1), ("Oranges", tb(.35, .76, -.17), 0, 2),
        ("UtensilPot", sc(.75, .92, .18), 0, 2), ("PlateStack", tr(.15, .46, 0), 0, 2),
        ("FryingPan", pa(-.1, .065, 0), 30, 3)])
    dressing(1, "FabricNavy", [
        ("FryingPan", st(.19, .933, .15), 180, 1), ("PlateStack", dr(.35, .88, -.1), 0, 1),
        ("JarsBeans", pa(-.2, .515, 0), pa.yaw(), 1), ("UtensilPot", sc(.75, .92, .18), 0, 1),
        ("BreadLoaf", tb(-.4, .76, -.1), 70, 1), ("PlateRow", dr(0, 1.635, .12), dr.yaw(), 1),
        ("TeaTins", sc(-.72, .92, .16), 0, 2), ("TeaTins", ws(-.2, 0, -.12), ws.yaw(), 2),
        ("StockPot", pa(-.2, 1.415, 0), 0, 2),
        ("Oranges", tr(-.1, .81, 0), 0, 3)])
    dressing(2, "FabricSage", [
        ("StockPot", st(-.16, .933, .13), 0, 1), ("PlateRow", dr(-.1, 1.265, .12), dr.yaw(), 1),
        ("JarsPasta", pa(.15, .965, 0), pa.yaw(), 1), ("CuttingBoard", sc(.5, .92, -.14), -10, 1),
        ("TeaTins", dr(.3, 1.265, .08), dr.yaw(), 1), ("PlateStack", tb(0, .76, -.12), 0, 1),
        ("Oranges", dr(-.35, .88, -.1), 0, 2), ("FryingPan", cb(0, .92, -.06), 80, 2),
        ("UtensilPot", tr(.15, .46, 0), 0, 3)])
    for k in (0, 2):
        steam(r, st, f"env{k}")
    return r


def steam(room, stove, group):
    """Puffs of steam bobbing over the pot on the stove."""
    puffs = [prim("Steam", "sphere", stove(-.16 + dx, 1.27 + .1 * i, .13), (.14 - .02 * i,) * 3, "Glass",
                  components=[{"type": "loopMovement", "movementAxis": 1, "delta": .05, "speed": 1.2 + .3 * i,
                               "isWave": True, "waveValue": .5 + .2 * i}])
             for i, dx in enumerate((0, .03, -.02))]
    room.inline({"name": "Steam", "children": puffs}, group)
