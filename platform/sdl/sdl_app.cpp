#include "platform/sdl/sdl_app.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <utility>

#if defined(__unix__) && !defined(__ANDROID__)
#define VETRIK_OPENER_COMMAND 1
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

extern char** environ;
#endif

namespace engine {

namespace {

std::string lowercase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

bool is_pdf(const std::string& url) {
  const std::string lower = lowercase(url);
  return lower.size() > 4 && lower.compare(lower.size() - 4, 4, ".pdf") == 0;
}

}  // namespace

bool SdlApp::openable(const std::string& url) {
  const std::string scheme = lowercase(url.substr(0, url.find(':')));
  if (scheme.size() == url.size()) return false;
  const bool control = std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
  if (control) return false;
  if (scheme == "mailto") return url.size() > 7;
  // Local files only as documents the game ships (PDF), never anything the system might run.
  if (scheme == "file") return lowercase(url).compare(0, 8, "file:///") == 0 && url.size() > 12 && is_pdf(url);
  return (scheme == "http" || scheme == "https") && url.compare(scheme.size(), 3, "://") == 0 &&
         url.size() > scheme.size() + 3;
}

std::string SdlApp::default_opener() {
#ifdef VETRIK_OPENER_COMMAND
  return "xdg-open";
#else
  return {};
#endif
}

bool SdlApp::open_url(const std::string& url) {
  urls_.push_back(url);
  if (!openable(url)) {
    fail(url, OpenFailureKind::Refused, "only web and mail addresses and PDF documents are opened");
    return false;
  }
  if (!open_addresses_) {
    fail(url, OpenFailureKind::Failed, "a run without a display opens nothing");
    return false;
  }
  if (!opener_.empty()) return start_opener(url);
  if (SDL_OpenURL(url.c_str()) != 0) {
    fail(url, OpenFailureKind::Failed, SDL_GetError());
    return false;
  }
  return true;
}

std::vector<OpenFailure> SdlApp::take_open_failures() {
  // The program has polled the openers at the start of this frame.
  return std::exchange(failures_, {});
}

void SdlApp::fail(const std::string& url, OpenFailureKind kind, const std::string& reason) {
  SDL_Log("Cannot open '%s': %s", url.c_str(), reason.c_str());
  failures_.push_back({url, kind, reason});
}

#ifdef VETRIK_OPENER_COMMAND

bool SdlApp::start_opener(const std::string& url) {
  std::string program = opener_;
  std::string address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (error == ENOENT) {
    fail(url, OpenFailureKind::NoProgram,
         "there is no program to open documents on this computer (" + opener_ + " is missing)");
    return false;
  }
  if (error != 0) {
    fail(url, OpenFailureKind::Failed, opener_ + " cannot be started: " + std::strerror(error));
    return false;
  }
  running_.push_back({pid, url});
  return true;
}

void SdlApp::poll_openers() {
  for (auto it = running_.begin(); it != running_.end();) {
    int status = 0;
    const pid_t done = waitpid(static_cast<pid_t>(it->pid), &status, WNOHANG);
    if (done == 0 || (done < 0 && errno == EINTR)) {
      ++it;
      continue;
    }
    // The opener's exit codes: 1 a wrong address, 2 no such file, 3 no program for it, 4 it failed.
    const int code = done > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : 0;
    if (code == 3 || code == 4)
      fail(it->url, OpenFailureKind::NoProgram,
           is_pdf(it->url) ? "there is no program to open PDF documents on this computer"
                           : "there is no program to open this address on this computer (no browser)");
    else if (code == 2)
      fail(it->url, OpenFailureKind::Failed, "the document is not there");
    else if (code != 0)
      fail(it->url, OpenFailureKind::Failed, opener_ + " ended with error " + std::to_string(code));
    else if (done > 0 && WIFSIGNALED(status))
      fail(it->url, OpenFailureKind::Failed, opener_ + " was stopped by signal " + std::to_string(WTERMSIG(status)));
    it = running_.erase(it);
  }
}

#else

bool SdlApp::start_opener(const std::string& url) {
  fail(url, OpenFailureKind::Failed, "this system has no opener command");
  return false;
}

void SdlApp::poll_openers() {}

#endif

std::filesystem::path SdlApp::user_data_folder() {
  char* path = SDL_GetPrefPath("", "vetrik");
  if (!path) return {};
  std::filesystem::path p(path);
  SDL_free(path);
  return p;
}

}  // namespace engine
