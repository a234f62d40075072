// Reading plain values: what each kind accepts, what it refuses and how it says so.
#include "engine/data/yaml/yaml_values.h"

#include <gtest/gtest.h>

#include "engine/data/yaml/palette.h"
#include "engine/data/yaml/yaml_parser.h"

namespace engine {
namespace {

// Checks how a ValueReader turns YAML nodes into typed C++ values, and what it reports when it
// refuses one. value() parses the one-line document "v: <text>" and returns the node under v, so
// quotes, brackets and tags in a case's text reach the parser as YAML and decide the node's kind.
// The table tests compare the returned bool, the output variable and, where it is listed, the
// exact error text. Readers given Placeholders fill in cell numbers first, and readers given a
// Palette can look up colour names; both are passed by pointer and are locals that outlive the
// calls.
YamlNode value(const std::string& text) {
  const std::string doc = "v: " + text;
  YamlParser parser(doc);
  YamlNode root;
  EXPECT_TRUE(parser.next(root)) << text;
  return root["v"];
}

TEST(YamlValues, NumbersAcceptIntsAndRefuseWhatIsNotAFiniteNumber) {
  const ValueReader r;
  // 1e40 is refused because the largest float is about 3.4e38, and nan because it is not finite.
  // Quotes do not matter to number(): '2.5' still reads as 2.5.
  const struct {
    const char* text;
    bool ok;
    float value;
  } cases[] = {{"1.5", true, 1.5f}, {"2", true, 2},    {"+3", true, 3},    {"-1e2", true, -100},
               {".5", true, 0.5f},  {"nan", false, 0}, {"1e40", false, 0}, {"0x10", false, 0},
               {"abc", false, 0},   {"[1]", false, 0}, {"~", false, 0},    {"'2.5'", true, 2.5f}};
  for (const auto& c : cases) {
    // No case expects -7, so a refused read that wrote to f would show: "abc" must leave -7
    // behind.
    float f = -7;
    std::string error;
    EXPECT_EQ(r.number(value(c.text), f, error), c.ok) << c.text;
    EXPECT_EQ(f, c.ok ? c.value : -7) << c.text;
  }
  std::string error;
  float f = 0;
  r.number(value("[1]"), f, error);
  EXPECT_EQ(error, "expected a number, got a list");
}

TEST(YamlValues, IntegersAndBooleans) {
  const ValueReader r;
  // 2.0 is refused although its value is whole, and 99999999999 does not fit a 32-bit int.
  const struct {
    const char* text;
    bool ok;
    int value;
  } ints[] = {{"42", true, 42},  {"-3", true, -3},          {"+7", true, 7},
              {"2.0", false, 0}, {"99999999999", false, 0}, {"", false, 0}};
  for (const auto& c : ints) {
    int i = 0;
    std::string error;
    EXPECT_EQ(r.integer(value(c.text), i, error), c.ok) << c.text;
    EXPECT_EQ(i, c.value) << c.text;  // untouched (0) when refused
  }
  const struct {
    const char* text;
    bool ok;
    bool value;
  } bools[] = {
      {"true", true, true}, {"False", true, false}, {"TRUE", true, true}, {"yes", false, false}, {"1", false, false}};
  for (const auto& c : bools) {
    // Starting from the opposite of the table's value proves the write: "true" starts at false and
    // must turn true. A refused "yes" starts at true and must stay there.
    bool b = !c.value;
    std::string error;
    EXPECT_EQ(r.boolean(value(c.text), b, error), c.ok) << c.text;
    EXPECT_EQ(b, c.ok ? c.value : !c.value) << c.text;
  }
}

TEST(YamlValues, ColoursFromChannelsOrHex) {
  const ValueReader r;
  const struct {
    const char* text;
    bool ok;
    // Three channels give an alpha of 1. In #FF000080 the last pair of digits is the alpha, 0x80 =
    // 128, and hex digits may be in either case.
    Color value;
    const char* error;
  } cases[] = {
      {"[1, 0, 0]", true, {1, 0, 0, 1}, ""},
      {"[0, 0.5, 1, 0.25]", true, {0, 0.5f, 1, 0.25f}, ""},
      {"\"#FF000080\"", true, Color::rgba8(255, 0, 0, 128), ""},
      {"'#ff8000'", true, Color::rgba8(255, 128, 0), ""},
      {"[0, 0, 0, 1.5]", false, {}, "colour channel 1.5 is outside 0..1"},
      {"[1, 0]", false, {},
       "expected a colour [r, g, b, a] (0..1), \"#RRGGBB\" / \"#RRGGBBAA\" or a palette name, got a list"},
      {"'#FFF'", false, {},
       "expected a colour [r, g, b, a] (0..1), \"#RRGGBB\" / \"#RRGGBBAA\" or a palette name, got '#FFF'"},
  };
  for (const auto& c : cases) {
    Color col{0.1f, 0.1f, 0.1f, 0.1f};
    std::string error;
    EXPECT_EQ(r.color(value(c.text), col, error), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(col, c.value) << c.text;
    } else {
      // Only the message is compared here; that a refused colour leaves its target alone is
      // checked in the palette test below.
      EXPECT_EQ(error, c.error) << c.text;
    }
  }
}

TEST(YamlValues, ColoursByPaletteName) {
  LoadErrors errors;
  // The three entries cover a hex colour, the name of another entry and a channel list, so text
  // must resolve to the same colour as ink.
  const YamlNode doc = value("{ink: '#2B3A55', text: ink, tint1: [1, 0, 0]}");
  const Palette palette = Palette::parse(doc, errors);
  // A palette that failed to load would make the cases below fail for the wrong reason, so the
  // test stops here.
  ASSERT_TRUE(errors.empty()) << errors.joined();
  const Placeholders cell(0, 0, 2);  // number 1
  // named has only the palette, in_cell has both and plain has neither. With in_cell,
  // 'tint{number}' must become tint1 before the lookup, or no entry would match.
  const ValueReader named(nullptr, &palette), in_cell(&cell, &palette), plain;
  const struct {
    const ValueReader* reader;
    const char* text;
    bool ok;
    Color value;
    const char* error;
  } cases[] = {
      {&named, "ink", true, Color::rgba8(0x2B, 0x3A, 0x55), ""},
      {&named, "text", true, Color::rgba8(0x2B, 0x3A, 0x55), ""},
      {&in_cell, "'tint{number}'", true, {1, 0, 0, 1}, ""},
      {&named, "Ink", false, {}, "'Ink' is not in the palette (palette.yaml: ink, text, tint1)"},
      {&plain, "ink", false, {}, "'ink' is not in the palette (there is no palette.yaml)"},
      // Only names are looked up; anything else is not a colour at all.
      {&named, "dark ink", false, {},
       "expected a colour [r, g, b, a] (0..1), \"#RRGGBB\" / \"#RRGGBBAA\" or a palette name, got 'dark ink'"},
      {&named, "'2'", false, {},
       "expected a colour [r, g, b, a] (0..1), \"#RRGGBB\" / \"#RRGGBBAA\" or a palette name, got '2'"},
  };
  const Color untouched{0.1f, 0.1f, 0.1f, 0.1f};
  for (const auto& c : cases) {
    Color col = untouched;
    std::string error;
    EXPECT_EQ(c.reader->color(value(c.text), col, error), c.ok) << c.text;
    EXPECT_EQ(col, c.ok ? c.value : untouched) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST(YamlValues, CallArgumentsKeepTheirKind) {
  // Row 1, column 1 of 4 columns: index 1 * 4 + 1 = 5, and number is one more, 6.
  const Placeholders cell(1, 1, 4);  // index 5
  const ValueReader plain, in_cell(&cell);
  const struct {
    const ValueReader* reader;
    const char* text;
    // Quotes keep "1" and '7' as strings, yet a quoted text that is nothing but "{index}" becomes
    // the int 5. With other characters around the placeholder, as in "x{number}", the result stays
    // a string.
    CallArg arg;
  } cases[] = {
      {&plain, "1", CallArg(1)},
      {&plain, "-2", CallArg(-2)},
      {&plain, "1.5", CallArg(1.5f)},
      {&plain, "\"1\"", CallArg(std::string("1"))},
      {&plain, "!!str 2", CallArg(std::string("2"))},
      {&plain, "Привет", CallArg(std::string("Привет"))},
      {&plain, "~", CallArg()},
      {&in_cell, "\"{index}\"", CallArg(5)},
      {&in_cell, "\"x{number}\"", CallArg(std::string("x6"))},
      {&in_cell, "'7'", CallArg(std::string("7"))},
  };
  for (const auto& c : cases) {
    // Starting from a string shows that ~ really overwrites the argument with an empty CallArg.
    CallArg arg = std::string("untouched");
    std::string error;
    EXPECT_TRUE(c.reader->call_arg(value(c.text), arg, error)) << c.text;
    EXPECT_EQ(arg, c.arg) << c.text;
  }
  CallArg arg;
  std::string error;
  EXPECT_FALSE(plain.call_arg(value("[1]"), arg, error));
  EXPECT_EQ(error, "expected an int, a number or a string, got a list");
}

TEST(YamlValues, PlaceholdersReplaceOnlyTheirOwnNames) {
  // Row 1, column 2 of 4 gives index 1 * 4 + 2 = 6 and number 7. An unknown name and a brace that
  // is not closed are copied through unchanged.
  EXPECT_EQ(Placeholders(1, 2, 4).apply("{row}-{col}-{index}-{number}-{other}-{row"), "1-2-6-7-{other}-{row");
  const Placeholders cell(0, 3, 5);
  const ValueReader r(&cell);
  std::string s, error;
  ASSERT_TRUE(r.text(value("Cell{index}"), s, error));
  EXPECT_EQ(s, "Cell3");
  int i = 0;
  // The placeholder is filled in before the integer is parsed: index 3 makes number 4.
  ASSERT_TRUE(r.integer(value("'{number}'"), i, error));
  EXPECT_EQ(i, 4);
}

TEST(YamlValues, EnumsByNameAndDescriptionsForMessages) {
  const ValueReader r;
  int e = -1;
  std::string error;
  // The result is the position in the list of names, so loop, the second one, gives 1. Letter case
  // counts, as the next call shows.
  EXPECT_TRUE(r.enumeration(value("loop"), {"once", "loop"}, e, error));
  EXPECT_EQ(e, 1);
  EXPECT_FALSE(r.enumeration(value("Loop"), {"once", "loop"}, e, error));
  EXPECT_EQ(error, "unknown value 'Loop' (one of: once, loop)");
  EXPECT_FALSE(r.enumeration(value("{a: 1}"), {"once", "loop"}, e, error));
  EXPECT_EQ(error, "expected one of: once, loop; got a map");
  // 60 characters are cut to 37 plus three dots, which keeps the quoted part at 40.
  EXPECT_EQ(ValueReader::describe(value(std::string(60, 'x'))), "'" + std::string(37, 'x') + "...'");
  EXPECT_EQ(ValueReader::describe(value("")), "nothing");
}

}  // namespace
}  // namespace engine
