"""The shell's sample: a faller on a platform under the game's screens, with a button for each of the shell's
transient screens: the message banner with its status line, the popups (each animation in turn), the gesture hints,
a two-step tutorial that waits for its button, the final score with its stars, and a level change behind the loading
overlay; with the screen effects' buttons when they are there."""


import player
import sprites
from build import comp, image, mesh, obj, place, rect, shaped_image, stretch, text
from screens import CARD, CREAM, GREEN, INK, ORANGE, RED, panel

try:
    import shell_effects
except ImportError:
    shell_effects = None

SCENE = "scenes/samples/shell"
OWN = "samples/shell/"
LOADING = "templates/samples/shell/loading"
BLUE = (0.26, 0.5, 0.86, 1)
PURPLE = (0.55, 0.38, 0.85, 1)
TEAL = (0.16, 0.66, 0.7, 1)
BACKGROUND = [0.11, 0.1, 0.19, 1]
SHADE = (0.04, 0.04, 0.09, 0.88)  # behind the final score: the sample's own screen all but gone
# Where the world's camera stands: the faller's feet come out a little below the middle of the screen.
CAMERA = (0, 0.2, -9)


def outlined(field, width=0.035):
    return lambda x, y: field(x, y) - width


def hint_sprites():
    """The gesture hints: a pointer, a tapping finger, a dragging finger and a swiping finger (y runs down)."""
    finger = sprites.union(sprites.box(0.5, 0.44, 0.09, 0.28, 0.09), sprites.box(0.55, 0.72, 0.22, 0.18, 0.11))
    ink, white = sprites.INK, sprites.WHITE
    tap = sprites.union(sprites.ring(0.5, 0.17, 0.15, 0.025), sprites.ring(0.5, 0.17, 0.24, 0.02))
    drag = sprites.union(sprites.segment(0.12, 0.93, 0.88, 0.93, 0.025),
                         sprites.polygon([(0.06, 0.93), (0.17, 0.86), (0.17, 1.0)]),
                         sprites.polygon([(0.94, 0.93), (0.83, 0.86), (0.83, 1.0)]))
    swipe = sprites.union(sprites.segment(0.2, 0.55, 0.2, 0.12, 0.025), sprites.segment(0.8, 0.55, 0.8, 0.12, 0.025),
                          sprites.polygon([(0.2, 0.04), (0.12, 0.16), (0.28, 0.16)]),
                          sprites.polygon([(0.8, 0.04), (0.72, 0.16), (0.88, 0.16)]))
    pointer = sprites.polygon([(0.22, 0.08), (0.22, 0.82), (0.4, 0.64), (0.53, 0.92), (0.66, 0.86), (0.53, 0.58),
                               (0.78, 0.58)])
    return {
        "hint_cursor": sprites.draw(128, [(outlined(pointer, 0.04), ink), (pointer, white)]),
        "hint_tap": sprites.draw(128, [(outlined(finger), ink), (finger, white), (outlined(tap, 0.02), ink),
                                       (tap, ORANGE)]),
        "hint_drag": sprites.draw(128, [(outlined(finger), ink), (finger, white), (outlined(drag, 0.02), ink),
                                        (drag, ORANGE)]),
        "hint_swipe": sprites.draw(128, [(outlined(finger), ink), (finger, white), (outlined(swipe, 0.02), ink),
                                         (swipe, ORANGE)]),
    }


def faller():
    """The faller's model alone, standing, its face to the camera: only the meshes of its body come."""
    model = player.model()
    model["name"] = "Faller"
    return model


