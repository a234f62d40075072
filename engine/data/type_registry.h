#pragma once
// One registration table per component type (and per plain content record): its fields, by member
// pointer with optional defaults and ranges, and its operations by name. The table drives scene
// loading, validation, binding of buttons / animation events / event lists, and dumps.
//
// A type registers itself in a static `reflect(TypeBuilder<T>&)` next to its class; a layer's
// register_*_types() function lists its types. Fields may hold: bool, int, float, std::string, Vec2,
// Color, registered enums, SceneObject*, pointers to registered components, AssetRef<T>,
// PersistentCall, registered records, and std::vector of any of these.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/asset.h"
#include "engine/data/call_arg.h"
#include "engine/data/field_range.h"
#include "engine/data/persistent_call.h"

namespace engine {

class SceneObject;

enum class FieldKind { Bool, Int, Float, String, Vec2, Color, Enum, ObjectRef, ComponentRef, Asset, Call, Record, List };

// What a field's C++ type is, and how to reach inside it without knowing the type.
struct TypeDesc {
  FieldKind kind = FieldKind::Int;
  std::string name;  // "int", "Vec2", "Image", "picture", "list of Otvet", ...
  // Enum
  std::vector<std::string> enum_names;
  std::function<int(const void*)> get_enum;
  std::function<void(void*, int)> set_enum;
  // ComponentRef (false when the component is not of the field's type)
  std::function<bool(void*, Component*)> set_component;
  std::function<Component*(const void*)> get_component;
  // Asset (false when the asset is not of the field's type)
  std::string asset_kind;
  std::function<bool(void*, std::shared_ptr<const Asset>)> set_asset;
  std::function<const Asset*(const void*)> get_asset;
  // Record and ComponentRef: the type described
  std::type_index type{typeid(void)};
  // List
  const TypeDesc* element = nullptr;
  std::function<std::size_t(const void*)> size;
  std::function<void(void*, std::size_t)> resize;
  std::function<void*(void*, std::size_t)> at;
};

template <class T, class = void>
struct Describe;

template <class T>
const TypeDesc& describe() {
  static const TypeDesc d = Describe<T>::make();
  return d;
}

struct FieldInfo {
  std::string name;
  const TypeDesc* type = nullptr;
  // The address of the field inside an object of the registered type.
  std::function<void*(void*)> address;
  // Sets the registered default, if the table gave one.
  std::function<void(void*)> apply_default;
  // The values content files may write, if the table bounds them.
  std::optional<FieldRange> range;
};

struct OperationInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component&, const CallArg&)> invoke;
};

struct TypeInfo {
  std::string name;
  std::type_index type{typeid(void)};
  bool is_component = false;
  std::vector<std::string> bases;  // registered base type names, nearest first
  std::function<std::unique_ptr<Component>()> create;  // components
  std::function<void*(Component*)> self;               // components: Component* -> registered type
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;

  const FieldInfo* field(std::string_view n) const;
  const OperationInfo* operation(std::string_view n) const;
  bool is_a(std::string_view type_name) const;
  // A new component with every registered default applied (records' own defaults included);
  // nullptr for an abstract type.
  std::unique_ptr<Component> instantiate() const;
};

template <class T>
class TypeBuilder;

// Throws std::logic_error naming the type and its base (a C++ type id, demangled).
[[noreturn]] void throw_unregistered_base(const std::string& type, const char* base_type_id);

class TypeRegistry {
 public:
  static TypeRegistry& global();

  // Registers T under a name by calling T::reflect(builder). Registering twice is harmless.
  template <class T>
  void add(std::string name) {
    if (by_type_.count(std::type_index(typeid(T)))) return;
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->type = std::type_index(typeid(T));
    if constexpr (std::is_base_of_v<Component, T>) {
      info->is_component = true;
      info->self = [](Component* c) -> void* { return static_cast<T*>(c); };
    }
    // Abstract bases are registered for their fields and operations but cannot be created.
    if constexpr (std::is_base_of_v<Component, T> && !std::is_abstract_v<T>) {
      info->create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    }
    TypeInfo& ref = *info;
    by_type_[ref.type] = &ref;
    by_name_[ref.name] = &ref;
    infos_.push_back(std::move(info));
    try {
      TypeBuilder<T> b(ref);
      T::reflect(b);
    } catch (...) {
      // A table that failed half-way is not left behind to be taken for a registered type.
      forget(ref);
      throw;
    }
  }

  const TypeInfo* find(std::string_view name) const;
  const TypeInfo* find(std::type_index type) const;
  const TypeInfo* info_of(const Component& c) const { return find(std::type_index(typeid(c))); }
  const std::vector<std::unique_ptr<TypeInfo>>& all() const { return infos_; }

