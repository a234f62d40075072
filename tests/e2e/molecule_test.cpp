// The gas molecule as a child plays it in the real level 2, the level opened at the game: four right
// links to the dialogue before the numbers and on to that game, and two wrong links to the restart
// panel and a fresh game after «Ещё раз».
#include <gtest/gtest.h>

#include "game/games/molecule_fixture.h"

namespace {

using molecule_test::Kind;
using molecule_test::kGame;
using molecule_test::kRestart;

class MoleculeGame : public molecule_test::MoleculeFixture {};

TEST_F(MoleculeGame, FourRightLinksLeadToTheNumbersDialogueAndOnToTheNumbers) {
  reach_molecule();
  engine::SceneObject* c = picture(Kind::Central);
  drag(c, picture(Kind::Partner, 0));
  drag(picture(Kind::Partner, 1), c);
  drag(c, picture(Kind::Partner, 2));
  drag(c, picture(Kind::Partner, 3));
  ASSERT_TRUE(step_until([&] { return active("/NumbersDialoguePanel"); }, 300));
  EXPECT_FALSE(active(kGame));
  EXPECT_TRUE(lines().empty());
  EXPECT_EQ(canvas().KolOshibok(), 0);
  EXPECT_TRUE(level2_play::start_game(h, level2_play::Game::Numbers)) << "the numbers never came";
}

TEST_F(MoleculeGame, TwoWrongLinksRestartTheGameAfresh) {
  reach_molecule();
  engine::SceneObject* c = picture(Kind::Central);
  drag(c, picture(Kind::Partner, 0));
  drag(c, picture(Kind::Wrong, 0));
  h.step_seconds(1);
  drag(picture(Kind::Wrong, 1), c);
  ASSERT_TRUE(step_until([&] { return active(kRestart); }, 600));
  ASSERT_TRUE(step_until([&] { return h.tap(std::string(kRestart) + "/Panel/RestartButton"); }, 120));
  ASSERT_TRUE(step_until([&] { return rules_ready(); }, 600));
  h.press_key(engine::Key::Return);
  ASSERT_TRUE(step_until([&] { return !game().DoNot() && !vetrik::ApplicationController::DoNot(); }));
  EXPECT_TRUE(lines().empty());
  EXPECT_EQ(game().CurrLines(), 0);
  EXPECT_EQ(canvas().GetKolvoOshibok(), 0);
  for (engine::SceneObject* o : game().AtomsImages()) EXPECT_FALSE(atom(o).EstVybran());
  drag(picture(Kind::Central), picture(Kind::Partner, 0));
  EXPECT_EQ(game().CurrLines(), 1);
}

}  // namespace
