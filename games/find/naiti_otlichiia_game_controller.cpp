/*
 * Runs a find-the-differences game on two pictures and checks that its scene can be played. A
 * pointer press, or Return at the key cursor, becomes a world point; a point inside a picture
 * counts as a tap, and a mark hit there is set found on both sides. Each counted tap then starts a
 * pause, after which the game is either won or goes on. The contract check collects each side's
 * marks by number, compares the sides, and holds the left marks to the drawing's data and to the
 * places the key cursor can stand on.
 */
#include "games/find/naiti_otlichiia_game_controller.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/data/asset_store.h"
#include "engine/io/input.h"
#include "engine/io/key.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/find/drawn_picture.h"
#include "games/find/otlichie_image_controller.h"
#include "games/common/pointer.h"

namespace vetrik {

namespace {

constexpr const char* kType = "NaitiOtlichiiaGameController";
// The pause after each counted tap, for its animation on the counter panel.
constexpr float kPauseNagatie = 1.0f;

// Null goes through as null, and so does an object without the controller, so callers test only
// the result.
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
  // The object's world position is taken as the picture's centre. With the centre at x 100 and a
  // width of 60, x 70 is outside and 70.5 is inside.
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
  // The cursor starts each game hidden; the first arrow key shows it again.
  if (_ramkaGO) _ramkaGO->set_active(false);
}

// Fills the two mark lists that taps and the win test use, and resets each mark through its Init.
// A mark without its tag is in neither list, so it can be neither found nor counted.
void NaitiOtlichiiaGameController::SetInterface() {
  _otlichiiaLeft = scene().find_all_with_tag(OtlichieImageController::kTagLeft);
  _otlichiiaRight = scene().find_all_with_tag(OtlichieImageController::kTagRight);
  for (auto* marks : {&_otlichiiaLeft, &_otlichiiaRight})
    for (engine::SceneObject* o : *marks)
      if (OtlichieImageController* mark = mark_of(o)) mark->Init();
}

// Decides whether a tap counts. The sound plays for a hit and a miss alike; outside both pictures
// there is no sound, and Nagatie returns before the tap is reported or the pause starts.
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
  // InputFree holds back taps only: handle_keys asks for it again before a Return tap, while the
  // arrows move the cursor even when it is false.
  if (input->pointer_down() && InputFree()) Nagatie(pointer_world(*this, *input));
  handle_keys();
}

// A tap at world point p: counted when inside a picture, a find when on a mark.
void NaitiOtlichiiaGameController::Nagatie(engine::Vec2 p) {
  if (!ProverkaNagatiia(p)) return;
  engine::Collider* hit = engine::collider_under_point(scene(), p);
  // No collider, or a collider whose object carries no mark, is a miss: nothing is found, but the
  // tap still counts.
  if (OtlichieImageController* tapped = hit ? mark_of(&hit->object()) : nullptr) {
    const int index = tapped->Index();
    for (auto* marks : {&_otlichiiaLeft, &_otlichiiaRight})
      for (engine::SceneObject* o : *marks)
        if (OtlichieImageController* mark = mark_of(o); mark && mark->Index() == index) {
          // Vybor sets the marks of both sides, so when the loop comes to the second side its mark
          // is already found and Vybor returns at once. The difference is counted once, whichever
          // picture was tapped.
          Vybor(*mark);
          break;
        }
  }
  // Reached by hits, misses and repeated taps on a found difference, so each of them is reported
  // as a tap and has its pause.
  start_routine(WaitForAnimation());
}

// The cursor only while it is shown; null also when the field is not set. Return cannot tap before
// an arrow key has brought the cursor up.
engine::SceneObject* NaitiOtlichiiaGameController::Ramka() const {
  return _ramkaGO && _ramkaGO->active_self() ? _ramkaGO : nullptr;
}

