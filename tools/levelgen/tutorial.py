"""The tutorial: a small, bright playroom with three apples in plain sight, already set up in the
scene (so the level handler leaves them as they are and the guide runs), the guide's canvas with an
animated hand and a caption for every gesture, and the pointer at the first apple."""
from assets import FURNITURE
from geom import rnd
from layout import Room, F, H, shell

ROOMS = {"Playroom"}
FURNITURE["Playroom"] = shell("Playroom", "FloorBirch", "FloorBirchSeam", "WallMint", "WallMintLower")

# Where the hand moves, relative to where it rests: every gesture loops so it can be watched twice.
ANIMATIONS = {
    "guide_spread_a": [[0, 0], [-150, -150]], "guide_spread_b": [[0, 0], [150, 150]],
    "guide_pinch_a": [[-150, -150], [0, 0]], "guide_pinch_b": [[150, 150], [0, 0]],
    "guide_drag_down": [[0, 160], [0, -200]], "guide_drag_up": [[0, -200], [0, 160]],
    "guide_drag_side": [[-220, 0], [220, 0]],
}
STEPS = [  # guide field, caption, hands (animation, rest position)
    ("zoomInObject", "Spread two fingers to zoom in", [("guide_spread_a", (-60, -60)), ("guide_spread_b", (60, 60))]),
    ("zoomOutObject", "Pinch two fingers to zoom out", [("guide_pinch_a", (-60, -60)), ("guide_pinch_b", (60, 60))]),
    ("moveUpObject", "Drag down to look from above", [("guide_drag_down", (0, 0))]),
    ("moveDownObject", "Drag up to look from the side", [("guide_drag_up", (0, 0))]),
    ("moveLeftRightObject", "Drag sideways to turn the room", [("guide_drag_side", (0, 0))]),
]
APPLES = [(-.12, F + .425, .25), (.55, F + .44, 1.3), (-1.0, F, -.6)]  # on the table, the sofa, the floor


def animations():
    out = {}
    for name, (start, end) in ANIMATIONS.items():
        out[f"animations/guide/{name}.anim.json"] = {
            "length": 1.6, "loop": True,
            "tracks": [{"property": "anchoredPosition", "relative": True,
                        "keys": [{"time": 0, "value": start}, {"time": .2, "value": start}, {"time": 1.2, "value": end},
                                 {"time": 1.6, "value": end}]},
                       {"property": "alpha", "keys": [{"time": 0, "value": 0}, {"time": .2, "value": 1},
                                                      {"time": 1.3, "value": 1}, {"time": 1.6, "value": 0}]}]}
    return out


def rect(anchor, pos, size, pivot=None):
    r = {"type": "RectTransform", "anchorMin": anchor, "anchorMax": anchor, "anchoredPosition": list(pos),
         "sizeDelta": list(size)}
    if pivot:
        r["pivot"] = pivot
    return r


