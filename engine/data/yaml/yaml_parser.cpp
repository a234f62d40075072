/*
 * Turns libyaml's event stream into YamlNode documents, each stored as two flat arrays: nodes and
 * child indices. next() skips to a document's start, adds a node for each scalar or collection,
 * links children when their collection ends, and at the document's end gives out a handle to the
 * root. State keeps the libyaml parser and the position that converts its character marks to
 * bytes, so the next call goes on where the last one stopped. The first failure is kept in error_
 * and ends all reading.
 */
#include "engine/data/yaml/yaml_parser.h"

#include <yaml.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

int clamp_int(std::size_t v) { return v > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(v); }

bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

bool is_null_text(std::string_view s) { return s.empty() || s == "~" || s == "null" || s == "Null" || s == "NULL"; }

// Owns one parsed event.
struct Event {
  yaml_event_t e{};
  // True only while e holds memory libyaml allocated, so that it is deleted once.
  bool live = false;
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() { release(); }
  void release() {
    if (live) yaml_event_delete(&e);
    live = false;
  }
};

}  // namespace

struct YamlParser::State {
  std::string_view text;
  yaml_parser_t parser{};
  bool initialized = false;
  // libyaml counts characters; byte positions are found by walking the text alongside, which is
  // cheap because marks mostly move forward.
  std::size_t start_byte = 0;  // past a UTF-8 byte order mark
  std::size_t chars = 0;
  std::size_t bytes = 0;

  explicit State(std::string_view t) : text(t) {
    // The mark is three bytes that libyaml does not count as a character, so the walk has to start
    // after it.
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") start_byte = 3;
    bytes = start_byte;
    initialized = yaml_parser_initialize(&parser) != 0;
    if (initialized)
      yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(text.data()), text.size());
  }
  ~State() {
    if (initialized) yaml_parser_delete(&parser);
  }
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  bool parse(Event& event) {
    // The previous event's strings die here; whatever the tree needs from them must be copied
    // before the next parse.
    event.release();
    if (!initialized || !yaml_parser_parse(&parser, &event.e)) return false;
    event.live = true;
    return true;
  }

  // Converts a libyaml mark by walking on from the last one converted. In "é: 1" the colon is
  // character 1 but byte 2, because é takes two bytes.
  YamlMark mark(const yaml_mark_t& m) {
    // A mark behind the last one means starting over from the beginning of the text.
    if (m.index < chars) {
      chars = 0;
      bytes = start_byte;
    }
    while (chars < m.index && bytes < text.size()) {
      // Eight ASCII characters at a time: most content is ASCII.
      std::uint64_t word = 0;
      if (m.index - chars >= 8 && text.size() - bytes >= 8) {
        std::memcpy(&word, text.data() + bytes, 8);
        // A set high bit in one of the eight bytes means a character of several bytes; the walk
        // then takes one character at a time.
        if ((word & 0x8080808080808080ull) == 0) {
          bytes += 8;
          chars += 8;
          continue;
        }
      }
      ++bytes;
      while (bytes < text.size() && is_continuation(static_cast<unsigned char>(text[bytes]))) ++bytes;
      ++chars;
    }
    return {clamp_int(bytes), clamp_int(m.line), clamp_int(m.column)};
  }

  // The place of a byte offset, for problems found while decoding (libyaml gives those no mark).
  YamlMark mark_at_byte(std::size_t offset) const {
    if (offset > text.size()) offset = text.size();
    std::size_t line = 0, column = 0;
    for (std::size_t i = start_byte; i < offset; ++i) {
      const char c = text[i];
      if (c == '\n' || (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) {
        ++line;
        column = 0;
      } else if (c != '\r' && !is_continuation(static_cast<unsigned char>(c))) {
        ++column;
      }
    }
    return {clamp_int(offset), clamp_int(line), clamp_int(column)};
  }

  Error parse_error() {
    // Checked first, since a parser that was never initialized has no problem text to show.
    if (!initialized || parser.error == YAML_MEMORY_ERROR) return {"out of memory while reading YAML", {}};
    std::string message = parser.problem ? parser.problem : "cannot read YAML";
    if (parser.error == YAML_READER_ERROR) {
      // -1 means there is no offending value to show; otherwise it is added in hex, 255 as "
      // (0xff)".
      if (parser.problem_value != -1) {
        char hex[16];
        const auto end = std::to_chars(hex, hex + sizeof hex, parser.problem_value, 16).ptr;
        message += " (0x" + std::string(hex, end) + ")";
      }
      return {std::move(message), mark_at_byte(parser.problem_offset)};
    }
    // The context says where the construct that failed began; at the problem itself it adds nothing.
    const yaml_mark_t& at = parser.context_mark;
    const bool elsewhere = at.line != parser.problem_mark.line || at.column != parser.problem_mark.column;
    if (parser.context && elsewhere) {
      message += " (";
      message += parser.context;
      message += " at line " + std::to_string(at.line + 1) + ", column " + std::to_string(at.column + 1) + ")";
    }
    return {std::move(message), mark(parser.problem_mark)};
  }
};