// The first arrow shows the cursor in the middle of the left picture; it stays inside the picture.
void NaitiOtlichiiaGameController::handle_keys() {
  if (!_ramkaGO || !_otlichiiaLeftGO) return;
  // Used without a null test because UpdateGame returns before calling here when there is no input
  // service.
  const auto* input = engine().find_service<engine::Input>();
  engine::Vec2 step{};
  // One key is taken per frame: an arrow goes before Return and Space, and Left before the other
  // arrows, so the cursor never moves diagonally or taps while moving.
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
  // The arrow that shows the cursor does not move it: its step is dropped and the cursor appears
  // exactly on the centre. CursorStops counts its first row of places from there.
  if (!Ramka()) {
    _ramkaGO->set_active(true);
    _ramkaGO->set_world_position(c);
    return;
  }
  const engine::Vec2 half = _otlichiiaLeftGO->rect_size() * 0.5f;
  const engine::Vec2 p = _ramkaGO->world_position() + step;
  // The cursor's centre stays half a step inside each edge. With a step of 40, the centre at 0 and
  // a half width of 90, the limits are -70 and 70: going right gives 0, 40, 70, and going back
  // gives 30. std::clamp needs the lower limit not above the upper, so the picture must be at
  // least one step wide and high, which check_key_reach tests. A change here must be made in
  // CursorStops too.
  _ramkaGO->set_world_position({std::clamp(p.x, c.x - half.x + kShagRamki / 2, c.x + half.x - kShagRamki / 2),
                                std::clamp(p.y, c.y - half.y + kShagRamki / 2, c.y + half.y - kShagRamki / 2)});
}

void NaitiOtlichiiaGameController::Vybor(OtlichieImageController& o) {
  // A difference already found must not raise _countPrav again, or the count could reach the win
  // with others still hidden.
  if (o.EstVybran()) return;
  const int index = o.Index();
  mark_found(_otlichiiaLeft, index);
  mark_found(_otlichiiaRight, index);
  ++_countPrav;
}

// Sets the first mark with this number and stops, so a second one of the same number on that side
// would stay unfound. check_side reports such duplicates.
void NaitiOtlichiiaGameController::mark_found(std::vector<engine::SceneObject*>& marks, int index) {
  for (engine::SceneObject* o : marks)
    if (OtlichieImageController* mark = mark_of(o); mark && mark->Index() == index) {
      mark->EstVybran(true);
      mark->SetVybor();
      return;
    }
}

engine::Routine NaitiOtlichiiaGameController::WaitForAnimation() {
  // Set before the wait and not cleared in this routine; both ways out hand over to EndGame or
  // AfterReaction.
  _doNot = true;
  ReportTap();
  co_await engine::wait_seconds(kPauseNagatie);
  // The win is asked first, so that the last difference found with the last tap wins.
  if (_countPrav == static_cast<int>(_otlichiiaLeft.size()))
    start_routine(EndGame());
  else
    AfterReaction();
}

// Registers the three scene objects the game works with under their string names; check_contract
// reports each one left unset.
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
  // A true result promises a set object with a positive rect and an Image with a sprite. The later
  // checks dereference and divide by these without testing again.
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

// Within 0.01 of a whole number the fraction is dropped: 12.004 gives "12", while 12.5 gives
// "12.500000".
std::string number_text(float v) {
  const long rounded = std::lround(v);
  return std::abs(v - static_cast<float>(rounded)) < 0.01f ? std::to_string(rounded) : std::to_string(v);
}

// The same order as in data-marks, so a reported region can be compared with the picture's own
// attribute.
std::string region_text(const engine::Rect& r) {
  return number_text(r.x) + " " + number_text(r.y) + " " + number_text(r.w) + " " + number_text(r.h);
}

// One mark of a side, with its place from its picture's lower left corner (world units, y up).
struct SideMark {
  engine::SceneObject* at = nullptr;
  engine::Rect place;
};

