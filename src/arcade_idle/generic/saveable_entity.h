#pragma once
/// ISaveableEntity<T>: an object whose state an entity saver beside it keeps in the record store as one T.
#include <functional>

namespace ArcadeIdle::Generic {

template <typename T>
class ISaveableEntity {
 public:
  virtual ~ISaveableEntity() = default;

  /// Raised by the implementer whenever its stored state has changed; the saver sets and clears it.
  virtual const std::function<void()>& OnSave() const = 0;
  virtual void SetOnSave(std::function<void()> onSave) = 0;
  /// Applies a restored value.
  virtual void SetEntity(T entity) = 0;
  /// The current state.
  virtual T GetEntity() = 0;
  /// The state to store while the key does not exist yet.
  virtual T GetEntityDefault() = 0;
};

}  // namespace ArcadeIdle::Generic
