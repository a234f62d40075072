// The scene dump: every kind of registered field written generically, and the program's --dump of a
// small scene run headless.
#include "platform/sdl/scene_dump.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/data/type_registry.h"
#include "engine/render/sprite.h"
#include "engine/ui/text_layout.h"
#include "platform_test_support.h"

namespace engine {
namespace {

// Compares scene dumps with expected text, character for character. The first test registers Probe
// and ProbeAnswer, builds a small scene with one filled and one untouched Probe, and checks what
// dump_scene makes of them; the fields' names and order in the text come from the reflect
// functions. ProbeAnswer serves as the nested value, on its own and in a list. The second test has
// the program run the counter content and compares the file it writes with a stored one.
struct ProbeAnswer {
  std::string _text;
  std::vector<int> _marks;
  static void reflect(TypeBuilder<ProbeAnswer>& t) { t.field("_text", &ProbeAnswer::_text).field("_marks", &ProbeAnswer::_marks); }
};

// The initial values are part of the expected text: the panel's Probe keeps them, which shows how
// null pointers, missing assets and empty lists are written. Changing one means changing both
// blocks below.
class Probe : public Component {
 public:
  bool _on = true;
  int _count = -3;
  // Has no exact binary form, and must be written as 0.1 without trailing digits.
  float _speed = 0.1f;
  // Negative zero must come out as plain 0.
  float _zero = -0.0f;
  // The quotes and the line break are escaped in the dump, while the Cyrillic letters are written
  // as they are.
  std::string _title = "say \"hi\"\nЁж";
  Vec2 _offset{1.5f, -2};
  Color _tint{1, 0.5f, 0, 0.25f};
  TextAnchor _anchor = TextAnchor::LowerRight;
  SceneObject* _panel = nullptr;
  // Points to an object that is destroyed before the dump and must be written as "<gone>", unlike
  // _none, which was never set and is written as null.
  SceneObject* _gone = nullptr;
  SceneObject* _none = nullptr;
  Probe* _other = nullptr;
  AssetRef<Sprite> _picture;
  AssetRef<Sprite> _made;
  AssetRef<Sprite> _empty;
  std::vector<PersistentCall> _calls;
  ProbeAnswer _answer;
  std::vector<ProbeAnswer> _answers;
  std::vector<std::string> _tags{"a", "b c"};
  std::vector<int> _nothing;
  // Registered as an operation, not a field, so it has no line of its own in the dump.
  void Ping() {}
  static void reflect(TypeBuilder<Probe>& t) {
    // The dump lists the fields in the order of this chain, so moving a call here moves a line in
    // the expected text.
    t.field("_on", &Probe::_on).field("_count", &Probe::_count).field("_speed", &Probe::_speed)
        .field("_zero", &Probe::_zero).field("_title", &Probe::_title).field("_offset", &Probe::_offset)
        .field("_tint", &Probe::_tint).field("_anchor", &Probe::_anchor).field("_panel", &Probe::_panel)
        .field("_gone", &Probe::_gone).field("_none", &Probe::_none).field("_other", &Probe::_other)
        .field("_picture", &Probe::_picture).field("_made", &Probe::_made).field("_empty", &Probe::_empty)
        .field("_calls", &Probe::_calls).field("_answer", &Probe::_answer).field("_answers", &Probe::_answers)
        .field("_tags", &Probe::_tags).field("_nothing", &Probe::_nothing).op("Ping", &Probe::Ping);
  }
};

TEST(PlatformDump, EveryKindOfFieldIsWrittenFromTheRegistry) {
  TypeRegistry::global().add<ProbeAnswer>("ProbeAnswer");
  TypeRegistry::global().add<Probe>("Probe");
  Engine engine;
  Scene& scene = engine.scenes().create_scene("Dump");
  SceneObject& canvas = scene.create_object("Canvas");
  canvas.set_local_position({10, 20});
  // With the pivot in the middle the rect starts at 10 - 200 / 2 = -90 and 20 - 100 / 2 = -30.
  canvas.set_rect_size({200, 100});
  canvas.set_tag("MainCanvas");
  SceneObject& panel = scene.create_object("Panel", &canvas);
  panel.set_active(false);
  // Scaling makes the panel 50 * 2 = 100 wide and leaves it 40 high. With the pivot at (0, 1) its
  // rect starts at x = 10 and y = 20 - 40 = -20; the position itself comes from the canvas.
  panel.set_local_scale({2, 1});
  panel.set_rect_size({50, 40});
  panel.set_pivot({0, 1});
  SceneObject& doomed = scene.create_object("Doomed");
  Probe& p = canvas.add_component<Probe>();
  p._panel = &panel;
  p._gone = &doomed;
  // A component pointing to itself is written as a path and type, "/Canvas [Probe]", so the dump
  // does not descend into it again.
  p._other = &p;
  auto picture = std::make_shared<Sprite>("pictures/a.svg", 4, 4);
  // The dump writes an asset by its path. The sprite in _made has none and becomes "<made in
  // code>".
  picture->set_path("pictures/a.svg");
  p._picture = picture;
  p._made = std::make_shared<Sprite>();
  // Covers a call without an argument and ones with text, a whole number and a float, which keeps
  // its point: 2 against 2.0. The targets include a null one and the destroyed object.
  p._calls = {{&panel, "Probe.Ping", {}}, {&canvas, "Say", std::string("7")}, {nullptr, "SetLevel", 2},
              {&doomed, "SetSpeed", 2.0f}};
  p._answer = {"yes", {1, 2}};
  p._answers = {{"first", {}}, {"", {3}}};
  panel.add_component<Probe>().set_enabled(false);
  // Has to come after the pointers to it are set. No frame runs before the dump, so the object
  // must count as gone at once, and it gets no entry.
  doomed.destroy();

  const std::string expected = R"(scene: "Dump"
build_index: -1
frame: 0
objects:
  - path: "/Canvas"
    tag: "MainCanvas"
    active: true
    active_in_hierarchy: true
    position: [10, 20]
    rect: [-90, -30, 200, 100]
    components:
      - type: "Probe"
        enabled: true
        fields:
          _on: true
          _count: -3
          _speed: 0.1
          _zero: 0
          _title: "say \"hi\"\nЁж"
          _offset: [1.5, -2]
          _tint: [1, 0.5, 0, 0.25]
          _anchor: LowerRight
          _panel: "/Canvas/Panel"
          _gone: "<gone>"
          _none: null
          _other: "/Canvas [Probe]"
          _picture: "pictures/a.svg"
          _made: "<made in code>"
          _empty: null
          _calls:
            - {target: "/Canvas/Panel", call: "Probe.Ping"}
            - {target: "/Canvas", call: "Say", arg: "7"}
            - {target: null, call: "SetLevel", arg: 2}
            - {target: "<gone>", call: "SetSpeed", arg: 2.0}
          _answer:
            _text: "yes"
            _marks:
              - 1
              - 2
          _answers:
            - _text: "first"
              _marks: []
            - _text: ""
              _marks:
                - 3
          _tags:
            - "a"
            - "b c"
          _nothing: []
  - path: "/Canvas/Panel"
    active: false
    active_in_hierarchy: false
    position: [10, 20]
    rect: [10, -20, 100, 40]
    components:
      - type: "Probe"
        enabled: false
        fields:
          _on: true
          _count: -3
          _speed: 0.1
          _zero: 0
          _title: "say \"hi\"\nЁж"
          _offset: [1.5, -2]
          _tint: [1, 0.5, 0, 0.25]
          _anchor: LowerRight
          _panel: null
          _gone: null
          _none: null
          _other: null
          _picture: null
          _made: null
          _empty: null
          _calls: []
          _answer:
            _text: ""
            _marks: []
          _answers: []
          _tags:
            - "a"
            - "b c"
          _nothing: []
)";
  EXPECT_EQ(dump_scene(scene), expected);
}

TEST(PlatformDump, TheProgramDumpsTheSceneTreeAtExit) {
  test::TempDir dir("dump");
  // The data folder is a temporary one, so saved data from elsewhere cannot change the result.
  const auto r = test::run_program({"--headless", "--content", test::counter_content().string(), "--data-dir",
                                    (dir / "data").string(), "--frames", "3", "--dump", (dir / "dump.yaml").string()});
  // Stops here on failure, since the dump may then not exist to be read.
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // A change to the counter scene, or to how a dump is written, needs the stored file updated as
  // well.
  EXPECT_EQ(test::read_text(dir / "dump.yaml"),
            test::read_text(std::filesystem::path(VETRIK_TEST_DATA) / "sdl" / "counter_dump.yaml"));
}

}  // namespace
}  // namespace engine
