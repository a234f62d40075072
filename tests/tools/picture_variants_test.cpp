// The two pictures of one drawing for the differences game: what each keeps, the marks written on
// them, the sources the tool refuses with their line (read, and proven on the rasterized pictures),
// and the tool as the build runs it, failing on a drawing it refuses.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/io/temp_dir.h"
#include "tools/pictures/difference_proof.h"
#include "tools/pictures/picture_variants.h"

namespace {

using vetrik::tools::Problem;

// Stops after the reading, so a fault expected through this function has to be found in the text,
// with no picture rasterized. The drawing that was read is dropped.
std::vector<Problem> read_problems(const std::string& source) {
  std::vector<Problem> problems;
  vetrik::tools::read_drawing(source, "drawing.svg", problems);
  return problems;
}

// The problems of reading the drawing, or when it reads, of proving it on its pixels.
std::vector<Problem> problems_of(const std::string& source) {
  std::vector<Problem> problems;
  const auto drawing = vetrik::tools::read_drawing(source, "drawing.svg", problems);
  // The proof runs on a drawing read without problems; after a fault in the text the list holds
  // the reader's problems alone.
  if (problems.empty()) vetrik::tools::prove_differences(drawing, vetrik::tools::rasterize_svg, problems);
  return problems;
}

// Gives one indented line for each problem, for the messages of failed checks, and an empty string
// when there are none.
std::string listed(const std::vector<Problem>& problems) {
  std::string out;
  for (const Problem& p : problems) out += "\n  " + std::to_string(p.line) + ": " + p.message;
  return out;
}

// Changes the first place where the text occurs. When it does not occur, the test fails here and
// the text comes back as it was; otherwise an edit of the drawing could leave a case testing the
// unchanged source.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// One faulty source and the problem it must give. The source is an owned string because the cases
// put theirs together from pieces.
struct Refused {
  const char* what;
  std::string source;
  // Counted from 1 in the source.
  int line;
  const char* message;  // a part of the problem at that line
};

// The check is passed in, so the same table form serves the faults of the text (read_problems) and
// those of the pixels (problems_of).
void expect_refused(const std::vector<Refused>& cases, std::vector<Problem> (*check)(const std::string&)) {
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.what);
    const auto problems = check(c.source);
    bool seen = false;
    // Line and message must match in the same problem. Further problems are allowed, since one
    // mistake in a drawing can bring others with it; when nothing matches, the failure lists all
    // that were found.
    for (const Problem& p : problems) seen = seen || (p.line == c.line && p.message.find(c.message) != std::string::npos);
    EXPECT_TRUE(seen) << "expected at line " << c.line << ": " << c.message << "\ngot:" << listed(problems);
  }
}

// The expected pictures are compared whole, down to the indentation, so a change in how the tool
// writes its lines shows here.
TEST(PictureVariants, EachPictureKeepsTheSharedLinesAndItsOwnElementsAndCarriesTheMarks) {
  // The marks stand out of order, 2 before 1, one has a stroke and one a fraction in its width.
  // The right picture's group holds another group, so its end is the second closing tag, not the
  // first.
  const std::string source =
      "<svg width=\"100\" height=\"50\">\n"
      "  <rect id=\"both\"/>\n"
      "  <rect data-mark=\"2\" x=\"60\" y=\"5\" width=\"30\" height=\"20\" stroke=\"red\"/>\n"
      "  <rect data-mark=\"1\" x=\"5\" y=\"5\" width=\"30.5\" height=\"20\"/>\n"
      "  <circle data-only=\"left\" data-difference=\"1\" r=\"1\"/>\n"
      "  <g data-only=\"right\" data-difference=\"2\">\n"
      "    <g><path d=\"M0 0\"/></g>\n"
      "    <rect id=\"inner\"/>\n"
      "  </g>\n"
      "  <rect id=\"after\"/>\n"
      "</svg>\n";
  std::vector<Problem> problems;
  const auto drawing = vetrik::tools::read_drawing(source, "field.svg", problems);
  ASSERT_TRUE(problems.empty()) << listed(problems);
  // The end of the root's line, the same in both pictures: the marks sorted by number, each as
  // number, x, y, width and height, with 30.5 kept as written and the stroke left out.
  const std::string root = " data-drawing=\"field.svg\" data-marks=\"1 5 5 30.5 20;2 60 5 30 20\">\n";
  // The left picture has the shared lines and its circle, without the two attributes that steered
  // it. The mark rects are gone from the drawing, and so is the right picture's group with all its
  // content.
  EXPECT_EQ(vetrik::tools::picture_variant(drawing, "left"),
            "<svg width=\"100\" height=\"50\" data-variant=\"left\"" + root +
                "  <rect id=\"both\"/>\n  <circle r=\"1\"/>\n  <rect id=\"after\"/>\n</svg>\n");
  EXPECT_EQ(vetrik::tools::picture_variant(drawing, "right"),
            "<svg width=\"100\" height=\"50\" data-variant=\"right\"" + root +
                "  <rect id=\"both\"/>\n  <g>\n    <g><path d=\"M0 0\"/></g>\n    <rect id=\"inner\"/>\n  </g>\n"
                "  <rect id=\"after\"/>\n</svg>\n");
}

