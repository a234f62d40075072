#include "games/placement/puzzle_game_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/application_controller.h"
#include "engine/core/engine.h"
#include "engine/core/number_format.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/io/input.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "games/placement/full_image_controller.h"
#include "games/placement/puzzle_image_controller.h"
#include "games/placement/scroll_button.h"

namespace vetrik {

namespace {

// The first object of that name below `root`, active or not: a part put away (the list of a game
// that had no picture) is still found when the game deals again.
engine::SceneObject* below(engine::SceneObject& root, const std::string& name) {
  engine::SceneObject* found = nullptr;
  root.visit([&](engine::SceneObject& o) {
    if (found) return false;
    if (&o != &root && o.name() == name) found = &o;
    return !found;
  });
  return found;
}

PuzzleImageController* piece_of(engine::SceneObject* o) {
  return o ? o->get_component<PuzzleImageController>() : nullptr;
}

// A rect of `o` in the space of `space`'s children.
engine::Rect rect_in(const engine::SceneObject& o, const engine::SceneObject& space) {
  return engine::transformed_bounds(space.world_matrix().inverse() * o.world_matrix(), o.local_rect());
}

}  // namespace

void PuzzleGameController::InitForStartGame() {
  CountTime(kSecVsego);
  GameController::InitForStartGame();
  find_parts();
  _estWin = false;
  SetInterface();
  SetSettingsCanvasOpisanie();
}

void PuzzleGameController::find_parts() {
  _puzzlePanel = below(object(), kPuzzlePanel);
  _puzzleImageObject = below(object(), kPuzzleImage);
  _puzzleScrollPanel = _puzzlePanel ? _puzzlePanel->find_child(kScrollPanel) : nullptr;
  _fullImagePanel = GameObject(scene(), kFullImagePanel);
  _fullImageButton = GameObject(scene(), kFullImageButton);
  if (_fullImageButton) _fullImageButton->set_active(true);
  if (_fullImagePanel) _fullImagePanel->set_active(false);
}

// Each deal starts with the list at its top, the one before it scrolled as it may have been. A
// picture smaller than the grid (a piece of no pixels) is cut into nothing.
void PuzzleGameController::SetInterface() {
  DelScreens();
  _endGame = 0;
  _puzzleSpites.clear();
  _randomPuzzleSprites.clear();
  _keyPiece = nullptr;
  _focus.Set({}, _ramkaGO);
  _focusStale = true;
  _prinuditScrollPos = true;
  _puzzleImage = nullptr;
  if (_puzzleImages.empty()) return;
  const int a = engine().random().range(0, static_cast<int>(_puzzleImages.size()));
  _puzzleImage = _puzzleImages[static_cast<std::size_t>(a)];
  if (!_puzzleImage) return;
  if (_fullImagePanel && _fullImagePanel->child_count() > 0)
    if (auto* image = _fullImagePanel->child(0)->get_component<engine::Image>()) image->set_sprite(_puzzleImage);
  if (!_puzzleScrollPanel || !_puzzleImageObject) return;

  const int columns = std::max(_countCell, 1), rows = std::max(_countRow, 1);
  const int w = _puzzleImage->texture_width() / columns;
  const int h = _puzzleImage->texture_height() / rows;
  if (w <= 0 || h <= 0) return;
  float y = 0;
  for (int r = 0; r < rows; ++r) {
    float x = 0;
    for (int c = 0; c < columns; ++c) {
      CreateImage(_puzzleImage, x, y, static_cast<float>(w), static_cast<float>(h), r * columns + c + 1);
      x += static_cast<float>(w);
    }
    y += static_cast<float>(h);
  }
  shuffle();
}

// Every order but the solved one alike: a shuffle that comes out in the pieces' own order (one in
// N! of them) is drawn again, a few times at most; should it come out so every time (two pieces, one
// time in 2^8), its first piece is changed for another, so that the list never holds the pieces as
// they lie in the picture.
void PuzzleGameController::shuffle() {
  constexpr int kShuffles = 8;
  std::vector<engine::SceneObject*> order = _puzzleSpites;
  engine::Random& random = engine().random();
  random.shuffle(order);
  for (int again = 1; again < kShuffles && order.size() >= 2 && order == _puzzleSpites; ++again) random.shuffle(order);
  if (order.size() >= 2 && order == _puzzleSpites)
    std::swap(order[0], order[static_cast<std::size_t>(random.range(1, static_cast<int>(order.size())))]);
  for (engine::SceneObject* o : order)
    if (PuzzleImageController* piece = piece_of(o)) piece->EstVybran(true);
  _randomPuzzleSprites = std::move(order);
}

void PuzzleGameController::CreateImage(const engine::AssetRef<engine::Sprite>& texture, float x, float y, float w,
                                       float h, int index) {
  if (!texture || !_puzzleScrollPanel || !_puzzleImageObject || !_puzzlePanel) return;
  // The region in the picture's texture pixels, from its top left.
  const engine::Rect& whole = texture->region();
  const engine::Rect region{whole.x + x, whole.y + whole.h - y - h, w, h};
  const std::string number = std::to_string(index);

  engine::SceneObject& o = scene().create_object("Puzzle" + number + "Image", _puzzleScrollPanel);
  o.set_tag(PuzzleImageController::kTag);
  o.set_rect_size({w, h});
  auto& image = o.add_component<engine::Image>();
  image.set_sprite(texture->cut(region, {0, 0}));
  // The pointer reaches the piece through its collider; the list's scroll view never drags it.
  image.set_raycast_target(false);
  o.add_component<engine::BoxCollider>().set_size({w, h});
  if (_spriteKontur) {
    engine::SceneObject& kontur = scene().create_object(kKontur, &o);
    kontur.set_rect_size({w, h});
    auto& line = kontur.add_component<engine::Image>();
    line.set_sprite(_spriteKontur);
    line.set_raycast_target(false);
  }

  const engine::Rect frame = rect_in(*_puzzleImageObject, object());
  Puzzle record;
  record.Index(index);
  record.Image(image.sprite());
  record.xPos(frame.x + x + w / 2);
  record.yPos(frame.y + y + h / 2);
  o.add_component<PuzzleImageController>().Set(*this, object(), *_puzzlePanel, *_puzzleImageObject, record);
  _puzzleSpites.push_back(&o);

  // Where the keys carry it: an empty object at the centre of its place, of its size.
  engine::SceneObject& place = scene().create_object("Puzzle" + number + "Place", _puzzleImageObject);
  place.set_tag(kPlaceTag);
  place.set_rect_size({w, h});
  place.set_world_position(object().transform_point({record.xPos(), record.yPos()}));
  _places.push_back(&place);
}

void PuzzleGameController::DelScreens() {
  std::vector<engine::SceneObject*> old;
  object().visit([&](engine::SceneObject& o) {
    if (o.compare_tag(PuzzleImageController::kTag) || o.compare_tag(kPlaceTag)) {
      old.push_back(&o);
      return false;
    }
    return true;
  });
  for (engine::SceneObject* o : old) o->destroy();
  _places.clear();
}

void PuzzleGameController::SetSettingsCanvasOpisanie() {
  if (!_puzzlePanel) return;
  if (_puzzleImage) {
    _puzzlePanel->set_active(true);
    setScreenSettings();
  } else {
    _puzzlePanel->set_active(false);
  }
}

float PuzzleGameController::list_height(const engine::Sprite& sprite) {
  engine::Vec2 s = sprite.size();
  while (s.x > kMaxListWidth) {
    s.x -= s.x / 100;
    s.y -= s.y / 100;
  }
  return s.y;
}

namespace {

// The piece's height in the list, or none for a piece out of it or without a picture.
const engine::Sprite* listed(engine::SceneObject* o) {
  const PuzzleImageController* piece = piece_of(o);
  if (!piece || !piece->EstVSpiske()) return nullptr;
  const auto* image = o->get_component<engine::Image>();
  return image && image->sprite() ? image->sprite().get() : nullptr;
}

}  // namespace

void PuzzleGameController::setScreenSettings() {
  if (!_puzzleScrollPanel || !_puzzlePanel) return;
  float total = kGap;
  for (engine::SceneObject* o : _randomPuzzleSprites)
    if (const engine::Sprite* sprite = listed(o)) total += list_height(*sprite) + kGap;
  _heightScroll = total;
  engine::SceneObject& content = *_puzzleScrollPanel;
  content.set_rect_size({content.rect_size().x, total});
  if (_prinuditScrollPos) {
    content.set_local_position({0, _puzzlePanel->rect_size().y / 2 - total / 2});
    _prinuditScrollPos = false;
  }
  setPosScrollPanel();
  float a = -total / 2 + kGap;
  for (engine::SceneObject* o : _randomPuzzleSprites) {
    const engine::Sprite* sprite = listed(o);
    if (!sprite) continue;
    const float height = list_height(*sprite);
    o->set_local_position({0, a + height / 2});
    o->set_local_z(0);
    a += height + kGap;
  }
}

void PuzzleGameController::setPosScrollPanel() {
  if (!_puzzleScrollPanel || !_puzzlePanel) return;
  engine::SceneObject& content = *_puzzleScrollPanel;
  const float k = content.rect_size().y, p = _puzzlePanel->rect_size().y;
  float y = content.local_position().y;
  if (k < p) {
    y = p / 2 - _heightScroll / 2;
  } else {
    if (y < p / 2 - k / 2) y = p / 2 - _heightScroll / 2;
    if (y > k / 2 - p / 2) y = _heightScroll / 2 - p / 2;
  }
  content.set_local_position({content.local_position().x, y});
}

bool PuzzleGameController::FullImageShown() const { return _fullImagePanel && _fullImagePanel->active_in_hierarchy(); }

// The pieces on their places before the clock: the last piece placed in the very frame the time
// runs out wins. With no piece dealt (no picture, content the check refuses) the game is won at
// once rather than lost to the clock again and again.
void PuzzleGameController::UpdateGame() {
  if (!InputFree() || _estWin) return;
  if (_endGame >= static_cast<int>(_puzzleSpites.size())) {
    _estWin = true;
    start_routine(WaitForAnimation());
    return;
  }
  if (LimitReached()) {
    ApplicationController::DoNot(true);
    start_routine(EndGame());
    return;
  }
  if (const auto* input = engine().find_service<engine::Input>()) handle_keys(*input);
}

engine::Routine PuzzleGameController::WaitForAnimation() {
  _doNot = true;
  ApplicationController::DoNot(true);
  co_await engine::wait_seconds(kPauseWin);
  start_routine(EndGame());
}

void PuzzleGameController::InitForEndGame() {
  GameController::InitForEndGame();
  if (_fullImagePanel) _fullImagePanel->set_active(false);
  if (_fullImageButton) _fullImageButton->set_active(false);
  _focus.Hide();
  _keyPiece = nullptr;
}

// --- the list's view ---

bool PuzzleGameController::in_view(const engine::SceneObject& piece) const {
  if (!_puzzlePanel) return false;
  const engine::Rect r = rect_in(piece, *_puzzlePanel);
  const engine::Rect v = _puzzlePanel->local_rect();
  constexpr float kSlack = 0.5f;
  return r.y >= v.y - kSlack && r.y + r.h <= v.y + v.h + kSlack;
}

void PuzzleGameController::show_in_list(const engine::SceneObject& piece) {
  if (!_puzzlePanel || !_puzzleScrollPanel || in_view(piece)) return;
  const engine::Rect r = rect_in(piece, *_puzzlePanel);
  const engine::Rect v = _puzzlePanel->local_rect();
  const float margin = std::clamp((v.h - r.h) / 2, 0.0f, kGap / 2);
  const float dy = r.y + r.h > v.y + v.h ? (v.y + v.h) - (r.y + r.h) - margin : v.y - r.y + margin;
  engine::SceneObject& content = *_puzzleScrollPanel;
  content.set_local_position(content.local_position() + engine::Vec2{0, dy});
  setPosScrollPanel();
}

// --- keys ---

engine::SceneObject* PuzzleGameController::first_to_choose() const {
  engine::SceneObject* top = nullptr;
  for (auto it = _randomPuzzleSprites.rbegin(); it != _randomPuzzleSprites.rend(); ++it) {
    const PuzzleImageController* piece = piece_of(*it);
    if (!piece || !piece->EstVSpiske()) continue;
    if (in_view(**it)) return *it;
    if (!top) top = *it;
  }
  if (top) return top;
  for (engine::SceneObject* o : _puzzleSpites)
    if (const PuzzleImageController* piece = piece_of(o); piece && !piece->EstVSpiske() && !piece->EstPrav()) return o;
  return _fullImageButton;
}

// The items of the frame: while choosing, the pieces in the list from its top down, the loose ones
// and the button; while carrying, the places and the list. The frame stays on what it was on when
// that is still an item.
void PuzzleGameController::choose_with_keys(engine::SceneObject* on) {
  _focusItems.clear();
  for (auto it = _randomPuzzleSprites.rbegin(); it != _randomPuzzleSprites.rend(); ++it)
    if (const PuzzleImageController* piece = piece_of(*it); piece && piece->EstVSpiske()) _focusItems.push_back(*it);
  for (engine::SceneObject* o : _puzzleSpites)
    if (const PuzzleImageController* piece = piece_of(o); piece && !piece->EstVSpiske() && !piece->EstPrav())
      _focusItems.push_back(o);
  if (_fullImageButton) _focusItems.push_back(_fullImageButton);
  const engine::SceneObject* first = first_to_choose();
  const auto at = std::find(_focusItems.begin(), _focusItems.end(), first);
  _focus.Set(_focusItems, _ramkaGO, at == _focusItems.end() ? 0 : static_cast<int>(at - _focusItems.begin()));
  _focus.Put(on);
  _focusStale = false;
}

void PuzzleGameController::carry_with_keys(engine::SceneObject* on) {
  _focusItems = _places;
  if (_puzzlePanel) _focusItems.push_back(_puzzlePanel);
  _focus.Set(_focusItems, _ramkaGO);
  _focus.Put(on);
  _focusStale = false;
}

void PuzzleGameController::handle_keys(const engine::Input& input) {
  if (FullImageShown()) {
    if (input.key_pressed(engine::Key::Return) || input.key_pressed(engine::Key::Space))
      if (auto* full = _fullImagePanel->get_component<FullImageController>()) full->setActiveImage(false);
    return;
  }
  for (engine::SceneObject* o : _puzzleSpites)
    if (const PuzzleImageController* piece = piece_of(o); piece && piece->Carried()) return;
  if (_keyPiece && input.pointer_down()) {
    cancel_key_piece();
    return;
  }
  // A first key shows the frame on the list's top piece in view as the list is now.
  if (!_focus.Focused() && input.any_key_pressed()) _focusStale = true;
  if (_focusStale) {
    if (_keyPiece)
      carry_with_keys(_focus.Focused());
    else
      choose_with_keys(_focus.Focused());
  }
  const KeyFocus::Step step = _focus.Read(input);
  engine::SceneObject* focused = _focus.Focused();
  if (_keyPiece) {
    if (step.moved && focused) _keyPiece->object().set_world_position(focused->world_position());
    if (step.act) drop_with_keys(*step.act);
    return;
  }
  if (step.act == _fullImageButton && step.act) {
    if (auto* full = _fullImagePanel ? _fullImagePanel->get_component<FullImageController>() : nullptr) {
      PlaySound(0);
      full->setActiveImage(true);
    }
    return;
  }
  if (PuzzleImageController* piece = piece_of(step.act)) {
    take_with_keys(*piece);
    return;
  }
  const PuzzleImageController* on = piece_of(focused);
  if (!on || !on->EstVSpiske()) return;
  if (step.moved) {
    // The list follows the frame.
    show_in_list(*focused);
    _focus.Follow();
  } else if (!in_view(*focused)) {
    // The list scrolled away under the frame: the frame goes to the piece in view nearest to it.
    engine::SceneObject* nearest = nullptr;
    float best = 0;
    for (engine::SceneObject* o : _focusItems) {
      const PuzzleImageController* piece = piece_of(o);
      if (!piece || !piece->EstVSpiske() || !in_view(*o)) continue;
      const float d = std::abs(o->world_position().y - focused->world_position().y);
      if (!nearest || d < best) nearest = o, best = d;
    }
    if (nearest) _focus.Put(nearest);
  }
}

void PuzzleGameController::take_with_keys(PuzzleImageController& piece) {
  engine::SceneObject& o = piece.object();
  _keyFromList = piece.EstVSpiske();
  _keyHome = o.world_position();
  piece.EstVybran(false);
  PlaySound(0);
  piece.Lift();
  _keyPiece = &piece;
  // From the place nearest to where it was taken.
  engine::SceneObject* nearest = nullptr;
  float best = 0;
  for (engine::SceneObject* p : _places) {
    const float d = engine::distance(p->world_position(), _keyHome);
    if (!nearest || d < best) nearest = p, best = d;
  }
  carry_with_keys(nearest);
  if (nearest) o.set_world_position(nearest->world_position());
}

// Onto its own place it snaps, as by the pointer; onto another it lies there, loose, and the frame
// stays on it; onto the list it goes back to its slot.
void PuzzleGameController::drop_with_keys(engine::SceneObject& on) {
  PuzzleImageController& piece = *_keyPiece;
  _keyPiece = nullptr;
  PlaySound(1);
  if (&on == _puzzlePanel) {
    piece.ReturnToList();
    choose_with_keys(&piece.object());
    show_in_list(piece.object());
    _focus.Follow();
    return;
  }
  engine::SceneObject& o = piece.object();
  o.set_world_position(on.world_position());
  const engine::Vec2 scale = object().lossy_scale();
  const engine::Vec2 reach{PuzzleImageController::kNear * std::abs(scale.x),
                           PuzzleImageController::kNear * std::abs(scale.y)};
  if (DragDrop::SnapOnto(o, piece.place_world(), reach)) {
    piece.Place();
    choose_with_keys(first_to_choose());
    if (const PuzzleImageController* next = piece_of(_focus.Focused()); next && next->EstVSpiske())
      show_in_list(*_focus.Focused()), _focus.Follow();
  } else {
    PiecesChanged();
    choose_with_keys(&o);
  }
}

void PuzzleGameController::cancel_key_piece() {
  PuzzleImageController& piece = *_keyPiece;
  _keyPiece = nullptr;
  if (_keyFromList)
    piece.ReturnToList();
  else
    piece.object().set_world_position(_keyHome);
  _focus.Hide();
  _focusStale = true;
}

void PuzzleGameController::reflect(engine::TypeBuilder<PuzzleGameController>& t) {
  t.base<GameController>();
  t.field("_puzzleImages", &PuzzleGameController::_puzzleImages);
  t.field("_countRow", &PuzzleGameController::_countRow, 1);
  t.field("_countCell", &PuzzleGameController::_countCell, 1);
  t.field("_ramkaGO", &PuzzleGameController::_ramkaGO);
  t.field("_spriteKontur", &PuzzleGameController::_spriteKontur);
  t.field("_endGame", &PuzzleGameController::_endGame, 0);
}

namespace {

constexpr const char* kType = "PuzzleGameController";
// What a finger must hit is at least this wide and high.
constexpr float kMinButton = 90;

engine::Rect world_rect(const engine::SceneObject& o) { return engine::transformed_bounds(o.world_matrix(), o.local_rect()); }

std::string size_text(float w, float h) { return engine::format_default(w) + " x " + engine::format_default(h); }

// Whether a click of a button below `root` (itself included) calls setActiveImage with that flag on
// the panel.
bool calls_set_active(engine::SceneObject& root, const engine::SceneObject& panel, int flag) {
  bool found = false;
  root.visit([&](engine::SceneObject& o) {
    for (const engine::Button* button : o.get_components<engine::Button>())
      for (const engine::PersistentCall& call : button->on_click()) {
        const auto dot = call.call.rfind('.');
        const std::string op = dot == std::string::npos ? call.call : call.call.substr(dot + 1);
        const int* arg = std::get_if<int>(&call.arg);
        found = found || (call.target == &panel && op == FullImageController::kSetActiveImage && arg && *arg == flag);
      }
    return !found;
  });
  return found;
}

// The parts the code finds below the panel or in the scene, and what it trusts of them.
struct Parts {
  engine::SceneObject* list = nullptr;     // "PuzzlePanel", its scroll view's viewport
  engine::SceneObject* content = nullptr;  // "ScrollPanel"
  engine::SceneObject* frame = nullptr;    // "PuzzleImage"
  engine::SceneObject* full = nullptr;
  engine::SceneObject* button = nullptr;
  engine::ScrollView* view = nullptr;
};

Parts check_parts(engine::Scene& scene, engine::SceneObject& o, ContractReport& report) {
  Parts p;
  p.list = below(o, PuzzleGameController::kPuzzlePanel);
  if (!p.list) {
    report.problem(&o, kType, std::string("needs a descendant \"") + PuzzleGameController::kPuzzlePanel + "\", the list of pieces");
  } else {
    p.content = report.need_child(*p.list, kType, PuzzleGameController::kScrollPanel);
    p.view = report.need_component<engine::ScrollView>(*p.list, kType, "ScrollView");
    if (p.view && p.content && p.view->content() != p.content)
      report.problem(p.list, kType, "its ScrollView scrolls " + (p.view->content() ? p.view->content()->path() : std::string("nothing")) +
                                        ", not the list's content " + p.content->path());
    if (p.view && &p.view->viewport() != p.list)
      report.problem(p.list, kType, "its ScrollView's viewport is " + p.view->viewport().path() +
                                        ": the list is laid out and scrolled in " + p.list->path() + " itself");
    if (!(p.list->rect_size().x > 0 && p.list->rect_size().y > 0))
      report.problem(p.list, kType, "has no size: the list would show no piece");
    if (p.content && !(p.content->pivot() == engine::Vec2{0.5f, 0.5f}))
      report.problem(p.content, kType, "has its pivot off its centre: the list lays its pieces out from the centre");
  }
  p.frame = below(o, PuzzleGameController::kPuzzleImage);
  if (!p.frame)
    report.problem(&o, kType, std::string("needs a descendant \"") + PuzzleGameController::kPuzzleImage + "\", the frame of the picture");
  p.full = report.need_object(scene, &o, kType, PuzzleGameController::kFullImagePanel);
  if (p.full) {
    report.need_component<FullImageController>(*p.full, kType, "FullImageController");
    if (p.full->child_count() == 0 || !p.full->child(0)->get_component<engine::Image>())
      report.problem(p.full, kType, "needs an Image on its first child: the whole picture is shown there");
    if (!calls_set_active(*p.full, *p.full, 0))
      report.problem(p.full, kType, "has no button calling FullImageController.setActiveImage with 0 on it: a tap could never close the picture");
  }
  p.button = report.need_object(scene, &o, kType, PuzzleGameController::kFullImageButton);
  if (p.button && p.full && !calls_set_active(*p.button, *p.full, 1))
    report.problem(p.button, kType, "does not call FullImageController.setActiveImage with 1 on " + p.full->path() +
                                        ": the whole picture is never shown");
  return p;
}

}  // namespace

// The pieces are made at run time, so the check cuts each picture as the game would: the grid's
// cells must be whole pixels of every picture, the picture as large as the frame (one pixel one
// unit), each piece small enough to show whole in the list, and every place, the list and the
// buttons where a child can reach them, apart from each other and from the field loose pieces lie in.
void PuzzleGameController::check_contract(engine::Scene& scene, ContractReport& report) {
  const auto games = scene.components_of<PuzzleGameController>(true);
  for (PuzzleGameController* game : games) {
    engine::SceneObject& o = game->object();
    if (o.name() != kName)
      report.problem(&o, kType, "is named \"" + o.name() + "\"; its pieces and scroll buttons look for \"" + kName + "\"");
    const Parts p = check_parts(scene, o, report);
    if (!game->_ramkaGO) report.problem(&o, kType, "_ramkaGO is not set: the keys' frame cannot be shown");

    const int rows = game->_countRow, columns = game->_countCell;
    const bool grid = rows >= 1 && columns >= 1;
    if (!grid)
      report.problem(&o, kType, "has a grid of " + std::to_string(rows) + " rows and " + std::to_string(columns) +
                                    " columns: at least one of each is needed");
    else if (rows * columns < 2)
      report.problem(&o, kType, "has a grid of one piece: there is nothing to shuffle or to put together");
    if (game->_puzzleImages.empty()) report.problem(&o, kType, "has no picture in _puzzleImages");
    const engine::Vec2 frame_size = p.frame ? p.frame->rect_size() : engine::Vec2{};
    for (std::size_t i = 0; i < game->_puzzleImages.size(); ++i) {
      const auto& picture = game->_puzzleImages[i];
      const std::string which = "_puzzleImages entry " + std::to_string(i);
      if (!picture) {
        report.problem(&o, kType, which + " has no picture: a game that draws it would have no pieces");
        continue;
      }
      const int w = picture->texture_width(), h = picture->texture_height();
      const std::string named = which + " (" + picture->path() + ", " + std::to_string(w) + " x " + std::to_string(h) + ")";
      if (grid && (w % columns != 0 || h % rows != 0))
        report.problem(&o, kType, named + " is not a whole number of cells of the grid of " + std::to_string(columns) +
                                      " x " + std::to_string(rows) + ": its last pixels would be in no piece");
      if (p.frame && !(frame_size == engine::Vec2{static_cast<float>(w), static_cast<float>(h)}))
        report.problem(p.frame, kType, "is " + size_text(frame_size.x, frame_size.y) + ", but " + named +
                                           " is not: the pieces would not fill the frame, one pixel one unit");
    }
    if (!grid || !p.frame || !p.list || game->_puzzleImages.empty()) continue;

    // The pieces as the game cuts them from the frame's size; every picture matches it, or is
    // reported above.
    const float w = std::floor(frame_size.x / static_cast<float>(columns));
    const float h = std::floor(frame_size.y / static_cast<float>(rows));
    const engine::Vec2 view = p.list->rect_size();
    if (w > view.x || list_height(engine::Sprite("", static_cast<int>(w), static_cast<int>(h))) > view.y)
      report.problem(p.list, kType, "is " + size_text(view.x, view.y) + ": a piece of " + size_text(w, h) +
                                        " would not show whole in it");
    const engine::Rect frame = world_rect(*p.frame);
    std::vector<ContractReport::Reach> places;
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c)
        places.push_back({p.frame, "the place of piece " + std::to_string(r * columns + c + 1),
                          {frame.x + static_cast<float>(c) * w, frame.y + static_cast<float>(r) * h, w, h}});
    report.need_reachable(places, kType, &o, kMinButton);

    // Where the pointer acts: the list, the field loose pieces are kept in, and the buttons, apart.
    std::vector<ContractReport::Reach> areas;
    const engine::Rect list = world_rect(*p.list);
    areas.push_back({p.list, "the list " + p.list->path(), list});
    const float list_left = p.content ? world_rect(*p.content).x : list.x;
    const float field_left = frame.x - PuzzleImageController::kMarginLeft;
    const float field_bottom = frame.y - PuzzleImageController::kMarginBottom;
    areas.push_back({p.frame, "the field loose pieces lie in",
                     {field_left, field_bottom, list_left - PuzzleImageController::kMarginList - field_left,
                      frame.y + frame.h + PuzzleImageController::kMarginTop - field_bottom}});
    bool up = false, down = false;
    for (ScrollButton* scroll : scene.components_of<ScrollButton>(true)) {
      engine::SceneObject& b = scroll->object();
      if (p.view && scroll->ScollRect() != p.view)
        report.problem(&b, kType, "scrolls " + (scroll->ScollRect() ? scroll->ScollRect()->object().path() : std::string("nothing")) +
                                      ", not the list " + p.list->path());
      const auto* image = b.get_component<engine::Image>();
      if (!image || !image->raycast_target())
        report.problem(&b, kType, "needs an Image that takes the pointer: a press on the button would not reach it");
      (scroll->EstUp() ? up : down) = true;
      areas.push_back({&b, "the scroll button " + b.path(), world_rect(b)});
    }
    if (!up) report.problem(&o, kType, "has no ScrollButton with _estUp: the list cannot be scrolled up by a tap");
    if (!down) report.problem(&o, kType, "has no ScrollButton without _estUp: the list cannot be scrolled down by a tap");
    if (p.button) areas.push_back({p.button, "the full-picture button " + p.button->path(), world_rect(*p.button)});
    report.need_reachable(areas, kType, &o, kMinButton);
    // The picture's own buttons lie over the board, one over another as they may (the nearest
    // takes the tap): each is looked at alone.
    if (p.full)
      p.full->visit([&](engine::SceneObject& c) {
        if (c.get_component<engine::Button>())
          report.need_reachable({{&c, "the button " + c.path(), world_rect(c)}}, kType, nullptr, kMinButton);
        return true;
      });
  }
}

}  // namespace vetrik
