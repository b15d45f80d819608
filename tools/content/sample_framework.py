"""The framework's sample scenes, in the game's look: the save store, the factories and the reactive streams
(samples/framework_lite), the native services (samples/framework_native), analytics (samples/framework_analytics),
and the frame-rate overlay beside the debug options panel (samples/framework_debug)."""

from build import comp, obj, rect, stretch, text
from screens import CARD, CREAM, GREEN, INK, ORANGE, RED, label, panel

BACKGROUND = (0.13, 0.12, 0.22, 1)
BLUE = (0.27, 0.52, 0.92, 1)
PURPLE = (0.52, 0.36, 0.82, 1)


def camera():
    return obj("Main Camera", [comp("Camera", backgroundColor=list(BACKGROUND))], position=(0, 0, -10),
               tag="MainCamera")


def context(installers=(), installer=None):
    """The scene's context; installer is a scene-component installer placed beside it."""
    components = [comp("SceneContext", installers=list(installers), componentInstallers=["Context"] if installer else [])]
    if installer:
        components.append(comp(installer))
    return obj("Context", components)


def call(target, component, action, argument=None):
    entry = {"target": target, "component": component, "action": action}
    if argument is not None:
        entry["argument"] = argument
    return entry


def button(name, caption, color, position, size, calls, font=60):
    """A rounded button whose calls run on each click."""
    entry = panel(name, rect(position=position, size=size), color, children=[
        obj("Label", [stretch(), text(caption, font, (1, 1, 1, 1), outline=4, outline_color=INK)]),
    ], components=[comp("Button", calls=list(calls))])
    entry["components"][1]["raycastTarget"] = True
    return entry


def heading(title, subtitle):
    return [
        label("Title", title, 130, ORANGE, (0, 780), (1000, 170), outline=9),
        label("Subtitle", subtitle, 50, CREAM, (0, 665), (980, 80), outline=4),
    ]


def canvas(children):
    return obj("Canvas", [comp("Canvas", sortingOrder=10)], [obj("Screen", [stretch()], children)])


def card(name, position, size, lines, font=50):
    """A card of left-aligned lines, evenly spaced from its top."""
    step = (size[1] - 60) / max(len(lines), 1)
    rows = []
    for i, (line_name, content) in enumerate(lines):
        y = size[1] / 2 - 30 - step * (i + 0.5)
        rows.append(label(line_name, content, font, CREAM, (0, y), (size[0] - 80, step), outline=0,
                          alignment="MiddleLeft"))
    return panel(name, rect(position=position, size=size), CARD, children=rows)


def lite():
    lines = [
        ("Save", "Save store: a forced write, a read, a removal"),
        ("Factories", "Factories: a monster and a hero that heals"),
        ("Reactive", "Messages, timers and local streams"),
        ("Thread", "A worker thread hands back its result"),
        ("Frames", "A line every tenth frame, pause and quit"),
    ]
    return {"objects": [
        context(installer="SampleSceneInstaller"),
        camera(),
        obj("Samples", [comp("SampleSaveSystemUser"), comp("SampleInjectionFactoriesUser"),
                        comp("SampleReactiveUser")]),
        obj("Enemies"),
        obj("Scenes", [comp("Vexmoor.Lite.LoadScene")]),
        canvas(heading("FRAMEWORK", "Each sample writes its lines to the log") + [
            card("Samples", (0, 120), (960, 760), lines, font=46),
            label("Hint", "Run with the log in view", 46, CREAM, (0, -420), (900, 80), outline=3),
            button("Play", "PLAY LEVEL 1", GREEN, (0, -640), (560, 150),
                   [call("Scenes", "Vexmoor.Lite.LoadScene", "LoadSceneNormal", 1)]),
        ]),
    ]}


