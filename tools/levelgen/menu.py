"""Writes the main-menu scene, the shop's characters (templates built from primitives and shared
face and hat templates) and their materials.
Usage: menu.py [content folder], by default the repository's content/."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from geom import rnd, transform_point  # noqa: E402
import output  # noqa: E402

REPOSITORY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
CONTENT = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(REPOSITORY, "content"))
OWN_FOLDERS = ("resources/characters", "materials/characters")


def write(path, obj):
    output.write(CONTENT, path, obj)


# ---- characters -------------------------------------------------------------------------------

MATERIALS = {
    "CharSkin": [0.98, 0.84, 0.70], "CharEye": [0.08, 0.08, 0.1], "CharEyeShine": [1, 1, 1],
    "CharMouth": [0.62, 0.18, 0.2], "CharCheek": [1.0, 0.62, 0.62],
    "CharRed": [0.9, 0.25, 0.22], "CharBlue": [0.22, 0.45, 0.9], "CharGreen": [0.3, 0.72, 0.36],
    "CharPurple": [0.6, 0.36, 0.82], "CharOrange": [1.0, 0.6, 0.16], "CharTeal": [0.16, 0.7, 0.7],
    "CharYellow": [1.0, 0.84, 0.25], "CharBlack": [0.12, 0.12, 0.14], "CharWhite": [0.95, 0.95, 0.95],
    "CharGold": [0.95, 0.75, 0.2], "CharBrown": [0.55, 0.36, 0.2], "CharPink": [1.0, 0.55, 0.75],
    "PedestalTop": [0.92, 0.9, 0.86], "PedestalSide": [0.55, 0.6, 0.72],
}


def part(name, mesh, material, position, scale, rotation=None):
    node = {"name": name, "position": rnd(position), "scale": rnd(scale) if isinstance(scale, list) else scale,
            "components": [{"type": "MeshRenderer", "mesh": mesh, "materials": [material]}]}
    if rotation:
        node["rotation"] = rotation
    return node


def face():
    """Eyes with a glint, cheeks and a mouth on the front (-z) of a head of diameter 1 at the origin."""
    children = []
    for side, x in (("L", -0.18), ("R", 0.18)):
        children.append(part(f"Eye{side}", "sphere", "CharEye", [x, 0.08, -0.42], [0.16, 0.2, 0.1]))
        children.append(part(f"Glint{side}", "sphere", "CharEyeShine", [x + 0.03, 0.13, -0.47], 0.05))
        children.append(part(f"Cheek{side}", "sphere", "CharCheek", [x * 1.7, -0.1, -0.36], [0.14, 0.08, 0.06]))
    children.append(part("Mouth", "cube", "CharMouth", [0, -0.15, -0.46], [0.2, 0.05, 0.04]))
    return {"name": "Face", "children": children}


HATS = {
    "PartyHat": lambda c: [part("Cone", "cone", c, [0, 0.25, 0], [0.55, 0.6, 0.55]),
                           part("Pompom", "sphere", "CharWhite", [0, 0.58, 0], 0.14)],
    "TopHat": lambda c: [part("Brim", "cylinder", c, [0, 0.02, 0], [0.8, 0.02, 0.8]),
                         part("Crown", "cylinder", c, [0, 0.25, 0], [0.5, 0.23, 0.5]),
                         part("Band", "cylinder", "CharRed", [0, 0.1, 0], [0.52, 0.05, 0.52])],
    "Cap": lambda c: [part("Dome", "sphere", c, [0, 0.0, 0], [0.9, 0.55, 0.9]),
                      part("Visor", "cube", c, [0, 0.0, -0.5], [0.5, 0.04, 0.35])],
    "Crown": lambda c: [part("Ring", "cylinder", c, [0, 0.08, 0], [0.62, 0.1, 0.62])] +
                       [part(f"Point{i}", "cone", c, transform_point([0, 0.27, 0], [0, 72 * i, 0], 1, [0, 0, 0.25]),
                             [0.16, 0.22, 0.16]) for i in range(5)],
    "Beanie": lambda c: [part("Knit", "sphere", c, [0, 0.0, 0], [0.92, 0.7, 0.92]),
                         part("Cuff", "cylinder", "CharWhite", [0, -0.12, 0], [0.94, 0.06, 0.94]),
                         part("Bobble", "sphere", "CharWhite", [0, 0.36, 0], 0.2)],
    "CowboyHat": lambda c: [part("Brim", "cylinder", c, [0, 0.0, 0], [1.1, 0.02, 1.1]),
                            part("Crown", "capsule", c, [0, 0.16, 0], [0.5, 0.18, 0.5])],
}

# name, body shape, colour, hat, hat colour, price, owned from the start
CHARACTERS = [
    ("Pip", "capsule", "CharBlue", "Cap", "CharRed", 0, True),
    ("Rosa", "cone", "CharPink", "PartyHat", "CharYellow", 30, False),
    ("Bolt", "cube", "CharTeal", "TopHat", "CharBlack", 60, False),
    ("Moss", "cylinder", "CharGreen", "Beanie", "CharOrange", 100, False),
    ("Rex", "sphere", "CharOrange", "CowboyHat", "CharBrown", 150, False),
    ("Queenie", "capsule", "CharPurple", "Crown", "CharGold", 250, False),
]

BODY = {  # shape: (scale, centre height) for a body about 0.9 tall
    "capsule": ([0.62, 0.45, 0.62], 0.45), "cone": ([0.8, 0.9, 0.8], 0.45), "cube": ([0.66, 0.8, 0.5], 0.4),
    "cylinder": ([0.66, 0.42, 0.66], 0.42), "sphere": ([0.9, 0.9, 0.9], 0.45),
}


def character(name, shape, colour, hat):
    scale, centre = BODY[shape]
    top = centre + scale[1] * (1 if shape in ("capsule", "cylinder") else 0.5)
    head_y = top + 0.3
    children = [
        part("Body", shape, colour, [0, centre, 0], scale),
        part("FootL", "sphere", "CharBlack", [-0.18, 0.05, -0.05], [0.22, 0.12, 0.3]),
        part("FootR", "sphere", "CharBlack", [0.18, 0.05, -0.05], [0.22, 0.12, 0.3]),
        part("ArmL", "capsule", colour, [-0.42, centre + 0.05, 0], [0.14, 0.2, 0.14], [0, 0, -20]),
        part("ArmR", "capsule", colour, [0.42, centre + 0.05, 0], [0.14, 0.2, 0.14], [0, 0, 20]),
        {"name": "Head", "position": rnd([0, head_y, 0]), "scale": 0.62, "children": [
            part("Skull", "sphere", "CharSkin", [0, 0, 0], 1),
            {"template": "CharacterFace"},
            {"template": hat, "position": [0, 0.42, 0]},
        ]},
    ]
    return {"name": name, "children": children}


def pedestal():
    return {"name": "Pedestal", "children": [
        part("Plinth", "cylinder", "PedestalSide", [0, -0.12, 0], [1.5, 0.12, 1.5]),
        part("Top", "cylinder", "PedestalTop", [0, -0.01, 0], [1.4, 0.012, 1.4]),
    ]}


def write_characters():
    for folder in OWN_FOLDERS:
        path = os.path.join(CONTENT, folder)
        if os.path.isdir(path):
            for file in os.listdir(path):
                if file.endswith(".json"):
                    os.remove(os.path.join(path, file))
    for name, colour in MATERIALS.items():
        write(f"materials/characters/{name}.material.json", {"color": colour + [1]})
    write("resources/characters/CharacterFace.template.json", face())
    write("resources/characters/Pedestal.template.json", pedestal())
    hats = {}
    for name, shape, colour, hat, hat_colour, _, _ in CHARACTERS:
        hat_name = f"{hat}{hat_colour[4:]}"
        hats[hat_name] = {"name": hat_name, "children": HATS[hat](hat_colour)}
        write(f"resources/characters/Character{name}.template.json", character(name, shape, colour, hat_name))
    for hat_name, hat in hats.items():
        write(f"resources/characters/{hat_name}.template.json", hat)


# ---- the 3D view: camera, light, the environment strip, the character on its pedestal ----------

PITCH, YAW, DISTANCE = 30, 45, 24
ORTHO_SIZE = 5.0
ENV_SPACING = 9.0

ENVIRONMENTS = [
    ("Living room", [["LivingRoom", [0, -0.9, 0], 0], ["Sofa", [-0.15, -0.9, 1.5], 0], ["CoffeeTable", [-0.15, -0.9, 0.3], 0],
                     ["Bookshelf", [1.72, -0.9, 0.3], 90], ["Sideboard", [-1.65, -0.9, 0.2], -90], ["TV", [-1.75, -0.32, 0.2], -90],
                     ["SideTable", [1.05, -0.9, 1.55], 0], ["TableLamp", [1.13, -0.34, 1.65], 0], ["FloorLamp", [1.58, -0.9, 1.58], 0],
                     ["Plant", [-1.5, -0.9, 1.5], 0], ["Window", [-0.15, 0.15, 1.9], 0], ["WallClock", [1, 0.78, 1.9], 0],
                     ["PictureHills", [1.9, 0.52, -1], 90], ["Armchair", [1.15, -0.9, -1.15], 135], ["Ottoman", [0.5, -0.9, -0.5], 0],
                     ["RugRound", [-0.15, -0.894, 0.4], 0]]),
    ("Bedroom", [["Bedroom", [0, -0.9, 0], 0], ["Bed", [-0.2, -0.9, 0.88], 0], ["Window", [-0.2, 0.22, 1.9], 0],
                 ["Nightstand", [-1.3, -0.9, 1.62], 0], ["Nightstand", [0.9, -0.9, 1.62], 0], ["TableLamp", [1, -0.35, 1.72], 0],
                 ["Wardrobe", [-1.615, -0.9, -1.3], -90], ["Desk", [1.62, -0.9, -0.45], 90], ["DeskLamp", [1.81, -0.15, 0.02], 0],
                 ["Laptop", [1.7, -0.15, -0.45], 90], ["Chair", [1.1, -0.9, -0.45], -90], ["WallShelf", [1.9, 0.35, -0.45], 90],
                 ["ToyChest", [-0.65, -0.9, -1.65], 180], ["Beanbag", [-0.55, -0.9, -0.75], 0], ["Plant", [1.55, -0.9, 1.5], 0],
                 ["PictureHills", [-1.9, 0.5, 0.6], -90], ["WallClock", [1.05, 0.85, 1.9], 0]]),
]


def camera_point(right, up, forward):
    """A world point given in the camera's own axes, measured from the point the camera looks at."""
    return rnd(transform_point([0, 0, 0], [PITCH, YAW, 0], 1, [right, up, forward]), 4)


