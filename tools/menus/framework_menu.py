"""The framework flow's "MainMenu": main menu, characters, worlds and their level grids, controls, loading,
store, credits, quit prompt and free coins, each a panel that slides by its menu tween."""

from ui import bar, button, camera, canvas, group, label, picture, shape, ui

CHARACTERS = [
    ("Dash", 0, (0.85, 0.25, 0.2), [0.5, 0.4, 0.6], ["Street rider", "Balanced on every track"]),
    ("Nova", 1500, (0.2, 0.55, 0.95), [0.7, 0.5, 0.5], ["Airport ace", "Quick off the line"]),
    ("Rook", 3000, (0.25, 0.7, 0.3), [0.6, 0.8, 0.6], ["Jungle scout", "Sure grip in the mud"]),
    ("Blaze", 5000, (0.95, 0.65, 0.1), [0.9, 0.7, 0.9], ["Sky daredevil", "Lands the longest jumps"]),
]
STATS = ["Speed", "Control", "Nerve"]
WORLDS = [  # button, menu object, tween name, back button, level prefix, title, colour
    ("Airport", "AirportMenu", "AirportMenu", "PortBack", "AirportLevel", "AIRPORT", "#2F80ED"),
    ("Jungle", "JungleMenu", "JungleMenu", "ForestBack", "ForestLevel", "JUNGLE", "#27AE60"),
    ("Water", "WaterLevels", "WaterLevelMenu", "WaterBack", "WaterLevel", "WATER", "#1ABC9C"),
    ("Sky", "SkyLevels", "SkyLevelMenu", "SkyLevelBack", "SkyLevel", "SKY", "#7A6AD8"),
]
UPGRADES = [  # row, buy button, title, prices, fills
    ("EngineUpgrade", "EngineBuy", "ENGINE", [500, 1000, 2000], [0, 0.34, 0.67, 1]),
    ("BrakeUpgrade", "BrakeBuy", "BRAKES", [300, 600, 1200], [0, 0.34, 0.67, 1]),
    ("GripUpgrade", "GripBuy", "TYRE GRIP", [400, 800], [0, 0.5, 1]),
]


def kiv():
    """A framework button that only reports its release; the screens act on its name."""
    return {}


def slide(path, out_x, seconds=0.35, ease="EaseOutBack"):
    """A panel's menu tween: it slides in from out_x widths away when shown, and back when reversed."""
    return {"type": "KivTweener", "rect": f"{path}#RectTransform", "UseSlidersForPosition": False,
            "OutX": out_x, "OutY": 0, "ease": ease, "timetoFinishTween": seconds}


def panel(name, children, components=(), active=False, color="#14283C", out_x=16, path=None):
    path = path or f"Canvas/{name}"
    background = [{"type": "Image", "color": color}] if color else []
    return ui(name, (0, 0), (1280, 720), [*background, *components, slide(path, out_x)], children, active)


def back(name, pos=(-540, -320)):
    return button(name, "BACK", pos, (160, 56), "#555555", kiv=kiv())


def character_model(index, color):
    return group(f"Character_{index}", (1.6, -1.2, 3), active=index == 0, children=[
        shape("Legs", "Cube", (0.2, 0.2, 0.3), (0, 0.5, 0), (0.45, 1.0, 0.3)),
        shape("Jacket", "Cube", color, (0, 1.35, 0), (0.65, 0.8, 0.38)),
        shape("Helmet", "Sphere", color, (0, 2.0, 0), (0.52, 0.52, 0.52)),
        shape("Visor", "Cube", (0.1, 0.1, 0.1), (0, 2.02, -0.2), (0.4, 0.14, 0.2)),
    ], components=[{"type": "pingPongRotate", "rotateSpeed": 15, "InvokeTime": [2, 4], "rotar": [0, 1, 0]}])


