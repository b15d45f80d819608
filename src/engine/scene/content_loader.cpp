/*
 * Builds scene objects, components and assets from parsed content files in two passes. Building
 * makes the objects and queues a Fill for each component, override or asset; Finish then reads the
 * queued fields, when the objects they may refer to exist. BuildScene, BuildTemplate or FillAsset
 * must therefore come before Finish, and the documents must outlive it, since a Fill points into
 * them. Guard collects faults so that one run can report many, _place tells where a fault lies,
 * and _scope selects the file whose root or scene object references are read against.
 */
#include "engine/scene/content_loader.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/scene/application.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace Engine {

namespace {

// These lists only word the faults. The keys are tested in BuildPlain, ReadObjectKey and
// BuildInstance, so a new key has to be added there as well.
constexpr std::string_view plainKeys = "name, tag, layer, active, position, rotation, scale, components, children";
constexpr std::string_view instanceKeys =
    "template, name, tag, layer, active, position, rotation, scale, components, children, set";

// "Game::Switch" reads as "Switch" in a fault; names with template arguments stay whole.
std::string ShortName(const std::string& typeName) {
  // Cutting at the last "::" would go wrong here: "List<Game::Item>" would become "Item>".
  if (typeName.find('<') != std::string::npos) return typeName;
  const auto colon = typeName.rfind("::");
  return colon == std::string::npos ? typeName : typeName.substr(colon + 2);
}

std::string FieldList(const TypeInfo& type) {
  std::string names;
  for (const FieldInfo& field : type.Fields()) names += (names.empty() ? "" : ", ") + field.name;
  return names;
}

std::string JoinPath(const std::string& parent, std::string_view name) {
  if (name.empty()) return parent;
  return parent.empty() ? std::string(name) : parent + "/" + std::string(name);
}

// The first component of object whose registered type is named typeName.
Component* FindComponent(const SceneObject& object, std::string_view typeName) {
  for (const auto& component : object.Components()) {
    if (component->GetType().Name() == typeName) return component.get();
  }
  return nullptr;
}

}  // namespace

ContentLoader::ContentLoader(Assets& assets, Application& app, std::string file) : _assets(&assets), _app(&app) {
  // Copied here because the next line moves file into scope 0, the scope of the document itself.
  _place.file = file;
  _scopes.push_back(Scope{std::move(file)});
}

// With all parts set this reads: scenes/1.json: object "Ship/Gun" component "Turret" field
// "speed". Empty parts are left out, and with none set only the file remains.
std::string ContentLoader::Where() const {
  std::string where;
  if (!_place.object.empty()) where += fmt::format(" object \"{}\"", _place.object);
  if (!_place.part.empty()) where += " " + _place.part;
  if (!_place.field.empty()) where += fmt::format(" field \"{}\"", _place.field);
  return where.empty() ? _place.file : _place.file + ":" + where;
}

// Never returns, as Fault throws. Callers rely on this when they use a pointer or type right after
// its check.
void ContentLoader::Fail(std::string_view expected) const { Fault(fmt::format("expected {}", expected)); }

void ContentLoader::Fault(std::string_view what) const { throw ContentFault(fmt::format("{}: {}", Where(), what)); }

// Keeps the first of equal faults, so a broken template placed many times lists its own faults
// once.
void ContentLoader::Record(std::string fault) {
  if (std::find(_faults.begin(), _faults.end(), fault) == _faults.end()) _faults.push_back(std::move(fault));
}

template <typename F>
void ContentLoader::Guard(F&& step) {
  // A ContentFault already names its place; other exceptions get it added here. _place is not
  // restored after a throw, which is what lets Where() still name the failing spot, so each step
  // sets the place parts it needs at its start.
  try {
    step();
  } catch (const ContentFault& fault) {
    Record(fault.what());
  } catch (const std::exception& error) {
    Record(fmt::format("{}: {}", Where(), error.what()));
  }
}

TypeRegistry& ContentLoader::Types() { return _app->Types(); }

