#include "engine/core/engine.h"

#include "engine/core/scene.h"

namespace engine {

Engine::Engine(std::uint32_t seed) : random_(seed) {}

Engine::~Engine() = default;

void Engine::start_pending(Scene& scene) {
  // Any change that could add, remove or free a component bumps the hierarchy version; between
  // changes the list stands, and every call below checks the component's state anew.
  if (frame_scene_ != scene.serial() || frame_version_ != scene.hierarchy_version()) {
    frame_components_.clear();
    scene.visit([&](SceneObject& o) {
      if (!o.active_in_hierarchy()) return false;
      for (const auto& c : o.raw_components())
        if (!c->destroyed()) frame_components_.push_back(c.get());
      return true;
    });
    frame_scene_ = scene.serial();
    frame_version_ = scene.hierarchy_version();
    all_started_ = false;
  }
  if (all_started_) return;
  bool all = true;
  for (std::size_t i = 0; i < frame_components_.size(); ++i) {
    Component* c = frame_components_[i];
    if (c->started_) continue;
    if (!c->is_active_and_enabled()) {
      all = false;
      continue;
    }
    c->started_ = true;
    c->start();
  }
  all_started_ = all;
}

void Engine::step(float real_dt) {
  scenes_.set_in_frame(true);
  time_.begin_frame(real_dt);
  for (EngineSystem* s : systems_) s->begin_frame(*this);
  Scene* scene = scenes_.current();
  if (scene) {
    start_pending(*scene);
    for (EngineSystem* s : systems_) s->dispatch_pointer(*scene);
    // Components started this frame are in the list; ones activated since step 2 wait a frame.
    for (std::size_t i = 0; i < frame_components_.size(); ++i) {
      Component* c = frame_components_[i];
      if (c->started_ && c->is_active_and_enabled()) c->update();
    }
  }
  routines_.resume_frame_waits();
  if (scene) {
    for (EngineSystem* s : systems_) s->advance(*scene, time_.delta_time());
    for (EngineSystem* s : systems_) s->contacts(*scene);
    scene->flush_destroyed();
  }
  scenes_.set_in_frame(false);
  scenes_.perform_pending();
  scene = scenes_.current();
  if (scene)
    for (EngineSystem* s : systems_) s->draw(*scene);
  routines_.resume_end_of_frame();
}

}  // namespace engine
