// Typed records in the record store: a list comes back after a restart under a name that does not depend on the
// standard library's spelling, and a record of another type is set aside rather than misread.
#include "engine/scene/records.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/harness.h"

namespace {

struct Amount {
  int id = 0;
  float value = 0;
  static void Describe(Engine::Type<Amount>& type) { type.Field("id", &Amount::id).Field("value", &Amount::value); }
  friend bool operator==(const Amount&, const Amount&) = default;
};

TEST(Records, AListComesBackAfterARestartUnderItsElementsNameAndBrackets) {
  Testing::Harness harness;
  const std::vector<Amount> amounts{{1, 2.5f}, {7, 0}};
  Engine::SaveRecord(harness.App(), "storage", amounts);
  harness.Restart();

  EXPECT_EQ(harness.App().Records().Load("storage")->type, Engine::RecordTypeName<Amount>() + "[]");
  EXPECT_EQ(Engine::LoadRecord<std::vector<Amount>>(harness.App(), "storage"), amounts);
  harness.ExpectNoErrors();
}

TEST(Records, ARecordOfAnotherTypeIsKeptAsideAndCountsAsAbsent) {
  Testing::Harness harness;
  Engine::SaveRecord(harness.App(), "storage", Amount{1, 2});

  EXPECT_FALSE(Engine::LoadRecord<std::vector<Amount>>(harness.App(), "storage"));
  EXPECT_TRUE(harness.Logged("record \"storage\""));
  EXPECT_TRUE(harness.App().Records().Load("storage.corrupt"));
  EXPECT_FALSE(harness.App().Records().Load("storage"));
}

}  // namespace