def view_objects():
    camera = {"name": "Main Camera", "tag": "MainCamera", "position": camera_point(0, 0, -DISTANCE), "rotation": [PITCH, YAW, 0],
              "components": [{"type": "Camera", "orthographic": True, "orthographicSize": ORTHO_SIZE, "nearClipPlane": 0.3,
                              "farClipPlane": 60, "backgroundColor": [0.07, 0.1, 0.2, 1]},
                             {"type": "ViewFit", "@id": "viewFit", "canvas": "canvas", "orthographicSize": ORTHO_SIZE}]}
    light = {"name": "Directional Light", "rotation": [52, YAW - 22, 0],
             "components": [{"type": "Light", "lightType": 0, "color": [1, 0.97, 0.92, 1], "intensity": 0.85}]}
    # The strip runs along the screen's horizontal: the second room waits one spacing to the right.
    rooms = []
    for k, (title, pieces) in enumerate(ENVIRONMENTS):
        rooms.append({"name": title, "position": camera_point(ENV_SPACING * k, 0, 0), "scale": 0.55,
                      "children": [dict({"template": t, "position": p}, **({"rotation": [0, y, 0]} if y else {}))
                                   for t, p, y in pieces]})
    # Lifted on screen so the character stands in front of the room's floor.
    strip = {"name": "Environments", "@id": "envParent", "position": camera_point(0, 1.4, 0), "children": rooms}
    players = []
    for k, (name, *_rest) in enumerate(CHARACTERS):
        players.append({"name": name, "@id": f"player{k}", "active": k == 0, "rotation": [0, YAW, 0],
                        "components": [{"type": "Turntable", "degreesPerSecond": 30}],
                        "children": [{"template": f"Character{name}"}]})
    showroom = {"name": "Showroom", "position": camera_point(0, -1.5, -6), "scale": 1.2,
                "children": [{"template": "Pedestal"}] + players}
    return [camera, light, strip, showroom]


