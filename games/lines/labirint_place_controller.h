#pragma once
// A junction point of the maze: a scene object tagged "PlaceLab" that lists its ways out, and says
// whether the maze's picture shows the gas there (an exit; only the check reads it).
#include <vector>

#include "engine/core/component.h"
#include "engine/data/type_registry.h"
#include "games/lines/labirint_place.h"

namespace vetrik {

class ContractReport;

class LabirintPlaceController : public engine::Component {
 public:
  static constexpr const char* kTag = "PlaceLab";

  const std::vector<LabirintPlace>& Puti() const { return _puti; }
  void Puti(std::vector<LabirintPlace> value) { _puti = std::move(value); }
  bool EstGaz() const { return _estGaz; }

  static void reflect(engine::TypeBuilder<LabirintPlaceController>& t);

 private:
  std::vector<LabirintPlace> _puti;
  bool _estGaz = false;
};

}  // namespace vetrik