TEST(PictureVariants, SourcesThatCannotBeReadAsAGameAreRefusedWithTheirLine) {
  const std::string head = "<svg width=\"100\" height=\"50\" viewBox=\"0 0 100 50\">\n";
  // Covers x from 5 to 35 and y from 5 to 25. The second mark of the overlap case starts at (20,
  // 10), inside it.
  const std::string mark = "<rect data-mark=\"1\" x=\"5\" y=\"5\" width=\"30\" height=\"20\"/>\n";
  // Gives mark 1 its difference, so that a case can be about something else than a mark with
  // nothing drawn for it.
  const std::string only = "<rect data-only=\"left\" data-difference=\"1\" x=\"10\" y=\"10\" width=\"10\" height=\"10\"/>\n";
  // The edge case has a mark from x = 80 with width 30, which ends at 110 in a drawing 100 wide.
  // Where two marks clash, the problem is expected at the later one, and its message names the
  // line of the first.
  const std::vector<Refused> cases = {
      {"a side other than left or right", head + mark + "<rect data-only=\"middle\" data-difference=\"1\"/>\n</svg>\n", 3,
       "data-only is \"middle\", not left or right"},
      {"no closing quote", head + mark + "<rect data-only=\"left/>\n", 3, "data-only has no closing quote"},
      {"an element running on", head + mark + "<path data-only=\"left\" data-difference=\"1\"\n d=\"M0 0\"/>\n</svg>\n", 3,
       "must end on its own line, or be a <g>"},
      {"a group never closed", head + mark + "<g data-only=\"right\" data-difference=\"1\">\n<rect/>\n</svg>\n", 3,
       "the <g> with data-only is never closed"},
      {"an element of one picture with no mark", head + mark + only + "<rect data-only=\"right\" x=\"1\"/>\n</svg>\n", 4,
       "the element drawn in the right picture only names no mark (data-difference)"},
      {"a difference naming no mark", head + mark + only + "<rect data-only=\"right\" data-difference=\"7\"/>\n</svg>\n", 4,
       "data-difference=\"7\" names no mark of the drawing"},
      {"a mark with nothing drawn for it",
       head + mark + "<rect data-mark=\"2\" x=\"60\" y=\"5\" width=\"30\" height=\"20\"/>\n" + only + "</svg>\n", 3,
       "no element is drawn in one picture only for the mark 2: the two pictures do not differ there"},
      {"a mark beyond the drawing's right edge",
       head + "<rect data-mark=\"1\" x=\"80\" y=\"5\" width=\"30\" height=\"20\"/>\n" + only + "</svg>\n", 2,
       "the mark 1 (80 5 30 20) lies outside the drawing (100 x 50)"},
      {"a mark above the drawing", head + "<rect data-mark=\"1\" x=\"5\" y=\"-4\" width=\"30\" height=\"20\"/>\n" + only + "</svg>\n",
       2, "lies outside the drawing"},
      {"two marks overlapping",
       head + mark + "<rect data-mark=\"2\" x=\"20\" y=\"10\" width=\"30\" height=\"20\"/>\n" + only +
           "<rect data-only=\"right\" data-difference=\"2\"/>\n</svg>\n",
       3, "the mark 2 overlaps the mark 1 (line 2)"},
      {"one mark declared twice", head + mark + mark + only + "</svg>\n", 3, "the mark 1 is declared twice, first at line 2"},
      {"a mark with no size", head + "<rect data-mark=\"1\" x=\"5\" y=\"5\" width=\"0\" height=\"20\"/>\n" + only + "</svg>\n", 2,
       "the mark 1 has no size"},
      {"a mark numbered 0", head + "<rect data-mark=\"0\" x=\"5\" y=\"5\" width=\"30\" height=\"20\"/>\n</svg>\n", 2,
       "data-mark is \"0\", not a number from 1 up"},
      {"a mark not a rect alone on its line", head + "<rect data-mark=\"1\" x=\"5\" y=\"5\" width=\"30\" height=\"20\"/><g>\n</svg>\n",
       2, "a mark must be a <rect .../> alone on its line"},
      {"a drawing without marks", head + "<rect data-only=\"left\" data-difference=\"1\"/>\n</svg>\n", 1,
       "the drawing has no mark (data-mark)"},
      {"a mark inside a difference's group",
       head + "<g data-only=\"left\" data-difference=\"1\">\n" + mark + "</g>\n</svg>\n", 3, "inside the data-only <g> of line 2"},
      {"a root without its size", "<svg viewBox=\"0 0 100 50\">\n" + mark + only + "</svg>\n", 1,
       "the <svg> element needs its width and height in pixels"},
      {"a view box of other units", "<svg width=\"100\" height=\"50\" viewBox=\"0 0 200 100\">\n" + mark + only + "</svg>\n", 1,
       "the viewBox must be \"0 0 100 50\""},
      {"a root opened over two lines", "<svg width=\"100\"\n height=\"50\">\n" + mark + only + "</svg>\n", 1,
       "the <svg> element must open on one line"},
  };
  expect_refused(cases, read_problems);
}