 private:
  void forget(const TypeInfo& info);

  std::vector<std::unique_ptr<TypeInfo>> infos_;
  std::unordered_map<std::type_index, TypeInfo*> by_type_;
  std::map<std::string, TypeInfo*, std::less<>> by_name_;
};

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  // Inherits the fields and operations of an already registered base type. A base not registered
  // yet throws std::logic_error: the type would silently lose every field the scenes write.
  template <class B>
  TypeBuilder& base() {
    static_assert(std::is_base_of_v<B, T>);
    const TypeInfo* b = TypeRegistry::global().find(std::type_index(typeid(B)));
    if (!b) throw_unregistered_base(info_.name, typeid(B).name());
    info_.bases.push_back(b->name);
    for (const auto& n : b->bases) info_.bases.push_back(n);
    for (const FieldInfo& f : b->fields) {
      FieldInfo copy = f;
      auto addr = f.address;
      copy.address = [addr](void* p) { return addr(static_cast<B*>(static_cast<T*>(p))); };
      if (f.apply_default) {
        auto def = f.apply_default;
        copy.apply_default = [def](void* p) { def(static_cast<B*>(static_cast<T*>(p))); };
      }
      info_.fields.push_back(std::move(copy));
    }
    for (const OperationInfo& o : b->operations) info_.operations.push_back(o);
    return *this;
  }

  template <class M>
  TypeBuilder& field(std::string name, M T::*member) {
    FieldInfo f;
    f.name = std::move(name);
    f.type = &describe<M>();
    f.address = [member](void* p) -> void* { return &(static_cast<T*>(p)->*member); };
    replace_or_add(std::move(f));
    return *this;
  }
  template <class M, class D>
  TypeBuilder& field(std::string name, M T::*member, D default_value) {
    field(name, member);
    M def = static_cast<M>(default_value);
    info_.fields.back().apply_default = [member, def](void* p) { static_cast<T*>(p)->*member = def; };
    return *this;
  }
  // Bounds what content files may write in the field just added (see FieldRange).
  TypeBuilder& range(FieldRange r) {
    info_.fields[last_field_].range = r;
    return *this;
  }

  template <class R>
  TypeBuilder& op(std::string name, R (T::*fn)()) {
    return add_op(std::move(name), ArgKind::None, [fn](T& t, const CallArg&) { (t.*fn)(); });
  }
  template <class R>
  TypeBuilder& op(std::string name, R (T::*fn)(int)) {
    return add_op(std::move(name), ArgKind::Int, [fn](T& t, const CallArg& a) { (t.*fn)(std::get<int>(a)); });
  }
  template <class R>
  TypeBuilder& op(std::string name, R (T::*fn)(float)) {
    return add_op(std::move(name), ArgKind::Float, [fn](T& t, const CallArg& a) {
      (t.*fn)(std::holds_alternative<int>(a) ? static_cast<float>(std::get<int>(a)) : std::get<float>(a));
    });
  }
  template <class R>
  TypeBuilder& op(std::string name, R (T::*fn)(const std::string&)) {
    return add_op(std::move(name), ArgKind::String, [fn](T& t, const CallArg& a) { (t.*fn)(std::get<std::string>(a)); });
  }
  template <class R>
  TypeBuilder& op(std::string name, R (T::*fn)(std::string)) {
    return add_op(std::move(name), ArgKind::String, [fn](T& t, const CallArg& a) { (t.*fn)(std::get<std::string>(a)); });
  }

 private:
  template <class F>
  TypeBuilder& add_op(std::string name, ArgKind kind, F f) {
    static_assert(std::is_base_of_v<Component, T>, "operations belong to components");
    OperationInfo o;
    o.name = std::move(name);
    o.arg = kind;
    o.invoke = [f](Component& c, const CallArg& a) { f(static_cast<T&>(c), a); };
    for (auto& existing : info_.operations)
      if (existing.name == o.name) {
        existing = std::move(o);
        return *this;
      }
    info_.operations.push_back(std::move(o));
    return *this;
  }
  void replace_or_add(FieldInfo f) {
    for (last_field_ = 0; last_field_ < info_.fields.size(); ++last_field_)
      if (info_.fields[last_field_].name == f.name) {
        info_.fields[last_field_] = std::move(f);
        return;
      }
    info_.fields.push_back(std::move(f));
  }

  TypeInfo& info_;
  std::size_t last_field_ = 0;
};


// Whether an argument suits an operation (an int is accepted where a float is expected).
bool arg_fits(ArgKind expected, const CallArg& given);
// Calls "Operation" on every component of the object that has it, or "Type.Operation" on the
// components of that type; returns how many were called.
int send_operation(SceneObject& target, std::string_view call, const CallArg& arg = {});
// Whether some component of the object answers the call with that argument.
bool can_call(const SceneObject& target, std::string_view call, const CallArg& arg, std::string* why = nullptr);