void ContentLoader::BuildScene(const Value& document, Scene& scene) {
  _scopes.front().scene = &scene;
  Guard([&] {
    if (!document.IsObject()) Fail("an object with \"objects\"");
    for (const auto& [key, value] : document.Members()) {
      if (key != "objects") Fault(fmt::format("unknown key \"{}\"; expected only \"objects\"", key));
    }
    const Value* objects = document.Find("objects");
    if (objects == nullptr) Fail("an object with \"objects\"");
    _place.field = "objects";
    if (!objects->IsArray()) Fail("an array of objects");
    _place.field.clear();
    // Each entry has its own Guard inside BuildEntry, so a broken object does not keep the
    // following ones from being built.
    for (const Value& entry : objects->AsArray()) BuildEntry(entry, scene, nullptr, "", "Object", 1);
  });
}

SceneObject* ContentLoader::BuildTemplate(const Value& document, Scene& scene, const std::string& defaultName,
                                          Asset& self) {
  Scope& scope = _scopes.front();
  scope.scene = &scene;
  scope.templateFile = true;
  scope.self = &self;
  SceneObject* root = BuildEntry(document, scene, nullptr, "", defaultName, 1);
  // Building may push scopes for nested templates, so the front scope is fetched again instead of
  // using the earlier reference. The root is null if the entry failed; it has to be set before
  // Finish, which resolves paths against it.
  _scopes.front().root = root;
  return root;
}

const TypeInfo* ContentLoader::AssetType(const Value& document) {
  const TypeInfo* found = nullptr;
  Guard([&] {
    if (!document.IsObject()) Fail("an object with \"type\"");
    const Value* type = document.Find("type");
    _place.field = "type";
    if (type == nullptr || !type->IsString()) Fail("the name of a registered asset type");
    const TypeInfo* info = Types().Find(type->AsString());
    if (info == nullptr || info->Kind() != TypeKind::Asset) {
      Fault(fmt::format("expected the name of a registered asset type, but \"{}\" is none", type->AsString()));
    }
    // Reached only when every check passed, so a null result means that a fault was recorded.
    found = info;
  });
  _place.field.clear();
  return found;
}

// Queues a single Fill in scope 0, whose scene stays null for a data asset, so Reference turns
// down object paths in its fields. With no component in the Fill, "enabled" counts as an ordinary
// field. The document must be an object, which AssetType checks.
void ContentLoader::FillAsset(const TypeInfo& type, Asset& asset, const Value& document) {
  _scopes.front().self = &asset;
  _fills.push_back(Fill{0, Place{_place.file, "", fmt::format("asset \"{}\"", type.Name()), ""}, &type,
                        dynamic_cast<void*>(static_cast<Object*>(&asset)), nullptr, &document, true});
}

// Makes one object with everything below it and puts _place back for the caller. Returns null when
// the entry failed before its object was made; faults in single keys still return the object. With
// forceName the entry's own "name" is ignored in favour of defaultName.
SceneObject* ContentLoader::BuildEntry(const Value& entry, Scene& scene, SceneObject* parent,
                                       const std::string& parentPath, const std::string& defaultName, int depth,
                                       bool forceName) {
  const Place outer = _place;
  SceneObject* made = nullptr;
  Guard([&] {
    _place.object = parentPath;
    _place.part.clear();
    _place.field.clear();
    if (!entry.IsObject()) Fail("an object entry");
    // Top-level objects have depth 1, so with a limit of 64 an object at depth 65 is refused,
    // which also bounds the recursion.
    if (depth > Assets::maxObjectDepth) {
      Fault(fmt::format("objects nest deeper than {} levels", Assets::maxObjectDepth));
    }
    std::string name = defaultName;
    if (const Value* given = entry.Find("name"); given != nullptr && !forceName) {
      _place.field = "name";
      if (!given->IsString()) Fail("a text");
      name = given->AsString();
      _place.field.clear();
    }
    if (entry.Contains("template")) {
      // Without a name of its own the entry passes none on, so that the instance takes the name of
      // the template's root and not the default "Object".
      const bool named = forceName || entry.Contains("name");
      made = BuildInstance(entry, scene, parent, parentPath, named ? std::optional(name) : std::nullopt, depth);
      return;
    }
    made = &scene.CreateObject(name, parent);
    BuildPlain(entry, *made, JoinPath(parentPath, name), depth);
  });
  _place = outer;
  return made;
}

