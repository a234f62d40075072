// Pointer events through a real engine: button clicks, pointer-down handlers, the selection.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/rect_mask.h"
#include "engine/render/transparency_group.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_down_handler.h"
#include "engine/ui/selection.h"
#include "engine/ui/text.h"
#include "ui_test_support.h"

namespace engine {
namespace {

using test::UiHarness;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Two buttons side by side on a canvas; clicks are logged by button name.
struct ButtonScene {
  // Members initialise in declaration order, and this order is needed: the canvas comes from the
  // harness's scene, and the buttons a and b need both the harness and the canvas.
  UiHarness h;
  std::vector<std::string> clicks;
  SceneObject& canvas = h.scene->create_object("Canvas");

  // Position is relative to the parent, which is the canvas when none is given. A button made
  // later is a later sibling, so it lies on top of earlier ones where they overlap.
  SceneObject& button(const std::string& name, Vec2 at, Vec2 size = {200, 100}, SceneObject* parent = nullptr) {
    SceneObject& o = h.rect_object(name, at, size, parent ? parent : &canvas);
    o.add_component<Image>();
    // The name is captured by value because the parameter is gone by the time a click arrives.
    // Capturing this ties the listener to this ButtonScene, so the scene must stay where it was
    // built.
    o.add_component<Button>().add_listener([this, name] { clicks.push_back(name); });
    return o;
  }
  SceneObject& a = button("A", {-300, 0});
  SceneObject& b = button("B", {300, 0});
  // Dereferences without a check, so the object must carry a Button.
  static Button& of(SceneObject& o) { return *o.get_component<Button>(); }
};

// One row of the click table. An empty setup or between means nothing to do, and clicks lists the
// expected button names in order.
struct ClickCase {
  const char* name;
  std::function<void(ButtonScene&)> setup;
  Vec2 press, release;
  std::vector<std::string> clicks;
  bool same_frame = false;
  std::function<void(ButtonScene&)> between = nullptr;  // after the press frame
};

class ButtonClicks : public ::testing::TestWithParam<ClickCase> {};

// Press and release normally fall in separate frames, with between run after the first. With
// same_frame set, both are queued before the single step, and between is skipped, so a row cannot
// use the two together.
TEST_P(ButtonClicks, ClickOnlyForPressAndReleaseOnTheSameButton) {
  const ClickCase& c = GetParam();
  ButtonScene s;
  // A row's nullptr becomes an empty std::function, and calling one throws, hence the test first.
  if (c.setup) c.setup(s);
  s.h.press(c.press);
  if (!c.same_frame) {
    s.h.step();
    if (c.between) c.between(s);
  }
  s.h.release(c.release);
  s.h.step();
  EXPECT_EQ(s.clicks, c.clicks);
}

const Vec2 kOnA{-300, 0};
const Vec2 kOnB{300, 0};
// Above both buttons, which reach only from y -50 to 50, yet still inside the full-screen
// background when a row adds it.
const Vec2 kEmpty{0, 400};

// A full-screen button behind everything, to show where a tap falls through to.
void add_background(ButtonScene& s) {
  SceneObject& back = s.button("Back", {0, 0}, {1920, 1080});
  // Created last, it would lie over the other buttons and take their taps; index 0 puts it behind
  // them.
  back.set_sibling_index(0);
}

// The buttons are 200 x 100, so A spans x -400 to -200 and y -50 to 50. Scaled by 2 it reaches x
// -100 and y 100, which takes in (-120, 90). Turned a quarter it spans x -350 to -250 and y -100
// to 100, so (-300, 90) is now inside and (-380, 0) is outside, the reverse of the unturned rect.
INSTANTIATE_TEST_SUITE_P(
    Table, ButtonClicks,
    ::testing::Values(
        ClickCase{"same button", nullptr, kOnA, kOnA, {"A"}},
        ClickCase{"press and release in one frame", nullptr, kOnA, kOnA, {"A"}, true},
        ClickCase{"moved but still on the button", nullptr, {-390, 40}, {-210, -40}, {"A"}},
        ClickCase{"released elsewhere", nullptr, kOnA, kEmpty, {}},
        ClickCase{"released on another button", nullptr, kOnA, kOnB, {}},
        ClickCase{"pressed elsewhere", nullptr, kEmpty, kOnA, {}},
        ClickCase{"pressed on another button", nullptr, kOnB, kOnA, {}},
        ClickCase{"not interactable", [](ButtonScene& s) { ButtonScene::of(s.a).set_interactable(false); }, kOnA,
                  kOnA, {}},
        ClickCase{"made not interactable while held", nullptr, kOnA, kOnA, {}, false,
                  [](ButtonScene& s) { ButtonScene::of(s.a).set_interactable(false); }},
        ClickCase{"group not interactable",
                  [](ButtonScene& s) { s.canvas.add_component<TransparencyGroup>().set_interactable(false); }, kOnA,
                  kOnA, {}},
        ClickCase{"disabled group has no effect",
                  [](ButtonScene& s) {
                    auto& g = s.canvas.add_component<TransparencyGroup>();
                    // The flag alone would stop the click, as the row above shows; disabling the
                    // group must cancel it.
                    g.set_interactable(false);
                    g.set_enabled(false);
                  },
                  kOnA, kOnA, {"A"}},
        ClickCase{"disabled button component", [](ButtonScene& s) { ButtonScene::of(s.a).set_enabled(false); },
                  kOnA, kOnA, {}},
        ClickCase{"inactive button", [](ButtonScene& s) { s.a.set_active(false); }, kOnA, kOnA, {}},
        ClickCase{"top-most of two overlapping wins: the later sibling",
                  [](ButtonScene& s) { s.button("C", {-250, 0}); }, kOnA, kOnA, {"C"}},
        ClickCase{"top-most of two overlapping wins: the higher sorting order",
                  [](ButtonScene& s) {
                    // C spans x -350 to -150, so the tap at -300 lies in both buttons. C would win
                    // as the later sibling; the sorting order on A's image outranks that.
                    s.button("C", {-250, 0});
                    s.a.get_component<Image>()->set_sorting_order(1);
                  },
                  kOnA, kOnA, {"A"}},
        ClickCase{"clipped away under a mask: the tap reaches what is behind",
                  [](ButtonScene& s) {
                    add_background(s);
                    // The mask spans x -700 to -500. Reparenting keeps A at its world position, so
                    // A lies wholly outside the mask and cannot be hit at -300.
                    SceneObject& clip = s.h.rect_object("Clip", {-600, 0}, {200, 100}, &s.canvas);
                    clip.add_component<RectMask>();
                    s.a.set_parent(&clip);
                  },
                  kOnA, kOnA, {"Back"}},
        ClickCase{"inside its mask",
                  [](ButtonScene& s) {
                    // This mask spans x -350 to -250, so the tap at -300 falls in the part of A
                    // that still shows.
                    SceneObject& clip = s.h.rect_object("Clip", {-300, 0}, {100, 100}, &s.canvas);
                    clip.add_component<RectMask>();
                    s.a.set_parent(&clip);
                  },
                  kOnA, kOnA, {"A"}},
        ClickCase{"a group that blocks no raycasts lets the tap through",
                  [](ButtonScene& s) {
                    add_background(s);
                    // The group sits on A itself, so a group affects its own object's graphic as
                    // well as those below it.
                    s.a.add_component<TransparencyGroup>().set_blocks_raycasts(false);
                  },
                  kOnA, kOnA, {"Back"}},
        ClickCase{"a graphic that is no raycast target lets the tap through",
                  [](ButtonScene& s) {
                    add_background(s);
                    s.a.get_component<Image>()->set_raycast_target(false);
                  },
                  kOnA, kOnA, {"Back"}},
        ClickCase{"a child graphic clicks its button",
                  [](ButtonScene& s) {
                    // With A's own image out of the way, only the icon can be hit. The click
                    // reaches A because the button is looked for upwards from the graphic that was
                    // hit.
                    s.a.get_component<Image>()->set_raycast_target(false);
                    s.h.rect_object("Icon", {}, {50, 50}, &s.a).add_component<Image>();
                  },
                  kOnA, kOnA, {"A"}},
        ClickCase{"scale counts", [](ButtonScene& s) { s.a.set_local_scale({2, 2}); }, {-120, 90}, {-120, 90},
                  {"A"}},
        ClickCase{"rotation counts: inside the turned rect", [](ButtonScene& s) { s.a.set_rotation(90); },
                  {-300, 90}, {-300, 90}, {"A"}},
        ClickCase{"rotation counts: outside the turned rect", [](ButtonScene& s) { s.a.set_rotation(90); },
                  {-380, 0}, {-380, 0}, {}}),
    [](const ::testing::TestParamInfo<ClickCase>& param) {
      std::string n;
      // GoogleTest accepts only letters, digits and underscores in these names and needs them
      // unique, so two rows must differ in more than punctuation: "same button" becomes
      // same_button. The cast is needed because isalnum is undefined for negative char values.
      for (const char* p = param.param.name; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return n;
    });

TEST(Buttons, ClickRunsSceneCallsThenListenersAndCodeCanClick) {
  ButtonScene s;
  int calls = 0;
  Button& a = ButtonScene::of(s.a);
  a.add_listener([&] { ++calls; });
  // click() runs the listeners at once, with no pointer input and no frame.
  a.click();
  EXPECT_THAT(s.clicks, ElementsAre("A"));
  EXPECT_EQ(calls, 1);
  // A second tap clicks again; a press that was released does not click twice.
  s.h.tap({-300, 0});
  // A further frame without input, in which a click must not repeat.
  s.h.step();
  EXPECT_THAT(s.clicks, ElementsAre("A", "A"));
}

// The camera's position is added to the pointer's: (300, 0) becomes world (900, 0), past B's right
// edge at 400, while (-300, 0) becomes (300, 0), B's centre. Without the camera that second tap
// would have hit A.
TEST(Buttons, TheCameraMapsThePointerToTheWorld) {
  ButtonScene s;
  s.h.scene->create_object("Camera").add_component<Camera>();
  s.h.scene->find("Camera")->set_local_position({600, 0});
  // The screen's centre now shows world (600, 0): tapping at B's screen spot finds nothing there.
  s.h.tap({300, 0});
  EXPECT_THAT(s.clicks, IsEmpty());
  // B (world 300, 0) is 300 units left of the view's centre.
  s.h.tap({-300, 0});
  EXPECT_THAT(s.clicks, ElementsAre("B"));
}

// Records pointer-down calls with the object they arrived on.
class DownRecorder : public Component, public PointerDownHandler {
 public:
  explicit DownRecorder(std::vector<std::string>& log) : log_(log) {}
  void on_pointer_down(Vec2 world) override {
    // The casts cut towards zero, so a coordinate just short of a whole number would log one less,
    // such as 199 for 199.99.
    log_.push_back(object().name() + "@" + std::to_string(static_cast<int>(world.x)) + "," +
                   std::to_string(static_cast<int>(world.y)));
  }

 private:
  // Belongs to the test. There the log is declared after the harness and so destroyed first, which
  // works because the recorder touches it only when a press arrives.
  std::vector<std::string>& log_;
};

// The press goes to the object hit, then up through its parents until an enabled handler takes it,
// and no further. The panel spans x -400 to 400 and y -300 to 300, so every press here lands in it
// except the one at (0, 500).
TEST(PointerDownHandlers, TheNearestHandlerOfTheHitObjectGetsThePress) {
  UiHarness h;
  std::vector<std::string> log;
  SceneObject& panel = h.rect_object("Panel", {0, 0}, {800, 600});
  panel.add_component<Image>();
  panel.add_component<DownRecorder>(log);
  SceneObject& item = h.rect_object("Item", {-200, 0}, {100, 100}, &panel);
  item.add_component<Image>();
  SceneObject& own = h.rect_object("Own", {200, 0}, {100, 100}, &panel);
  own.add_component<Image>();
  auto& own_handler = own.add_component<DownRecorder>(log);
  h.rect_object("Label", {0, 200}, {100, 100}, &panel).add_component<Text>();  // no raycast target

  h.press({-200, 10});  // the item has no handler: its parent's gets it
  h.step();
  EXPECT_THAT(log, ElementsAre("Panel@-200,10"));
  h.release({-200, 10});
  h.step();
  EXPECT_EQ(log.size(), 1u);  // the release is no press

  log.clear();
  h.tap({200, 0});  // the nearest handler only
  h.tap({0, 200});  // through the label to the panel
  h.tap({0, 500});  // nothing there
  EXPECT_THAT(log, ElementsAre("Own@200,0", "Panel@0,200"));

  log.clear();
  own_handler.set_enabled(false);  // a disabled handler passes the press on to its parent's
  // Own's image is still what the tap hits; only its handler is passed over.
  h.tap({200, 0});
  EXPECT_THAT(log, ElementsAre("Panel@200,0"));
}

// The handler hears the press and the button clicks on release, so one tap must reach both without
// either using it up.
TEST(PointerDownHandlers, HandlersAndButtonsOnOneObjectBothHearThePress) {
  ButtonScene s;
  std::vector<std::string> log;
  s.a.add_component<DownRecorder>(log);
  s.h.tap(kOnA);
  EXPECT_THAT(log, ElementsAre("A@-300,0"));
  EXPECT_THAT(s.clicks, ElementsAre("A"));
}

// A tap selects the nearest object with a button, from the graphic hit upwards; failing that, the
// hit graphic's own object; and with nothing hit it clears the selection.
TEST(Selection, TapsSelectWhatTheyHit) {
  ButtonScene s;
  Selection& sel = s.h.ui.selection();
  EXPECT_EQ(sel.selected(), nullptr);
  // Centred on B, so the tap at kOnB hits the icon and not B's own image.
  SceneObject& icon = s.h.rect_object("Icon", {}, {50, 50}, &s.b);
  icon.add_component<Image>();
  SceneObject& picture = s.h.rect_object("Picture", {0, -300}, {100, 100}, &s.canvas);
  picture.add_component<Image>();

  s.h.tap(kOnA);
  EXPECT_EQ(sel.selected(), &s.a);
  // The selection is also published as an engine service, and it is the same object the UI system
  // holds.
  EXPECT_EQ(s.h.engine.find_service<Selection>(), &sel);
  s.h.tap(kOnB);  // on the button's child: the button is selected
  EXPECT_EQ(sel.selected(), &s.b);
  s.h.tap({0, -300});  // no button: the graphic hit
  EXPECT_EQ(sel.selected(), &picture);
  s.h.tap(kEmpty);
  EXPECT_EQ(sel.selected(), nullptr);
  sel.set_selected(&s.a);
  EXPECT_EQ(sel.selected(), &s.a);
}

TEST(Selection, ClearedWhenTheObjectIsDeactivatedOrDestroyedOrTheSceneChanges) {
  ButtonScene s;
  Selection& sel = s.h.ui.selection();
  sel.set_selected(&s.a);
  s.canvas.set_active(false);  // an ancestor counts
  // No frame has run since the canvas was switched off, so the answer must already be right when
  // asked.
  EXPECT_EQ(sel.selected(), nullptr);
  s.canvas.set_active(true);
  EXPECT_EQ(sel.selected(), nullptr);  // it does not come back
  // Nobody asks: the UI system's frame finds it inactive all the same.
  sel.set_selected(&s.a);
  s.a.set_active(false);
  // The step has to fall between the two set_active calls, as this is the only frame in which the
  // object is inactive.
  s.h.step();
  s.a.set_active(true);
  EXPECT_EQ(sel.selected(), nullptr);

  sel.set_selected(&s.b);
  s.h.step();
  EXPECT_EQ(sel.selected(), &s.b);  // unrelated changes keep it
  s.h.scene->create_object("Other");
  EXPECT_EQ(sel.selected(), &s.b);
  s.b.destroy();
  s.h.step();  // freed now: asking must not touch it
  EXPECT_EQ(sel.selected(), nullptr);

  sel.set_selected(&s.a);
  // The new scene becomes the current one at once, so the selection is gone without a step.
  s.h.engine.scenes().create_scene("next");
  EXPECT_EQ(sel.selected(), nullptr);
}

}  // namespace
}  // namespace engine
