#pragma once
// Small helpers for core tests: a log that components and systems write to.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace engine::test {

struct Log {
  std::vector<std::string> lines;
  void add(std::string s) { lines.push_back(std::move(s)); }
  void clear() { lines.clear(); }
};

// Writes its callbacks to the log as "<label>.<callback>".
class Probe : public Component {
 public:
  Probe(Log& log, std::string label) : log_(log), label_(std::move(label)) {}
  void start() override { log_.add(label_ + ".start"); }
  void update() override { log_.add(label_ + ".update"); }
  void on_enable() override { log_.add(label_ + ".enable"); }
  void on_disable() override { log_.add(label_ + ".disable"); }
  void on_destroy() override { log_.add(label_ + ".destroy"); }

 private:
  Log& log_;
  std::string label_;
};

// Writes the engine's system phases to the log.
class PhaseProbe : public EngineSystem {
 public:
  explicit PhaseProbe(Log& log) : log_(log) {}
  void begin_frame(Engine&) override { log_.add("input"); }
  void dispatch_pointer(Scene&) override { log_.add("pointer"); }
  void advance(Scene&, float) override { log_.add("animate"); }
  void contacts(Scene&) override { log_.add("contacts"); }
  void draw(Scene&) override { log_.add("draw"); }

 private:
  Log& log_;
};

}  // namespace engine::test
