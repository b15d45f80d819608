#pragma once
// A real Application on the shipped content, with the wall clock stopped at 12/18/2026 09:42:11, an hour ahead of
// UTC, so that what the framework writes can be compared byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/files.h"
#include "framework/register_types.h"
#include "tests/support/harness.h"

namespace FrameworkTesting {

class FrameworkTest : public ::testing::Test {
 protected:
  FrameworkTest() : harness(Testing::HarnessOptions{.assets = Testing::ShippedAssets()}) {
    const auto utc = Engine::DateTime(2026, 12, 18, 8, 42, 11, 0, Engine::DateTime::Kind::Utc);
    _previousClock = Engine::DateTime::SetClock([ticks = utc.Ticks()] { return Engine::WallClockReading{ticks, 60}; });
    Vexmoor::RegisterTypes(App().Types());
  }

 public:
  ~FrameworkTest() override { Engine::DateTime::SetClock(std::move(_previousClock)); }

 protected:
  Engine::Application& App() { return harness.App(); }
  std::filesystem::path Data(std::string_view name) { return harness.DataFolder() / name; }
  /// The file as it lies in the data folder; empty when there is none.
  std::string File(std::string_view name) { return Engine::ReadFile(Data(name)).value_or(""); }
  void Put(std::string_view name, std::string_view bytes) { Engine::ReplaceFile(Data(name), bytes); }

  Testing::Harness harness;

 private:
  Engine::WallClock _previousClock;
};

}  // namespace FrameworkTesting