# ---- the canvas ----------------------------------------------------------------------------------

WHITE = [1, 1, 1, 1]
GOLD = [1.0, 0.8, 0.26, 1]
ORANGE = [1.0, 0.6, 0.16, 1]
BLUE = [0.24, 0.55, 0.92, 1]
PANEL = [0.11, 0.15, 0.29, 0.96]
DIM = [0, 0, 0, 0.62]


def rect(anchor=(0.5, 0.5), position=(0, 0), size=(100, 100), pivot=None):
    r = {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "anchoredPosition": list(position),
         "sizeDelta": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def stretch():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def label(name, text, size, position=(0, 0), box=(1000, 120), color=WHITE, bold=True, anchor=(0.5, 0.5), alignment=4,
          node_id=None, pivot=None):
    node = {"name": name, "components": [rect(anchor, position, box, pivot), {
        "type": "Text", "text": text, "fontSize": size, "alignment": alignment, "bold": bold, "color": color,
        "raycastTarget": False}]}
    if node_id:
        node["@id"] = node_id
    return node


def fill_label(text, size, color=WHITE):
    return {"name": "Label", "components": [stretch(), {"type": "Text", "text": text, "fontSize": size, "alignment": 4,
                                                          "bold": True, "color": color, "raycastTarget": False}]}


def icon(sprite, size):
    return {"name": "Icon", "components": [rect(size=(size, size)), {"type": "Image", "sprite": sprite, "raycastTarget": False,
                                                                      "preserveAspect": True}]}


def button(name, calls, position, size, color, children, anchor=(0.5, 0.5), pivot=None, sprite="button", node_id=None,
           extra=()):
    node = {"name": name, "components": [rect(anchor, position, size, pivot), {"type": "Image", "sprite": sprite, "color": color},
                                         *extra, {"type": "Button", "onClick": [click(*c) for c in calls]}],
            "children": children}
    if node_id:
        node["@id"] = node_id
    return node


def click(target, operation, argument=None):
    call = {"target": target, "operation": operation}
    if argument is not None:
        call["argument"] = argument
    return call


CLICK = ("canvasCtl", "ButtonOnClickAudio")


def round_button(name, calls, x, caption, sprite=None, text=None, node_id=None, extra=()):
    """One of the main page's bottom row: a round button with a caption under it."""
    children = [icon(sprite, 110)] if sprite else [fill_label(text, 58)]
    node = button(name, calls, (x, 170), (180, 180), BLUE, children, anchor=(0.5, 0), sprite="circle", node_id=node_id,
                  extra=extra)
    node["children"].append(label("Caption", caption, 34, (0, -120), (200, 50)))
    return node


def main_page():
    env_button = lambda name, node_id, operation, x, text: button(  # noqa: E731
        name, [CLICK, ("canvasCtl", operation)], (x, 270), (170, 170), [0.3, 0.42, 0.7, 1],
        [fill_label(text, 80)], sprite="circle", node_id=node_id)
    return {"name": "MainPage", "@id": "mainPage",
            "components": [stretch(), {"type": "MainMenu", "@id": "mainMenu", "playerSelection": "shop",
                                       "rateCanvasGroup": "rateGroup"},
                           {"type": "ProgressLabels", "levelText": "levelText"}],
            "children": [
                button("SettingsButton", [("canvasCtl", "SettingsToggle")], (50, -50), (180, 180), BLUE, [icon("settings", 120)],
                       anchor=(0, 1), pivot=(0, 1), sprite="circle"),
                label("Title", "Hideout", 140, (0, 740), (700, 170)),
                label("Level", "LEVEL 1", 64, (0, 610), (600, 90), GOLD, node_id="levelText"),
                env_button("Env1Button", "env1btn", "Env1Button", -440, "1"),
                env_button("Env2Button", "env2btn", "Env2Button", 440, "2"),
                button("ShopButton", [("canvasCtl", "Play")], (390, -180), (200, 180), [0.55, 0.36, 0.82, 1],
                       [fill_label("SHOP", 52)]),
                button("PlayButton", [("audio", "PlayAudio", 0), ("mainMenu", "Play")], (0, -520), (640, 200), ORANGE,
                       [fill_label("PLAY", 96)], node_id="playButton"),
                round_button("RateButton", [("canvasCtl", "RateUs")], -400, "RATE", sprite="star",
                             extra=[{"type": "CanvasGroup", "@id": "rateGroup"}]),
                round_button("PrivacyButton", [("canvasCtl", "PrivacyPolicy")], -200, "PRIVACY", text="i"),
                round_button("LikeButton", [("canvasCtl", "SocialLike")], 0, "LIKE", text="+1"),
                round_button("NewGameButton", [CLICK, ("newGame", "NewGameButton")], 200, "GAMES", text="\u2605",
                             extra=[{"type": "NewGame", "@id": "newGame"}]),
                {"template": "CrossPromo",
                 "override": {"RectTransform": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
                                                "anchoredPosition": [-310, -110], "sizeDelta": [440, 150]}}},
                round_button("VideoButton", [("canvasCtl", "ShowRewardedVideo")], 400, "+$200", text="\u25b6",
                             node_id="watchVideo"),
            ]}


