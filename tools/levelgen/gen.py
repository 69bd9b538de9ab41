"""Writes the hidden-object level content: materials, meshes, templates and the two level scenes.
Usage: gen.py [content folder], by default the repository's content/. The level scenes link the
HUD template of that same folder."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from geom import rnd, transform_point  # noqa: E402
import output  # noqa: E402
import assets  # noqa: E402
from assets import FURNITURE, MESHES, CANDIDATES, MATERIALS, candidate_template  # noqa: E402
import layout  # noqa: E402

REPOSITORY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
CONTENT = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(REPOSITORY, "content"))

FURNITURE["LivingRoom"] = layout.shell("LivingRoom", "FloorOak", "FloorSeam", "WallPeach", "WallPeachLower")
FURNITURE["Bedroom"] = layout.shell("Bedroom", "FloorBirch", "FloorBirchSeam", "WallMint", "WallMintLower", False)
import levels  # noqa: E402
import bomb  # noqa: E402
import tutorial  # noqa: E402
import dressing  # noqa: E402
import match  # noqa: E402
import sort  # noqa: E402

ROOMS = {"LivingRoom", "Bedroom"} | bomb.ROOMS | tutorial.ROOMS


def write(path, obj):
    output.write(CONTENT, path, obj)


def hud_root():
    with open(os.path.join(CONTENT, "resources", "HUD.template.json")) as f:
        return json.load(f)


def find_ids(node, out):
    if "@id" in node:
        out[node["@id"]] = node
    for c in node.get("components", []):
        if "@id" in c:
            out[c["@id"]] = c
    for c in node.get("children", []):
        find_ids(c, out)
    return out


def level_scene(room, title, kinds, background, light_colour):
    hud = hud_root()
    hud_ids = find_ids(hud, {})
    hud_has_game_handler = any(c["type"] == "GameHandler" for c in hud.get("components", []))
    timer = hud_ids.get("TimerObj")
    timer_has_component = timer is not None and any(c["type"] == "Timer" for c in timer.get("components", []))

    pitch, yaw, distance = 35, 45, 20
    cam_pos = transform_point([0, 0, 0], [pitch, yaw, 0], 1, [0, 0, -distance])
    camera = {
        "name": "Main Camera", "tag": "MainCamera", "position": rnd(cam_pos, 3), "rotation": [pitch, yaw, 0],
        "components": [
            {"type": "Camera", "orthographic": True, "orthographicSize": 4.6, "nearClipPlane": 0.3,
             "farClipPlane": 60, "backgroundColor": background},
            # Far enough back that the whole room is in front of the near plane.
            {"type": "CameraMotionControls", "target": "room", "zAxisDistance": distance},
        ],
    }
    light = {"name": "Directional Light", "rotation": [52, yaw - 22, 0],
             "components": [{"type": "Light", "lightType": 0, "color": light_colour, "intensity": 0.85}]}

    children = list(room.nodes["base"])
    objects_ids, env_ids = [], []
    for k, kind in enumerate(kinds):
        oid = f"objects{k + 1}"
        objects_ids.append(oid)
        single = CANDIDATES[kind][0] if kind in CANDIDATES else kind.capitalize()
        plural = {"Teddy": "Teddies"}.get(single, single + "s")
        children.append({"name": plural, "@id": oid, "active": False,
                         "children": [c[0] for c in room.candidates[k]]})
    for k, kind in enumerate(kinds):
        eid = f"dressing{k + 1}"
        env_ids.append(eid)
        children.append({"name": f"Dressing {k + 1}", "@id": eid, "active": False,
                         "children": room.nodes.get(f"env{k}", [])})
    room_node = {"name": title, "@id": "room", "children": children}

    handler = {"type": "Level_Handler", "multipleObjectsParent": objects_ids, "multipleEnvParent": env_ids,
               "multipleObjectsIcons": list(kinds), "findableObjects": objects_ids[0],
               "icon_": [kinds[0]] * 5, "objectsToBeFound": 5, "levelTime": 90, "trans_Color": [1, 1, 1, 0.5]}
    if timer_has_component:
        handler["timer"] = "hud/TimerObj"
    objects = [camera, light, room_node, {"name": "Level", "components": [handler]}]
    hud_node = {"template": "HUD", "@id": "hud"}
    game_handler = {"type": "GameHandler", "levelType": 0}
    for field, inner in (("iconsPrefab", "iconTemplate"), ("reviveManager", "reviveManager"),
                         ("hintsManager", "hints")):
        if inner in hud_ids:
            game_handler[field] = "hud/" + inner
    if hud_has_game_handler:
        hud_node["override"] = {"GameHandler": {"levelType": 0}}
    else:
        objects.append({"name": "GameHandler", "components": [game_handler]})
    objects.append(hud_node)
    return {"objects": objects}


def used_materials(objs):
    names = set()

    def walk(o):
        if isinstance(o, dict):
            for k, v in o.items():
                if k == "materials":
                    names.update(v)
                else:
                    walk(v)
        elif isinstance(o, list):
            for v in o:
                walk(v)
    walk(objs)
    return names


def clean():
    """Removes what an earlier run wrote, so renamed or dropped pieces don't linger."""
    for folder in ("materials", "meshes", "resources/furniture", "resources/findables", "resources/rooms",
                   "resources/bomb", "resources/tutorial", "animations/guide"):
        path = os.path.join(CONTENT, folder)
        if os.path.isdir(path):
            for name in os.listdir(path):
                if name.endswith(".json"):
                    os.remove(os.path.join(path, name))


