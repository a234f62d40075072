/*
 * Looks up and iterates the children of parsed nodes. A wrong kind, index or key gives an
 * undefined node, so lookups can be chained without checks in between.
 */
#include "engine/data/yaml/yaml_node.h"

namespace engine {

const std::string& YamlNode::empty_text() {
  static const std::string empty;
  return empty;
}

YamlNode YamlNode::operator[](std::size_t index) const {
  if (!is_sequence() || index >= data_->count) return {};
  return child(index);
}

YamlNode YamlNode::operator[](std::string_view key) const {
  if (!is_map()) return {};
  for (std::uint32_t i = 0; i < data_->count; ++i) {
    // Entry i has its key at first + 2i and its value right after; keys that are not scalars never
    // match.
    const Data& k = doc_->nodes[doc_->children[data_->first + 2 * i]];
    if (k.kind == Kind::Scalar && k.text == key) return child(2 * i + 1);
  }
  return {};
}

YamlNode::Iterator YamlNode::begin() const {
  if (size() == 0) return end();
  return Iterator(*this, 0);
}

// Iterators compare by position alone, so the end needs no owner.
YamlNode::Iterator YamlNode::end() const { return Iterator(static_cast<std::uint32_t>(size())); }

void YamlNode::Iterator::load() {
  // Stepping onto the end leaves the last item in place.
  if (at_ >= owner_.size()) return;
  if (owner_.is_map()) {
    item_.first = owner_.child(2 * static_cast<std::size_t>(at_));
    item_.second = owner_.child(2 * static_cast<std::size_t>(at_) + 1);
  } else {
    static_cast<YamlNode&>(item_) = owner_.child(at_);
  }
}

}  // namespace engine
