"""The panel flow's "MainMenu": rider and outfits, the bike carousel, two modes of ten levels, prompts."""

from ui import bar, button, call, camera, canvas, group, label, picture, shape, switch, ui

GM = "GameMenuManager"
# Each card in the main colour of its outfit picture (tools/menuride draws them).
MALE_OUTFITS = [("Street", "#C81E1E"), ("Racer", "#1950C8"), ("Jungle", "#1E963C"), ("Night", "#28282D")]
FEMALE_OUTFITS = [("Rose", "#DC3C96"), ("Violet", "#7828BE"), ("Sunset", "#FA961E")]
BIKES = [("Scout", (0.85, 0.2, 0.2), [0.4, 0.5, 0.3]), ("Falcon", (0.2, 0.5, 0.9), [0.6, 0.5, 0.5]),
         ("Viper", (0.2, 0.75, 0.35), [0.7, 0.7, 0.6]), ("Titan", (0.95, 0.7, 0.1), [0.9, 0.8, 0.8])]
STATS = ["Speed", "Grip", "Boost"]


def bike_model(index, color):
    """A showroom bike: frame, seat and two wheels, one per carousel position."""
    wheel = dict(primitive="Cylinder", color=(0.1, 0.1, 0.1), scale=(0.9, 0.15, 0.9), rotation=(90, 0, 0))
    return group(f"Bike_{index}", (0, -1.1, 6), active=index == 0, rotation=(0, 20, 0), children=[
        shape("Frame", "Cube", color, (0, 0.45, 0), (2.0, 0.35, 0.35)),
        shape("Tank", "Cube", color, (0.25, 0.75, 0), (0.8, 0.35, 0.4)),
        shape("Seat", "Cube", (0.15, 0.15, 0.15), (-0.45, 0.72, 0), (0.7, 0.15, 0.38)),
        shape("BackWheel", position=(-0.85, 0, 0), **wheel),
        shape("FrontWheel", position=(0.9, 0, 0), **wheel),
    ], components=[{"type": "pingPongRotate", "rotateSpeed": 12, "InvokeTime": [2, 4], "rotar": [0, 1, 0]}])


def textured(material, picture):
    """The shared rider material `material`, first dressed in outfit picture `picture`."""
    return {"name": material, "color": [1, 1, 1], "texture": f"textures/panel/{picture}.png"}


# The rider looks the manager dresses: its materials by name and their outfit pictures, by outfit − 1.
RIDER_LOOKS = {
    "MaleMaterialShirt": "MaleShirt", "MaleMaterialHelmet": "MaleHelmet", "FeMaleMaterialShirt": "FemaleShirt",
    "MaleTexturesShirt": [f"textures/panel/male_shirt_{i}.png" for i in range(1, 5)],
    "MaleTexturesHelmet": [f"textures/panel/male_helmet_{i}.png" for i in range(1, 5)],
    "FeMaleTexturesShirt": [f"textures/panel/female_shirt_{i}.png" for i in range(1, 4)],
}


def rider_model(name, x, shirt, helmet):
    """A showroom rider on the floor to the right of the bike, dressed in the shared outfit materials."""
    return group(name, (x, -1.3, 7.2), rotation=(0, -25, 0), children=[
        shape("Legs", "Cube", (0.2, 0.2, 0.3), (0, 0.5, 0), (0.45, 1.0, 0.3)),
        shape("Shirt", "Cube", None, (0, 1.35, 0), (0.6, 0.8, 0.35), material=shirt),
        shape("Helmet", "Sphere", None, (0, 2.0, 0), (0.5, 0.5, 0.5), material=helmet),
    ])


def outfit_cards(prefix, outfits, method, y):
    cards = []
    for i, (title, color) in enumerate(outfits, start=1):
        x = -225 + (i - 1) * 150
        cards.append(ui(f"{prefix}Outfit_{i}", (x, y), (136, 120), [{"type": "Image", "color": color}], [
            label("Name", title, (0, 38), (136, 30), 20),
            button(f"{prefix}Use_{i}", "Use", (0, -28), (110, 44), "#1B1B1B", [call(GM, method, i)],
                   active=not (prefix == "Male" and i == 1), font=22),
            picture(f"{prefix}Selected_{i}", "#FFD633", (0, 64), (136, 8), active=prefix == "Male" and i == 1),
            ui(f"{prefix}Lock_{i}", (0, 0), (136, 120), [{"type": "Image", "color": "#000000B0"}],
               [label("Price", f"{1000 * i}", (0, 0), (136, 40), 24, "#FFD633")], active=False),
        ]))
    return cards


