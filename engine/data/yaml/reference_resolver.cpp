/*
 * Holds references found while fields are written and fills them in once the objects they name can
 * be looked up. The add methods queue a slot address with its path, forget cancels entries whose
 * field is being rewritten, and resolve walks the queue in order and then empties it. Slots are
 * raw addresses, so their owners must neither move nor be destroyed before resolve.
 */
#include "engine/data/yaml/reference_resolver.h"

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace engine {

namespace {

bool inside(std::string_view path, std::string_view prefix) {
  if (path.size() < prefix.size() || path.substr(0, prefix.size()) != prefix) return false;
  // The next character must end a path step: "items" covers "items[2].target" but not "items2".
  return path.size() == prefix.size() || path[prefix.size()] == '.' || path[prefix.size()] == '[';
}

std::string field_name(const ReferenceResolver::Site& s) {
  return s.rel_path.empty() ? s.label : s.label + "." + s.rel_path;
}

}  // namespace

void ReferenceResolver::add(Pending p) {
  // Stores the index the entry is about to get, so it must run before the push. Indexes stay valid
  // when pending_ grows, where pointers would not.
  if (p.site.component) by_component_[p.site.component].push_back(pending_.size());
  pending_.push_back(std::move(p));
}

void ReferenceResolver::add_object(Site site, std::string path, SceneObject** slot) {
  add({Kind::Object, std::move(site), std::move(path), slot, nullptr, {}, false});
}

void ReferenceResolver::add_component(Site site, std::string path, const TypeDesc* type, void* slot) {
  add({Kind::ComponentRef, std::move(site), std::move(path), slot, type, {}, false});
}

void ReferenceResolver::add_call(Site site, std::string target, const YamlMark& call_mark, PersistentCall* slot) {
  add({Kind::Call, std::move(site), std::move(target), slot, nullptr, call_mark, false});
}

void ReferenceResolver::forget(Component* component, std::string_view rel_path) {
  auto it = by_component_.find(component);
  if (it == by_component_.end()) return;
  // Entries are flagged and not erased, since erasing would shift the indexes kept in
  // by_component_.
  for (std::size_t i : it->second)
    if (inside(pending_[i].site.rel_path, rel_path)) pending_[i].dropped = true;
}

SceneObject* ReferenceResolver::find(Scene& scene, SceneObject& holder, std::string_view path) {
  if (path.empty()) return nullptr;
  SceneObject* found = path.front() == '/' ? scene.find_path(path) : holder.find_path(path);
  // The scene's root counts as not found, so no reference can point to it.
  return found == &scene.root() ? nullptr : found;
}

void ReferenceResolver::resolve(Scene& scene, LoadErrors& errors) {
  for (const Pending& p : pending_) {
    if (p.dropped) continue;
    const Site& s = p.site;
    SceneObject* target = find(scene, *s.holder, p.path);
    // The slot is left alone on failure; a call's target was already set to null when it was
    // queued.
    if (!target) {
      const std::string where = s.holder->path();
      std::string msg = "no object at '" + p.path + "'";
      if (p.path.empty() || p.path.front() != '/') msg += " (relative to " + where + ")";
      errors.add(s.file, s.mark, where, field_name(s), msg);
      continue;
    }
    switch (p.kind) {
      case Kind::Object:
        *static_cast<SceneObject**>(p.slot) = target;
        break;
      case Kind::ComponentRef: {
        bool set = false;
        // The first component that the field's type accepts is taken, in the order the object
        // lists them.
        for (Component* c : target->components())
          if (p.type->set_component(p.slot, c)) {
            set = true;
            break;
          }
        if (!set) {
          const TypeInfo* info = TypeRegistry::global().find(p.type->type);
          errors.add(
              s.file, s.mark, s.holder->path(), field_name(s),
              "object " + target->path() + " has no " + (info ? info->name : std::string("such")) + " component");
        }
        break;
      }
      case Kind::Call: {
        auto* call = static_cast<PersistentCall*>(p.slot);
        std::string why;
        // The operation and argument are checked against the object found, and the target is set
        // only if they fit. The error points at the operation name, not at the path.
        if (!can_call(*target, call->call, call->arg, &why)) {
          errors.add(s.file, p.call_mark, s.holder->path(), field_name(s), "cannot call " + call->call + ": " + why);
          break;
        }
        call->target = target;
        break;
      }
    }
  }
  pending_.clear();
  by_component_.clear();
}

}  // namespace engine
