#pragma once
/// Pointer: the one pointer of the game (mouse or first touch), as it stands this frame.
#include <glm/glm.hpp>
#include <vector>

namespace Engine {

enum class PointerAction { Down, Move, Up };

/// One event from the window or an input script, in screen pixels (origin bottom left).
struct PointerEvent {
  PointerAction action;
  glm::vec2 position;
};

class Pointer {
 public:
  /// Queues an event for the next frame's input stage.
  void Push(const PointerEvent& event) { _queued.push_back(event); }
  /// The input stage: applies the queued events. A press and a release within one frame both count.
  void BeginFrame();

  bool IsDown() const { return _down; }
  bool WentDown() const { return _wentDown; }
  bool WentUp() const { return _wentUp; }
  /// Screen pixels, origin bottom left.
  glm::vec2 Position() const { return _position; }
  /// Where the pointer was when it last went down.
  glm::vec2 PressPosition() const { return _pressPosition; }

  /// The size of the screen in pixels; the game's screen is 1080x1920 unless a test sets another.
  glm::vec2 ScreenSize() const { return _screenSize; }
  void SetScreenSize(glm::vec2 size) { _screenSize = size; }

 private:
  std::vector<PointerEvent> _queued;
  glm::vec2 _position{0, 0};
  glm::vec2 _pressPosition{0, 0};
  glm::vec2 _screenSize{1080, 1920};
  bool _down = false;
  bool _wentDown = false;
  bool _wentUp = false;
};

}  // namespace Engine
