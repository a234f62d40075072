// The animator: default state, trigger and clip-end transitions, "any" transitions, state events.
#include "engine/anim/animator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "anim_test_support.h"

namespace engine {
namespace {

using anim_test::add_event;
using anim_test::marker_clip;
using ::testing::ElementsAre;

// Idle (looping, x = 1) --Start--> Jump (0.5 s, x = 2, "landed" at its end) --end--> Land (0.25 s,
// x = 3) --end--> Idle; any --FadeOut--> Fade (no clip); Blink (no clip) --end--> Idle. Step 0.25 s.
std::shared_ptr<AnimatorController> make_controller() {
  auto c = std::make_shared<AnimatorController>();
  c->name = "Hero";
  c->default_state = "Idle";
  auto jump = marker_clip("Jump", 0.5f, 2);
  add_event(*jump, 0.5f, "Say", std::string("landed"));
  c->states = {{"Idle", marker_clip("Idle", 1, 1, WrapMode::Loop), 1},
               {"Jump", jump, 1},
               {"Land", marker_clip("Land", 0.25f, 3), 1},
               {"Fade", nullptr, 1},
               {"Blink", nullptr, 1}};
  c->transitions = {{"Idle", "Jump", "Start"}, {"Jump", "Land", ""},    {"Land", "Idle", ""},
                    {"any", "Fade", "FadeOut"}, {"Blink", "Idle", ""}};
  return c;
}

class States : public anim_test::AnimTest {
 protected:
  States() : animator(obj.add_component<Animator>()) {
    obj.add_component<anim_test::Receiver>();
    animator.set_controller(make_controller());
  }
  // The state and x after each of n frames.
  std::vector<std::string> run(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) {
      engine.step();
      out.push_back(animator.current_state() + " " + std::to_string(static_cast<int>(obj.local_position().x)));
    }
    return out;
  }
  SceneObject& obj = scene->create_object("Hero");
  Animator& animator;
};

TEST_F(States, EntersTheDefaultStateAtStart) {
  EXPECT_EQ(animator.current_state(), "");
  steps(1);
  EXPECT_EQ(animator.current_state(), "Idle");
  EXPECT_TRUE(animator.is_in_state("Idle"));
  EXPECT_FALSE(animator.is_in_state("Jump"));
  EXPECT_EQ(animator.state_time(), 0.25f);
  EXPECT_FLOAT_EQ(obj.local_position().x, 1);
}

TEST_F(States, TriggerThenClipEndTransitions) {
  steps(1);
  animator.set_trigger("Start");
  // Jump starts at once (and plays its first step); at its end it lands, and Land leads back to Idle.
  EXPECT_THAT(run(4), ElementsAre("Jump 2", "Land 2", "Idle 3", "Idle 1"));
  EXPECT_FALSE(animator.is_trigger_set("Start"));
  EXPECT_THAT(calls(), ElementsAre("Hero:Say landed@3"));
}

TEST_F(States, EnteringAStateRestartsItsClip) {
  steps(1);
  animator.set_trigger("Start");
  steps(1);
  EXPECT_EQ(animator.state_time(), 0.25f);
  EXPECT_TRUE(animator.play("Jump"));
  EXPECT_EQ(animator.state_time(), 0);
  steps(1);
  EXPECT_EQ(animator.state_time(), 0.25f);
  EXPECT_TRUE(animator.is_in_state("Jump"));
}

TEST_F(States, ATriggerStaysSetUntilATransitionTakesIt) {
  steps(1);
  animator.set_trigger("Start");
  steps(1);
  animator.set_trigger("Start");  // nothing leaves Jump or Land on Start
  EXPECT_THAT(run(3), ElementsAre("Land 2", "Idle 3", "Jump 2"));
  EXPECT_FALSE(animator.is_trigger_set("Start"));
}

TEST_F(States, ResetTriggerClearsIt) {
  steps(1);
  animator.set_trigger("Start");
  animator.reset_trigger("Start");
  EXPECT_THAT(run(2), ElementsAre("Idle 1", "Idle 1"));
}

TEST_F(States, AnyStateTransitionButNotIntoTheCurrentState) {
  steps(1);
  animator.set_trigger("Start");
  steps(1);
  animator.set_trigger("FadeOut");
  EXPECT_THAT(run(1), ElementsAre("Fade 2"));
  // Already in Fade: the transition is ignored and the trigger kept; Fade has no clip and holds.
  animator.set_trigger("FadeOut");
  EXPECT_THAT(run(3), ElementsAre("Fade 2", "Fade 2", "Fade 2"));
  EXPECT_TRUE(animator.is_trigger_set("FadeOut"));
}

TEST_F(States, AStateWithoutAClipEndsAtOnce) {
  steps(1);
  ASSERT_TRUE(animator.play("Blink"));
  EXPECT_THAT(run(2), ElementsAre("Idle 1", "Idle 1"));
  EXPECT_FALSE(animator.play("Nope"));
  EXPECT_TRUE(animator.is_in_state("Idle"));
}

TEST_F(States, SetTriggerOperationAndPause) {
  steps(1);
  EXPECT_EQ(send_operation(obj, "Animator.SetTrigger", std::string("Start")), 1);
  obj.set_active(false);
  steps(2);
  EXPECT_TRUE(animator.is_in_state("Idle"));  // inactive: no transition, no time
  obj.set_active(true);
  EXPECT_THAT(run(1), ElementsAre("Jump 2"));
  const TypeInfo* info = TypeRegistry::global().find("Animator");
  ASSERT_NE(info, nullptr);
  EXPECT_NE(info->field("_controller"), nullptr);
}

TEST_F(States, ANewControllerAfterTheStartBeginsAtItsDefault) {
  steps(1);
  auto other = make_controller();
  other->default_state = "Land";
  animator.set_controller(other);
  EXPECT_TRUE(animator.is_in_state("Land"));
  EXPECT_THAT(run(2), ElementsAre("Idle 3", "Idle 1"));
  animator.set_controller(nullptr);
  EXPECT_EQ(animator.current_state(), "");
  steps(1);
  EXPECT_EQ(animator.current_state(), "");
}

// A state's clip event sets the trigger that leads on; a state's speed scales its clip.
TEST_F(States, ClipEventSetsTheNextTrigger) {
  auto c = std::make_shared<AnimatorController>();
  c->default_state = "A";
  auto a = marker_clip("A", 1, 1);
  add_event(*a, 0.5f, "SetTrigger", std::string("Go"));
  c->states = {{"A", a, 2}, {"B", marker_clip("B", 1, 2, WrapMode::Loop), 1}};
  c->transitions = {{"A", "B", "Go"}};
  SceneObject& other = scene->create_object("Other");
  auto& second = other.add_component<Animator>();
  second.set_controller(c);
  steps(1);
  EXPECT_TRUE(second.is_in_state("A"));
  EXPECT_EQ(second.state_time(), 0.5f);  // speed 2
  EXPECT_TRUE(second.is_trigger_set("Go"));
  steps(1);
  EXPECT_TRUE(second.is_in_state("B"));
  EXPECT_FALSE(second.is_trigger_set("Go"));
}

}  // namespace
}  // namespace engine
