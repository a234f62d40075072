#pragma once
// What the game asks of the application around it. Found as a service:
// engine.find_service<AppServices>().
#include <string>

namespace engine {

class AppServices {
 public:
  virtual ~AppServices() = default;
  // Opens the address in the user's browser (never through a shell).
  virtual void open_url(const std::string& url) = 0;
  // Ends the program after the current frame.
  virtual void quit() = 0;
};

}  // namespace engine
