// The minerals game in the real level 1, the level opened at the game: the deal of
// pictures and names, right and wrong links drawn either way round, the releases that make no link,
// the pause, the win with the lines shrinking away, the restart after two mistakes, and content the
// game cannot be played with.
#include <algorithm>
#include <map>
#include <set>

#include "app/application_controller.h"
#include "app/camera_crop.h"
#include "engine/io/key.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/image.h"
#include "game/contract_cases.h"
#include "game/game_test.h"
#include "game/level1_play.h"
#include "game/minerals_play.h"
#include "games/common/line.h"
#include "level/level_canvas_controller.h"
#include "level/text_justified.h"

namespace {

using minerals_play::kPanel;
using vetrik::PolezIskopController;

constexpr const char* kLevel = "scenes/level1.yaml";
constexpr const char* kRestart = "/LevelMainCanvas/RestartGamePanel";
// The tests compare colours exactly: green is a link between slots of one pair, red a link between
// slots of two pairs.
constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kRed{1, 0, 0, 1};
// The last of the minerals in level 1; taking it leaves five records for the six pictures.
constexpr const char* kSaltRecord = "          - {_text: \"Соль\", _image: pictures/games/minerals/salt.svg}\n";

class MineralsTest : public game_test::GameTest {
 protected:
  explicit MineralsTest(const std::string& content = VETRIK_CONTENT_DIR)
      : GameTest(game_test::content_options(content)) {
    vetrik::CameraCrop::Reset();
  }
  ~MineralsTest() override {
    vetrik::Line::DelLine(false);
    vetrik::Line::LineDrawSpeed(0);
  }
  void SetUp() override {
    ASSERT_TRUE(level1_play::reach(h, level1_play::Game::Minerals));
  }

