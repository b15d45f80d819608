#pragma once
/// FloatingImageText: a floating label with a text and an optional icon, taken from a pool for each use.
#include <functional>
#include <string>

#include "engine/graphics/texture.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "modules/injection/memory_pool.h"
#include "shell/floating/floating_item.h"

namespace UI::Floating {

class FloatingImageText : public FloatingItem {
 public:
  class Pool;

  static void Describe(Engine::Type<FloatingImageText>& type);

  Engine::Ref<Engine::Text> targetTextMesh;
  /// The icon; its object is hidden while there is no sprite.
  Engine::Ref<Engine::UiImage> targetImage;

  /// Floats the label from startPos (world) for time seconds showing value and, when given, sprite as its icon;
  /// calls onComplete (when set) once it has ended.
  virtual void Initialization(const Engine::Vector3& startPos, float time, std::function<void()> onComplete,
                              std::string value, Engine::Ref<Engine::Texture> sprite);

 protected:
  void OnFrame() override;
  /// Called every frame after the label has been turned; for labels that change their text as they float.
  virtual void UpdateFloatingText() {}
};

/// Idle labels, handed out again; a new one is made from the template whenever every one is floating.
class FloatingImageText::Pool final : public Injection::MemoryPool<FloatingImageText> {};

}  // namespace UI::Floating
