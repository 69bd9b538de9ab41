"""The office: desk with a monitor, bookcase of binders, filing cabinet, credenza and a printer;
staplers, pencils and scissors to find."""
from assets import FURNITURE, MESHES, CANDIDATES, MATERIALS, P, T, furniture
from dressing import prim
from layout import Room, F, H, shell

MATERIALS.update({
    "OfficeCarpet": [0.48, 0.54, 0.62], "OfficeCarpetSeam": [0.43, 0.49, 0.57],
    "OfficeWall": [0.92, 0.91, 0.87], "OfficeWallLower": [0.62, 0.68, 0.64],
    "OfficeLaminate": [0.94, 0.94, 0.92], "OfficeGrey": [0.46, 0.50, 0.56], "OfficeSteel": [0.60, 0.64, 0.70],
    "OfficeCharcoal": [0.22, 0.24, 0.28], "OfficeCork": [0.76, 0.58, 0.38], "OfficeBoard": [0.99, 0.99, 0.98],
    "OfficeBinderBlue": [0.22, 0.36, 0.66], "OfficeBinderGreen": [0.24, 0.52, 0.38],
    "OfficeBinderBlack": [0.18, 0.18, 0.20], "OfficeNote": [0.99, 0.92, 0.40], "OfficeNotePink": [0.98, 0.62, 0.74],
    "OfficeWater": [0.58, 0.78, 0.96], "OfficeGlobeSea": [0.30, 0.56, 0.84], "OfficeGlobeLand": [0.46, 0.72, 0.38],
    "OfficeLed": [0.30, 0.95, 0.40],
    "StaplerRed": [0.86, 0.14, 0.16], "StaplerBase": [0.14, 0.14, 0.16], "StaplerMetal": [0.80, 0.82, 0.86],
    "PencilYellow": [1.0, 0.80, 0.10], "PencilWood": [0.94, 0.78, 0.56], "PencilLead": [0.20, 0.20, 0.22],
    "PencilEraser": [0.97, 0.56, 0.64],
    "ScissorsBlade": [0.84, 0.86, 0.90], "ScissorsHandle": [0.98, 0.46, 0.10],
})

SHELL = "Office"
FURNITURE[SHELL] = shell(SHELL, "OfficeCarpet", "OfficeCarpetSeam", "OfficeWall", "OfficeWallLower")
TITLE = "Office"
KINDS = ["stapler", "pencil", "scissors"]
BACKGROUND = [0.70, 0.76, 0.84, 1]
LIGHT = [1, 0.98, 0.95, 1]

# ---------------------------------------------------------------- things to find
MESHES["stapler"] = [  # long side along x, hinge at -x
    P("cube", (0, .015, 0), (.34, .03, .11), 1),                     # base
    P("cube", (.06, .034, 0), (.2, .008, .08), 2),                   # anvil plate
    P("cube", (-.01, .085, 0), (.32, .07, .1), 0, (0, 0, -3)),       # top arm
    P("cube", (.15, .07, 0), (.04, .07, .1), 0),                     # the arm's nose
    P("cylinder", (-.15, .07, 0), (.05, .12), 1, (90, 0, 0)),        # hinge
    P("cube", (.02, .124, 0), (.2, .01, .06), 2),                    # the arm's metal strip
]

MESHES["pencil"] = [  # lying along x, point toward +x
    P("cylinder", (0, .045, 0), (.09, .24), 0, (0, 0, 90)),          # painted body
    P("cone", (.16, .045, 0), (.09, .08), 1, (0, 0, -90)),           # sharpened wood
    P("cone", (.19, .045, 0), (.032, .03), 3, (0, 0, -90)),          # lead
    P("cylinder", (-.137, .045, 0), (.094, .034), 2, (0, 0, 90)),    # ferrule
    P("capsule", (-.17, .045, 0), (.086, .08), 4, (0, 0, 90)),       # eraser
]