def stat_panels():
    panels = []
    for i, (name, _, values) in enumerate(BIKES):
        rows = [label("Title", name, (0, 70), (300, 40), 30)]
        for k, stat in enumerate(STATS):
            rows.append(label(f"{stat}Label", stat, (-90, 25 - k * 40), (110, 32), 20))
            rows.append(bar(f"{stat}Bar", values[k], (60, 25 - k * 40), (180, 18)))
        panels.append(ui(f"BikeValues_{i}", (0, 0), (320, 190), [{"type": "Image", "color": "#00000090"}], rows,
                         active=i == 0))
    return panels


def bike_menu():
    path = "Canvas/BikeMenu"
    return ui("BikeMenu", (0, 0), (1280, 720), active=False, children=[
        label("Header", "CHOOSE YOUR RIDER AND BIKE", (0, 320), (900, 60), 36),
        ui("Panel", (-300, -10), (640, 560), [{"type": "Image", "color": "#10203090"}], [
            label("MaleTitle", "MALE", (0, 235), (400, 40), 26),
            *outfit_cards("Male", MALE_OUTFITS, "riderSelectionMale", 150),
            label("FemaleTitle", "FEMALE", (0, 45), (400, 40), 26),
            *outfit_cards("Female", FEMALE_OUTFITS, "riderSelectionFeMale", -40),
        ]),
        ui("Carousel", (400, -40), (440, 560), children=[
            *stat_panels(),
            button("BikePrev", "<", (-190, 170), (70, 70), "#333333", [call(GM, "Prev")]),
            button("BikeNext", ">", (190, 170), (70, 70), "#333333", [call(GM, "Next")]),
            picture("BikeLock", "#000000A0", (0, 170), (120, 120), active=False,
                    children=[label("Icon", "LOCKED", (0, 0), (120, 40), 22, "#FFD633")]),
            label("BuyText", "", (0, -130), (300, 40), 26, "#FFD633"),
            button("BikeBuy", "BUY", (0, -190), (220, 64), "#E8532F", [call(GM, "BuyBike")], active=False),
            button("BikePlay", "PLAY", (0, -190), (220, 64), "#27AE60",
                   kiv=switch("Canvas/ModeMenu", path)),
        ]),
        button("BikeMenuBack", "BACK", (-540, -320), (160, 56), "#555555",
               kiv=switch("Canvas/MainMenu", path)),
    ])


def level_grid(mode):
    prefix, suffix = f"M{mode}", "" if mode == 1 else "1"
    path = f"Canvas/LevelSelection{mode}"
    # Every level button starts closed; the menu's start opens those the mode's progress has reached.
    cells = []
    for n in range(1, 11):
        col, row = (n - 1) % 5, (n - 1) // 5
        cells.append(button(f"{prefix}Level_{n}", str(n), (-400 + col * 200, 110 - row * 200), (150, 150),
                            "#2F80ED", [call(GM, "levelSelection", n)], font=44, interactable=False, children=[
            ui(f"{prefix}Lock_{n}", (0, 0), (150, 150), [{"type": "Image", "color": "#000000C0",
                                                          "raycastTarget": False}],
               [label("Icon", "LOCKED", (0, -50), (150, 40), 20, "#BBBBBB")]),
            button(f"{prefix}Skip_{n}", "SKIP", (0, -95), (120, 40), "#E0A030",
                   [call(GM, "skipLevel", n)], active=False, font=20),
        ]))
    levels = [f"{path}/{prefix}Level_{n}#Button" for n in range(1, 11)]
    locks = [f"{path}/{prefix}Level_{n}/{prefix}Lock_{n}" for n in range(1, 11)]
    skips = [f"{path}/{prefix}Level_{n}/{prefix}Skip_{n}" for n in range(1, 11)]
    panel = ui(f"LevelSelection{mode}", (0, 0), (1280, 720), [{"type": "Image", "color": "#14283C"}], [
        label("Header", f"MODE {mode}: {'CITY RUN' if mode == 1 else 'CANYON RUN'}", (0, 310), (900, 60), 40),
        *cells,
        *(scroll_controls() if mode == 1 else []),
        button(f"GridBack{mode}", "BACK", (-540, -320), (160, 56), "#555555",
               kiv=switch("Canvas/ModeMenu", path)),
    ], active=False)
    return panel, {f"locks{suffix}": locks, f"skips{suffix}": skips, f"levels{suffix}": levels}


def scroll_controls():
    """The grid's scroll bar and its step buttons; the menu steps one bar, the first grid's."""
    return [
        ui("Scroller", (590, 0), (24, 420), [{"type": "Image", "color": "#FFFFFF40"},
                                              {"type": "Scrollbar", "value": 1, "size": 0.5,
                                               "direction": "BottomToTop"}]),
        button("ScrollUp", "+", (590, 250), (56, 56), "#333333", [call(GM, "scrollerPlus")]),
        button("ScrollDown", "-", (590, -250), (56, 56), "#333333", [call(GM, "scrollerMinus")]),
    ]


