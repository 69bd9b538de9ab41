"""The match levels (a toy room and a kitchen) and what they share with the sort levels: the loose
objects that are dragged, the room shell they tumble in, the fixed camera and the door clips."""
import math

from geom import rnd
from assets import MATERIALS, MESHES, P, mesh_bounds

# Kinds a room's heap draws from: name -> (mesh, materials per slot, size factor).
MATCH_MATERIALS = {
    "DuckYellow": [0.99, 0.84, 0.18], "DuckBeak": [0.98, 0.52, 0.12], "Tyre": [0.14, 0.14, 0.16],
    "RocketWhite": [0.95, 0.95, 0.97], "DrumSkin": [0.97, 0.93, 0.84], "Crayon": [0.36, 0.30, 0.86],
    "BananaYellow": [0.98, 0.86, 0.32], "BananaTip": [0.40, 0.30, 0.16], "OrangePeel": [0.98, 0.56, 0.10],
    "EggShell": [0.97, 0.92, 0.84], "MugRed": [0.82, 0.22, 0.24],
    "Handle": [0.42, 0.28, 0.18], "Dough": [0.90, 0.68, 0.42], "Icing": [0.96, 0.56, 0.72],
    "Cheese": [0.99, 0.80, 0.30], "ToyRoomFloor": [0.62, 0.78, 0.88], "ToyRoomWall": [0.98, 0.90, 0.72],
    "KitchenFloor": [0.86, 0.84, 0.80], "KitchenWall": [0.74, 0.86, 0.80], "Counter": [0.56, 0.42, 0.32],
    "StationBody": [0.30, 0.34, 0.44], "StationTop": [0.46, 0.52, 0.64], "Door": [0.96, 0.74, 0.28],
    "SeatMark": [0.40, 0.86, 0.56], "BoxRed": [0.86, 0.36, 0.32], "BoxBlueSort": [0.34, 0.54, 0.86],
    "BoxGreen": [0.38, 0.72, 0.42], "BoxYellow": [0.96, 0.78, 0.30], "Lid": [0.50, 0.40, 0.34],
}

MESHES["ball"] = [P("sphere", (0, .2, 0), (.4, .4, .4), 0), P("torus", (0, .2, 0), (.405, .405, .405), 1, (90, 0, 0))]
MESHES["block"] = [P("cube", (0, .16, 0), (.32, .32, .32), 0), P("cube", (0, .16, -.162), (.2, .2, .01), 1),
                   P("cube", (0, .16, .162), (.2, .2, .01), 1)]
MESHES["duck"] = [P("sphere", (0, .13, .02), (.3, .22, .36), 0), P("sphere", (0, .3, -.1), (.18, .18, .18), 0),
                  P("sphere", (0, .29, -.2), (.1, .04, .08), 1), P("sphere", (0, .2, .18), (.12, .08, .1), 0)]
MESHES["car"] = [P("cube", (0, .13, 0), (.26, .12, .48), 0), P("cube", (0, .24, .03), (.22, .12, .24), 1),
                 P("cylinder", (-.14, .07, -.15), (.12, .05), 2, (0, 0, 90)),
                 P("cylinder", (.14, .07, -.15), (.12, .05), 2, (0, 0, 90)),
                 P("cylinder", (-.14, .07, .15), (.12, .05), 2, (0, 0, 90)),
                 P("cylinder", (.14, .07, .15), (.12, .05), 2, (0, 0, 90))]
MESHES["rocket"] = [P("cylinder", (0, .22, 0), (.16, .3), 0), P("cone", (0, .45, 0), (.16, .16), 1),
                    P("cube", (0, .1, -.09), (.03, .14, .08), 1), P("cube", (0, .1, .09), (.03, .14, .08), 1),
                    P("sphere", (0, .28, -.075), (.06, .06, .02), 2)]
MESHES["drum"] = [P("cylinder", (0, .13, 0), (.36, .24), 0), P("cylinder", (0, .255, 0), (.37, .02), 1),
                  P("cylinder", (0, .005, 0), (.37, .02), 1), P("cylinder", (.1, .33, 0), (.025, .16), 2, (0, 0, 30))]
MESHES["top"] = [P("cone", (0, .12, 0), (.32, .2), 0, (180, 0, 0)), P("cylinder", (0, .25, 0), (.32, .06), 1),
                 P("cylinder", (0, .33, 0), (.05, .12), 2)]
MESHES["crayon"] = [P("cylinder", (0, .05, 0), (.1, .36), 0, (90, 0, 0)), P("cone", (0, .05, .23), (.1, .1), 1, (90, 0, 0)),
                    P("cylinder", (0, .05, 0), (.105, .2), 2, (90, 0, 0))]
