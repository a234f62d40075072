#pragma once
// The application services of the desktop program: quitting ends the main loop after the current
// frame. Only web and mail addresses and PDF documents are opened: content must not be able to
// start local files or programs. Runs without a display (headless) open nothing and count that as
// a failure.
//
// Where the desktop has an opener command (xdg-open on Linux and the BSDs), it is started directly
// with the address as its one argument (never through a shell) and reaped without waiting, so an
// opener that is missing or ends with an error is noticed; elsewhere SDL_OpenURL asks the system,
// which answers at once.
#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/app_services.h"

namespace engine {

class SdlApp : public AppServices {
 public:
  // opener: the opener command, looked up on the PATH; empty opens through SDL_OpenURL.
  explicit SdlApp(bool open_addresses = true, std::string opener = default_opener())
      : open_addresses_(open_addresses), opener_(std::move(opener)) {}

  bool open_url(const std::string& url) override;
  std::vector<OpenFailure> take_open_failures() override;
  void quit() override { quit_ = true; }

  // Notes the openers that have ended, without waiting for the others. The program calls it every
  // frame, so none is left unreaped whatever scene is playing.
  void poll_openers();

  // Openers started and not yet seen to end.
  std::size_t openers_running() const { return running_.size(); }
  bool quit_requested() const { return quit_; }
  // Every address asked for, opened or not.
  const std::vector<std::string>& requested_urls() const { return urls_; }

  // Whether an address is one the game may open: http, https, mailto, and file:/// of a PDF.
  static bool openable(const std::string& url);
  // The desktop's opener command, or empty where the system opens addresses itself.
  static std::string default_opener();
  // The user's data folder for the game (SDL's preference path), or empty when there is none.
  static std::filesystem::path user_data_folder();

 private:
  struct Opener {
    long pid;
    std::string url;
  };
  bool start_opener(const std::string& url);
  void fail(const std::string& url, OpenFailureKind kind, const std::string& reason);

  bool open_addresses_;
  std::string opener_;
  bool quit_ = false;
  std::vector<std::string> urls_;
  std::vector<Opener> running_;
  std::vector<OpenFailure> failures_;
};

}  // namespace engine
