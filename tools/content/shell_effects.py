"""The shell's screen effects for a sample scene: the three effects for its main camera, off at first, and a row of
buttons that switch each on and off."""

from build import comp, obj, rect, stretch, text
from screens import CARD, INK, panel

# (button name and caption, effect type, shader, values): values that show each effect plainly.
EFFECTS = [
    ("Colour", "COLOUR", "RenderBSC", "shaders/effect_bsc", {"brightness": 1.05, "saturation": 1.5, "contrast": 1.2}),
    ("Depth", "DEPTH", "RenderDepth", "shaders/effect_depth", {"depthPower": 0.45}),
    ("Grey", "GREY", "TestRenderImage", "shaders/effect_greyscale", {"greyScaleAmount": 1.0}),
]
COLORS = [(0.85, 0.36, 0.62, 1), (0.26, 0.5, 0.86, 1), (0.42, 0.44, 0.52, 1)]


def camera_effects():
    """The components to put on the sample's main camera: each effect, switched off until its button is pressed."""
    return [comp(kind, enabled=False, curShader=shader, **values) for _, _, kind, shader, values in EFFECTS]


def effect_buttons(camera="Main Camera", y=-820):
    """A canvas of its own with one button for each effect, along the bottom of the screen. camera: the scene path
    of the main camera that carries camera_effects()."""
    buttons = []
    for i, ((name, caption, kind, _, _), color) in enumerate(zip(EFFECTS, COLORS)):
        entry = panel(name, rect(position=(-340 + 340 * i, 0), size=(310, 140)), color, children=[
            obj("Label", [stretch(), text(caption, 56, (1, 1, 1, 1), outline=4, outline_color=INK)]),
        ], components=[comp("Button", calls=[{"target": camera, "component": kind, "action": "Toggle"}])])
        entry["components"][1]["raycastTarget"] = True
        buttons.append(entry)
    return [obj("Effect Buttons", [comp("Canvas", sortingOrder=20)], [
        panel("Bar", rect(position=(0, y), size=(1060, 180)), CARD, children=buttons),
    ])]
