#pragma once
// Small helpers for physics tests: placing an object and recording trigger contacts.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"

namespace engine::test {

// Where an object sits and where its collider sits on it.
struct Placement {
  Vec2 position{};
  float rotation = 0;
  Vec2 scale{1, 1};
  Vec2 offset{};
};

inline void place(SceneObject& o, Collider& c, const Placement& p) {
  o.set_local_position(p.position);
  o.set_rotation(p.rotation);
  o.set_local_scale(p.scale);
  c.set_offset(p.offset);
}

// Writes "<own object> <- <other object>" for each trigger enter it hears.
class ContactLog : public Component {
 public:
  explicit ContactLog(std::vector<std::string>& lines) : lines_(lines) {}
  void on_trigger_enter(Collider& other) override {
    lines_.push_back(object().name() + " <- " + other.object().name());
    last_other = &other;
  }
  Collider* last_other = nullptr;

 private:
  std::vector<std::string>& lines_;
};

}  // namespace engine::test