FULL = {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def caption(text, y=600):
    return {"name": "Caption", "components": [
        rect([.5, 0], (0, y), (960, 160)),
        {"type": "Text", "text": text, "fontSize": 50, "alignment": 4, "bold": True, "color": [1, 1, 1, 1],
         "raycastTarget": False}]}


def hand(clip, at):
    return {"name": "Hand", "components": [
        rect([.5, .5], at, (170, 170)),
        {"type": "Image", "sprite": "pointer", "raycastTarget": False, "preserveAspect": True},
        {"type": "Animator", "states": [{"name": "Show", "clip": clip}]}]}


def guide_canvas():
    """The guide: hidden until the level starts it. Nothing on it takes presses, so every gesture
    reaches the room."""
    steps = [{"name": field[:-6], "@id": field, "active": False, "components": [FULL],
              "children": [caption(text)] + [hand(clip, at) for clip, at in hands]}
             for field, text, hands in STEPS]
    backdrop = {"name": "Backdrop", "@id": "guideImage", "active": False, "components": [
        rect([.5, 0], (0, 640), (1000, 300)),
        {"type": "Image", "sprite": "panel", "color": [.11, .15, .29, .82], "raycastTarget": False}],
        "children": [{"name": "Title", "components": [
            rect([.5, 1], (0, -46), (900, 70)),
            {"type": "Text", "text": "HOW TO LOOK AROUND", "fontSize": 40, "alignment": 4, "bold": True,
             "color": [1.0, .8, .26, 1], "raycastTarget": False}]}]}
    guide = {"type": "Guide", "@id": "guide", "guideImage": "guideImage"}
    guide.update({field: field for field, _, _ in STEPS})
    return {"name": "Guide", "active": False, "components": [{"type": "Canvas", "sortOrder": 5}, guide],
            "children": [backdrop] + steps}


def pointing():
    """"ObjectPointing": a hand bobbing over the first apple, with the last step's caption."""
    x, y, z = APPLES[0]
    return {"resources/tutorial/ObjectPointing.template.json": {
        "name": "ObjectPointing", "position": [x, y + .5, z],
        "components": [{"type": "SpriteRenderer", "sprite": "pointer", "billboard": True, "color": [1, 1, 1, 1]},
                       {"type": "loopMovement", "movementAxis": 1, "delta": .08, "speed": 5, "isWave": True}],
        "scale": .26}}


def room():
    r = Room()
    r.place("Playroom", (0, F, 0))
    sofa = r.place("Sofa", (.2, F, 1.5))
    r.place("CoffeeTable", (-.12, F, .25))
    r.place("RugRect", (-.1, F + .006, .45))
    r.place("Plant", (-1.5, F, 1.5))
    r.place("FloorLamp", (1.55, F, 1.55))
    win = r.place("Window", (-.15, F + 1.05, H))
    r.place("PictureSea", (-H, F + 1.45, -.2), -90)
    r.place("Basket", (1.3, F, -1.3))
    r.place("Cushion", sofa(-.6, .58, .1), rot=[-14, 12, 0])
    # A night light on the sill that flickers now and then.
    r.inline({"name": "Night light", "position": rnd(win(.35, .035, -.15), 3), "scale": .07,
              "components": [{"type": "MeshRenderer", "mesh": "sphere", "materials": ["Standby"]}, {"type": "BlinkObj"}]})
    for i, at in enumerate(APPLES):
        node = {"template": "Apple", "name": f"Apple ({i + 1})", "@id": f"apple{i + 1}", "position": list(at),
                "components": [{"type": "Objects_Hidden", "level_Handler": "levelHandler"}]}
        r.candidates.setdefault(0, []).append((node,))
    return r


def scene(level_scene):
    scene = level_scene(room(), "Playroom", ["apple"], [.70, .84, .95, 1], [1, .98, .92, 1])
    apples = [f"apple{i + 1}" for i in range(len(APPLES))]
    for obj in scene["objects"]:
        for c in obj.get("components", []):
            if c["type"] == "Level_Handler":
                # The objects are in play already: set-up is skipped, and with it the flag that
                # keeps the guide away.
                del c["findableObjects"]
                c.update({"@id": "levelHandler", "objs_Hidden": apples, "objs_Hidden_Copy": apples,
                          "objectsToBeFound": len(apples), "icon_": ["apple"] * len(apples), "levelTime": 60})
            if c["type"] == "CameraMotionControls":
                c["autoRotate"] = False  # the room holds still while the gestures are learnt
            if c["type"] == "GameHandler":
                c["userGuide"] = "guide"
        if obj.get("template") == "HUD" and "override" in obj:
            obj["override"]["GameHandler"]["userGuide"] = "guide"
        for child in obj.get("children", []):
            if child.get("@id") in ("objects1", "dressing1"):
                child["active"] = True
    scene["objects"].insert(-1, guide_canvas())
    return scene


def resources():
    return dict(animations(), **pointing())
