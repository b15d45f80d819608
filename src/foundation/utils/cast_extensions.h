#pragma once
/// CastExtensions: tolerant reads of boxed values (std::any), texts of items, and copies of sequences and
/// dictionaries into new containers.
#include <any>
#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/text.h"

namespace Vexmoor::Utils::CastExtensions {

/// Reads an int from value when it holds an int, or the low 32 bits (two's complement) when it holds a 64-bit
/// integer; otherwise intValue is -1 and the result false. Other integer widths and texts of digits do not convert.
bool TryUnboxToInt(const std::any& value, int& intValue);
/// Reads a float, or a double rounded to the nearest float; otherwise floatValue is -1 and the result false.
bool TryUnboxToFloat(const std::any& value, float& floatValue);
/// Reads a bool; otherwise booleanValue is false and the result false.
bool TryUnboxToBoolean(const std::any& value, bool& booleanValue);
/// A held text (std::string, std::string_view or const char*) is read as it is, and an empty value as absent, both
/// with true; anything else gives the empty text and false.
bool TryCastToString(const std::any& value, std::optional<std::string>& stringValue);

/// 1 for true, 0 for false.
constexpr int ToInt(bool b) { return b ? 1 : 0; }

/// The text of a boxed value: "null" when empty, else the text of the int, 64-bit integer, float, double, bool,
/// char or text it holds, else the name of the held type.
std::string ToText(const std::any& value);

namespace Detail {

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

/// Handles that may be empty and show what they point at: raw and smart pointers and Refs.
template <typename T>
concept PointerLike = std::is_pointer_v<T> || requires(const T& handle) {
  static_cast<bool>(handle);
  *handle;
  { handle == nullptr } -> std::convertible_to<bool>;
};

template <typename T>
concept Streamable = requires(std::ostream& out, const T& value) {
  out << value;
};

}  // namespace Detail

/// Whether item stands for nothing: an empty optional, std::any or handle, a null pointer, or nullptr itself.
/// A Ref whose target has been destroyed is absent too.
template <typename T>
bool IsAbsent(const T& item) {
  if constexpr (std::is_same_v<T, std::nullptr_t>) {
    return true;
  } else if constexpr (Detail::IsOptional<T>::value || std::is_same_v<T, std::any>) {
    return !item.has_value();
  } else if constexpr (Detail::PointerLike<T>) {
    return !static_cast<bool>(item);
  } else {
    return false;
  }
}

/// An item's text: "null" when it is absent; texts as they are; "True" or "False"; numbers in the engine's
/// locale-free forms ("1.5", "0.1"); what a handle points at; a type's TextForm; an engine object's name as log lines
/// give it; a type's stream output; else its type's name. Enumerations are written as their underlying number.
template <typename T>
std::string ToText(const T& item) {
  if (IsAbsent(item)) {
    return "null";
  }
  if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(item));
  } else if constexpr (Detail::IsOptional<T>::value || Detail::PointerLike<T>) {
    return ToText(*item);
  } else if constexpr (std::is_same_v<T, bool>) {
    return Engine::FormatBool(item);
  } else if constexpr (std::is_same_v<T, char>) {
    return std::string(1, item);
  } else if constexpr (std::is_floating_point_v<T>) {
    return sizeof(T) == sizeof(float) ? Engine::FormatFloat(static_cast<float>(item))
                                      : Engine::FormatDouble(static_cast<double>(item));
  } else if constexpr (std::is_signed_v<T> && std::is_integral_v<T>) {
    return Engine::FormatInteger(item);
  } else if constexpr (std::is_unsigned_v<T> && std::is_integral_v<T>) {
    return std::to_string(item);
  } else if constexpr (std::is_enum_v<T>) {
    return ToText(static_cast<std::underlying_type_t<T>>(item));
  } else if constexpr (Engine::HasTextForm<T>) {
    return std::string(Engine::TextForm<T>::Of(item));
  } else if constexpr (std::is_base_of_v<Engine::Object, T>) {
    return item.DebugName();
  } else if constexpr (Detail::Streamable<T>) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << item;
    return out.str();
  } else {
    return Engine::TypeName<T>();
  }
}

/// A text for every item of enumerable, "null" for an absent one; lazy, reading the source again on every walk.
/// A temporary source is kept inside the result.
template <std::ranges::viewable_range R>
requires std::ranges::input_range<R>
auto ToStringSequence(R&& enumerable) {
  return std::views::transform(std::forward<R>(enumerable), [](const auto& item) { return ToText(item); });
}

/// A new list of the items of enumerable (any range, arrays included), read once now; later changes to the source
/// do not show in it.
template <std::ranges::input_range R>
std::vector<std::ranges::range_value_t<R>> ToSequence(R&& enumerable) {
  std::vector<std::ranges::range_value_t<R>> items;
  if constexpr (std::ranges::sized_range<R>) items.reserve(std::ranges::size(enumerable));
  for (auto&& item : enumerable) items.emplace_back(std::forward<decltype(item)>(item));
  return items;
}

namespace Detail {
[[noreturn]] void ThrowDuplicateKey(const std::string& keyText);

template <typename T>
concept PairLike = requires(T pair) {
  pair.first;
  pair.second;
};
}  // namespace Detail

/// Each key's text mapped to its value's text ("null" for an absent value). Throws std::invalid_argument when two
/// keys have the same text.
template <std::ranges::input_range D>
requires Detail::PairLike<std::ranges::range_value_t<D>> std::map<std::string, std::string> ToStringDictionary(
    const D& dictionary) {
  std::map<std::string, std::string> texts;
  for (const auto& [key, value] : dictionary) {
    std::string keyText = ToText(key);
    if (texts.contains(keyText)) Detail::ThrowDuplicateKey(keyText);
    texts.emplace(std::move(keyText), ToText(value));
  }
  return texts;
}

/// A new, writable map with the same keys and values as readonlyDictionary (a map, or any range of key-value pairs).
/// Throws std::invalid_argument when a key comes twice.
template <std::ranges::input_range D>
requires Detail::PairLike<std::ranges::range_value_t<D>>
auto ToDictionary(const D& readonlyDictionary) {
  using Pair = std::ranges::range_value_t<D>;
  std::map<std::remove_const_t<decltype(Pair::first)>, std::remove_const_t<decltype(Pair::second)>> copy;
  for (const auto& [key, value] : readonlyDictionary) {
    if (!copy.emplace(key, value).second) Detail::ThrowDuplicateKey(ToText(key));
  }
  return copy;
}

}  // namespace Vexmoor::Utils::CastExtensions
