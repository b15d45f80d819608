"""The toon materials of the characters, drones and the shaft."""

OUTLINE = [0.08, 0.06, 0.12, 1]


def toon(color, outline=0.03, shadow=None, highlight=(1, 1, 1, 1), outline_color=None, blend=None):
    entry = {
        "type": "Material",
        "shader": "shaders/toon",
        "properties": {
            "_Color": list(color),
            "_HColor": list(highlight),
            "_SColor": list(shadow if shadow is not None else (0.58, 0.58, 0.72, 1)),
            "_Outline": outline,
            "_OutlineColor": list(outline_color or OUTLINE),
        },
    }
    if blend:
        entry["blend"] = blend
        entry["cull"] = "Off"
    return entry


# Name to (colour, outline width in world units).
PALETTE = {
    # The faller.
    "hero_suit": ([1.0, 0.52, 0.14, 1], 0.025),
    "hero_dark": ([0.2, 0.22, 0.32, 1], 0.025),
    "hero_skin": ([1.0, 0.8, 0.64, 1], 0.02),
    "hero_helmet": ([0.94, 0.95, 1.0, 1], 0.025),
    "hero_visor": ([0.2, 0.7, 0.95, 1], 0.0),
    "hero_eye": ([0.1, 0.08, 0.12, 1], 0.0),
    "blaster": ([0.3, 0.32, 0.4, 1], 0.02),
    "bullet": ([1.0, 0.93, 0.3, 1], 0.0),
    # Drones.
    "drone_patrol": ([0.58, 0.32, 0.85, 1], 0.03),
    "drone_flyer": ([0.15, 0.72, 0.66, 1], 0.03),
    "drone_bouncy": ([0.98, 0.42, 0.62, 1], 0.03),
    "drone_heavy": ([0.86, 0.5, 0.2, 1], 0.035),
    "drone_armour": ([0.42, 0.44, 0.52, 1], 0.03),
    "drone_metal": ([0.78, 0.8, 0.88, 1], 0.025),
    "drone_eye": ([1.0, 0.97, 0.85, 1], 0.0),
    "drone_pupil": ([0.9, 0.15, 0.2, 1], 0.0),
    "drone_spring": ([1.0, 0.85, 0.25, 1], 0.02),
    "wreck": ([0.35, 0.35, 0.4, 1], 0.025),
    # The shaft.
    "wall": ([0.3, 0.35, 0.52, 1], 0.0),
    "wall_rib": ([0.22, 0.26, 0.4, 1], 0.0),
    "wall_light": ([0.55, 0.95, 1.0, 1], 0.0),
    "platform": ([0.95, 0.72, 0.38, 1], 0.04),
    "platform_top": ([1.0, 0.88, 0.55, 1], 0.0),
    "platform_stripe": ([0.2, 0.18, 0.25, 1], 0.0),
    "start_pad": ([0.45, 0.85, 0.5, 1], 0.04),
    "floor": ([0.3, 0.3, 0.38, 1], 0.04),
    "back_a": ([0.16, 0.19, 0.3, 1], 0.0),
    "back_b": ([0.19, 0.17, 0.3, 1], 0.0),
    "back_c": ([0.14, 0.22, 0.28, 1], 0.0),
    "back_pipe": ([0.26, 0.3, 0.45, 1], 0.02),
    "back_pipe_warm": ([0.5, 0.32, 0.3, 1], 0.02),
    "back_lamp": ([1.0, 0.85, 0.45, 1], 0.0),
    "back_lamp_cold": ([0.45, 0.9, 1.0, 1], 0.0),
    "back_window": ([0.32, 0.5, 0.75, 1], 0.0),
    # Gates.
    "gate_frame": ([0.95, 0.95, 1.0, 1], 0.03),
    "gate_good": ([0.3, 0.9, 0.45, 1], 0.0),
    "gate_bad": ([1.0, 0.3, 0.3, 1], 0.0),
    "gate_power": ([0.35, 0.7, 1.0, 1], 0.0),
    "finish_light": ([1.0, 1.0, 1.0, 1], 0.02),
    "finish_dark": ([0.12, 0.12, 0.16, 1], 0.02),
}

# Lit surfaces that stand out in the dark shaft: their shadow side is almost as bright as the lit one.
GLOWING = {"hero_visor", "bullet", "drone_eye", "drone_pupil", "wall_light", "back_lamp", "back_lamp_cold",
           "gate_good", "gate_bad", "gate_power", "platform_top"}


def materials():
    made = {}
    for name, (color, outline) in PALETTE.items():
        shadow = (0.92, 0.92, 0.92, 1) if name in GLOWING else None
        made[name] = toon(color, outline, shadow=shadow)
    # The see-through panes of the gates.
    made["gate_pane_good"] = toon([0.3, 0.95, 0.5, 0.35], 0.0, shadow=(0.92, 0.92, 0.92, 1), blend="Transparent")
    made["gate_pane_bad"] = toon([1.0, 0.3, 0.3, 0.35], 0.0, shadow=(0.92, 0.92, 0.92, 1), blend="Transparent")
    made["gate_pane_power"] = toon([0.35, 0.7, 1.0, 0.35], 0.0, shadow=(0.92, 0.92, 0.92, 1), blend="Transparent")
    return made