MESHES["scissors"] = [  # lying open, blades toward +x
    P("cube", (.1, .012, -.02), (.26, .014, .04), 0, (0, 9, 0)),     # blades
    P("cube", (.1, .026, .02), (.26, .014, .04), 0, (0, -9, 0)),
    P("cylinder", (-.02, .036, 0), (.04, .012), 0),                  # pivot screw
    P("cube", (-.06, .02, -.03), (.09, .03, .04), 1, (0, -25, 0)),   # handle shanks
    P("cube", (-.06, .02, .03), (.09, .03, .04), 1, (0, 25, 0)),
    P("torus", (-.15, .02, -.07), (.13, .26, .13), 1),               # finger rings
    P("torus", (-.15, .02, .07), (.13, .26, .13), 1),
]

CANDIDATES.update({
    "stapler": ("Stapler", "stapler", ["StaplerRed", "StaplerBase", "StaplerMetal"]),
    "pencil": ("Pencil", "pencil", ["PencilYellow", "PencilWood", "Chrome", "PencilLead", "PencilEraser"]),
    "scissors": ("Scissors", "scissors", ["ScissorsBlade", "ScissorsHandle"]),
})


# ---------------------------------------------------------------- furniture
@furniture
def office_desk():
    t = T("OfficeDesk")  # 1.5 wide, 0.7 deep, top at 0.75; open pedestal on the right
    t.box("Top", (0, .735, 0), (1.5, .03, .7), "OfficeLaminate")
    for z in (-.3, .3):
        t.box("Leg", (-.7, .36, z), (.05, .72, .05), "OfficeCharcoal")
    t.box("Modesty panel", (-.1, .45, .32), (1.1, .4, .02), "OfficeCharcoal")
    for x in (.3, .72):
        t.box("Pedestal side", (x, .36, 0), (.03, .72, .66), "OfficeGrey")
    t.box("Pedestal board", (.51, .035, 0), (.39, .03, .66), "OfficeGrey")
    t.box("Pedestal board", (.51, .35, 0), (.39, .03, .66), "OfficeGrey")
    t.box("Drawer", (.51, .635, -.01), (.39, .17, .64), "OfficeGrey")
    t.box("Drawer handle", (.51, .635, -.335), (.14, .02, .02), "Chrome")
    t.box("Pedestal back", (.51, .36, .32), (.39, .66, .02), "OfficeGrey")
    return t


@furniture
def office_chair():
    t = T("OfficeChair")  # on five castors, facing -z
    for k in range(5):
        t.box("Foot", (0, .05, 0), (.05, .04, .56), "OfficeCharcoal", (0, k * 72, 0))
    t.cyl("Gas lift", (0, .25, 0), .06, .38, "Chrome")
    t.box("Seat", (0, .47, 0), (.5, .08, .48), "OfficeCharcoal")
    t.box("Back", (0, .82, .25), (.46, .5, .06), "OfficeCharcoal", (-6, 0, 0))
    t.box("Back post", (0, .6, .26), (.06, .2, .04), "Chrome")
    for x in (-.25, .25):
        t.box("Arm post", (x, .58, .02), (.03, .16, .03), "Chrome")
        t.box("Arm", (x, .665, 0), (.06, .03, .28), "OfficeCharcoal")
    return t


@furniture
def office_bookcase():
    t = T("OfficeBookcase")  # 1.0 wide, 0.35 deep, 1.8 high, four boards and a top
    for x in (-.485, .485):
        t.box("Side", (x, .9, 0), (.03, 1.8, .35), "WoodWalnut")
    t.box("Back", (0, .9, .165), (.94, 1.78, .02), "WoodWalnut")
    for y in (.015, .455, .895, 1.335):
        t.box("Board", (0, y, -.01), (.94, .03, .33), "WoodWalnut")
    t.box("Top", (0, 1.785, 0), (1.0, .03, .35), "WoodWalnut")
    return t


@furniture
def filing_cabinet():
    t = T("FilingCabinet")  # 0.46 wide, 0.55 deep, 1.0 high, three drawers
    t.box("Body", (0, .5, 0), (.46, 1.0, .55), "OfficeSteel")
    for i in range(3):
        y = .17 + i * .32
        t.box("Drawer", (0, y, -.28), (.42, .29, .012), "OfficeSteel")
        t.box("Handle", (0, y + .08, -.292), (.14, .025, .02), "Chrome")
        t.box("Label", (0, y + .03, -.289), (.08, .04, .004), "Paper")
    return t


