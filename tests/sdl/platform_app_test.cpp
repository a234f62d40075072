// Which addresses the program hands to the system's opener, in what form, and what it learns when
// that fails.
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

namespace fs = std::filesystem;

// A content folder with its documents, and what lies beside it.
struct Documents {
  // Members are initialized in the order they stand here. Both content and root are worked out
  // from dir, so dir has to stay first.
  test::TempDir dir{"documents"};
  fs::path content = dir / "content";
  // The path is resolved and written with forward slashes, because the tests compare whole address
  // strings built on it. canonical needs an existing folder, which dir already is by now.
  std::string root = fs::canonical(dir.path()).generic_string();
  Documents() {
    dir.write("content/policy/privacy.pdf", "%PDF-1.4\n");
    // This name needs escaping in an address: each Cyrillic letter becomes two escaped bytes, the
    // space %20 and the '#' %23.
    dir.write("content/book/Ветрик 1#.pdf", "%PDF-1.4\n");
    // A name full of characters a shell would act on. It shows whether the address still reaches
    // the opener as one unchanged argument.
    dir.write("content/book/a b;$(touch x)'.pdf", "%PDF-1.4\n");
    dir.write("content/run.sh", "#!/bin/sh\n");
    // Writing a file inside it makes folder.pdf a directory, so its name ends like a document's
    // though it is none.
    dir.write("content/folder.pdf/inside.pdf", "%PDF-1.4\n");
    dir.write("outside.pdf", "%PDF-1.4\n");
    // Both links sit in the content folder under a .pdf name but lead out of it, so the name alone
    // cannot decide. They come after the writes because the content folder must exist to hold
    // them.
    fs::create_symlink(dir / "outside.pdf", content / "link.pdf");
    fs::create_symlink("/etc/passwd", content / "passwd.pdf");
  }
  // The address of a file under the temporary folder, as the game writes it.
  std::string at(const std::string& rest) const { return "file://" + root + rest; }
};

