"""Things that move by themselves in the two rooms: the TV's blinking standby light and a running
light along the bookshelf in the living room; a turning fan, a bobbing balloon and a softly
breathing daylight in the bedroom."""
from assets import MATERIALS
from geom import rnd
from layout import F, Anchor

MATERIALS.update({"LampDim": [0.42, 0.36, 0.22], "Standby": [1.0, 0.16, 0.12], "FanBlue": [0.48, 0.70, 0.86]})
LAMP_LIT = [1.0, 0.86, 0.36, 1]


def prim(name, shape, pos, scale, mat, rot=None, components=(), children=None, node_id=None):
    node = {"name": name}
    if node_id:
        node["@id"] = node_id
    node["position"] = rnd(list(pos), 4)
    if rot:
        node["rotation"] = list(rot)
    node["scale"] = rnd(list(scale), 4)
    node["components"] = [{"type": "MeshRenderer", "mesh": shape, "materials": [mat]}] + list(components)
    if children:
        node["children"] = children
    return node


def anchor(room, template):
    node = next(n for n in room.nodes["base"] if n.get("template") == template)
    return Anchor(node["position"], node.get("rotation", [0, 0, 0]))


def living_room(room):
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


def bedroom(room):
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


def breathing_light(scene):
    """The scene's daylight swells and ebbs a little, as if clouds passed."""
    for obj in scene["objects"]:
        if obj.get("name") == "Directional Light":
            obj["components"][0]["@id"] = "sun"
            obj["components"].append({"type": "LightBreathEffect", "light": "sun", "breathSpeed": .8, "delta": .0012})
