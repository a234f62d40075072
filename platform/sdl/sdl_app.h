#pragma once
// The application services of the desktop program: quitting ends the main loop after the current
// frame. Only web addresses, plain mail addresses and the content's PDF documents are opened: content
// must not be able to start local files or programs, nor have the mail program attach a file. Runs
// without a display (headless) open nothing and count that as a failure.
//
// Where the desktop has an opener command (xdg-open on Linux and the BSDs), it is started directly
// with the address as its one argument (never through a shell) and reaped without waiting, so an
// opener that is missing or ends with an error is noticed; elsewhere SDL_OpenURL asks the system,
// which answers at once.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/app_services.h"

namespace engine {

class SdlApp : public AppServices {
 public:
  // content: the folder whose PDF documents may be opened. opener: the opener command, looked up on
  // the PATH; empty opens through SDL_OpenURL.
  explicit SdlApp(std::filesystem::path content, bool open_addresses = true, std::string opener = default_opener())
      : content_(std::move(content)), open_addresses_(open_addresses), opener_(std::move(opener)) {}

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

  // What is handed to the opener for an address, or none when the game does not open it:
  // - http:// and https:// addresses as they are;
  // - mailto: only as one plain address ("name@example.org"), with no parameters ('?') or '#';
  // - file:/// with no query or fragment, whose path (escapes decoded) is an existing regular file
  //   with a .pdf name inside the content folder once links and ".." are resolved: the address is
  //   made anew from that file's path, so the opener reads nothing else into it.
  std::optional<std::string> address_to_open(const std::string& url) const;
  // The desktop's opener command, or empty where the system opens addresses itself.
  static std::string default_opener();
  // The user's data folder for the game (SDL's preference path), or empty when there is none.
  static std::filesystem::path user_data_folder();

 private:
  struct Opener {
    long pid;
    std::string url;
  };
  // url as asked for (failures name it), address as handed to the opener.
  bool start_opener(const std::string& url, std::string address);
  void fail(const std::string& url, OpenFailureKind kind, const std::string& reason);

  std::filesystem::path content_;
  bool open_addresses_;
  std::string opener_;
  bool quit_ = false;
  std::vector<std::string> urls_;
  std::vector<Opener> running_;
  std::vector<OpenFailure> failures_;
};

}  // namespace engine
