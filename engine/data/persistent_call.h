#pragma once
// A call stored in scene data: "on this object, call Type.Operation with this argument".
#include <string>
#include <vector>

#include "engine/data/call_arg.h"

namespace engine {

class SceneObject;

struct PersistentCall {
  SceneObject* target = nullptr;
  std::string call;  // "Type.Operation", or a bare "Operation" for every component that has it
  CallArg arg;
};

// Invokes each call in order; a call whose target has died is skipped.
void invoke_calls(const std::vector<PersistentCall>& calls);

}  // namespace engine