// The marks of one side: their parts, reachable by a tap on their picture (a collider with a size,
// inside the picture, none covering another), each number once. Returns them by number.
std::map<int, SideMark> check_side(engine::Scene& scene, const char* tag, engine::SceneObject* picture,
                                   ContractReport& report) {
  std::map<int, SideMark> by_index;
  // The panel waits inactive until the level plays it: every tagged object of the scene counts.
  std::vector<engine::SceneObject*> marks;
  scene.visit([&](engine::SceneObject& o) {
    if (o.compare_tag(tag)) marks.push_back(&o);
    return true;
  });
  // Without a usable picture the places are measured from an empty rect. check_drawn never sees
  // those, since it runs only when both pictures passed.
  const engine::Rect frame = picture ? world_rect(*picture) : engine::Rect{};
  for (engine::SceneObject* m : marks) {
    engine::SceneObject& o = *m;
    const auto* mark = report.need_component<OtlichieImageController>(o, kType, "OtlichieImageController");
    report.need_component<engine::Image>(o, kType, "Image");
    const engine::Rect r = world_rect(o);
    // The tap finds the mark by its collider, the region of its difference is its rect.
    if (const auto* box = o.get_component<engine::BoxCollider>()) {
      // A rect of 40 x 30 needs a box of exactly 40 x 30 with no offset. Other collider shapes are
      // not compared with the rect.
      if (box->size() != engine::Vec2{r.w, r.h} || box->offset() != engine::Vec2{})
        report.problem(&o, kType, "has a BoxCollider other than its rect: taps would find the difference elsewhere");
    } else {
      report.need_component<engine::Collider>(o, kType, "2D collider");
    }
    // Without its controller a mark has no number and cannot enter the map, but it stays in the
    // list for the reachability check below.
    if (!mark) continue;
    // Of two marks with one number the first stays in the map and the second is only reported.
    // Places are relative to the picture, so the two sides can be compared: a picture corner at
    // (100, 50) and a mark at (130, 90) give (30, 40).
    if (!by_index.emplace(mark->Index(), SideMark{&o, {r.x - frame.x, r.y - frame.y, r.w, r.h}}).second)
      report.problem(&o, kType, std::string("has the number ") + std::to_string(mark->Index()) + " of another \"" + tag +
                                    "\" mark: each difference has one mark on each picture");
  }
  report.need_reachable(marks, kType, "the difference's mark", picture);
  return by_index;
}

