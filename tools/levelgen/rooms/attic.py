"""The attic: a steamer trunk, old shelves, a rocking chair and boxes under the rafters; lanterns,
umbrellas and hourglasses to find."""
from assets import FURNITURE
from dressing import prim
from layout import Room, F, H, shell
from rooms import attic_things  # noqa: F401  (registers the attic's furniture and findables)

SHELL = "Attic"
FURNITURE[SHELL] = shell(SHELL, "AtticBoards", "AtticBoardSeam", "AtticPlaster", "AtticPanel", False)
TITLE = "Attic"
KINDS = ["lantern", "umbrella", "hourglass"]
BACKGROUND = [0.52, 0.50, 0.64, 1]
LIGHT = [1, 0.93, 0.82, 1]


def build(level):
    r = Room()
    r.place("Attic", (0, F, 0))
    r.place("AtticGable", (0, F, H))
    r.place("AtticGable", (0, F, -H), 180)
    r.place("AtticKneeWall", (H, F, 0), 90)
    r.place("AtticKneeWall", (-H, F, 0), -90)
    win = r.place("AtticWindow", (0, F + 1.15, H))
    trunk = r.place("AtticTrunk", (-1.0, F, 1.48))
    sh = r.place("AtticShelf", (.95, F, 1.7))
    r.place("AtticDressForm", (1.5, F, .85))
    rc = r.place("AtticRockingChair", (1.2, F, -.28), 110)
    r.place("AtticBox", (1.45, F, -1.45), 10)
    r.place("AtticBox", (1.45, F + .4, -1.43), -8)
    hz = r.place("AtticRockingHorse", (.9, F, -1.25), 200)
    sc = r.place("AtticSheetedChair", (-.7, F, -1.4), 180)
    ob = r.place("AtticBoxOpen", (-1.5, F, -1.5), 15)
    r.place("AtticRolledRugs", (-1.62, F, -.45), 90)
    ss = r.place("AtticSuitcases", (-1.45, F, .55), -90)
    tb = r.place("AtticTable", (.15, F, .55))
    r.place("AtticGramophone", tb(.12, .62, .05), -30)
    rug = F + .012  # the top of the round rug in the middle

    spot = {
        "trunk L": trunk(-.2, .064, -.02), "trunk R": trunk(.22, .064, 0), "trunk middle": trunk(0, .064, -.05),
        "shelf 0 L": sh(-.25, .04, -.03), "shelf 0 R": sh(.25, .04, -.03), "shelf 0": sh(0, .04, -.03),
        "shelf 1 L": sh(-.22, .49, -.03), "shelf 1 R": sh(.24, .49, -.02),
        "shelf 2 L": sh(-.24, .94, -.03), "shelf 2 R": sh(.22, .94, -.03),
        "shelf top R": sh(.2, 1.4, 0), "shelf top": sh(0, 1.4, 0),
        "ledge L": win(-.25, 0, -.12), "ledge R": win(.25, 0, -.12),
        "chair seat": rc(0, .465, -.05), "under chair": rc(0, 0, -.02), "saddle": hz(0, .565, .17),
        "boxes top": (1.45, F + .804, -1.43), "boxes top back": (1.45, F + .804, -1.51), "open box": ob(0, .02, 0), "sheet seat": sc(0, .48, -.1),
        "suitcases": ss(.02, .38, .01), "table top": tb(-.15, .62, -.1), "table shelf": tb(0, .155, 0),
        "table shelf L": tb(-.13, .155, 0),
        "by dress form": (1.2, F, 1.3), "by sheet": (-.1, rug, -1.0), "by rugs": (-1.05, F, -.6),
        "along rugs": (-1.0, F, -.45), "by suitcases": (-1.0, F, .25), "under window": (.08, F, 1.5),
        "on rug": (0, rug, -.45), "by horse": (.35, rug, -1.35), "behind table": (-.72, F, .58),
        "along dress form": (1.0, F, .9), "lean on trunk": (-.75, F, .95), "lean by boxes": (H - .23, F, -.97), "below window": (.2, F, 1.4),
    }

    lanterns = [("trunk L", 0, 1), ("shelf 1 L", -30, .9), ("shelf 2 R", 10, .9),
                ("ledge L", 0, .9), ("table top", 40, .9), ("table shelf L", 0, .9), ("chair seat", 15, .9),
                ("under chair", 0, .9), ("boxes top", 30, .9), ("open box", -10, .9), ("suitcases", 60, .9),
                ("by dress form", 0, .9), ("by sheet", 20, .9), ("by rugs", 0, .9)]
    for where, yaw, scale in lanterns:
        r.candidate(0, "lantern", spot[where], yaw, scale=scale, where=where)

    lying = (0, 90)  # on its side, along its yaw
    umbrellas = [("lean on trunk", 90, (0, 20), 1), ("trunk middle", 0, lying, .9), ("shelf 0", 0, lying, .9),
                 ("shelf top", 0, lying, .9), ("suitcases", 85, lying, 1), ("boxes top back", 90, lying, .9),
                 ("below window", 90, lying, 1), ("table shelf", 5, lying, .9), ("on rug", 45, lying, 1),
                 ("along rugs", 90, lying, 1), ("by horse", 90, lying, .9), ("behind table", 0, lying, .9),
                 ("along dress form", 90, lying, 1), ("lean by boxes", 180, (0, 10), 1)]
    for where, yaw, tilt, scale in umbrellas:
        r.candidate(1, "umbrella", spot[where], yaw, tilt, scale, where=where)

    hourglasses = [("shelf 0 L", 0, .9), ("shelf 1 R", 0, .9), ("shelf 2 L", 30, .9), ("shelf top R", 0, .9),
                   ("ledge R", 0, .9), ("table top", 0, .9), ("table shelf", 20, .9), ("trunk R", 0, 1),
                   ("suitcases", 0, .9), ("saddle", 0, .9), ("under chair", 40, .9), ("boxes top", 0, .9),
                   ("sheet seat", 0, .9), ("under window", 0, .9), ("by suitcases", 0, .9)]
    for where, yaw, scale in hourglasses:
        r.candidate(2, "hourglass", spot[where], yaw, scale=scale, where=where)

    # Dressings: the rug and the odds and ends of each object set; the level's clutter decides how
    # many of the odds and ends come out, most telling first.
    def dressing(k, rug_colour, things):
        g = f"env{k}"
        r.place("RugRound", (0, F + .006, -.35), group=g, override={"MeshRenderer": {"materials": [rug_colour]}})
        for template, pos, yaw in things[:round(len(things) * level["clutter"] / 5)]:
            r.place(template, pos, yaw, group=g)

    dressing(0, "FabricNavy", [
        ("AtticJars", sh(.22, .49, -.02), 0), ("BookStack", sh(-.2, 1.4, 0), 10), ("AtticHatBox", (.7, F, 1.2), 0),
        ("AtticJars", tb(.1, .155, -.05), 40), ("BookRowA", sh(-.2, .94, 0), 0), ("AtticHatBox", (-.3, F, .05), 0),
        ("StorageBox", sh(-.22, .04, -.02), 0), ("VaseTall", win(.25, 0, -.12), 0), ("AtticJars", (-.4, F, 1.05), 0),
        ("BookStack", (.45, rug, -.55), 30)])
    dressing(1, "FabricOlive", [
        ("AtticHatBox", sh(.25, .49, -.02), 0), ("AtticJars", sh(-.22, .49, -.02), 0), ("BookStack", tb(-.15, .62, -.1), -20),
        ("StorageBox", sh(.22, .94, -.02), 0), ("AtticJars", win(-.25, 0, -.12), 0), ("AtticHatBox", (.65, F, 1.2), 0),
        ("BookRowC", sh(-.15, .94, 0), 0), ("Basket", (1.25, F, 1.3), 0), ("BookStack", rc(0, .465, -.05), 20),
        ("AtticJars", (.55, rug, -.75), 0)])
    dressing(2, "FabricPlum", [
        ("AtticJars", sh(.25, .04, -.02), 90), ("AtticHatBox", sh(-.25, .49, -.02), 0), ("BookStack", sh(.2, .94, 0), -10),
        ("AtticJars", tb(-.2, .62, .15), 0), ("StorageBox", (1.25, F, 1.3), 90), ("BookRowB", sh(-.28, 1.4, 0), 0),
        ("AtticHatBox", (1.0, F, -.9), 0), ("AtticJars", win(-.25, 0, -.12), 0), ("Basket", (-.45, F, 1.0), 0),
        ("BookStack", (.55, rug, -.4), 50)])
    moving_things(r)
    return r