def showcase_bike():
    wheel = dict(primitive="Cylinder", color=(0.1, 0.1, 0.1), scale=(0.9, 0.15, 0.9), rotation=(90, 0, 0))
    return group("ShowcaseBike", (-2.2, -1.0, 4), rotation=(0, 30, 0), children=[
        shape("Frame", "Cube", (0.9, 0.2, 0.2), (0, 0.45, 0), (2.0, 0.35, 0.35)),
        shape("Tank", "Cube", (0.9, 0.2, 0.2), (0.25, 0.75, 0), (0.8, 0.35, 0.4)),
        shape("BackWheel", position=(-0.85, 0, 0), **wheel),
        shape("FrontWheel", position=(0.9, 0, 0), **wheel),
    ], components=[{"type": "TrignometricMovement", "MovementDistance": [0, 0.08, 0], "MovementFrequency": [0, 1.5, 0],
                    "CheckForSin_Y_Move": True}])


def main_menu():
    path = "Canvas/MainMenuPanel"
    menu = {"type": "MainMenu", "PlayerSelection": "Canvas/PlayerSelection", "Credit": "Canvas/CreditMenu",
            "ExitMenu": "Canvas/ExitMenu", "Store": "Canvas/Store", "FreeCoinObj": "Canvas/FreeCurrency",
            "PlayerSelectionScript": "Canvas/PlayerSelection#PlayerSelectionMenu"}
    return ui("MainMenuPanel", (0, 0), (1280, 720), [menu, slide(path, -16)], [
        label("Title", "STUNTLINE", (0, 230), (900, 120), 96, "#FFD633"),
        label("Subtitle", "AIRPORT - JUNGLE - WATER - SKY", (0, 150), (900, 50), 30),
        button("Play", "PLAY", (0, 40), (340, 84), "#27AE60", kiv=kiv(), font=40),
        button("Store", "STORE", (-180, -70), (300, 64), "#2F80ED", kiv=kiv()),
        button("FreeCoins", "FREE COINS", (180, -70), (300, 64), "#E0A030", kiv=kiv()),
        button("Credit", "CREDITS", (-180, -150), (300, 64), "#7A6AD8", kiv=kiv()),
        button("Exit", "QUIT", (180, -150), (300, 64), "#E8532F", kiv=kiv()),
        ui("BlinkHint", (0, -260), (700, 40), [{"type": "Text", "text": "TAP PLAY TO RIDE", "fontSize": 24,
                                                 "alignment": "MiddleCenter", "color": "#FFFFFF",
                                                 "raycastTarget": False},
                                                {"type": "blinkingText",
                                                 "targettext": ["Canvas/MainMenuPanel/BlinkHint#Text"]}]),
    ], active=True)


