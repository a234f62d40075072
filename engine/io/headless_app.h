#pragma once
// The application services of headless runs: addresses are recorded, not opened; quit is recorded.
#include <string>
#include <vector>

#include "engine/io/app_services.h"

namespace engine {

class HeadlessApp : public AppServices {
 public:
  void open_url(const std::string& url) override;
  void quit() override;

  const std::vector<std::string>& opened_urls() const { return urls_; }
  bool quit_requested() const { return quit_requests_ > 0; }
  int quit_requests() const { return quit_requests_; }

 private:
  std::vector<std::string> urls_;
  int quit_requests_ = 0;
};

}  // namespace engine
