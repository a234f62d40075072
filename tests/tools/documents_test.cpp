// The document tool: its markup, its page layout as a reader of the PDF sees it, and its errors.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/temp_dir.h"
#include "tools/documents/document_error.h"
#include "tools/documents/document_file.h"
#include "tools/documents/markup.h"

namespace engine::docs {
namespace {

namespace fs = std::filesystem;

// --- markup -------------------------------------------------------------------------------------

Block block(BlockKind kind, std::string text, int line, int number = 0) {
  // `number` stays 0 except for items of a numbered list, and `line` is the source line the block
  // starts on, counted from 1.
  Block b;
  b.kind = kind;
  b.text = std::move(text);
  b.line = line;
  b.number = number;
  return b;
}

struct MarkupCase {
  const char* what;
  const char* source;
  std::vector<Block> blocks;
};

class Markup : public ::testing::TestWithParam<MarkupCase> {};

// The source goes in as text and "doc.txt" is just a name for messages, so no file is read.
// Comparing whole vectors makes a missing, extra or reordered block fail as well as a wrong one.
TEST_P(Markup, ReadsLinesIntoBlocks) {
  EXPECT_EQ(parse_markup(GetParam().source, "doc.txt"), GetParam().blocks);
}

using K = BlockKind;

INSTANTIATE_TEST_SUITE_P(
    Cases, Markup,
    ::testing::Values(
        MarkupCase{"title alone", "# Книга\n", {block(K::title, "Книга", 1)}},
        MarkupCase{"lines right under the title are its subtitle; a blank line ends it",
                   "# Книга\nдля детей\nи взрослых\n\nТекст.",
                   {block(K::title, "Книга", 1), block(K::subtitle, "для детей и взрослых", 2),
                    block(K::paragraph, "Текст.", 5)}},
        MarkupCase{"a paragraph joins its lines, spaces collapse, blank lines split paragraphs",
                   "\n\n# T\n\nПервая   строка\nвторая строка.  \n\n\n\nДругой абзац.",
                   {block(K::title, "T", 3), block(K::paragraph, "Первая строка вторая строка.", 5),
                    block(K::paragraph, "Другой абзац.", 10)}},
        MarkupCase{"headings of both levels, with text straight under them",
                   "# T\n\n## Глава 1. Газ\nТекст.\n### Вопросы\n",
                   {block(K::title, "T", 1), block(K::heading, "Глава 1. Газ", 3), block(K::paragraph, "Текст.", 4),
                    block(K::subheading, "Вопросы", 5)}},
        MarkupCase{"list items, an indented line continuing one",
                   "# T\n\n- первый\n- второй\n  и ещё\n\nАбзац.",
                   {block(K::title, "T", 1), block(K::bullet, "первый", 3), block(K::bullet, "второй и ещё", 4),
                    block(K::paragraph, "Абзац.", 7)}},
        MarkupCase{"a numbered list counts on across blank lines and starts again at 1",
                   "# T\n\n1. один\n\n2. два\n   дальше\n\n1. снова\n",
                   {block(K::title, "T", 1), block(K::numbered, "один", 3, 1), block(K::numbered, "два дальше", 5, 2),
                    block(K::numbered, "снова", 8, 1)}},
        MarkupCase{"directives, with spaces inside the brackets",
                   "# T\n[picture: pictures/story/a.svg]\n[ new page ]\n[picture:b.svg]",
                   {block(K::title, "T", 1), block(K::picture, "pictures/story/a.svg", 2), block(K::page_break, "", 3),
                    block(K::picture, "b.svg", 4)}},
        MarkupCase{"Windows line ends",
                   "# T\r\n\r\nАбзац\r\nдальше\r\n- пункт\r\n",
                   {block(K::title, "T", 1), block(K::paragraph, "Абзац дальше", 3), block(K::bullet, "пункт", 5)}},
        MarkupCase{"a dash, a number or a year that is not a marker stays text",
                   "# T\n\n-5 градусов, 104 — номер.\n— Привет! — говорит Ветрик.\n2026. Год.",
                   {block(K::title, "T", 1),
                    block(K::paragraph, "-5 градусов, 104 — номер. — Привет! — говорит Ветрик. 2026. Год.", 3)}}));

// `line` is 0 when the fault belongs to the source as a whole, as with an empty one. `says` is a
// fragment to be found in the message, so the rest of the wording may change without touching the
// case.
struct MarkupErrorCase {
  const char* source;
  int line;
  const char* says;
};

class MarkupErrors : public ::testing::TestWithParam<MarkupErrorCase> {};

// The fault must arrive as a DocumentError: returning normally reaches FAIL(), and an exception of
// another type passes the catch and fails the test too.
TEST_P(MarkupErrors, NameTheFileAndLine) {
  const MarkupErrorCase& c = GetParam();
  try {
    parse_markup(c.source, "documents/x.txt");
    FAIL() << "no error for: " << c.source;
  } catch (const DocumentError& error) {
    EXPECT_EQ(error.file(), "documents/x.txt");
    EXPECT_EQ(error.line(), c.line) << error.what();
    const std::string where = c.line > 0 ? "documents/x.txt:" + std::to_string(c.line) + ": " : "documents/x.txt: ";
    EXPECT_EQ(std::string(error.what()).rfind(where, 0), 0u) << error.what();
    EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
  }
}

// The last three sources are invalid UTF-8 in different ways: a byte that never occurs in it, a
// two-byte sequence cut off by the end of the text, and an overlong encoding. A hex escape
// swallows all hex digits after it, so keep a space or another non-hex character behind it when
// editing these.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarkupErrors,
    ::testing::Values(MarkupErrorCase{"", 0, "empty"}, MarkupErrorCase{"\n  \n", 0, "empty"},
                      MarkupErrorCase{"Текст без заголовка.", 1, "begins with its title"},
                      MarkupErrorCase{"\n## Глава", 2, "begins with its title"},
                      MarkupErrorCase{"# A\n\n# B", 3, "only once"},
                      MarkupErrorCase{"# A\n\n#### Мелко", 3, "'##' and '###'"},
                      MarkupErrorCase{"# A\n\n##Слитно", 3, "a space and its text"},
                      MarkupErrorCase{"#\n", 1, "a space and its text"},
                      MarkupErrorCase{"# A\n\n[picture: ]", 3, "needs the picture's path"},
                      MarkupErrorCase{"# A\n\n[picture: ../secret.svg]", 3, "leaves the content folder"},
                      MarkupErrorCase{"# A\n\n[picture: /etc/x.svg]", 3, "leaves the content folder"},
                      MarkupErrorCase{"# A\n\n[картинка: x.svg]", 3, "unknown directive"},
                      MarkupErrorCase{"# A\n\n[new page", 3, "ends with ']'"},
                      MarkupErrorCase{"# A\n\n- \n", 3, "empty list item"},
                      MarkupErrorCase{"# A\n\n1. один\n3. три", 4, "item 3"},
                      MarkupErrorCase{"# A\n\n2. два", 3, "item 2"},
                      MarkupErrorCase{"# A\n\nАбзац.\n  отступ", 4, "continues a list item"},
                      MarkupErrorCase{"# A\n\n- пункт\nбез отступа", 4, "unindented line after a list item"},
                      MarkupErrorCase{"# A\n\n- пункт\n  - вложенный", 4, "do not nest"},
                      MarkupErrorCase{"# A\n\tтаб", 2, "tab"},
                      MarkupErrorCase{"# A\n\nплохой \xff байт", 3, "UTF-8"},
                      MarkupErrorCase{"# A\n\nобрезанный \xd0", 3, "UTF-8"},
                      MarkupErrorCase{"# A\n\nлишний \xc0\xaf", 3, "UTF-8"}));

// --- layout, read back from the PDF -------------------------------------------------------------

std::string run(const std::string& command) {
  // Gives what the command prints to standard output. The shell parses the command, which is why
  // callers put paths in single quotes. If the pipe cannot be opened the result is empty, and the
  // callers' searches then find nothing.
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    // fread returns 0 at the end of the output, which ends the loop. Appending exactly `n` bytes
    // keeps a short last block from dragging in leftovers of the one before.
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
      out.append(buffer, n);
    }
    pclose(pipe);
  }
  return out;
}

