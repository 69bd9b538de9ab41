"""The bedroom: bed, wardrobe, desk and toy shelves; teddies, candles and bottles to find."""
from assets import FURNITURE
from dressing import prim, breathing_light
from layout import Room, F, H, shell

SHELL = "Bedroom"
FURNITURE[SHELL] = shell(SHELL, "FloorBirch", "FloorBirchSeam", "WallMint", "WallMintLower", False)
TITLE = "Bedroom"
KINDS = ["teddy", "candle", "bottle"]
BACKGROUND = [0.86, 0.74, 0.80, 1]
LIGHT = [1, 0.96, 0.92, 1]


def build(level):
    r = Room()
    r.place("Bedroom", (0, F, 0))
    bed = r.place("Bed", (-.2, F, .88))
    win = r.place("Window", (-.2, F + 1.12, H))
    nl = r.place("Nightstand", (-1.3, F, 1.62))
    nr = r.place("Nightstand", (.9, F, 1.62))
    r.place("TableLamp", nr(.1, .55, .1))
    wd = r.place("Wardrobe", (-1.615, F, -1.3), -90)
    r.place("Succulent", wd(-.3, 1.78, 0))
    dk = r.place("Desk", (1.62, F, -.45), 90)
    r.place("DeskLamp", dk(-.47, .75, .19), dk.yaw(-90))
    r.place("Laptop", dk(0, .75, .08), dk.yaw())
    ch = r.place("Chair", (1.1, F, -.45), -90)
    ws1 = r.place("WallShelf", (H, F + 1.25, -.45), 90)
    ws2 = r.place("WallShelf", (H, F + 1.74, -.45), 90)
    cb = r.place("CubbyShelf", (.55, F, -1.7), 180)
    tc = r.place("ToyChest", (-.65, F, -1.65), 180)
    r.place("Beanbag", (-.55, F, -.75))
    r.place("Plant", (1.55, F, 1.5))
    r.place("PictureSea", (H, F + 1.45, .75), 90)
    r.place("PictureHills", (-H, F + 1.4, .6), -90)
    r.place("WallClock", (1.05, F + 1.75, H))
    r.place("PictureBlocks", (-1.3, F + 1.45, H))

    spot = {
        "nightstand L": nl(0, .55, -.03), "nightstand R": nr(-.11, .55, -.1),
        "bed foot": bed(.4, .52, -.55), "bed head": bed(-.35, .52, .3), "bed foot L": bed(-.45, .52, -.6),
        "wardrobe top": wd(.2, 1.78, 0), "floor by wardrobe": (-1.6, F, .25),
        "desk R": dk(.36, .75, -.1), "desk L": dk(-.26, .75, -.15), "under desk": dk(-.25, 0, .05),
        "chair": ch(0, .485, 0), "wall shelf low": ws1(.2, 0, -.12), "wall shelf high": ws2(-.2, 0, -.12),
        "cubby top": cb(.2, .96, 0), "cubby low": cb(-.2, .03, -.02), "cubby high": cb(.2, .495, -.02),
        "toy chest": tc(.1, .49, 0), "sill R": win(.33, 0, -.15), "sill L": win(-.33, 0, -.15),
        "rug": (.45, F + .012, -.45), "beanbag": (-.55, F + .41, -.75), "floor by plant": (1.25, F, 1.1),
        "floor by bed": (.85, F, .6), "floor by chest": (-.1, F + .012, -1.3),
    }

    teddies = [("nightstand L", 0), ("floor by bed", -40), ("bed foot", 10), ("bed head", -15),
               ("wardrobe top", wd.yaw(0) + 180), ("desk R", dk.yaw(180)), ("under desk", dk.yaw(160)),
               ("chair", ch.yaw(180)), ("cubby top", 180), ("toy chest", 170), ("rug", 200), ("beanbag", 30),
               ("floor by plant", 210), ("floor by wardrobe", 90)]
    for where, yaw in teddies:
        r.candidate(0, "teddy", spot[where], yaw, where=where)

    candles = [("nightstand L", 0), ("nightstand R", 40), ("wardrobe top", 0), ("desk R", 90), ("desk L", 0),
               ("wall shelf low", 0), ("wall shelf high", 60), ("cubby top", 0), ("cubby low", 0),
               ("cubby high", 30), ("toy chest", 0), ("sill R", 0), ("sill L", 0), ("floor by plant", 0)]
    for where, yaw in candles:
        r.candidate(1, "candle", spot[where], yaw, where=where)

    lying = (0, 90)
    bottles = [("nightstand L", 0), ("nightstand R", 180), ("wardrobe top", 0), ("desk R", 0), ("under desk", 0),
               ("chair", 30), ("wall shelf low", 0), ("wall shelf high", 0), ("cubby low", 0),
               ("toy chest", 60, lying), ("sill R", 0), ("floor by bed", 0), ("floor by chest", 0),
               ("beanbag", 110, lying)]
    for entry in bottles:
        where, yaw = entry[0], entry[1]
        r.candidate(2, "bottle", spot[where], yaw, entry[2] if len(entry) > 2 else None, where=where)

    def dressing(k, duvet, pillow, rug, curtain):
        g = f"env{k}"
        r.place("Duvet", bed(0, .48, -.22), group=g, override={"MeshRenderer": {"materials": [duvet]}})
        for x in (-.36, .36):
            r.place("Pillow", bed(x, .51, .68), group=g, rot=[-8, 0, 0],
                    override={"MeshRenderer": {"materials": [pillow]}})
        r.place("RugRound", (.15, F + .006, -.55), group=g, override={"MeshRenderer": {"materials": [rug]}})
        for x in (-.72, .72):
            r.place("Curtain", win(x, .92 - 1.06, -.1), group=g,
                    override={"MeshRenderer": {"materials": [curtain]}})
        for node in r.nodes[g][-2:]:
            node["scale"] = [1, .8, 1]

    dressing(0, "FabricPink", "FabricWhite", "FabricLavender", "FabricPink")
    r.place("BookRowA", cb(-.2, .03, 0), 180, group="env0")
    r.place("VaseFlowers", ws1(-.2, 0, -.12), group="env0")
    r.place("BookStack", ws2(.2, 0, -.12), ws2.yaw(), group="env0")
    r.place("ToyBlocks", (1.15, F, -1.35), 20, group="env0")

    dressing(1, "FabricNavy", "FabricSky", "FabricSage", "FabricSky")
    r.place("Bunny", bed(-.3, .52, -.4), 190, group="env1")
    r.place("Ball", (.5, F, -.3), group="env1")
    r.place("ToyBlocks", (-.2, F, -1.28), -15, group="env1")

    dressing(2, "FabricMustard", "FabricWhite", "FabricTerracotta", "FabricOlive")
    r.place("Bunny", bed(.4, .52, -.55), 160, group="env2")
    r.place("BookRowC", cb(.2, .495, 0), 180, group="env2")
    r.place("ToyBlocks", cb(.2, .96, 0), 30, group="env2")
    r.place("AlarmClock", bed(-.45, .52, -.6), 200, group="env2")
    moving_things(r)
    return r


