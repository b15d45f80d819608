#pragma once
// Each file of the data folder as the game saves it and as a fresh start reads it back, with a fault-injecting file
// system, for the tests that fail or stop a save part-way.
#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <tuple>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "framework/analytics/sdk/service_call_log.h"
#include "framework/register_types.h"
#include "framework/save/save_system_json.h"
#include "tests/support/harness.h"

namespace Robustness {

/// The kinds of operation a save is made of.
enum class Operation { Open, Write, Sync, Rename };

inline const char* ToString(Operation operation) {
  switch (operation) {
    case Operation::Open: return "open";
    case Operation::Write: return "write";
    case Operation::Sync: return "sync";
    case Operation::Rename: return "rename";
  }
  return "?";
}

inline void PrintTo(Operation operation, std::ostream* out) { *out << ToString(operation); }

/// The real file system, but for the nth operation of one kind, which fails once or from then on.
class FaultyFileSystem : public Engine::PosixFileSystem {
 public:
  /// Counting from now, the nth operation of the kind (from 1) fails with error; forGood: every later one too.
  void Fail(Operation operation, int nth, bool forGood, int error = EIO) {
    Count();
    _fault = Fault{operation, nth, forGood, error};
  }
  /// No more faults; the counts start again.
  void Heal() {
    Count();
    _fault.reset();
  }
  /// The counts start again.
  void Count() {
    _counts = {};
    _failures = 0;
  }
  int Counted(Operation operation) const { return _counts[static_cast<int>(operation)]; }
  int Failures() const { return _failures; }

  std::error_code Open(const std::filesystem::path& path, OpenFor purpose, int& descriptor) override {
    if (const auto error = Hit(Operation::Open)) return error;
    return PosixFileSystem::Open(path, purpose, descriptor);
  }
  std::error_code Write(int descriptor, std::string_view bytes) override {
    if (const auto error = Hit(Operation::Write)) {
      // A full disk takes part of the bytes before it refuses; the refusal is what the caller hears.
      std::ignore = PosixFileSystem::Write(descriptor, bytes.substr(0, bytes.size() / 2));
      return error;
    }
    return PosixFileSystem::Write(descriptor, bytes);
  }
  std::error_code Sync(int descriptor) override {
    if (const auto error = Hit(Operation::Sync)) return error;
    return PosixFileSystem::Sync(descriptor);
  }
  std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (const auto error = Hit(Operation::Rename)) return error;
    return PosixFileSystem::Rename(from, to);
  }

 private:
  struct Fault {
    Operation operation;
    int nth;
    bool forGood;
    int error;
  };

  std::error_code Hit(Operation operation) {
    const int count = ++_counts[static_cast<int>(operation)];
    if (!_fault || _fault->operation != operation) return {};
    if (count == _fault->nth || (_fault->forGood && count > _fault->nth)) {
      ++_failures;
      return {_fault->error, std::generic_category()};
    }
    return {};
  }

  std::optional<Fault> _fault;
  std::array<int, 4> _counts = {};
  int _failures = 0;
};

/// What generation g of the saved data holds under "name": long enough that a save takes a while to write.
inline std::string NameOf(std::int64_t generation) {
  return "generation " + std::to_string(generation) + " " + std::string(3000, static_cast<char>('a' + generation % 26));
}

/// One file of the data folder: how the game saves a generation of its data, and what a start finds there.
struct StoredFile {
  std::string name;
  /// Saves generation g of the data over whatever the file held, writing at once.
  std::function<void(Engine::Application&, int g)> save;
  /// The generation the file holds, nothing when it holds none; a test failure for anything not whole.
  std::function<std::optional<std::int64_t>(Engine::Application&)> load;
};

/// The generation in a level and a name, or a failure when the two are of different generations.
inline std::optional<std::int64_t> Whole(const std::string& file, std::optional<std::int64_t> level,
                                         const std::optional<std::string>& name) {
  if (!level && !name) return std::nullopt;
  if (!level || !name || *name != NameOf(*level)) {
    ADD_FAILURE() << file << " holds a level and a name of different saves";
    return std::nullopt;
  }
  return level;
}

/// A save store made as the framework makes it, and loaded.
inline std::unique_ptr<Vexmoor::Lite::Utils::SaveSystemJson> SaveStore(Engine::Application& app,
                                                                       const std::string& name, bool hashed) {
  auto store = std::make_unique<Vexmoor::Lite::Utils::SaveSystemJson>(app, name, hashed, 1.0f, hashed);
  store->InitSaveData();
  return store;
}