def match_and_sort_levels():
    """Writes the match and sort scenes, the station's door clips and their materials; returns the
    names of those materials."""
    scenes = {**match.scenes(), **sort.scenes()}
    for path, scene in scenes.items():
        write(path, scene)
    for name, clip in match.door_clips().items():
        write(f"animations/{name}.anim.json", clip)
    used = used_materials(list(scenes.values()))
    for name in sorted(used):
        write(f"materials/{name}.material.json", match.material(name))
    return used


def main():
    clean()
    rooms = {"level1": (levels.living_room(), "Living room", ["cup", "book", "apple"], [0.62, 0.72, 0.86, 1],
                        [1, 0.97, 0.9, 1]),
             "level2": (levels.bedroom(), "Bedroom", ["teddy", "candle", "bottle"], [0.86, 0.74, 0.80, 1],
                        [1, 0.96, 0.92, 1])}
    dressing.living_room(rooms["level1"][0])
    dressing.bedroom(rooms["level2"][0])
    problems = []
    scenes = []
    for level, (room, title, kinds, bg, lc) in rooms.items():
        for k in range(3):
            problems += [f"{level} set {k + 1}: {p}" for p in room.overlaps(k, f"env{k}")]
        scenes.append(level_scene(room, title, kinds, bg, lc))
        if level == "level2":
            dressing.breathing_light(scenes[-1])
        write(f"scenes/{level}.json", scenes[-1])
    for level, scene in {**tutorial.scenes(level_scene), **bomb.scenes(level_scene)}.items():
        scenes.append(scene)
        write(f"scenes/{level}.json", scene)
    for path, resource in {**tutorial.resources(), **bomb.effect_templates()}.items():
        write(path, resource)
    for name, t in FURNITURE.items():
        folder = "rooms" if name in ROOMS else "furniture"
        write(f"resources/{folder}/{name}.template.json", t.json())
    for kind in CANDIDATES:
        t = candidate_template(kind)
        write(f"resources/findables/{t['name']}.template.json", t)
    for name, parts in MESHES.items():
        write(f"meshes/{name}.mesh.json", {"parts": parts})
    used = used_materials([t.json() for t in FURNITURE.values()] + [candidate_template(k) for k in CANDIDATES] + scenes)
    for name in sorted(used):
        write(f"materials/{name}.material.json", {"color": MATERIALS[name] + [1]})
    used |= match_and_sort_levels()
    unused = set(MATERIALS) - used
    print(f"{len(FURNITURE)} templates, {len(MESHES)} meshes, {len(used)} materials (unused: {sorted(unused)})")
    for p in problems:
        print("OVERLAP", p)


main()