@furniture
def credenza():
    t = T("Credenza")  # 1.0 wide, 0.45 deep, 0.6 high, two open cells over a plinth
    t.box("Top", (0, .585, 0), (1.0, .03, .45), "OfficeGrey")
    t.box("Bottom", (0, .035, 0), (1.0, .07, .45), "OfficeCharcoal")
    for x in (-.485, 0, .485):
        t.box("Side", (x, .32, 0), (.03, .5, .45), "OfficeGrey")
    t.box("Shelf", (0, .32, 0), (.94, .03, .43), "OfficeGrey")
    t.box("Back", (0, .32, .215), (.94, .5, .02), "OfficeGrey")
    return t


@furniture
def printer():
    t = T("Printer")
    t.box("Body", (0, .1, 0), (.46, .2, .36), "OfficeLaminate")
    t.box("Scanner lid", (0, .215, .02), (.44, .03, .3), "OfficeCharcoal")
    t.box("Paper tray", (0, .04, -.22), (.3, .02, .1), "OfficeCharcoal")
    t.box("Paper", (0, .055, -.22), (.24, .01, .1), "Paper")
    t.box("Panel", (.15, .16, -.181), (.1, .06, .004), "Screen")
    return t


@furniture
def monitor():
    t = T("DeskMonitor")
    t.box("Foot", (0, .01, 0), (.24, .02, .18), "OfficeCharcoal")
    t.box("Neck", (0, .14, .04), (.05, .26, .03), "OfficeCharcoal")
    t.box("Frame", (0, .32, .01), (.62, .38, .03), "OfficeCharcoal")
    t.add("Screen", "quad", (0, .32, -.0055), (.58, .34), "PaintSky")
    t.add("Window", "quad", (-.1, .35, -.007), (.28, .18), "OfficeBoard")
    return t


@furniture
def keyboard():
    t = T("Keyboard")
    t.box("Body", (0, .012, 0), (.46, .024, .16), "OfficeCharcoal")
    for row in range(3):
        t.box("Keys", (0, .027, -.045 + row * .045), (.42, .008, .03), "WoodGrey")
    return t


@furniture
def water_cooler():
    t = T("WaterCooler")
    t.box("Stand", (0, .45, 0), (.34, .9, .34), "OfficeLaminate")
    t.box("Tap panel", (0, .7, -.172), (.2, .14, .004), "OfficeCharcoal")
    for x in (-.05, .05):
        t.box("Tap", (x, .7, -.19), (.03, .05, .03), ("PaintRed", "PaintBlue")[x > 0])
    t.cyl("Bottle", (0, 1.08, 0), .3, .36, "OfficeWater")
    t.sph("Shoulder", (0, 1.26, 0), (.3, .12, .3), "OfficeWater")
    return t


@furniture
def whiteboard():
    t = T("Whiteboard")  # on the wall plane, facing -z; a tray for markers below
    t.add("Frame", "quad", (0, 0, -.004), (1.2, .8), "Chrome")
    t.add("Board", "quad", (0, 0, -.008), (1.14, .74), "OfficeBoard")
    for pos, size, mat in (((-.3, .2), (.3, .02), "PaintBlue"), ((-.25, .12), (.22, .02), "PaintBlue"),
                           ((.2, .1), (.14, .14), "PaintRed"), ((-.2, -.12), (.4, .02), "PaintHill")):
        t.add("Writing", "quad", (pos[0], pos[1], -.012), size, mat)
    t.box("Tray", (0, -.42, -.04), (1.0, .02, .08), "Chrome")
    for i, m in enumerate(("PaintRed", "PaintBlue", "OfficeBinderBlack")):
        t.add("Marker", "capsule", (-.35 + i * .07, -.395, -.045), (.02, .11), m, (0, 0, 90))
    return t


