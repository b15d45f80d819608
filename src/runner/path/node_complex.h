#pragma once
/// NodeComplex: a path node that can also change a complex follower's speed from here on, or stop and report it.
#include "runner/path/node_base.h"

namespace Ostwick::PathCreator {

class NodeComplex : public NodeBase {
 public:
  static void Describe(Engine::Type<NodeComplex>& type) {
    type.Base<NodeBase>()
        .Field("overrideSpeed", &NodeComplex::overrideSpeed)
        .Field("speedMultiplier", &NodeComplex::speedMultiplier)
        .Field("isTrigger", &NodeComplex::isTrigger)
        .Field("triggerIndex", &NodeComplex::triggerIndex);
  }

  /// From this node on, a complex follower eases its speed towards speedMultiplier times its own.
  bool overrideSpeed = false;
  float speedMultiplier = 1;
  /// A complex follower reaching this node reports it, and stops there if it is told to.
  bool isTrigger = false;
  /// Which trigger this is, for whoever hears it.
  int triggerIndex = 0;
};

}  // namespace Ostwick::PathCreator