def player_selection():
    """The selection screen and its two pop-ups, which stay up while the screen slides away."""
    path = "Canvas/PlayerSelection"
    info = f"{path}/InfoPanel"
    entries = [{"playerObject": f"Characters/Character_{i}", "price": price, "percentage": stats, "info": texts}
               for i, (_, price, _, stats, texts) in enumerate(CHARACTERS)]
    menu = {"type": "PlayerSelectionMenu", "AllPlayers": entries, "priceText": f"{info}/Price#Text",
            "popUpPriceText": "Canvas/PurchacePopUp/Question#Text",
            "selectButtonText": f"{info}/SelectionMenu/Select/Label#Text",
            "infoTexts": [f"{info}/Info0#Text", f"{info}/Info1#Text"],
            "FillImages": [f"{info}/{stat}Bar/Fill#Image" for stat in STATS],
            "MainMenu": "Canvas/MainMenuPanel", "SelectionMenu": f"{info}/SelectionMenu",
            "PurchacePopUp": "Canvas/PurchacePopUp", "InsufficientFundPopUp": "Canvas/InsufficientFundPopUp",
            "LevelSelect": "Canvas/LevelSelection", "WatchVideoObj": "Canvas/FreeCurrency"}
    stats = []
    for k, stat in enumerate(STATS):
        stats.append(label(f"{stat}Label", stat, (-110, 40 - k * 44), (120, 32), 20))
        stats.append(bar(f"{stat}Bar", 0.5, (60, 40 - k * 44), (200, 18)))
    popup = ui("PurchacePopUp", (0, 0), (640, 300), [{"type": "Image", "color": "#1E3A5A"},
                                                   slide("Canvas/PurchacePopUp", 12, 0.3, "EaseOutQuad")], [
        label("Question", "", (0, 60), (600, 60), 26),
        button("PYes", "YES", (-130, -60), (200, 60), "#27AE60", kiv=kiv()),
        button("PNo", "NO", (130, -60), (200, 60), "#E8532F", kiv=kiv()),
    ], active=False)
    short = ui("InsufficientFundPopUp", (0, 0), (640, 300), [{"type": "Image", "color": "#5A1E1E"},
                                                           slide("Canvas/InsufficientFundPopUp", 12, 0.3,
                                                                 "EaseOutQuad")], [
        label("Message", "NOT ENOUGH COINS", (0, 60), (600, 60), 30),
        button("backToplayerMenu", "OK", (0, -60), (200, 60), "#555555", kiv=kiv()),
    ], active=False)
    return ui("PlayerSelection", (0, 0), (1280, 720), [menu, slide(path, 16)], [
        label("Header", "CHOOSE YOUR RIDER", (0, 310), (900, 60), 40),
        ui("InfoPanel", (-330, -10), (520, 560), [{"type": "Image", "color": "#10203090"}], [
            label("Price", "", (0, 230), (400, 50), 34, "#FFD633"),
            label("Info0", "", (0, 170), (480, 40), 26),
            label("Info1", "", (0, 125), (480, 40), 22, "#CCCCCC"),
            *stats,
            ui("SelectionMenu", (0, -170), (500, 180), [{"type": "KivTweener", "rect":
                                                          f"{info}/SelectionMenu#RectTransform",
                                                          "UseSlidersForPosition": False, "ScriptName": "SelectPoPUp",
                                                          "OutX": 0, "OutY": 0, "ease": "EaseOutBack",
                                                          "timetoFinishTween": 0.3}], [
                button("Previous", "<", (-190, 40), (80, 80), "#333333", kiv=kiv(), font=40),
                button("Select", "select", (0, 40), (260, 80), "#27AE60", kiv=kiv(), font=34),
                button("Next", ">", (190, 40), (80, 80), "#333333", kiv=kiv(), font=40),
                button("FreeCoin", "FREE COINS", (0, -50), (260, 56), "#E0A030", kiv=kiv(), font=24),
            ]),
        ]),
        back("PlayerSelectionBack"),
    ], active=False), [popup, short]


def world_menu():
    path = "Canvas/LevelSelection"
    # The world menu's fields are named like the level menu objects they point at.
    select = {"type": "MainLevelSelect", **{menu: f"Canvas/{menu}" for _, menu, *_ in WORLDS},
              "PlayerSelection": "Canvas/PlayerSelection"}
    buttons = []
    for i, (name, _, _, _, _, title, color) in enumerate(WORLDS):
        # The world's first level has no level before it to complete: choosing the world opens it.
        opener = {"SelectedButtonType": "SetPlayerPrefenceInt", "stringValue": "Level_0", "levelToLoad": "1"}
        buttons.append(button(name, title, (-390 + i * 260, 0), (230, 260), color, kiv=opener, font=34))
    return panel("LevelSelection", [label("Header", "CHOOSE A WORLD", (0, 270), (900, 60), 44), *buttons,
                                    back("LevelSelectionBack")], [select], path=path)