MESHES["banana"] = [P("capsule", (-.08, .06, 0), (.09, .26), 0, (0, 0, 60)),
                    P("capsule", (.08, .06, 0), (.09, .26), 0, (0, 0, -60)),
                    P("sphere", (-.19, .13, 0), (.04, .04, .04), 1)]
MESHES["orange"] = [P("sphere", (0, .15, 0), (.3, .29, .3), 0), P("cylinder", (0, .3, 0), (.03, .03), 1)]
MESHES["egg"] = [P("sphere", (0, .14, 0), (.2, .28, .2), 0)]
MESHES["mug"] = [P("cylinder", (0, .14, 0), (.26, .28), 0), P("cylinder", (0, .27, 0), (.22, .01), 1),
                 P("torus", (.15, .14, 0), (.16, .16, .16), 0, (90, 0, 0))]
MESHES["jar"] = [P("cylinder", (0, .14, 0), (.24, .28), 0), P("cylinder", (0, .3, 0), (.26, .05), 1),
                 P("cylinder", (0, .14, 0), (.245, .1), 2)]
MESHES["donut"] = [P("torus", (0, .06, 0), (.34, .34, .34), 0), P("torus", (0, .08, 0), (.32, .2, .32), 1)]
MESHES["cheese"] = [P("cube", (0, .09, 0), (.34, .18, .24), 0), P("sphere", (.1, .12, -.122), (.05, .05, .01), 1),
                    P("sphere", (-.06, .06, -.122), (.04, .04, .01), 1)]

KINDS = {  # name -> (mesh, materials, scale)
    "Teddy": ("teddy", ["TeddyFur", "TeddyTan", "TeddyBow", "TeddyEye"], 2.0),
    "Ball": ("ball", ["ToyRed", "ToyYellow"], 1.4),
    "Block": ("block", ["ToyBlue", "ToyYellow"], 1.4),
    "Duck": ("duck", ["DuckYellow", "DuckBeak"], 1.54),
    "Car": ("car", ["ToyRed", "ToyBlue", "Tyre"], 1.4),
    "Rocket": ("rocket", ["RocketWhite", "ToyRed", "ToyBlue"], 1.4),
    "Drum": ("drum", ["ToyGreen", "DrumSkin", "WoodHoney"], 1.4),
    "Top": ("top", ["ToyRed", "ToyYellow", "WoodHoney"], 1.4),
    "Crayon": ("crayon", ["Crayon", "Crayon", "Paper"], 1.54),
    "Book": ("book", ["BookRed", "BookPages", "BookGold"], 1.68),
    "Cup": ("cup", ["CupBlue", "Coffee", "Porcelain"], 2.1),
    "Apple": ("apple", ["AppleRed", "AppleStem", "AppleLeaf"], 1.96),
    "Bottle": ("bottle", ["BottleGlass", "BottleCork", "BottleLabel", "BottleDot"], 1.68),
    "Banana": ("banana", ["BananaYellow", "BananaTip"], 1.68),
    "Orange": ("orange", ["OrangePeel", "LeafDark"], 1.4),
    "Egg": ("egg", ["EggShell"], 1.54),
    "Mug": ("mug", ["MugRed", "Coffee"], 1.4),
    "Jar": ("jar", ["Glass", "Handle", "Paper"], 1.4),
    "Donut": ("donut", ["Dough", "Icing"], 1.4),
    "Cheese": ("cheese", ["Cheese", "Dough"], 1.4),
}

INTERACTIVE_LAYER = 8

# The fixed camera of match and sort levels: looking down on the room from the player's side.
CAMERA_PITCH = 58
CAMERA_TARGET = (0, 0, 0.5)
CAMERA_DISTANCE = 7.0
CAMERA_FOV = 60
REFERENCE = (1080, 1920)


def camera_position():
    p = math.radians(CAMERA_PITCH)
    forward = (0, -math.sin(p), math.cos(p))
    return [CAMERA_TARGET[i] - forward[i] * CAMERA_DISTANCE for i in range(3)]


HOLD_DEPTH = 3.5  # how far in front of the lens a carried object hangs


def carried_point(world):
    """Where an object carried with the finger over `world` hangs: on the view ray through that
    point, HOLD_DEPTH in front of the camera."""
    p = math.radians(CAMERA_PITCH)
    c = camera_position()
    d = [world[i] - c[i] for i in range(3)]
    depth = d[1] * -math.sin(p) + d[2] * math.cos(p)
    return [c[i] + d[i] * HOLD_DEPTH / depth for i in range(3)]