// The shell's own `command -v` looks for both tools and its output is thrown away; the status is 0
// only if both are found. Tests that read a PDF back skip themselves when this is false.
bool have_poppler() { return std::system("command -v pdftotext >/dev/null 2>&1 && command -v pdfinfo >/dev/null 2>&1") == 0; }

std::string read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // Binary mode and stream-buffer iterators keep each byte, whitespace included, which the
  // byte-for-byte comparison of PDFs relies on. A file that cannot be opened reads as an empty
  // string.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creates the folders on the way, so a test can name a nested path directly, and replaces a file
// already there. The temporary stream closes at the end of its statement, so the text is on file
// before the caller goes on.
void write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// A square SVG of the given size with one filled shape, like the game's pictures.
std::string svg(int width, int height) {
  // The size is written as width and height and not just as the viewBox, because a picture without
  // them is refused (see the sizeless case in FaultsNameTheirFileAndLine).
  std::ostringstream s;
  s << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
    << "\" viewBox=\"0 0 " << width << " " << height << "\"><rect x=\"0\" y=\"0\" width=\"" << width
    << "\" height=\"" << height << "\" fill=\"#1E88E5\"/></svg>";
  return s.str();
}

// Gives each test a folder holding its sources, a `content` folder for its pictures and an `out`
// folder path for its PDFs. A test writes its pictures, calls make() and then reads the result
// back through pages(), page_count_info() or read().
class Documents : public ::testing::Test {
protected:
  // Pictures are looked up in the test's own content folder, while the fonts are the game's real
  // ones from the source tree. Line breaks and page counts below therefore depend on those fonts.
  void SetUp() override {
    fs::create_directories(dir_ / "content");
    settings_.content_dir = dir_ / "content";
    settings_.title_font = fs::path(VETRIK_SOURCE_DIR) / "content/fonts/andika_bold.ttf";
    settings_.body_font = fs::path(VETRIK_SOURCE_DIR) / "content/fonts/andika.ttf";
  }

