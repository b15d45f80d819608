"""The level's screens, laid out for the 1080x1920 reference screen: pre-game, HUD, currency, win and lose."""

from build import comp, image, obj, rect, shaped_image, stretch, text

INK = (0.1, 0.09, 0.16, 1)
CREAM = (0.99, 0.95, 0.86, 1)
ORANGE = (1.0, 0.55, 0.16, 1)
GREEN = (0.24, 0.74, 0.38, 1)
RED = (0.85, 0.27, 0.3, 1)
DIM = (0.04, 0.04, 0.09, 0.62)
CARD = (0.08, 0.09, 0.16, 0.78)


def panel(name, rect_fields, color, children=(), components=()):
    """A rounded panel: the panel sprite sliced to any size."""
    return shaped_image(name, "Sliced", rect_fields, color, "panel", components=components, children=children,
                        border=[20, 20, 20, 20])


def label(name, content, size, color=(1, 1, 1, 1), position=(0, 0), box=(900, 160), outline=6, **fields):
    return obj(name, [rect(position=position, size=box),
                      text(content, size, color, outline=outline, outline_color=INK, **fields)])


def button(name, caption, color, position, size=(560, 180), caption_color=(1, 1, 1, 1)):
    entry = panel(name, rect(position=position, size=size), color, children=[
        obj("Label", [stretch(), text(caption, 96, caption_color, outline=5, outline_color=INK)]),
    ], components=[comp("Button")])
    entry["components"][1]["raycastTarget"] = True
    return entry


def pre_game():
    return obj("Pre Game", [comp("Canvas", sortingOrder=10)], [
        obj("Panel", [
            stretch(),
            comp("View", hideAnimation={"duration": 0.3, "fade": True, "slide": True, "slideFrom": [0, -160]}),
            comp("PreGameUI", view="Panel", levelText="Panel/Level", startButton="Panel/Start"),
        ], [
            label("Title", "SKARVEL", 170, ORANGE, (0, 690), (1000, 210), outline=10),
            label("Level", "LEVEL 1", 84, position=(0, 548), box=(900, 120)),
            panel("Hint", rect(position=(0, -300), size=(820, 330)), CARD, children=[
                obj("Finger", [rect(position=(-300, 10), size=(150, 150)), image(CREAM, "finger")]),
                label("Hold", "HOLD TO SHOOT", 66, position=(70, 60), box=(620, 100), outline=4,
                      alignment="MiddleLeft"),
                label("Swipe", "SWIPE TO STEER", 66, position=(70, -50), box=(620, 100), outline=4,
                      alignment="MiddleLeft"),
            ]),
            button("Start", "PLAY", GREEN, (0, -640)),
        ]),
    ])


def hud():
    """The level on its way: the depth fallen on a bar from this level to the next, the score, and the faller's
    health, whose bar the player's view fills."""
    track = lambda name, position, size, fill_color, components=(), children=(), full=1: shaped_image(
        name, "Sliced", rect(position=position, size=size), (0.06, 0.06, 0.12, 0.75), "panel", border=[20, 20, 20, 20],
        children=[shaped_image("Fill", "Filled", rect((0, 0), (1, 1), size=(-14, -14)), fill_color,
                               fillMethod="Horizontal", fillAmount=full, components=components)] + list(children))
    level_badge = lambda name, x, color: shaped_image(name, "Simple", rect(position=(x, 0), size=(130, 130)), color,
                                                      "round", children=[
        obj("Text", [stretch(), text("1", 70, (1, 1, 1, 1), outline=4, outline_color=INK)])])
    return obj("Hud", [comp("Canvas", sortingOrder=5)], [
        obj("Panel", [
            stretch(),
            comp("View", startVisible=False,
                 showAnimation={"duration": 0.3, "fade": True, "slide": True, "slideFrom": [0, 160]}),
            comp("GameUI", gameView="Panel", progressor="Panel/Progress/Bar/Fill",
                 currentLevel="Panel/Progress/Current/Text", nextLevel="Panel/Progress/Next/Text",
                 scoreText="Panel/Score/Value"),
        ], [
            obj("Progress", [rect(position=(0, 760), size=(760, 140))], [
                # The depth fallen, from this level's badge to the next one's.
                track("Bar", (0, 0), (500, 44), ORANGE,
                      components=[comp("ProgressIndicator", fill="Panel/Progress/Bar/Fill", duration=0.25)], full=0),
                level_badge("Current", -300, ORANGE),
                level_badge("Next", 300, (0.35, 0.36, 0.5, 1)),
            ]),
            obj("Score", [rect(position=(0, 635), size=(500, 120))], [
                obj("Icon", [rect(position=(-110, 0), size=(96, 96)), image((1, 1, 1, 1), "gem")]),
                obj("Value", [rect((0.5, 0.5), (0.5, 0.5), (0, 0.5), (-40, 0), (340, 120)),
                              text("0", 100, (1, 1, 1, 1), alignment="MiddleLeft", outline=6, outline_color=INK)]),
            ]),
            obj("Health", [rect(position=(0, 530), size=(460, 80))], [
                obj("Heart", [rect(position=(-200, 0), size=(78, 78)), image((1, 1, 1, 1), "heart")]),
                track("Bar", (40, 0), (360, 44), (0.95, 0.28, 0.33, 1),
                      children=[obj(f"Notch{i}", [rect(position=(x, 0), size=(6, 30)), image(INK)])
                                for i, x in enumerate((-57, 57))]),
            ]),
        ]),
    ])


