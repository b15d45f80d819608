#pragma once
/// ContentLoader: builds the objects of one scene or template file, or fills one data asset, collecting every
/// fault instead of stopping at the first. Used by Assets for one load and then dropped.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"
#include "engine/scene/type.h"

namespace Engine {

class Application;
class Asset;
class Assets;
class Component;
class Scene;
class SceneObject;

class ContentLoader final : public LoadContext {
 public:
  /// file names the document in faults: "scenes/1.json".
  ContentLoader(Assets& assets, Application& app, std::string file);

  /// Makes the entries of a scene document's "objects" as roots of scene.
  void BuildScene(const Value& document, Scene& scene);
  /// Makes a template document's one entry as a root of scene; nullptr when it could not be made. References
  /// to self from within the file are set to it.
  SceneObject* BuildTemplate(const Value& document, Scene& scene, const std::string& defaultName, Asset& self);
  /// The registered asset type a data asset document names in "type"; nullptr after a fault.
  const TypeInfo* AssetType(const Value& document);
  /// Queues the fields of a data asset document (every member but "type").
  void FillAsset(const TypeInfo& type, Asset& asset, const Value& document);

  /// Fills every field in file order, resolving references, then, if nothing was at fault, calls OnLoaded on
  /// every component in file order. Returns the faults, each naming its file.
  std::vector<std::string> Finish();

  [[noreturn]] void Fail(std::string_view expected) const override;
  void Reference(const Value& value, ReferenceRequest request) override;
  TypeRegistry& Types() override;

 private:
  /// Where in the content a fault lies.
  struct Place {
    std::string file;
    std::string object;  ///< Path from the roots of the scene, or of the hidden scene for a template.
    std::string part;    ///< `component "Health"` and the like.
    std::string field;
  };
  /// The file whose object paths a reference is read against.
  struct Scope {
    std::string file;
    Scene* scene = nullptr;
    SceneObject* root = nullptr;  ///< The template's root; nullptr: the scene's roots.
    bool templateFile = false;
    Asset* self = nullptr;  ///< The asset this file makes, which its own fields may refer to.
  };
  /// Fields to fill once every object exists.
  struct Fill {
    std::size_t scope;
    Place place;
    const TypeInfo* type;
    void* instance;        ///< The described object itself.
    Component* component;  ///< When instance is one: "enabled" is then a key too.
    const Value* members;  ///< Lives in a document that the Assets keep.
    bool skipType;         ///< "type" names the type rather than a field.
  };

  [[noreturn]] void Fault(std::string_view what) const;
  std::string Where() const;
  /// Runs step, recording a fault it raises so that the load goes on with the next step.
  template <typename F>
  void Guard(F&& step);
  void Record(std::string fault);

  SceneObject* BuildEntry(const Value& entry, Scene& scene, SceneObject* parent, const std::string& parentPath,
                          const std::string& defaultName, int depth, bool forceName = false);
  void BuildPlain(const Value& entry, SceneObject& object, const std::string& path, int depth);
  SceneObject* BuildInstance(const Value& entry, Scene& scene, SceneObject* parent, const std::string& parentPath,
                             std::optional<std::string> givenName, int depth);
  void ReadObjectKey(std::string_view key, const Value& value, SceneObject& object, const std::string& path, int depth);
  void BuildComponents(const Value& list, SceneObject& object, const std::string& path);
  void BuildChildren(const Value& list, SceneObject& object, const std::string& path, int depth);
  void QueueOverrides(const Value& set, SceneObject& root, const std::string& path);
  void FillFields(const Fill& fill);
  SceneObject* Resolve(const Scope& scope, std::string_view path) const;

  Assets* _assets;
  Application* _app;
  std::vector<Scope> _scopes;
  std::size_t _scope = 0;
  Place _place;
  std::vector<Fill> _fills;
  std::vector<Component*> _components;  // in file order; nothing is destroyed while a load runs
  std::vector<std::string> _faults;
};

}  // namespace Engine