TEST(PlatformApp, OnlyWebAddressesPlainMailAddressesAndTheContentsPdfDocumentsAreOpened) {
  const Documents docs;
  // Only address_to_open is asked here, and open_url is never called, so the opener's name plays
  // no part in the expected results.
  const SdlApp app(docs.content, true, "true");
  const std::string privacy = docs.at("/content/policy/privacy.pdf");
  const std::string book = docs.at("/content/book/%D0%92%D0%B5%D1%82%D1%80%D0%B8%D0%BA%201%23.pdf");
  struct Case {
    std::string url;
    std::optional<std::string> opened;  // what reaches the opener; none: refused
  };
  // An accepted address may come back rewritten. For a document, the upper-case scheme, the ".."
  // steps and %70 for 'p' all end as the one privacy address, while web and mail addresses are
  // expected exactly as given, MAILTO in capitals included.
  const Case cases[] = {
      {"https://example.org/policy/privacy.pdf?lang=ru#top", "https://example.org/policy/privacy.pdf?lang=ru#top"},
      {"http://example.org/", "http://example.org/"},
      {"ftp://example.org/a.pdf", std::nullopt},
      {"javascript:alert(1)", std::nullopt},
      {"policy/privacy.pdf", std::nullopt},
      {"https:", std::nullopt},
      {"https://example.org/\nrm", std::nullopt},

      {"mailto:parents@example.org", "mailto:parents@example.org"},
      {"MAILTO:Vetrik.Parents+1@mail.example-school.ru", "MAILTO:Vetrik.Parents+1@mail.example-school.ru"},
      {"mailto:x@example.org?attach=/root/.ssh/id_rsa", std::nullopt},
      {"mailto:x@example.org?subject=hi", std::nullopt},
      {"mailto:x@example.org#a", std::nullopt},
      {"mailto:x@example.org,y@example.org", std::nullopt},
      {"mailto:x%40example.org", std::nullopt},
      {"mailto:x@y@example.org", std::nullopt},
      {"mailto:@example.org", std::nullopt},
      {"mailto:x@", std::nullopt},
      {"mailto:x@example..org", std::nullopt},
      {"mailto:", std::nullopt},

      {privacy, privacy},
      {"FILE://" + docs.root + "/content/policy/privacy.PDF", std::nullopt},
      {"FILE://" + docs.root + "/content/policy/privacy.pdf", privacy},
      {docs.at("/content/policy/../policy/./privacy.pdf"), privacy},
      {docs.at("/content/policy/%70rivacy.pdf"), privacy},
      {book, book},
      // The desktop's opener cuts at '?' and '#' and decodes escapes: each of these would open
      // another file than the one the address seems to name.
      {"file:///usr/bin/xterm?.pdf", std::nullopt},
      {"file:///etc/passwd#.pdf", std::nullopt},
      {"file:///etc/passwd%00.pdf", std::nullopt},
      {privacy + "?.pdf", std::nullopt},
      {privacy + "#.pdf", std::nullopt},
      {docs.at("/content/policy/privacy.pdf%00.pdf"), std::nullopt},
      {docs.at("/content/policy/privacy%2.pdf"), std::nullopt},
      {docs.at("/content/policy/privacy%zz.pdf"), std::nullopt},
      {docs.at("/content/policy/privacy.pdf%"), std::nullopt},
      {docs.at("/outside.pdf"), std::nullopt},
      {docs.at("/content/../outside.pdf"), std::nullopt},
      {docs.at("/content/link.pdf"), std::nullopt},
      {docs.at("/content/passwd.pdf"), std::nullopt},
      {docs.at("/content/missing.pdf"), std::nullopt},
      {docs.at("/content/folder.pdf"), std::nullopt},
      {docs.at("/content/run.sh"), std::nullopt},
      {docs.at("/content"), std::nullopt},
      {"file://localhost" + docs.root + "/content/policy/privacy.pdf", std::nullopt},
      {"file:" + docs.root + "/content/policy/privacy.pdf", std::nullopt},
      {"file://server/share/doc.pdf", std::nullopt},
      {privacy + "\nrm", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(app.address_to_open(c.url), c.opened) << c.url;
}

// Failures the program knows at once: open_url says so and the failure waits to be taken.
TEST(PlatformApp, AnOpenThatCannotStartFailsAtOnce) {
  const Documents docs;
  const test::TempDir& dir = docs.dir;
  // The file exists but, unlike the scripts of the next test, is not given the right to run here.
  // That separates an opener that is found and fails from one that is not found, which is
  // NoProgram.
  const std::filesystem::path not_a_program = dir.write("not_a_program", "#!/bin/sh\n");
  struct Case {
    const char* what;
    bool display;
    std::string opener;
    std::string url;
    OpenFailureKind kind;
  };
  // Each row changes one thing that stops an open: the opener, the address or the display. The
  // kind must tell these apart, so a refused address gives Refused even though its opener is a
  // working one.
  const Case cases[] = {
      {"no opener on the computer", true, "vetrik-test-no-such-opener", docs.at("/content/policy/privacy.pdf"),
       OpenFailureKind::NoProgram},
      {"an opener that cannot be run", true, not_a_program.string(), "https://example.org/", OpenFailureKind::Failed},
      {"an address the game does not open", true, "true", "file:///usr/bin/xterm", OpenFailureKind::Refused},
      {"a mail address with a file to attach", true, "true", "mailto:x@example.org?attach=/root/.ssh/id_rsa",
       OpenFailureKind::Refused},
      {"a run without a display", false, "true", "https://example.org/", OpenFailureKind::Failed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new app for each case starts with no failures, so the count of one below belongs to this
    // case alone.
    SdlApp app(docs.content, c.display, c.opener);
    EXPECT_FALSE(app.open_url(c.url));
    EXPECT_EQ(app.openers_running(), 0u);
    const std::vector<OpenFailure> failures = app.take_open_failures();
    // This has to stop the test when it fails, since the next lines index the first element.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].url, c.url);
    EXPECT_EQ(failures[0].kind, c.kind);
    EXPECT_FALSE(failures[0].reason.empty());
    // Taking the failures also empties the list, so a second take must not report the same one
    // again.
    EXPECT_TRUE(app.take_open_failures().empty());
  }
}

// The opener runs while the game goes on: each one here waits for the test's word before it ends as
// its case says (and gives up, ending well, if that word never comes because the program waited).
TEST(PlatformApp, AnOpenerThatEndsWithAnErrorIsReportedWithoutWaitingForIt) {
  const Documents docs;
  const test::TempDir& dir = docs.dir;
  // The escaped form of the file "a b;$(touch x)'.pdf": the space is %20, ';' %3B, '$' %24, the
  // brackets %28 and %29, and the quote %27.
  const std::string odd = docs.at("/content/book/a%20b%3B%24%28touch%20x%29%27.pdf");
  const std::string privacy = docs.at("/content/policy/privacy.pdf");
  struct Case {
    const char* ending;
    std::string url;
    std::optional<OpenFailureKind> kind;  // none: it opened
    std::string reason;
    std::string argument;  // what the opener is given
  };
  // Exit codes 3 and 4 count as a missing program, other errors as Failed. The exit 2 row asks for
  // a path with "..": the opener must get the plain privacy address, while the failure keeps the
  // address as it was asked for.
  const Case cases[] = {
      {"exit 3", odd, OpenFailureKind::NoProgram, "no program to open PDF", odd},
      {"exit 4", "https://example.org/book", OpenFailureKind::NoProgram, "no browser", "https://example.org/book"},
      {"exit 2", docs.at("/content/book/../policy/privacy.pdf"), OpenFailureKind::Failed, "not there", privacy},
      {"exit 1", "mailto:parents@example.org", OpenFailureKind::Failed, "error 1", "mailto:parents@example.org"},
      {"kill -KILL $$", "https://example.org/", OpenFailureKind::Failed, "signal 9", "https://example.org/"},
      {"exit 0", "https://example.org/", std::nullopt, "", "https://example.org/"},
  };
  // The number gives each case its own script, .arg and .go files. With a shared name, the .go
  // file of one case would release the next opener at once.
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ending);
    const std::string name = "opener" + std::to_string(n++);
    // The script finds its files through its own path: opener0 writes its argument to opener0.arg,
    // then looks for opener0.go up to 1000 times, 0.01 s apart, so about ten seconds. The argument
    // is saved before the wait, and without a line end, so it can be compared exactly. In the kill
    // row the shell kills itself, so the program sees a signal instead of an exit code.
    const std::filesystem::path opener = dir.write(
        name, "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.arg\"\n"
              "i=0; while [ ! -e \"$0.go\" ] && [ $i -lt 1000 ]; do sleep 0.01; i=$((i+1)); done\n"
              "[ -e \"$0.go\" ] || exit 0\n" +
                  std::string(c.ending) + "\n");
    // The script is started as a program, so its owner needs the right to execute it.
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    SdlApp app(docs.content, true, opener.string());
    ASSERT_TRUE(app.open_url(c.url));
    // No .go file exists yet, so the script is still waiting. One running opener and no failure
    // show that open_url came back before the script ended.
    EXPECT_TRUE(app.take_open_failures().empty());
    EXPECT_EQ(app.openers_running(), 1u);

    // The empty file is the word the script waits for; only its existence counts.
    dir.write(name + ".go", "");
    // The end of the opener is noticed by polling, as in a game's frames. The limit of 2000 turns
    // of 5 ms, at least ten seconds, keeps a stuck opener from hanging the test.
    for (int i = 0; i < 2000 && app.openers_running() > 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      app.poll_openers();
    }
    ASSERT_EQ(app.openers_running(), 0u);
    const std::vector<OpenFailure> failures = app.take_open_failures();
    // The address reached the opener as one argument, a document's made anew from its file.
    EXPECT_EQ(test::read_text(dir / (name + ".arg")), c.argument);
    // An opener that ends with 0 must leave no failure behind, and the checks below would have no
    // element to read.
    if (!c.kind) {
      EXPECT_TRUE(failures.empty());
      continue;
    }
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].url, c.url);
    EXPECT_EQ(failures[0].kind, *c.kind);
    // Only a part of the reason is compared, so the message may say more around it, and the full
    // text is printed on a mismatch.
    EXPECT_NE(failures[0].reason.find(c.reason), std::string::npos) << failures[0].reason;
  }
}

}  // namespace
}  // namespace engine
