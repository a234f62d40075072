#pragma once
// The clock panel "VremiaPanel" of the level canvas for the mini-games that run against time: it
// shows the time played as minutes, seconds and sixtieths, counts whole seconds (one per change of
// the seconds field) and slides a bar towards full as the seconds approach the time allowed. It runs
// only while the input is free and the current game is started; it never stops at the limit itself.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/type_registry.h"

namespace engine {
class SceneObject;
}

namespace vetrik {

class ContractReport;
class LevelCanvasController;

class VremiaController : public engine::Component {
 public:
  static constexpr const char* kZeroTime = "00:00:00";

  float VsegoSec() const { return _vsegoSec; }
  void VsegoSec(float value) { _vsegoSec = value; }
  float Vremia() const { return _vremia; }
  void Vremia(float value) { _vremia = value; }
  float Sec() const { return _sec; }
  void Sec(float value) { _sec = value; }
  engine::SceneObject* VremiaText() const { return _vremiaText; }
  void VremiaText(engine::SceneObject* text) { _vremiaText = text; }
  engine::Vec2 Destanation() const { return _destanation; }
  void Destanation(engine::Vec2 target) { _destanation = target; }

  // A new game's clock: no time played, no seconds counted, the label parts forgotten.
  void InitVremiaPanel();

  // The time label's text as shown now.
  void set_label(const std::string& text);

  void start() override;
  void update() override;

  static void reflect(engine::TypeBuilder<VremiaController>& t);
  // The panel's children and its two clips.
  static void check_contract(engine::Scene& scene, ContractReport& report);

 private:
  void run_clock();

  float _vsegoSec = 0;
  float _vremia = 0;
  float _sec = 0;
  float _speed = 60;
  engine::SceneObject* _vremiaText = nullptr;
  engine::SceneObject* _spiteBack = nullptr;
  engine::Vec2 _destanation{};
  float _dist = 0;
  float _counter = 0;
  float _lineDrawSpeed = 200;
  std::string _minText;
  std::string _secText;
  std::string _msecText;
  std::string _secVsegoText;
  LevelCanvasController* _levelCanvasCtrl = nullptr;
};

}  // namespace vetrik
