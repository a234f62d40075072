#pragma once
// The application services of headless runs: addresses are recorded, not opened; quit is recorded.
// A test may make the opens fail, at once or when the game next polls.
#include <string>
#include <vector>

#include "engine/io/app_services.h"

namespace engine {

class HeadlessApp : public AppServices {
 public:
  enum class Outcome { Opens, FailsAtOnce, FailsLater };

  bool open_url(const std::string& url) override;
  std::vector<OpenFailure> take_open_failures() override;
  void quit() override;

  // What becomes of every open from now on; a failure is of that kind.
  void set_open_outcome(Outcome outcome, OpenFailureKind kind = OpenFailureKind::Failed) {
    outcome_ = outcome;
    failure_kind_ = kind;
  }

  const std::vector<std::string>& opened_urls() const { return urls_; }
  bool quit_requested() const { return quit_requests_ > 0; }
  int quit_requests() const { return quit_requests_; }

 private:
  std::vector<std::string> urls_;
  std::vector<OpenFailure> failures_;
  Outcome outcome_ = Outcome::Opens;
  OpenFailureKind failure_kind_ = OpenFailureKind::Failed;
  int quit_requests_ = 0;
};

}  // namespace engine