def shop_page():
    players = [{"player": f"player{k}", "price": price, "isPurchased": owned}
               for k, (_n, _s, _c, _h, _hc, price, owned) in enumerate(CHARACTERS)]
    action = lambda name, node_id, operation, text, color: button(  # noqa: E731
        name, [("shop", operation)], (0, -660), (600, 190), color, [fill_label(text, 80)], node_id=None,
        extra=[{"type": "CanvasGroup", "@id": node_id}])
    return {"name": "CharacterPage", "@id": "characterPage", "active": False,
            "components": [stretch(), {"type": "PlayerSelection", "@id": "shop", "selectButton": "selectGroup",
                                       "buyButton": "buyGroup", "previousPlayerBtn": "previousBtn", "nextPlayerBtn": "nextBtn",
                                       "txtPlayerPrice": "priceText", "playerInfos": players}],
            "children": [
                label("Title", "CHARACTERS", 110, (0, 640), (1000, 160)),
                button("Previous", [CLICK, ("shop", "EnablePlayer", -1)], (-400, -80), (190, 190), BLUE, [fill_label("<", 110)],
                       sprite="circle", node_id="previousBtn"),
                button("Next", [CLICK, ("shop", "EnablePlayer", 1)], (400, -80), (190, 190), BLUE, [fill_label(">", 110)],
                       sprite="circle", node_id="nextBtn"),
                label("Price", "Owned", 84, (0, -470), (700, 120), GOLD, node_id="priceText"),
                action("Select", "selectGroup", "SelectPlayer", "SELECT", ORANGE),
                action("Buy", "buyGroup", "BuyPlayer", "BUY", [0.3, 0.72, 0.36, 1]),
            ]}


