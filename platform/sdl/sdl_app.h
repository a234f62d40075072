#pragma once
// The application services of the desktop program: addresses open in the user's browser through
// SDL_OpenURL (which starts the system's opener directly, never a shell); quitting ends the main loop
// after the current frame. Only web and mail addresses are opened: content must not be able to
// start local files or programs. Runs without a display (headless) open nothing and say so.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/app_services.h"

namespace engine {

class SdlApp : public AppServices {
 public:
  explicit SdlApp(bool open_addresses = true) : open_addresses_(open_addresses) {}

  void open_url(const std::string& url) override;
  void quit() override { quit_ = true; }

  bool quit_requested() const { return quit_; }
  // Every address asked for, opened or not.
  const std::vector<std::string>& requested_urls() const { return urls_; }

  // Whether an address is one the game may open: http, https, mailto, and file:/// of a PDF.
  static bool openable(const std::string& url);
  // The user's data folder for the game (SDL's preference path), or empty when there is none.
  static std::filesystem::path user_data_folder();

 private:
  bool open_addresses_;
  bool quit_ = false;
  std::vector<std::string> urls_;
};

}  // namespace engine
