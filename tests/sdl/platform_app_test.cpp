// Which addresses the program hands to the system's browser.
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/sdl_app.h"

namespace engine {
namespace {

TEST(PlatformApp, OnlyWebAndMailAddressesAndLocalPdfDocumentsAreOpened) {
  struct Case {
    std::string url;
    bool opened;
  };
  const Case cases[] = {
      {"https://example.org/policy/privacy.pdf", true},
      {"http://example.org/", true},
      {"mailto:parents@example.org", true},
      {"file:///home/child/vetrik/content/policy/privacy.pdf", true},
      {"FILE:///C:/Games/Vetrik/content/book/vetrik_book.PDF", true},
      {"file:///usr/bin/xterm", false},
      {"file:///home/child/run.sh", false},
      {"file://server/share/doc.pdf", false},
      {"file:///a.pdf\nrm", false},
      {"javascript:alert(1)", false},
      {"ftp://example.org/a.pdf", false},
      {"policy/privacy.pdf", false},
      {"https:", false},
  };
  for (const Case& c : cases) EXPECT_EQ(SdlApp::openable(c.url), c.opened) << c.url;
}

}  // namespace
}  // namespace engine
