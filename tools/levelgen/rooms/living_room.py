"""The living room: sofa, coffee table, bookshelf and sideboard; cups, books and apples to find."""
from assets import FURNITURE
from dressing import prim, anchor, LAMP_LIT
from layout import Room, F, H, shell

SHELL = "LivingRoom"
FURNITURE[SHELL] = shell(SHELL, "FloorOak", "FloorSeam", "WallPeach", "WallPeachLower")
TITLE = "Living room"
KINDS = ["cup", "book", "apple"]
BACKGROUND = [0.62, 0.72, 0.86, 1]
LIGHT = [1, 0.97, 0.9, 1]


def build(level):
    r = Room()
    r.place("LivingRoom", (0, F, 0))
    sofa = r.place("Sofa", (-.15, F, 1.5))
    ct = r.place("CoffeeTable", (-.15, F, .3))
    bs = r.place("Bookshelf", (1.72, F, .3), 90)
    sb = r.place("Sideboard", (-1.65, F, .2), -90)
    r.place("TV", sb(0, .58, .1), sb.yaw())
    st = r.place("SideTable", (1.05, F, 1.55))
    r.place("TableLamp", st(.08, .56, .1))
    r.place("FloorLamp", (1.58, F, 1.58))
    r.place("Plant", (-1.5, F, 1.5))
    win = r.place("Window", (-.15, F + 1.05, H))
    r.place("WallClock", (1.0, F + 1.68, H))
    r.place("PictureHills", (H, F + 1.42, -1.0), 90)
    r.place("PictureSea", (-H, F + 1.45, -1.05), -90)
    r.place("PictureBlocks", (-H, F + 1.5, 1.25), -90)
    dr = r.place("Dresser", (-.55, F, -1.65), 180)
    r.place("SmallPlant", dr(-.36, .83, 0))
    ac = r.place("Armchair", (1.15, F, -1.15), 135)
    r.place("Ottoman", (.5, F, -.5))
    r.place("Basket", (-1.45, F, -1.4))
    r.place("StorageBox", bs(-.22, .06, 0), bs.yaw())
    r.place("VaseTall", bs(.3, .52, 0))
    r.place("SmallPlant", bs(.3, 1.44, 0))
    r.place("StorageBox", bs(-.25, 1.9, 0), bs.yaw())

    spot = {
        "ct top L": ct(-.28, .425, -.05), "ct top R": ct(.28, .425, .08),
        "ct shelf L": ct(-.2, .135, 0), "ct shelf R": ct(.2, .135, -.02),
        "sofa L": sofa(-.2, .44, -.17), "sofa R": sofa(.35, .44, -.22), "sofa arm": sofa(.78, .66, -.15),
        "side table": st(-.09, .56, -.11), "floor by plant": (-1.17, F, 1.62),
        "shelf 1": bs(-.25, .52, -.04), "shelf 2": bs(.22, .98, -.04), "shelf 3": bs(-.18, 1.44, -.03),
        "shelf 0": bs(.25, .06, -.02), "shelf top": bs(.2, 1.9, 0),
        "sideboard R": sb(.63, .58, -.07), "sideboard inside": sb(0, .12, -.02), "sideboard L": sb(-.62, .58, -.06),
        "behind tv": sb(-.4, .58, .175), "dresser": dr(.3, .83, -.02),
        "sill R": win(.35, 0, -.15), "sill L": win(-.35, 0, -.15),
        "armchair": ac(0, .46, -.1), "floor front": (.15, F, -1.5), "ottoman": (.5, F + .37, -.5),
        "floor by lamp": (1.3, F, 1.1), "floor by basket": (-1.05, F, -.95), "rug": (-1.0, F + .012, .8),
        "floor by tv": (-1.25, F, -.72),
    }

    cups = [("ct top L", 20), ("ct shelf L", 160), ("sofa L", -30), ("side table", 200), ("shelf 1", 120),
            ("shelf 2", 60), ("shelf top", 250), ("sideboard R", sb.yaw(0)), ("sideboard inside", 0), ("dresser", 40),
            ("floor by tv", 90), ("armchair", 150), ("ottoman", 10), ("floor front", 300)]
    for where, yaw in cups:
        r.candidate(0, "cup", spot[where], yaw, where=where)

    flat = (0, 90)  # lying on a cover
    books = [("ct top R", 70, flat), ("ct shelf R", -20, flat), ("sofa R", 0, flat), ("shelf 1", bs.yaw(15), None),
             ("shelf 3", bs.yaw(-10), None), ("shelf 0", bs.yaw(5), None), ("sideboard L", 100, flat),
             ("behind tv", sb.yaw(90), None), ("dresser", 10, flat), ("armchair", ac.yaw(0), flat),
             ("floor front", 10, flat), ("rug", -40, flat), ("floor by plant", 0, None), ("sill L", 90, None)]
    for where, yaw, tilt in books:
        r.candidate(1, "book", spot[where], yaw, tilt, where=where)

    apples = [("ct top L", 0), ("ct top R", 40), ("sofa L", 80), ("sofa arm", 0), ("side table", 10),
              ("floor by plant", 200), ("shelf 2", 30), ("shelf 0", 0), ("shelf top", 90), ("sideboard R", 0),
              ("sideboard inside", 120), ("sill R", 0), ("ottoman", 300), ("floor by lamp", 0),
              ("floor by basket", 45), ("dresser", 0)]
    for where, yaw in apples:
        r.candidate(2, "apple", spot[where], yaw, where=where)

    # Dressings: one per object set, never showing lookalikes of the set's own kind.
    def dressing(k, rug, curtain, cushions):
        g = f"env{k}"
        r.place("RugRect", (-.15, F + .006, .45), group=g, override={"MeshRenderer": {"materials": [rug]}})
        for x in (-.72, .72):
            r.place("Curtain", win(x, .92 - 1.06, -.1), group=g, rot=[0, 0, 0],
                    override={"MeshRenderer": {"materials": [curtain]}})
        # the curtain hangs from the rod: scale its height down (template root at its bottom)
        for node in r.nodes[g][-2:]:
            node["scale"] = [1, .8, 1]
        for (x, a), c in zip(((-.62, 12), (.6, -10)), cushions):
            r.place("Cushion", sofa(x, .44 + .14, .1), group=g, rot=[-14, a, 0],
                    override={"MeshRenderer": {"materials": [c]}})

    dressing(0, "FabricTerracotta", "FabricMustard", ["FabricMustard", "FabricCream"])
    r.place("BookRowA", bs(-.22, .98, 0), bs.yaw(), group="env0")
    r.place("BookRowB", bs(-.15, 1.44, 0), bs.yaw(), group="env0")
    r.place("FruitBowl", ct(.28, .425, .05), group="env0")
    r.place("BookStack", dr(-.1, .83, 0), dr.yaw(), group="env0")
    r.place("Magazines", sb(-.45, .58, -.02), sb.yaw(10), group="env0")

    dressing(1, "FabricNavy", "FabricRose", ["FabricRose", "FabricCream"])
    r.place("VaseFlowers", ct(-.28, .425, -.05), group="env1")
    r.place("StorageBox", bs(.22, 1.44, 0), bs.yaw(), group="env1")
    r.place("VaseTall", bs(-.2, .98, 0), group="env1")
    r.place("FruitBowl", sb(.45, .58, -.02), group="env1")
    r.place("SmallPlant", (.5, F + .37, -.5), group="env1")

    dressing(2, "FabricSage", "FabricPlum", ["FabricSage", "FabricMustard"])
    r.place("BookRowC", bs(-.15, .52, 0), bs.yaw(), group="env2")
    r.place("BookRowA", bs(-.15, 1.44, 0), bs.yaw(), group="env2")
    r.place("Magazines", ct(0, .135, 0), 20, group="env2")
    r.place("BookStack", sb(-.5, .58, 0), sb.yaw(), group="env2")
    r.place("VaseFlowers", win(-.35, 0, -.15), group="env2")
    moving_things(r)
    return r


def moving_things(room):
    """The TV's blinking standby light and a running light along the bookshelf."""
    shelf, sideboard = anchor(room, "Bookshelf"), anchor(room, "Sideboard")
    ids = {0: [], 1: []}
    lamps = []
    for row, board in enumerate((.965, 1.425)):
        for i in range(9):
            lamp_id = f"flare{row + 1}_{i + 1}"
            ids[row].append(lamp_id)
            lamps.append(prim("Shelf lamp", "sphere", shelf(-.4 + .1 * i, board - .03, -.175), (.035,) * 3, "LampDim",
                              node_id=lamp_id))
    room.inline({"name": "Shelf lights", "components": [
        {"type": "NavigationFlare", "navRow": ids[0], "navRow2": ids[1], "transitionDelay": .12, "flareActive": True,
         "transitionColor": LAMP_LIT}], "children": lamps})
    # The TV's standby light: on and off once a second.
    room.inline(prim("Standby light", "sphere", sideboard(.42, .58 + .12, -.03), (.025,) * 3, "Standby",
                     components=[{"type": "BlinkObj", "timer": .5}]))
