/*
 * Builds and edits the tree of scene objects and keeps activity, order and transforms consistent
 * across it. Changes of activity, parent or life first settle the flags of the whole subtree,
 * collecting the components that go live or dead, then bump the scene's hierarchy version and hand
 * the lists to the scene in one go. Destroyed objects stay in their parent's list until the scene
 * frees them, so the walks here test for them. World transforms are derived by climbing the
 * parents; only the matrix is cached.
 */
#include "engine/core/scene_object.h"

#include <algorithm>
#include <atomic>

#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace engine {

namespace {
std::atomic<std::size_t> live_objects{0};
}  // namespace

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(&scene), id_(scene.next_object_id()), name_(std::move(name)) {
  ++live_objects;
}

SceneObject::~SceneObject() { --live_objects; }

std::size_t SceneObject::live_count() { return live_objects; }

void SceneObject::set_name(std::string n) {
  name_ = std::move(n);
  scene_->touch_hierarchy();
}

std::string SceneObject::path() const {
  // The hidden root ends the recursion with an empty string, so a top-level "A" yields "/A".
  if (!parent_) return "";
  return parent_->path() + "/" + name_;
}

SceneObject* SceneObject::parent() const {
  return parent_ && parent_ != &scene_->root() ? parent_ : nullptr;
}

void SceneObject::set_active(bool active) {
  if (active_self_ == active || destroyed_) return;
  active_self_ = active;
  std::vector<Component*> became_live, became_dead;
  // The hidden root has no parent and counts as being under an active one.
  refresh_active(parent_ ? parent_->active_in_hierarchy_ : true, became_live, became_dead);
  scene_->touch_hierarchy();
  scene_->apply_activity(became_live, became_dead);
}

// Recomputes activity down the subtree and lists only the components whose live state flips, so a
// refresh that changes nothing yields empty lists. In a scene that is not live no component
// becomes live.
void SceneObject::refresh_active(bool parent_active, std::vector<Component*>& became_live,
                                 std::vector<Component*>& became_dead) {
  const bool was = active_in_hierarchy_;
  active_in_hierarchy_ = parent_active && active_self_;
  const bool live_scene = scene_->live();
  for (auto& c : components_) {
    if (c->destroyed_) continue;
    // Routines end only on the step from active to inactive; moving between two active parents
    // leaves them running.
    if (was && !active_in_hierarchy_) scene_->engine().routines().kill_owner(c.get());
    const bool should = live_scene && active_in_hierarchy_ && c->enabled_;
    if (should != c->live_) {
      c->live_ = should;
      (should ? became_live : became_dead).push_back(c.get());
    }
  }
  for (auto& ch : children_)
    if (!ch->destroyed_) ch->refresh_active(active_in_hierarchy_, became_live, became_dead);
}

void SceneObject::destroy() {
  // The hidden root has no parent and so cannot be destroyed this way; a repeated call must not
  // queue the object twice.
  if (destroyed_ || !parent_) return;
  std::vector<Component*> none, became_dead;
  mark_destroyed(became_dead);
  scene_->touch_hierarchy();
  scene_->queue_destroy(this);
  scene_->apply_activity(none, became_dead);
}

void SceneObject::mark_destroyed(std::vector<Component*>& became_dead) {
  destroyed_ = true;
  for (auto& c : components_) {
    scene_->engine().routines().kill_owner(c.get());
    if (c->live_) {
      c->live_ = false;
      became_dead.push_back(c.get());
    }
  }
  for (auto& ch : children_)
    if (!ch->destroyed_) ch->mark_destroyed(became_dead);
}

// Position among all siblings, destroyed ones included, unlike sibling_index(). Needs a parent.
int SceneObject::raw_index() const {
  const auto& sib = parent_->children_;
  for (std::size_t i = 0; i < sib.size(); ++i)
    if (sib[i].get() == this) return static_cast<int>(i);
  return -1;
}

