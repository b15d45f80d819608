/*
 * Joins the kept threads one after another, blocking until each has ended.
 */
#include "framework/samples/worker_threads.h"

namespace Vexmoor::Lite::Samples {

WorkerThreads::~WorkerThreads() {
  for (std::thread& thread : _threads) {
    if (thread.joinable()) thread.join();
  }
}

}  // namespace Vexmoor::Lite::Samples
