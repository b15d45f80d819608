// The typewriter reveals its text at the speed asked, in characters (not bytes), runs the typing's completion once
// when the last one shows or when finished early, and shows at once what has nothing to type.
#include "modules/typewriter/typewriter.h"

#include <gtest/gtest.h>

#include "modules/typewriter/register_types.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

// Puts a text and a typewriter on one element; each test then starts a typing, steps the harness's
// clock and reads the visible-character limit back from the text, where -1 means that everything
// shows. Two counters tell the endings apart: completions counts the callback a test hands to
// Type, raised the onTypingComplete event, subscribed once per test. The types are registered
// before the component is added, and the typewriter gets its text before a test calls Type.
class TypewriterTest : public ::testing::Test {
 protected:
  TypewriterTest() {
    Typewriter::RegisterTypewriterTypes(h.App().Types());
    Engine::SceneObject& object = h.Element("Comment", {});
    text = &object.AddComponent<Engine::Text>();
    typewriter = &object.AddComponent<Typewriter::Typewriter>();
    typewriter->text = text;
    typewriter->onTypingComplete.Add([this] { ++raised; });
  }

  UiTesting::UiHarness h;
  Engine::Text* text = nullptr;
  Typewriter::Typewriter* typewriter = nullptr;
  int completions = 0;
  int raised = 0;
};

TEST_F(TypewriterTest, RevealsCharactersAtTheSpeedAskedAndCompletesOnceWhenAllShow) {
  typewriter->Type("Grüße, du!", 10, [this] { ++completions; });  // ten characters, twelve bytes
  EXPECT_EQ(text->text, "Grüße, du!");
  EXPECT_EQ(text->maxVisibleCharacters, 0);
  EXPECT_EQ(typewriter->Length(), 10u);
  h.StepSeconds(0.5f);
  EXPECT_NEAR(text->maxVisibleCharacters, 5, 1);
  EXPECT_TRUE(typewriter->IsTyping());
  EXPECT_EQ(completions, 0);
  // Brings the total to 1.05 s, just past the 1 s that ten characters take at 10 a second.
  h.StepSeconds(0.55f);
  EXPECT_FALSE(typewriter->IsTyping());
  EXPECT_EQ(text->maxVisibleCharacters, -1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(raised, 1);
  h.StepSeconds(1);
  EXPECT_EQ(completions, 1);
}

TEST_F(TypewriterTest, FinishShowsEverythingAndCompletesOnceAndOnlyWhileTyping) {
  typewriter->Type("A long comment to read", 5, [this] { ++completions; });
  h.StepSeconds(0.5f);
  typewriter->Finish();
  EXPECT_EQ(text->maxVisibleCharacters, -1);
  EXPECT_EQ(completions, 1);
  typewriter->Finish();
  // At 5 a second the 22 characters need 4.4 s, so a typing that outlived Finish would complete
  // again within these 5 s.
  h.StepSeconds(5);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(raised, 1);
}

TEST_F(TypewriterTest, NothingToTypeShowsAtOnceInsideTheCall) {
  struct Case {
    const char* content;
    float speed;
  };
  for (const Case& c : {Case{"", 20}, Case{"Hello", 0}, Case{"Hello", -3}}) {
    // The counter carries over between cases, so each starts from 0.
    completions = 0;
    typewriter->Type(c.content, c.speed, [this] { ++completions; });
    EXPECT_EQ(completions, 1) << '"' << c.content << "\" at " << c.speed;
    EXPECT_FALSE(typewriter->IsTyping());
    EXPECT_EQ(text->maxVisibleCharacters, -1);
  }
}

TEST_F(TypewriterTest, ANewTypingReplacesARunningOneWithoutItsCompletion) {
  int first = 0;
  typewriter->Type("First comment", 10, [&] { ++first; });
  h.StepSeconds(0.3f);
  typewriter->Type("Next", 4, [this] { ++completions; });
  EXPECT_EQ(text->maxVisibleCharacters, 0);
  // Enough for four characters at 4 a second, and 1.4 s in all, past the 1.3 s at which the first
  // typing's 13 characters would have completed.
  h.StepSeconds(1.1f);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(text->text, "Next");
}

}  // namespace
