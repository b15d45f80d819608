#pragma once
/// MachineAnimationBase: the three steps a converter machine shows while it turns one resource into another
/// (taking the input, processing, giving the output). Each step calls back when it is done; this base shows
/// nothing and never calls back.
#include <functional>

#include "engine/scene/component.h"

namespace Project::Scripts::Project::Generic {

class MachineAnimationBase : public Engine::Component {
 public:
  static void Describe(Engine::Type<MachineAnimationBase>&) {}

  // NOLINTNEXTLINE(performance-unnecessary-value-param): a step keeps its callback; this one shows nothing.
  virtual void InputAnimation(std::function<void()> /*onComplete*/) {}
  // NOLINTNEXTLINE(performance-unnecessary-value-param): a step keeps its callback; this one shows nothing.
  virtual void ProcessAnimation(std::function<void()> /*onComplete*/) {}
  // NOLINTNEXTLINE(performance-unnecessary-value-param): a step keeps its callback; this one shows nothing.
  virtual void OutputAnimation(std::function<void()> /*onComplete*/) {}
};

}  // namespace Project::Scripts::Project::Generic