def moving_things(room):
    """A turning fan and a bobbing balloon."""
    hub = {"name": "Blades", "position": [0, 0, .09],
           "components": [{"type": "Rotate", "rotateDirection": [0, 0, 1], "speed": 9}],
           "children": [{"name": "Blade arm", "rotation": [0, 0, a],
                         "children": [prim("Blade", "cube", (0, .1, 0), (.07, .2, .01), "FanBlue")]}
                        for a in (0, 120, 240)]}
    room.inline({"name": "Fan", "position": [-1.55, F, 1.05], "rotation": [0, 90, 0], "children": [
        prim("Base", "cylinder", (0, .015, 0), (.3, .015, .3), "MetalBlack"),
        prim("Pole", "cylinder", (0, .45, 0), (.03, .43, .03), "Chrome"),
        {"name": "Head", "position": [0, .92, 0], "children": [
            prim("Motor", "sphere", (0, 0, 0), (.14, .14, .16), "WoodWhite"),
            prim("Guard", "torus", (0, 0, .09), (.5, .5, .5), "Chrome", rot=[90, 0, 0]), hub]}]})
    room.inline({"name": "Balloon", "position": [.95, F + 1.72, -1.2],
                 "components": [{"type": "loopMovement", "movementAxis": 1, "delta": .06, "speed": 1.4,
                                 "isWave": True, "waveValue": .7}],
                 "children": [prim("Skin", "sphere", (0, 0, 0), (.24, .28, .24), "ToyRed"),
                              prim("String", "cylinder", (0, -.4, 0), (.006, .26, .006), "WoodWhite")]})


def finish(scene):
    breathing_light(scene)
