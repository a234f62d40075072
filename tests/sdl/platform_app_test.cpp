// Which addresses the program hands to the system's opener, and what it learns when that fails.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/sdl_app.h"
#include "platform_test_support.h"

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

// Failures the program knows at once: open_url says so and the failure waits to be taken.
TEST(PlatformApp, AnOpenThatCannotStartFailsAtOnce) {
  test::TempDir dir("opener");
  const std::filesystem::path not_a_program = dir.write("not_a_program", "#!/bin/sh\n");
  struct Case {
    const char* what;
    bool display;
    std::string opener;
    std::string url;
    OpenFailureKind kind;
  };
  const Case cases[] = {
      {"no opener on the computer", true, "vetrik-test-no-such-opener", "file:///srv/vetrik/book.pdf",
       OpenFailureKind::NoProgram},
      {"an opener that cannot be run", true, not_a_program.string(), "https://example.org/", OpenFailureKind::Failed},
      {"an address the game does not open", true, "true", "file:///usr/bin/xterm", OpenFailureKind::Refused},
      {"a run without a display", false, "true", "https://example.org/", OpenFailureKind::Failed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SdlApp app(c.display, c.opener);
    EXPECT_FALSE(app.open_url(c.url));
    EXPECT_EQ(app.openers_running(), 0u);
    const std::vector<OpenFailure> failures = app.take_open_failures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].url, c.url);
    EXPECT_EQ(failures[0].kind, c.kind);
    EXPECT_FALSE(failures[0].reason.empty());
    EXPECT_TRUE(app.take_open_failures().empty());
  }
}

// The opener runs while the game goes on: each one here waits for the test's word before it ends as
// its case says (and gives up, ending well, if that word never comes because the program waited).
TEST(PlatformApp, AnOpenerThatEndsWithAnErrorIsReportedWithoutWaitingForIt) {
  test::TempDir dir("opener");
  struct Case {
    const char* ending;
    std::string url;
    std::optional<OpenFailureKind> kind;  // none: it opened
    std::string reason;
  };
  const Case cases[] = {
      {"exit 3", "file:///srv/vetrik/a b;$(touch x)'.pdf", OpenFailureKind::NoProgram, "no program to open PDF"},
      {"exit 4", "https://example.org/book", OpenFailureKind::NoProgram, "no browser"},
      {"exit 2", "file:///srv/vetrik/book.pdf", OpenFailureKind::Failed, "not there"},
      {"exit 1", "mailto:parents@example.org", OpenFailureKind::Failed, "error 1"},
      {"kill -KILL $$", "https://example.org/", OpenFailureKind::Failed, "signal 9"},
      {"exit 0", "https://example.org/", std::nullopt, ""},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ending);
    const std::string name = "opener" + std::to_string(n++);
    const std::filesystem::path opener = dir.write(
        name, "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.arg\"\n"
              "i=0; while [ ! -e \"$0.go\" ] && [ $i -lt 1000 ]; do sleep 0.01; i=$((i+1)); done\n"
              "[ -e \"$0.go\" ] || exit 0\n" +
                  std::string(c.ending) + "\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    SdlApp app(true, opener.string());
    ASSERT_TRUE(app.open_url(c.url));
    EXPECT_TRUE(app.take_open_failures().empty());
    EXPECT_EQ(app.openers_running(), 1u);

    dir.write(name + ".go", "");
    for (int i = 0; i < 2000 && app.openers_running() > 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      app.poll_openers();
    }
    ASSERT_EQ(app.openers_running(), 0u);
    const std::vector<OpenFailure> failures = app.take_open_failures();
    // The address reached the opener as one argument, untouched.
    EXPECT_EQ(test::read_text(dir / (name + ".arg")), c.url);
    if (!c.kind) {
      EXPECT_TRUE(failures.empty());
      continue;
    }
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].url, c.url);
    EXPECT_EQ(failures[0].kind, *c.kind);
    EXPECT_NE(failures[0].reason.find(c.reason), std::string::npos) << failures[0].reason;
  }
}

}  // namespace
}  // namespace engine
