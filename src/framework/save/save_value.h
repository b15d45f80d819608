#pragma once
/// SaveValue<T>: how a value of type T is kept in a save store, as the JSON text of the value. Flags, whole numbers
/// and dates are value types; texts, byte arrays, described structs, lists and polymorphic values held by
/// unique_ptr are reference types, and std::optional of a reference type may also hold null.
#include <concepts>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/digest.h"
#include "engine/core/json.h"
#include "engine/core/value.h"
#include "engine/scene/type.h"

namespace Vexmoor::Lite::Utils {

/// Thrown when a stored text does not hold a value of the type asked for.
class SaveValueError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

/// The member that names a value's type where it differs from the type the value is declared as.
inline constexpr std::string_view typeNameKey = "$type";

/// The types a value declared as B may also be, in stored texts: specialise with `using Types = SaveTypeList<...>`.
/// A type name in a stored text selects only among B and these.
template <typename... D>
struct SaveTypeList {};
template <typename B>
struct SaveSubtypes {
  using Types = SaveTypeList<>;
};

template <typename T>
struct SaveValue;

template <>
struct SaveValue<bool> {
  static constexpr bool reference = false;
  static std::string Name() { return "bool"; }
  static Engine::Value Write(bool value) { return value; }
  static bool Read(const Engine::Value& value);
};

template <>
struct SaveValue<int> {
  static constexpr bool reference = false;
  static std::string Name() { return "int"; }
  static Engine::Value Write(int value) { return value; }
  static int Read(const Engine::Value& value);
};

/// An ISO 8601 text with as many fraction digits as needed and the zone the value carries.
template <>
struct SaveValue<Engine::DateTime> {
  static constexpr bool reference = false;
  static std::string Name() { return "DateTime"; }
  static Engine::Value Write(const Engine::DateTime& value) { return value.ToIso8601(); }
  static Engine::DateTime Read(const Engine::Value& value);
};

template <>
struct SaveValue<std::string> {
  static constexpr bool reference = true;
  static std::string Name() { return "string"; }
  static Engine::Value Write(const std::string& value) { return value; }
  static std::string Read(const Engine::Value& value);
};

/// Standard Base64.
template <>
struct SaveValue<Engine::Bytes> {
  static constexpr bool reference = true;
  static std::string Name() { return "bytes"; }
  static Engine::Value Write(const Engine::Bytes& value) { return Engine::Base64Encode(value); }
  static Engine::Bytes Read(const Engine::Value& value);
};

namespace Detail {

/// Reads content values strictly: any fault is a SaveValueError, and references are refused.
class StrictContext final : public Engine::LoadContext {
 public:
  [[noreturn]] void Fail(std::string_view expected) const override;
  void Reference(const Engine::Value&, Engine::ReferenceRequest) override { Fail("no references"); }
  Engine::TypeRegistry& Types() override { Fail("no references"); }
};

template <typename T>
concept ContentValue = requires(T& field, const Engine::Value& value, Engine::LoadContext& context) {
  Engine::FieldCodec<T>::Read(field, value, context);
  { Engine::FieldCodec<T>::Write(field) } -> std::convertible_to<Engine::Value>;
};

template <typename T>
T ReadContent(const Engine::Value& value) {
  StrictContext context;
  T read{};
  Engine::FieldCodec<T>::Read(read, value, context);
  return read;
}

}  // namespace Detail

/// Described structs: JSON objects of their fields.
template <Engine::DescribedStruct T>
struct SaveValue<T> {
  static constexpr bool reference = true;
  static std::string Name() { return Engine::TypeName<T>(); }
  static Engine::Value Write(const T& value) { return Engine::FieldCodec<T>::Write(value); }
  static T Read(const Engine::Value& value) { return Detail::ReadContent<T>(value); }
};

/// Lists of what content may hold: JSON arrays.
template <typename T>
requires Detail::ContentValue<std::vector<T>>
struct SaveValue<std::vector<T>> {
  static constexpr bool reference = true;
  static std::string Name() { return Engine::TypeName<std::vector<T>>(); }
  static Engine::Value Write(const std::vector<T>& value) { return Engine::FieldCodec<std::vector<T>>::Write(value); }
  static std::vector<T> Read(const Engine::Value& value) { return Detail::ReadContent<std::vector<T>>(value); }
};

/// A value of B or of one of SaveSubtypes<B>; null when empty. A value of another type is named by typeNameKey.
template <typename B>
requires Engine::DescribedStruct<B> && std::has_virtual_destructor_v<B>
struct SaveValue<std::unique_ptr<B>> {
  static constexpr bool reference = true;
  static std::string Name() { return Engine::TypeName<B>(); }
  static bool IsNull(const std::unique_ptr<B>& value) { return value == nullptr; }

