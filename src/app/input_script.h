#pragma once
/// InputScript: pointer events read from a file, one a line ("FRAME down|move|up X Y"), fed in at their frames.
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/device/pointer.h"

namespace Skarvel::App {

class InputScript {
 public:
  struct Entry {
    std::int64_t frame;
    Engine::PointerEvent event;
  };

  /// Throws std::runtime_error "FILE:LINE: what was expected" for a line that is not an event. X and Y are
  /// screen points of a 1080x1920 screen; blank lines and lines starting with # are skipped.
  static InputScript Parse(std::string_view text, std::string_view sourceName);
  static InputScript Load(const std::filesystem::path& path);

  /// Pushes the events of this frame (counted from 1) to pointer, scaled from 1080x1920 to its screen.
  void Feed(std::int64_t frame, Engine::Pointer& pointer);
  const std::vector<Entry>& Entries() const { return _entries; }

 private:
  std::vector<Entry> _entries;
  std::size_t _next = 0;
};

}  // namespace Skarvel::App