def toggle(name, x, operation, sprite, icon_id, caption):
    off = {"name": "Off", "active": False, "components": [rect(size=(170, 170)), {
        "type": "Image", "sprite": "off", "raycastTarget": False, "preserveAspect": True}]}
    return button(name, [("audio", "PlayAudio", 0), ("settingsCtl", operation)], (x, 20), (250, 250), GOLD, [
        {"name": f"{name[:-6]}Icon", "@id": icon_id, "components": [rect(size=(170, 170)), {
            "type": "Image", "sprite": sprite, "raycastTarget": False, "preserveAspect": True}], "children": [off]},
        label("Caption", caption, 46, (0, -185), (360, 80))], sprite="circle")


def settings_panel():
    return {"name": "SettingsPanel", "@id": "settingsPanel", "active": False,
            "components": [stretch(), {"type": "Image", "color": DIM}],
            "children": [{"name": "Window", "components": [rect(size=(820, 760)), {"type": "Image", "sprite": "panel", "color": PANEL}],
                          "children": [
                              label("Title", "SETTINGS", 76, (0, 245), (820, 120)),
                              toggle("SoundToggle", -170, "soundStatus", "sound", "soundIcon", "SOUND"),
                              toggle("VibrationToggle", 170, "VibrationToggle", "vibration", "vibrationIcon", "VIBRATION"),
                              button("Close", [("canvasCtl", "SettingsToggle")], (-20, -20), (170, 170), WHITE,
                                     [icon("cross", 80)], anchor=(1, 1), pivot=(1, 1), sprite="circle"),
                          ]}]}


