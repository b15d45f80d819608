// The broker delivers each message to the receivers of exactly its type.
#include "modules/reactive/message_broker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

enum class Sample { Test1, Test2 };
struct Score {
  int points;
};

TEST(MessageBrokerTest, DeliversByType) {
  Engine::Object owner;
  Reactive::MessageBroker broker;
  std::vector<int> points;
  std::vector<Sample> all;
  int test2 = 0;
  broker.Receive<Score>().Subscribe(owner, [&](const Score& score) { points.push_back(score.points); });
  broker.Receive<Sample>().Subscribe(owner, [&](Sample sample) { all.push_back(sample); });
  // A filtered receiver next to an unfiltered one of the same type: the filter must narrow only
  // its own stream, so all still gets both samples.
  broker.Receive<Sample>().Where([](Sample sample) { return sample == Sample::Test2; }).Subscribe(owner, [&] {
    ++test2;
  });

  broker.Publish(Score{1000});
  broker.Publish(Sample::Test1);
  broker.Publish(Sample::Test2);
  // Nobody receives int, so this must pass without effect and reach neither the Score nor the
  // Sample handlers.
  broker.Publish(7);

  EXPECT_EQ(points, (std::vector<int>{1000}));
  EXPECT_EQ(all, (std::vector<Sample>{Sample::Test1, Sample::Test2}));
  EXPECT_EQ(test2, 1);
}

TEST(MessageBrokerTest, AReceiverMayPublishAndReceiveOtherTypesWhileAMessageIsDelivered) {
  Engine::Object owner;
  Reactive::MessageBroker broker;
  std::vector<std::string> heard;
  broker.Receive<int>().Subscribe(owner, [&](int value) {
    heard.push_back("int " + std::to_string(value));
    // Subscribed before the publish below, since a message reaches only those already listening.
    // Each int heard adds another such receiver, so the test publishes just one.
    broker.Receive<std::string>().Subscribe(owner, [&](const std::string& text) { heard.push_back(text); });
    // Wrapped in std::string because delivery goes by exact type, and a bare literal is not a
    // std::string.
    broker.Publish(std::string("from inside"));
  });

  broker.Publish(1);

  EXPECT_EQ(heard, (std::vector<std::string>{"int 1", "from inside"}));
}

}  // namespace
