// Clip and animator files: round trips into the data model and the exact error lines of broken ones.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/data/yaml/animator_loader.h"
#include "engine/data/yaml/clip_loader.h"
#include "loader_test_support.h"

namespace engine::loader_test {
namespace {

using ::testing::ElementsAre;

// The tests read the shared test data folder, so the YAML there and the values expected here have
// to change together. Members are built before the constructor body runs, so the store already has
// its folder when the loaders are added.
struct AnimationFixtures : ::testing::Test {
  static void SetUpTestSuite() { register_test_types(); }
  AnimationFixtures() {
    add_test_picture_loader(store);
    add_animation_loaders(store);
  }
  AssetStore store{std::string(VETRIK_TEST_DATA) + "/loader/content"};
};

TEST_F(AnimationFixtures, ClipRoundTripsIntoTheDataModel) {
  auto clip = store.get<AnimationClip>("clips/blink.yaml");
  // An assert and not an expect: a null clip has to end the test here, before the lines below
  // dereference it.
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->path(), "clips/blink.yaml");
  EXPECT_EQ(clip->name, "Blink");
  EXPECT_EQ(clip->wrap, WrapMode::Loop);
  EXPECT_FLOAT_EQ(clip->length, 0.6f);  // the last event
  ASSERT_EQ(clip->curves.size(), 3u);

  const AnimationCurve& alpha = clip->curves[0];
  EXPECT_EQ(alpha.path, "Bar");
  EXPECT_EQ(alpha.property, CurveProperty::ColorA);
  EXPECT_EQ(alpha.interpolation, Interpolation::Linear);
  // The size is asserted before any indexing, because reading past the end of a short vector is
  // undefined behaviour and not a failed check.
  ASSERT_EQ(alpha.keys.size(), 3u);
  EXPECT_FLOAT_EQ(alpha.keys[1].time, 0.25f);
  EXPECT_FLOAT_EQ(alpha.keys[1].value, 0.5f);
  EXPECT_FLOAT_EQ(alpha.keys[2].value, 0.0f);

  const AnimationCurve& sprite = clip->curves[1];
  EXPECT_EQ(sprite.path, "");
  EXPECT_EQ(sprite.property, CurveProperty::Sprite);
  EXPECT_EQ(sprite.interpolation, Interpolation::Constant);
  // A sprite curve keeps its keys in sprite_keys, so a reader that walks keys alone would find
  // nothing in this curve.
  EXPECT_TRUE(sprite.keys.empty());
  ASSERT_EQ(sprite.sprite_keys.size(), 2u);
  EXPECT_FLOAT_EQ(sprite.sprite_keys[1].time, 0.2f);
  EXPECT_EQ(sprite.sprite_keys[0].sprite, store.get<Sprite>("pictures/a.svg"));
  EXPECT_EQ(sprite.sprite_keys[1].sprite->path(), "pictures/b.svg");

  const AnimationCurve& active = clip->curves[2];
  EXPECT_EQ(active.path, "Bar/Shine");
  EXPECT_EQ(active.property, CurveProperty::Active);
  EXPECT_EQ(active.interpolation, Interpolation::Smooth);
  ASSERT_EQ(active.keys.size(), 2u);
  // An active curve holds on and off as the numbers 1 and 0, which lets it share the float keys of
  // the other curves.
  EXPECT_FLOAT_EQ(active.keys[0].value, 1.0f);
  EXPECT_FLOAT_EQ(active.keys[1].value, 0.0f);