// The drawn pictures: the two variants of one drawing, and the marks placed over the differences the
// pictures tool proved there, each difference under one mark that covers all of it.
void check_drawn(engine::Scene& scene, const engine::SceneObject& game, engine::SceneObject& left_picture,
                 engine::SceneObject& right_picture, const std::map<int, SideMark>& marks, ContractReport& report) {
  const auto* assets = scene.engine().find_service<engine::AssetStore>();
  if (!assets) return;
  DrawnPicture drawn[2];
  engine::SceneObject* pictures[2] = {&left_picture, &right_picture};
  for (int k = 0; k < 2; ++k) {
    // The chain of pointers relies on check_picture having accepted both pictures, which the
    // caller makes sure of.
    const std::string& path = pictures[k]->get_component<engine::Image>()->sprite()->texture();
    std::filesystem::path file;
    std::string why;
    if (!assets->resolve(path, file, why)) return;
    switch (read_drawn_picture(file, drawn[k], why)) {
      case DrawnRead::Drawn:
        break;
      case DrawnRead::NotDrawn:
        report.problem(pictures[k], kType,
                       "shows " + path +
                           ", which the pictures tool did not draw from a drawing with marks: nothing proves the two "
                           "pictures differ under the marks");
        return;
      case DrawnRead::TooMany:
        report.undecided(pictures[k], kType,
                         "the pictures differ under the marks: " + path + " has more than " +
                             std::to_string(kMaxDrawnMarks) + " marks");
        return;
      case DrawnRead::Unreadable:
        report.problem(pictures[k], kType, "cannot read " + path + ": " + why);
        return;
    }
  }
  const DrawnPicture& l = drawn[0];
  const DrawnPicture& r = drawn[1];
  // Asked before the general test below, which would also catch this case but could not say that
  // both sides show the same picture.
  if (l.drawing == r.drawing && l.variant == r.variant) {
    report.problem(&game, kType, "shows the " + l.variant + " picture of " + l.drawing +
                                     " on both sides: the two pictures are the same, there is nothing to find");
    return;
  }
  if (l.drawing != r.drawing || l.variant != "left" || r.variant != "right") {
    report.problem(&game, kType, "shows the " + l.variant + " picture of " + l.drawing + " on the left and the " + r.variant +
                                     " picture of " + r.drawing +
                                     " on the right: only the left and the right picture of one drawing differ just under its marks");
    return;
  }
  // The panel's marks in the drawing's pixels: the picture may show its drawing scaled.
  const engine::Vec2 shown = left_picture.rect_size();
  const engine::Vec2 drawn_size = left_picture.get_component<engine::Image>()->sprite()->size();
  // Drawing pixels per shown unit: a drawing 800 wide shown 400 wide gives 2. The division relies
  // on the positive rect that check_picture asked for.
  const float scale_x = drawn_size.x / shown.x;
  const float scale_y = drawn_size.y / shown.y;
  constexpr float kTolerance = 0.5f;
  std::vector<int> covered(l.marks.size(), 0);
  for (const auto& [index, mark] : marks) {
    const engine::Rect p = mark.place;
    // Turns the place from y up, measured from the lower left corner, to y down from the top left.
    // With a shown height of 300, a mark at y 40 and 20 high has its top 240 below the upper edge,
    // and at a scale of 2 that is pixel 480.
    const engine::Rect d{p.x * scale_x, (shown.y - p.y - p.h) * scale_y, p.w * scale_x, p.h * scale_y};
    bool under = false;
    std::vector<int> whole;
    for (std::size_t k = 0; k < l.marks.size(); ++k) {
      const engine::Rect& m = l.marks[k].place;
      // The comparisons are strict, so rectangles that only touch along an edge share nothing.
      const bool shares = d.x < m.x + m.w && m.x < d.x + d.w && d.y < m.y + m.h && m.y < d.y + d.h;
      if (!shares) continue;
      under = true;
      // A mark covered in part is counted here too, so it gets the report below and not also the
      // one about having no mark over it.
      ++covered[k];
      // Each side may fall short by half a drawing pixel: for a mark starting at x 100 a region
      // from 100.4 still covers it, one from 100.6 does not.
      if (d.x > m.x + kTolerance || d.y > m.y + kTolerance || m.x + m.w > d.x + d.w + kTolerance ||
          m.y + m.h > d.y + d.h + kTolerance)
        report.problem(mark.at, kType,
                       "covers only part of the mark " + std::to_string(l.marks[k].number) + " of " + l.drawing + " (" +
                           region_text(m) + "): a tap on the rest of that difference counts as a miss");
      else
        whole.push_back(l.marks[k].number);
    }
    // Only marks covered whole are counted here, and the report names the first two even when
    // there are more.
    if (whole.size() > 1)
      report.problem(mark.at, kType,
                     "covers the marks " + std::to_string(whole[0]) + " and " + std::to_string(whole[1]) + " of " +
                         l.drawing + ": two differences a child sees are found as one");
    if (!under)
      report.problem(mark.at, kType,
                     "lies where the two pictures do not differ (" + region_text(d) + " of " + l.drawing +
                         ", under none of its marks): a child sees nothing there to find");
  }
  // The opposite direction: the loop above asks what lies under each panel mark, this one finds
  // the drawing's marks that no panel mark touches.
  for (std::size_t k = 0; k < l.marks.size(); ++k)
    if (covered[k] == 0)
      report.problem(&game, kType,
                     "has no mark over the mark " + std::to_string(l.marks[k].number) + " of " + l.drawing + " (" +
                         region_text(l.marks[k].place) +
                         "), where the two pictures differ: a tap on that difference counts as a miss");
}