def screen_point(world):
    """Where a world point appears on the reference screen, in pixels from its centre."""
    p = math.radians(CAMERA_PITCH)
    c = camera_position()
    d = [world[i] - c[i] for i in range(3)]
    # The camera's axes: x right, y up, z forward.
    y_axis = (0, math.cos(p), math.sin(p))
    z_axis = (0, -math.sin(p), math.cos(p))
    x, y, z = d[0], sum(d[i] * y_axis[i] for i in range(3)), sum(d[i] * z_axis[i] for i in range(3))
    t = math.tan(math.radians(CAMERA_FOV) / 2)
    aspect = REFERENCE[0] / REFERENCE[1]
    return [rnd(x / (z * t * aspect) * REFERENCE[0] / 2, 1), rnd(y / (z * t) * REFERENCE[1] / 2, 1)]


def camera(background):
    return {"name": "Main Camera", "tag": "MainCamera", "position": rnd(camera_position(), 3),
            "rotation": [CAMERA_PITCH, 0, 0],
            "components": [{"type": "Camera", "fieldOfView": CAMERA_FOV, "nearClipPlane": 0.3, "farClipPlane": 40,
                            "backgroundColor": background}]}


def light():
    return {"name": "Directional Light", "rotation": [50, -30, 0],
            "components": [{"type": "Light", "lightType": 0, "color": [1, 0.97, 0.92, 1], "intensity": 0.9}]}


def box(name, position, size, material, collider=True, **extra):
    node = {"name": name, "position": rnd(position, 3), "scale": rnd(size, 3),
            "components": [{"type": "MeshRenderer", "mesh": "cube", "materials": [material]}]}
    if collider:
        node["components"].append({"type": "BoxCollider"})
    node.update(extra)
    return node


def fence(name, position, size):
    """An unseen wall above a low one: nothing that is thrown or bounced leaves the room."""
    return {"name": name, "position": rnd(position, 3), "scale": rnd(size, 3), "components": [{"type": "BoxCollider"}]}


def room(floor, wall):
    """Floor and low walls that keep the heap in view, fenced up high."""
    return {"name": "Room", "children": [
        fence("Back Fence", (0, 3.0, 4.0), (6, 6, 0.2)),
        fence("Left Fence", (-2.0, 3.0, 0.4), (0.2, 6, 9.6)),
        fence("Right Fence", (2.0, 3.0, 0.4), (0.2, 6, 9.6)),
        fence("Front Fence", (0, 3.0, -3.3), (6, 6, 0.2)),
        box("Floor", (0, -0.1, 0.4), (6, 0.2, 9.6), floor),
        box("Back Wall", (0, 0.6, 4.0), (6, 1.4, 0.2), wall),
        box("Left Wall", (-2.0, 0.35, 0.4), (0.2, 0.9, 9.6), wall),
        box("Right Wall", (2.0, 0.35, 0.4), (0.2, 0.9, 9.6), wall),
        box("Front Wall", (0, 0.2, -3.3), (6, 0.6, 0.2), wall),
    ]}


def kind_template(name):
    """A loose object: it tumbles, stacks and bounces, and can be picked with the finger."""
    mesh, mats, scale = KINDS[name]
    lo, hi = mesh_bounds(MESHES[mesh])
    return {
        "name": name, "active": False, "layer": INTERACTIVE_LAYER, "scale": scale,
        "components": [
            {"type": "MeshRenderer", "mesh": mesh, "materials": mats},
            {"type": "BoxCollider", "center": rnd([(hi[i] + lo[i]) / 2 for i in range(3)], 3),
             "size": rnd([hi[i] - lo[i] for i in range(3)], 3)},
            {"type": "Rigidbody", "mass": 1, "drag": 1.0, "angularDrag": 3.0},
            {"type": "DragRigidbody"},
        ],
    }


def door_clips():
    """The station's doors slide apart while a pair drops in, then close again."""
    closed = {"length": 0.1, "loop": False, "tracks": [
        {"property": "localPosition", "relative": True, "path": side, "keys": [{"time": 0, "value": [0, 0, 0]}]}
        for side in ("DoorLeft", "DoorRight")]}
    opening = {"length": 1.0, "loop": False, "tracks": [
        {"property": "localPosition", "relative": True, "path": side,
         "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.25, "value": [sign * 0.55, 0, 0]},
                  {"time": 0.75, "value": [sign * 0.55, 0, 0]}, {"time": 1.0, "value": [0, 0, 0]}]}
        for side, sign in (("DoorLeft", -1), ("DoorRight", 1))]}
    return {"station_doors_closed": closed, "station_doors_open": opening}