  // Saves the text as `<name>.txt`, builds `out/<name>.pdf` from it and returns the page count
  // that make_document reports. A DocumentError passes through to the caller. Documents that must
  // exist side by side in one test need different names.
  int make(const std::string& source_text, const std::string& name = "doc") {
    write(dir_ / (name + ".txt"), source_text);
    return make_document(dir_ / (name + ".txt"), pdf(name), settings_);
  }
  fs::path pdf(const std::string& name = "doc") const { return dir_ / "out" / (name + ".pdf"); }

  // The text of each page, as a reader of the PDF gets it.
  std::vector<std::string> pages(const std::string& name = "doc") const {
    // pdftotext ends each page with a form feed, so the text is cut at those and whatever follows
    // the last one is dropped: "a\fb\f" gives two pages, "a" and "b". The final "-" sends the text
    // to standard output.
    const std::string text = run("pdftotext -enc UTF-8 '" + pdf(name).string() + "' -");
    std::vector<std::string> result;
    std::size_t start = 0;
    for (std::size_t feed = text.find('\f'); feed != std::string::npos; feed = text.find('\f', start)) {
      result.push_back(text.substr(start, feed - start));
      start = feed + 1;
    }
    return result;
  }
  int page_count_info(const std::string& name = "doc") const {
    const std::string info = run("pdfinfo '" + pdf(name).string() + "'");
    const std::size_t at = info.find("Pages:");
    // 6 is the length of "Pages:"; stoi skips the spaces after it and stops at the line's end.
    // Without that label the result is -1, which no real page count equals.
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
  }

  // An empty string means the document was made without a DocumentError. The source is written
  // under the default name, so messages about it start with the path of doc.txt.
  std::string error_of(const std::string& source_text) {
    try {
      make(source_text);
    } catch (const DocumentError& error) {
      return error.what();
    }
    return "";
  }

  // A folder of its own for each test and each run (two builds may test at once).
  engine::test::TempDir temp_;
  // Initialised from `temp_`, so it must stay declared after it: members are initialised in the
  // order of declaration.
  const fs::path dir_ = temp_.path();
  DocumentSettings settings_;
};

// Paragraph i reads "<tag>i слово слово ...", so that a reader can tell which lines belong to which.
std::string paragraphs(int count, int words, const std::string& tag = "абзац") {
  // The newline before each paragraph leaves a blank line between neighbours, without which the
  // markup would join them into one. paragraphs(2, 1) gives "\nабзац0 слово.\n\nабзац1 слово.\n".
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += "\n" + tag + std::to_string(i);
    for (int w = 0; w < words; ++w) {
      text += " слово";
    }
    text += ".\n";
  }
  return text;
}