@furniture
def cork_board():
    t = T("CorkBoard")
    t.add("Frame", "quad", (0, 0, -.004), (.7, .5), "WoodWalnut")
    t.add("Cork", "quad", (0, 0, -.008), (.64, .44), "OfficeCork")
    for i, (x, y, m) in enumerate(((-.18, .08, "OfficeNote"), (.05, .1, "Paper"), (.2, -.06, "OfficeNotePink"),
                                   (-.1, -.1, "Paper"))):
        t.add("Note", "quad", (x, y, -.012), (.13, .15), m, (0, 0, (i - 1.5) * 6))
    return t


@furniture
def meeting_table():
    t = T("MeetingTable")
    t.cyl("Top", (0, .705, 0), .8, .03, "OfficeLaminate")
    t.cyl("Pole", (0, .36, 0), .07, .66, "Chrome")
    t.cyl("Foot", (0, .02, 0), .5, .04, "OfficeCharcoal")
    return t


@furniture
def waste_bin():
    t = T("WasteBin")
    t.cyl("Body", (0, .15, 0), .28, .3, "OfficeCharcoal")
    t.sph("Paper", (.03, .3, 0), .1, "Paper")
    t.sph("Paper", (-.05, .29, .04), .09, "OfficeNote")
    return t


@furniture
def binder_row():
    t = T("BinderRow")  # upright binders, spines toward -z
    for i, m in enumerate(("OfficeBinderBlue", "OfficeBinderGreen", "OfficeBinderBlack", "OfficeBinderBlue")):
        x = -.15 + i * .1
        t.box("Binder", (x, .11, 0), (.08, .22, .26), m)
        t.box("Label", (x, .13, -.131), (.05, .08, .004), "Paper")
    return t


@furniture
def paper_stack():
    t = T("PaperStack")
    for i, a in enumerate((0, 5, -4, 8)):
        t.box("Sheets", (0, .012 + i * .024, 0), (.22, .022, .3), "Paper", (0, a, 0))
    return t


@furniture
def pen_cup():
    t = T("PenCup")  # pens, not pencils: thin and blue, red and black
    t.cyl("Cup", (0, .06, 0), .09, .12, "OfficeGrey")
    for i, m in enumerate(("PaintBlue", "PaintRed", "OfficeBinderBlack")):
        t.cyl("Pen", (-.02 + i * .02, .14, (i - 1) * .015), .014, .18, m, ((i - 1) * 10, 0, (i - 1) * -12))
    return t


@furniture
def sticky_notes():
    t = T("StickyNotes")
    t.box("Pad", (0, .02, 0), (.1, .04, .1), "OfficeNote")
    t.box("Pad", (.11, .015, .02), (.1, .03, .1), "OfficeNotePink", (0, 15, 0))
    return t


@furniture
def office_mug():
    t = T("OfficeMug")
    t.cyl("Mug", (0, .06, 0), .1, .12, "OfficeGlobeLand")
    t.cyl("Coffee", (0, .121, 0), .085, .002, "Coffee")
    t.add("Handle", "torus", (.06, .06, 0), (.07, .4, .07), "OfficeGlobeLand", (90, 0, 0))
    return t