def world():
    return [
        obj("Lighting", [
            comp("Light", color=[1, 0.97, 0.92, 1], intensity=1),
            comp("SceneLighting", lighting={"ambientLight": [0.34, 0.34, 0.46, 1]}),
        ], rotation=(35, -25, 0)),
        obj("Stage", [], [
            mesh("Back", "Box", "back_a", (0, 2, 6), (16, 14, 1)),
            mesh("Left Wall", "Box", "wall", (-4.6, 2, 1), (1, 14, 6)),
            mesh("Right Wall", "Box", "wall", (4.6, 2, 1), (1, 14, 6)),
            mesh("Platform", "Box", "platform", (0, -0.3, 0), (3.2, 0.6, 2)),
            mesh("Platform Top", "Box", "platform_top", (0, -0.02, 0), (3.2, 0.08, 2.02)),
            faller(),
        ]),
        # Popups rise from over the faller's head.
        obj("Popup Anchor", position=(0, 2.3, 0)),
    ]


def own_image(sprite):
    """An image of one of the sample's own sprites (image() finds the game's, under sprites/)."""
    entry = image((1, 1, 1, 1))
    entry["sprite"] = sprite
    return entry


def button(name, caption, color, position, calls=(), size=(470, 140)):
    entry = panel(name, rect(position=position, size=size), color, children=[
        obj("Label", [stretch(), text(caption, 66, (1, 1, 1, 1), outline=5, outline_color=INK)]),
    ], components=[comp("Button", calls=list(calls))])
    entry["components"][1]["raycastTarget"] = True
    return entry


def call(action, target="Sample", component="ShellSample", argument=None):
    entry = {"target": target, "component": component, "action": action}
    if argument is not None:
        entry["argument"] = argument
    return entry


def label(name, content, size, color, position, box, outline=5, **fields):
    return obj(name, [rect(position=position, size=box), text(content, size, color, outline=outline,
                                                                 outline_color=INK, **fields)])


def screen():
    """The sample's own canvas: the title, the banner, the status line, the hint, the buttons and the popups."""
    popup_slots = [label(f"Popup {i}", "", 110, (1, 1, 1, 1), (0, 0), (500, 150), outline=7) for i in range(4)]
    for slot in popup_slots:
        slot["components"].append(comp("CanvasGroup", alpha=0, interactable=False, blocksRaycasts=False))
    slots = [f"Canvas/Popups/Popup {i}" for i in range(4)]
    return obj("Canvas", [comp("Canvas", sortingOrder=10)], [
        label("Title", "SHELL SAMPLE", 120, ORANGE, (0, 850), (1000, 160), outline=9),
        panel("Banner", rect(position=(0, 670), size=(900, 150)), CARD, components=[
            comp("View", startVisible=False, unscaledTime=False,
                 showAnimation={"duration": 0.25, "scale": True, "scaleFrom": 0.6},
                 hideAnimation={"duration": 0.3, "slide": True, "slideFrom": [0, 80]}),
            comp("GameMessageUI", view="Canvas/Banner", message="Canvas/Banner/Message"),
        ], children=[label("Message", "", 92, (1, 1, 1, 1), (0, 0), (880, 150), outline=7)]),
        # The status line reads like a sign on the front of the platform.
        obj("Status", [
            rect(position=(0, -100), size=(640, 90)),
            comp("View", startVisible=False, unscaledTime=False,
                 showAnimation={"duration": 0.35, "slide": True, "slideFrom": [0, -40]}),
            comp("CountdownUI", statusView="Canvas/Status", statusText="Canvas/Status/Text"),
        ], [label("Text", "", 56, INK, (0, 0), (640, 90), outline=0)]),
        obj("Hint", [
            rect(position=(300, 60), size=(190, 190)),
            image((1, 1, 1, 1)),
            comp("GameGestureUI", spriteRenderer="Canvas/Hint", cursorSprite=OWN + "hint_cursor",
                 tapSprite=OWN + "hint_tap", dragSprite=OWN + "hint_drag", swipeSprite=OWN + "hint_swipe"),
        ]),
        obj("Hint Anchor", [rect(position=(300, 60), size=(10, 10))]),
        obj("Buttons", [rect(position=(0, -460), size=(1000, 480))], [
            button("Message", "MESSAGE", ORANGE, (-255, 160), [call("SendMessage")]),
            button("Popup", "POPUP", PURPLE, (255, 160), [call("SendPopup")]),
            button("Hint", "HINT", TEAL, (-255, 0), [call("SendHint")]),
            # Its press is what the tutorial's first step waits for.
            button("Tutorial", "TUTORIAL", BLUE, (255, 0)),
            button("Score", "SCORE", GREEN, (-255, -160), [call("ShowScore")]),
            button("Loading", "LOADING", RED, (255, -160),
                   [call("LoadScene", "Loader", "Ostwick.LoadingTransition.SceneLoader", "1")]),
        ]),
        obj("Popups", [stretch(), comp("GamePopupUI", popupTexts=slots, popupCgs=slots, duration=1.4)], popup_slots),
    ])


