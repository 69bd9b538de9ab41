"""The sort levels: a heap of several objects of each kind and four labelled boxes with lids in
front of it, in the match levels' room and camera."""
from geom import rnd
from match import (INTERACTIVE_LAYER, box, camera, carried_point, hud, kind_template, laundry_dressing, light, room,
                   screen_point)

CONTAINER_X = (-1.35, -0.45, 0.45, 1.35)
CONTAINER_Z = -2.0
COLOURS = ("BoxRed", "BoxBlueSort", "BoxGreen", "BoxYellow")


def container(index):
    """An open box: solid walls and floor, a lid shown once it is full, and a tall trigger that
    catches an object carried over it at the finger's depth."""
    x, colour = CONTAINER_X[index], COLOURS[index]
    w, h = 0.8, 0.45
    walls = [box("Bottom", (0, 0.03, 0), (w, 0.06, w), colour),
             box("Wall Back", (0, h / 2, w / 2), (w, h, 0.05), colour),
             box("Wall Front", (0, h / 2, -w / 2), (w, h, 0.05), colour),
             box("Wall Left", (-w / 2, h / 2, 0), (0.05, h, w), colour),
             box("Wall Right", (w / 2, h / 2, 0), (0.05, h, w), colour)]
    lid = box("Lid", (0, h + 0.03, 0), (w + 0.06, 0.06, w + 0.06), "Lid", False,
              **{"@id": f"lid{index}", "active": False})
    # The trigger reaches from the box up to where an object carried over it hangs, and is
    # narrower than the box so that an object over one box does not touch its neighbour's.
    top = (x, h, CONTAINER_Z)
    held = carried_point(top)
    centre = [(held[i] - top[i]) / 2 + (top[i] - (x, 0, CONTAINER_Z)[i]) for i in range(3)]
    centre[1] = (held[1] + 0.5) / 2
    size = [abs(held[0] - top[0]) + 0.3, held[1] + 0.5, abs(held[2] - top[2]) + 0.6]
    return {
        "name": f"Container {index + 1}", "position": [x, 0, CONTAINER_Z],
        "components": [
            {"type": "BoxCollider", "isTrigger": True, "center": rnd(centre, 3), "size": rnd(size, 3)},
            {"type": "SortedObjectContainer", "@id": f"container{index}", "misMatchEffect": "soundRefused",
             "nameText": f"label{index}", "ContainerLid": f"lid{index}"},
        ],
        "children": walls + [lid],
    }


def labels():
    """The containers' names on screen, just below each box."""
    children = []
    for index, x in enumerate(CONTAINER_X):
        at = screen_point((x, 0, CONTAINER_Z - 0.75))
        children.append({"name": f"Label {index + 1}", "components": [
            {"type": "RectTransform", "anchoredPosition": at, "sizeDelta": [280, 70]},
            {"type": "Text", "@id": f"label{index}", "text": "", "fontSize": 38, "alignment": 4, "bold": True,
             "color": [0.16, 0.16, 0.2, 1], "raycastTarget": False}]})
    return {"name": "Container Labels", "components": [{"type": "Canvas"}, {"type": "RectTransform"}],
            "children": children}


def sort_scene(title, kinds, floor, wall, background, kinds_in_play, dressing=()):
    handler = {"type": "SortObjectsHandler", "@id": "sorter", "objectsToSpawnMinMaxRange": [kinds_in_play, kinds_in_play + 1], "camera": "pointer",
               "spawnObjectCloneMinRange": 1, "spawnObjectCloneMaxRange": 10, "objectsParent": "candidates",
               "minRandomRange": [-1.4, 0.6, 0.4], "maxRandomRange": [1.4, 2.4, 3.2],
               "objectContainers": [f"container{i}" for i in range(4)]}
    cam = camera(background)
    cam["components"] += [
        {"type": "MatchCamera", "@id": "pointer", "layerMask": 1 << INTERACTIVE_LAYER, "pickUpSound": "pickUp"},
        {"type": "AudioSource", "@id": "pickUp", "clip": "button", "playOnAwake": False}]
    return {"objects": [
        cam, light(), room(floor, wall, dressing),
        {"name": "Containers", "children": [container(i) for i in range(4)]},
        {"name": "Sounds", "children": [{"name": "Refused", "components": [
            {"type": "AudioSource", "@id": "soundRefused", "clip": "fail", "playOnAwake": False}]}]},
        {"name": title, "children": [{"name": "Candidates", "@id": "candidates",
                                      "children": [kind_template(k) for k in kinds]}]},
        # The sort code, and the controller that starts and ends the level around it.
        {"name": "Level", "components": [handler, {"type": "SortLevel", "sortObjects": "sorter"}]},
        labels(),
        hud(3),
    ]}


SETS = {  # theme -> (title, kinds, floor, wall, clear colour, dressing)
    "toy_box": ("Toy box", ["Ball", "Block", "Duck", "Car", "Rocket", "Drum"], "ToyRoomFloor", "ToyRoomWall",
                [0.70, 0.82, 0.92, 1], ()),
    "pantry": ("Pantry", ["Apple", "Orange", "Egg", "Donut", "Banana", "Cheese"], "KitchenFloor", "KitchenWall",
               [0.84, 0.90, 0.84, 1], ()),
    # Three socks and two shirts that differ only in colour or stripes.
    "laundry": ("Laundry", ["Red Sock", "Blue Sock", "Stripy Sock", "T-Shirt", "Green Shirt", "Peg", "Cap", "Powder"],
                "HeapLaundryFloor", "HeapLaundryWall", [0.78, 0.80, 0.90, 1], laundry_dressing()),
}


def scene(level):
    """A sort level scene for the curve entry `level`: `find` kinds in the heap."""
    title, kinds, floor, wall, background, dressing = SETS[level["room"]]
    return sort_scene(title, kinds, floor, wall, background, level["find"], dressing)
