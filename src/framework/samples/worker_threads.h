#pragma once
/// WorkerThreads: threads whose owner went away before their work ended; each is joined when the Application ends,
/// so no thread outlives the program's state and none is waited for in the middle of a frame. One per Application.
#include <thread>
#include <vector>

#include "engine/core/ref.h"

namespace Engine {
class Application;
}

namespace Vexmoor::Lite::Samples {

class WorkerThreads final : public Engine::Object {
 public:
  explicit WorkerThreads(Engine::Application& /*app*/) {}
  ~WorkerThreads() override;

  /// A thread that must touch nothing but what it shares by ownership.
  void Keep(std::thread thread) { _threads.push_back(std::move(thread)); }

 private:
  std::vector<std::thread> _threads;
};

}  // namespace Vexmoor::Lite::Samples