YamlParser::YamlParser(std::string_view text) : state_(std::make_unique<State>(text)) {}

YamlParser::~YamlParser() = default;

bool YamlParser::next(YamlNode& root) {
  // After the end or a failure libyaml is not asked again, so calling once more is harmless;
  // YamlFile::parse does so after a text without documents.
  if (failed_ || done_) return false;
  State& s = *state_;
  Event event;
  auto fail = [&](Error e) {
    failed_ = true;
    error_ = std::move(e);
    return false;
  };

  // Events before a document's start, such as the start of the stream, carry nothing for the tree.
  for (;;) {
    if (!s.parse(event)) return fail(s.parse_error());
    if (event.e.type == YAML_STREAM_END_EVENT) {
      done_ = true;
      return false;
    }
    if (event.e.type == YAML_DOCUMENT_START_EVENT) break;
  }

  using Data = YamlNode::Data;
  using Kind = YamlNode::Kind;
  auto doc = std::make_shared<YamlNode::Document>();
  // Scene files have a node for every 6 to 7 bytes of what is left to read.
  const std::size_t expected = (s.text.size() - std::min(s.bytes, s.text.size())) / 6 + 4;
  // A guess that spares reallocations, not a limit: 600 bytes left reserve 104 entries.
  doc->nodes.reserve(expected);
  doc->children.reserve(expected);
  struct Open {
    // An index rather than a pointer, because nodes may move when the vector grows.
    std::uint32_t node;
    std::size_t first_pending;
  };
  std::vector<Open> open;
  // Children of the open collections, innermost last; a collection's run is moved into
  // doc->children when it ends, so that each collection's children lie together.
  std::vector<std::uint32_t> pending;
  std::unordered_map<std::string, std::uint32_t> anchors;
  std::uint32_t root_index = 0;
  bool has_root = false;

  auto place = [&](std::uint32_t index) {
    // With no collection open the node is the document's root; otherwise it waits in pending for
    // the innermost collection to end.
    if (open.empty()) {
      root_index = index;
      has_root = true;
    } else {
      pending.push_back(index);
    }
  };
  // A new node, built in place; an anchored one is registered under its name.
  auto add = [&](Kind kind, const yaml_mark_t& at, const yaml_char_t* anchor, const yaml_char_t* tag) -> Data& {
    // Taken before the node is appended, so it is the new node's own index. The returned reference
    // holds only until the next add.
    const auto index = static_cast<std::uint32_t>(doc->nodes.size());
    Data& d = doc->nodes.emplace_back();
    d.kind = kind;
    d.mark = s.mark(at);
    d.tagged = tag != nullptr;
    // An anchor name used again replaces the earlier one, so later aliases name the newest node.
    if (anchor) anchors[reinterpret_cast<const char*>(anchor)] = index;
    place(index);
    return d;
  };

  for (;;) {
    if (!s.parse(event)) return fail(s.parse_error());
    const yaml_event_t& e = event.e;
    switch (e.type) {
      case YAML_SCALAR_EVENT: {
        const auto& scalar = e.data.scalar;
        Data& d = add(Kind::Scalar, e.start_mark, scalar.anchor, scalar.tag);
        // Copied by length, so a zero byte from an escape does not cut the text short.
        d.text.assign(reinterpret_cast<const char*>(scalar.value), scalar.length);
        d.quoted = scalar.style != YAML_PLAIN_SCALAR_STYLE;
        // Only bare text can be null: "null" in quotes or under a tag stays a scalar. The text is
        // kept, which lets mark_of tell a written ~ from nothing at all.
        if (!d.tagged && !d.quoted && is_null_text(d.text)) d.kind = Kind::Null;
        break;
      }
      case YAML_SEQUENCE_START_EVENT:
      case YAML_MAPPING_START_EVENT: {
        // libyaml's scanner slows down with every open flow level, so runaway nesting is cut short.
        if (open.size() == kMaxDepth)
          return fail({"collections nested deeper than " + std::to_string(kMaxDepth) + " levels",
                       s.mark(e.start_mark)});
        const bool map = e.type == YAML_MAPPING_START_EVENT;
        // Registered before the children, so that an alias inside names the collection itself.
        if (map)
          add(Kind::Map, e.start_mark, e.data.mapping_start.anchor, e.data.mapping_start.tag);
        else
          add(Kind::Sequence, e.start_mark, e.data.sequence_start.anchor, e.data.sequence_start.tag);
        // add() has already put the collection itself in pending for its parent, so its own
        // children start at the present size.
        open.push_back({static_cast<std::uint32_t>(doc->nodes.size() - 1), pending.size()});
        break;
      }
      case YAML_SEQUENCE_END_EVENT:
      case YAML_MAPPING_END_EVENT: {
        const Open o = open.back();
        open.pop_back();
        Data& d = doc->nodes[o.node];
        // For [a, [b, c]] the nodes are 0 outer, 1 a, 2 inner, 3 b, 4 c. The inner list ends first
        // and moves 3, 4 to children (first 0, count 2), leaving 1, 2 pending; the outer then
        // appends those (first 2, count 2).
        const std::size_t n = pending.size() - o.first_pending;
        d.first = static_cast<std::uint32_t>(doc->children.size());
        // A map's pending run holds keys and values alternately, so six indices are three entries.
        d.count = static_cast<std::uint32_t>(d.kind == Kind::Map ? n / 2 : n);
        doc->children.insert(doc->children.end(), pending.begin() + static_cast<std::ptrdiff_t>(o.first_pending),
                             pending.end());
        pending.resize(o.first_pending);
        break;
      }
      case YAML_ALIAS_EVENT: {
        const auto it = anchors.find(reinterpret_cast<const char*>(e.data.alias.anchor));
        if (it == anchors.end())
          return fail({"unknown alias '*" + std::string(reinterpret_cast<const char*>(e.data.alias.anchor)) + "'",
                       s.mark(e.start_mark)});
        // The same index is placed again and nothing is copied, so the alias and its anchor are
        // one node.
        place(it->second);
        break;
      }
      case YAML_DOCUMENT_END_EVENT: {
        // The document is const from here on. Its vectors no longer grow, which keeps the raw data
        // pointers in handles valid.
        std::shared_ptr<const YamlNode::Document> finished = std::move(doc);
        const Data* data = has_root ? &finished->nodes[root_index] : nullptr;
        root = data ? YamlNode(std::move(finished), data) : YamlNode();
        return true;
      }
      default:
        break;
    }
  }
}

}  // namespace engine