def level_button(menu, prefix):
    base = f"Canvas/{menu}/Grid/{prefix}_1"
    unlocker = {"type": "LevelUnLocker", "lockButton": f"{base}/Lock", "levelCount": f"{base}/Count#Text",
                "buttonImage": f"{base}/Image#Image", "Stars": [f"{base}/Star{k}" for k in range(1, 4)]}
    stars = [picture(f"Star{k}", "#FFD633", (-24 + (k - 1) * 24, -30), (18, 18), active=False) for k in range(1, 4)]
    # The grid gives every button its cell; the parts are drawn for a cell of 90 x 90.
    return ui(f"{prefix}_1", (0, 0), (90, 90), [unlocker], [
        ui("Image", (0, 0), (90, 90), [{"type": "Image", "color": "#2F80ED"}, {"type": "Button"},
                                       {"type": "KivButton"}]),
        label("Count", "1", (0, 10), (90, 50), 40),
        ui("Lock", (0, 0), (90, 90), [{"type": "Image", "color": "#000000C0", "raycastTarget": False}],
           [label("Icon", "LOCKED", (0, -28), (90, 20), 13, "#BBBBBB")]),
        *stars,
    ])


def level_menu(name, menu, back_name, prefix, title):
    grid = ui("Grid", (0, 0), (1000, 420), [
        {"type": "GridLayoutGroup", "cellSize": [90, 90], "spacing": [10, 20], "constraint": "FixedColumnCount",
         "constraintCount": 10, "childAlignment": "MiddleCenter"},
        {"type": "LevelButtonCreator", "FirstButton": f"Canvas/{menu}/Grid/{prefix}_1", "ObjToCreateCount": 20},
    ], [level_button(menu, prefix)])
    extras = []
    if name == "Airport":
        extras.append(button("VideoUnlock", "UNLOCK WITH VIDEO", (420, -320), (320, 56), "#E0A030",
                             kiv={"SelectedButtonType": "TargetActiveDeactiveParent",
                                  "ObjectToActivate": "Canvas/VideoUnlockPanel",
                                  "ObjectToDeActivate": f"Canvas/{menu}"}, font=22))
    return panel(menu, [label("Header", f"{title} LEVELS", (0, 300), (900, 60), 44), grid, back(back_name),
                        *extras], [{"type": "LevelSelectScript", "LoadingScene": "Canvas/ControllerSelection"}])


def video_unlock():
    path = "Canvas/VideoUnlockPanel"
    unlock = {"type": "videoUnlockLevel", "infoText": f"{path}/Info#Text",
              "buttonText": f"{path}/watchVideo/Label#Text", "LevelSelMenu": "Canvas/AirportMenu"}
    return ui("VideoUnlockPanel", (0, 0), (1280, 720), [{"type": "Image", "color": "#000000C0"}, unlock], [
        ui("Box", (0, 0), (700, 360), [{"type": "Image", "color": "#1E3A5A"}]),
        label("Info", "Watch a video to open #####", (0, 100), (680, 60), 28),
        button("watchVideo", "Watch Video ", (0, 0), (360, 70), "#27AE60", kiv=kiv()),
        button("backToLevelSelection", "BACK", (0, -100), (200, 56), "#555555", kiv=kiv()),
    ], active=False)


def controller_selection():
    component = {"type": "ControllerSelection", "LoadingScreen": "Canvas/Loading",
                 "LevelSelection": "Canvas/LevelSelection"}
    return panel("ControllerSelection", [
        label("Header", "HOW DO YOU STEER?", (0, 260), (900, 60), 44),
        button("TiltMode", "TILT", (-220, 0), (360, 220), "#2F80ED", kiv=kiv(), font=40),
        button("TouchMode", "TOUCH", (220, 0), (360, 220), "#27AE60", kiv=kiv(), font=40),
        back("ControlSelectionBack"),
    ], [component])


