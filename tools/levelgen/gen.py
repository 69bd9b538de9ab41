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

import rooms  # noqa: E402
import bomb  # noqa: E402
import tutorial  # noqa: E402
import match  # noqa: E402
import sort  # noqa: E402

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "curve.json")) as f:
    CURVE = json.load(f)["levels"]
SHELLS = set(bomb.ROOMS | tutorial.ROOMS)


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


def level_scene(room, title, kinds, background, light_colour, find=5, time=90):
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
               "icon_": [kinds[0]] * find, "objectsToBeFound": find, "levelTime": time, "trans_Color": [1, 1, 1, 0.5]}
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


def hidden_level(level, problems):
    theme = rooms.load(level["room"])
    SHELLS.add(theme.SHELL)
    room = theme.build(level)
    for k in range(3):
        problems += [f"{level['scene']} set {k + 1}: {p}" for p in room.overlaps(k, f"env{k}")]
    scene = level_scene(room, theme.TITLE, theme.KINDS, theme.BACKGROUND, theme.LIGHT, level["find"], level["time"])
    if hasattr(theme, "finish"):
        theme.finish(scene)
    return scene


def main():
    clean()
    problems = []
    makers = {"hidden": lambda level: hidden_level(level, problems),
              "bomb": lambda level: bomb.scene(level, level_scene),
              "match": match.scene, "sort": sort.scene}
    scenes = {"tutorial": tutorial.scene(level_scene)}
    for level in CURVE:
        scenes[level["scene"]] = makers[level["kind"]](level)
    for name, scene in scenes.items():
        write(f"scenes/{name}.json", scene)
    write("scenes.json", {"scenes": ["scenes/splash.json", "scenes/menu.json"] + [f"scenes/{n}.json" for n in scenes]})
    for path, resource in {**tutorial.resources(), **bomb.effect_templates()}.items():
        write(path, resource)
    for name, clip in match.door_clips().items():
        write(f"animations/{name}.anim.json", clip)
    for name, t in FURNITURE.items():
        folder = "rooms" if name in SHELLS else "furniture"
        write(f"resources/{folder}/{name}.template.json", t.json())
    for kind in CANDIDATES:
        t = candidate_template(kind)
        write(f"resources/findables/{t['name']}.template.json", t)
    for name, parts in MESHES.items():
        write(f"meshes/{name}.mesh.json", {"parts": parts})
    used = used_materials([t.json() for t in FURNITURE.values()] + [candidate_template(k) for k in CANDIDATES] +
                          list(scenes.values()))
    for name in sorted(used):
        write(f"materials/{name}.material.json", {"color": MATERIALS[name] + [1]})
    unused = set(MATERIALS) - used
    print(f"{len(scenes)} level scenes, {len(FURNITURE)} templates, {len(MESHES)} meshes, {len(used)} materials "
          f"(unused: {sorted(unused)})")
    for p in problems:
        print("OVERLAP", p)
    if problems:
        sys.exit("a findable sinks into something: move it or what it sinks into")


main()
