/*
 * Records each address and quit request in memory; the chosen outcome decides what open_url
 * returns and whether a failure is queued for the next poll.
 */
#include "engine/io/headless_app.h"

#include <utility>

namespace engine {

bool HeadlessApp::open_url(const std::string& url) {
  urls_.push_back(url);
  if (outcome_ == Outcome::Opens) return true;
  failures_.push_back({url, failure_kind_, "the test made it fail"});
  return outcome_ == Outcome::FailsLater;
}

std::vector<OpenFailure> HeadlessApp::take_open_failures() { return std::exchange(failures_, {}); }

void HeadlessApp::quit() { ++quit_requests_; }

}  // namespace engine