def upgrade_row(index, row, buy, title, prices, fills):
    path = f"Canvas/Store/{row}"
    handler = {"type": "StoreUpgradeHandler", "purchaseCurrency": prices, "ProgressFillAmount": fills,
               "ProgressFill": f"{path}/Progress/Fill#Image", "CurrentUpgradeCurrency": f"{path}/Price#Text",
               "BuyButtonName": buy, "NoCurrenPopUp": "Canvas/InsufficientPopUp",
               "OnCompleteDisableObject": f"{path}/{buy}", "onCompleteStringText": f"{path}/Status#Text",
               "stringToWriteOnComplete": "MAXED"}
    return ui(row, (0, 130 - index * 130), (1000, 110), [{"type": "Image", "color": "#10203090"}, handler], [
        label("Title", title, (-360, 0), (240, 50), 30),
        bar("Progress", 0, (-50, 0), (340, 26), "#4CD964"),
        label("Price", "", (200, 0), (160, 50), 28, "#FFD633"),
        label("Status", "", (200, -38), (200, 30), 20, "#4CD964"),
        button(buy, "BUY", (390, 0), (160, 64), "#E8532F", kiv=kiv()),
    ])


def store():
    """The upgrade rows and the short-of-coins pop-up, which stays up while the store slides away."""
    popup = ui("InsufficientPopUp", (0, 0), (640, 300), [{"type": "Image", "color": "#5A1E1E"},
                                                       slide("Canvas/InsufficientPopUp", 12, 0.3,
                                                             "EaseOutQuad")], [
        label("Message", "NOT ENOUGH COINS", (0, 60), (600, 60), 30),
        button("ok", "OK", (0, -60), (200, 60), "#555555", kiv=kiv()),
    ], active=False)
    script = {"type": "StoreMenuScript", "Mainmenu": "Canvas/MainMenuPanel",
              "NoCurrenPopUp": "Canvas/InsufficientPopUp", "StoreObj": "Canvas/Store"}
    rows = [upgrade_row(i, *entry) for i, entry in enumerate(UPGRADES)]
    return panel("Store", [label("Header", "UPGRADES", (0, 290), (900, 60), 44), *rows, back("StoreBack")],
                 [script]), popup


def credits():
    lines = ["STUNTLINE", "Design and code: the Stuntline team", "Sounds and pictures: made with our own tools",
             "Thanks for riding!"]
    return panel("CreditMenu", [
        label("Header", "CREDITS", (0, 270), (900, 60), 44),
        *[label(f"Line{i}", line, (0, 150 - i * 60), (1000, 50), 28) for i, line in enumerate(lines)],
        back("CreditsBack"),
    ], [{"type": "CreditScene", "MainMenuObject": "Canvas/MainMenuPanel"}])


def exit_menu():
    return panel("ExitMenu", [
        ui("Box", (0, 0), (640, 320), [{"type": "Image", "color": "#1E3A5A"}]),
        label("Question", "DO YOU WANT TO QUIT?", (0, 80), (600, 60), 36),
        button("Yes", "YES", (-130, -60), (220, 64), "#E8532F", kiv=kiv()),
        button("No", "NO", (130, -60), (220, 64), "#27AE60", kiv=kiv()),
    ], [{"type": "ExitScript", "TotalCoin": "Canvas/TotalCurrency"}], color="#000000B0")


def free_coins():
    return panel("FreeCurrency", [
        label("Header", "FREE COINS", (0, 270), (900, 60), 44),
        label("Offer", "Watch a short video and earn 500 coins", (0, 80), (1000, 50), 30),
        button("WatchVideo", "WATCH", (0, -40), (300, 80), "#27AE60", kiv=kiv(), font=34),
        back("WatchVideoBack"),
    ])


def loading():
    path = "Canvas/Loading"
    component = {"type": "Loading", "progressBallImage": f"{path}/Ball/Fill#Image",
                 "loadinTextCount": f"{path}/Percent#Text", "loadingHeader": f"{path}/Header#Text"}
    return panel("Loading", [
        label("Header", "Loading", (0, 80), (600, 60), 44),
        bar("Ball", 0, (0, 0), (700, 30), "#FFD633"),
        label("Percent", "1%", (0, -60), (300, 50), 32),
    ], [component], color="#0A1420")


