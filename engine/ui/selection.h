#pragma once
// The selected UI object: the object last tapped (the button pressed, or else the graphic hit;
// nothing when a tap hits nothing) or set by code. It is cleared when the object is destroyed or
// deactivated -- found so when asked, and by the UI system at every frame's pointer step, so an
// object that was inactive at a frame's start does not come back when reactivated -- and when
// another scene is loaded. Owned by the UI system and found as an engine service:
// engine.find_service<Selection>().
#include <cstdint>

namespace engine {

class Scene;
class SceneObject;

class Selection {
 public:
  // The selected object, or nullptr.
  SceneObject* selected() const;
  void set_selected(SceneObject* object);
  void clear() { object_ = nullptr; }

 private:
  // The object is never dereferenced unless it was found alive: it is trusted while its scene's
  // hierarchy is unchanged and looked up again among the living objects after any change.
  mutable SceneObject* object_ = nullptr;
  mutable std::uint64_t id_ = 0;
  mutable Scene* scene_ = nullptr;
  mutable std::uint64_t version_ = 0;
};

}  // namespace engine