def coin():
    """The coin that flies to the currency counter."""
    return obj("Coin", [rect(size=(80, 80)), image((1, 1, 1, 1), "coin")])


def currency():
    return obj("Currency", [comp("Canvas", sortingOrder=20)], [
        panel("Panel", rect((1, 1), (1, 1), (1, 1), (-28, -28), (280, 96)), CARD, components=[
            comp("View", showAnimation={"duration": 0.25}, hideAnimation={"duration": 0.2}),
            comp("CurrencyUI", currencyView="Panel", currencyText="Panel/Amount",
                 currencyTemplate="templates/screens/coin", finalCurrencyTransform="Panel/Icon"),
        ], children=[
            obj("Icon", [rect(position=(-88, 0), size=(76, 76)), image((1, 1, 1, 1), "coin")]),
            obj("Amount", [rect(position=(40, 0), size=(170, 96)),
                           text("0", 68, (1, 1, 1, 1), alignment="MiddleLeft", outline=4, outline_color=INK)]),
        ]),
    ])


def end_screen(name, component, box_color, title_color, icon, caption, caption_color, button_color, extra, y=0):
    """y: where the box stands on the screen; the lose screen's stands low, clear of the faller it covers."""
    box = "Victory" if component["type"] == "WinUI" else "Defeat"
    return obj(name, [comp("Canvas", sortingOrder=30)], [
        obj("Panel", [
            stretch(),
            image(DIM, raycast=True),
            comp("View", startVisible=False, showAnimation={"duration": 0.3}),
            component,
        ], [
            panel(box, rect(position=(0, y), size=(860, 760)), box_color, children=[
                obj("Icon", [rect(position=(0, 300), size=(260, 260)), image((1, 1, 1, 1), icon)]),
                label("Title", "", 80, title_color, (0, 70), (800, 140), outline=5),
                *extra,
                button("Button", caption, button_color, (0, -240), caption_color=caption_color),
            ]),
        ]),
    ])


def win():
    return end_screen("Win", comp("WinUI", levelText="Panel/Victory/Title", victoryPnl="Panel/Victory",
                                  victoryPnlOpenDuration=0.45),
                      CREAM, ORANGE, "star", "NEXT", (1, 1, 1, 1), GREEN,
                      [label("Praise", "Nice drop!", 60, INK, (0, -60), (800, 100), outline=0)])


def lose():
    return end_screen("Lose", comp("LoseUI", levelCompleteText="Panel/Defeat/Title", losePnl="Panel/Defeat",
                                   instantRestart=False),
                      (0.2, 0.15, 0.25, 0.96), (1, 0.42, 0.45, 1), "heart", "RETRY", INK, (1.0, 0.8, 0.25, 1),
                      [label("Hint", "Keep the finger down to shoot back!", 46, CREAM, (0, -60), (800, 100),
                             outline=0)], y=-420)


def screens():
    return {"pre_game": pre_game(), "hud": hud(), "coin": coin(), "currency": currency(), "win": win(),
            "lose": lose()}