// Enums name their values for scene files through an ADL function next to the enum:
//   std::vector<std::string> enum_names(MyEnum);
template <class E>
struct Describe<E, std::enable_if_t<std::is_enum_v<E>>> {
  static TypeDesc make() {
    TypeDesc d;
    d.kind = FieldKind::Enum;
    d.enum_names = enum_names(E{});
    d.name = "enum";
    d.get_enum = [](const void* p) { return static_cast<int>(*static_cast<const E*>(p)); };
    d.set_enum = [](void* p, int v) { *static_cast<E*>(p) = static_cast<E>(v); };
    return d;
  }
};

#define ENGINE_SIMPLE_DESC(T, K, N)         \
  template <>                               \
  struct Describe<T> {                      \
    static TypeDesc make() {                \
      TypeDesc d;                           \
      d.kind = FieldKind::K;                \
      d.name = N;                           \
      return d;                             \
    }                                       \
  };
ENGINE_SIMPLE_DESC(bool, Bool, "bool")
ENGINE_SIMPLE_DESC(int, Int, "int")
ENGINE_SIMPLE_DESC(float, Float, "float")
ENGINE_SIMPLE_DESC(std::string, String, "string")
ENGINE_SIMPLE_DESC(Vec2, Vec2, "Vec2")
ENGINE_SIMPLE_DESC(Color, Color, "Color")
ENGINE_SIMPLE_DESC(SceneObject*, ObjectRef, "object")
ENGINE_SIMPLE_DESC(PersistentCall, Call, "call")
#undef ENGINE_SIMPLE_DESC

template <class C>
struct Describe<C*, std::enable_if_t<std::is_base_of_v<Component, C>>> {
  static TypeDesc make() {
    TypeDesc d;
    d.kind = FieldKind::ComponentRef;
    d.type = std::type_index(typeid(C));
    d.name = "component";
    d.set_component = [](void* p, Component* c) {
      C* t = c ? dynamic_cast<C*>(c) : nullptr;
      if (c && !t) return false;
      *static_cast<C**>(p) = t;
      return true;
    };
    d.get_component = [](const void* p) -> Component* { return *static_cast<C* const*>(p); };
    return d;
  }
};

template <class A>
struct Describe<std::shared_ptr<const A>, std::enable_if_t<std::is_base_of_v<Asset, A>>> {
  static TypeDesc make() {
    TypeDesc d;
    d.kind = FieldKind::Asset;
    d.asset_kind = A::asset_kind;
    d.name = A::asset_kind;
    d.set_asset = [](void* p, std::shared_ptr<const Asset> a) {
      auto t = std::dynamic_pointer_cast<const A>(a);
      if (a && !t) return false;
      *static_cast<std::shared_ptr<const A>*>(p) = std::move(t);
      return true;
    };
    d.get_asset = [](const void* p) -> const Asset* { return static_cast<const std::shared_ptr<const A>*>(p)->get(); };
    return d;
  }
};

template <class E>
struct Describe<std::vector<E>> {
  static_assert(!std::is_same_v<E, bool>, "use std::vector<int> for lists of flags");
  static TypeDesc make() {
    TypeDesc d;
    d.kind = FieldKind::List;
    d.element = &describe<E>();
    d.name = "list";
    d.size = [](const void* p) { return static_cast<const std::vector<E>*>(p)->size(); };
    d.resize = [](void* p, std::size_t n) { static_cast<std::vector<E>*>(p)->resize(n); };
    d.at = [](void* p, std::size_t i) -> void* { return &(*static_cast<std::vector<E>*>(p))[i]; };
    return d;
  }
};

template <class T>
struct IsSpecialClass : std::false_type {};
template <class E>
struct IsSpecialClass<std::vector<E>> : std::true_type {};
template <class A>
struct IsSpecialClass<std::shared_ptr<A>> : std::true_type {};
template <>
struct IsSpecialClass<std::string> : std::true_type {};
template <>
struct IsSpecialClass<Vec2> : std::true_type {};
template <>
struct IsSpecialClass<Color> : std::true_type {};
template <>
struct IsSpecialClass<PersistentCall> : std::true_type {};

// Any other class is a plain record registered with TypeRegistry::add.
template <class R>
struct Describe<R, std::enable_if_t<std::is_class_v<R> && !std::is_base_of_v<Component, R> && !IsSpecialClass<R>::value>> {
  static TypeDesc make() {
    TypeDesc d;
    d.kind = FieldKind::Record;
    d.type = std::type_index(typeid(R));
    d.name = "record";
    return d;
  }
};

}  // namespace engine