  ASSERT_EQ(clip->events.size(), 4u);
  EXPECT_EQ(clip->events[0].call, "Oshibka");
  // An event written without an argument equals a default CallArg.
  EXPECT_EQ(clip->events[0].arg, CallArg());
  EXPECT_FLOAT_EQ(clip->events[1].time, 0.3f);
  // The written type survives loading: int 3 here, then the string "3", then the float 1.5. It
  // matters because operations are typed; the scene error tests refuse a string for an operation
  // that takes an int.
  EXPECT_EQ(clip->events[1].arg, CallArg(3));
  EXPECT_EQ(clip->events[2].arg, CallArg(std::string("3")));
  EXPECT_EQ(clip->events[3].arg, CallArg(1.5f));
}

TEST_F(AnimationFixtures, ClipDefaultsNameFromTheFileAndKeepsAnExplicitLength) {
  auto clip = store.get<AnimationClip>("clips/fade_in.yaml");
  ASSERT_NE(clip, nullptr);
  // The expected name is the path without its folder and extension: clips/fade_in.yaml gives
  // fade_in.
  EXPECT_EQ(clip->name, "fade_in");
  EXPECT_EQ(clip->wrap, WrapMode::Once);
  // A written length is kept as it stands, while the 0.6 of the blink clip above comes from its
  // events.
  EXPECT_FLOAT_EQ(clip->length, 1.0f);
  ASSERT_EQ(clip->curves.size(), 1u);
  EXPECT_EQ(clip->curves[0].property, CurveProperty::GroupAlpha);
  EXPECT_TRUE(clip->events.empty());
}

TEST_F(AnimationFixtures, AnimatorRoundTripsAndSharesItsClipsWithTheStore) {
  auto animator = store.get<AnimatorController>("animators/changer.yaml");
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->name, "LevelChanger");
  EXPECT_EQ(animator->default_state, "FadeIn");
  ASSERT_EQ(animator->states.size(), 3u);
  // Checked against what the store returns for the same path, since animators must refer to the
  // store's clips and not load their own.
  EXPECT_EQ(animator->states[0].clip, store.get<AnimationClip>("clips/fade_in.yaml"));
  EXPECT_FLOAT_EQ(animator->states[0].speed, 1.0f);
  EXPECT_EQ(animator->states[1].name, "Idle");
  // A state may go without a clip, so code that uses states has to expect null here.
  EXPECT_EQ(animator->states[1].clip, nullptr);
  ASSERT_NE(animator->state("FadeOut"), nullptr);
  EXPECT_EQ(animator->state("FadeOut")->clip, store.get<AnimationClip>("clips/blink.yaml"));
  EXPECT_FLOAT_EQ(animator->state("FadeOut")->speed, 2.0f);
  ASSERT_EQ(animator->transitions.size(), 2u);
  EXPECT_EQ(animator->transitions[0].from, "FadeIn");
  EXPECT_EQ(animator->transitions[0].to, "Idle");
  // An empty trigger is accepted for a transition out of a named state; the table below shows that
  // one from "any" is refused without a trigger.
  EXPECT_EQ(animator->transitions[0].trigger, "");
  // The wildcard stays in the data as the plain word "any". A state of that name could not be told
  // apart from it, which is why the loader reserves the word.
  EXPECT_EQ(animator->transitions[1].from, "any");
  EXPECT_EQ(animator->transitions[1].to, "FadeOut");
  EXPECT_EQ(animator->transitions[1].trigger, "FadeOut");
}

// One broken file set and the report it must give. The same row is checked twice, through the
// loader class itself and through the store.
struct BrokenAnimation {
  const char* name;
  // Besides choosing the loader class, this is passed to the store as the asset kind and pasted
  // into the expected message, so the spelling has to match the store's. Anything other than
  // "clip" goes to AnimatorLoader.
  const char* kind;                                        // "clip" or "animator"
  // Later entries are files that the first one leads to, such as a bad clip named by an animator
  // state.
  std::vector<std::pair<std::string, std::string>> files;  // the first is loaded
  // Order counts as well as wording, because the test compares the lines joined into one text.
  std::vector<std::string> expected;
};

// googletest prints a failing parameter with this instead of dumping its bytes. It finds the
// operator by argument-dependent lookup, so it has to stay in the namespace of the struct.
std::ostream& operator<<(std::ostream& os, const BrokenAnimation& c) { return os << c.name; }

