/*
 * Finds, reads and keeps the content of the assets folder, turning failures into fault lines that
 * name the file. LoadAsset goes through Require to LoadInto, which picks a template, a data asset
 * or a registered loader by path and extension. Parsed documents and finished entries are cached
 * with their faults, so a damaged file is read once and reports the same text again. Play gets the
 * faults as a thrown ContentFault, while Check gathers the lines from the whole folder into one
 * list. The _loading stack holds the paths being loaded, so that cycles and too deep nesting are
 * caught.
 */
#include "engine/scene/assets.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <set>
#include <system_error>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/scene/content_loader.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace Engine {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view jsonExtension = "json";

std::string Join(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) joined += (joined.empty() ? "" : "\n") + line;
  return joined;
}

// Names separated by single slashes, none of them "." or "..": nothing that could lead out of the folder.
bool IsPlainPath(std::string_view path) {
  // A backslash separates folders on Windows, and a zero byte would end the path early in C file
  // calls.
  if (path.empty() || path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) {
    return false;
  }
  std::size_t start = 0;
  // Runs on at start == size so that a trailing slash is seen: "a/" yields "a", then an empty
  // name, and is refused.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view name = path.substr(start, end - start);
    if (name.empty() || name == "." || name == "..") return false;
    start = end + 1;
  }
  return true;
}

void RequirePlainPath(std::string_view path) {
  if (!IsPlainPath(path)) {
    throw ContentFault(
        fmt::format("\"{}\": refused: expected a path of names inside the assets folder, such as "
                    "\"data/game_settings\"",
                    path));
  }
}