  PolezIskopController& game() { return minerals_play::game(h); }
  vetrik::LevelCanvasController& canvas() { return *h.component<vetrik::LevelCanvasController>("/LevelMainCanvas"); }
  engine::SceneObject* picture(int pair) { return minerals_play::picture(h, pair); }
  engine::SceneObject* caption(int pair) { return minerals_play::caption(h, pair); }
  void drag(engine::SceneObject* from, engine::SceneObject* to) { panel_play::drag(h, from, to); }
  static bool linked(engine::SceneObject* slot) { return PolezIskopController::SlotIndex(*slot)->EstVybran(); }
  static std::string name_on(engine::SceneObject* c) {
    return c->get_component_in_children<vetrik::TextJustified>(true)->Text::text();
  }
  static std::string picture_on(engine::SceneObject* p) {
    return p->find_child("Image")->get_component<engine::Image>()->sprite()->path();
  }
  std::vector<engine::SceneObject*> lines() {
    std::vector<engine::SceneObject*> out;
    for (engine::SceneObject* o : object(kPanel).children())
      if (o->compare_tag(PolezIskopController::kTagLine) && !o->destroyed()) out.push_back(o);
    return out;
  }
  engine::LineRenderer& line(std::size_t k) { return *lines().at(k)->get_component<engine::LineRenderer>(); }
  int sounds(int index) {
    int n = 0;
    for (const auto& p : h.sounds()) n += p.source_path == kPanel && p.index == index;
    return n;
  }
  // The keys' focus frame taken to the slot: Left or Right for its column, then Up to the top and
  // Down to its row.
  void focus_with_keys(engine::SceneObject* slot, bool on_picture) {
    h.press_key(on_picture ? engine::Key::Left : engine::Key::Right);
    h.step();
    for (int k = 0; k < 6; ++k) {
      h.press_key(engine::Key::Up);
      h.step();
    }
    const auto& column = on_picture ? game().PolezIskopImages() : game().PolezIskopTextes();
    const auto row = std::find(column.begin(), column.end(), slot) - column.begin();
    for (long k = 0; k < row; ++k) {
      h.press_key(engine::Key::Down);
      h.step();
    }
  }
  // The x of a slot's left or right edge in the world.
  static float edge(engine::SceneObject* slot, int side) {
    return slot->world_position().x + side * slot->rect_size().x * slot->lossy_scale().x / 2;
  }
};

// The expected names are written out here and not read from the level, so a record that pairs the
// wrong name with a picture shows up. A mineral added to the level needs an entry, because at()
// throws for an unknown picture.
const std::map<std::string, std::string> kNames = {
    {"pictures/games/minerals/gas.svg", "Природный газ"}, {"pictures/games/minerals/oil.svg", "Нефть"},
    {"pictures/games/minerals/coal.svg", "Уголь"},        {"pictures/games/minerals/peat.svg", "Торф"},
    {"pictures/games/minerals/iron_ore.svg", "Железная руда"}, {"pictures/games/minerals/salt.svg", "Соль"}};

TEST_F(MineralsTest, DealsEveryMineralOnceWithItsNameOnTheCaptionOfTheSamePair) {
  ASSERT_EQ(game().KolvoPar(), 6);
  std::set<std::string> shown;
  for (int pair = 1; pair <= 6; ++pair) {
    ASSERT_NE(picture(pair), nullptr) << pair;
    ASSERT_NE(caption(pair), nullptr) << pair;
    const std::string image = picture_on(picture(pair));
    EXPECT_EQ(name_on(caption(pair)), kNames.at(image));
    shown.insert(image);
    EXPECT_FALSE(linked(picture(pair)));
  }
  // Six pairs giving six different paths means that no picture was dealt twice.
  EXPECT_EQ(shown.size(), 6u);
}

TEST_F(MineralsTest, ARightLinkTurnsGreenStaysBetweenTheFacingEdgesAndWorksEitherWayRound) {
  drag(picture(1), caption(1));
  ASSERT_EQ(lines().size(), 1u);
  EXPECT_EQ(lines()[0]->name(), "Line0");
  EXPECT_EQ(line(0).start_color(), kGreen);
  EXPECT_EQ(line(0).end_color(), kGreen);
  // The pictures stand on the left: from a picture's right edge to a caption's left edge.
  EXPECT_FLOAT_EQ(line(0).position(0).x, edge(picture(1), 1) - 10);
  // The line begins 10 units inside the picture's edge and ends 10 units inside the caption's, so
  // it overlaps both plates, and it leaves at the height of the picture's centre.
  EXPECT_FLOAT_EQ(line(0).position(0).y, picture(1)->world_position().y);
  EXPECT_FLOAT_EQ(line(0).position(1).x, edge(caption(1), -1) + 10);
  EXPECT_EQ(sounds(0), 1);
  EXPECT_EQ(sounds(1), 1);
  EXPECT_TRUE(linked(picture(1)));
  EXPECT_TRUE(linked(caption(1)));
  EXPECT_EQ(game().CurrLines(), 1);
  EXPECT_FALSE(game().DoNot());

  // From a caption: the start moves from the caption's centre to its edge facing the picture.
  drag(caption(2), picture(2));
  ASSERT_EQ(lines().size(), 2u);
  EXPECT_EQ(line(1).start_color(), kGreen);
  EXPECT_FLOAT_EQ(line(1).position(0).x, edge(caption(2), -1) + 10);
  EXPECT_FLOAT_EQ(line(1).position(1).x, edge(picture(2), 1) - 10);
  EXPECT_EQ(canvas().GetKolvoOshibok(), 0);
  // Two seconds is longer than a wrong line stays on show, so this proves that right lines are not
  // removed by the same timer.
  h.step_seconds(2);
  EXPECT_EQ(lines().size(), 2u);
}

TEST_F(MineralsTest, AWrongLinkTurnsRedCountsAMistakeBlocksInputForASecondAndTheSecondRestarts) {
  drag(picture(1), caption(2));
  ASSERT_EQ(lines().size(), 1u);
  EXPECT_EQ(line(0).start_color(), kRed);
  EXPECT_EQ(sounds(1), 1);
  EXPECT_FALSE(linked(picture(1)));
  EXPECT_FALSE(linked(caption(2)));
  // Ignored while the red line shows.
  drag(picture(3), caption(3));
  EXPECT_EQ(game().CurrLines(), 0);
  // Just over the one second for which the red line shows and input is blocked.
  h.step_seconds(1.05f);
  EXPECT_TRUE(lines().empty());
  EXPECT_EQ(canvas().GetKolvoOshibok(), 1);
  EXPECT_FALSE(game().DoNot());
  // The second wrong link is drawn from a caption, so mistakes are shown to count in both
  // directions. It reaches the limit of two.
  drag(caption(4), picture(5));
  ASSERT_TRUE(step_until([&] { return active(kRestart); }, 600));
  EXPECT_FALSE(active(kPanel));
  EXPECT_FALSE(vetrik::Line::DelLine());
  EXPECT_TRUE(lines().empty());
}

TEST_F(MineralsTest, ReleasesThatLinkNoPictureToACaptionLeaveNoLineSoundOrMistake) {
  // This link supplies the linked picture and caption that the table needs. It is also why every
  // row expects one line and one link, not none.
  drag(picture(1), caption(1));
  struct Case {
    const char* what;
    engine::SceneObject* from;
    engine::SceneObject* to;  // null: the empty board right of the captions
  };
  const Case cases[] = {
      {"a picture to another picture", picture(2), picture(3)},
      {"a caption to another caption", caption(2), caption(3)},
      {"a picture to nothing", picture(2), nullptr},
      {"a picture to a linked caption", picture(2), caption(1)},
      {"a caption to a linked picture", caption(2), picture(1)},
      {"from a linked picture", picture(1), caption(2)},
      {"from a linked caption", caption(1), picture(2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The release sound is compared with its count before the drag, since the link above has
    // already played it once.
    const int released = sounds(1);
    minerals_play::drag(h, c.from->world_position(), c.to ? c.to->world_position() : engine::Vec2{840, 0});
    EXPECT_EQ(lines().size(), 1u);
    EXPECT_EQ(sounds(1), released);
    EXPECT_EQ(canvas().GetKolvoOshibok(), 0);
    EXPECT_EQ(game().CurrLines(), 1);
    EXPECT_FALSE(game().DoNot());
  }
  // A linked slot makes no start, so no press sound: only the starts on free slots sounded.
  EXPECT_EQ(sounds(0), 1 + 5);
}

TEST_F(MineralsTest, APressOnAPictureAndACaptionAtOnceStartsAtThePicture) {
  // The caption is moved onto the picture so that a single press hits both slots.
  caption(3)->set_world_position(picture(1)->world_position());
  h.pointer_down(picture(1)->world_position());
  h.step();
  ASSERT_EQ(lines().size(), 1u);
  // A line begun at a caption would start from the slots' shared centre, so a start at the
  // picture's edge shows that the picture was chosen.
  EXPECT_FLOAT_EQ(line(0).position(0).x, edge(picture(1), 1) - 10);
  h.pointer_up(caption(1)->world_position());
  h.step();
  EXPECT_EQ(line(0).start_color(), kGreen);
}

TEST_F(MineralsTest, APauseWhileALineIsDrawnTakesItAway) {
  h.pointer_down(picture(1)->world_position());
  h.step();
  h.pointer_move(engine::Vec2{0, 0});
  h.step();
  ASSERT_EQ(lines().size(), 1u);
  // This is the application-wide pause, not the game's own DoNot(), which the other tests read.
  // The pointer stays down throughout.
  vetrik::ApplicationController::DoNot(true);
  h.step();
  EXPECT_TRUE(lines().empty());
  vetrik::ApplicationController::DoNot(false);
  // The release comes after the pause has ended and lands on the right caption, yet with its line
  // gone it must neither link nor sound.
  h.pointer_up(caption(1)->world_position());
  h.step();
  EXPECT_TRUE(lines().empty());
  EXPECT_EQ(game().CurrLines(), 0);
  EXPECT_EQ(sounds(1), 0);
}

TEST_F(MineralsTest, TheArrowKeysChooseSlotsAndReturnLinksThemAsAPressAndAReleaseWould) {
  const auto focus = [&](engine::SceneObject* slot, bool on_picture) { focus_with_keys(slot, on_picture); };
  engine::SceneObject& frame = object(std::string(kPanel) + "/Focus");
  EXPECT_FALSE(frame.active_self());
  focus(picture(1), true);
  EXPECT_TRUE(frame.active_self());
  EXPECT_EQ(frame.world_position(), picture(1)->world_position());
  h.press_key(engine::Key::Return);
  h.step();
  ASSERT_EQ(lines().size(), 1u);
  EXPECT_EQ(sounds(0), 1);
  focus(caption(2), false);
  // While a line is being drawn its free end follows the frame, as it would follow the pointer,
  // and sits at the slot's centre until the link is made.
  EXPECT_EQ(line(0).position(1), caption(2)->world_position());
  h.press_key(engine::Key::Return);
  h.step();
  EXPECT_EQ(line(0).start_color(), kRed);
  h.step_seconds(1.05f);
  focus(caption(1), false);
  // Space works as Return does. This link starts at the caption, so the line's first point is
  // expected at the caption's left edge.
  h.press_key(engine::Key::Space);
  h.step();
  focus(picture(1), true);
  h.press_key(engine::Key::Return);
  h.step();
  EXPECT_EQ(game().CurrLines(), 1);
  EXPECT_TRUE(linked(picture(1)));
  EXPECT_FLOAT_EQ(line(0).position(0).x, edge(caption(1), -1) + 10);
  EXPECT_EQ(canvas().GetKolvoOshibok(), 1);
}

// The frame showed on the last slot linked until the panel had closed.
TEST_F(MineralsTest, AWinWithTheKeysPutsTheFocusFrameAwayAtOnce) {
  for (int pair = 1; pair < game().KolvoPar(); ++pair) drag(picture(pair), caption(pair));
  const int last = game().KolvoPar();
  focus_with_keys(picture(last), true);
  h.press_key(engine::Key::Return);
  h.step();
  focus_with_keys(caption(last), false);
  engine::SceneObject& frame = object(std::string(kPanel) + "/Focus");
  ASSERT_TRUE(frame.active_self());
  h.press_key(engine::Key::Return);
  h.step();
  ASSERT_EQ(game().CurrLines(), last) << "the keys did not make the last link";
  // The win's moment shows the finished board; then the closing begins.
  h.step_seconds(1.05f);
  EXPECT_FALSE(frame.active_self()) << "the frame stays on the board the game has left";
}

TEST_F(MineralsTest, TheLastRightLinkWinsAfterAMistakeAndTheLinesShrinkAway) {
  ASSERT_TRUE(minerals_play::win(h, 1));
  EXPECT_EQ(game().CurrLines(), 6);
  EXPECT_TRUE(step_until([&] { return active("/DifferencesDialoguePanel"); }, 600));
  EXPECT_TRUE(lines().empty());
  // The flag that shrinks the lines must be down again by the time the next panel opens, because
  // it is shared by all lines.
  EXPECT_FALSE(vetrik::Line::DelLine());
}

TEST_F(MineralsTest, TheLinesShrinkTowardsTheirStartWhenTheGameIsWon) {
  for (int pair = 1; pair < 6; ++pair) drag(picture(pair), caption(pair));
  drag(caption(6), picture(6));
  EXPECT_FALSE(vetrik::Line::DelLine()) << "the finished board stays whole for the win's moment";
  h.step_seconds(1.05f);
  EXPECT_TRUE(vetrik::Line::DelLine());
  engine::LineRenderer& last = line(5);
  const engine::Vec2 start = last.position(0);
  const float length = engine::distance(start, last.position(1));
  h.step(5);
  EXPECT_EQ(last.position(0), start);
  EXPECT_LT(engine::distance(start, last.position(1)), length);
}

// Content with a mineral fewer than the pictures (which --check reports) still deals and can be won:
// the pairs dealt are the links that win, and the picture left over takes no line. The changed copy
// of the content is a base, so that it exists before the harness.
struct ShortContent {
  // Replacing the salt record with an empty text removes its whole line from the copy.
  ShortContent() : content(VETRIK_CONTENT_DIR) { content.apply({kLevel, kSaltRecord, ""}); }
  game_test::ContentCopy content;
};
// Bases are built in the order listed here, whatever an initializer list says, and destroyed in
// reverse. ShortContent must stay first: its copy is then ready when MineralsTest asks for the
// path and outlives the harness that uses it.
class MineralsShortTest : public ShortContent, public MineralsTest {
 protected:
  MineralsShortTest() : MineralsTest(content.root().string()) {}
};

TEST_F(MineralsShortTest, FewerMineralsThanPicturesDealTheirPairsAndAreWonOnThem) {
  ASSERT_EQ(game().KolvoPar(), 5);
  engine::SceneObject* spare = nullptr;
  for (engine::SceneObject* p : game().PolezIskopImages())
    if (minerals_play::pair_of(p) == 0) spare = p;
  ASSERT_NE(spare, nullptr);
  EXPECT_FALSE(spare->find_child("Image")->active_self());
  drag(spare, caption(1));
  EXPECT_TRUE(lines().empty());
  EXPECT_EQ(canvas().GetKolvoOshibok(), 0);
  ASSERT_TRUE(minerals_play::win(h));
  EXPECT_EQ(game().CurrLines(), 5);
}

// Minerals that do not pair one to one, names or pictures a child cannot tell apart, and slots a
// press cannot reach, so that a pair dealt onto them could never be linked.
TEST(MineralsContractTest, MineralsThatDoNotPairOneToOneOrLackTheirCaptionAreReported) {
  const std::string game = "[PolezIskopController]: ";
  const std::string panel = "prefabs/minerals_panel.yaml";
  const std::vector<game_test::BrokenContent> cases = {
      {"fewer minerals than pictures",
       {{kLevel, kSaltRecord, ""}},
       game + "has 5 mineral records for 6 picture slots"},
      {"a caption fewer than the pictures",
       {{"prefabs/minerals_panel.yaml", ", Captions/Caption6]", "]"}},
       game + "has 6 picture slots and 5 caption slots: each picture needs exactly one caption"},
      {"a mineral without its name",
       {{kLevel, "_text: \"Соль\"", "_text: \"\""}},
       "_polezIskopList entry 5 has no _text: its picture would have no caption"},
      {"two minerals with one name",
       {{kLevel, "_text: \"Соль\"", "_text: \"Торф\""}},
       "_polezIskopList entry 5 \"Торф\" has the same name as _polezIskopList entry 3 \"Торф\" («Торф»): a child cannot "
       "tell them apart"},
      {"two names that read alike", {{kLevel, "_text: \"Соль\"", "_text: \"железная  руда\""}},
       "_polezIskopList entry 5 \"железная  руда\" has the same name as _polezIskopList entry 4 \"Железная руда\""},
      {"a mineral without its picture",
       {{kLevel, "_image: pictures/games/minerals/salt.svg", "_image: ~"}},
       "_polezIskopList entry 5 \"Соль\" has no _image"},
      {"two minerals with one picture",
       {{kLevel, "_image: pictures/games/minerals/salt.svg", "_image: pictures/games/minerals/peat.svg"}},
       "_polezIskopList entry 5 \"Соль\" has the same picture as _polezIskopList entry 3 \"Торф\" "
       "(«pictures/games/minerals/peat.svg»)"},
      {"a caption slot listed twice",
       {{"prefabs/minerals_panel.yaml", ", Captions/Caption6]", ", Captions/Caption5]"}},
       "_polezIskopTextes entry 5 /PolezIskopGame/Captions/Caption5 is listed twice"},
      {"a slot without its pair marker",
       {{"prefabs/minerals_panel.yaml", "              components:\n                - Index: {}\n                - Image: {_sprite: pictures/games/minerals/picture_plate.svg",
         "              components:\n                - Image: {_sprite: pictures/games/minerals/picture_plate.svg"}},
       "/PolezIskopGame/Pictures/Picture1 [PolezIskopController]: needs an Index component"},
      {"a caption without its label",
       {{"prefabs/minerals_panel.yaml", "prefab: prefabs/kit/text/question.yaml", "prefab: prefabs/kit/text/label.yaml"},
        {"prefabs/minerals_panel.yaml", "components: {TextJustified: {_fontSize: 42}}", "components: {Text: {_fontSize: 42}}"}},
       "/PolezIskopGame/Captions/Caption1 [PolezIskopController]: needs a TextJustified"},
      // Plates taller than the rows they stand in: a press on the shared part starts only the upper one.
      {"picture slots covering each other", {{panel, "rect: {size: [220, 130]}", "rect: {size: [220, 200]}"}},
       "/PolezIskopGame/Pictures/Picture2 [PolezIskopController]: the slot covers /PolezIskopGame/Pictures/Picture1"},
      // All but a strip of each name's plate beyond the screen's right edge.
      {"the names' column off the screen", {{panel, "origin: [400, -10]", "origin: [1200, -10]"}},
       "/PolezIskopGame/Captions/Caption1 [PolezIskopController]: the slot lies beyond the picture's edge"},
      {"the names hidden", {{panel, "              rect: {size: [420, 110]}\n", "              active: false\n              rect: {size: [420, 110]}\n"}},
       "/PolezIskopGame/Captions/Caption1 [PolezIskopController]: is hidden (active: false) while the game runs"},
      {"the names' labels hidden", {{panel, "                  name: Text\n", "                  name: Text\n                  active: false\n"}},
       "/PolezIskopGame/Captions/Caption1 [PolezIskopController]: has its name's label hidden"},
  };
  game_test::expect_reported(VETRIK_SOURCE_DIR "/content", cases);
}

}  // namespace
