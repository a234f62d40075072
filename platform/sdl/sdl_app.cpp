/*
 * Opens addresses outside the game and reports what could not be opened. A request is recorded,
 * then checked and possibly rewritten by address_to_open(), and then goes either to an opener
 * command run as a child process or to SDL. Failures found at once and those found later, when a
 * child ends, collect in one list that the caller takes away. poll_openers() has to run regularly,
 * before the failures are taken, because only there is a child's exit code read.
 */
#include "platform/sdl/sdl_app.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/io/file_address.h"

#if defined(__unix__) && !defined(__ANDROID__)
#define VETRIK_OPENER_COMMAND 1
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

// Handed to the opener so that it runs with the game's own environment, which it needs to find the
// desktop session.
extern char** environ;
#endif

namespace engine {

namespace {

std::string lowercase(std::string text) {
  // The parameter is unsigned char because std::tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Only chooses the wording of a failure message; what may be opened is decided in
// address_to_open().
bool is_pdf(const std::string& url) {
  const std::string lower = lowercase(url);
  return lower.size() > 4 && lower.compare(lower.size() - 4, 4, ".pdf") == 0;
}

// "name@example.org" and nothing else: a mail program reads parameters after '?' (a file to attach
// among them), so only the characters of everyday addresses are let through.
bool is_plain_mail_address(std::string_view address) {
  const auto at = address.find('@');
  // The split is at the first '@'. A second one lands in the domain, where it is not an accepted
  // character, so "a@b@c" is refused.
  if (at == std::string_view::npos || at == 0 || address.size() > 254) return false;
  const std::string_view local = address.substr(0, at);
  const std::string_view domain = address.substr(at + 1);
  const auto plain = [](std::string_view part, std::string_view extra) {
    return std::all_of(part.begin(), part.end(), [extra](char c) {
      return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
             extra.find(c) != std::string_view::npos;
    });
  };
  return plain(local, "._+-") && plain(domain, ".-") && !domain.empty() && domain.front() != '.' &&
         domain.back() != '.' && domain.find("..") == std::string_view::npos;
}

// A file:/// address of one of the content's PDF documents, made anew from the file's resolved path;
// none for anything else. The desktop's opener would cut the address at '?' or '#' and decode it, so
// what it opens must be what was checked.
std::optional<std::string> content_document_address(const std::string& url, const std::filesystem::path& content) {
  if (lowercase(url.substr(0, 8)) != "file:///" || url.find_first_of("?#") != std::string::npos) return std::nullopt;
  const std::optional<std::string> decoded = file_address_path(url);
  if (!decoded || !std::filesystem::path(*decoded).is_absolute() || content.empty()) return std::nullopt;
  std::error_code ec;
  // Resolves symbolic links and ".." and fails when the file does not exist. The checks below
  // therefore see the real location, and a link inside the content that leads out of it is
  // refused.
  const std::filesystem::path file = std::filesystem::canonical(*decoded, ec);
  if (ec || !std::filesystem::is_regular_file(file, ec) || lowercase(file.extension().string()) != ".pdf")
    return std::nullopt;
  const std::filesystem::path root = std::filesystem::canonical(content, ec);
  if (ec) return std::nullopt;
  // Compares whole path elements, not characters: with root /game/content, the file
  // /game/content-old/a.pdf differs at the third name and is refused. The root must be used up
  // with something of the file left over.
  const auto [in_root, in_file] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
  if (in_root != root.end() || in_file == file.end()) return std::nullopt;
  return file_address(file.generic_string());
}

}  // namespace

std::optional<std::string> SdlApp::address_to_open(const std::string& url) const {
  const std::string scheme = lowercase(url.substr(0, url.find(':')));
  // No colon means no scheme: find() gave npos and substr() took the whole text.
  if (scheme.size() == url.size()) return std::nullopt;
  const bool control = std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
  if (control) return std::nullopt;
  if (scheme == "http" || scheme == "https") {
    if (url.compare(scheme.size(), 3, "://") != 0 || url.size() <= scheme.size() + 3) return std::nullopt;
    return url;
  }
  if (scheme == "mailto") {
    if (!is_plain_mail_address(std::string_view(url).substr(7))) return std::nullopt;
    return url;
  }
  if (scheme == "file") return content_document_address(url, content_);
  return std::nullopt;
}

std::string SdlApp::default_opener() {
#ifdef VETRIK_OPENER_COMMAND
  return "xdg-open";
#else
  return {};
#endif
}

// True means that the opening was started, not that it worked: an opener command can still fail
// later, and poll_openers() then adds the failure. Messages carry the address as requested, while
// the checked one is what gets opened.
bool SdlApp::open_url(const std::string& url) {
  // Recorded before any check, so refused requests are listed too.
  urls_.push_back(url);
  const std::optional<std::string> address = address_to_open(url);
  if (!address) {
    fail(url, OpenFailureKind::Refused,
         "only web addresses, plain mail addresses and the game's PDF documents are opened");
    return false;
  }
  if (!open_addresses_) {
    fail(url, OpenFailureKind::Failed, "a run without a display opens nothing");
    return false;
  }
  if (!opener_.empty()) return start_opener(url, *address);
  if (SDL_OpenURL(address->c_str()) != 0) {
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

// No shell is involved, so characters such as '&' or ';' in the address reach the opener as they
// are. The address comes by value, and the program name is copied, because argv needs writable
// strings.
bool SdlApp::start_opener(const std::string& url, std::string address) {
  std::string program = opener_;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  // Looks the program up in PATH and returns the error number directly instead of setting errno.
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
    // WNOHANG keeps the frame from waiting on a running opener. The call also releases an ended
    // child, which would otherwise stay behind as a zombie process.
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
    // erase() returns the next entry, so the loop must not advance again here.
    it = running_.erase(it);
  }
}

#else

// Reached only when an opener was set on a system without the command support above.
bool SdlApp::start_opener(const std::string& url, std::string) {
  fail(url, OpenFailureKind::Failed, "this system has no opener command");
  return false;
}

void SdlApp::poll_openers() {}

#endif

std::filesystem::path SdlApp::user_data_folder() {
  // SDL creates the folder if needed and allocates the string, which must go back through SDL_free
  // once copied. On failure the result is an empty path.
  char* path = SDL_GetPrefPath("", "vetrik");
  if (!path) return {};
  std::filesystem::path p(path);
  SDL_free(path);
  return p;
}

}  // namespace engine
