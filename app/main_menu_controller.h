#pragma once
// Scene 2: the main menu, on its main canvas. Continue (shown only when there is stored progress)
// leads to the level selection; new game clears the stored progress and plays the opening story,
// asking first when there is progress to lose; an information panel; the privacy policy and the
// companion book opened in the browser; back to the title; quit.
//
// The two document addresses are the settings "privacy_policy" and "book". A value with a scheme
// ("https://...") is opened as it is; any other value is a path inside the content folder, opened as
// a file:// address of that file. A missing setting, or a path that would leave the content folder,
// opens nothing. When a document does not open (at once, or when the opener gives up later), the
// panel "DocumentPanel" says so with the document's file path or address, in its label "Message".
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/data/type_registry.h"

namespace engine {
class AppServices;
class Engine;
class SceneObject;
}  // namespace engine

namespace vetrik {

class ContractReport;

class MainMenuController : public engine::Component {
 public:
  static constexpr const char* kPrivacyPolicySetting = "privacy_policy";
  static constexpr const char* kBookSetting = "book";
  static constexpr const char* kPrivacyPolicyEnding = "/policy/privacy.pdf";

  // The continue button is shown exactly when level 1 has been finished at least once.
  void LoadGame();
  void ToMainScreen();
  void Continue();
  // Clears every stored key, then fades to the opening story (the next scene).
  void PlayGame();
  // Asks first when there is progress to lose.
  void NewGameFromPanel();
  void YesNewGameFromPanel();
  void NoNewGameFromPanel();
  // Shows or hides the information panel.
  void InfoPanel();
  void toPoliticaButton();
  void toBookButton();
  // Hides the panel that says a document did not open.
  void CloseDocumentPanel();
  void QuitGame();

  void start() override;
  // Shows the failures of opens found since the last frame.
  void update() override;

  static void reflect(engine::TypeBuilder<MainMenuController>& t);
  // The panels and buttons looked up at start, the changer and effect 0.
  static void check_contract(engine::Scene& scene, ContractReport& report);

 private:
  // "ContinueButton" and "PlayButton" may sit anywhere inside "MainMenuPanel", shown or hidden.
  static engine::SceneObject* find_inside(engine::SceneObject* panel, std::string_view name);
  static void play_click();
  void fade_to(int level);
  void open_document(std::string_view setting);
  void show_open_failures(engine::AppServices& app);
  // What the document's setting opens, or none.
  static std::optional<std::string> document_address(const engine::Engine& host, std::string_view setting);

  engine::SceneObject* _continueButton = nullptr;
  engine::SceneObject* _newGameButton = nullptr;
  engine::SceneObject* _newGamePanel = nullptr;
  engine::SceneObject* _infoPanel = nullptr;
  engine::SceneObject* _documentPanel = nullptr;
  engine::SceneObject* _documentMessage = nullptr;
};

}  // namespace vetrik
