#pragma once
// One call registers a game type for scene files and, when its class declares a
// `static void check_contract(engine::Scene&, ContractReport&)`, that check for `vetrik --check`.
// Each folder's register function lists its types once; nothing else keeps a list of them.
#include <string>
#include <utility>

#include "app/scene_contract.h"
#include "engine/data/type_registry.h"

namespace vetrik {

template <class T>
void register_type(std::string name) {
  engine::TypeRegistry::global().add<T>(std::move(name));
  // A class without its own check inherits its base's; the registry keeps each check once.
  if constexpr (requires(engine::Scene& scene, ContractReport& report) { T::check_contract(scene, report); })
    add_contract_check(&T::check_contract);
}

}  // namespace vetrik
