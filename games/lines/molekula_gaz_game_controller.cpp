/*
 * Runs a game of linking drifting atom pictures, a central right atom to its right partners.
 * InitForStartGame collects the pictures and SetInterface deals atoms to them; then pointer and
 * keys both end in PressOn and ReleaseOn, which judges the link and starts the shared reaction.
 * The pictures' EstVybran mark serves twice: during the deal it means filled, in play it means
 * rightly linked, so the deal has to clear it before play begins. The content check reads the same
 * scene data without playing and reports boards that could not be dealt, won or reached.
 */
#include "games/lines/molekula_gaz_game_controller.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/number_format.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/io/input.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "games/common/line.h"
#include "games/lines/atom_image_controller.h"

namespace vetrik {

namespace {

constexpr const char* kType = "MolekulaGazGameController";

// The picture must carry the controller, as the members of _atomsImages do; the result is
// dereferenced as it comes.
AtomImageController& image(engine::SceneObject* picture) { return *picture->get_component<AtomImageController>(); }

bool inside(const engine::Rect& r, const engine::Rect& outer) { return ContractReport::lies_inside(r, outer); }

// Where the balls go, from the numbers that decide it. Each ball starts where the scene puts it and
// then runs straight legs between points of its centre field (AtomImageController::CentreField:
// random targets and push-offs are clamped to it), so, starting inside it, its centre never leaves
// it, and the ball never leaves the field widened by its radius. That area must lie on the drawn
// background, the board and the screen. Two balls that touch push each other off at once; they start
// apart, which also shows that the field holds them all apart.
void check_drift(const std::vector<engine::SceneObject*>& pictures, engine::SceneObject& game, ContractReport& report) {
  std::vector<ContractReport::Placed> starts;
  for (engine::SceneObject* p : pictures)
    if (const auto* collider = p->get_component<engine::Collider>()) starts.push_back({p, collider->world_bounds()});
  report.need_reachable_areas(starts, kType, "the atom", &game);
  const engine::Rect board = ContractReport::board_rect(&game);
  for (engine::SceneObject* p : pictures) {
    // The caller passes only pictures that have this controller.
    const auto* atom = p->get_component<AtomImageController>();
    engine::SceneObject* back = atom->BackImage();
    const auto* back_renderer = back ? back->get_component<engine::SpriteRenderer>() : nullptr;
    // A background without a picture is reported by check_contract, so it is only passed over
    // here.
    if (!back_renderer || !back_renderer->sprite() || !p->parent()) continue;
    const engine::Rect field = atom->CentreField();
    const float r = atom->Radius();
    if (!(field.w > 0 && field.h > 0)) {
      report.problem(p, kType,
                     "the ball (radius " + engine::format_default(r) + ") does not fit on the field of " +
                         back->path() + ": every ball would drift on one line over the others");
      continue;
    }
    const engine::Vec2 at = p->local_position();
    // A rectangle of no size tests the ball's centre alone, in the parent's local space like the
    // field itself.
    if (!inside({at.x, at.y, 0, 0}, field)) {
      report.problem(
          p, kType,
          "starts off its field on " + back->path() + ": its first leg would carry it over the board's frame");
      continue;
    }
    // The centre's field grows by the radius on every side: a field 100 wide with a radius of 10
    // gives an area 120 wide. The parent's matrix then carries it into the world, where the
    // background and the board are measured.
    const engine::Rect ball_area{field.x - r, field.y - r, field.w + 2 * r, field.h + 2 * r};
    const engine::Rect world = engine::transformed_bounds(p->parent()->world_matrix(), ball_area);
    const auto corners = back_renderer->world_corners();
    // The smallest and largest x and y over the corners give an upright box, whatever order the
    // corners come in and even if the background is turned.
    engine::Rect drawn{corners[0].x, corners[0].y, 0, 0};
    float right = corners[0].x, top = corners[0].y;
    for (const engine::Vec2& c : corners) {
      drawn.x = std::min(drawn.x, c.x);
      drawn.y = std::min(drawn.y, c.y);
      right = std::max(right, c.x);
      top = std::max(top, c.y);
    }
    drawn.w = right - drawn.x;
    drawn.h = top - drawn.y;
    // A ball gets at most one of these two problems: the board and the screen are tested only once
    // the area fits the drawn background.
    if (!inside(world, drawn))
      report.problem(
          p, kType,
          "drifts beyond " + back->path() + " as it is drawn: the atoms' parent must sit at its centre, at its scale");
    else if (!inside(world, board) || !inside(world, ContractReport::screen()))
      report.problem(p, kType,
                     "drifts beyond the board " + game.path() + " or the screen: the child could not reach it there");
  }
}

}  // namespace

void MolekulaGazGameController::InitForStartGame() {
  CountMistakes(kKolvoOshibok);
  GameController::InitForStartGame();
  _atomsImages.clear();
  // Only pictures that can take part: an atom picture without its controller would be dealt nothing.
  for (engine::SceneObject* o : scene().find_all_with_tag(kTagAtomImage))
    if (o->get_component<AtomImageController>()) _atomsImages.push_back(o);
  // SetInterface adds wrong atoms until this list is long enough, so any left from an earlier game
  // would count towards the new one.
  _randomAtoms.clear();
  // Starting from zero also makes the first line's name "Line0" again.
  _currLines = 0;
  _focus.Set(_atomsImages, _ramkaGO);
  SetInterface();
}

void MolekulaGazGameController::InitForEndGame() {
  _focus.Hide();
  LinkGameController::InitForEndGame();
}

void MolekulaGazGameController::UpdateGame() {
  // This comes before the base's test for free input, so it also runs in frames where input is
  // held back.
  _focus.Follow();
  LinkGameController::UpdateGame();
}

// While the pointer is held it draws the line; otherwise a line started with the keys ends on the
// atom in the frame, wherever that atom has drifted.
bool MolekulaGazGameController::Keys(const engine::Input& input) {
  const KeyFocus::Step step = _focus.Read(input);
  // _line alone does not show that a link has begun: PressOn creates the line before it looks at
  // the picture, and sets _startPoint only when the picture is accepted.
  const bool drawing = _line && _startPoint;
  if (step.act) {
    // The same key starts and ends a link. The first act lays both ends on the framed atom, the
    // next one releases the line on the atom framed by then.
    if (drawing)
      ReleaseOn(step.act);
    else
      PressOn(step.act, step.act->world_position());
  } else if (drawing && _focus.Focused() && !input.pointer_held()) {
    _line->set_position(1, _focus.Focused()->world_position());
  }
  // True makes UpdateGame skip the pointer for this frame, so a key and a press never act on one
  // line together.
  return step.moved || step.act;
}

// Fills one picture with an atom. The index must lie within _atomsImages, so a caller has to sort
// out the -1 of a failed draw first. Marking the picture as chosen is what keeps later draws away
// from it, and it is marked even if it has no renderer or letter to show the atom with.
void MolekulaGazGameController::PlaceAtom(int picture, vetrik::Atom& atom) {
  engine::SceneObject* o = _atomsImages[static_cast<std::size_t>(picture)];
  AtomImageController& c = image(o);
  c.Atom(atom);
  c.EstVybran(true);
  if (auto* sprite_renderer = o->get_component<engine::SpriteRenderer>()) sprite_renderer->set_sprite(atom.Image());
  if (engine::SceneObject* letter = o->find_child(kLetter))
    if (auto* text = letter->get_component<engine::Text>()) text->set_text(atom.Text());
}

// Drawing a picture index until a free one comes up picks uniformly among the free ones, which is
// what is done here; content with too few pictures or no wrong atom (which --check reports) then
// leaves atoms or pictures out instead of drawing for ever.
void MolekulaGazGameController::SetInterface() {
  // Right links leave their pictures marked, so without this a second game would find those
  // pictures taken.
  for (engine::SceneObject* o : _atomsImages) {
    image(o).EstVybran(false);
    image(o).Atom().EstVybran(false);
  }
  engine::Random& random = engine().random();
  std::vector<int> free;
  const auto draw_free_picture = [&]() {
    free.clear();
    for (std::size_t i = 0; i < _atomsImages.size(); ++i)
      if (!image(_atomsImages[i]).EstVybran()) free.push_back(static_cast<int>(i));
    // The list is built anew on each draw from the pictures still unmarked; -1 means that none is
    // left.
    return free.empty() ? -1 : free[static_cast<std::size_t>(random.range(0, static_cast<int>(free.size())))];
  };
  // Right atoms are dealt before any wrong one, so when pictures run short it is the later entries
  // of _atoms that lose theirs.
  for (vetrik::Atom& atom : _atoms) {
    if (!atom.EstPrav()) continue;
    const int copies = atom.EstOsnovnoy() ? 1 : kPartnerPictures;
    for (int k = 0; k < copies; ++k)
      if (const int picture = draw_free_picture(); picture >= 0) PlaceAtom(picture, atom);
    // Set even when no picture was free: the list of wrong atoms below is made of the unmarked
    // ones, and a right atom must not land in it.
    atom.EstVybran(true);
  }
  std::vector<vetrik::Atom*> wrong;
  for (vetrik::Atom& atom : _atoms)
    if (!atom.EstVybran()) wrong.push_back(&atom);
  // With fewer pictures than kRightPictures this is negative and the loop draws nothing; with two
  // more, it draws two wrong atoms. An atom stays in the list after a draw, so the same one may
  // come up twice.
  const int distractors = static_cast<int>(_atomsImages.size()) - kRightPictures;
  while (!wrong.empty() && static_cast<int>(_randomAtoms.size()) < distractors)
    _randomAtoms.push_back(wrong[static_cast<std::size_t>(random.range(0, static_cast<int>(wrong.size())))]);
  // Taking the first free picture is enough here, since the random draws above already decided
  // which ones stay free.
  for (vetrik::Atom* atom : _randomAtoms)
    for (std::size_t i = 0; i < _atomsImages.size(); ++i)
      if (!image(_atomsImages[i]).EstVybran()) {
        PlaceAtom(static_cast<int>(i), *atom);
        break;
      }
  // From here on the mark means rightly linked. Left set by the deal, it would make PressOn refuse
  // every atom but the central one.
  for (engine::SceneObject* o : _atomsImages) {
    image(o).EstVybran(false);
    image(o).Atom().EstVybran(false);
  }
}

// Only the one collider the query returns is compared, so an atom lying under some other collider
// is not found. Null stands for no atom.
engine::SceneObject* MolekulaGazGameController::AtomAt(engine::Vec2 world) const {
  engine::Collider* hit = engine::collider_under_point(scene(), world);
  if (!hit) return nullptr;
  for (engine::SceneObject* o : _atomsImages)
    if (!o->destroyed() && o->get_component<engine::CircleCollider>() == hit) return o;
  return nullptr;
}

void MolekulaGazGameController::Press(engine::Vec2 world) { PressOn(AtomAt(world), world); }

void MolekulaGazGameController::Release(engine::Vec2 world) {
  _mousePos = world;
  ReleaseOn(AtomAt(world));
}

// Starts a line on the picture with its free end at the given point: the pointer for a press, the
// atom's own position for a key. A partner that is already linked is refused, while the central
// atom may start any number of lines. For a refused picture or null the drag is cancelled.
void MolekulaGazGameController::PressOn(engine::SceneObject* picture, engine::Vec2 end) {
  if (!_line) createLine();
  if (picture && (!image(picture).EstVybran() || image(picture).Atom().EstOsnovnoy())) {
    _line->object().get_component<Line>()->SviazObject(picture);
    _line->set_position(0, picture->world_position());
    _line->set_position(1, end);
    _startPoint = true;
    _firstGameObject = picture;
    PlaySound(0);
    return;
  }
  _drag.Cancel();
}

// Accepts a line only if exactly one of its ends is central. From the central atom it may go to a
// partner not yet linked; towards the central atom it may go even when that one is marked, since
// several partners share it. A missing start or end is not acceptable. Callers make sure that
// _line exists.
void MolekulaGazGameController::ReleaseOn(engine::SceneObject* picture) {
  bool acceptable = false;
  if (picture && _firstGameObject) {
    const AtomImageController& end = image(picture);
    const bool first_central = image(_firstGameObject).Atom().EstOsnovnoy();
    acceptable = (!end.EstVybran() && end.Atom().EstOsnovnoy() != first_central) ||
                 (end.EstVybran() && end.Atom().EstOsnovnoy() && !first_central);
  }
  if (acceptable) {
    AtomImageController& first = image(_firstGameObject);
    AtomImageController& end = image(picture);
    // One wrong atom is enough to leave _estPrav false, as the previous reaction left it.
    if (first.Atom().EstPrav() && end.Atom().EstPrav()) {
      _estPrav = true;
      // The mark closes a partner to further links; the tests above and in PressOn let the central
      // atom through in spite of it.
      first.EstVybran(true);
      end.EstVybran(true);
    }
    _line->object().get_component<Line>()->SviazObject_2(picture);
    _line->set_position(1, picture->world_position());
    _endPoint = true;
    PlaySound(1);
    if (!_estPrav) ReportMistake();
    // The verdict is passed as a value because the routine resets _estPrav itself.
    start_routine(WaitForAnimation(_estPrav));
    _drag.Keep();
  } else {
    // A line let go over nothing, or between two partners, is dropped without counting as a
    // mistake.
    _drag.Cancel();
  }
  _startPoint = false;
  _endPoint = false;
}

void MolekulaGazGameController::reflect(engine::TypeBuilder<MolekulaGazGameController>& t) {
  t.base<GameController>();
  t.field("_atoms", &MolekulaGazGameController::_atoms);
  reflect_link(t);
  t.field("_countEndGame", &MolekulaGazGameController::_countEndGame, 4);
  t.field("_ramkaGO", &MolekulaGazGameController::_ramkaGO);
}

// Sorts each game's atoms by role, finds the pictures the deal would use, compares the links they
// offer with the number needed to win, and last examines each picture's parts. A problem does not
// end the check, so one run can report several.
void MolekulaGazGameController::check_contract(engine::Scene& scene, ContractReport& report) {
  for (MolekulaGazGameController* game : scene.components_of<MolekulaGazGameController>(true)) {
    engine::SceneObject& o = game->object();
    int central = 0, partners = 0, wrong = 0;
    // The child tells the right atoms from the wrong ones and the central one from its partners:
    // atoms of two such sides must differ in picture and in letter (two wrong ones may be alike).
    std::vector<ContractReport::ToldRecord> pictures_told;
    std::vector<ContractReport::ToldRecord> letters_told;
    for (std::size_t k = 0; k < game->_atoms.size(); ++k) {
      const vetrik::Atom& atom = game->_atoms[k];
      const std::string entry = "_atoms entry " + std::to_string(k) + " \"" + atom.Text() + "\"";
      // The sides are 0 for a wrong atom, 1 for a partner and 2 for the central one; a wrong atom
      // marked central still counts as wrong.
      const int side = !atom.EstPrav() ? 0 : atom.EstOsnovnoy() ? 2 : 1;
      if (!atom.Image())
        report.problem(&o, kType, "atom " + std::to_string(k) + " \"" + atom.Text() + "\" has no _image");
      else
        pictures_told.push_back({entry, atom.Image()->path(), side});
      letters_told.push_back({entry, atom.Text(), side});
      if (!atom.EstPrav() && atom.EstOsnovnoy())
        report.problem(&o, kType,
                       entry +
                           " is a wrong atom marked central (_estOsnovnoy): a line from the central atom "
                           "to it would be neither right nor a mistake");
      if (!atom.EstPrav())
        ++wrong;
      else if (atom.EstOsnovnoy())
        ++central;
      else
        ++partners;
    }
    report.need_distinct_records(&o, pictures_told, kType, "picture");
    report.need_distinct_records(&o, letters_told, kType, "letter");
    if (central != 1)
      report.problem(&o, kType, "has " + std::to_string(central) +
                                    " central right atoms: the molecule needs exactly one to link the others to");
    if (partners == 0) report.problem(&o, kType, "has no right partner atom: no right link can be made");
    std::vector<engine::SceneObject*> tagged;
    o.visit([&](engine::SceneObject& p) {
      if (p.compare_tag(kTagAtomImage)) tagged.push_back(&p);
      return true;
    });
    // The deal takes only the pictures that show while the game runs.
    std::vector<engine::SceneObject*> pictures;
    for (engine::SceneObject* p : tagged) {
      bool shown = p->get_component<AtomImageController>() != nullptr;
      // The walk up the parents stops before the game object, so a game that is itself inactive
      // does not make its pictures count as hidden.
      for (const engine::SceneObject* q = p; shown && q && q != &o; q = q->parent()) shown = q->active_self();
      if (shown) pictures.push_back(p);
    }
    // One central atom and two partners need 1 + 2 * kPartnerPictures pictures.
    const int needed = central + kPartnerPictures * partners;
    if (static_cast<int>(pictures.size()) < needed)
      report.problem(&o, kType, "has " + std::to_string(pictures.size()) + " atom pictures for right atoms that need " +
                                    std::to_string(needed));
    if (static_cast<int>(pictures.size()) > kRightPictures && wrong == 0)
      report.problem(&o, kType, "has " + std::to_string(pictures.size()) +
                                    " atom pictures and no wrong atom to show on those the molecule leaves free");
    // The right links a board offers: one for each partner picture the deal fills, in its order.
    int free = static_cast<int>(pictures.size());
    int partner_pictures = 0;
    // Repeats the deal's arithmetic without its random draws. If kPartnerPictures were 2, a
    // central atom and two partners on four pictures would take 1, 2 and 1: three partner
    // pictures, too few for a _countEndGame of 4.
    for (const vetrik::Atom& atom : game->_atoms) {
      if (!atom.EstPrav()) continue;
      const int taken = std::min(atom.EstOsnovnoy() ? 1 : kPartnerPictures, free);
      free -= taken;
      if (!atom.EstOsnovnoy()) partner_pictures += taken;
    }
    // Without any partner the shortage has already been reported, so the second test leaves that
    // case out.
    if (game->_countEndGame <= 0)
      report.problem(&o, kType,
                     "_countEndGame is " + std::to_string(game->_countEndGame) +
                         ": the win is counted after each right link, so it would never come");
    else if (game->_countEndGame > partner_pictures && partners > 0)
      report.problem(&o, kType,
                     "needs " + std::to_string(game->_countEndGame) + " right links to win but has " +
                         std::to_string(partner_pictures) + " partner pictures");
    if (!game->_ramkaGO) report.problem(&o, kType, "_ramkaGO is not set: the key frame cannot be shown");
    // Hidden pictures are examined too, although the counts above leave them out.
    for (engine::SceneObject* p : tagged) {
      report.need_component<engine::SpriteRenderer>(*p, kType, "SpriteRenderer");
      if (auto* collider = report.need_component<engine::CircleCollider>(*p, kType, "CircleCollider"))
        if (!collider->is_trigger())
          report.problem(p, kType, "the atom's CircleCollider is not a trigger: touching atoms would not push off");
      if (auto* letter = report.need_child(*p, kType, kLetter)) report.need_component<engine::Text>(*letter, kType, "Text");
      auto* atom = report.need_component<AtomImageController>(*p, kType, "AtomImageController");
      if (!atom) continue;
      engine::SceneObject* back = atom->BackImage();
      auto* back_renderer = back ? back->get_component<engine::SpriteRenderer>() : nullptr;
      // An equal sorting order is refused as well as a higher one, so the background must lie
      // strictly below the lines.
      if (!back_renderer || !back_renderer->sprite())
        report.problem(p, kType, "_backImage needs a SpriteRenderer with a picture: its size bounds the drifting");
      else if (back_renderer->sorting_order() >= kLineSortingOrder)
        report.problem(p, kType, "_backImage " + back->path() + " has sorting order " +
                                     std::to_string(back_renderer->sorting_order()) + " and would hide the link lines (" +
                                     std::to_string(kLineSortingOrder) + ")");
    }
    // Only pictures the deal would use are tested for drifting.
    check_drift(pictures, o, report);
  }
}

}  // namespace vetrik
