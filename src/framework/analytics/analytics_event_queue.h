#pragma once
/// AnalyticsEventQueue: the reports that wait for the analytics providers and for consent, oldest first. One per
/// Application, shared by every analytics manager in it: app.Service<AnalyticsEventQueue>().
#include <deque>
#include <functional>
#include <optional>
#include <utility>

#include "engine/scene/application.h"

namespace Vexmoor::Analytics {

/// One waiting report: publishes it on the streams of the manager that received it, if that manager is still there.
class QueuedEventWrapper {
 public:
  explicit QueuedEventWrapper(std::function<void()> action) : _action(std::move(action)) {}
  void Send() const { _action(); }

 private:
  std::function<void()> _action;
};

class AnalyticsEventQueue final : public Engine::Object {
 public:
  explicit AnalyticsEventQueue(Engine::Application& /*app*/) {}

  void Enqueue(QueuedEventWrapper report) { _reports.push_back(std::move(report)); }
  /// The oldest report, taken out of the queue.
  std::optional<QueuedEventWrapper> Dequeue() {
    if (_reports.empty()) return std::nullopt;
    QueuedEventWrapper oldest = std::move(_reports.front());
    _reports.pop_front();
    return oldest;
  }
  std::size_t Count() const { return _reports.size(); }

 private:
  std::deque<QueuedEventWrapper> _reports;
};

}  // namespace Vexmoor::Analytics