void ContentLoader::BuildPlain(const Value& entry, SceneObject& object, const std::string& path, int depth) {
  for (const auto& member : entry.Members()) {
    const std::string& key = member.first;
    const Value& value = member.second;
    // One Guard per key, so that a bad "layer" does not hide a bad "position" in the same object.
    Guard([&] {
      _place.object = path;
      _place.part.clear();
      _place.field = key;
      if (key == "name") return;
      if (key == "template" || key == "set") Fault(fmt::format("unknown key; expected one of {}", plainKeys));
      ReadObjectKey(key, value, object, path, depth);
    });
  }
}

SceneObject* ContentLoader::BuildInstance(const Value& entry, Scene& scene, SceneObject* parent,
                                          const std::string& parentPath, std::optional<std::string> givenName,
                                          int depth) {
  // Not null: BuildEntry comes here only for an entry that contains "template".
  const Value& given = *entry.Find("template");
  // Until the template is read its root's name is unknown: the file's name stands in for it.
  const std::string stem = given.IsString() ? given.AsString().substr(given.AsString().rfind('/') + 1) : "";
  // "templates/guns/laser" gives the stem "laser". In a path without a slash npos + 1 wraps to 0,
  // and the whole text is kept.
  _place.object = JoinPath(parentPath, givenName.value_or(stem));
  _place.field = "template";
  if (!given.IsString() || !given.AsString().starts_with("templates/")) Fail("the path of a template under templates/");
  const std::string& path = given.AsString();

  const std::vector<std::string>& loading = _assets->Loading();
  // Must come before Require, which hands back an entry still being loaded as it is, without an
  // asset to read a root name from. If a is loading b and b places a, the chain reads "templates/a
  // -> templates/b -> templates/a".
  if (std::find(loading.begin(), loading.end(), path) != loading.end()) {
    std::string chain;
    for (auto at = std::find(loading.begin(), loading.end(), path); at != loading.end(); ++at) chain += *at + " -> ";
    Fault(fmt::format("template \"{}\" contains itself ({}{})", path, chain, path));
  }
  // Loading the template first checks it as a whole and supplies its root's name. The instance
  // itself is then built anew from the template's document, not copied from the prototype.
  Assets::Entry& loaded = _assets->Require(path);
  if (!loaded.faults.empty()) {
    for (const std::string& fault : loaded.faults) Record(fault);
    Fault(fmt::format("expected a template without faults, but \"{}\" has faults", path));
  }
  const std::string file = path + ".json";
  const Value& document = _assets->Document(file);

  const std::string name = givenName ? *givenName : static_cast<const Template&>(*loaded.asset).Root().Name();
  // The template's own references are read against the instance's root.
  const std::size_t outerScope = _scope;
  // The root is still null and is filled in below. The scope stays in the list after the build,
  // because queued Fills refer to it by index until Finish.
  _scopes.push_back(Scope{file, &scene, nullptr, true, nullptr});
  _scope = _scopes.size() - 1;
  const std::size_t innerScope = _scope;
  const Place outer = _place;
  _place.file = file;
  // The instance root takes the depth of the entry that places it, so nesting is counted through
  // templates. The name is forced because it was settled above.
  SceneObject* root = BuildEntry(document, scene, parent, parentPath, name, depth, true);
  _place = outer;
  // From here on the keys belong to the placing file again: their references resolve in its scope
  // and their faults name it.
  _scope = outerScope;
  if (root == nullptr) return nullptr;
  // By index, since templates nested in this one may have pushed further scopes behind it.
  _scopes[innerScope].root = root;

  const std::string rootPath = JoinPath(parentPath, name);
  const Value* overrides = nullptr;
  // The entry's keys are applied to the finished root: "tag" or "position" replaces the template's
  // value, while "components" and "children" add to what the template made.
  for (const auto& member : entry.Members()) {
    const std::string& key = member.first;
    const Value& value = member.second;
    Guard([&] {
      _place.object = rootPath;
      _place.part.clear();
      _place.field = key;
      if (key == "template" || key == "name") return;
      if (key == "set") {
        overrides = &value;
        return;
      }
      // Tested here first because the fault in ReadObjectKey would list only the keys of a plain
      // object, without "template" and "set".
      if (key != "tag" && key != "layer" && key != "active" && key != "position" && key != "rotation" &&
          key != "scale" && key != "components" && key != "children") {
        Fault(fmt::format("unknown key; expected one of {}", instanceKeys));
      }
      ReadObjectKey(key, value, *root, rootPath, depth);
    });
  }
  // After the extra children exist, so that overrides may reach them too.
  if (overrides != nullptr) {
    Guard([&] {
      _place.object = rootPath;
      _place.part.clear();
      _place.field = "set";
      QueueOverrides(*overrides, *root, rootPath);
    });
  }
  return root;
}

