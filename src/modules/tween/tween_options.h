#pragma once
/// The choices content may make for a tween besides its ease: how it loops and how it turns.
#include <array>
#include <string_view>
#include <utility>

namespace Tweening {

/// What each loop after the first does.
enum class LoopType {
  Restart,      ///< Starts again from the start value.
  Yoyo,         ///< Plays back the other way, every second loop backwards.
  Incremental,  ///< Goes on from where the last loop ended, by the same change again.
};

/// How a rotation tween gets from its start to its end.
enum class RotateMode {
  Shortest,      ///< The short way round, never more than half a turn.
  Beyond360,     ///< Each Euler angle moves on its own, so 360 degrees is a whole turn.
  LocalAxisAdd,  ///< The angles are a turn to add about the object's own axes.
  WorldAxisAdd,  ///< The angles are a turn to add about the world's axes.
};

}  // namespace Tweening

namespace Engine {
template <typename E>
struct EnumNames;

template <>
struct EnumNames<Tweening::LoopType> {
  using E = Tweening::LoopType;
  static constexpr std::array<std::pair<E, std::string_view>, 3> values{
      {{E::Restart, "Restart"}, {E::Yoyo, "Yoyo"}, {E::Incremental, "Incremental"}}};
};

template <>
struct EnumNames<Tweening::RotateMode> {
  using E = Tweening::RotateMode;
  static constexpr std::array<std::pair<E, std::string_view>, 4> values{{{E::Shortest, "Shortest"},
                                                                         {E::Beyond360, "Beyond360"},
                                                                         {E::LocalAxisAdd, "LocalAxisAdd"},
                                                                         {E::WorldAxisAdd, "WorldAxisAdd"}}};
};
}  // namespace Engine
