#pragma once
/// PlayerUtils: build-symbol helpers for authoring; the running game has no build symbols to change.
#include <string_view>

namespace Ostwick::PlayerUtils {

constexpr bool IsDefineDirectiveExists(std::string_view) { return true; }
constexpr void SetDefineDirective(std::string_view) {}
constexpr void RemoveDefineDirective(std::string_view) {}

}  // namespace Ostwick::PlayerUtils