def total_currency():
    return ui("TotalCurrency", (-140, -40), (240, 56), [
        {"type": "Image", "color": "#00000080", "raycastTarget": False},
        {"type": "TotalCurrency", "TotalCurrencytext": "Canvas/TotalCurrency/Count#Text"},
        slide("Canvas/TotalCurrency", 2, 0.3, "EaseOutQuad")], [
        label("Icon", "COINS", (-60, 0), (100, 40), 22, "#FFD633"),
        label("Count", "0", (50, 0), (120, 40), 26),
    ], anchor=(1, 1))


def tween_holder():
    def tweens(*paths):
        return [f"{p}#KivTweener" for p in paths]

    entries = [("MainMenu", tweens("Canvas/MainMenuPanel")),
               ("PlayerSelection", tweens("Canvas/PlayerSelection")),
               ("PlayerSelectBuy", tweens("Canvas/PurchacePopUp")),
               ("PlayerSelectInfficient", tweens("Canvas/InsufficientFundPopUp")),
               ("CreditMenu", tweens("Canvas/CreditMenu")), ("ExitMenu", tweens("Canvas/ExitMenu")),
               ("Store", tweens("Canvas/Store")), ("FreeCurrency", tweens("Canvas/FreeCurrency")),
               ("TotalCurrency", tweens("Canvas/TotalCurrency")), ("LevelSelection", tweens("Canvas/LevelSelection")),
               ("ControllerSelection", tweens("Canvas/ControllerSelection")), ("Loading", tweens("Canvas/Loading")),
               ("InsufficientPopUp", tweens("Canvas/InsufficientPopUp"))]
    entries += [(tween, tweens(f"Canvas/{menu}")) for _, menu, tween, *_ in WORLDS]
    return {"name": "Menus", "components": [
        {"type": "MenusTweenHolder", "MenuTweens": [{"MenuName": n, "tweens": t} for n, t in entries]},
        {"type": "MenuBackButton"}]}


def sounds():
    tracks = [{"name": f"BG_Music{i}", "components": [
        {"type": "AudioSource", "clip": "audio/music_menu.wav", "volume": 0.5, "loop": True, "playOnAwake": False}]}
        for i in range(1, 6)]
    controller = {"type": "SoundController",
                  "SingleShotSounds": [{"name": "Click", "clip": "audio/click.wav", "volume": 0.6}]}
    return {"name": "SoundController", "components": [controller, {"type": "BgMusicHandler"}], "children": tracks}


def build():
    selection, selection_popups = player_selection()
    store_panel, store_popup = store()
    levels = [level_menu(name, menu, back_name, prefix, title) for name, menu, _, back_name, prefix, title, _ in WORLDS]
    objects = [
        camera((0, 0.3, -3), (3, 0, 0), (0.16, 0.22, 0.34, 1)),
        sounds(),
        tween_holder(),
        {"name": "AdCallingHelper", "components": [{"type": "AdCallingHelper"}]},
        group("Stage", children=[
            shape("Floor", "Cylinder", (0.22, 0.27, 0.36), (0, -1.25, 4), (8, 0.05, 6)),
            shape("Backdrop", "Cube", (0.3, 0.45, 0.7), (0, 4, 14), (40, 12, 0.2)),
            showcase_bike(),
        ]),
        group("Characters", children=[character_model(i, color) for i, (_, _, color, _, _) in enumerate(CHARACTERS)]),
        canvas("Canvas", [
            main_menu(), selection, world_menu(), *levels, video_unlock(), controller_selection(),
            store_panel, credits(), exit_menu(), free_coins(), *selection_popups, store_popup, total_currency(),
            loading(),
        ]),
    ]
    header = ["The framework flow's main menu and every screen before a level: characters, the four worlds",
              "with twenty levels each, steering, loading, store upgrades, credits, quit prompt and free coins.",
              "Written by tools/menus/generate.py; edit the generator, not this file."]
    return header, objects
