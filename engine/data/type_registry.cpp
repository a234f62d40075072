/*
 * Looks up registered types and uses their tables to build components and call operations by name.
 * A call string is split into type and operation, each living component of the target is matched
 * to its TypeInfo, and the argument kind is checked before the stored function runs. can_call()
 * makes the same match without invoking and can explain a refusal.
 */
#include "engine/data/type_registry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "engine/core/scene_object.h"

namespace engine {

// The words complete can_call()'s message, as in "takes a float, not a string".
const char* arg_kind_name(ArgKind k) {
  switch (k) {
    case ArgKind::None: return "no argument";
    case ArgKind::Int: return "an int";
    case ArgKind::Float: return "a float";
    case ArgKind::String: return "a string";
  }
  return "?";
}

void throw_unregistered_base(const std::string& type, const char* base_type_id) {
  int status = 0;
  // The demangler returns malloc'd memory, hence std::free; if it fails, the raw type id goes into
  // the message.
  const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(base_type_id, nullptr, nullptr, &status),
                                                          std::free);
  throw std::logic_error("type " + type + " inherits from " + (status == 0 ? demangled.get() : base_type_id) +
                         ", which is not registered yet: register the base first");
}

TypeRegistry& TypeRegistry::global() {
  static TypeRegistry r;
  return r;
}

// The entry in infos_ owns info, so it goes last: both map erasures still read its type and name.
void TypeRegistry::forget(const TypeInfo& info) {
  by_type_.erase(info.type);
  by_name_.erase(info.name);
  std::erase_if(infos_, [&](const std::unique_ptr<TypeInfo>& i) { return i.get() == &info; });
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
  auto it = by_name_.find(name);
  return it == by_name_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
  auto it = by_type_.find(type);
  return it == by_type_.end() ? nullptr : it->second;
}

const FieldInfo* TypeInfo::field(std::string_view n) const {
  for (const auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const OperationInfo* TypeInfo::operation(std::string_view n) const {
  for (const auto& o : operations)
    if (o.name == n) return &o;
  return nullptr;
}

// No recursion is needed, because base() also copies the names of the base's own bases.
bool TypeInfo::is_a(std::string_view type_name) const {
  if (name == type_name) return true;
  for (const auto& b : bases)
    if (b == type_name) return true;
  return false;
}

namespace {

// Goes down into registered records first. If a part defaults to 5 and the whole record's default
// sets it to 7, 7 stands. Elements of lists are not visited.
void apply_defaults(const TypeInfo& info, void* self) {
  for (const auto& f : info.fields) {
    if (f.type->kind == FieldKind::Record)
      if (const TypeInfo* r = TypeRegistry::global().find(f.type->type)) apply_defaults(*r, f.address(self));
    if (f.apply_default) f.apply_default(self);  // a default for the whole record wins over its parts
  }
}

}  // namespace

std::unique_ptr<Component> TypeInfo::instantiate() const {
  if (!create) return nullptr;
  auto c = create();
  // Field addresses cast from void* to the registered type, so self() must first convert the
  // Component pointer; the two addresses may differ.
  apply_defaults(*this, self(c.get()));
  return c;
}

// The stored functions read the argument with std::get, which throws on the wrong kind, so this
// check must come first. Int 3 suits a float operation and arrives as 3.0f; a float is refused for
// an int.
bool arg_fits(ArgKind expected, const CallArg& given) {
  const ArgKind k = arg_kind(given);
  return k == expected || (expected == ArgKind::Float && k == ArgKind::Int);
}

namespace {

// Splits "Type.Operation" into its parts; a bare name has an empty type.
std::pair<std::string_view, std::string_view> split_call(std::string_view call) {
  // The last dot splits: "A.B.C" gives type "A.B" and operation "C".
  const auto dot = call.rfind('.');
  if (dot == std::string_view::npos) return {{}, call};
  return {call.substr(0, dot), call.substr(dot + 1)};
}

}  // namespace

int send_operation(SceneObject& target, std::string_view call, const CallArg& arg) {
  const auto [type, op] = split_call(call);
  int called = 0;
  for (Component* c : target.components()) {
    const TypeInfo* info = TypeRegistry::global().info_of(*c);
    if (!info || (!type.empty() && !info->is_a(type))) continue;
    const OperationInfo* o = info->operation(op);
    if (!o || !arg_fits(o->arg, arg)) continue;
    o->invoke(*c, arg);
    ++called;
    // The operation may have destroyed its own component, perhaps along with the object, so the
    // rest of the copied list is left alone.
    if (c->destroyed()) break;
  }
  return called;
}

bool can_call(const SceneObject& target, std::string_view call, const CallArg& arg, std::string* why) {
  const auto [type, op] = split_call(call);
  bool type_seen = false;
  for (Component* c : target.components()) {
    const TypeInfo* info = TypeRegistry::global().info_of(*c);
    if (!info || (!type.empty() && !info->is_a(type))) continue;
    // Tells a missing component from one that lacks the operation, so the message can name the
    // right cause.
    type_seen = true;
    const OperationInfo* o = info->operation(op);
    if (!o) continue;
    if (arg_fits(o->arg, arg)) return true;
    if (why) *why = info->name + "." + o->name + " takes " + arg_kind_name(o->arg) + ", not " + arg_kind_name(arg_kind(arg));
    return false;
  }
  if (why) {
    if (!type.empty() && !type_seen)
      *why = "object " + target.path() + " has no " + std::string(type) + " component";
    else
      *why = "no component of " + target.path() + " has the operation " + std::string(op);
  }
  return false;
}

void invoke_calls(const std::vector<PersistentCall>& calls) {
  // The target is tested just before its own call, since an earlier call in the list may have
  // destroyed it. The count is dropped, so a call that nothing answers passes silently.
  for (const auto& c : calls)
    if (c.target && !c.target->destroyed()) send_operation(*c.target, c.call, c.arg);
}

}  // namespace engine
