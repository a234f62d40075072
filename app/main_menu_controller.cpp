#include "app/main_menu_controller.h"

#include <filesystem>
#include <optional>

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
#include "engine/io/settings.h"

namespace vetrik {

namespace {


bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

// "https:", "file:", "mailto:"... A single letter before the colon would be a drive, not a scheme.
bool has_scheme(std::string_view address) {
  const auto colon = address.find(':');
  if (colon == std::string_view::npos || colon < 2 || !is_ascii_letter(address.front())) return false;
  for (std::size_t i = 1; i < colon; ++i) {
    const char c = address[i];
    if (!is_ascii_letter(c) && !is_ascii_digit(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

// Every byte but the unreserved ones, the separators and a drive's colon as %XX.
std::string percent_encode_path(const std::string& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(path.size());
  for (const char ch : path) {
    const auto byte = static_cast<unsigned char>(ch);
    if (is_ascii_letter(ch) || is_ascii_digit(ch) || ch == '-' || ch == '.' || ch == '_' || ch == '~' || ch == '/' ||
        ch == ':') {
      out += ch;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0F];
    }
  }
  return out;
}

}  // namespace

void MainMenuController::start() {
  ApplicationController::InitLevel(engine(), LevelChangerController::of_scene(scene()), object().get_component<AudioController>(), nullptr);

  engine::SceneObject* menuPanel = object().find_child("MainMenuPanel");
  _continueButton = find_inside(menuPanel, "ContinueButton");
  _newGameButton = find_inside(menuPanel, "PlayButton");
  _newGamePanel = object().find_child("NewGamePanel");
  _infoPanel = object().find_child("InfoPanel");
  LoadGame();
}

engine::SceneObject* MainMenuController::find_inside(engine::SceneObject* panel, std::string_view name) {
  engine::SceneObject* found = nullptr;
  if (!panel) return found;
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
  if (auto* store = engine().find_service<engine::KeyValueStore>()) store->delete_all();
  fade_to(scene().build_index() + 1);
}

void MainMenuController::NewGameFromPanel() {
  play_click();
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
  if (const std::optional<std::string> address = document_address(engine(), setting)) app->open_url(*address);
}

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
  const std::string path = file.generic_string();
  return "file://" + std::string(path.starts_with('/') ? "" : "/") + percent_encode_path(path);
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
  t.op("QuitGame", &MainMenuController::QuitGame);
}

void MainMenuController::check_contract(engine::Scene& scene, ContractReport& report) {
  constexpr const char* type = "MainMenuController";
  for (MainMenuController* c : scene.components_of<MainMenuController>(true)) {
    engine::SceneObject& o = c->object();
    LevelChangerController::need_in(scene, o, type, report);
    if (auto* audio = report.need_component<AudioController>(o, type, "AudioController"))
      if (audio->AudioClips().empty()) report.problem(&o, type, "the AudioController has no clips: the buttons play effect 0");
    if (engine::SceneObject* panel = report.need_child(o, type, "MainMenuPanel"))
      for (const char* button : {"ContinueButton", "PlayButton"})
        if (!find_inside(panel, button))
          report.problem(panel, type, "needs a \"" + std::string(button) + "\" inside " + panel->path());
    report.need_child(o, type, "NewGamePanel");
    report.need_child(o, type, "InfoPanel");
    // The documents are settings, not scene data, but only the menu says what they must be.
    if (!scene.engine().find_service<engine::Settings>()) continue;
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
      const std::string value = settings->has(setting) ? settings->get(setting) : std::string();
      std::filesystem::path file;
      std::string error;
      std::error_code ec;
      if (value.empty() || has_scheme(value) || !assets || !assets->resolve(value, file, error)) continue;
      if (!std::filesystem::is_regular_file(file, ec))
        report.problem(&o, type,
                       "the setting \"" + std::string(setting) + "\" names " + value +
                           ", which is not a file of the content folder");
    }
  }
}

}  // namespace vetrik
