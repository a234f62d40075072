/*
 * Writes one game's rules into a panel that the level's games share, then sizes the panel's areas
 * to what was written. start finds the panel's parts, sets the text, clears old pictures and hands
 * over to setSettingsCanvasOpisanie, which in turn calls setScreenSettings and, through it,
 * CreateImage. The pointers found in start are the state the other methods work on; where one
 * stayed null, the step that needs it is skipped. The contract check walks the same object names
 * as start, so a renamed child must change in both.
 */
#include "level/pravila_game_controller.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "app/scene_contract.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "level/level_canvas_controller.h"
#include "level/text_justified.h"

namespace vetrik {

namespace {

constexpr const char* kType = "PravilaGameController";

// Whether a scroll view on the content's parent or above moves it (and so brings it back into view
// from where the rules put it).
bool scrolled(const engine::SceneObject& content) {
  // The search begins at the parent, so a scroll view on the content itself does not count.
  for (const engine::SceneObject* o = content.parent(); o; o = o->parent())
    for (const engine::ScrollView* view : o->get_components<engine::ScrollView>())
      if (view->content() == &content) return true;
  return false;
}

void need_scroll_view(ContractReport& report, engine::SceneObject& content) {
  if (!scrolled(content))
    report.problem(&content, kType, "needs a ScrollView above it whose _content is " + content.path());
}

}  // namespace

void PravilaGameController::reflect(engine::TypeBuilder<PravilaGameController>& t) {
  t.field("_pravilaGame", &PravilaGameController::_pravilaGame)
      .op("ResetPravilaGame", &PravilaGameController::ResetPravilaGame)
      .op("setSettingsCanvasOpisanie", &PravilaGameController::setSettingsCanvasOpisanie)
      .op("setScreenSettings", &PravilaGameController::setScreenSettings)
      .op("DelScreens", &PravilaGameController::DelScreens);
}

// Counts entries, not pictures: an entry without a sprite still makes this true, and
// setScreenSettings passes over it.
bool PravilaGameController::has_screens() const { return !_pravilaGame.Screens().empty(); }

void PravilaGameController::start() {
  engine::SceneObject* canvas = scene().find("LevelMainCanvas");
  _levelCanvasCtrl = canvas ? canvas->get_component<LevelCanvasController>() : nullptr;
  // A game without rules content leaves the shared panel as the previous game left it.
  if (_pravilaGame.OpisaniePravil().empty() || !canvas) return;

  _pravilaGamePanel = canvas->find_child("PravilaGamePanel");
  if (!_pravilaGamePanel) return;
  _opisaniePanel = _pravilaGamePanel->find_path("PravilaGameImage/OpisaniePanel");
  _screenPanel = _pravilaGamePanel->find_path("PravilaGameImage/ScreenPanel");
  _opisanieScrollPanel = _opisaniePanel ? _opisaniePanel->find_child("ScrollPanel") : nullptr;
  _opisanieText = _opisanieScrollPanel ? _opisanieScrollPanel->find_child("Text") : nullptr;
  // The text has to be in the label before setSettingsCanvasOpisanie measures its height.
  if (engine::Text* label = _opisanieText ? _opisanieText->get_component<engine::Text>() : nullptr)
    label->set_text(_pravilaGame.OpisaniePravil());

  if (has_screens()) {
    // Looked up only for a game with screenshots; otherwise it stays null, and the layout,
    // DelScreens and the reset leave the column alone.
    _screenScrollPanel = _screenPanel ? _screenPanel->find_child("ScrollPanel") : nullptr;
    // The old pictures must go before the layout below creates new ones, or both games'
    // screenshots would share the column.
    DelScreens();
  }
  setSettingsCanvasOpisanie();
}

void PravilaGameController::setSettingsCanvasOpisanie() {
  engine::Text* label = _opisanieText ? _opisanieText->get_component<engine::Text>() : nullptr;
  if (!label || !_opisaniePanel || !_opisanieScrollPanel) return;
  // The label and the scrolling content get the full text height, while the visible area is
  // capped. A text 1000 high gives content of 1000 in an area of 790; one 300 high gives 300 for
  // both, with nothing to scroll.
  const float p = label->preferred_height();
  _opisanieText->set_rect_size({_opisanieText->rect_size().x, p});
  // The area grows with the text up to its cap; beyond that it scrolls.
  _opisaniePanel->set_rect_size({_opisanieScrollPanel->rect_size().x, std::min(p, kMaxOpisanieHeight)});
  _opisanieScrollPanel->set_rect_size({_opisanieScrollPanel->rect_size().x, p});
  _opisanieScrollPanel->set_local_position({0, kContentStartY});
  _opisanieScrollPanel->set_local_z(-0.3f);

  if (!_screenPanel) return;
  if (has_screens()) {
    // The panel is shared, so its state is set both ways: an earlier game may have hidden the area
    // this one needs, or left it showing.
    _screenPanel->set_active(true);
    setScreenSettings();
  } else {
    _screenPanel->set_active(false);
  }
}

engine::Vec2 PravilaGameController::screen_size(const engine::Sprite& sprite) {
  engine::Vec2 s = sprite.size();
  // Each step takes 1 % off both sides, so the final width lies between 376.2 and 380 for any
  // picture that was wider. A 400 x 200 picture takes six steps and ends at about 376.6 x 188.3;
  // one already narrow enough keeps its size.
  while (s.x > kMaxScreenWidth) {
    s.x -= s.x / 100;
    s.y -= s.y / 100;
  }
  return s;
}

void PravilaGameController::setScreenSettings() {
  if (!_screenScrollPanel) return;
  const auto& screens = _pravilaGame.Screens();
  // 70 units above, below and between the pictures (when the first entry is present).
  float total = 0;
  // The height is needed before any picture is placed, because positions are measured from the
  // content's centre. Pictures 100 and 200 high give 100 + 140 = 240, then 240 + 200 + 70 = 510.
  for (std::size_t i = 0; i < screens.size(); ++i) {
    if (!screens[i]) continue;
    const float h = screen_size(*screens[i]).y;
    total = i == 0 ? h + 2 * kScreenGap : total + h + kScreenGap;
  }
  _screenScrollPanel->set_rect_size({_screenScrollPanel->rect_size().x, total});
  _screenScrollPanel->set_local_position({0, kContentStartY});
  _screenScrollPanel->set_local_z(0);

  // Bottom up, from the content's lower edge.
  float y = -total / 2;
  // This pass must add the same gaps as the one above, or the column would not fill the content.
  // With heights 100 and 200, y starts at -255, the centres fall at -135 and 85, and the last gap
  // ends at the upper edge, 255. The first entry is therefore the lowest picture.
  for (std::size_t i = 0; i < screens.size(); ++i) {
    if (!screens[i]) continue;
    const float h = screen_size(*screens[i]).y;
    const float centre = i == 0 ? y + kScreenGap + h / 2 : y + h / 2;
    CreateImage(centre, screens[i]);
    y = centre + h / 2 + kScreenGap;
  }
}

void PravilaGameController::CreateImage(float yPos, engine::AssetRef<engine::Sprite> sprite) {
  if (!_screenScrollPanel || !sprite) return;
  // Measured first, since the sprite reference is moved into the Image below.
  const engine::Vec2 size = screen_size(*sprite);
  engine::SceneObject& o = scene().create_object(kImageTag, _screenScrollPanel);
  // ResetPravilaGame searches for this tag to learn whether pictures are shown.
  o.set_tag(kImageTag);
  o.add_component<engine::Image>().set_sprite(std::move(sprite));
  o.set_local_scale({1, 1});
  o.set_rect_size(size);
  o.set_local_position({0, yPos});
  o.set_local_z(0);
}

void PravilaGameController::DelScreens() {
  if (!_screenScrollPanel) return;
  for (engine::SceneObject* child : _screenScrollPanel->children()) child->destroy();
}

void PravilaGameController::ResetPravilaGame() {
  // Null for a game without a description, as start returns before looking it up.
  if (_opisanieScrollPanel) {
    _opisanieScrollPanel->set_local_position({0, kContentStartY});
    _opisanieScrollPanel->set_local_z(0.3f);
  }
  // Only pictures that are shown now (the panel open) send the column back too.
  if (_screenScrollPanel && scene().find_with_tag(kImageTag)) {
    _screenScrollPanel->set_local_position({0, kContentStartY});
    _screenScrollPanel->set_local_z(-0.3f);
  }
}

void PravilaGameController::check_contract(engine::Scene& scene, ContractReport& report) {
  // Every game fills the same panel, so it is checked once: for the first game with a description,
  // and its screenshot area for the first one that also has screenshots.
  const PravilaGameController* with_text = nullptr;
  const PravilaGameController* with_screens = nullptr;
  for (const PravilaGameController* c : scene.components_of<PravilaGameController>(true)) {
    // Games without a description are passed over even if they have screenshots, just as start
    // ignores them. If the first game has neither, the second only text and the third both, the
    // second stands for the text and the third for the screenshots.
    if (c->_pravilaGame.OpisaniePravil().empty()) continue;
    if (!with_text) with_text = c;
    if (!with_screens && c->has_screens()) with_screens = c;
  }
  // No game fills the panel, so the scene need not have one.
  if (!with_text) return;
  engine::SceneObject* canvas = report.need_object(scene, &with_text->object(), kType, "LevelMainCanvas");
  engine::SceneObject* panel = canvas ? report.need_child(*canvas, kType, "PravilaGamePanel") : nullptr;
  engine::SceneObject* frame = panel ? report.need_child(*panel, kType, "PravilaGameImage") : nullptr;
  if (!frame) return;
  if (engine::SceneObject* area = report.need_child(*frame, kType, "OpisaniePanel"))
    if (engine::SceneObject* content = report.need_child(*area, kType, "ScrollPanel")) {
      need_scroll_view(report, *content);
      if (engine::SceneObject* text = report.need_child(*content, kType, "Text"))
        report.need_component<TextJustified>(*text, kType, "TextJustified");
    }
  if (with_screens)
    if (engine::SceneObject* area = report.need_child(*frame, kType, "ScreenPanel"))
      if (engine::SceneObject* content = report.need_child(*area, kType, "ScrollPanel"))
        need_scroll_view(report, *content);
}

}  // namespace vetrik
