#pragma once
/// EventStrings: the names of the analytics events and their attributes, kept with the analytics package.
#include <string_view>

namespace Vexmoor::Analytics::EventStrings {

inline constexpr std::string_view eventGameStarted = "game_started";
inline constexpr std::string_view eventGameCompleted = "game_completed";
inline constexpr std::string_view eventGameFailed = "game_failed";
inline constexpr std::string_view attrLevelNumber = "level_number";
inline constexpr std::string_view attrScore = "score";
inline constexpr std::string_view attrEventValue = "event_value";
inline constexpr std::string_view attrCustomUserId = "custom_user_id";

}  // namespace Vexmoor::Analytics::EventStrings
