"""Pieces for things that move by themselves in a room: primitives with behaviours, a placed
template's frame, a softly breathing daylight."""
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


def breathing_light(scene):
    """The scene's daylight swells and ebbs a little, as if clouds passed."""
    for obj in scene["objects"]:
        if obj.get("name") == "Directional Light":
            obj["components"][0]["@id"] = "sun"
            obj["components"].append({"type": "LightBreathEffect", "light": "sun", "breathSpeed": .8, "delta": .0012})
