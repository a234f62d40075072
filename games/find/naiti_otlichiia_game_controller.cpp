#include "games/find/naiti_otlichiia_game_controller.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/io/input.h"
#include "engine/io/key.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/image.h"
#include "games/find/otlichie_image_controller.h"
#include "games/common/pointer.h"

namespace vetrik {

namespace {

constexpr const char* kType = "NaitiOtlichiiaGameController";
// The pause after each counted tap, for its animation on the counter panel.
constexpr float kPauseNagatie = 1.0f;

OtlichieImageController* mark_of(engine::SceneObject* o) {
  return o ? o->get_component<OtlichieImageController>() : nullptr;
}

// The object's UI rect in world units; the pictures and marks are not scaled.
engine::Rect world_rect(const engine::SceneObject& o) {
  const engine::Rect local = o.local_rect();
  const engine::Vec2 p = o.world_position();
  return {p.x + local.x, p.y + local.y, local.w, local.h};
}

// Strictly inside: a tap on the rectangle's edge is outside it.
bool strictly_inside(const engine::SceneObject& picture, engine::Vec2 p) {
  const engine::Vec2 c = picture.world_position();
  const engine::Vec2 size = picture.rect_size();
  return c.x - size.x / 2 < p.x && p.x < c.x + size.x / 2 && c.y - size.y / 2 < p.y && p.y < c.y + size.y / 2;
}

}  // namespace

void NaitiOtlichiiaGameController::InitForStartGame() {
  CountTaps(kKolvoNagatii);
  GameController::InitForStartGame();
  _countPrav = 0;
  SetInterface();
  if (_ramkaGO) _ramkaGO->set_active(false);
}

void NaitiOtlichiiaGameController::SetInterface() {
  _otlichiiaLeft = scene().find_all_with_tag(OtlichieImageController::kTagLeft);
  _otlichiiaRight = scene().find_all_with_tag(OtlichieImageController::kTagRight);
  for (auto* marks : {&_otlichiiaLeft, &_otlichiiaRight})
    for (engine::SceneObject* o : *marks)
      if (OtlichieImageController* mark = mark_of(o)) mark->Init();
}

bool NaitiOtlichiiaGameController::ProverkaNagatiia(engine::Vec2 p) {
  const bool inside = (_otlichiiaLeftGO && strictly_inside(*_otlichiiaLeftGO, p)) ||
                      (_otlichiiaRightGO && strictly_inside(*_otlichiiaRightGO, p));
  if (!inside) return false;
  PlaySound(0);
  return true;
}

void NaitiOtlichiiaGameController::UpdateGame() {
  if (!FocusFree()) return;
  const auto* input = engine().find_service<engine::Input>();
  if (!input) return;
  if (input->pointer_down() && InputFree()) Nagatie(pointer_world(*this, *input));
  handle_keys();
}

// A tap at world point p: counted when inside a picture, a find when on a mark.
void NaitiOtlichiiaGameController::Nagatie(engine::Vec2 p) {
  if (!ProverkaNagatiia(p)) return;
  engine::Collider* hit = engine::collider_under_point(scene(), p);
  if (OtlichieImageController* tapped = hit ? mark_of(&hit->object()) : nullptr) {
    const int index = tapped->Index();
    for (auto* marks : {&_otlichiiaLeft, &_otlichiiaRight})
      for (engine::SceneObject* o : *marks)
        if (OtlichieImageController* mark = mark_of(o); mark && mark->Index() == index) {
          Vybor(*mark);
          break;
        }
  }
  start_routine(WaitForAnimation());
}

engine::SceneObject* NaitiOtlichiiaGameController::Ramka() const {
  return _ramkaGO && _ramkaGO->active_self() ? _ramkaGO : nullptr;
}

// The first arrow shows the cursor in the middle of the left picture; it stays inside the picture.
void NaitiOtlichiiaGameController::handle_keys() {
  if (!_ramkaGO || !_otlichiiaLeftGO) return;
  const auto* input = engine().find_service<engine::Input>();
  engine::Vec2 step{};
  if (input->key_pressed(engine::Key::Left))
    step.x = -kShagRamki;
  else if (input->key_pressed(engine::Key::Right))
    step.x = kShagRamki;
  else if (input->key_pressed(engine::Key::Up))
    step.y = kShagRamki;
  else if (input->key_pressed(engine::Key::Down))
    step.y = -kShagRamki;
  else if ((input->key_pressed(engine::Key::Return) || input->key_pressed(engine::Key::Space)) && InputFree() && Ramka())
    Nagatie(_ramkaGO->world_position());
  if (step.x == 0 && step.y == 0) return;
  const engine::Vec2 c = _otlichiiaLeftGO->world_position();
  if (!Ramka()) {
    _ramkaGO->set_active(true);
    _ramkaGO->set_world_position(c);
    return;
  }
  const engine::Vec2 half = _otlichiiaLeftGO->rect_size() * 0.5f;
  const engine::Vec2 p = _ramkaGO->world_position() + step;
  _ramkaGO->set_world_position({std::clamp(p.x, c.x - half.x + kShagRamki / 2, c.x + half.x - kShagRamki / 2),
                                std::clamp(p.y, c.y - half.y + kShagRamki / 2, c.y + half.y - kShagRamki / 2)});
}

void NaitiOtlichiiaGameController::Vybor(OtlichieImageController& o) {
  if (o.EstVybran()) return;
  const int index = o.Index();
  mark_found(_otlichiiaLeft, index);
  mark_found(_otlichiiaRight, index);
  ++_countPrav;
}

void NaitiOtlichiiaGameController::mark_found(std::vector<engine::SceneObject*>& marks, int index) {
  for (engine::SceneObject* o : marks)
    if (OtlichieImageController* mark = mark_of(o); mark && mark->Index() == index) {
      mark->EstVybran(true);
      mark->SetVybor();
      return;
    }
}

engine::Routine NaitiOtlichiiaGameController::WaitForAnimation() {
  _doNot = true;
  ReportTap();
  co_await engine::wait_seconds(kPauseNagatie);
  // The win is asked first, so that the last difference found with the last tap wins.
  if (_countPrav == static_cast<int>(_otlichiiaLeft.size()))
    start_routine(EndGame());
  else
    AfterReaction();
}

void NaitiOtlichiiaGameController::reflect(engine::TypeBuilder<NaitiOtlichiiaGameController>& t) {
  t.base<GameController>();
  t.field("_otlichiiaLeftGO", &NaitiOtlichiiaGameController::_otlichiiaLeftGO);
  t.field("_otlichiiaRightGO", &NaitiOtlichiiaGameController::_otlichiiaRightGO);
  t.field("_ramkaGO", &NaitiOtlichiiaGameController::_ramkaGO);
}

namespace {

// A picture the tap test and the marks rely on: set, with a rect and a picture.
bool check_picture(engine::SceneObject* picture, const engine::SceneObject& game, const char* field,
                   ContractReport& report) {
  if (!picture) {
    report.problem(&game, kType, std::string(field) + " is not set: taps on that picture are never taken");
    return false;
  }
  const auto* image = report.need_component<engine::Image>(*picture, kType, "Image");
  if (!picture->has_rect() || picture->rect_size().x <= 0 || picture->rect_size().y <= 0) {
    report.problem(picture, kType, "has no rect: no tap can land inside it");
    return false;
  }
  if (image && !image->sprite()) {
    report.problem(picture, kType, "has no picture in its Image");
    return false;
  }
  return image != nullptr;
}

std::string rect_text(engine::Vec2 v) {
  return std::to_string(static_cast<int>(std::lround(v.x))) + " x " + std::to_string(static_cast<int>(std::lround(v.y)));
}

// The marks of one side: their parts, inside their picture, apart from each other, each number once.
// Returns the marks by number, with their place relative to the picture's centre.
std::map<int, engine::Rect> check_side(engine::Scene& scene, const char* tag, engine::SceneObject* picture,
                                       ContractReport& report) {
  std::map<int, engine::Rect> by_index;
  // The panel waits inactive until the level plays it: every tagged object of the scene counts.
  std::vector<engine::SceneObject*> marks;
  scene.visit([&](engine::SceneObject& o) {
    if (o.compare_tag(tag)) marks.push_back(&o);
    return true;
  });
  const engine::Rect frame = picture ? world_rect(*picture) : engine::Rect{};
  for (std::size_t i = 0; i < marks.size(); ++i) {
    engine::SceneObject& o = *marks[i];
    const auto* mark = report.need_component<OtlichieImageController>(o, kType, "OtlichieImageController");
    report.need_component<engine::Image>(o, kType, "Image");
    const engine::Rect r = world_rect(o);
    // The tap finds the mark by its collider, the region of its difference is its rect.
    if (const auto* box = o.get_component<engine::BoxCollider>()) {
      if (box->size() != engine::Vec2{r.w, r.h} || box->offset() != engine::Vec2{})
        report.problem(&o, kType, "has a BoxCollider other than its rect: taps would find the difference elsewhere");
    } else {
      report.need_component<engine::Collider>(o, kType, "2D collider");
    }
    if (picture && (r.x < frame.x || r.y < frame.y || r.x + r.w > frame.x + frame.w || r.y + r.h > frame.y + frame.h))
      report.problem(&o, kType, "lies outside its picture " + picture->path() + ": that difference cannot be drawn");
    for (std::size_t k = 0; k < i; ++k) {
      const engine::Rect other = world_rect(*marks[k]);
      // Touching edges are apart; only a shared area is an overlap.
      if (r.x < other.x + other.w && other.x < r.x + r.w && r.y < other.y + other.h && other.y < r.y + r.h)
        report.problem(&o, kType, "overlaps the difference " + marks[k]->path() + ": a tap there would find both");
    }
    if (!mark) continue;
    const engine::Rect place{r.x - frame.x, r.y - frame.y, r.w, r.h};
    if (!by_index.emplace(mark->Index(), place).second)
      report.problem(&o, kType, std::string("has the number ") + std::to_string(mark->Index()) + " of another \"" + tag +
                                    "\" mark: each difference has one mark on each picture");
  }
  return by_index;
}

}  // namespace

void NaitiOtlichiiaGameController::check_contract(engine::Scene& scene, ContractReport& report) {
  for (NaitiOtlichiiaGameController* game : scene.components_of<NaitiOtlichiiaGameController>(true)) {
    engine::SceneObject& o = game->object();
    // The marks find their game by this name.
    if (o.name() != kName)
      report.problem(&o, kType, "is named \"" + o.name() + "\"; its marks look for \"" + kName + "\"");
    const bool left_ok = check_picture(game->_otlichiiaLeftGO, o, "_otlichiiaLeftGO", report);
    const bool right_ok = check_picture(game->_otlichiiaRightGO, o, "_otlichiiaRightGO", report);
    if (left_ok && right_ok) {
      const engine::Vec2 l = game->_otlichiiaLeftGO->rect_size();
      const engine::Vec2 r = game->_otlichiiaRightGO->rect_size();
      if (l != r)
        report.problem(&o, kType, "has pictures of different sizes: " + rect_text(l) + " on the left, " + rect_text(r) +
                                      " on the right");
      const engine::Vec2 ls = game->_otlichiiaLeftGO->get_component<engine::Image>()->sprite()->size();
      const engine::Vec2 rs = game->_otlichiiaRightGO->get_component<engine::Image>()->sprite()->size();
      if (ls != rs)
        report.problem(&o, kType, "shows pictures drawn at different sizes: " + rect_text(ls) + " on the left, " +
                                      rect_text(rs) + " on the right");
    }
    const auto left = check_side(scene, OtlichieImageController::kTagLeft, left_ok ? game->_otlichiiaLeftGO : nullptr, report);
    const auto right = check_side(scene, OtlichieImageController::kTagRight, right_ok ? game->_otlichiiaRightGO : nullptr, report);
    if (!game->_ramkaGO) report.problem(&o, kType, "_ramkaGO is not set: the key cursor cannot be shown");
    if (left.empty()) report.problem(&o, kType, "has no difference tagged \"OtlichieLeft\": it would be won at the first tap");
    for (const auto& [index, place] : left) {
      const auto other = right.find(index);
      if (other == right.end())
        report.problem(&o, kType, "has no right mark for the difference " + std::to_string(index));
      else if (std::abs(other->second.x - place.x) > 0.5f || std::abs(other->second.y - place.y) > 0.5f ||
               other->second.w != place.w || other->second.h != place.h)
        report.problem(&o, kType, "marks the difference " + std::to_string(index) + " at other places on the two pictures");
    }
    for (const auto& [index, place] : right)
      if (!left.contains(index)) report.problem(&o, kType, "has no left mark for the difference " + std::to_string(index));
  }
}

}  // namespace vetrik