// Ownership passes to the caller: letting the result go frees the object with its subtree. Until
// it is inserted again, parent_ is null.
std::unique_ptr<SceneObject> SceneObject::detach_from_parent() {
  auto& sib = parent_->children_;
  auto it = sib.begin() + raw_index();
  std::unique_ptr<SceneObject> self = std::move(*it);
  sib.erase(it);
  parent_ = nullptr;
  return self;
}

void SceneObject::set_parent(SceneObject* parent, bool keep_world) {
  if (destroyed_ || !parent_) return;
  SceneObject* target = parent ? parent : &scene_->root();
  // Moving an object under itself or its own descendant would cut the subtree off in a cycle. The
  // present parent is a no-op too, so sibling order stays.
  if (target == parent_ || target == this || target->is_descendant_of(*this)) return;
  // World values depend on the old chain of parents, so they are read before detaching.
  const Mat2x3 world = world_matrix();
  const float world_rot = world_rotation();
  const Vec2 world_scale = lossy_scale();
  const float world_depth = world_z();
  auto self = detach_from_parent();
  parent_ = target;
  target->children_.push_back(std::move(self));
  if (keep_world) {
    const SceneObject* p = parent_ == &scene_->root() ? nullptr : parent_;
    const Vec2 ps = p ? p->lossy_scale() : Vec2{1, 1};
    local_position_ = p ? p->inverse_transform_point({world.tx, world.ty}) : Vec2{world.tx, world.ty};
    // World scale 6 under a parent of scale 2 gives local 3. A parent scale of 0 cannot be divided
    // out, so the world value is kept as the local one.
    local_scale_ = {ps.x != 0 ? world_scale.x / ps.x : world_scale.x, ps.y != 0 ? world_scale.y / ps.y : world_scale.y};
    rotation_ = world_rot - (p ? p->world_rotation() : 0.0f);
    local_z_ = world_depth - (p ? p->world_z() : 0.0f);
  }
  std::vector<Component*> became_live, became_dead;
  refresh_active(parent_->active_in_hierarchy_, became_live, became_dead);
  scene_->touch_hierarchy();
  scene_->apply_activity(became_live, became_dead);
}

std::vector<SceneObject*> SceneObject::children() const {
  std::vector<SceneObject*> out;
  out.reserve(children_.size());
  for (const auto& c : children_)
    if (!c->destroyed_) out.push_back(c.get());
  return out;
}

int SceneObject::child_count() const {
  return static_cast<int>(std::count_if(children_.begin(), children_.end(), [](const auto& c) { return !c->destroyed_; }));
}

SceneObject* SceneObject::child(int index) const {
  if (index < 0) return nullptr;
  // The index drops only at living children: with A, a destroyed B, and C, child(1) passes A,
  // skips B and returns C.
  for (const auto& c : children_)
    if (!c->destroyed_ && index-- == 0) return c.get();
  return nullptr;
}

int SceneObject::sibling_index() const {
  if (!parent_) return 0;
  int i = 0;
  for (const auto& c : parent_->children_) {
    if (c.get() == this) return i;
    if (!c->destroyed_) ++i;
  }
  return i;
}

void SceneObject::set_sibling_index(int index) {
  if (!parent_ || destroyed_) return;
  SceneObject* p = parent_;
  // Detaching first means the index refers to the list without this object: moving A to 1 in A, B,
  // C searches B, C and gives B, A, C. A negative index acts as 0, one too large appends.
  auto self = detach_from_parent();
  auto& sib = p->children_;
  // The index counts living siblings only; destroyed ones awaiting step 8 do not take a place.
  std::size_t pos = 0;
  for (int living = 0; pos < sib.size(); ++pos) {
    if (sib[pos]->destroyed_) continue;
    if (living == std::max(index, 0)) break;
    ++living;
  }
  self->parent_ = p;
  sib.insert(sib.begin() + static_cast<std::ptrdiff_t>(pos), std::move(self));
  scene_->touch_hierarchy();
}