def moving_things(room):
    """A spider letting itself up and down on its thread, and a globe turning slowly on its stand."""
    legs = [prim("Leg", "capsule", (x * .045, 0, z), (.012, .04, .012), "AtticSpider", rot=[0, 0, 70 * x])
            for x in (-1, 1) for z in (-.03, -.01, .01, .03)]
    room.inline({"name": "Spider", "position": [1.0, F + 1.75, 1.35],
                 "components": [{"type": "loopMovement", "movementAxis": 1, "delta": .18, "speed": .6,
                                 "isWave": True, "waveValue": .5}],
                 "children": [prim("Thread", "cylinder", (0, .5, 0), (.004, .48, .004), "AtticCobweb"),
                              prim("Body", "sphere", (0, 0, 0), (.07, .06, .08), "AtticSpider")] + legs})
    room.inline({"name": "Globe", "position": [-.3, F, 1.45], "children": [
        prim("Foot", "cylinder", (0, .015, 0), (.3, .015, .3), "AtticWoodDark"),
        prim("Stem", "cylinder", (0, .32, 0), (.04, .3, .04), "AtticWoodDark"),
        prim("Meridian", "torus", (0, .82, 0), (.48, .48, .48), "Brass", rot=[90, 0, 20]),
        {"name": "Ball", "position": [0, .82, 0], "rotation": [0, 0, 20],
         "components": [{"type": "Rotate", "rotateDirection": [0, 1, 0], "speed": .3}],
         "children": [prim("Sea", "sphere", (0, 0, 0), (.4, .4, .4), "AtticGlobeSea"),
                      prim("Land", "sphere", (.08, .06, -.1), (.2, .16, .22), "AtticGlobeLand"),
                      prim("Land", "sphere", (-.1, -.06, .09), (.22, .2, .2), "AtticGlobeLand")]}]})
