#include "engine/graphics/debug_lines.h"

#include "engine/scene/application.h"

namespace Engine {

DebugLines::DebugLines(Application& app) : _app(&app) {}

void DebugLines::DrawLine(const Vector3& from, const Vector3& to, const Color& color, float seconds) {
  _lines.push_back(Line{from, to, color, _app->GetTime().TimeAsDouble() + std::max(0.0f, seconds)});
}

void DebugLines::EndFrame() {
  const double now = _app->GetTime().TimeAsDouble();
  // The frame's time has not moved yet: a line of no duration ends now; one still due next frame stays.
  std::erase_if(_lines, [now](const Line& line) { return line.until <= now; });
}

}  // namespace Engine