const BrokenAnimation kBrokenAnimations[] = {
    {"ClipUnknownNames",
     "clip",
     {{"clips/c.yaml", R"(clip: C
wrap: forever
speed: 2
curves:
  - property: colour.a
    keys: [[0, 1]]
  - property: color.a
    interpolation: bouncy
    keys: [[0, 1]]
    ease: in
)"}},
     {"clips/c.yaml:3:1: unknown key 'speed' in a clip file (keys: clip, length, wrap, curves, events)",
      "clips/c.yaml:2:7: wrap: unknown value 'forever' (one of: once, loop, ping_pong, clamp_forever)",
      "clips/c.yaml:5:15: property: unknown value 'colour.a' (one of: position.x, position.y, scale.x, scale.y, "
      "rotation, color.r, color.g, color.b, color.a, group.alpha, active, sprite)",
      "clips/c.yaml:10:5: unknown key 'ease' in a curve (keys: path, property, interpolation, keys)",
      "clips/c.yaml:8:20: interpolation: unknown value 'bouncy' (one of: linear, constant, smooth)"}},
    {"ClipKeysOutOfOrderAndMalformed",
     "clip",
     {{"clips/c.yaml", R"(curves:
  - property: position.x
    keys: [[0, 0], [0.5, 1], [0.25, 2], [0.5, 3], [-1, 0], [1], [1.5, high], [x, 1]]
  - property: active
    keys: [[0, maybe]]
  - property: scale.x
  - property: sprite
    keys: [[0, pictures/none.svg], [1, [1]]]
events:
  - {time: 0.5, call: A}
  - {time: 0.25, call: B}
  - {time: -1, call: C}
  - {time: 1, call: ""}
  - {call: D, arg: [1]}
length: -2
)"}},
     {"clips/c.yaml:3:31: key times must ascend: 0.25 after 0.5",
      "clips/c.yaml:3:42: key times must ascend: 0.5 after 0.5", "clips/c.yaml:3:52: key time -1 is negative",
      "clips/c.yaml:3:60: a key is [time, value], got a list",
      "clips/c.yaml:3:71: key value: expected a number, got 'high'",
      "clips/c.yaml:3:79: key time: expected a number, got 'x'",
      "clips/c.yaml:5:16: key value: expected a number, got 'maybe'",
      "clips/c.yaml:6:5: a curve needs keys: [[time, value], ...]",
      "clips/c.yaml:8:16: missing picture 'pictures/none.svg'",
      "clips/c.yaml:8:40: a sprite key's value is a picture path, got a list",
      "clips/c.yaml:11:12: event times must not go back: 0.25 after 0.5",
      "clips/c.yaml:12:12: event time -1 is negative", "clips/c.yaml:13:21: call: expected an operation name, got ''",
      "clips/c.yaml:14:5: an event needs a time",
      "clips/c.yaml:14:20: arg: expected an int, a number or a string, got a list",
      "clips/c.yaml:15:9: length -2 is negative"}},
    {"AnimatorStatesAndTransitions",
     "animator",
     {{"animators/a.yaml", R"(animator: A
states:
  - {name: Idle}
  - {name: Idle, clip: clips/none.yaml}
  - {name: any}
  - {clip: clips/none.yaml}
  - {name: Run, speed: -1, loop: true}
transitions:
  - {from: Idle, to: Walk}
  - {from: Jump, to: Idle, trigger: Go}
  - {from: any, to: Run}
  - {from: Idle, to: any, trigger: X}
  - {to: Idle}
)"}},
     {"animators/a.yaml:4:12: duplicate state name 'Idle'",
      "animators/a.yaml:5:12: 'any' is reserved for transitions from any state",
      "animators/a.yaml:6:5: a state needs a name",
      "animators/a.yaml:7:28: unknown key 'loop' in a state (keys: name, clip, speed)",
      "animators/a.yaml:7:24: speed must not be negative", "animators/a.yaml:1:1: an animator needs a 'default' state",
      "animators/a.yaml:9:22: transition to unknown state 'Walk'",
      "animators/a.yaml:10:12: transition from unknown state 'Jump'",
      "animators/a.yaml:11:5: a transition from any state needs a trigger",
      "animators/a.yaml:12:22: transition to unknown state 'any'", "animators/a.yaml:13:5: a transition needs 'from'"}},
    {"AnimatorDefaultAndMissingClips",
     "animator",
     {{"animators/a.yaml",
       "default: Start\nstates:\n  - {name: Idle, clip: clips/none.yaml}\n  - {name: Fade, clip: clips/bad.yaml}\n"},
      {"clips/bad.yaml", "curves:\n  - {property: rotation, keys: [[1, 0], [0, 1]]}\n"}},
     {"animators/a.yaml:3:24: missing clip 'clips/none.yaml'",
      "animators/a.yaml:4:24: cannot load clip 'clips/bad.yaml': it has errors",
      "clips/bad.yaml:2:42: key times must ascend: 0 after 1",
      "animators/a.yaml:1:10: default state 'Start' is not one of the states"}},
    {"AnimatorWithoutStates",
     "animator",
     {{"animators/a.yaml", "default: Idle\n"}},
     {"animators/a.yaml:1:1: an animator needs states: [{name: ...}, ...]",
      "animators/a.yaml:1:10: default state 'Idle' is not one of the states"}},
    {"MalformedClip",
     "clip",
     {{"clips/c.yaml", "curves: [\n"}},
     {"clips/c.yaml:2:1: did not find expected node content"}},
};

struct BrokenAnimationFiles : ::testing::TestWithParam<BrokenAnimation> {
  static void SetUpTestSuite() { register_test_types(); }
};

// Covers both ways in with the same files. The store's message must be a heading plus the very
// lines the loader gave, so the two paths cannot drift apart unnoticed.
TEST_P(BrokenAnimationFiles, FailToLoadWithExactlyTheseLines) {
  const BrokenAnimation& c = GetParam();
  // A new folder for each row, since rows reuse paths such as clips/c.yaml.
  TempContent content;
  for (const auto& [path, text] : c.files) content.write(path, text);
  const std::string& file = c.files.front().first;

  // Straight through the loaders...
  LoadErrors errors;
  // The loaders take two paths: the resolved one on disk, and the content path that appears at the
  // start of the error lines.
  std::filesystem::path resolved;
  std::string problem;
  // Without a resolved path the loaders below would fail for a reason that has nothing to do with
  // the row.
  ASSERT_TRUE(content.store.resolve(file, resolved, problem));
  const bool loaded = std::string(c.kind) == "clip"
                          ? ClipLoader(content.store).load_file(resolved, file, errors) != nullptr
                          : AnimatorLoader(content.store).load_file(resolved, file, errors) != nullptr;
  EXPECT_FALSE(loaded);
  EXPECT_EQ(joined(errors.lines()), joined(c.expected));

  // ...and as an asset of the store, whose error says so first.
  std::string error;
  // This is the second load of the same files. Lines of a nested bad clip have to appear again in
  // full, although the direct load above has already met that clip.
  EXPECT_EQ(content.store.load(c.kind, file, error), nullptr);
  EXPECT_EQ(error, "cannot load " + std::string(c.kind) + " '" + file + "': it has errors\n" + errors.joined());
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters,
// digits and underscores, or googletest refuses it.
INSTANTIATE_TEST_SUITE_P(Table, BrokenAnimationFiles, ::testing::ValuesIn(kBrokenAnimations),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(AnimationAssetsInScenes, ABrokenAnimatorInAFieldReportsItsOwnAndItsClipsLines) {
  // This test has no fixture to register the types for it, and it must also pass when run alone.
  register_test_types();
  TempContent content;
  // Three routes lead to clips/bad.yaml: the animator of A, the same animator again in B, and the
  // _clip field of B. Each field gets its own "cannot load" line, but the detail lines below it
  // appear for the first route only.
  content.write("scenes/s.yaml",
                "objects:\n  - name: A\n    components:\n      - Quiz: {_animator: animators/a.yaml}\n"
                "  - name: B\n    components:\n      - Quiz: {_animator: animators/a.yaml, _clip: clips/bad.yaml}\n");
  content.write("animators/a.yaml", "default: Idle\nstates:\n  - {name: Idle, clip: clips/bad.yaml}\n");
  content.write("clips/bad.yaml", "curves:\n  - {property: rotation, keys: [[1, 0], [0, 1]]}\n");
  std::vector<std::string> errors;
  EXPECT_EQ(content.load("scenes/s.yaml", errors), nullptr);
  // The clip's own problem is listed once, however many places lead to it.
  EXPECT_THAT(
      errors,
      ElementsAre("scenes/s.yaml:4:27: /A [Quiz]._animator: cannot load animator 'animators/a.yaml': it has errors",
                  "animators/a.yaml:3:24: cannot load clip 'clips/bad.yaml': it has errors",
                  "clips/bad.yaml:2:42: key times must ascend: 0 after 1",
                  "scenes/s.yaml:7:27: /B [Quiz]._animator: cannot load animator 'animators/a.yaml': it has errors",
                  "scenes/s.yaml:7:52: /B [Quiz]._clip: cannot load clip 'clips/bad.yaml': it has errors"));
}

}  // namespace
}  // namespace engine::loader_test
