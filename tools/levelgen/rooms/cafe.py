"""The café: a counter with an espresso machine and a cake stand, a bakery rack, a banquette and
bistro tables, all laid with food; croissants, cupcakes and salt shakers to find among bread, small
cakes, shakers and jars."""
from assets import FURNITURE, root_only
from dressing import prim, anchor, breathing_light
from layout import Room, F, H, WALL, shell
import rooms.cafe_things  # noqa: F401  (registers the room's materials, findables and furniture)

SHELL = "Cafe"
FURNITURE[SHELL] = shell(SHELL, "CafeFloor", "CafeFloorSeam", "CafeWallCream", "CafeWallGreen", False)
FURNITURE["CafeRug"] = root_only("CafeRug", "cube", (1.7, .012, .8), "FabricMustard")
TITLE = "Café"
KINDS = ["croissant", "cupcake", "saltshaker"]
BACKGROUND = [0.90, 0.80, 0.68, 1]
LIGHT = [1, 0.95, 0.86, 1]


def build(level):
    r = Room()
    r.place(SHELL, (0, F, 0))
    counter = r.place("CafeCounter", (-.35, F, H - .3))
    top = .95
    machine = r.place("CafeEspressoMachine", counter(-.6, top, .05))
    r.place("CafeCashRegister", counter(1.0, top, .05))
    stand = r.place("CafeCakeStand", counter(.27, top, -.02))
    ws1 = r.place("WallShelf", (-1.0, F + 1.75, H))
    ws2 = r.place("WallShelf", (.55, F + 1.98, H))
    r.place("CafeMenuBoard", (1.25, F + 1.5, H))
    rack = r.place("CafeBakeryRack", (H - .22, F, -.15), 90)
    bench = r.place("CafeBanquette", (-H + .26, F, -.35), -90)
    win = r.place("Window", (H, F + 1.12, 1.2), 90)
    r.place("PictureSea", (-H, F + 1.5, -.8), -90)
    r.place("PictureHills", (-H, F + 1.45, .15), -90)
    sq1 = r.place("CafeSquareTable", (-1.02, F, -.85))
    sq2 = r.place("CafeSquareTable", (-1.02, F, .2))
    bt1 = r.place("CafeBistroTable", (.35, F, -.2))
    bt2 = r.place("CafeBistroTable", (.75, F, -1.25))
    ch = [r.place("CafeBistroChair", pos, yaw) for pos, yaw in (
        ((-.52, F, -.85), 90), ((-.52, F, .2), 90), ((.35, F, -.66), 180), ((.8, F, .1), 56),
        ((1.2, F, -1.48), 119), ((.3, F, -1.52), 236))]
    stools = [r.place("CafeStool", (x, F, 1.02)) for x in (-.95, .45)]
    r.place("CafeChalkboardSign", (-.4, F, -1.55), 20)
    r.place("Plant", (-1.55, F, -1.58))
    sack = r.place("CafeCoffeeSack", (1.55, F, 1.5))
    r.place("CafeCoffeeSack", (1.6, F, .95), 40)
    r.place("CafeCoffeeBags", ws1(-.28, 0, -.12))
    r.place("CafeMugRow", ws2(-.2, 0, -.12))
    r.place("CafeMugRow", counter(-1.0, .485, -.05))
    r.place("CafeCoffeeBags", rack(-.3, 1.38, 0), 90)
    r.place("SmallPlant", sq2(-.18, .72, .18))
    r.place("CafeCoatStand", (1.62, F, -1.62))
    r.place("CafeNapkinHolder", bt1(0, .74, .25), 30)
    r.place("CafeBudVase", bt2(.15, .74, -.15))
    r.place("CafeNapkinHolder", sq1(-.2, .72, -.2), 90)
    r.place("CafeBudVase", sq2(.2, .72, .2))
    r.place("CafeNewspaper", bench(0, .46, -.08), -90)
    r.place("CafeNapkinHolder", counter(.64, top, .22))
    for pos in ((.35, F + WALL, -.2), (.75, F + WALL, -1.25), (-.6, F + WALL, .95), (.6, F + WALL, .95)):
        r.place("CafePendantLamp", pos)

    spot = {
        "counter L": counter(-1.04, top, -.05), "counter M": counter(-.12, top, -.16), "counter R": counter(.64, top, -.1),
        "machine top": machine(0, .42, .04), "stand 1": stand(.13, .03, 0), "stand top": stand(0, .72, 0),
        "cubby 1 low": counter(-.8, .04, -.05), "cubby 2 low": counter(0, .04, -.08), "cubby 3 low": counter(.8, .04, -.05),
        "cubby 1 up": counter(-.7, .485, -.05), "cubby 2 up": counter(-.05, .485, -.05),
        "cubby 3 up": counter(.8, .485, -.05),
        "shelf L": ws1(.2, 0, -.12), "shelf R": ws2(.25, 0, -.12),
        "rack 0": rack(-.3, .06, 0), "rack 0 R": rack(.3, .06, 0), "rack 1": rack(.25, .5, 0), "rack 1 L": rack(-.3, .5, 0),
        "rack 2": rack(-.25, .94, 0), "rack 2 R": rack(.3, .94, 0), "rack 3": rack(.3, 1.38, 0),
        "bench L": bench(-.55, .46, -.05), "bench R": bench(.5, .46, -.05),
        "square 1": sq1(.1, .72, .1), "square 2": sq2(.12, .72, -.1),
        "bistro 1": bt1(.14, .74, .06), "bistro 1 far": bt1(-.15, .74, .1), "bistro 2": bt2(-.1, .74, .12),
        "chair 1": ch[2](0, .47, 0), "chair 2": ch[4](0, .47, 0), "chair 3": ch[0](0, .47, 0),
        "stool L": stools[0](0, .68, 0), "stool R": stools[1](0, .68, 0),
        "under bistro": bt1(-.32, 0, .18), "under square": sq1(.2, 0, .2),
        "sill L": win(-.3, 0, -.15), "sill R": win(.3, 0, -.15), "sack top": sack(0, .49, 0),
    }

    croissants = [("counter L", 90), ("counter M", 90), ("counter R", 90), ("stand 1", 90), ("stand top", 200),
                  ("cubby 1 low", 0), ("cubby 3 low", 180), ("cubby 2 up", 15), ("shelf R", 0), ("rack 0", 90),
                  ("rack 2", 100), ("rack 3", 80), ("bench L", 90), ("square 2", -20), ("bistro 2", 60),
                  ("chair 2", 120), ("sill L", 90)]
    for where, yaw in croissants:
        r.candidate(0, "croissant", spot[where], yaw, where=where)

    cupcakes = [("counter L", 0), ("counter M", 0), ("machine top", 0), ("stand 1", 0), ("stand top", 0),
                ("cubby 2 low", 0), ("cubby 1 up", 0), ("cubby 3 up", 0), ("shelf L", 0), ("rack 0 R", 0),
                ("rack 1", 0), ("rack 2 R", 0), ("bench R", 0), ("square 1", 0), ("bistro 1", 0), ("stool L", 0),
                ("under square", 0)]
    for where, yaw in cupcakes:
        r.candidate(1, "cupcake", spot[where], yaw, where=where)

    shakers = [("counter R", 0), ("counter M", 0), ("machine top", 0), ("cubby 1 low", 0), ("cubby 3 low", 0),
               ("cubby 2 up", 0), ("shelf R", 0), ("rack 1 L", 0), ("rack 2", 0), ("rack 3", 0), ("bench L", 0),
               ("square 2", 0), ("bistro 1 far", 0), ("chair 1", 0), ("chair 3", 0), ("stool R", 0),
               ("under bistro", 0), ("sack top", 0)]
    for where, yaw in shakers:
        r.candidate(2, "saltshaker", spot[where], yaw, where=where)

    def dressing(k, rug, lookalikes):
        g = f"env{k}"
        r.place("CafeRug", (-.25, F + .006, .62), group=g, override={"MeshRenderer": {"materials": [rug]}})
        # The harder the level, the more lookalikes crowd the spots around the findables.
        for template, pos, yaw in lookalikes[:round(len(lookalikes) * level["clutter"] / 5)]:
            r.place(template, pos, yaw, group=g)

    dressing(0, "FabricNavy", [
        ("CafeBreadBasket", counter(-.12, top, .19), 0), ("CafeBaguettes", counter(0, .04, -.02), 0),
        ("CafePretzel", stand(-.14, .39, .04), 0), ("CafeBreadBasket", rack(.3, .06, 0), 90),
        ("CafeBaguettes", rack(.25, .5, 0), 90), ("CafeBreadBasket", rack(.3, .94, 0), 90),
        ("CafePretzel", bt1(.15, .74, -.15), 30), ("CafeBreadBasket", sq1(0, .72, 0), 20),
        ("CafePretzel", rack(-.3, 1.38, .05), 0), ("CafeBreadBasket", counter(.8, .485, 0), 0),
        ("CafeBaguettes", bench(.62, .46, -.05), 90), ("CafePretzel", ws1(-.3, 0, -.12), 0),
    ])
    dressing(1, "FabricSage", [
        ("CafeMuffin", counter(-1.0, top, .15), 0), ("CafeDonut", stand(-.12, .03, 0), 0),
        ("CafeMacaronStack", stand(.08, .39, -.04), 0), ("CafeMuffin", counter(.2, .04, 0), 0),
        ("CafeDonut", rack(-.3, .5, 0), 0), ("CafeMuffin", rack(-.25, .94, 0), 0),
        ("CafeMacaronStack", bt1(-.1, .74, -.1), 0), ("CafeDonut", sq2(.1, .72, -.1), 0),
        ("CafeMuffin", counter(-.5, .485, .12), 0), ("CafeDonut", bench(-.5, .46, -.05), 0),
        ("CafeMacaronStack", ws2(-.25, 0, -.12), 0), ("CafeMuffin", stools[1](0, .68, 0), 0),
    ])
    dressing(2, "FabricTerracotta", [
        ("CafePepperShaker", counter(.46, top, -.1), 0), ("CafeSugarJar", counter(-1.05, top, -.05), 0),
        ("CafeMilkJug", counter(.25, .485, .05), 0), ("CafePepperShaker", rack(-.1, .5, 0), 0),
        ("CafeHoneyPot", rack(.25, .94, 0), 0), ("CafePepperShaker", bt1(-.05, .74, -.12), 0),
        ("CafeSugarJar", sq2(-.1, .72, .1), 0), ("CafeMilkJug", sq1(.1, .72, .1), 0),
        ("CafePepperShaker", bench(-.75, .46, -.05), 0), ("CafeHoneyPot", counter(.55, .04, .05), 0),
        ("CafeSugarJar", ws2(.0, 0, -.12), 0), ("CafePepperShaker", stools[0](0, .68, 0), 0),
    ])
    moving_things(r)
    return r


def moving_things(room):
    """Steam rising over the espresso machine and its blinking ready light."""
    machine = anchor(room, "CafeEspressoMachine")
    room.inline({"name": "Steam", "position": [round(v, 3) for v in machine(.24, .5, -.16)],
                 "components": [{"type": "loopMovement", "movementAxis": 1, "delta": .05, "speed": 2.2,
                                 "isWave": True, "waveValue": .9}],
                 "children": [prim("Puff", "sphere", (0, y, 0), (s, s, s), "FabricWhite")
                              for y, s in ((0, .07), (.07, .055), (.13, .04))]})
    room.inline(prim("Ready light", "sphere", machine(.2, .34, -.135), (.03,) * 3, "Standby",
                     components=[{"type": "BlinkObj", "timer": .6}]))


def finish(scene):
    breathing_light(scene)
