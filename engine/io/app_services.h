#pragma once
// What the game asks of the application around it. Found as a service:
// engine.find_service<AppServices>().
#include <string>
#include <vector>

namespace engine {

// Why an address did not open.
enum class OpenFailureKind {
  Refused,    // not an address the program opens
  NoProgram,  // nothing on the device opens such a document (no opener, no viewer, no browser)
  Failed,     // anything else: the opener tried and gave up
};

struct OpenFailure {
  std::string url;
  OpenFailureKind kind = OpenFailureKind::Failed;
  // In plain words, for the log.
  std::string reason;
};

class AppServices {
 public:
  virtual ~AppServices() = default;
  // Starts opening the address in the user's browser (never through a shell) and returns at once.
  // False when it fails at once; that failure, and those found later (the opener ended with an
  // error), wait in take_open_failures().
  virtual bool open_url(const std::string& url) = 0;
  // The failures found since the last call, oldest first. Polled by the game each frame, so no
  // result ever calls back into a scene that may be gone.
  virtual std::vector<OpenFailure> take_open_failures() = 0;
  // Ends the program after the current frame.
  virtual void quit() = 0;
};

}  // namespace engine
