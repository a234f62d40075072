#pragma once
// A parsed YAML document as a tree of nodes (yaml_parser.h builds it).
//
// A YamlNode is a cheap, copyable handle to one node of a document; the document stays alive as long
// as any handle to one of its nodes does, and never changes once parsed. A default-constructed handle
// is an undefined node: what a lookup gives for something that is not there.
//
// Kinds, as YAML 1.1 reads them: a plain (unquoted, untagged) ~, null, Null, NULL or nothing at all
// is null; any other scalar is a scalar (its text as written, quotes and escapes resolved); sequences
// and maps keep their entries in the order written, duplicate keys included. An alias is the very
// node its anchor names, so a node may appear in several places, and even inside itself: code that
// walks a tree must bound its depth.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A place in the text, 0-based: line, column (in characters) and byte position (in UTF-8 text). The
// null mark (all -1) is nowhere in particular.
struct YamlMark {
  int pos = -1;
  int line = -1;
  int column = -1;

  static YamlMark null_mark() { return {}; }
  bool is_null() const { return pos == -1 && line == -1 && column == -1; }
};

class YamlNode {
 public:
  enum class Kind : std::uint8_t { Undefined, Null, Scalar, Sequence, Map };

  class Item;
  class Iterator;

  YamlNode() = default;

  Kind kind() const { return data_ ? data_->kind : Kind::Undefined; }
  bool is_defined() const { return data_ != nullptr; }
  bool is_null() const { return kind() == Kind::Null; }
  bool is_scalar() const { return kind() == Kind::Scalar; }
  bool is_sequence() const { return kind() == Kind::Sequence; }
  bool is_map() const { return kind() == Kind::Map; }

  // A scalar's text; for a null, what was written for it ("~", "null" or ""); "" for the rest.
  const std::string& scalar() const { return data_ ? data_->text : empty_text(); }
  // A scalar written without quotes and without a tag (so its text may be read as a number).
  bool is_plain() const { return data_ && !data_->quoted && !data_->tagged; }
  bool has_tag() const { return data_ && data_->tagged; }
  // Where the node starts (at its anchor or tag when it has one); the null mark when undefined.
  YamlMark mark() const { return data_ ? data_->mark : YamlMark::null_mark(); }

  // Elements of a sequence, entries of a map; 0 for the rest.
  std::size_t size() const { return data_ && data_->kind >= Kind::Sequence ? data_->count : 0; }
  // A sequence's element, or undefined.
  YamlNode operator[](std::size_t index) const;
  // The value of a map's first entry with this scalar key, or undefined.
  YamlNode operator[](std::string_view key) const;

  // Iterating a sequence gives its elements; iterating a map gives its entries, each with `first`
  // (the key) and `second` (the value). Anything else has nothing to iterate.
  Iterator begin() const;
  Iterator end() const;

  // The same node of the same document (an alias and its anchor are).
  bool is(const YamlNode& other) const { return data_ == other.data_; }

 private:
  friend class YamlParser;

  struct Data {
    std::string text;
    YamlMark mark;
    // Collections: where their children start in Document::children, and how many elements or
    // entries they have (a map's children are key, value, key, value...).
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    Kind kind = Kind::Null;
    bool quoted = false;
    bool tagged = false;
  };
  struct Document {
    std::vector<Data> nodes;
    std::vector<std::uint32_t> children;
  };

  YamlNode(std::shared_ptr<const Document> doc, const Data* data) : doc_(std::move(doc)), data_(data) {}
  YamlNode child(std::size_t i) const { return {doc_, &doc_->nodes[doc_->children[data_->first + i]]}; }
  static const std::string& empty_text();

  std::shared_ptr<const Document> doc_;
  const Data* data_ = nullptr;
};

// One step of iterating a node: a sequence's element (the item is that node), or a map's entry.
class YamlNode::Item : public YamlNode {
 public:
  YamlNode first;
  YamlNode second;
};

class YamlNode::Iterator {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = Item;
  using difference_type = std::ptrdiff_t;
  using pointer = const Item*;
  using reference = const Item&;

  Iterator() = default;

  const Item& operator*() const { return item_; }
  const Item* operator->() const { return &item_; }
  Iterator& operator++() {
    ++at_;
    load();
    return *this;
  }
  Iterator operator++(int) {
    Iterator before = *this;
    ++*this;
    return before;
  }
  bool operator==(const Iterator& other) const { return at_ == other.at_; }

 private:
  friend class YamlNode;
  Iterator(const YamlNode& owner, std::uint32_t at) : owner_(owner), at_(at) { load(); }
  explicit Iterator(std::uint32_t end) : at_(end) {}
  void load();

  YamlNode owner_;
  std::uint32_t at_ = 0;
  Item item_;
};

}  // namespace engine