// Shared by plain objects and template instances. The caller sets _place and wraps the call in a
// Guard, as a bad value throws.
void ContentLoader::ReadObjectKey(std::string_view key, const Value& value, SceneObject& object,
                                  const std::string& path, int depth) {
  if (key == "tag") {
    if (!value.IsString()) Fail("a text");
    object.SetTag(value.AsString());
  } else if (key == "layer") {
    // Stays -1 for anything unusable: the number 32, a fraction or a value of another type all end
    // in the one fault below.
    int layer = -1;
    if (value.IsInteger() && value.AsInteger() >= 0 && value.AsInteger() <= 31) {
      layer = static_cast<int>(value.AsInteger());
    } else if (value.IsString()) {
      layer = _app->GetLayers().NameToLayer(value.AsString());
    }
    if (layer < 0) Fail("a layer: a number from 0 to 31 or the name of a layer");
    object.SetLayer(layer);
  } else if (key == "active") {
    if (!value.IsBool()) Fail("true or false");
    object.SetActive(value.AsBool());
  } else if (key == "position" || key == "rotation" || key == "scale") {
    Vector3 vector{};
    FieldCodec<Vector3>::Read(vector, value, *this);
    Transform& transform = object.GetTransform();
    if (key == "position") transform.SetLocalPosition(vector);
    if (key == "rotation") transform.SetLocalEulerAngles(vector);
    if (key == "scale") transform.SetLocalScale(vector);
  } else if (key == "components") {
    BuildComponents(value, object, path);
  } else if (key == "children") {
    BuildChildren(value, object, path, depth);
  } else {
    Fault(fmt::format("unknown key; expected one of {}", plainKeys));
  }
}

void ContentLoader::BuildComponents(const Value& list, SceneObject& object, const std::string& path) {
  if (!list.IsArray()) Fail("an array of components");
  for (const Value& described : list.AsArray()) {
    Guard([&] {
      // Set afresh for each element, because the one before leaves its own part behind and an
      // empty field.
      _place.object = path;
      _place.field = "components";
      _place.part.clear();
      if (!described.IsObject()) Fail("an array of components");
      const Value* type = described.Find("type");
      if (type == nullptr || !type->IsString()) Fail("each component to have a \"type\"");
      _place.field.clear();
      _place.part = fmt::format("component \"{}\"", type->AsString());
      const TypeInfo* info = Types().Find(type->AsString());
      if (info == nullptr || info->Kind() != TypeKind::Component) {
        Fail("the name of a registered component type");
      }
      // The component is added at once, but its fields wait in a Fill, since they may refer to
      // objects that come later in the file.
      Component& component = object.AddComponent(*info);
      // This order is the order in which Finish calls OnLoaded.
      _components.push_back(&component);
      _fills.push_back(Fill{_scope, _place, info, dynamic_cast<void*>(static_cast<Object*>(&component)), &component,
                            &described, true});
    });
  }
  // Otherwise the last component would be named in faults that have nothing to do with it.
  _place.part.clear();
}

