#include "modules/typewriter/typewriter.h"

#include <cmath>
#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/ui/text_layout.h"

namespace Typewriter {

void Typewriter::Describe(Engine::Type<Typewriter>& type) {
  type.Field("text", &Typewriter::text).Action("Finish", &Typewriter::Finish);
}

void Typewriter::OnLoaded() {
  if (!text) text = GetComponent<Engine::Text>();
}

void Typewriter::Type(std::string content, float charactersPerSecond, std::function<void()> onComplete) {
  text->text = std::move(content);
  _length = Engine::DecodeUtf8(text->text).size();
  _speed = charactersPerSecond;
  _elapsed = 0;
  _onComplete = std::move(onComplete);
  _typing = true;
  Reveal(0);
  if (_length == 0 || !(charactersPerSecond > 0)) Finish();
}

void Typewriter::Finish() {
  if (!_typing) return;
  _typing = false;
  Reveal(_length);
  text->maxVisibleCharacters = -1;
  // Taken out first: the completion may start the next typing.
  std::function<void()> completion = std::exchange(_onComplete, {});
  if (completion) completion();
  onTypingComplete.Raise();
}

void Typewriter::OnFrame() {
  if (!_typing) return;
  _elapsed += DeltaTime();
  const double due = std::floor(static_cast<double>(_elapsed) * _speed);
  if (due >= static_cast<double>(_length)) {
    Finish();
    return;
  }
  Reveal(static_cast<std::size_t>(due));
}

void Typewriter::Reveal(std::size_t characters) {
  _shown = characters;
  text->maxVisibleCharacters = static_cast<int>(characters);
}

}  // namespace Typewriter
