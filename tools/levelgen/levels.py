"""The two hidden-object rooms: furniture, the three object sets per room and their dressings."""
from layout import Room, F, H
from geom import rnd


def living_room():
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
    return r


def bedroom():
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
    return r
