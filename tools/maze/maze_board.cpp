/*
 * Digs a width and a height out of prefab text by loading it as a YAML document and walking down
 * nested mappings. Each step of the walk takes a null node and hands null on, so a single check at
 * the end covers every missing level. The caller's board is written only after both numbers have
 * passed.
 */
#include "tools/maze/maze_board.h"

#include <yaml.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace maze {

namespace {

// The value under a key of a mapping node, or nullptr.
yaml_node_t* value_of(yaml_document_t& doc, yaml_node_t* map, const char* key) {
  if (!map || map->type != YAML_MAPPING_NODE) return nullptr;
  for (yaml_node_pair_t* pair = map->data.mapping.pairs.start; pair < map->data.mapping.pairs.top; ++pair) {
    yaml_node_t* k = yaml_document_get_node(&doc, pair->key);
    if (k && k->type == YAML_SCALAR_NODE && std::strcmp(reinterpret_cast<const char*>(k->data.scalar.value), key) == 0)
      return yaml_document_get_node(&doc, pair->value);
  }
  return nullptr;
}

bool number_of(yaml_node_t* node, float& out) {
  if (!node || node->type != YAML_SCALAR_NODE) return false;
  const char* text = reinterpret_cast<const char*>(node->data.scalar.value);
  char* end = nullptr;
  out = std::strtof(text, &end);
  // The whole scalar must be used up: "640" passes, "640px" leaves end at the p, and an empty
  // scalar leaves end at text.
  return end != text && *end == '\0';
}

}  // namespace

bool read_board(const std::string& prefab_text, Board& board, std::string& error) {
  yaml_parser_t parser;
  if (!yaml_parser_initialize(&parser)) {
    error = "cannot start the YAML reader";
    return false;
  }
  yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(prefab_text.data()), prefab_text.size());
  yaml_document_t doc;
  if (!yaml_parser_load(&parser, &doc)) {
    // Built before the parser is deleted, since it reads the parser's fields. libyaml counts lines
    // from 0, hence the + 1.
    error =
        "line " + std::to_string(parser.problem_mark.line + 1) + ": " + (parser.problem ? parser.problem : "not YAML");
    yaml_parser_delete(&parser);
    return false;
  }
  yaml_parser_delete(&parser);
  // The nodes belong to the document, so it has to outlive the reads below; held frees it on
  // either return.
  const std::unique_ptr<yaml_document_t, void (*)(yaml_document_t*)> held(&doc, yaml_document_delete);
  yaml_node_t* size =
      value_of(doc, value_of(doc, value_of(doc, yaml_document_get_root_node(&doc), "object"), "rect"), "size");
  const bool pair =
      size && size->type == YAML_SEQUENCE_NODE && size->data.sequence.items.top - size->data.sequence.items.start == 2;
  float w = 0, h = 0;
  // !(w > 0) also refuses NaN, which strtof accepts and w <= 0 would let through.
  if (!pair || !number_of(yaml_document_get_node(&doc, size->data.sequence.items.start[0]), w) ||
      !number_of(yaml_document_get_node(&doc, size->data.sequence.items.start[1]), h) || !(w > 0) || !(h > 0)) {
    error = "its object has no rect with a size [width, height] above zero: the maze's board is unknown";
    return false;
  }
  board = {w, h};
  return true;
}

}  // namespace maze