def station():
    """Two seats, a merge point and doors over the hole the pairs vanish into. The tall trigger
    catches an object carried over the station at the finger's depth."""
    marker = lambda name, pos: {"name": name, "position": rnd(pos, 3)}  # noqa: E731
    return {
        "name": "Match Station", "@id": "station", "position": [0, 0.35, -2.1],
        "components": [
            {"type": "BoxCollider", "@id": "stationTrigger", "isTrigger": True, "center": [0, 1.6, -0.25],
             "size": [2.4, 3.6, 0.9]},
            {"type": "BoxCollider", "center": [0, 0, 0], "size": [2.2, 0.7, 1.1]},
            {"type": "MatchObjects", "matchedEffect": "soundMatched", "matchedEffect1": "soundMatched2",
             "misMatchEffect": "soundRefused", "object1Pos": "seat1", "object2Pos": "seat2",
             "mergePos": "merge", "lookAtPos1": "look1", "lookAtPos2": "look2", "matchObjectsHandler": "handler",
             "doorAnimator": ["doors"]},
        ],
        "children": [
            box("Body", (0, 0, 0), (2.2, 0.7, 1.1), "StationBody", False),
            box("Top", (0, 0.36, 0), (2.3, 0.04, 1.2), "StationTop", False),
            box("Seat 1 Pad", (-0.6, 0.39, 0), (0.6, 0.02, 0.6), "SeatMark", False),
            box("Seat 2 Pad", (0.6, 0.39, 0), (0.6, 0.02, 0.6), "SeatMark", False),
            {"name": "Doors", "position": [0, 0.4, 0],
             "components": [{"type": "Animator", "@id": "doors", "states": [
                 {"name": "Closed", "clip": "station_doors_closed"},
                 {"name": "Open", "clip": "station_doors_open", "trigger": "DoorAnim"}]}],
             "children": [box("DoorLeft", (-0.25, 0, 0), (0.5, 0.05, 0.5), "Door", False),
                          box("DoorRight", (0.25, 0, 0), (0.5, 0.05, 0.5), "Door", False)]},
            dict(marker("Seat1", (-0.6, 0.75, 0)), **{"@id": "seat1"}),
            dict(marker("Seat2", (0.6, 0.75, 0)), **{"@id": "seat2"}),
            dict(marker("Merge", (0, 0.9, 0)), **{"@id": "merge"}),
            dict(marker("Look1", (-0.6, 0.75, -1)), **{"@id": "look1"}),
            dict(marker("Look2", (0.6, 0.75, -1)), **{"@id": "look2"}),
        ],
    }


def station_sounds():
    return [{"name": name, "components": [{"type": "AudioSource", "@id": f"sound{name}", "clip": clip,
                                            "playOnAwake": False}]}
            for name, clip in (("Matched", "coin"), ("Matched2", "win"), ("Refused", "fail"))]


def hud(level_type):
    return {"template": "HUD", "@id": "hud", "override": {"GameHandler": {"levelType": level_type}}}


def match_scene(title, kinds, floor, wall, background, allowed, to_collect, level_time):
    st = station()
    handler = {"type": "MatchObjectsHandler", "@id": "handler", "objectsParent": "candidates",
               "minRandomRange": [-1.4, 0.6, 0.4], "maxRandomRange": [1.4, 2.4, 3.2], "levelTime": level_time,
               "matchObjectCol": "stationTrigger", "objectsAllowed": allowed, "objectToCollect": to_collect,
               "matchCamera": "pointer"}
    pointer = {"type": "MatchCamera", "@id": "pointer", "matchObjects": "stationBehaviour",
               "layerMask": 1 << INTERACTIVE_LAYER, "pickUpSound": "pickUp"}
    st["components"][2]["@id"] = "stationBehaviour"
    cam = camera(background)
    cam["components"].append(pointer)
    cam["components"].append({"type": "AudioSource", "@id": "pickUp", "clip": "button", "playOnAwake": False})
    return {"objects": [
        cam, light(), room(floor, wall), st,
        {"name": "Station Sounds", "children": station_sounds()},
        {"name": title, "children": [{"name": "Candidates", "@id": "candidates",
                                      "children": [kind_template(k) for k in kinds]}]},
        {"name": "Level", "components": [handler]},
        hud(2),
    ]}


SETS = {  # theme -> (title, kinds, floor, wall, clear colour)
    "toy_room": ("Toy room", ["Teddy", "Ball", "Block", "Duck", "Car", "Rocket", "Drum", "Top", "Crayon", "Book"],
                 "ToyRoomFloor", "ToyRoomWall", [0.70, 0.82, 0.92, 1]),
    "kitchen": ("Kitchen", ["Cup", "Apple", "Bottle", "Banana", "Orange", "Egg", "Mug", "Jar", "Donut", "Cheese"],
                "KitchenFloor", "KitchenWall", [0.84, 0.90, 0.84, 1]),
}


def scene(level):
    """A match level scene for the curve entry `level`: `find` pairs to match against the clock."""
    title, kinds, floor, wall, background = SETS[level["room"]]
    return match_scene(title, kinds, floor, wall, background, level["find"], level["find"], level["time"])


def material(name):
    return {"color": (MATCH_MATERIALS.get(name) or MATERIALS[name]) + [1]}
