#pragma once
/// Curve: a pure function from progress (normally 0 to 1) to a float, shared by every copy of the handle.
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Vexmoor::Utils {

class Curve {
 public:
  /// An absent curve: evaluating it throws std::bad_function_call.
  Curve() = default;

  /// Implicit, so that any float function can be passed where a curve is asked for.
  template <typename F>
  requires(!std::same_as<std::remove_cvref_t<F>, Curve>) && std::invocable<const F&, float> Curve(F function)
      : _function(std::make_shared<const Holder<std::remove_cvref_t<F>>>(std::move(function))) {}

  float operator()(float x) const {
    if (!_function) throw std::bad_function_call();
    return _function->Evaluate(x);
  }
  explicit operator bool() const { return static_cast<bool>(_function); }

  /// Two handles are equal when they share one curve instance.
  friend bool operator==(const Curve&, const Curve&) = default;

 private:
  struct Function {
    virtual ~Function() = default;
    virtual float Evaluate(float x) const = 0;
  };
  template <typename F>
  struct Holder final : Function {
    explicit Holder(F function_) : function(std::move(function_)) {}
    float Evaluate(float x) const override { return static_cast<float>(function(x)); }
    F function;
  };

  std::shared_ptr<const Function> _function;
};

}  // namespace Vexmoor::Utils