// Return taps where the key cursor stands: each difference needs a place of it the cursor reaches.
void check_key_reach(const engine::SceneObject& picture, const std::map<int, SideMark>& marks, ContractReport& report) {
  constexpr float kStep = NaitiOtlichiiaGameController::kShagRamki;
  const engine::Vec2 c = picture.world_position();
  const engine::Vec2 half = picture.rect_size() * 0.5f;
  // Below one step in width or height the lower cursor limit would pass the upper one, and no
  // place could be worked out.
  if (half.x < kStep / 2 || half.y < kStep / 2) {
    report.problem(&picture, kType, "is smaller than the key cursor's step (" + number_text(kStep) +
                                        " units): the cursor cannot move over it");
    return;
  }
  // Each mark tries at most kStops x kStops places, nearest its middle first.
  constexpr std::size_t kStops = 16;
  for (const auto& [index, mark] : marks) {
    const auto* collider = mark.at->get_component<engine::Collider>();
    if (!collider) continue;
    // The bounds only choose the candidate places; contains decides, since a collider need not
    // fill its bounds.
    const engine::Rect b = collider->world_bounds();
    const auto x_stops = NaitiOtlichiiaGameController::CursorStops(c.x, half.x, b.x, b.x + b.w, kStops);
    const auto y_stops = NaitiOtlichiiaGameController::CursorStops(c.y, half.y, b.y, b.y + b.h, kStops);
    bool reached = false;
    for (float x : x_stops)
      for (float y : y_stops) reached = reached || collider->contains({x, y});
    if (reached) continue;
    // A full list may have been cut at the limit, so failing on it proves nothing and the question
    // stays undecided. Shorter lists hold each place the cursor can take within the bounds, so
    // there the failure is certain.
    if (x_stops.size() == kStops || y_stops.size() == kStops)
      report.undecided(mark.at, kType, "the key cursor reaches the difference " + std::to_string(index));
    else
      report.problem(mark.at, kType, "is a place the key cursor never stands on: with the keyboard the difference " +
                                         std::to_string(index) + " cannot be found");
  }
}

// The task the panel says ("Найди 5 отличий"): its number is the number of differences.
void check_task(const engine::SceneObject& game, std::size_t differences, ContractReport& report) {
  const engine::SceneObject* task = game.find_child("Zadanie");
  const auto* text = task ? task->get_component<engine::Text>() : nullptr;
  if (!text) return;
  const std::string& s = text->text();
  // Only the first run of digits is read, so a later number in the text is ignored. A panel
  // without the text or without a digit is not checked.
  const auto digit = std::find_if(s.begin(), s.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
  if (digit == s.end()) return;
  long said = 0;
  // Reading stops once the value reaches a million, so a long run of digits cannot overflow:
  // 12345678 is read as 1234567.
  for (auto it = digit; it != s.end() && *it >= '0' && *it <= '9' && said < 1000000; ++it) said = said * 10 + (*it - '0');
  if (said != static_cast<long>(differences))
    report.problem(task, kType, "says «" + s + "», but the pictures have " + std::to_string(differences) +
                                    " differences to find");
}

}  // namespace

// The places on one axis between a and b where the key cursor can stand, nearest the middle first
// and at most limit of them. c and half are the picture's centre and half size; the limits lo and
// hi are those of the clamp in handle_keys. The result is empty when the range lies outside them
// or falls between two places.
std::vector<float> NaitiOtlichiiaGameController::CursorStops(float c, float half, float a, float b, std::size_t limit) {
  constexpr float s = kShagRamki;
  const float lo = c - half + s / 2;
  const float hi = c + half - s / 2;
  const float from = std::max(a, lo);
  const float to = std::min(b, hi);
  std::vector<float> out;
  if (from > to || limit == 0) return out;
  // For a range that reaches past the cursor's limits the middle is pulled back to where the
  // cursor can go.
  const float middle = std::clamp((a + b) / 2, from, to);
  // From the middle in steps; a step past an edge stops at the edge, and steps from there.
  for (const float base : {c, lo, hi}) {
    const long first = static_cast<long>(std::ceil((from - base) / s));
    const long last = static_cast<long>(std::floor((to - base) / s));
    // A range narrower than a step can miss a row altogether: from 5 to 30 with base 0 and a step
    // of 40, first is 1 and last is 0.
    if (first > last) continue;
    const long near = std::clamp(static_cast<long>(std::lround((middle - base) / s)), first, last);
    const long span = static_cast<long>(limit);
    // Looks at most limit steps to each side of the middle, so a huge picture cannot fill the
    // list: a limit of 16 gives up to 33 places a row, 99 in all.
    for (long k = std::max(first, near - span); k <= std::min(last, near + span); ++k) out.push_back(base + static_cast<float>(k) * s);
  }
  std::sort(out.begin(), out.end(), [&](float x, float y) { return std::abs(x - middle) < std::abs(y - middle); });
  std::vector<float> stops;
  // The rows coincide when the limits lie whole steps from the centre, as with half 100 and a step
  // of 40. Places closer than 0.01 are taken as one, or the copies would use up the limit.
  for (float v : out)
    if (stops.size() < limit && std::none_of(stops.begin(), stops.end(), [&](float w) { return std::abs(w - v) < 0.01f; }))
      stops.push_back(v);
  return stops;
}

