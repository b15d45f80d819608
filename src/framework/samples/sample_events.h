/*
 * Gives the reactive sample two message types, an enum with printable names and a struct with a
 * number and a text.
 */
#pragma once
/// The messages of the reactive sample.
#include <string>
#include <string_view>

namespace Vexmoor::Lite::Samples {

enum class SampleEvents { Test1 = 0, Test2 = 1, Test3 = 2 };

constexpr std::string_view NameOf(SampleEvents event) {
  switch (event) {
    case SampleEvents::Test1: return "Test1";
    case SampleEvents::Test2: return "Test2";
    case SampleEvents::Test3: return "Test3";
  }
  // Reached only by a value outside the three enumerators.
  return "";
}

struct SampleEvent2 {
  int number = 0;
  std::string text;
};

}  // namespace Vexmoor::Lite::Samples
