#include "engine/io/headless_app.h"

namespace engine {

void HeadlessApp::open_url(const std::string& url) { urls_.push_back(url); }

void HeadlessApp::quit() { ++quit_requests_; }

}  // namespace engine
