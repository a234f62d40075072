#pragma once
// The counter panel "OshibkiPanel" of the level canvas: the label ("Ошибки:" or "Нажатия:"), the
// count k/N of the current mini-game's mistakes or taps, and a bar that slides along as the count
// grows. Its clips "OshibkaAnim" and "NagatieAnim" count through animation events calling Oshibka
// and Nagatie, which also feed the level's own mistake count for the award.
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

class OshibkiController : public engine::Component {
 public:
  // The bar's whole travel: a full count moves it this far from the start.

  int KolvoOshibokVsego() const { return _kolvoOshibokVsego; }
  void KolvoOshibokVsego(int value) { _kolvoOshibokVsego = value; }
  int KolvoOshibok() const { return _kolvoOshibok; }
  void KolvoOshibok(int value) { _kolvoOshibok = value; }
  engine::SceneObject* KolvoText() const { return _kolvoText; }
  void KolvoText(engine::SceneObject* text) { _kolvoText = text; }
  // The bar's target local position; the zero vector means no slide.
  engine::Vec2 Destanation() const { return _destanation; }
  void Destanation(engine::Vec2 target) { _destanation = target; }

  // The caption becomes the text; the count label shows the count again.
  void RefreshText(const std::string& text);
  // One mistake: the level's count, the game's count, the bar and the count label.
  void Oshibka();
  // One tap; only the tap that reaches the limit counts as a mistake of the level.
  void Nagatie();

  // "k/N" as the count label shows it.
  std::string count_text() const;
  // Writes a label child's text (the count label's or the caption's).

  void start() override;
  void update() override;

  static void reflect(engine::TypeBuilder<OshibkiController>& t);
  // The panel's children, its four clips, and the counting events early in "OshibkaAnim" and
  // "NagatieAnim".
  static void check_contract(engine::Scene& scene, ContractReport& report);

 private:
  void count_one();

  LevelCanvasController* _levelCanvasCtrl = nullptr;
  int _kolvoOshibokVsego = 0;
  int _kolvoOshibok = 0;
  engine::SceneObject* _text = nullptr;
  engine::SceneObject* _kolvoText = nullptr;
  engine::SceneObject* _spiteBack = nullptr;
  engine::Vec2 _destanation{};
  float _dist = 0;
  float _counter = 0;
  float _lineDrawSpeed = 60;
};

}  // namespace vetrik
