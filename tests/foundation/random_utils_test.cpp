// The coin flip is fair over many throws.
#include "foundation/utils/random_utils.h"

#include <gtest/gtest.h>

#include "tests/support/harness.h"

namespace {

using namespace Vexmoor::Utils;

TEST(RandomUtils, CoinFlipComesUpTrueAboutHalfTheTime) {
  Testing::Harness harness;
  int trues = 0;
  for (int i = 0; i < 2000; ++i) trues += RandomUtils::CoinFlip() ? 1 : 0;
  EXPECT_GT(trues, 900);
  EXPECT_LT(trues, 1100);
}

}  // namespace