def main_menu():
    path = "Canvas/MainMenu"
    return ui("MainMenu", (0, 0), (1280, 720), children=[
        picture("ClaimImage", "#1B3550", (0, 0), (1280, 720), active=False),
        picture("MainMenuImage", "#17324A", (0, 0), (1280, 720), active=False),
        label("Title", "STUNTLINE", (0, 200), (900, 120), 96, "#FFD633"),
        label("Subtitle", "BIKE STUNT TRIALS", (0, 120), (900, 50), 32),
        ui("Panel", (0, -90), (420, 320), [{"type": "Image", "color": "#00000070"}], [
            button("StartButton", "START", (0, 100), (320, 70), "#27AE60", kiv=switch("Canvas/BikeMenu", path),
                   font=34),
            button("RateButton", "RATE US", (0, 15), (320, 60), "#2F80ED", kiv=switch("Canvas/RateUsPanel")),
            button("MoreGames", "MORE GAMES", (0, -60), (320, 60), "#7A6AD8", [call(GM, "moreapp")]),
            button("QuitButton", "EXIT", (0, -135), (320, 60), "#E8532F", [call(GM, "exitpanel")],
                   kiv=switch("Canvas/ExitPanel")),
        ]),
    ])


def mode_menu():
    path = "Canvas/ModeMenu"
    return ui("ModeMenu", (0, 0), (1280, 720), [{"type": "Image", "color": "#14283C"}], active=False, children=[
        label("Header", "CHOOSE A MODE", (0, 260), (900, 60), 44),
        button("Mode1", "CITY RUN", (-220, 0), (360, 200), "#2F80ED",
               [call(GM, "modeSelection", 1), call(GM, "GoToLevels")], font=36,
               kiv=switch("Canvas/LevelSelection1", path)),
        button("Mode2", "CANYON RUN", (220, 0), (360, 200), "#E0A030",
               [call(GM, "modeSelection", 2), call(GM, "GoToLevels")], font=36,
               kiv=switch("Canvas/LevelSelection2", path)),
        button("ModeBack", "BACK", (-540, -320), (160, 56), "#555555", kiv=switch("Canvas/BikeMenu", path)),
    ])


def rate_panel():
    path = "Canvas/RateUsPanel"
    stars = []
    for i in range(1, 6):
        stars.append(button(f"RateStar_{i}", "", (-220 + (i - 1) * 110, 20), (90, 90), "#444444",
                            [call(GM, "RateUs", i)], children=[picture("Star", "#FFD633", (0, 0), (70, 70),
                                                                       active=False)]))
    return ui("RateUsPanel", (0, 0), (1280, 720), [{"type": "Image", "color": "#000000B0"}], [
        ui("Box", (0, 0), (700, 400), [{"type": "Image", "color": "#1E3A5A"}]),
        label("Question", "ENJOYING THE RIDE? RATE US!", (0, 140), (680, 50), 32),
        *stars,
        button("RateSubmit", "RATE", (-130, -120), (220, 64), "#27AE60", [call(GM, "rate")]),
        button("RateLater", "LATER", (130, -120), (220, 64), "#555555", [call(GM, "closeRateUs")],
               kiv={"SelectedButtonType": "TargetActiveDeactiveParent", "ObjectToActivate": "Canvas/MainMenu",
                    "ObjectToDeActivate": path}),
    ]), [f"{path}/RateStar_{i}/Star" for i in range(1, 6)]


def exit_panel():
    path = "Canvas/ExitPanel"
    return ui("ExitPanel", (0, 0), (1280, 720), [{"type": "Image", "color": "#000000B0"}], active=False, children=[
        ui("Box", (0, 0), (640, 320), [{"type": "Image", "color": "#1E3A5A"}]),
        label("Question", "DO YOU WANT TO QUIT?", (0, 80), (600, 60), 36),
        button("ExitYes", "YES", (-130, -60), (220, 64), "#E8532F", [call(GM, "Exit")]),
        button("ExitNo", "NO", (130, -60), (220, 64), "#27AE60", [call(GM, "nooo")],
               kiv={"SelectedButtonType": "TargetActiveDeactiveParent", "ObjectToActivate": "Canvas/MainMenu",
                    "ObjectToDeActivate": path}),
    ])


