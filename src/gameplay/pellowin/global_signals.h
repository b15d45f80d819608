#pragma once
/// The level's path signal: a request that whatever follows a path looks at it again. Nothing listens yet; the
/// level installer declares it with optional subscribers.
namespace Pellowin::Global {

struct GlobalSignals {
  struct PathUpdateSignal {};
};

}  // namespace Pellowin::Global