# ---------------------------------------------------------------- the room
def build(level):
    r = Room()
    r.place(SHELL, (0, F, 0))
    dk = r.place("OfficeDesk", (-.45, F, H - .37))
    r.place("DeskMonitor", dk(-.05, .75, .14))
    r.place("Keyboard", dk(-.05, .75, -.17))
    r.place("DeskLamp", dk(-.62, .75, .2), 160)
    ch = r.place("OfficeChair", (-.25, F, .88), 170)
    win = r.place("Window", (1.1, F + 1.0, H))
    cz = r.place("Credenza", (1.05, F, H - .24))
    r.place("Printer", cz(.22, .6, 0))
    bc = r.place("OfficeBookcase", (H - .19, F, .15), 90)
    fc = r.place("FilingCabinet", (H - .29, F, -.75), 90)
    r.place("CorkBoard", (H, F + 1.45, -.75), 90)
    wb = r.place("Whiteboard", (-.45, F + 1.68, H))
    r.place("WaterCooler", (-H + .2, F, -.85), -90)
    mt = r.place("MeetingTable", (.05, F, -.6))
    gc = r.place("OfficeChair", (-.45, F, -1.1), 45)
    r.place("WasteBin", (.55, F, 1.05))
    r.place("Plant", (-1.55, F, 1.55))
    r.place("WallClock", (H, F + 1.95, -.75), 90)
    r.place("PictureSea", (-H, F + 1.5, .3), -90)
    r.place("BinderRow", bc(-.2, .47, .02), bc.yaw())
    r.place("BookRowA", bc(.2, .91, .02), bc.yaw())

    spot = {
        "desk L": dk(-.5, .75, -.12), "desk R": dk(.5, .75, -.18), "desk back R": dk(.48, .75, .16),
        "under desk": dk(-.35, 0, .05), "pedestal low": dk(.51, .05, -.04), "pedestal mid": dk(.51, .365, -.04),
        "chair": ch(0, .51, -.02), "guest chair": gc(0, .51, -.02),
        "credenza top": cz(-.22, .6, -.1), "credenza low L": cz(-.2425, .07, -.02),
        "credenza low R": cz(.2425, .07, -.02), "credenza mid L": cz(-.2425, .335, -.02),
        "credenza mid R": cz(.2425, .335, -.02),
        "sill L": win(-.22, 0, -.14), "sill R": win(.24, 0, -.14),
        "shelf 1": bc(.2, .03, -.02), "shelf 2": bc(.22, .47, -.02), "shelf 3": bc(-.2, .91, -.02),
        "shelf 4": bc(.15, 1.35, -.02), "bookcase top": bc(-.2, 1.8, 0),
        "cabinet top": fc(0, 1.0, -.02), "table": mt(.18, .72, .1), "table L": mt(-.18, .72, -.05),
        "marker tray": wb(.2, -.41, -.04), "rug": (.6, F + .012, -.1), "floor by bin": (.95, F, .95),
        "floor by cabinet": (1.35, F, -1.45), "floor by cooler": (-1.2, F, .05), "floor front": (.45, F, -1.52),
        "floor by plant": (-1.2, F, 1.0),
    }

    staplers = [("desk L", 20), ("desk back R", 100), ("chair", ch.yaw(90)),
                ("credenza top", 0), ("credenza mid R", 180), ("credenza low L", 0), ("sill L", 0), ("shelf 2", 90),
                ("shelf 4", 90), ("bookcase top", 45), ("table", 30),
                ("floor by cooler", 140), ("under desk", 200)]
    for where, yaw in staplers:
        r.candidate(0, "stapler", spot[where], yaw, where=where)

    pencils = [("desk R", 30), ("desk L", 35), ("pedestal low", dk.yaw(90)), ("guest chair", gc.yaw(90)),
               ("credenza mid L", 0),
               ("credenza low R", 0), ("sill R", 0), ("shelf 1", 90), ("shelf 3", 90), ("bookcase top", 120),
               ("cabinet top", fc.yaw(60)), ("table L", 200), ("marker tray", wb.yaw(0)), ("rug", 45),
               ("floor by cabinet", 75)]
    for where, yaw in pencils:
        r.candidate(1, "pencil", spot[where], yaw, where=where)

    scissors = [("desk back R", 0), ("desk L", 120), ("chair", ch.yaw(90)),
                ("credenza mid R", 0), ("credenza mid L", 180), ("sill L", 180),
                ("shelf 2", bc.yaw()), ("shelf 4", bc.yaw(10)),
                ("cabinet top", 10), ("table", 250), ("floor by bin", 40), ("floor front", 0),
                ("floor by plant", 0)]
    for where, yaw in scissors:
        r.candidate(2, "scissors", spot[where], yaw, where=where)

    def dressing(k, rug, curtain, binders):
        g = f"env{k}"
        r.place("RugRect", (.1, F + .006, -.55), group=g, override={"MeshRenderer": {"materials": [rug]}})
        for x in (-.72, .72):
            r.place("Curtain", win(x, .92 - 1.06, -.1), group=g,
                    override={"MeshRenderer": {"materials": [curtain]}})
        for node in r.nodes[g][-2:]:
            node["scale"] = [1, .62, 1]  # cafe curtains: clear of the desk and the printer
        for where in binders:
            p = spot[where]
            r.place("BinderRow", (p[0], p[1], p[2]), cz.yaw() if "credenza" in where else bc.yaw(), group=g)

    # Clutter: the paperwork of a busy desk, more of it on a more crowded level.
    def clutter(k, pieces):
        for template, pos, yaw in pieces[:2 * level["clutter"]]:
            r.place(template, pos, yaw, group=f"env{k}")

    dressing(0, "FabricNavy", "FabricSky", ["credenza low R", "shelf 1"])
    clutter(0, [("PaperStack", dk(.45, .75, -.2), 10), ("PenCup", dk(-.55, .75, .12), 0),
                ("OfficeMug", dk(.2, .75, .2), 0), ("StickyNotes", mt(-.15, .72, -.1), 20),
                ("PaperStack", mt(-.2, .72, .1), 0), ("StorageBox", bc(-.2, 1.35, 0), bc.yaw()),
                ("Magazines", (.9, F + .012, .3), 30), ("PaperStack", fc(0, 1.0, .1), 90)])

    dressing(1, "FabricTerracotta", "FabricCream", ["credenza low L", "shelf 2"])
    clutter(1, [("PaperStack", dk(.5, .75, .18), -10), ("PenCup", dk(-.3, .75, .23), 0),
                ("StickyNotes", dk(.15, .75, -.24), 40), ("OfficeMug", mt(.15, .72, .15), 0),
                ("PaperStack", cz(-.25, .6, 0), 0), ("StorageBox", bc(-.2, 1.35, 0), bc.yaw()),
                ("Magazines", ch(0, .51, 0), 10), ("OfficeMug", cz(.25, .335, 0), 0)])

    dressing(2, "FabricSage", "FabricMustard", ["credenza low L", "shelf 3"])
    clutter(2, [("PaperStack", dk(.5, .75, -.18), 0), ("PenCup", dk(-.3, .75, .23), 0),
                ("OfficeMug", dk(.25, .75, -.22), 0), ("StickyNotes", mt(-.2, .72, .15), 0),
                ("PaperStack", mt(-.2, .72, -.15), 30), ("StorageBox", bc(.2, .03, 0), bc.yaw()),
                ("Magazines", gc(0, .51, 0), 0), ("BookStack", bc(-.2, 1.8, 0), bc.yaw())])
    moving_things(r, cz)
    return r


