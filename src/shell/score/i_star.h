#pragma once
/// IStar: one star of a row of stars that fill one after another.
#include <functional>

namespace Ostwick {

class IStar {
 public:
  virtual ~IStar() = default;
  /// Fills the star over timeToFill seconds; completeEvent, which may be empty, runs when it is full.
  virtual void FillStar(float timeToFill, std::function<void()> completeEvent) = 0;
};

}  // namespace Ostwick
