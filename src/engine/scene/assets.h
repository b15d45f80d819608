#pragma once
/// Assets: the content of one assets folder, each file read once and kept for the life of the Application:
/// data assets, templates, files of further kinds through loaders, scene files and the build list.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/value.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"

namespace Engine {

class Application;
class Scene;
class SceneObject;

/// Content that lives outside scenes, loaded from a file of the assets folder: settings, resource data, templates.
class Asset : public Object {
 public:
  static constexpr bool IsAssetType = true;

  /// Relative to the assets folder, without extension: "data/game_settings".
  const std::string& Path() const { return _path; }
  /// The file's name without folder or extension: "game_settings"; what players and logs know it by.
  std::string Name() const {
    const auto slash = _path.find_last_of('/');
    return slash == std::string::npos ? _path : _path.substr(slash + 1);
  }
  /// Once, after the fields are filled and the references resolved: fill in what content left empty. What it throws
  /// is a fault of the asset's file, and the asset is not kept.
  virtual void OnLoaded() {}
  std::string DebugName() const override { return _path; }

 private:
  friend class Assets;
  std::string _path;
};

/// A file of templates/: one object with its components and children, built once into a prototype that copies
/// are made from. The prototype lives in a scene of the Assets that is never in play, so none of its callbacks
/// but OnLoaded ever run.
class Template final : public Asset {
 public:
  /// Throws EmptyRefError once the Assets are gone.
  SceneObject& Root() const { return *_root; }

 private:
  friend class Assets;
  Ref<SceneObject> _root;
};

/// Owned by the Application. Paths are relative to the assets folder, with '/' between names and no extension
/// ("data/game_settings", "templates/drone"); a path that climbs out of the folder is a fault. Every fault is a
/// ContentFault naming the file, the object, the component and field, and what was expected.
class Assets {
 public:
  /// Makes an asset of one kind of file; what it throws becomes a fault naming the file.
  using Loader = std::function<std::unique_ptr<Asset>(const std::filesystem::path& file)>;

  /// Objects nest no deeper than this in a scene or template, counted through template instances.
  static constexpr int maxObjectDepth = 64;
  /// Loads that wait on further loads (a template placed in a template, an asset named by a field) chain no
  /// deeper than this.
  static constexpr int maxTemplateDepth = 16;

  /// An empty folder: there is no content.
  Assets(Application& app, std::filesystem::path folder);
  ~Assets();
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;

  const std::filesystem::path& Folder() const { return _folder; }

  /// The asset at path, loaded on first use and then kept: a Template for a path under templates/, a data asset
  /// ({"type": "RegisteredName", field: value...}) for another .json file, else what the loader for the file's
  /// extension makes. A file that failed once fails again with the same faults, without being read again.
  /// Throws ContentFault, also when the asset is not a T.
  template <class T>
  Ref<T> Load(std::string_view path);
  Ref<Asset> LoadAsset(std::string_view path);

  /// Files with this extension ("png", without the dot) are loaded by loader.
  void AddLoader(std::string extension, Loader loader);

  /// The whole text of a file, path with its extension ("shaders/sprite.vert"). Throws ContentFault.
  std::string ReadText(std::string_view path) const;

  /// Reads scenes/<scene name>.json into scene, which must not be in play yet: every object made, fields filled,
  /// references resolved, then OnLoaded on every component in file order. Throws ContentFault with every fault,
  /// one a line, after removing whatever it made.
  void BuildScene(Scene& scene);

  /// The scene names of build.json ({"scenes": ["boot", "1"]}), by build index. Throws ContentFault.
  std::vector<std::string> ReadBuildList() const;

  /// Loads every scene, template and asset file and the build list; returns every fault, each once, in a fixed
  /// order.
  std::vector<std::string> Check();

 private:
  friend class ContentLoader;

  struct Entry {
    std::unique_ptr<Asset> asset;  ///< Empty when there are faults.
    std::vector<std::string> faults;
  };
  struct Parsed {
    std::unique_ptr<const Value> value;
    std::string fault;
  };

  /// Where a path's file lies: folder/path + extension, checked to stay inside the folder. Throws ContentFault.
  std::filesystem::path Locate(std::string_view path, std::string_view extension) const;
  /// The file a path without extension names, and its extension; throws ContentFault for none or several.
  std::pair<std::filesystem::path, std::string> Find(std::string_view path) const;
  /// A file ("templates/drone.json") parsed once and then kept, as it is or as its fault. Throws ContentFault.
  const Value& Document(std::string_view file);
  void LoadInto(Entry& entry, std::string_view path);
  std::vector<std::string> SceneFaults(Scene& scene);
  std::unique_ptr<Asset> LoadTemplate(std::string_view path, std::string_view file, Entry& entry);
  std::unique_ptr<Asset> LoadData(std::string_view path, std::string_view file, Entry& entry);
  /// The entry of path, loading it first if it is new; one still being loaded comes back as it is.
  Entry& Require(std::string_view path);
  const std::vector<std::string>& Loading() const { return _loading; }

  Application* _app;
  std::filesystem::path _folder;
  std::filesystem::path _canonicalFolder;
  std::unique_ptr<Scene> _prototypes;  // declared before the entries: templates go before their prototypes
  std::map<std::string, Entry, std::less<>> _entries;
  std::map<std::string, Parsed, std::less<>> _documents;
  std::vector<std::pair<std::string, Loader>> _loaders;
  std::vector<std::string> _loading;  // paths of the assets being loaded now, outermost first
};

template <class T>
Ref<T> Assets::Load(std::string_view path) {
  Ref<Asset> asset = LoadAsset(path);
  if (auto* typed = dynamic_cast<T*>(asset.Get())) return Ref<T>(typed);
  throw ContentFault(std::string(path) + ": expected a " + TypeName<T>() + ", but it is a " + TypeName(typeid(*asset)));
}

}  // namespace Engine
