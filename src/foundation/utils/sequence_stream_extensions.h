#pragma once
/// SequenceExtensions on streams: pairing two streams value by value, and passing only the values equal to one.
#include <utility>

#include "modules/reactive/observable.h"
#include "modules/reactive/operators.h"

namespace Vexmoor::Utils::SequenceExtensions {

/// The n-th value of src paired with the n-th of zippee, each pair once both have arrived.
template <typename T1, typename T2>
Reactive::Observable<std::pair<T1, T2>> ZipTuple(const Reactive::Observable<T1>& src, Reactive::Observable<T2> zippee) {
  return src.Zip(std::move(zippee));
}

/// The values of src equal to val, by the value's own equality.
template <typename T>
Reactive::Observable<T> FilterEnum(const Reactive::Observable<T>& src, T val) {
  return src.Where([val = std::move(val)](const T& value) { return value == val; });
}

}  // namespace Vexmoor::Utils::SequenceExtensions
