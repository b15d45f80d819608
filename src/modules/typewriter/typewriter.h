#pragma once
/// Typewriter: reveals the text beside it a character at a time, at a speed the caller gives, and tells when the
/// whole text is out; a caller may finish the typing at once.
#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace Typewriter {

class Typewriter : public Engine::Component {
 public:
  static void Describe(Engine::Type<Typewriter>& type);

  /// The text typed into; the first text of its own object when content names none.
  Engine::Ref<Engine::Text> text;

  /// Raised each time a typing ends with the whole text shown, after the completion of that typing.
  Engine::Event<> onTypingComplete;

  /// Puts content in the text with nothing of it shown, then reveals charactersPerSecond characters (line breaks
  /// count) every second of game time. onComplete, which may be empty, runs once, when the last one shows. Content
  /// without characters, or a speed that is not above 0, shows at once. A typing still running is replaced without its
  /// completion.
  void Type(std::string content, float charactersPerSecond, std::function<void()> onComplete = {});
  /// Shows the whole text now and runs the typing's completion; nothing when no typing runs.
  void Finish();

  bool IsTyping() const { return _typing; }
  /// Characters shown of the text being typed.
  std::size_t Shown() const { return _shown; }
  /// Characters of the text being typed, or last typed.
  std::size_t Length() const { return _length; }

 protected:
  void OnLoaded() override;

 private:
  void OnFrame() override;
  void Reveal(std::size_t characters);

  bool _typing = false;
  float _speed = 0;
  /// Seconds since the typing started.
  float _elapsed = 0;
  std::size_t _shown = 0;
  std::size_t _length = 0;
  std::function<void()> _onComplete;
};

}  // namespace Typewriter
