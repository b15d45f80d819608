#pragma once
/// IFinalScoreUI: a panel of an end-of-level presentation that counts the level's entities and score up and then
/// shows them off; what calls it, and with which values, is the presentation's choice.
#include <functional>

namespace Ostwick {

class IFinalScoreUI {
 public:
  virtual ~IFinalScoreUI() = default;
  /// Shows zeros, remembers the targets and shrinks the panel away for its grow-in.
  virtual void Prepare(int entityScore, int currentScore) = 0;
  /// Grows the panel in and counts up to the targets; onComplete, which may be empty, runs when the score is in.
  virtual void Show(std::function<void()> onComplete) = 0;
};

}  // namespace Ostwick