// Past the last of the living siblings, whatever children of its own the object has.
void SceneObject::set_as_last_sibling() {
  if (parent_) set_sibling_index(parent_->child_count());
}

bool SceneObject::is_descendant_of(const SceneObject& other) const {
  for (const SceneObject* o = parent_; o; o = o->parent_)
    if (o == &other) return true;
  return false;
}

SceneObject* SceneObject::find_child(std::string_view name) const {
  for (const auto& c : children_)
    if (!c->destroyed_ && c->name_ == name) return c.get();
  return nullptr;
}

SceneObject* SceneObject::find_path(std::string_view path) const {
  const SceneObject* cur = this;
  while (cur && !path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty parts are skipped, so "/A//B" equals "A/B", and an empty path returns this object.
    // From a top-level object ".." reaches the hidden root; one more gives nullptr.
    if (part.empty() || part == ".") continue;
    cur = part == ".." ? cur->parent_ : cur->find_child(part);
  }
  return const_cast<SceneObject*>(cur);
}

SceneObject* SceneObject::find_descendant(std::string_view name) {
  SceneObject* found = nullptr;
  visit([&](SceneObject& o) {
    // Returning false skips only the children; the walk still visits later siblings, so found must
    // be tested first to keep the first match.
    if (found || !o.active_in_hierarchy()) return false;
    if (o.name_ == name) found = &o;
    return !found;
  });
  return found;
}

void SceneObject::moved() { scene_->touch_transform(); }

Mat2x3 SceneObject::world_matrix() const {
  // The version is shared by the scene, so one moved object makes every cached matrix stale, and
  // each is rebuilt at most once until the next change.
  if (world_version_ == scene_->transform_version()) return world_;
  const Mat2x3 local = local_matrix();
  const SceneObject* p = parent();
  world_ = p ? p->world_matrix() * local : local;
  world_version_ = scene_->transform_version();
  return world_;
}

Vec2 SceneObject::world_position() const {
  const SceneObject* p = parent();
  return p ? p->world_matrix().apply(local_position_) : local_position_;
}

void SceneObject::set_world_position(Vec2 pos) {
  const SceneObject* p = parent();
  set_local_position(p ? p->inverse_transform_point(pos) : pos);
}

float SceneObject::world_z() const {
  const SceneObject* p = parent();
  return local_z_ + (p ? p->world_z() : 0.0f);
}

float SceneObject::world_rotation() const {
  const SceneObject* p = parent();
  // Angles are summed without wrapping: 350 under a parent at 20 gives 370.
  return rotation_ + (p ? p->world_rotation() : 0.0f);
}

Vec2 SceneObject::lossy_scale() const {
  const SceneObject* p = parent();
  const Vec2 ps = p ? p->lossy_scale() : Vec2{1, 1};
  return {local_scale_.x * ps.x, local_scale_.y * ps.y};
}

void SceneObject::translate(Vec2 delta) {
  // The matrix has unit scale, so delta is turned but not scaled: its length is in world units
  // whatever the object's scale.
  const Mat2x3 r = Mat2x3::trs({}, world_rotation(), {1, 1});
  set_world_position(world_position() + r.apply_vector(delta));
}

void SceneObject::attach(std::unique_ptr<Component> c) {
  c->object_ = this;
  // Merged before the component can go live, since typed lookups return early when the family bit
  // is absent.
  families_ |= c->families_;
  scene_->touch_hierarchy();
  Component* raw = c.get();
  components_.push_back(std::move(c));
  // Otherwise the component waits with live_ false until a later refresh finds the conditions met.
  if (scene_->live() && active_in_hierarchy() && raw->enabled_) {
    std::vector<Component*> became_live{raw}, none;
    raw->live_ = true;
    scene_->apply_activity(became_live, none);
  }
}

std::vector<Component*> SceneObject::components() const {
  std::vector<Component*> out;
  for (const auto& c : components_)
    if (!c->destroyed_) out.push_back(c.get());
  return out;
}

}  // namespace engine