TEST_F(Documents, WritesNumberedA4PagesWithTheTitleOnTheFirst) {
  if (!have_poppler()) {
    GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) read the PDF back";
  }
  const int count = make("# Путешествие газа с Ветриком\nКнига для детей\n\n## Глава 1\n" + paragraphs(60, 40));
  // The page count is held to a range rather than one value; its exact figure is then checked
  // against what pdfinfo says and against the number of pages pdftotext returns.
  EXPECT_GE(count, 5);
  EXPECT_LE(count, 12);
  EXPECT_EQ(page_count_info(), count);
  const std::vector<std::string> text = pages();
  ASSERT_EQ(static_cast<int>(text.size()), count);
  EXPECT_NE(text[0].find("Путешествие газа с Ветриком"), std::string::npos);
  EXPECT_NE(text[0].find("Книга для детей"), std::string::npos);
  // The first page carries no number; the others carry theirs.
  EXPECT_EQ(text[0].find("\n1\n"), std::string::npos);
  for (int page = 1; page < count; ++page) {
    // `page` counts from 0, so text[1] must hold "2". The newlines on both sides ask for the
    // number on a line of its own, not for the same digits somewhere in the text.
    EXPECT_NE(text[page].find("\n" + std::to_string(page + 1) + "\n"), std::string::npos) << "page " << page + 1;
  }
  const std::string info = run("pdfinfo '" + pdf().string() + "'");
  EXPECT_NE(info.find("A4"), std::string::npos) << info;
  EXPECT_NE(info.find("Title:           Путешествие газа с Ветриком"), std::string::npos) << info;
  EXPECT_NE(info.find("2026"), std::string::npos) << "fixed creation date: " << info;
  // An embedded subset of a font is listed with a tag and a plus sign before its name. The space
  // after the name matters: "+Andika " does not match the bold face, so both faces have to be
  // present.
  EXPECT_NE(run("pdffonts '" + pdf().string() + "'").find("+Andika-Bold "), std::string::npos);
  EXPECT_NE(run("pdffonts '" + pdf().string() + "'").find("+Andika "), std::string::npos);
}

TEST_F(Documents, SameSourceGivesTheSameBytes) {
  // The two runs differ in their file names, so equal bytes also show that neither the source's
  // name nor the output's gets into the PDF.
  make("# Одинаково\n\n" + paragraphs(10, 30), "first");
  make("# Одинаково\n\n" + paragraphs(10, 30), "second");
  EXPECT_EQ(read(pdf("first")), read(pdf("second")));
}

TEST_F(Documents, NewPageDirectiveStartsAPageAndTrailingOnesAddNone) {
  if (!have_poppler()) {
    GTEST_SKIP() << "pdftotext reads the PDF back";
  }
  // The two directives in a row make a single break and the last one makes none, which leaves two
  // pages. An empty page for either would raise the count.
  EXPECT_EQ(make("# T\n\nпервая\n\n[new page]\n[new page]\n\nвторая\n\n[new page]\n"), 2);
  const std::vector<std::string> text = pages();
  ASSERT_EQ(text.size(), 2u);
  EXPECT_NE(text[0].find("первая"), std::string::npos);
  EXPECT_NE(text[1].find("вторая"), std::string::npos);
}

// However much text comes before them, a heading never ends a page, and a paragraph leaves no lone
// line at the foot of one page or the top of the next.
TEST_F(Documents, HeadingsKeepTheirTextAndParagraphsLeaveNoLoneLines) {
  if (!have_poppler()) {
    GTEST_SKIP() << "pdftotext reads the PDF back";
  }
  // Each step adds one short paragraph and so pushes the heading and the long text further down.
  // Over 31 lengths the foot of the page falls at different places in them, which a single length
  // would not show.
  for (int filler = 10; filler <= 40; ++filler) {
    std::string source = "# T\n";
    for (int i = 0; i < filler; ++i) {
      source += "\nстрока" + std::to_string(i) + "\n";
    }
    source += "\n## ЗАГОЛОВОК\n" + paragraphs(3, 60, "длинный");
    const std::string name = "f" + std::to_string(filler);
    make(source, name);
    const std::vector<std::string> text = pages(name);
    ASSERT_GE(text.size(), 2u) << filler;
    int current = -1;  // the long paragraph the last line read belongs to; it runs on across pages
    for (std::size_t page = 0; page < text.size(); ++page) {
      const std::string& t = text[page];
      const std::size_t heading = t.find("ЗАГОЛОВОК");
      if (heading != std::string::npos) {
        // The search starts at the heading, so the first long paragraph must begin after it on the
        // same page.
        EXPECT_NE(t.find("длинный0", heading), std::string::npos) << filler << " lines before: heading alone\n" << t;
      }
      // Counts start afresh on each page, while `current` carries over. A paragraph split 3 and 2
      // across two pages passes with those counts, one split 4 and 1 fails on the second page, and
      // 0 means it has no line there.
      std::vector<int> lines_here(3, 0);
      std::istringstream lines(t);
      std::string line;
      while (std::getline(lines, line)) {
        for (int p = 0; p < 3; ++p) {
          // Just the first line of a paragraph carries its tag. The lines after it are all "слово"
          // and are credited to the last tag seen; the filler lines contain neither and are not
          // counted.
          if (line.find("длинный" + std::to_string(p)) != std::string::npos) {
            current = p;
          }
        }
        if (current >= 0 && line.find("слово") != std::string::npos) {
          ++lines_here[current];
        }
      }
      for (int p = 0; p < 3; ++p) {
        EXPECT_NE(lines_here[p], 1) << filler << " lines before: a lone line of paragraph " << p << " on page "
                                    << page + 1 << "\n" << t;
      }
    }
    // Proves that the walk reached the last paragraph; if the tags were not found in the text, the
    // checks above would pass with nothing counted.
    EXPECT_EQ(current, 2) << filler;
  }
}