void ContentLoader::BuildChildren(const Value& list, SceneObject& object, const std::string& path, int depth) {
  if (!list.IsArray()) Fail("an array of objects");
  for (const Value& child : list.AsArray()) {
    BuildEntry(child, object.GetScene(), &object, path, "Object", depth + 1);
  }
}

// Queues field values for components that the instance already has. These Fills come after the
// template's own, so Finish applies them later and the override wins; one from a file further out
// comes later still. They carry the placing file's scope, so their references resolve there and
// not inside the template.
void ContentLoader::QueueOverrides(const Value& set, SceneObject& root, const std::string& path) {
  if (!set.IsObject()) Fail("an object of \"Child/Path/ComponentType\": {field: value}");
  for (const auto& member : set.Members()) {
    const std::string& key = member.first;
    const Value& fields = member.second;
    Guard([&] {
      _place.object = path;
      _place.field.clear();
      _place.part = fmt::format("set \"{}\"", key);
      // "Turret/Barrel/Gun" means the component "Gun" on the object "Turret/Barrel" below the
      // root; plain "Gun" means one on the root itself.
      const auto slash = key.rfind('/');
      const std::string objectPath = slash == std::string::npos ? "" : key.substr(0, slash);
      const std::string typeName = slash == std::string::npos ? key : key.substr(slash + 1);
      SceneObject* target = objectPath.empty() ? &root : root.Find(objectPath);
      if (target == nullptr) {
        Fault(fmt::format("expected the path of an object below \"{}\", but there is no \"{}\"", path, objectPath));
      }
      _place.object = JoinPath(path, objectPath);
      _place.part = fmt::format("component \"{}\"", typeName);
      Component* component = FindComponent(*target, typeName);
      if (component == nullptr) Fault(fmt::format("expected the object to have a component \"{}\"", typeName));
      if (!fields.IsObject()) Fail("an object of fields");
      // The last value keeps "type" from being skipped: in an override it is looked up like any
      // other field name.
      _fills.push_back(Fill{_scope, _place, &component->GetType(), dynamic_cast<void*>(static_cast<Object*>(component)),
                            component, &fields, false});
    });
  }
}

// Reads one queued set of fields. Each has its own Guard, so a bad one does not stop the rest, and
// the scope stored with the Fill decides what its references mean.
void ContentLoader::FillFields(const Fill& fill) {
  _scope = fill.scope;
  for (const auto& member : fill.members->Members()) {
    const std::string& key = member.first;
    const Value& value = member.second;
    Guard([&] {
      // The whole place is restored from the time of queueing, as building has long moved on from
      // there.
      _place = fill.place;
      _place.field = key;
      if (fill.skipType && key == "type") return;
      // Taken before the registered fields, so for a component "enabled" means its switch even if
      // its type registers a field of that name.
      if (fill.component != nullptr && key == "enabled") {
        if (!value.IsBool()) Fail("true or false");
        fill.component->SetEnabled(value.AsBool());
        return;
      }
      const FieldInfo* field = fill.type->FindField(key);
      if (field == nullptr) {
        if (fill.type->Fields().empty()) Fault(fmt::format("unknown field; {} has no fields", fill.type->Name()));
        Fault(fmt::format("unknown field; expected one of {}", FieldList(*fill.type)));
      }
      field->read(fill.instance, value, *this);
    });
  }
}

