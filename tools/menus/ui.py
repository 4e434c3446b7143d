"""Builders for the menu scenes' objects: UI rectangles, labels, buttons, panels and plain 3D shapes."""

CANVAS_SIZE = (1280, 720)


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def ui(name, pos=(0, 0), size=(100, 100), components=(), children=(), active=True, anchor=(0.5, 0.5)):
    obj = {"name": name, "rect": True, "components": [rect(pos, size, anchor), *components],
           "children": list(children)}
    if not active:
        obj["active"] = False
    return obj


def text(value, size=28, color="#FFFFFF", bold=True, align="MiddleCenter"):
    component = {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color,
                 "raycastTarget": False}
    if bold:
        component["fontStyle"] = "Bold"
    return component


def image(color, clicks=True, **extra):
    component = {"type": "Image", "color": color}
    if not clicks:
        component["raycastTarget"] = False
    component.update(extra)
    return component


def label(name, value, pos=(0, 0), size=(400, 50), font=28, color="#FFFFFF", active=True, anchor=(0.5, 0.5)):
    return ui(name, pos, size, [text(value, font, color)], active=active, anchor=anchor)


def picture(name, color, pos=(0, 0), size=(100, 100), children=(), active=True, anchor=(0.5, 0.5)):
    return ui(name, pos, size, [image(color, clicks=False)], children, active, anchor)


def bar(name, fill, pos, size, color="#4CD964", back="#00000080"):
    """A stat bar: a dark track with a horizontal fill picture named Fill."""
    fill_image = image(color, clicks=False, imageType="Filled", fillMethod="Horizontal", fillAmount=fill)
    return ui(name, pos, size, [image(back, clicks=False)], [ui("Fill", (0, 0), size, [fill_image])])


def button(name, caption, pos, size=(220, 64), color="#2F80ED", calls=(), kiv=None, active=True,
           font=28, children=(), anchor=(0.5, 0.5), interactable=True):
    """A tappable button; `calls` are its scene-bound clicks, `kiv` the fields of its framework button."""
    state = {} if interactable else {"interactable": False}
    components = [image(color), {"type": "Button", **state, **({"onClick": list(calls)} if calls else {})}]
    if kiv is not None:
        # The framework button acts on the release, before the click: a panel it hides would swallow the click.
        delay = {"DelayInAction": 0.05} if calls and kiv else {}
        components.append({"type": "KivButton", **kiv, **delay})
    kids = [label("Label", caption, (0, 0), size, font)] if caption else []
    return ui(name, pos, size, components, [*kids, *children], active, anchor)


def call(target, method, arg=None):
    entry = {"target": target, "method": method}
    if arg is not None:
        entry["arg"] = arg
    return entry


def switch(show, hide=None):
    """Framework button fields that show one panel and hide another when released."""
    fields = {"SelectedButtonType": "TargetActiveDeactiveParent", "ObjectToActivate": show}
    if hide:
        fields["ObjectToDeActivate"] = hide
    return fields


def canvas(name, children, order=0):
    return {"name": name, "rect": True,
            "components": [rect((0, 0), CANVAS_SIZE),
                           {"type": "Canvas", "sortingOrder": order},
                           {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                            "referenceResolution": list(CANVAS_SIZE), "matchWidthOrHeight": 0.5}],
            "children": children}


def shape(name, primitive, color, position=(0, 0, 0), scale=(1, 1, 1), rotation=None, children=(), active=True,
          components=(), material=None):
    """A primitive in `color`, or with `material` (a material map) when the look is shared or textured."""
    obj = {"name": name, "position": list(position), "scale": list(scale),
           "components": [{"type": "MeshFilter", "primitive": primitive},
                          {"type": "MeshRenderer", "material": material or {"color": list(color)}}, *components],
           "children": list(children)}
    if rotation:
        obj["rotation"] = list(rotation)
    if not active:
        obj["active"] = False
    return obj


def group(name, position=(0, 0, 0), children=(), active=True, components=(), rotation=None):
    obj = {"name": name, "position": list(position), "components": list(components), "children": list(children)}
    if rotation:
        obj["rotation"] = list(rotation)
    if not active:
        obj["active"] = False
    return obj


def camera(position, rotation=(0, 0, 0), background=(0.12, 0.16, 0.24, 1)):
    return {"name": "Main Camera", "tag": "MainCamera", "position": list(position), "rotation": list(rotation),
            "components": [{"type": "Camera", "fieldOfView": 50, "backgroundColor": list(background)},
                           {"type": "AudioListener"}]}
