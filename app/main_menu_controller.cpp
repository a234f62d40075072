/*
 * Runs the main menu: stored progress decides whether the game can be continued and whether a new
 * game asks first, and two settings name the documents to open. start() registers the scene's
 * controllers and finds the panels by name; the button methods then work on those pointers and do
 * without a panel that was not found. Clicks and scene changes go through ApplicationController,
 * so they depend on that registration. Failed document opens are collected from AppServices, at
 * once or in update(), and shown in one message panel.
 */
#include "app/main_menu_controller.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "app/application_controller.h"
#include "app/audio_controller.h"
#include "app/level_changer_controller.h"
#include "app/level_image_controller.h"
#include "app/scene_contract.h"
#include "app/scene_numbers.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/data/asset_store.h"
#include "engine/io/app_services.h"
#include "engine/io/key_value_store.h"
#include "engine/io/file_address.h"
#include "engine/io/settings.h"
#include "engine/ui/text.h"

namespace vetrik {

namespace {

bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

// "https:", "file:", "mailto:"... A single letter before the colon would be a drive, not a scheme.
bool has_scheme(std::string_view address) {
  const auto colon = address.find(':');
  // "mailto:name" has its colon at 6 and goes on to the loop; "C:/book.pdf" has it at 1 and
  // "docs/book.pdf" has none, so both are taken for files.
  if (colon == std::string_view::npos || colon < 2 || !is_ascii_letter(address.front())) return false;
  // The first character has already been tested as a letter; a space, slash or other sign before
  // the colon also makes the value a file path.
  for (std::size_t i = 1; i < colon; ++i) {
    const char c = address[i];
    if (!is_ascii_letter(c) && !is_ascii_digit(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

// What the panel tells a parent: why, where the document is, and what to do.
std::string failure_message(const engine::OpenFailure& failure) {
  // A local document is shown to the player as a plain path and anything else as its address.
  // Together with the failure kind this gives four messages.
  const std::optional<std::string> file = engine::file_address_path(failure.url);
  const bool no_program = failure.kind == engine::OpenFailureKind::NoProgram;
  if (file)
    return (no_program ? std::string("На этом компьютере нет программы для чтения PDF-файлов. Установите её или "
                                     "откройте файл сами — он лежит здесь:\n")
                       : std::string("Попробуйте открыть файл сами в программе для чтения PDF-файлов — он "
                                     "лежит здесь:\n")) +
           *file;
  return (no_program ? std::string("На этом компьютере нет браузера. Документ можно открыть на другом "
                                   "устройстве по адресу:\n")
                     : std::string("Попробуйте открыть его в браузере сами, по адресу:\n")) +
         failure.url;
}

}  // namespace

void MainMenuController::start() {
  // Must come first: play_click() and fade_to() find their controllers only through this
  // registration. The menu registers no music controller, so a previous scene's pointer is cleared
  // as well.
  ApplicationController::InitLevel(engine(), LevelChangerController::of_scene(scene()), object().get_component<AudioController>(), nullptr);

  engine::SceneObject* menuPanel = object().find_child("MainMenuPanel");
  _continueButton = find_inside(menuPanel, "ContinueButton");
  _newGameButton = find_inside(menuPanel, "PlayButton");
  _newGamePanel = object().find_child("NewGamePanel");
  _infoPanel = object().find_child("InfoPanel");
  _documentPanel = object().find_child("DocumentPanel");
  _documentMessage = find_inside(_documentPanel, "Message");
  // Failures of opens asked for before this menu was shown are old news: the log has them.
  if (auto* app = engine().find_service<engine::AppServices>()) app->take_open_failures();
  // Needs _continueButton, so it follows the lookups above.
  LoadGame();
}

void MainMenuController::update() {
  // Asked every frame because an open that seemed to succeed can still be reported as failed
  // later.
  if (auto* app = engine().find_service<engine::AppServices>()) show_open_failures(*app);
}

engine::SceneObject* MainMenuController::find_inside(engine::SceneObject* panel, std::string_view name) {
  engine::SceneObject* found = nullptr;
  if (!panel) return found;
  // The first match in visiting order is kept, since later visits return before the comparison.
  // The panel itself never matches, even if it bears the name.
  panel->visit([&](engine::SceneObject& o) {
    if (found) return false;
    if (&o != panel && o.name() == name) found = &o;
    return !found;
  });
  return found;
}

void MainMenuController::play_click() {
  if (AudioController* audio = ApplicationController::AudioCtrl()) audio->PlaySound(0);
}

void MainMenuController::fade_to(int level) {
  if (LevelChangerController* changer = ApplicationController::LevelChangeCtrl()) changer->FadeToLevel(level);
}

void MainMenuController::LoadGame() {
  const auto* store = engine().find_service<engine::KeyValueStore>();
  // Level 1 having a stored award is what counts as a saved game. Without a store the button is
  // hidden.
  if (_continueButton) _continueButton->set_active(store && store->has(LevelImageController::level_key(1)));
}

void MainMenuController::ToMainScreen() {
  play_click();
  fade_to(scenes::kTitle);
}

void MainMenuController::Continue() {
  play_click();
  fade_to(scenes::kLevelSelection);
}

void MainMenuController::PlayGame() {
  // Empties the whole store, not just the level keys, and does so before the fade, so the next
  // scene finds no progress. There is no question and no click here: NewGameFromPanel() and
  // YesNewGameFromPanel() see to both.
  if (auto* store = engine().find_service<engine::KeyValueStore>()) store->delete_all();
  fade_to(scene().build_index() + 1);
}

void MainMenuController::NewGameFromPanel() {
  play_click();
  // The button's own active flag, set by LoadGame(), stands for "there is progress to lose". Only
  // then is the player asked; otherwise the game starts straight away. Hiding the button for
  // another reason would skip the question.
  if (_continueButton && _continueButton->active_self()) {
    if (_newGamePanel) _newGamePanel->set_active(true);
  } else {
    PlayGame();
  }
}

void MainMenuController::YesNewGameFromPanel() {
  play_click();
  PlayGame();
}

void MainMenuController::NoNewGameFromPanel() {
  play_click();
  if (_newGamePanel) _newGamePanel->set_active(false);
}

void MainMenuController::InfoPanel() {
  // One method both opens and closes the panel, going by the panel's own flag.
  if (_infoPanel) _infoPanel->set_active(!_infoPanel->active_self());
}

void MainMenuController::toPoliticaButton() { open_document(kPrivacyPolicySetting); }

void MainMenuController::toBookButton() { open_document(kBookSetting); }

void MainMenuController::QuitGame() {
  play_click();
  if (auto* app = engine().find_service<engine::AppServices>()) app->quit();
}

void MainMenuController::open_document(std::string_view setting) {
  auto* app = engine().find_service<engine::AppServices>();
  if (!app) return;
  // No address means that nothing is opened and no panel appears; check_contract() reports such a
  // setting beforehand.
  const std::optional<std::string> address = document_address(engine(), setting);
  // A failure at once is shown in the frame of the tap; later ones come through update().
  if (address && !app->open_url(*address)) show_open_failures(*app);
}

void MainMenuController::show_open_failures(engine::AppServices& app) {
  // The list is taken before the panel is looked at, so failures do not pile up in a scene that
  // has no panel.
  const std::vector<engine::OpenFailure> failures = app.take_open_failures();
  if (failures.empty() || !_documentPanel) return;
  // Of several failures only the last in the list is shown. The text is set before the panel is
  // activated, so an old message does not appear first.
  if (engine::Text* message = _documentMessage ? _documentMessage->get_component<engine::Text>() : nullptr)
    message->set_text(failure_message(failures.back()));
  _documentPanel->set_active(true);
}

void MainMenuController::CloseDocumentPanel() {
  play_click();
  if (_documentPanel) _documentPanel->set_active(false);
}

// Turns a setting into something open_url() can take. A value with a scheme is returned unchanged;
// any other is resolved by the asset store and made into a file address. A missing or empty
// setting, or a path that does not resolve, gives nullopt. It is static so that check_contract()
// judges the same address the buttons would open.
std::optional<std::string> MainMenuController::document_address(const engine::Engine& host, std::string_view setting) {
  const auto* settings = host.find_service<engine::Settings>();
  if (!settings || !settings->has(setting)) return std::nullopt;
  const std::string value = settings->get(setting);
  if (value.empty()) return std::nullopt;
  if (has_scheme(value)) return value;
  const auto* assets = host.find_service<engine::AssetStore>();
  std::filesystem::path file;
  std::string error;
  if (!assets || !assets->resolve(value, file, error)) return std::nullopt;
  // generic_string() writes the path with forward slashes on every platform.
  return engine::file_address(file.generic_string());
}

void MainMenuController::reflect(engine::TypeBuilder<MainMenuController>& t) {
  t.op("LoadGame", &MainMenuController::LoadGame);
  t.op("ToMainScreen", &MainMenuController::ToMainScreen);
  t.op("Continue", &MainMenuController::Continue);
  t.op("PlayGame", &MainMenuController::PlayGame);
  t.op("NewGameFromPanel", &MainMenuController::NewGameFromPanel);
  t.op("YesNewGameFromPanel", &MainMenuController::YesNewGameFromPanel);
  t.op("NoNewGameFromPanel", &MainMenuController::NoNewGameFromPanel);
  t.op("InfoPanel", &MainMenuController::InfoPanel);
  t.op("toPoliticaButton", &MainMenuController::toPoliticaButton);
  t.op("toBookButton", &MainMenuController::toBookButton);
  t.op("CloseDocumentPanel", &MainMenuController::CloseDocumentPanel);
  t.op("QuitGame", &MainMenuController::QuitGame);
}

void MainMenuController::check_contract(engine::Scene& scene, ContractReport& report) {
  constexpr const char* type = "MainMenuController";
  for (MainMenuController* c : scene.components_of<MainMenuController>(true)) {
    engine::SceneObject& o = c->object();
    LevelChangerController::need_in(scene, o, type, report);
    // Without this component start() registers a null audio controller and the buttons are silent.
    if (auto* audio = report.need_component<AudioController>(o, type, "AudioController"))
      if (audio->AudioClips().empty()) report.problem(&o, type, "the AudioController has no clips: the buttons play effect 0");
    // Uses the same find_inside() as start(), so a button that passes here is one the menu will
    // find.
    if (engine::SceneObject* panel = report.need_child(o, type, "MainMenuPanel"))
      for (const char* button : {"ContinueButton", "PlayButton"})
        if (!find_inside(panel, button))
          report.problem(panel, type, "needs a \"" + std::string(button) + "\" inside " + panel->path());
    report.need_child(o, type, "NewGamePanel");
    report.need_child(o, type, "InfoPanel");
    if (engine::SceneObject* panel = report.need_child(o, type, "DocumentPanel")) {
      // The message needs a Text component because show_open_failures() writes into it; without
      // one the panel would open with no reason given.
      if (engine::SceneObject* message = find_inside(panel, "Message"))
        report.need_component<engine::Text>(*message, type, "Text");
      else
        report.problem(panel, type, "needs a \"Message\" inside " + panel->path() + ": it says why a document did not open");
    }
    // The documents are settings, not scene data, but only the menu says what they must be.
    if (!scene.engine().find_service<engine::Settings>()) continue;
    // The policy is held to more than the book: its final address must also have the expected
    // ending.
    const std::optional<std::string> policy = document_address(scene.engine(), kPrivacyPolicySetting);
    if (!policy)
      report.problem(&o, type, "the setting \"privacy_policy\" gives no address to open");
    else if (!policy->ends_with(kPrivacyPolicyEnding))
      report.problem(&o, type, "the privacy policy's address " + *policy + " does not end in " + kPrivacyPolicyEnding);
    if (!document_address(scene.engine(), kBookSetting))
      report.problem(&o, type, "the setting \"book\" gives no address to open");
    // A document of the content folder must be there: the button would open nothing.
    const auto* settings = scene.engine().find_service<engine::Settings>();
    const auto* assets = scene.engine().find_service<engine::AssetStore>();
    for (std::string_view setting : {kPrivacyPolicySetting, kBookSetting}) {
      // Settings are known to exist here, as the check above moves on without them.
      const std::string value = settings->has(setting) ? settings->get(setting) : std::string();
      std::filesystem::path file;
      std::string error;
      std::error_code ec;
      // Addresses with a scheme are not looked up, and values that are empty or do not resolve
      // were already reported above as giving no address.
      if (value.empty() || has_scheme(value) || !assets || !assets->resolve(value, file, error)) continue;
      // The error_code overload keeps an unreadable path from throwing; it simply counts as not
      // being a file.
      if (!std::filesystem::is_regular_file(file, ec))
        report.problem(&o, type,
                       "the setting \"" + std::string(setting) + "\" names " + value +
                           ", which is not a file of the content folder");
    }
  }
}

}  // namespace vetrik