// A sky with two differences: a square on the left only, and a disc yellow on the left, blue on the right.
const std::string kField =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"80\" viewBox=\"0 0 120 80\">\n"
    "  <rect x=\"0\" y=\"0\" width=\"120\" height=\"80\" fill=\"#8FD3FF\"/>\n"
    "  <rect data-mark=\"1\" x=\"10\" y=\"10\" width=\"40\" height=\"40\"/>\n"
    "  <rect data-mark=\"2\" x=\"70\" y=\"10\" width=\"40\" height=\"40\"/>\n"
    "  <rect data-only=\"left\" data-difference=\"1\" x=\"15\" y=\"15\" width=\"30\" height=\"30\" fill=\"#FFCA28\"/>\n"
    "  <circle data-only=\"left\" data-difference=\"2\" cx=\"90\" cy=\"30\" r=\"15\" fill=\"#FFCA28\"/>\n"
    "  <circle data-only=\"right\" data-difference=\"2\" cx=\"90\" cy=\"30\" r=\"15\" fill=\"#1E88E5\"/>\n"
    "</svg>\n";

TEST(PictureVariants, PicturesThatDoNotDifferJustUnderTheMarksAreRefusedWithTheLineToMend) {
  // The unchanged drawing must pass first; otherwise a case below could be refused for a fault it
  // did not bring in.
  ASSERT_TRUE(problems_of(kField).empty()) << listed(problems_of(kField));
  // The square of mark 1, from 15 to 45 both ways inside a mark from 10 to 50. Made 8 x 8 it
  // leaves 64 differing pixels, which is too few. Moved to x = 25 it reaches to 55, and the first
  // pixel past the mark is (50, 15).
  const std::string square = "x=\"15\" y=\"15\" width=\"30\" height=\"30\"";
  // The shared rect of the second case is drawn last and fills the whole of mark 1, so it covers
  // the square in both pictures. In the last case two black squares lie on the same pixels: taking
  // away either one alone changes nothing, because the other still covers the place, so that
  // difference shows when the whole pictures are compared.
  const std::vector<Refused> cases = {
      {"a difference drawn alike in both pictures", replaced(kField, "r=\"15\" fill=\"#1E88E5\"", "r=\"15\" fill=\"#FFCA28\""), 4,
       "the two pictures do not differ under the mark 2"},
      {"a difference hidden under a shared element",
       replaced(kField, "</svg>", "  <rect x=\"10\" y=\"10\" width=\"40\" height=\"40\" fill=\"#2B3A55\"/>\n</svg>"), 3,
       "the two pictures do not differ under the mark 1"},
      {"a difference too small to see", replaced(kField, square, "x=\"15\" y=\"15\" width=\"8\" height=\"8\""), 3,
       "pixels under the mark 1, too few for a child to see"},
      {"a difference reaching past its mark", replaced(kField, square, "x=\"25\" y=\"15\" width=\"30\" height=\"30\""), 5,
       "the element drawn in the left picture only shows outside its mark 1, first at (50, 15)"},
      {"two differences drawn alike at one place outside both marks",
       replaced(kField, "</svg>",
                "  <rect data-only=\"left\" data-difference=\"1\" x=\"55\" y=\"60\" width=\"10\" height=\"10\" fill=\"#000000\"/>\n"
                "  <rect data-only=\"left\" data-difference=\"2\" x=\"55\" y=\"60\" width=\"10\" height=\"10\" fill=\"#000000\"/>\n"
                "</svg>"),
       1, "the two pictures differ outside every mark, first at (55, 60)"},
  };
  expect_refused(cases, problems_of);
}

