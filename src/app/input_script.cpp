/*
 * Turns a text of timed pointer events into a list and replays it into the engine's pointer. Load
 * reads the file and passes its text to Parse, which throws at the first bad line, so no partly
 * read script is ever returned. Feed then walks the entries once, keeping its place in _next, and
 * relies on the frame order that Parse enforces.
 */
#include "app/input_script.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/core/files.h"

namespace Skarvel::App {

namespace {

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
    std::size_t end = at;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
    if (end > at) words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

// The whole word must be consumed, so "12x" fails instead of giving 12.
template <typename T>
bool ParseNumber(std::string_view word, T& value) {
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  return error == std::errc() && end == word.data() + word.size();
}

}  // namespace

InputScript InputScript::Parse(std::string_view text, std::string_view sourceName) {
  InputScript script;
  int lineNumber = 0;
  std::int64_t lastFrame = 0;
  while (!text.empty()) {
    ++lineNumber;
    const auto newline = text.find('\n');
    const std::string_view line = text.substr(0, newline);
    // The last line may lack a newline; npos + 1 would wrap to 0 and read the same text forever.
    text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
    const auto words = Words(line);
    if (words.empty() || words[0].starts_with('#')) continue;
    auto fail = [&](std::string_view what) {
      throw std::runtime_error(fmt::format("{}:{}: {}", sourceName, lineNumber, what));
    };
    if (words.size() != 4) fail("expected FRAME down|move|up X Y");
    Entry entry{};
    if (!ParseNumber(words[0], entry.frame) || entry.frame < 1) fail("expected a frame number of 1 or more");
    // Equal frames pass, so one frame can carry several events, fed in file order.
    if (entry.frame < lastFrame) fail("frames must not go backwards");
    lastFrame = entry.frame;
    if (words[1] == "down") {
      entry.event.action = Engine::PointerAction::Down;
    } else if (words[1] == "move") {
      entry.event.action = Engine::PointerAction::Move;
    } else if (words[1] == "up") {
      entry.event.action = Engine::PointerAction::Up;
    } else {
      fail(fmt::format("expected down, move or up, not \"{}\"", words[1]));
    }
    float x = 0;
    float y = 0;
    if (!ParseNumber(words[2], x) || !ParseNumber(words[3], y)) fail("expected X and Y as numbers");
    // Written as a negated range so that NaN, which from_chars accepts, is refused too.
    if (!(x >= 0 && x <= 1080 && y >= 0 && y <= 1920)) fail("expected X from 0 to 1080 and Y from 0 to 1920");
    entry.event.position = {x, y};
    script._entries.push_back(entry);
  }
  return script;
}

InputScript InputScript::Load(const std::filesystem::path& path) {
  auto text = Engine::ReadFile(path);
  if (!text) throw std::runtime_error(path.string() + ": cannot be read");
  return Parse(*text, path.string());
}

void InputScript::Feed(std::int64_t frame, Engine::Pointer& pointer) {
  // Scripts use a 1080 by 1920 space; on a 540 by 960 screen, (540, 960) becomes (270, 480).
  const glm::vec2 scale = pointer.ScreenSize() / glm::vec2(1080, 1920);
  // Entries of frames already passed are delivered too, so a skipped frame number loses no events.
  while (_next < _entries.size() && _entries[_next].frame <= frame) {
    Engine::PointerEvent event = _entries[_next].event;
    event.position *= scale;
    pointer.Push(event);
    ++_next;
  }
}

}  // namespace Skarvel::App
