#pragma once
/// DebugLines: lines in the world drawn by every camera over the scene, for seeing what code computes; a service of
/// the Application. A line lasts one frame, or as many seconds of game time as it is given.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Engine {

class Application;

class DebugLines final : public Object {
 public:
  struct Line {
    Vector3 from;
    Vector3 to;
    Color color;
    double until;  ///< Game time (seconds) after which it goes; a line of no duration goes after one frame.
  };

  explicit DebugLines(Application& app);

  void DrawLine(const Vector3& from, const Vector3& to, const Color& color = Color::White, float seconds = 0);
  void DrawRay(const Vector3& from, const Vector3& direction, const Color& color = Color::White, float seconds = 0) {
    DrawLine(from, from + direction, color, seconds);
  }
  const std::vector<Line>& Lines() const { return _lines; }
  /// After the frame is drawn: lines whose time is over go.
  void EndFrame();

 private:
  Application* _app;
  std::vector<Line> _lines;
};

}  // namespace Engine