// Checks each game of the scene from its parts to the whole: the pictures, the marks of each side,
// their agreement, then the drawing, the key cursor and the task text. The later checks run only
// when the earlier results they rely on hold, while the marks are checked even beside a faulty
// picture.
void NaitiOtlichiiaGameController::check_contract(engine::Scene& scene, ContractReport& report) {
  for (NaitiOtlichiiaGameController* game : scene.components_of<NaitiOtlichiiaGameController>(true)) {
    engine::SceneObject& o = game->object();
    // The marks find their game by this name.
    if (o.name() != kName)
      report.problem(&o, kType, "is named \"" + o.name() + "\"; its marks look for \"" + kName + "\"");
    const bool left_ok = check_picture(game->_otlichiiaLeftGO, o, "_otlichiiaLeftGO", report);
    const bool right_ok = check_picture(game->_otlichiiaRightGO, o, "_otlichiiaRightGO", report);
    bool same_size = false;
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
      // Stays false unless both pictures passed and both their rects and their sprites agree in
      // size; check_drawn scales by the left picture alone.
      same_size = l == r && ls == rs;
    }
    const auto left = check_side(scene, OtlichieImageController::kTagLeft, left_ok ? game->_otlichiiaLeftGO : nullptr, report);
    const auto right = check_side(scene, OtlichieImageController::kTagRight, right_ok ? game->_otlichiiaRightGO : nullptr, report);
    if (!game->_ramkaGO) report.problem(&o, kType, "_ramkaGO is not set: the key cursor cannot be shown");
    // check_side visits marks by tag and so cannot see a mark that carries neither tag; this pass
    // looks for the component instead.
    scene.visit([&](engine::SceneObject& m) {
      if (m.get_component<OtlichieImageController>() && !m.compare_tag(OtlichieImageController::kTagLeft) &&
          !m.compare_tag(OtlichieImageController::kTagRight))
        report.problem(&m, kType, "is not tagged \"OtlichieLeft\" or \"OtlichieRight\": the game never finds this mark");
      return true;
    });
    if (left.empty()) report.problem(&o, kType, "has no difference tagged \"OtlichieLeft\": it would be won at the first tap");
    // Every tap counts, hit or miss: even without a miss, more differences than taps are never all found.
    if (left.size() > static_cast<std::size_t>(kKolvoNagatii))
      report.problem(&o, kType, "has " + std::to_string(left.size()) + " differences for " + std::to_string(kKolvoNagatii) +
                                    " taps: even with no tap missed the game cannot be won");
    bool places_agree = true;
    for (const auto& [index, mark] : left) {
      // Pairs the sides by number. Positions come from subtracting world coordinates and may
      // differ by up to 0.5; widths and heights are read straight from the rects and must be
      // equal.
      const auto other = right.find(index);
      const engine::Rect& place = mark.place;
      if (other == right.end()) {
        report.problem(&o, kType, "has no right mark for the difference " + std::to_string(index));
        places_agree = false;
      } else if (std::abs(other->second.place.x - place.x) > 0.5f || std::abs(other->second.place.y - place.y) > 0.5f ||
                 other->second.place.w != place.w || other->second.place.h != place.h) {
        report.problem(&o, kType, "marks the difference " + std::to_string(index) + " at other places on the two pictures");
        places_agree = false;
      }
    }
    // Finds only the numbers missing on the left; pairs present on both sides were compared above.
    for (const auto& [index, mark] : right)
      if (!left.contains(index)) report.problem(&o, kType, "has no left mark for the difference " + std::to_string(index));
    // Only the left marks are passed on, which is enough for both sides because their places were
    // found to agree.
    if (left_ok && same_size && places_agree)
      check_drawn(scene, o, *game->_otlichiiaLeftGO, *game->_otlichiiaRightGO, left, report);
    // Only the left side is asked, since the cursor moves over the left picture alone and a find
    // there sets the right mark too.
    if (left_ok && game->_ramkaGO) check_key_reach(*game->_otlichiiaLeftGO, left, report);
    check_task(o, left.size(), report);
  }
}

}  // namespace vetrik