  static Engine::Value Write(const std::unique_ptr<B>& value) {
    if (!value) return nullptr;
    if (typeid(*value) == typeid(B)) {
      if constexpr (!std::is_abstract_v<B>) return Engine::FieldCodec<B>::Write(*value);
    }
    std::optional<Engine::Value> written;
    WriteAs(*value, written, typename SaveSubtypes<B>::Types{});
    if (!written) {
      throw SaveValueError("A " + Engine::TypeName(typeid(*value)) + " cannot be saved as a " + Name() +
                           ": it is not one of its saved subtypes");
    }
    return *written;
  }

  static std::unique_ptr<B> Read(const Engine::Value& value) {
    if (value.IsNull()) return nullptr;
    if (!value.IsObject()) throw SaveValueError("expected an object for a " + Name());
    const Engine::Value* named = value.Find(typeNameKey);
    if (named == nullptr) {
      if constexpr (std::is_abstract_v<B>) {
        throw SaveValueError("expected the name of a " + Name() + "'s type");
      } else {
        return std::make_unique<B>(Detail::ReadContent<B>(value));
      }
    }
    if (!named->IsString()) throw SaveValueError("expected a type name in \"$type\"");
    Engine::Value fields = value;
    fields.Erase(typeNameKey);
    std::unique_ptr<B> read;
    if constexpr (!std::is_abstract_v<B>) {
      if (named->AsString() == Engine::TypeName<B>()) read = std::make_unique<B>(Detail::ReadContent<B>(fields));
    }
    if (!read) ReadAs(named->AsString(), fields, read, typename SaveSubtypes<B>::Types{});
    if (!read) throw SaveValueError("\"" + named->AsString() + "\" is not a type that a " + Name() + " may be");
    return read;
  }

 private:
  template <typename... D>
  static void WriteAs(const B& value, std::optional<Engine::Value>& written, SaveTypeList<D...>) {
    (
        [&] {
          if (!written && typeid(value) == typeid(D)) {
            Engine::Value object = Engine::Value::Object();
            object[typeNameKey] = Engine::TypeName<D>();
            Engine::Value fields = Engine::FieldCodec<D>::Write(static_cast<const D&>(value));
            for (auto& [key, member] : fields.Members()) object[key] = std::move(member);
            written = std::move(object);
          }
        }(),
        ...);
  }
  template <typename... D>
  static void ReadAs(const std::string& name, const Engine::Value& fields, std::unique_ptr<B>& read,
                     SaveTypeList<D...>) {
    static_assert((std::derived_from<D, B> && ...), "a saved subtype derives from its declared type");
    (
        [&] {
          if (!read && name == Engine::TypeName<D>()) read = std::make_unique<D>(Detail::ReadContent<D>(fields));
        }(),
        ...);
  }
};

/// A reference value that may also be null.
template <typename T>
requires SaveValue<T>::reference struct SaveValue<std::optional<T>> {
  static constexpr bool reference = true;
  static std::string Name() { return SaveValue<T>::Name(); }
  static bool IsNull(const std::optional<T>& value) { return !value.has_value(); }
  static Engine::Value Write(const std::optional<T>& value) {
    return value ? SaveValue<T>::Write(*value) : Engine::Value();
  }
  static std::optional<T> Read(const Engine::Value& value) {
    if (value.IsNull()) return std::nullopt;
    return SaveValue<T>::Read(value);
  }
};

/// Whether a value of T is null: only nullable reference types have one.
template <typename T>
bool IsNullValue(const T& value) {
  if constexpr (requires { SaveValue<T>::IsNull(value); }) {
    return SaveValue<T>::IsNull(value);
  } else {
    return false;
  }
}

/// The JSON text that stores value.
template <typename T>
std::string WriteSaveValue(const T& value) {
  return Engine::WriteJson(SaveValue<T>::Write(value));
}

/// The value a stored text holds, by the rules of a typed read: a value type that cannot be read gives the default;
/// a reference type gives the default for a null or unreadable text, unless the default is null too, when a null
/// text raises std::runtime_error and an unreadable one raises what reading it raised.
template <typename T>
T ReadSaveValue(std::string_view text, T defaultValue) {
  Engine::Value parsed;
  try {
    parsed = Engine::ParseJson(text, "saved value");
  } catch (const std::exception&) {
    if (!SaveValue<T>::reference || !IsNullValue(defaultValue)) return defaultValue;
    throw;
  }
  if constexpr (!SaveValue<T>::reference) {
    try {
      return SaveValue<T>::Read(parsed);
    } catch (const std::exception&) {
      return defaultValue;
    }
  } else {
    if (parsed.IsNull()) {
      if (!IsNullValue(defaultValue)) return defaultValue;
      throw std::runtime_error("Trying to get value of type " + SaveValue<T>::Name() +
                               " from save system. The saved value and default value was null");
    }
    try {
      return SaveValue<T>::Read(parsed);
    } catch (const std::exception&) {
      if (!IsNullValue(defaultValue)) return defaultValue;
      throw;
    }
  }
}

}  // namespace Vexmoor::Lite::Utils