TEST_F(Documents, PicturesSpanTheTextWidthAndMoveWholeToTheNextPage) {
  if (!have_poppler()) {
    GTEST_SKIP() << "pdftotext reads the PDF back";
  }
  // Two squares of 100 units: at their own size they would share a page, at the text's width they
  // cannot.
  write(dir_ / "content/pictures/square.svg", svg(100, 100));
  // The first page takes the title, the first square and the text after it; the second square
  // moves to page two as a whole, and its text follows it.
  EXPECT_EQ(make("# T\n\n[picture: pictures/square.svg]\n\nпосле первой\n\n[picture: pictures/square.svg]\n\nпосле "
                 "второй\n"),
            2);
  const std::vector<std::string> text = pages();
  ASSERT_EQ(text.size(), 2u);
  EXPECT_NE(text[0].find("после первой"), std::string::npos);
  EXPECT_NE(text[1].find("после второй"), std::string::npos);
  // A picture far taller than wide shrinks to fit a page rather than overflow it.
  write(dir_ / "content/pictures/tall.svg", svg(100, 5000));
  // At the text's width this picture would be fifty times as tall as wide. Two pages are expected:
  // the title's, and one for the shrunken picture.
  EXPECT_EQ(make("# T\n\n[picture: pictures/tall.svg]\n", "tall"), 2);
}

TEST_F(Documents, MissingPictureNamesTheSourceLineAndWritesNothing) {
  // An earlier document is put at the output path first, so the test can tell that a failed run
  // leaves it as it was and leaves no temporary file beside it.
  write(pdf(), "the old document");
  const std::string error = error_of("# T\n\nТекст.\n\n[picture: pictures/story/none.svg]\n");
  const std::string where = (dir_ / "doc.txt").string() + ":5: ";
  EXPECT_EQ(error.rfind(where, 0), 0u) << error;
  EXPECT_NE(error.find("pictures/story/none.svg"), std::string::npos) << error;
  EXPECT_EQ(read(pdf()), "the old document");
  EXPECT_FALSE(fs::exists(pdf().string() + ".tmp"));
}

