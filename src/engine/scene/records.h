#pragma once
/// Typed records: values of described types kept under a key in the application's record store.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/application.h"

namespace Engine {

namespace Detail {
/// Reads a stored value with no references allowed; any fault throws ContentFault.
class RecordContext final : public LoadContext {
 public:
  RecordContext(std::string key, TypeRegistry& types) : _key(std::move(key)), _types(&types) {}
  [[noreturn]] void Fail(std::string_view expected) const override {
    throw ContentFault("record \"" + _key + "\": expected " + std::string(expected));
  }
  void Reference(const Value&, ReferenceRequest) override { Fail("no references in a record"); }
  TypeRegistry& Types() override { return *_types; }

 private:
  std::string _key;
  TypeRegistry* _types;
};
}  // namespace Detail

/// The name a record of type T is stored under: the type's full name, and "T[]" for a list of T, so that the
/// name does not depend on how the standard library spells its containers.
template <typename T>
struct RecordName {
  static std::string Get() { return TypeName<T>(); }
};
template <typename T>
struct RecordName<std::vector<T>> {
  static std::string Get() { return RecordName<T>::Get() + "[]"; }
};
template <typename T>
std::string RecordTypeName() {
  return RecordName<T>::Get();
}

/// Stores value under key; it reaches the disk within a second, and at once on a scene switch, focus loss and quit.
template <typename T>
void SaveRecord(Application& app, std::string_view key, const T& value) {
  app.Records().Save(key, RecordTypeName<T>(), FieldCodec<T>::Write(value));
}

/// The record under key, or nothing when there is none. A record of another type or shape is logged as an
/// error, kept under KEY.corrupt, and counts as absent.
template <typename T>
std::optional<T> LoadRecord(Application& app, std::string_view key) {
  auto record = app.Records().Load(key);
  if (!record) return std::nullopt;
  try {
    if (record->type != RecordTypeName<T>()) {
      throw ContentFault("record \"" + std::string(key) + "\": expected a " + RecordTypeName<T>() + ", found a " +
                         record->type);
    }
    Detail::RecordContext context{std::string(key), app.Types()};
    T value{};
    FieldCodec<T>::Read(value, record->value, context);
    return value;
  } catch (const std::exception& error) {
    Log::Error("{}; it is kept as \"{}.corrupt\"", error.what(), key);
    app.Records().Save(std::string(key) + ".corrupt", record->type, record->value);
    app.Records().Delete(key);
    return std::nullopt;
  }
}

}  // namespace Engine