def rate_panel():
    stars = [button(f"Star{i}", [("canvasCtl", "RateStar", i)], (-360 + 180 * (i - 1), 40), (160, 160), [0.55, 0.58, 0.68, 1],
                    [], sprite="star", node_id=f"star{i}") for i in range(1, 6)]
    return {"name": "RatePanel", "@id": "ratePanel", "active": False,
            "components": [stretch(), {"type": "Image", "color": DIM}],
            "children": [{"name": "Window", "components": [rect(size=(960, 760)), {"type": "Image", "sprite": "panel", "color": PANEL}],
                          "children": [
                              label("Title", "ENJOYING HIDEOUT?", 70, (0, 260), (900, 110)),
                              label("Text", "Tap a star to rate us in the store.", 46, (0, 160), (880, 80), bold=False),
                              *stars,
                              button("Later", [("canvasCtl", "CloseRatePanel")], (0, -230), (420, 160), BLUE,
                                     [fill_label("LATER", 60)]),
                          ]}]}


def locked_overlay():
    return {"name": "LockedMode", "@id": "lockedMode", "active": False,
            "components": [rect(position=(0, 270), size=(640, 300)), {"type": "Image", "sprite": "panel", "color": [0, 0, 0, 0.55],
                                                                     "raycastTarget": False}],
            "children": [label("Locked", "LOCKED", 96, (0, 40), (700, 130), GOLD),
                         label("Soon", "Coming soon", 52, (0, -70), (700, 80), bold=False)]}


def audio_manager():
    source = lambda name, node_id, **kw: {"name": name, "components": [  # noqa: E731
        dict({"type": "AudioSource", "@id": node_id, "volume": 0.5, "playOnAwake": False}, **kw)]}
    return {"name": "AudioManager",
            "components": [{"type": "AudioManager", "@id": "audio", "buttonClickAudio": "button", "gamePlayAudio": "music_gameplay",
                            "mainMenuAudio": "music_menu", "coinAudio": "coin", "winSound": "win", "failSound": "fail",
                            "audioSource": "music", "levelEndAudio": "levelEnd", "coinAudioSource": "coinSource"}],
            "children": [source("Music", "music", loop=True), source("LevelEnd", "levelEnd"),
                         source("Coin", "coinSource", clip="coin")]}


def cash_label():
    return {"name": "Cash", "components": [rect((1, 1), (-50, -50), (360, 130), (1, 1)), {
        "type": "Image", "sprite": "panel", "color": [0.18, 0.24, 0.42, 1], "raycastTarget": False}],
            "children": [{"name": "Coin", "components": [rect((0, 0.5), (24, 0), (100, 100), (0, 0.5)), {
                "type": "Image", "sprite": "coin", "raycastTarget": False, "preserveAspect": True}]},
                label("Amount", "$ 0", 64, (-30, 0), (220, 110), anchor=(1, 0.5), alignment=5, node_id="cashText",
                      pivot=(1, 0.5))]}


def canvas():
    stars = [f"star{i}" for i in range(1, 6)]
    return {"name": "MainMenuCanvas", "@id": "canvas",
            "components": [{"type": "Canvas", "screenMatchMode": 1},
                           {"type": "GameSettings", "@id": "settingsCtl", "soundIcon": "soundIcon", "vibrationIcon": "vibrationIcon"},
                           {"type": "MainMenuCanvas", "@id": "canvasCtl", "settingsPanel": "settingsPanel", "mainMenu": "mainPage",
                            "playerSelection": "characterPage", "ratePanel": "ratePanel", "watchVideo": "watchVideo",
                            "lockedMode": "lockedMode", "playerCash": "cashText", "env1btn": "env1btn", "env2btn": "env2btn",
                            "rateButtons": stars, "playButton": "playButton", "modeSelection": "modes", "rateBtnColor": GOLD},
                           {"type": "ModeSelection", "@id": "modes", "envOnePos": camera_point(0, 1.4, 0),
                            "envTwoPos": camera_point(-ENV_SPACING, 1.4, 0), "envParent": "envParent"},
                           {"type": "AdRewardManager", "rewardType": 5}],
            "children": [audio_manager(), locked_overlay(), main_page(), shop_page(), cash_label(), settings_panel(), rate_panel()]}


def main():
    write_characters()
    write("scenes/menu.json", {"objects": view_objects() + [canvas()]})


main()