def moving_things(room, credenza_frame):
    """A globe turning on the credenza and the printer's blinking light."""
    base = credenza_frame(-.38, .6, .12)
    room.inline({"name": "Globe", "position": [base[0], base[1], base[2]], "children": [
        prim("Foot", "cylinder", (0, .01, 0), (.14, .01, .14), "WoodWalnut"),
        prim("Stem", "cylinder", (0, .08, 0), (.02, .07, .02), "Brass"),
        {"name": "Earth", "position": [0, .24, 0], "rotation": [0, 0, 20],
         "components": [{"type": "Rotate", "rotateDirection": [0, 1, 0], "speed": .8}],
         "children": [prim("Sea", "sphere", (0, 0, 0), (.22, .22, .22), "OfficeGlobeSea"),
                      prim("Land", "sphere", (.05, .04, -.06), (.12, .1, .12), "OfficeGlobeLand"),
                      prim("Land", "sphere", (-.06, -.03, .05), (.12, .12, .1), "OfficeGlobeLand")]}]})
    light = credenza_frame(.31, .6 + .16, -.184)
    room.inline(prim("Printer light", "sphere", light, (.025,) * 3, "OfficeLed",
                     components=[{"type": "BlinkObj", "timer": .7}]))


def finish(scene):
    """Scissors are their own plural: the group of candidates is named so."""
    room = next(o for o in scene["objects"] if o.get("@id") == "room")
    for group in room["children"]:
        if group.get("name") == "Scissorss":
            group["name"] = "Scissors"
