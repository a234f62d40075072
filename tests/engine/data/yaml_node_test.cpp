// The document tree and its parser: kinds and nulls as YAML 1.1 reads them, order and duplicates,
// marks, aliases, documents, problems, and handles that keep their document alive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/yaml/yaml_node.h"
#include "engine/data/yaml/yaml_parser.h"

namespace engine {
namespace {

// Returns the first document only. The parser dies on return, but the node keeps the document
// alive, as HandlesKeepTheirDocumentAlive checks.
YamlNode parse(const std::string& text) {
  YamlParser parser(text);
  YamlNode root;
  EXPECT_TRUE(parser.next(root)) << text << ": " << parser.error().message;
  return root;
}

// Reads past any good documents until next() returns false. That happens both at the end of the
// input and at a problem, so failed() has to tell the two apart.
YamlParser::Error problem_of(const std::string& text) {
  YamlParser parser(text);
  YamlNode root;
  while (parser.next(root)) {
  }
  EXPECT_TRUE(parser.failed()) << text;
  return parser.error();
}

TEST(YamlNode, KindsTextAndStyle) {
  using Kind = YamlNode::Kind;
  // The plain and tagged columns count only for scalars; the loop does not compare them for nulls
  // and collections.
  const struct {
    const char* text;
    Kind kind;
    const char* scalar;
    bool plain;
    bool tagged;
  } cases[] = {
      {"~", Kind::Null, "~", true, false},
      {"null", Kind::Null, "null", true, false},
      {"Null", Kind::Null, "Null", true, false},
      {"NULL", Kind::Null, "NULL", true, false},
      {"", Kind::Null, "", true, false},
      {"nul", Kind::Scalar, "nul", true, false},
      {"'~'", Kind::Scalar, "~", false, false},
      {"\"null\"", Kind::Scalar, "null", false, false},
      {"!!str null", Kind::Scalar, "null", false, true},
      {"! 3", Kind::Scalar, "3", false, true},
      {"\"a\\tb\\u0416\"", Kind::Scalar, "a\tbЖ", false, false},
      {"-1.5", Kind::Scalar, "-1.5", true, false},
      {"[1, 2]", Kind::Sequence, "", false, false},
      {"{a: 1}", Kind::Map, "", false, false},
  };
  for (const auto& c : cases) {
    // Each text is read as the value of a key. The root is a temporary that goes at the end of the
    // statement, and the value node alone keeps the tree.
    const YamlNode v = parse(std::string("v: ") + c.text)["v"];
    EXPECT_EQ(v.kind(), c.kind) << c.text;
    EXPECT_TRUE(v.is_defined()) << c.text;
    EXPECT_EQ(v.scalar(), c.scalar) << c.text;
    if (c.kind == Kind::Scalar) {
      EXPECT_EQ(v.is_plain(), c.plain) << c.text;
      EXPECT_EQ(v.has_tag(), c.tagged) << c.text;
    }
  }
  // A missing key gives an undefined node, which is not the same as a null one. It can still be
  // asked for its kind, mark, size and range without a check first.
  const YamlNode missing = parse("v: 1")["w"];
  EXPECT_FALSE(missing.is_defined());
  EXPECT_EQ(missing.kind(), YamlNode::Kind::Undefined);
  EXPECT_TRUE(missing.mark().is_null());
  EXPECT_EQ(missing.size(), 0u);
  EXPECT_EQ(missing.begin(), missing.end());
}

TEST(YamlNode, MapsKeepOrderAndDuplicatesAndLookupsMissQuietly) {
  const YamlNode root = parse("m: {b: 1, a: 2, b: 3}\ns: [x, [y], {z: 0}]\n");
  const YamlNode m = root["m"];
  ASSERT_TRUE(m.is_map());
  EXPECT_EQ(m.size(), 3u);
  std::vector<std::string> entries;
  for (const auto& entry : m) entries.push_back(entry.first.scalar() + "=" + entry.second.scalar());
  EXPECT_EQ(entries, (std::vector<std::string>{"b=1", "a=2", "b=3"}));
  EXPECT_EQ(m["b"].scalar(), "1");  // the first of a duplicated key
  EXPECT_FALSE(m["c"].is_defined());
  // Looking up by number does not pick a map's entry by position, even though this map has three.
  EXPECT_FALSE(m[0].is_defined());

  const YamlNode s = root["s"];
  ASSERT_TRUE(s.is_sequence());
  std::vector<YamlNode::Kind> kinds;
  for (const YamlNode& item : s) kinds.push_back(item.kind());
  EXPECT_EQ(kinds, (std::vector<YamlNode::Kind>{YamlNode::Kind::Scalar, YamlNode::Kind::Sequence,
                                                 YamlNode::Kind::Map}));
  EXPECT_EQ(s[1][0].scalar(), "y");
  EXPECT_FALSE(s[3].is_defined());
  // Likewise a text key finds nothing in a sequence, even when an item has that text.
  EXPECT_FALSE(s["x"].is_defined());
  EXPECT_EQ(s[0].begin(), s[0].end());  // a scalar has nothing to iterate
}

TEST(YamlNode, MarksAreLineColumnInCharactersAndBytePosition) {
  const std::string text = "a: Газ\nб: [x, {k: v}]\n";
  const YamlNode root = parse(text);
  const YamlNode x = root["б"][0];
  EXPECT_EQ(x.mark().line, 1);
  // Lines and columns count from zero, and a column counts characters while pos counts bytes. In
  // UTF-8 the first line takes 10 bytes and "б" takes 2, so x is at column 4 but at byte 15.
  EXPECT_EQ(x.mark().column, 4);
  // A negative position would become a huge offset in the cast below, and substr would throw.
  ASSERT_GE(x.mark().pos, 0);
  EXPECT_EQ(text.substr(static_cast<std::size_t>(x.mark().pos), 1), "x");
  const YamlNode map = root["б"][1];
  EXPECT_EQ(text.substr(static_cast<std::size_t>(map.mark().pos), 2), "{k");
  EXPECT_EQ(root.mark().line, 0);
  EXPECT_EQ(root.mark().column, 0);
}

TEST(YamlNode, AliasesAreTheAnchoredNodeItself) {
  const YamlNode root = parse("a: &x {k: 1}\nb: *x\nc: {k: 1}\n");
  EXPECT_TRUE(root["a"].is(root["b"]));
  // The test is for identity, not equal content: c holds the same map as a but is a node of its
  // own.
  EXPECT_FALSE(root["a"].is(root["c"]));
  EXPECT_EQ(root["b"]["k"].scalar(), "1");

  // A collection may contain itself; walking it is bounded by the walker, not by the tree.
  const YamlNode loop = parse("&s [a, *s]");
  EXPECT_TRUE(loop[1].is(loop));
  EXPECT_TRUE(loop[1][1][1].is(loop));

  const auto unknown = problem_of("a: 1\nb: *nope\n");
  EXPECT_EQ(unknown.message, "unknown alias '*nope'");
  EXPECT_EQ(unknown.mark.line, 1);
  EXPECT_EQ(unknown.mark.column, 3);
}

TEST(YamlNode, DocumentsOneAtATime) {
  YamlParser parser("a: 1\n---\nb: 2\n");
  YamlNode first, second, third;
  ASSERT_TRUE(parser.next(first));
  ASSERT_TRUE(parser.next(second));
  // False without failed() means that the input simply ended.
  EXPECT_FALSE(parser.next(third));
  EXPECT_FALSE(parser.failed());
  EXPECT_EQ(first["a"].scalar(), "1");
  EXPECT_EQ(second["b"].scalar(), "2");
  EXPECT_EQ(second.mark().line, 2);

  for (const char* empty : {"", "# only a comment\n"}) {
    YamlParser none(empty);
    YamlNode root;
    EXPECT_FALSE(none.next(root)) << empty;
    EXPECT_FALSE(none.failed()) << empty;
  }
  // An explicit "---" does start a document, whose root is null, unlike the inputs above that hold
  // no document.
  EXPECT_TRUE(parse("---\n").is_null());
}

TEST(YamlNode, ProblemsSayWhatAndWhere) {
  // The line and column fields count from zero, but positions inside the messages count from one.
  // In the first case the bracket at column 3 is reported as column 4, while the mark is where the
  // input ended.
  const struct {
    std::string text;
    std::string message;
    int line;
    int column;
  } cases[] = {
      {"a: [1, 2\n", "did not find expected ',' or ']' (while parsing a flow sequence at line 1, column 4)", 1, 0},
      {"a: b: c\n", "mapping values are not allowed in this context", 0, 4},
      {"a: 'open\n", "found unexpected end of stream (while scanning a quoted scalar at line 1, column 4)", 1, 0},
      {"a: 1\nb: Ж\xff\n", "invalid leading UTF-8 octet (0xff)", 1, 4},
      {"a: \x01\n", "control characters are not allowed (0x1)", 0, 3},
  };
  for (const auto& c : cases) {
    const auto e = problem_of(c.text);
    EXPECT_EQ(e.message, c.message) << c.text;
    EXPECT_EQ(e.mark.line, c.line) << c.text;
    EXPECT_EQ(e.mark.column, c.column) << c.text;
  }
  // Nothing more is read after a problem, not even a later good document.
  YamlParser parser("a: [\n---\nb: 1\n");
  YamlNode root;
  EXPECT_FALSE(parser.next(root));
  EXPECT_TRUE(parser.failed());
  // Calling again after a failure does not resume at the next document.
  EXPECT_FALSE(parser.next(root));
}

TEST(YamlNode, HandlesKeepTheirDocumentAlive) {
  YamlNode kept;
  YamlNode::Iterator it;
  {
    const std::string text = "list: [{name: a long enough name to live on the heap}, b]\n";
    YamlParser parser(text);
    YamlNode root;
    ASSERT_TRUE(parser.next(root));
    // Both handles outlive the parser, the root and the text, which all go at the end of this
    // block.
    kept = root["list"][0]["name"];
    it = root["list"].begin();
  }
  EXPECT_EQ(kept.scalar(), "a long enough name to live on the heap");
  EXPECT_TRUE(it->is_map());
  ++it;
  EXPECT_EQ(it->scalar(), "b");
}

TEST(YamlNode, NestingIsBuiltWithoutRecursionUpToALimit) {
  const std::size_t limit = YamlParser::kMaxDepth;
  const YamlNode root = parse(std::string(limit, '[') + std::string(limit, ']'));
  std::size_t depth = 0;
  // The innermost sequence is empty, so n[0] is then undefined and the loop ends after counting
  // every level.
  for (YamlNode n = root; n.is_sequence(); n = n[0]) ++depth;
  EXPECT_EQ(depth, limit);

  const auto e = problem_of("a:\n  b: " + std::string(limit, '[') + std::string(limit, ']'));
  // The number is written out here, so a change of kMaxDepth has to change this text too.
  EXPECT_EQ(e.message, "collections nested deeper than 1000 levels");
  EXPECT_EQ(e.mark.line, 1);
  // The two maps use up two levels, so the 999th bracket is collection 1001. The first bracket is
  // at column 5, which puts that one at 5 + 998 = 1003, or limit + 3.
  EXPECT_EQ(e.mark.column, static_cast<int>(limit) + 3);  // the map holding "a" and the one holding "b" count
}

}  // namespace
}  // namespace engine