// Files below folder/sub, sorted by their path so that Check reports in a fixed order.
std::vector<fs::path> FilesBelow(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  if (!fs::is_directory(folder, error)) return files;
  // The error_code overloads make an unreadable folder end the walk instead of throwing.
  for (fs::recursive_directory_iterator walk(folder, error), end; !error && walk != end; walk.increment(error)) {
    if (walk->is_regular_file(error)) files.push_back(walk->path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

Assets::Assets(Application& app, std::filesystem::path folder) : _app(&app), _folder(std::move(folder)) {
  std::error_code error;
  // A folder that cannot be resolved leaves _canonicalFolder empty; the constructor does not
  // throw, and Locate reports it on use.
  if (!_folder.empty()) _canonicalFolder = fs::canonical(_folder, error);
}

Assets::~Assets() = default;

// Checks the names first, then, once symbolic links are resolved, where the file really lies.
// canonical fails for a file that does not exist; the path is then returned all the same, so
// callers must deal with absence themselves.
std::filesystem::path Assets::Locate(std::string_view path, std::string_view extension) const {
  RequirePlainPath(path);
  const std::string name = extension.empty() ? std::string(path) : fmt::format("{}.{}", path, extension);
  if (_folder.empty()) throw ContentFault(fmt::format("{}: there is no assets folder", name));
  if (_canonicalFolder.empty()) {
    throw ContentFault(fmt::format("{}: the assets folder {} does not exist", name, _folder.string()));
  }
  const fs::path file = _folder / name;
  std::error_code error;
  const fs::path real = fs::canonical(file, error);
  if (!error) {
    const fs::path inside = real.lexically_relative(_canonicalFolder);
    if (inside.empty() || *inside.begin() == "..") {
      throw ContentFault(fmt::format("{}: refused: the file lies outside the assets folder", name));
    }
  }
  return file;
}

// Asset paths carry no extension, so each known one is tried, json first and then the loaders in
// the order they were added. Two matches are a fault rather than a silent choice, since the path
// cannot say which is meant.
std::pair<std::filesystem::path, std::string> Assets::Find(std::string_view path) const {
  std::vector<std::pair<fs::path, std::string>> found;
  auto consider = [&](std::string_view extension) {
    fs::path file = Locate(path, extension);
    std::error_code error;
    if (fs::is_regular_file(file, error)) found.emplace_back(std::move(file), std::string(extension));
  };
  consider(jsonExtension);
  for (const auto& [extension, loader] : _loaders) consider(extension);
  if (found.empty()) throw ContentFault(fmt::format("{}.{}: no such file", path, jsonExtension));
  if (found.size() > 1) {
    throw ContentFault(fmt::format("{}: expected one file of that name, but there are {}.{} and {}.{}", path, path,
                                   found[0].second, path, found[1].second));
  }
  return found.front();
}

// Gives the parsed file, or throws its fault; both outcomes are kept, so later calls neither read
// nor parse again. The Value has its own allocation, so the returned reference does not depend on
// where the cache keeps its entries.
const Value& Assets::Document(std::string_view file) {
  if (auto known = _documents.find(file); known != _documents.end()) {
    if (!known->second.fault.empty()) throw ContentFault(known->second.fault);
    return *known->second.value;
  }
  Parsed& document = _documents[std::string(file)];
  try {
    // Split at the last dot, for Locate puts the two parts together again: "data/game.json"
    // becomes "data/game" and "json".
    const auto dot = file.rfind('.');
    const std::optional<std::string> text = ReadFile(Locate(file.substr(0, dot), file.substr(dot + 1)));
    if (!text) throw ContentFault(fmt::format("{}: no such file", file));
    document.value = std::make_unique<const Value>(ParseJson(*text, file));
  } catch (const ContentFault& fault) {
    document.fault = fault.what();
  } catch (const ContentError& error) {
    document.fault = error.what();  // already "file:line:column: what"
  } catch (const std::exception& error) {
    document.fault = fmt::format("{}: {}", file, error.what());
  }
  // Thrown only here, after the catches have stored the text, so that the first call and later
  // ones report the same fault.
  if (!document.fault.empty()) throw ContentFault(document.fault);
  return *document.value;
}

// The entry is made before loading, so a failed load is remembered as well. Loading can add
// entries for nested assets while this reference is held, so the map must keep references valid
// across inserts, as std::map does.
Assets::Entry& Assets::Require(std::string_view path) {
  if (auto known = _entries.find(path); known != _entries.end()) return known->second;
  Entry& entry = _entries[std::string(path)];
  LoadInto(entry, path);
  return entry;
}

Ref<Asset> Assets::LoadAsset(std::string_view path) {
  // If A needs B and B needs A, the second request finds A still on the stack and stops here;
  // Require would otherwise hand back A's unfinished entry.
  if (std::find(_loading.begin(), _loading.end(), path) != _loading.end()) {
    throw ContentFault(fmt::format("{}: expected an asset that has been loaded, but it is still being loaded", path));
  }
  Entry& entry = Require(path);
  if (!entry.faults.empty()) throw ContentFault(Join(entry.faults));
  return Ref<Asset>(entry.asset.get());
}

// Reports failure through entry.faults rather than by throwing: each std::exception on the way
// becomes a line there, and the asset is reset to null.
void Assets::LoadInto(Entry& entry, std::string_view path) {
  _loading.emplace_back(path);
  try {
    // The stack already counts this asset. If the limit were 3, a chain of 4 paths would pass and
    // the fifth would be refused, with the whole chain in the message.
    if (_loading.size() > static_cast<std::size_t>(maxTemplateDepth) + 1) {
      throw ContentFault(fmt::format("{}: assets nest deeper than {} levels: {}", path, maxTemplateDepth,
                                     fmt::join(_loading, " -> ")));
    }
    RequirePlainPath(path);
    const auto [file, extension] = Find(path);
    const std::string name = fmt::format("{}.{}", path, extension);
    if (extension == jsonExtension) {
      entry.asset = path.starts_with("templates/") ? LoadTemplate(path, name, entry) : LoadData(path, name, entry);
    } else {
      auto loader =
          std::find_if(_loaders.begin(), _loaders.end(), [&](const auto& item) { return item.first == extension; });
      try {
        // The extension came from Find, which offers only json and those in _loaders, so the
        // search above has a match. A ContentFault passes on with its own text; other exceptions
        // get the file name put in front.
        entry.asset = loader->second(file);
      } catch (const ContentFault&) {
        throw;
      } catch (const std::exception& error) {
        throw ContentFault(fmt::format("{}: {}", name, error.what()));
      }
      if (!entry.asset) throw ContentFault(fmt::format("{}: the loader for .{} files made nothing", name, extension));
      entry.asset->_path = std::string(path);
    }
  } catch (const ContentFault& fault) {
    entry.faults.emplace_back(fault.what());
  } catch (const std::exception& error) {
    entry.faults.push_back(fmt::format("{}: {}", path, error.what()));
  }
  // Reached on success and failure alike, so the stack stays balanced. It comes before OnLoaded,
  // so an OnLoaded that asks for its own path gets the entry, not the "still being loaded" fault.
  _loading.pop_back();
  if (!entry.faults.empty()) {
    entry.asset.reset();
    return;
  }
  try {
    entry.asset->OnLoaded();
  } catch (const std::exception& error) {
    // An asset that cannot finish loading is as unusable as a damaged file, and --check must say so.
    const std::string name = entry.asset->DebugName();
    const std::string_view what = error.what();
    // A message that already begins with the asset's name is kept as it is, so the name does not
    // appear twice.
    entry.faults.push_back(what.starts_with(name) ? std::string(what) : fmt::format("{}: {}", name, what));
    entry.asset.reset();
  }
}

std::unique_ptr<Asset> Assets::LoadTemplate(std::string_view path, std::string_view file, Entry& entry) {
  const Value& document = Document(file);
  // Made with the first template and then shared: every template's root object lives in this one
  // scene.
  if (!_prototypes) _prototypes = std::make_unique<Scene>(*_app, "templates", -1);
  auto made = std::make_unique<Template>();
  made->_path = std::string(path);
  ContentLoader loader(*this, *_app, std::string(file));
  const auto slash = path.rfind('/');
  // LoadInto sends only paths that start with "templates/" here, so there is a slash to cut at:
  // "templates/enemies/bat" names its root "bat".
  SceneObject* root = loader.BuildTemplate(document, *_prototypes, std::string(path.substr(slash + 1)), *made);
  entry.faults = loader.Finish();
  if (!entry.faults.empty()) {
    // A faulty template may have built part of its objects already; they would otherwise stay
    // behind in the shared scene.
    if (root != nullptr) _app->DestroyImmediate(*root);
    return nullptr;
  }
  made->_root = Ref<SceneObject>(root);
  return made;
}

std::unique_ptr<Asset> Assets::LoadData(std::string_view path, std::string_view file, Entry& entry) {
  const Value& document = Document(file);
  ContentLoader loader(*this, *_app, std::string(file));
  const TypeInfo* type = loader.AssetType(document);
  std::unique_ptr<Asset> made;
  if (type != nullptr) {
    std::unique_ptr<Object> object = type->Create();
    // The registry creates plain Objects, so the type is tested before ownership passes to an
    // Asset pointer. If it is not an Asset, object still owns it and frees it as the fault is
    // thrown.
    if (dynamic_cast<Asset*>(object.get()) != nullptr) {
      made.reset(static_cast<Asset*>(object.release()));
      made->_path = std::string(path);
      loader.FillAsset(*type, *made, document);
    } else {
      throw ContentFault(fmt::format("{}: the asset type {} cannot be made from content", file, type->Name()));
    }
  }
  entry.faults = loader.Finish();
  return entry.faults.empty() ? std::move(made) : nullptr;
}

// The extension is given without its dot, because Locate adds one. Entries already cached are not
// looked up again.
void Assets::AddLoader(std::string extension, Loader loader) {
  _loaders.emplace_back(std::move(extension), std::move(loader));
}

std::string Assets::ReadText(std::string_view path) const {
  // The path brings its own extension, so none is added. Nothing is cached here: each call reads
  // the file anew.
  const fs::path file = Locate(path, "");
  std::optional<std::string> text;
  try {
    text = ReadFile(file);
  } catch (const std::exception& error) {
    throw ContentFault(fmt::format("{}: {}", path, error.what()));
  }
  if (!text) throw ContentFault(fmt::format("{}: no such file", path));
  return *text;
}

// Builds into the given scene even when it finds faults, and leaves what it built; BuildScene
// clears that away, while Check throws the scene away.
std::vector<std::string> Assets::SceneFaults(Scene& scene) {
  const std::string file = fmt::format("scenes/{}.json", scene.Name());
  try {
    // Checked before Document, so a refused name gets no entry in the document cache, and the
    // message shows the bare scene name.
    RequirePlainPath(scene.Name());
    const Value& document = Document(file);
    ContentLoader loader(*this, *_app, file);
    loader.BuildScene(document, scene);
    return loader.Finish();
  } catch (const ContentFault& fault) {
    return {fault.what()};
  }
}

void Assets::BuildScene(Scene& scene) {
  const std::size_t before = scene.RootObjects().size();
  const std::vector<std::string> faults = SceneFaults(scene);
  if (faults.empty()) return;
  // Half a scene, with references left empty, would fail in play in ways far from the fault.
  const std::vector<SceneObject*> roots = scene.RootObjects();
  // Only roots past the first "before" ones are destroyed, newest first, so objects that were in
  // the scene already stay. The loop walks a copy, which the destruction cannot change.
  for (std::size_t i = roots.size(); i > before; --i) _app->DestroyImmediate(*roots[i - 1]);
  throw ContentFault(Join(faults));
}

// No assets folder gives an empty list, but a folder without build.json is a fault.
std::vector<std::string> Assets::ReadBuildList() const {
  if (_folder.empty()) return {};
  constexpr std::string_view file = "build.json";
  std::optional<std::string> text;
  try {
    text = ReadFile(Locate("build", jsonExtension));
  } catch (const ContentFault&) {
    throw;
  } catch (const std::exception& error) {
    throw ContentFault(fmt::format("{}: {}", file, error.what()));
  }
  if (!text) throw ContentFault(fmt::format("{}: no such file", file));
  Value document;
  try {
    document = ParseJson(*text, file);
  } catch (const ContentError& error) {
    throw ContentFault(error.what());
  }
  const Value* scenes = document.IsObject() ? document.Find("scenes") : nullptr;
  // The size test refuses extra fields too, so a misspelt or unknown one is reported instead of
  // ignored.
  if (scenes == nullptr || document.Size() != 1) {
    throw ContentFault(fmt::format("{}: expected an object with only \"scenes\"", file));
  }
  std::vector<std::string> names;
  if (scenes->IsArray()) {
    for (const Value& name : scenes->AsArray()) {
      // Stopping at the first bad name leaves names shorter than the array, which the test below
      // turns into one fault: ["a", 3, "b"] gives 1 name against 3.
      if (!name.IsString() || !IsPlainPath(name.AsString())) break;
      names.push_back(name.AsString());
    }
  }
  if (!scenes->IsArray() || names.size() != scenes->Size()) {
    throw ContentFault(fmt::format("{}: field \"scenes\": expected an array of scene names", file));
  }
  return names;
}

// Goes on after a fault to gather as many as it can, in the order found. The build list comes
// first, then the scenes, then the other assets.
std::vector<std::string> Assets::Check() {
  std::vector<std::string> faults;
  std::set<std::string> seen;
  auto add = [&](const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      // Two scenes that use the same damaged asset can bring the same line; it is listed once,
      // where first seen.
      if (seen.insert(line).second) faults.push_back(line);
    }
  };
  if (_folder.empty() || _canonicalFolder.empty()) {
    try {
      // Called only for the fault it throws, which tells a folder that was not given from one that
      // does not exist.
      Locate("build", jsonExtension);
    } catch (const ContentFault& fault) {
      add({fault.what()});
    }
    return faults;
  }

  try {
    for (const std::string& name : ReadBuildList()) {
      std::error_code error;
      if (!fs::is_regular_file(_folder / "scenes" / (name + ".json"), error)) {
        add(
            {fmt::format("build.json: field \"scenes\": expected the names of scene files, but there is no "
                         "scenes/{}.json",
                         name)});
      }
    }
  } catch (const std::exception& error) {
    add({error.what()});
  }

  // A path relative to the folder, without extension, and the extension.
  auto split = [&](const fs::path& file) {
    std::string relative = file.lexically_relative(_folder).generic_string();
    const auto dot = relative.rfind('.');
    const auto slash = relative.rfind('/');
    // A dot in a folder name is no extension: "v1.2/readme" has its last dot before the slash and
    // stays whole, while "data/a.b.json" splits into "data/a.b" and "json".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
      return std::pair(relative, std::string());
    return std::pair(relative.substr(0, dot), relative.substr(dot + 1));
  };
  for (const fs::path& file : FilesBelow(_folder / "scenes")) {
    const auto [path, extension] = split(file);
    if (extension != jsonExtension) continue;
    // A scene for this check alone, gone at the end of each pass. Its name drops the prefix that
    // SceneFaults puts back: "scenes/cave/one" becomes "cave/one".
    Scene scene(*_app, path.substr(std::string_view("scenes/").size()), -1);
    add(SceneFaults(scene));
  }
  // Every other file is an asset: templates, data, materials, clips, and the kinds the loaders know.
  for (const fs::path& file : FilesBelow(_folder)) {
    const auto parts = split(file);
    const std::string& path = parts.first;
    const std::string& extension = parts.second;
    if (path == "build" || path.starts_with("scenes/")) continue;
    const bool loaded =
        extension == jsonExtension ||
        std::any_of(_loaders.begin(), _loaders.end(), [&](const auto& item) { return item.first == extension; });
    // Require rather than LoadAsset, since it gives the faults as separate lines without throwing.
    // What loads well stays cached for later use.
    if (loaded) add(Require(path).faults);
  }
  return faults;
}

}  // namespace Engine
