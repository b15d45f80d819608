"""Small builders for the entries of scene and template files."""

# Layers: what the stomp ray, the sensors and the bullets tell apart.
DEFAULT = 0
IGNORE_RAYCAST = 2  # trigger zones: gates, the win line, drone and player sensors
PLAYER = 8
BULLET = 9
ENEMY = 10
DEBRIS = 11
RAGDOLL = 12  # the faller's limbs: they meet only platforms and walls (each level's layer rules)
# The stomp ray meets platforms and walls (which hide a drone behind them) and drones.
STOMP_MASK = (1 << DEFAULT) | (1 << ENEMY)


def comp(kind, **fields):
    entry = {"type": kind}
    entry.update(fields)
    return entry


def _pose(entry, position, rotation, scale):
    """Adds the pose fields that are given, in the order content files write them."""
    if position is not None:
        entry["position"] = list(position)
    if rotation is not None:
        entry["rotation"] = list(rotation)
    if scale is not None:
        entry["scale"] = list(scale)


def obj(name, components=(), children=(), position=None, rotation=None, scale=None, tag=None, layer=None,
        active=None):
    entry = {"name": name}
    if tag is not None:
        entry["tag"] = tag
    if layer is not None:
        entry["layer"] = layer
    if active is not None:
        entry["active"] = active
    _pose(entry, position, rotation, scale)
    if components:
        entry["components"] = list(components)
    if children:
        entry["children"] = list(children)
    return entry


def place(template, name=None, position=None, rotation=None, scale=None, set_=None, children=(), layer=None):
    entry = {"template": template}
    if name is not None:
        entry["name"] = name
    if layer is not None:
        entry["layer"] = layer
    _pose(entry, position, rotation, scale)
    if set_:
        entry["set"] = set_
    if children:
        entry["children"] = list(children)
    return entry


def mesh(name, shape, material, position=None, scale=None, rotation=None, children=(), layer=None):
    """A drawn primitive without a collider."""
    return obj(name, [comp("MeshFilter", mesh=shape), comp("MeshRenderer", materials=["materials/" + material])],
               children, position=position, rotation=rotation, scale=scale, layer=layer)


def rect(anchor_min=None, anchor_max=None, pivot=None, position=None, size=None):
    fields = {}
    if anchor_min is not None:
        fields["anchorMin"] = list(anchor_min)
    if anchor_max is not None:
        fields["anchorMax"] = list(anchor_max)
    if pivot is not None:
        fields["pivot"] = list(pivot)
    if position is not None:
        fields["anchoredPosition"] = list(position)
    if size is not None:
        fields["sizeDelta"] = list(size)
    return comp("RectTransform", **fields)


def stretch():
    """Fills its parent's rect."""
    return rect((0, 0), (1, 1), size=(0, 0))


def text(content, size, color=(1, 1, 1, 1), alignment="MiddleCenter", outline=0.0, outline_color=None, wrap=False):
    fields = dict(text=content, fontSize=size, alignment=alignment, color=list(color), wrap=wrap)
    if outline:
        fields["outlineWidth"] = outline
        if outline_color is not None:
            fields["outlineColor"] = list(outline_color)
    fields["raycastTarget"] = False
    return comp("Text", **fields)


def image(color=(1, 1, 1, 1), sprite=None, raycast=False, **fields):
    entry = comp("Image", color=list(color), raycastTarget=raycast, **fields)
    if sprite is not None:
        entry["sprite"] = "sprites/" + sprite
    return entry


def shaped_image(name, kind, rect_fields, color=(1, 1, 1, 1), sprite=None, components=(), children=(), **fields):
    """An image of another kind than Simple: "Filled" or "Sliced" ("imageType" in content)."""
    entry = image(color, sprite, imageType=kind, **fields)
    return obj(name, [rect_fields, entry, *components], children)


def particles(**fields):
    return comp("ParticleSystem", **fields)
