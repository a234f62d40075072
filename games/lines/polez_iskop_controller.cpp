#include "games/lines/polez_iskop_controller.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/io/input.h"
#include "engine/io/key.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/image.h"
#include "games/common/line.h"
#include "games/lines/index.h"
#include "level/text_justified.h"

namespace vetrik {

namespace {

constexpr const char* kType = "PolezIskopController";
// Nothing started the line.
constexpr int kFromNothing = 0;
constexpr int kFromCaption = 1;
constexpr int kFromPicture = 2;
// How much larger than its slot the keys' focus frame is.
constexpr float kFocusMargin = 24;

TextJustified* caption_label(engine::SceneObject& slot) { return slot.get_component_in_children<TextJustified>(true); }

// Whether the object shows while the game's object does: its own flag and those up to the game are set.
bool shown_in(const engine::SceneObject& o, const engine::SceneObject& game) {
  for (const engine::SceneObject* p = &o; p && p != &game; p = p->parent())
    if (!p->active_self()) return false;
  return true;
}

}  // namespace

// The Index may sit on the slot or below it; a slot without one yields null and is neither dealt
// to nor hit.
Index* PolezIskopController::SlotIndex(engine::SceneObject& slot) {
  return slot.get_component_in_children<Index>(true);
}

void PolezIskopController::InitForStartGame() {
  CountMistakes(kKolvoOshibok);
  GameController::InitForStartGame();
  _startPoint = false;
  _endPoint = false;
  _currLines = 0;
  // Over both columns, pictures first: the first arrow shows the frame on the top picture and
  // moves on from there, so that Right goes straight to the names.
  std::vector<engine::SceneObject*> slots = _polezIskopImages;
  slots.insert(slots.end(), _polezIskopTextes.begin(), _polezIskopTextes.end());
  _focus.Set(std::move(slots), _focusGO);
  _focus.MoveOnFirstKey(true);
  _focus.FitFrame(kFocusMargin);
  SetInterface();
}

// Drawing an index until a free one comes up picks uniformly among the free ones, which is what is
// done here; content with fewer records or captions than pictures (which --check reports) then
// deals fewer pairs, and the game is won on those, instead of drawing for ever.
void PolezIskopController::SetInterface() {
  // Marks left from the previous deal would make these records look used, and a replay would then
  // run out of them.
  for (PolezIskop& record : _polezIskopList) record.EstVybran(false);
  for (auto* slots : {&_polezIskopImages, &_polezIskopTextes})
    for (engine::SceneObject* slot : *slots)
      if (Index* index = slot ? SlotIndex(*slot) : nullptr) {
        index->EstVybran(false);
        // Pair numbers start at 1, so 0 is free to mean "no pair"; the draws below and SlotAt()
        // both rely on this.
        index->Ind(0);
      }
  // A picture slot left without a mineral shows none.
  for (engine::SceneObject* slot : _polezIskopImages)
    if (engine::SceneObject* image = slot ? slot->find_child(kImage) : nullptr) image->set_active(false);
  engine::Random& random = engine().random();
  // Collects the free positions and draws one of them, so a single draw is enough. With 5 slots of
  // which 1 and 3 are taken, the list is 0, 2, 4 and the draw chooses among those three. Nothing
  // free gives -1.
  const auto draw_free = [&](int count, const auto& is_free) {
    _free.clear();
    for (int i = 0; i < count; ++i)
      if (is_free(i)) _free.push_back(i);
    return _free.empty() ? -1 : _free[static_cast<std::size_t>(random.range(0, static_cast<int>(_free.size())))];
  };
  // A slot that is null or has no Index never counts as free, which is why the dealing loop can
  // dereference the drawn slots and their Index without a test.
  const auto free_slot = [](const std::vector<engine::SceneObject*>& slots) {
    return [&slots](int i) {
      engine::SceneObject* slot = slots[static_cast<std::size_t>(i)];
      Index* index = slot ? SlotIndex(*slot) : nullptr;
      return index && index->Ind() == 0;
    };
  };
  _kolvoPar = 0;
  // The record, the picture's place and the caption's place are drawn independently, and only the
  // number j ties them together. Pair 2 may, for instance, land on picture slot 4 and caption slot
  // 0.
  for (int j = 1; j <= static_cast<int>(_polezIskopImages.size()); ++j) {
    const int record = draw_free(static_cast<int>(_polezIskopList.size()),
                                 [&](int i) { return !_polezIskopList[static_cast<std::size_t>(i)].EstVybran(); });
    const int picture = draw_free(static_cast<int>(_polezIskopImages.size()), free_slot(_polezIskopImages));
    const int caption = draw_free(static_cast<int>(_polezIskopTextes.size()), free_slot(_polezIskopTextes));
    // Running out of any of the three ends the deal. With 5 pictures and 4 captions, the fifth
    // round finds no caption and the pair count stays at 4.
    if (record < 0 || picture < 0 || caption < 0) break;
    PolezIskop& r = _polezIskopList[static_cast<std::size_t>(record)];
    engine::SceneObject& p = *_polezIskopImages[static_cast<std::size_t>(picture)];
    if (engine::SceneObject* image = p.find_child(kImage)) {
      image->set_active(true);
      if (auto* ui = image->get_component<engine::Image>()) ui->set_sprite(r.Image());
    }
    // Besides naming the pair, a number other than 0 takes the slot out of the next round's draw.
    SlotIndex(p)->Ind(j);
    engine::SceneObject& c = *_polezIskopTextes[static_cast<std::size_t>(caption)];
    if (TextJustified* label = caption_label(c)) label->set_text(r.Text());
    SlotIndex(c)->Ind(j);
    r.EstVybran(true);
    _kolvoPar = j;
  }
}

// Only forgets the line and leaves its object in the scene, so a finished link stays on the board.
// A line that is to vanish needs DestroyLine() as well.
void PolezIskopController::CancelLine() {
  _firstObject = kFromNothing;
  _sizeText = 0;
  _line = nullptr;
  _startPoint = false;
  _endPoint = false;
}

// The slot's rect is measured in the world, so that a scaled panel is hit where it is drawn.
float PolezIskopController::HalfWidth(const engine::SceneObject& slot) {
  return slot.rect_size().x * slot.lossy_scale().x / 2;
}

// Gives the x where a line meets the slot, a little inside its edge. For a slot centred at 100
// with half width 40, an inset of 5 would give 135 on the right and 65 on the left.
float PolezIskopController::FacingEdge(const engine::SceneObject& slot, bool right_edge) {
  const float x = slot.world_position().x;
  const float half = HalfWidth(slot);
  return right_edge ? x + half - kEdgeInset : x - half + kEdgeInset;
}

// The first slot in list order that holds the point wins. Slots already linked are skipped, so a
// solved pair cannot be joined again, and a point exactly on the border misses.
engine::SceneObject* PolezIskopController::SlotAt(const std::vector<engine::SceneObject*>& slots, engine::Vec2 world) {
  for (engine::SceneObject* slot : slots) {
    if (!slot || !slot->active_in_hierarchy()) continue;
    // A slot dealt no pair (too few minerals) takes no line.
    const Index* index = SlotIndex(*slot);
    if (!index || index->EstVybran() || index->Ind() == 0) continue;
    const engine::Vec2 c = slot->world_position();
    const engine::Vec2 half{HalfWidth(*slot), slot->rect_size().y * slot->lossy_scale().y / 2};
    if (world.x > c.x - half.x && world.x < c.x + half.x && world.y > c.y - half.y && world.y < c.y + half.y)
      return slot;
  }
  return nullptr;
}

bool PolezIskopController::Keys(const engine::Input& input) {
  const KeyFocus::Step step = _focus.Read(input);
  const bool drawing = _line && _firstObject != kFromNothing;
  if (step.moved && drawing) _line->set_position(1, _focus.Focused()->world_position());
  if (step.act) {
    if (drawing)
      Release(step.act->world_position());
    else
      Press(step.act->world_position());
  }
  return step.moved || step.act;
}

void PolezIskopController::Press(engine::Vec2 world) {
  if (!_line) createLine();
  _mousePos = world;
  if (engine::SceneObject* picture = SlotAt(_polezIskopImages, _mousePos)) {
    _position1 = {FacingEdge(*picture, picture->local_position().x < 0), picture->world_position().y};
    _firstObject = kFromPicture;
    _firstGameObject = picture;
  } else if (engine::SceneObject* caption = SlotAt(_polezIskopTextes, _mousePos)) {
    _position1 = caption->world_position();
    _firstObject = kFromCaption;
    _firstGameObject = caption;
    _sizeText = HalfWidth(*caption);
  } else {
    _drag.Cancel();
    return;
  }
  _line->set_position(0, _position1);
  _line->set_position(1, _mousePos);
  _startPoint = true;
  _indexVybran = SlotIndex(*_firstGameObject)->Ind();
  PlaySound(0);
}

void PolezIskopController::Release(engine::Vec2 world) {
  _mousePos = world;
  if (_firstObject == kFromPicture) {
    if (engine::SceneObject* caption = SlotAt(_polezIskopTextes, _mousePos)) {
      _estPrav = SlotIndex(*caption)->Ind() == _indexVybran;
      _position2 = {FacingEdge(*caption, _position1.x > 0), caption->world_position().y};
      _line->set_position(1, _position2);
      _endPoint = true;
    }
  } else if (_firstObject == kFromCaption) {
    if (engine::SceneObject* picture = SlotAt(_polezIskopImages, _mousePos)) {
      _estPrav = SlotIndex(*picture)->Ind() == _indexVybran;
      const bool picture_left = picture->local_position().x < 0;
      const float centre = _firstGameObject->world_position().x;
      _position1.x = picture_left ? centre - _sizeText + kEdgeInset : centre + _sizeText - kEdgeInset;
      _position2 = {FacingEdge(*picture, picture_left), picture->world_position().y};
      _line->set_position(0, _position1);
      _line->set_position(1, _position2);
      _endPoint = true;
    }
  }
  if (_endPoint) {
    PlaySound(1);
    if (_estPrav) {
      start_routine(WaitForAnimation(true));
      for (auto* slots : {&_polezIskopImages, &_polezIskopTextes})
        for (engine::SceneObject* slot : *slots)
          if (Index* index = slot ? SlotIndex(*slot) : nullptr; index && index->Ind() == _indexVybran)
            index->EstVybran(true);
    } else {
      ReportMistake();
      start_routine(WaitForAnimation(false));
    }
    _drag.Keep();
  } else {
    _drag.Cancel();
  }
  CancelLine();
}

void PolezIskopController::InitForEndGame() {
  // The board is done with: a frame left on the last slot would outstay the game by its closing.
  _focus.Hide();
  LinkGameController::InitForEndGame();
}

void PolezIskopController::reflect(engine::TypeBuilder<PolezIskopController>& t) {
  t.base<GameController>();
  t.field("_polezIskopImages", &PolezIskopController::_polezIskopImages);
  t.field("_polezIskopTextes", &PolezIskopController::_polezIskopTextes);
  t.field("_polezIskopList", &PolezIskopController::_polezIskopList);
  t.field("_focusGO", &PolezIskopController::_focusGO);
  reflect_link(t);
}

void PolezIskopController::check_contract(engine::Scene& scene, ContractReport& report) {
  for (PolezIskopController* game : scene.components_of<PolezIskopController>(true)) {
    engine::SceneObject& o = game->object();
    const std::size_t pictures = game->_polezIskopImages.size();
    const std::size_t captions = game->_polezIskopTextes.size();
    const std::size_t records = game->_polezIskopList.size();
    if (pictures == 0) report.problem(&o, kType, "has no picture slots: the game could never be won");
    if (captions != pictures)
      report.problem(&o, kType, "has " + std::to_string(pictures) + " picture slots and " + std::to_string(captions) +
                                    " caption slots: each picture needs exactly one caption");
    if (records < pictures)
      report.problem(&o, kType, "has " + std::to_string(records) + " mineral records for " + std::to_string(pictures) +
                                    " picture slots: some pictures would get no mineral");
    // Any of the records may be dealt beside any other, so all must differ, as a child reads and sees them.
    std::vector<ContractReport::ToldRecord> names;
    std::vector<ContractReport::ToldRecord> images;
    for (std::size_t k = 0; k < records; ++k) {
      const PolezIskop& r = game->_polezIskopList[k];
      const std::string entry = "_polezIskopList entry " + std::to_string(k) + " \"" + r.Text() + "\"";
      if (r.Text().empty())
        report.problem(&o, kType, "_polezIskopList entry " + std::to_string(k) + " has no _text: its picture would have no caption");
      else
        names.push_back({entry, r.Text()});
      if (!r.Image())
        report.problem(&o, kType, entry + " has no _image: its caption would have no picture");
      else
        images.push_back({entry, r.Image()->path()});
    }
    report.need_distinct_records(&o, names, kType, "name");
    report.need_distinct_records(&o, images, kType, "picture");
    std::set<engine::SceneObject*> seen;
    const auto check_slot = [&](const char* field, std::size_t k, engine::SceneObject* slot, bool picture) {
      if (!slot) {
        report.problem(&o, kType, std::string(field) + " entry " + std::to_string(k) + " is not set");
        return;
      }
      if (!seen.insert(slot).second)
        report.problem(&o, kType, std::string(field) + " entry " + std::to_string(k) + " " + slot->path() +
                                      " is listed twice: it would be dealt two pairs");
      if (!slot->has_rect() || slot->rect_size().x <= 0 || slot->rect_size().y <= 0)
        report.problem(slot, kType, "needs a UI rect with a size: it is what a press must hit");
      if (!SlotIndex(*slot)) report.problem(slot, kType, "needs an Index component on " + slot->path());
      if (picture) {
        if (auto* image = report.need_child(*slot, kType, kImage)) report.need_component<engine::Image>(*image, kType, "Image");
      } else if (!caption_label(*slot)) {
        report.problem(slot, kType, "needs a TextJustified on " + slot->path() + " or a child: the name has no label");
      }
    };
    for (std::size_t k = 0; k < pictures; ++k) check_slot("_polezIskopImages", k, game->_polezIskopImages[k], true);
    for (std::size_t k = 0; k < captions; ++k) check_slot("_polezIskopTextes", k, game->_polezIskopTextes[k], false);
    // A press reaches a slot through its rect, as SlotAt measures it; one covering another, or off
    // the board, leaves a pair that no line can link.
    std::vector<ContractReport::Placed> areas;
    std::set<const engine::SceneObject*> placed;
    for (auto* slots : {&game->_polezIskopImages, &game->_polezIskopTextes})
      for (engine::SceneObject* slot : *slots) {
        // A slot without a rect with a size, or listed twice, is reported above.
        if (!slot || !slot->has_rect() || !(slot->rect_size().x > 0 && slot->rect_size().y > 0)) continue;
        if (!placed.insert(slot).second) continue;
        const engine::Vec2 c = slot->world_position();
        const engine::Vec2 half{HalfWidth(*slot), slot->rect_size().y * std::fabs(slot->lossy_scale().y) / 2};
        areas.push_back({slot, {c.x - std::fabs(half.x), c.y - half.y, 2 * std::fabs(half.x), 2 * half.y}});
        // Every slot is dealt a pair, but a hidden one takes no line: its pair could never be linked.
        if (!shown_in(*slot, o))
          report.problem(slot, kType,
                         "is hidden (active: false) while the game runs: the pair dealt onto it could never be linked");
        else if (const TextJustified* label = caption_label(*slot); label && !shown_in(label->object(), o))
          report.problem(slot, kType, "has its name's label hidden (active: false): the child could not read the name");
      }
    report.need_reachable_areas(areas, kType, "the slot", &o);
  }
}

}  // namespace vetrik