// In a template file paths start at its root, and the empty path is the root itself. In a scene
// they are searched from the scene, and the empty path names nothing.
SceneObject* ContentLoader::Resolve(const Scope& scope, std::string_view path) const {
  if (scope.templateFile) {
    if (scope.root == nullptr) return nullptr;
    return path.empty() ? scope.root : scope.root->Find(path);
  }
  return path.empty() ? nullptr : scope.scene->Find(path);
}

// Checks the value against the kind of reference asked for and hands the result to request.set. A
// wrong value throws before set is called, so the target is then left untouched.
void ContentLoader::Reference(const Value& value, ReferenceRequest request) {
  const std::string typeName = ShortName(request.typeName);
  const Scope& scope = _scopes[_scope];
  if (request.kind == ReferenceKind::Asset) {
    if (!value.IsString()) Fail(fmt::format("the path of a {} asset", typeName));
    const std::string& path = value.AsString();
    Asset* asset = nullptr;
    // An asset may name itself. This comes before the ring check, which would refuse the path
    // while the asset is still loading.
    if (scope.self != nullptr && path == scope.self->Path()) {
      asset = scope.self;
    } else {
      const std::vector<std::string>& loading = _assets->Loading();
      if (std::find(loading.begin(), loading.end(), path) != loading.end()) {
        Fault(fmt::format("\"{}\" is still being loaded: assets may not refer to each other in a ring", path));
      }
      Assets::Entry& entry = _assets->Require(path);
      if (!entry.faults.empty()) {
        // The asset's own faults are passed on first, so that the list shows the cause as well as
        // the reference that failed on it.
        for (const std::string& fault : entry.faults) Record(fault);
        Fault(fmt::format("expected the path of a {} asset, but \"{}\" has faults", typeName, path));
      }
      asset = entry.asset.get();
    }
    if (!request.accepts(asset)) {
      Fault(fmt::format("expected the path of a {} asset, but \"{}\" is a {}", typeName, path,
                        ShortName(TypeName(typeid(*asset)))));
    }
    request.set(asset);
    return;
  }
  const char* expected = request.kind == ReferenceKind::SceneObject ? "the path of an object" : nullptr;
  const std::string expectedText =
      expected != nullptr ? expected : fmt::format("the path of an object with a {}", typeName);
  // Must come before Resolve, which would use the null scene.
  if (scope.scene == nullptr) Fault(fmt::format("expected {}, but a data asset holds no objects", expectedText));
  if (!value.IsString()) Fail(expectedText);
  const std::string& path = value.AsString();
  SceneObject* object = Resolve(scope, path);
  if (object == nullptr) {
    Fault(fmt::format("expected {}, but there is no object \"{}\"{}", expectedText, path,
                      scope.templateFile ? " below the template's root" : " in the scene"));
  }
  if (request.kind == ReferenceKind::SceneObject) {
    request.set(object);
    return;
  }
  // If several components fit, the first in the object's list is taken.
  for (const auto& component : object->Components()) {
    if (request.accepts(component.get())) {
      request.set(component.get());
      return;
    }
  }
  Fault(fmt::format("expected {}, but \"{}\" has none", expectedText, path));
}

// Second pass, run once after building. Fields are filled in the order of queueing, and OnLoaded
// is called only if neither pass recorded a fault, so no component sees half-filled content.
std::vector<std::string> ContentLoader::Finish() {
  // Every object exists by now, so references resolve as they are read.
  for (const Fill& fill : _fills) FillFields(fill);
  _place = Place{_scopes.front().file, "", "", ""};
  if (!_faults.empty()) return _faults;
  // Held as Refs because an OnLoaded may destroy components further down the list; those test as
  // empty and are skipped.
  std::vector<Ref<Component>> loaded(_components.begin(), _components.end());
  for (const Ref<Component>& component : loaded) {
    if (!component) continue;
    try {
      component->OnLoaded();
    } catch (const std::exception& error) {
      // An OnLoaded that throws is logged but not added to the faults, and the remaining
      // components still get their call.
      Log::Exception("{}: {}", component->DebugName(), error.what());
    }
  }
  return _faults;
}

}  // namespace Engine