def tutorial():
    steps = [
        ("Step 1", "Each step waits for its moment, then says its piece. Tap OK once you have read it.",
         "Canvas/Buttons/Tutorial"),
        ("Step 2", "A tap while a comment types finishes it. That was all: tap OK!", None),
    ]
    step_objects = []
    for name, comment, wait in steps:
        fields = dict(controller="Tutorial", comment=comment, button="Tutorial/Panel/Ok")
        if wait:
            fields["waitFor"] = wait
        step_objects.append(obj(name, [comp("SampleTutorialStep", **fields)]))
    return [
        obj("Tutorial", [
            comp("Canvas", sortingOrder=25),
            comp("TutorialController", tutorialView="Tutorial/Panel", typewriter="Tutorial/Panel/Comment",
                 skippableText=True, tutorialSteps=[f"Tutorial Steps/{name}" for name, _, _ in steps]),
        ], [
            panel("Panel", rect(position=(0, 560), size=(940, 380)), CARD, components=[
                comp("View", startVisible=False, unscaledTime=False,
                     showAnimation={"duration": 0.3, "slide": True, "slideFrom": [0, -60]},
                     hideAnimation={"duration": 0.25}),
            ], children=[
                obj("Icon", [rect(position=(-380, 100), size=(110, 110)), own_image(OWN + "hint_tap")]),
                obj("Comment", [
                    rect(position=(60, 55), size=(740, 220)),
                    text("", 50, CREAM, alignment="UpperLeft", outline=3, outline_color=INK, wrap=True),
                    comp("Typewriter"),
                ]),
                button("Ok", "OK", GREEN, (0, -120), size=(300, 110)),
            ]),
        ]),
        obj("Tutorial Steps", [], step_objects),
    ]


def star(name, x):
    path = f"Score/Panel/Stars/{name}"
    return obj(name, [
        rect(position=(x, -30 if x == 0 else 0), size=(200, 200) if x == 0 else (170, 170)),
        image((0.22, 0.2, 0.34, 1), "star"),
        comp("Star", starGap=path, starFill=path + "/Fill"),
    ], [shaped_image("Fill", "Filled", stretch(), (1, 1, 1, 1), "star", fillMethod="Radial360", fillOrigin=2,
                     fillAmount=0)])