inline StoredFile SaveStoreFile(const std::string& name, bool hashed) {
  using Vexmoor::Lite::Utils::SaveMode;
  return {name,
          [name, hashed](Engine::Application& app, int g) {
            auto store = SaveStore(app, name, hashed);
            store->SetValue<int>("level", g, SaveMode::Skip);
            store->SetValue<std::string>("name", NameOf(g), SaveMode::Skip);
            store->SaveData(SaveMode::Force);
          },
          [name, hashed](Engine::Application& app) {
            auto store = SaveStore(app, name, hashed);
            if (!store->HasKey("level") && !store->HasKey("name")) return std::optional<std::int64_t>();
            return Whole(name, store->GetValue<int>("level", -1), store->GetValue<std::string>("name", ""));
          }};
}

/// Every file the game keeps in its data folder.
inline std::vector<StoredFile> StoredFiles() {
  std::vector<StoredFile> files;
  files.push_back({"preferences.json",
                   [](Engine::Application& app, int g) {
                     app.GetPreferences().SetInt("level", g);
                     app.GetPreferences().SetString("name", NameOf(g));
                     app.GetPreferences().Save();
                   },
                   [](Engine::Application& app) {
                     const auto& preferences = app.GetPreferences();
                     if (!preferences.HasKey("level") && !preferences.HasKey("name")) {
                       return std::optional<std::int64_t>();
                     }
                     return Whole("preferences.json", preferences.GetInt("level", -1),
                                  preferences.GetString("name", ""));
                   }});
  files.push_back({"records.json",
                   [](Engine::Application& app, int g) {
                     app.Records().Save("level", "Int", Engine::Value(g));
                     app.Records().Save("name", "Text", Engine::Value(NameOf(g)));
                     app.Records().Flush();
                   },
                   [](Engine::Application& app) {
                     const auto level = app.Records().Load("level");
                     const auto name = app.Records().Load("name");
                     return Whole("records.json", level ? std::optional(level->value.AsInteger()) : std::nullopt,
                                  name ? std::optional(name->value.AsString()) : std::nullopt);
                   }});
  // The progress store with its digest side file, and the analytics store without.
  files.push_back(SaveStoreFile("SaveData", true));
  files.push_back(SaveStoreFile("Analytics", false));
  files.push_back({"analytics.jsonl",
                   [](Engine::Application& app, int g) {
                     Engine::Value arguments = Engine::Value::Object();
                     arguments["level"] = g;
                     arguments["name"] = NameOf(g);
                     app.Service<Vexmoor::Analytics::Sdk::ServiceCallLog>().Note("Test", "Save", std::move(arguments));
                   },
                   [](Engine::Application& app) {
                     const auto path = app.Device().DataFolder() / "analytics.jsonl";
                     const std::string text = Engine::ReadFile(path).value_or("");
                     std::optional<std::int64_t> last;
                     std::size_t start = 0;
                     while (start < text.size()) {
                       const std::size_t end = text.find('\n', start);
                       if (end == std::string::npos) {
                         ADD_FAILURE() << "analytics.jsonl ends in a line cut short";
                         break;
                       }
                       try {
                         const Engine::Value line = Engine::ParseJson(text.substr(start, end - start), "line");
                         const auto level =
                             Whole("analytics.jsonl", line.At("level").AsInteger(), line.At("name").AsString());
                         if (last && level && *level <= *last) ADD_FAILURE() << "analytics.jsonl is out of order";
                         last = level;
                       } catch (const std::exception& fault) {
                         ADD_FAILURE() << "analytics.jsonl holds a broken line: " << fault.what();
                       }
                       start = end + 1;
                     }
                     return last;
                   }});
  return files;
}

/// An application on dataFolder with the framework's types, as the game starts.
inline std::unique_ptr<Engine::Application> Start(const std::filesystem::path& dataFolder,
                                                  Engine::FileSystem* fileSystem = nullptr) {
  Engine::ApplicationOptions options;
  options.dataFolder = dataFolder;
  options.assetsFolder = Testing::ShippedAssets();
  options.echoLog = false;
  options.keepLog = true;
  options.fileSystem = fileSystem;
  auto app = std::make_unique<Engine::Application>(std::move(options));
  Vexmoor::RegisterTypes(app->Types());
  return app;
}

/// The lines logged at level or worse.
inline std::vector<std::string> LoggedAtLeast(Engine::Application& app, Engine::LogLevel level) {
  std::vector<std::string> lines;
  for (const auto& line : app.GetLog().Lines()) {
    if (line.level >= level) lines.push_back(line.text);
  }
  return lines;
}

/// Files set aside as unreadable.
inline std::vector<std::string> SetAside(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".corrupt") names.push_back(entry.path().filename().string());
  }
  return names;
}

}  // namespace Robustness