def loading_overlay():
    return ui("Loading", (0, 0), (1280, 720), [{"type": "Image", "color": "#0A1420"},
                                                {"type": "loadingscreen", "loadingBar": "Canvas/Loading/Bar/Fill#Image"}],
              [label("Header", "LOADING...", (0, 60), (600, 60), 44),
               bar("Bar", 0.0, (0, -20), (700, 30), "#FFD633"),
               label("Hint", "Lean back on the ramps, forward on the landings", (0, -90), (900, 40), 24)],
              active=False)


def build():
    grid1, fields1 = level_grid(1)
    grid2, fields2 = level_grid(2)
    rate, stars = rate_panel()
    carousel = "Canvas/BikeMenu/Carousel"
    manager = {
        "type": "GameMenuManager", **fields1, **fields2,
        "lockbikersmale": [f"Canvas/BikeMenu/Panel/MaleOutfit_{i}/MaleLock_{i}" for i in range(1, 5)],
        "selectedbikersmale": [f"Canvas/BikeMenu/Panel/MaleOutfit_{i}/MaleSelected_{i}" for i in range(1, 5)],
        "Usebikermale": [f"Canvas/BikeMenu/Panel/MaleOutfit_{i}/MaleUse_{i}" for i in range(1, 5)],
        "lockbikersfemale": [f"Canvas/BikeMenu/Panel/FemaleOutfit_{i}/FemaleLock_{i}" for i in range(1, 4)],
        "selectedbikerfemale": [f"Canvas/BikeMenu/Panel/FemaleOutfit_{i}/FemaleSelected_{i}" for i in range(1, 4)],
        "Usebikerfemale": [f"Canvas/BikeMenu/Panel/FemaleOutfit_{i}/FemaleUse_{i}" for i in range(1, 4)],
        "bikers": ["Showroom/MaleRider", "Showroom/FemaleRider"],
        "bikes": [f"Showroom/Bike_{i}" for i in range(len(BIKES))],
        "bikesValues": [f"{carousel}/BikeValues_{i}" for i in range(len(BIKES))],
        "Buy": f"{carousel}/BikeBuy", "Play": f"{carousel}/BikePlay", "lockImage": f"{carousel}/BikeLock",
        "buyText": f"{carousel}/BuyText#Text",
        "mainMenu": "Canvas/MainMenu", "bikeMenu": "Canvas/BikeMenu", "mainMenuPanal": "Canvas/MainMenu/Panel",
        "bikeMenupanal": "Canvas/BikeMenu/Panel", "rateuspanal": "Canvas/RateUsPanel", "stars": stars,
        "Loading": "Canvas/Loading", "levelSelection1": "Canvas/LevelSelection1",
        "levelSelection2": "Canvas/LevelSelection2", "ClaimImage": "Canvas/MainMenu/ClaimImage",
        "MainMenuImage": "Canvas/MainMenu/MainMenuImage", "mainCamera": "Main Camera",
        "transforms": ["Showroom/BikeSpot#Transform", "Showroom/RiderSpot#Transform"],
        "scroller": "Canvas/LevelSelection1/Scroller#Scrollbar", "coinText": "Canvas/Coins/Count#Text",
        **RIDER_LOOKS,
    }
    objects = [
        camera((0, 0.4, -2), (4, 0, 0)),
        {"name": "GameMenuManager", "components": [manager]},
        {"name": "AdCallingHelper", "components": [{"type": "AdCallingHelper"}]},
        group("Showroom", children=[
            shape("Floor", "Cylinder", (0.25, 0.3, 0.38), (0, -1.25, 6), (5, 0.05, 5)),
            group("BikeSpot", (0, -1.1, 6)), group("RiderSpot", (-3, -1.3, 8)),
            *[bike_model(i, color) for i, (_, color, _) in enumerate(BIKES)],
            rider_model("MaleRider", 1.7, textured("MaleShirt", "male_shirt_1"),
                        textured("MaleHelmet", "male_helmet_1")),
            rider_model("FemaleRider", 2.6, textured("FemaleShirt", "female_shirt_1"),
                        textured("FemaleHelmet", "female_helmet")),
        ]),
        canvas("Canvas", [
            main_menu(), bike_menu(), mode_menu(), grid1, grid2, rate, exit_panel(),
            ui("Coins", (-140, -40), (240, 56), [{"type": "Image", "color": "#00000080", "raycastTarget": False}],
               [label("Icon", "COINS", (-60, 0), (100, 40), 22, "#FFD633"), label("Count", "0", (50, 0), (120, 40), 26)],
               anchor=(1, 1)),
            loading_overlay(),
        ]),
    ]
    header = ["The panel flow's main menu: coins, rider and outfit, the bike carousel, two modes of ten levels",
              "with locks and skip markers, the rate and exit prompts and the loading overlay before \"scene1\".",
              "Written by tools/menus/generate.py; edit the generator, not this file."]
    return header, objects
