#pragma once
/// SequenceSamples: shows the sequence, query and cast helpers on a small list of boxed numbers with an absent
/// item, writing each step's result to the log.
#include "engine/scene/component.h"

namespace Vexmoor::Utils::Samples {

class SequenceSamples : public Engine::Component {
 public:
  static void Describe(Engine::Type<SequenceSamples>&) {}

 private:
  void OnStart() override;
};

}  // namespace Vexmoor::Utils::Samples