def native():
    def kinds(row, action, names, y, color):
        return [button(f"{row} {name}", name.upper(), color, (x, y), (300, 120),
                       [call("Haptics", "TestHaptic", action, i)], font=52)
                for i, (x, name) in enumerate(zip((-320, 0, 320), names))]

    return {"objects": [
        context(installer="NativeInstaller"),
        camera(),
        obj("Haptics", [comp("TestHaptic")]),
        obj("Scenes", [comp("Vexmoor.Native.Samples.LoadScene")]),
        canvas(heading("NATIVE", "Haptics and the screen, from the device") + [
            card("Device", (0, 420), (960, 380), [
                ("Haptics", "Haptics Supported on Device: ?"),
                ("Height", "Screen Height: ?"),
                ("Width", "Screen Width: ?"),
                ("Scale", "Screen Scale Factor: ?"),
            ], font=48),
            label("Notifications", "NOTIFICATIONS", 56, ORANGE, (0, 150), (900, 80), outline=4),
            *kinds("Notification", "HapticNotification", ("Success", "Warning", "Error"), 40, BLUE),
            button("Stop Notification", "STOP", RED, (0, -100), (400, 110),
                   [call("Haptics", "TestHaptic", "StopHapticNotification")], font=52),
            label("Impacts", "IMPACTS", 56, ORANGE, (0, -230), (900, 80), outline=4),
            *kinds("Impact", "HapticImpact", ("Light", "Medium", "Heavy"), -340, PURPLE),
            button("Stop Impact", "STOP", RED, (0, -480), (400, 110),
                   [call("Haptics", "TestHaptic", "StopHapticImpact")], font=52),
            button("Select", "SELECT", BLUE, (-240, -680), (420, 130), [call("Haptics", "TestHaptic", "HapticSelect")]),
            button("Play", "PLAY LEVEL 1", GREEN, (240, -680), (420, 130),
                   [call("Scenes", "Vexmoor.Native.Samples.LoadScene", "LoadSceneNormal", 1)], font=54),
        ]),
        obj("Texts", [
            comp("IsHapticsSupported", hapticsSupportedText="Canvas/Screen/Device/Haptics"),
            comp("ShowScreenAttribute", screenAttributeText="Canvas/Screen/Device/Height", screenAttribute="Height"),
            comp("ShowScreenAttribute", screenAttributeText="Canvas/Screen/Device/Width", screenAttribute="Width"),
            comp("ShowScreenAttribute", screenAttributeText="Canvas/Screen/Device/Scale",
                 screenAttribute="ScaleFactor"),
        ]),
    ]}


def analytics():
    events = [("Start", "GAME STARTED", "SendGameStartEvent"), ("Completed", "GAME COMPLETED", "SendGameCompletedEvent"),
              ("Failed", "GAME FAILED", "SendGameFailedEvent"), ("Custom", "CUSTOM EVENT", "SendCustomEvent"),
              ("Value", "CUSTOM WITH VALUE", "SendCustomEventWithValue")]
    buttons = [button(name, caption, BLUE, (0, 340 - 160 * i), (760, 130), [call("Reports", "SendTestEvents", action)],
                      font=56)
               for i, (name, caption, action) in enumerate(events)]
    return {"objects": [
        context(installers=["data/vexmoor/analytics_main_scene_installer"]),
        camera(),
        obj("AnalyticsInitializer", [comp("AnalyticsInitializer"), comp("BootInitAnalytics")]),
        obj("Reports", [comp("SendTestEvents")]),
        obj("Scenes", [comp("Vexmoor.Analytics.Samples.LoadScene")]),
        canvas(heading("ANALYTICS", "Each button sends one test report") + [
            *buttons,
            button("Play", "PLAY LEVEL 1", GREEN, (0, -620), (560, 150),
                   [call("Scenes", "Vexmoor.Analytics.Samples.LoadScene", "LoadSceneNormal", 1)]),
        ]),
    ]}


def debug():
    return {"objects": [
        camera(),
        canvas(heading("DEBUG", "The frame rate, and the options panel") + [
            panel("Fps", rect((1, 1), (1, 1), (1, 1), (-28, -28), (250, 110)), CARD, children=[
                label("Caption", "FPS", 44, ORANGE, (-60, 0), (110, 90), outline=3),
                obj("Value", [rect(position=(50, 0), size=(120, 90)),
                              text("--", 60, (1, 1, 1, 1), alignment="MiddleLeft", outline=4, outline_color=INK)]),
            ]),
            panel("Hint", rect(position=(0, 250), size=(960, 380)), CARD, children=[
                label("Text", "Tap the top left corner three times, quickly, to open the debug options; press "
                      "CLOSE to go back.", 56, CREAM, (0, 0), (860, 320), outline=0, wrap=True),
            ]),
            label("Level", "They open in every scene, the levels too", 46, CREAM, (0, -130), (960, 80), outline=3),
            button("Play", "PLAY LEVEL 1", GREEN, (0, -330), (560, 150),
                   [call("Scenes", "Vexmoor.Lite.LoadScene", "LoadSceneNormal", 1)]),
            panel("Corner", rect((0, 1), (0, 1), (0, 1), (28, -28), (130, 130)), (1, 1, 1, 0.16)),
        ]),
        obj("Overlay", [comp("ShowFps", fpsText="Canvas/Screen/Fps/Value")]),
        obj("Scenes", [comp("Vexmoor.Lite.LoadScene")]),
    ]}


def write(out):
    out.json("scenes/samples/framework_lite", lite())
    out.json("scenes/samples/framework_native", native())
    out.json("scenes/samples/framework_analytics", analytics())
    out.json("scenes/samples/framework_debug", debug())