def score():
    card = "Score/Panel/Card"
    return obj("Score", [comp("Canvas", sortingOrder=30)], [
        obj("Panel", [
            stretch(),
            image(SHADE, raycast=True),
            comp("View", startVisible=False, showAnimation={"duration": 0.3}, hideAnimation={"duration": 0.25}),
        ], [
            obj("Stars", [rect(position=(0, 470), size=(640, 220)), comp("StarManager")],
                [star("Star 1", -210), star("Star 2", 0), star("Star 3", 210)]),
            panel("Card", rect(position=(0, 0), size=(820, 580)), CREAM, components=[
                comp("FinalScoreUI", entityText=card + "/Entities/Value", scoreText=card + "/Score",
                     currencyTransform=card + "/Burst", finalCurrencyTransform="Score/Panel/Currency/Icon",
                     currencyTemplate="templates/screens/coin", scorePnlOpenDuration=0.6),
            ], children=[
                label("Title", "LEVEL SCORE", 72, ORANGE, (0, 200), (780, 110), outline=5),
                obj("Entities", [rect(position=(0, 80), size=(400, 110))], [
                    obj("Icon", [rect(position=(-90, 0), size=(90, 90)), image((1, 1, 1, 1), "gem")]),
                    obj("Value", [rect((0.5, 0.5), (0.5, 0.5), (0, 0.5), (-30, 0), (260, 110)),
                                  text("x0", 80, INK, alignment="MiddleLeft")]),
                ]),
                label("Score", "0", 170, ORANGE, (0, -90), (780, 200), outline=9),
                obj("Burst", [rect(position=(0, -90), size=(10, 10))]),
            ]),
            panel("Currency", rect((1, 1), (1, 1), (1, 1), (-28, -28), (200, 96)), CARD, children=[
                obj("Icon", [rect(position=(0, 0), size=(76, 76)), image((1, 1, 1, 1), "coin")]),
            ]),
            button("Close", "CLOSE", GREEN, (0, -430), [call("HideScore")], size=(420, 150)),
        ]),
    ])


def loading():
    """The overlay of a level change: it comes in over the sample, fills its bar and goes in the new level."""
    return obj("Loading", [comp("Canvas", sortingOrder=100)], [
        obj("Panel", [
            stretch(),
            image(BACKGROUND, raycast=True),
            comp("View", startVisible=False, showAnimation={"duration": 0.25}, hideAnimation={"duration": 0.4}),
            comp("LoadWithComments", view="Panel", progressSlider="Panel/Track/Fill", commentsText="Panel/Comment",
                 comments=["Charging the blaster", "Polishing the drones", "Digging the shaft deeper",
                           "Counting the gems"]),
        ], [
            label("Title", "LOADING", 140, ORANGE, (0, 220), (900, 180), outline=9),
            shaped_image("Track", "Sliced", rect(position=(0, 40), size=(720, 64)), (0.06, 0.06, 0.12, 0.9), "panel",
                         border=[20, 20, 20, 20], children=[
                             shaped_image("Fill", "Filled", rect((0, 0), (1, 1), size=(-16, -16)), ORANGE,
                                          fillMethod="Horizontal", fillAmount=0)]),
            obj("Comment", [rect(position=(0, -90), size=(660, 100)),
                            text("", 56, CREAM, alignment="MiddleLeft", outline=4, outline_color=INK)]),
        ]),
    ])


def scene():
    camera = [comp("Camera", fieldOfView=60, nearClip=0.3, farClip=60, backgroundColor=BACKGROUND)]
    overlays = []
    if shell_effects is not None:
        camera += shell_effects.camera_effects()
        overlays = shell_effects.effect_buttons(camera="Main Camera")
    return {"objects": [
        obj("Context", [comp("SceneContext", componentInstallers=["Context"]), comp("ShellSampleInstaller")]),
        obj("Main Camera", camera, position=CAMERA, tag="MainCamera"),
        *world(),
        obj("Sample", [comp("ShellSample", popupAnchor="Popup Anchor", hintAnchor="Canvas/Hint Anchor",
                            scoreView="Score/Panel", finalScore="Score/Panel/Card", stars="Score/Panel/Stars",
                            tutorial="Tutorial")]),
        obj("Loader", [comp("Ostwick.LoadingTransition.SceneLoader", testScene="1", maxLevels=3,
                            loadTransitionUIBaseTemplate=LOADING, manualActivation=True, activateAfter=2)]),
        screen(),
        *tutorial(),
        score(),
        *overlays,
    ]}


def write(out):
    for name, picture in hint_sprites().items():
        out.binary(OWN + name + ".png", picture)
    out.json(LOADING, loading())
    out.json(SCENE, scene())
