#pragma once
/// TutorialStepBase: one step of a level's tutorial. A concrete step decides what it shows, when its preconditions
/// hold and when it is done, and tells its controller through its two events; it hides itself.
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Ostwick::Tutorial {

class TutorialStepBase : public Engine::Component {
 public:
  /// Raised by the step when it is done.
  Engine::Event<> OnComplete;
  /// Raised by the step when its preconditions have become true.
  Engine::Event<> OnPreconditionsMet;

  /// Once, when the controller is created, for every step in its list.
  virtual void Init() = 0;
  virtual void Show() = 0;
  virtual bool IsPreconditionsMet() = 0;
  virtual void Hide() = 0;
};

}  // namespace Ostwick::Tutorial