TEST_F(Documents, FaultsNameTheirFileAndLine) {
  // The first file stops in the middle of its opening tag and cannot be parsed; the second is well
  // formed but gives just a viewBox, so each reaches a different message.
  write(dir_ / "content/broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\"");
  write(dir_ / "content/sizeless.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"/>");
  const std::string source = (dir_ / "doc.txt").string();
  struct Case {
    const char* text;
    std::string starts;
    const char* says;
  };
  const Case cases[] = {
      {"# T\n\nТекст с иероглифом 漢.", source + ":3: ", "body font"},
      {"# T\n\n## Глава 漢", source + ":3: ", "title font"},
      {"# T\n\n- пункт\n  и 漢", source + ":3: ", "U+6F22"},
      {"# T\n\n[picture: broken.svg]", source + ":3: ", "cannot be read"},
      {"# T\n\n[picture: sizeless.svg]", source + ":3: ", "no width and height"},
      {"# T\n\n[new page]\n[wrong]", source + ":4: ", "unknown directive"},
  };
  for (const Case& c : cases) {
    const std::string error = error_of(c.text);
    EXPECT_EQ(error.rfind(c.starts, 0), 0u) << c.text << " -> " << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " -> " << error;
    // All cases write to the same output path, so a PDF left by one would also fail those after
    // it.
    EXPECT_FALSE(fs::exists(pdf())) << c.text;
  }
  // The same setup accepts a plain title, so the errors above come from the texts and pictures and
  // not from the settings.
  EXPECT_EQ(error_of("# T").empty(), true);
}

TEST_F(Documents, FontsAndSourcesThatCannotBeReadAreNamed) {
  // The working settings are put back before the next kind of fault, so that each check has one
  // wrong setting and its message cannot come from another.
  const DocumentSettings good = settings_;
  settings_.title_font = dir_ / "none.ttf";
  EXPECT_EQ(error_of("# T"), (dir_ / "none.ttf").string() + ": font file not found");
  write(dir_ / "fake.ttf", "not a font");
  settings_.title_font = dir_ / "fake.ttf";
  EXPECT_EQ(error_of("# T"), (dir_ / "fake.ttf").string() + ": fontconfig cannot read this font file");
  settings_ = good;
  settings_.body_font = good.title_font;
  EXPECT_NE(error_of("# T").find("same face"), std::string::npos);
  settings_ = good;
  try {
    // Called directly because make() would write the source first, and here it has to be absent.
    make_document(dir_ / "missing.txt", pdf(), settings_);
    FAIL() << "no error for a missing source";
  } catch (const DocumentError& error) {
    EXPECT_EQ(std::string(error.what()), (dir_ / "missing.txt").string() + ": cannot read the source text");
  }
}

// --- the game's own documents -------------------------------------------------------------------

std::vector<Block> shipped(const std::string& name) {
  const fs::path file = fs::path(VETRIK_SOURCE_DIR) / "documents" / name;
  // The full path is passed as the name, so a markup error in a shipped document points at the
  // real file and line.
  return parse_markup(read(file), file.string());
}

TEST(ShippedDocuments, EveryBookChapterEndsWithTwoOrThreeQuestions) {
  const std::vector<Block> book = shipped("book.txt");
  ASSERT_FALSE(book.empty());
  EXPECT_EQ(book.front().text, "Путешествие газа с Ветриком");
  int chapters = 0;
  for (std::size_t i = 0; i < book.size(); ++i) {
    // Headings that are not chapters are passed over here, but they still end the chapter before
    // them, since the scan below stops at any heading.
    if (book[i].kind != BlockKind::heading || book[i].text.rfind("Глава ", 0) != 0) {
      continue;
    }
    ++chapters;
    EXPECT_EQ(book[i].text.rfind("Глава " + std::to_string(chapters) + ". ", 0), 0u) << book[i].text;
    std::size_t end = i + 1;
    // `end` is one past the chapter's last block, and the loops below move it back. With heading,
    // paragraph, subheading, two numbered items and a page break, it drops the break, counts 2
    // questions and stops just after the subheading.
    while (end < book.size() && book[end].kind != BlockKind::heading) {
      ++end;
    }
    while (end > i && book[end - 1].kind == BlockKind::page_break) {
      --end;
    }
    int questions = 0;
    while (end > i && book[end - 1].kind == BlockKind::numbered) {
      ++questions;
      --end;
    }
    EXPECT_TRUE(questions == 2 || questions == 3) << book[i].text << ": " << questions << " questions";
    // The block before the questions must be their subheading. `end - 1` is a valid index here:
    // the chapter's own heading at `i` is neither a page break nor a numbered item, so the walk
    // back stops there at the latest.
    EXPECT_EQ(book[end - 1].kind, BlockKind::subheading) << book[i].text;
  }
  // Chapters must be numbered from 1 without gaps, and this fixes how many there are; adding one
  // to the book means changing this number.
  EXPECT_EQ(chapters, 5);
}

TEST(ShippedDocuments, PrivacyPolicyIsTitledAndDated) {
  const std::vector<Block> policy = shipped("privacy.txt");
  // Stops the test when there are fewer than two blocks, since the checks below index the first
  // two.
  ASSERT_GE(policy.size(), 2u);
  EXPECT_EQ(policy[0].text, "Политика конфиденциальности игры «Ветрик»");
  EXPECT_EQ(policy[1].kind, BlockKind::subtitle);
  EXPECT_NE(policy[1].text.find("23 декабря 2026"), std::string::npos);
}

}  // namespace
}  // namespace engine::docs
