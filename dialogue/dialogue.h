#pragma once
// The sentences of one dialogue panel, in speaking order.
#include <vector>

#include "dialogue/sentence.h"
#include "engine/data/type_registry.h"

namespace vetrik {

class Dialogue {
 public:
  const std::vector<Sentence>& Sentences() const { return _sentences; }
  void Sentences(std::vector<Sentence> value) { _sentences = std::move(value); }

  static void reflect(engine::TypeBuilder<Dialogue>& t);

 private:
  std::vector<Sentence> _sentences;
};

}  // namespace vetrik
