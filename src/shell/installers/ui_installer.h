#pragma once
/// UIInstaller: the screens' scene installer; the screens need nothing bound of their own yet.
#include "modules/injection/installer.h"

namespace Ostwick {

class UIInstaller final : public Injection::ComponentInstaller {
 public:
  void InstallBindings(Injection::Container&) override {}
};

}  // namespace Ostwick