// The build runs the tool: a drawing it refuses fails the command, naming the file and line, and
// leaves no picture behind, not even one of an earlier run.
TEST(PictureVariants, TheToolFailsTheBuildOnADrawingItRefusesAndWritesBothPicturesOfAGoodOne) {
  // The runs below share this folder on purpose: the pictures of the good run are still there when
  // the refused one starts, so their absence afterwards means that the tool removed them.
  engine::test::TempDir dir;
  // Writes the drawing, runs the tool on it and returns its exit code, or -1 when the command
  // could not be started or did not exit normally, which is neither of the codes expected below.
  const auto run = [&](const std::string& source, std::string& output) {
    engine::test::write_file(dir / "field.svg", source);
    // The error output is joined to the standard output, because popen hands back the latter alone
    // and the problems must be found in what is read.
    const std::string command = std::string(VETRIK_PICTURE_VARIANTS) + " " + (dir / "field.svg").string() + " " +
                                (dir / "left.svg").string() + " " + (dir / "right.svg").string() + " 2>&1";
    // The caller uses one string for every run, so the text of the run before is dropped.
    output.clear();
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    // Called after the output has been read to its end, so the tool is not held up by a full pipe;
    // pclose waits for the command and gives its status.
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  std::string output;
  ASSERT_EQ(run(kField, output), 0) << output;
  EXPECT_NE(engine::test::read_file(dir / "left.svg").find("data-variant=\"left\""), std::string::npos);
  // The two mark rects of kField in the form the game's pictures carry, here read from the written
  // file.
  EXPECT_NE(engine::test::read_file(dir / "right.svg").find("data-marks=\"1 10 10 40 40;2 70 10 40 40\""), std::string::npos);

  EXPECT_EQ(run(replaced(kField, "r=\"15\" fill=\"#1E88E5\"", "r=\"15\" fill=\"#FFCA28\""), output), 1);
  // The message starts with path, colon and line number, the form in which compilers name a place.
  EXPECT_NE(output.find((dir / "field.svg").string() + ":4: the two pictures do not differ under the mark 2"), std::string::npos)
      << output;
  EXPECT_FALSE(std::filesystem::exists(dir / "left.svg"));
  EXPECT_FALSE(std::filesystem::exists(dir / "right.svg"));
}

}  // namespace
