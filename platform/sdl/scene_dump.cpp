/*
 * Turns a scene into YAML text in two passes over its tree. The first pass notes the address of
 * each object and component; the second writes every object with its components, reading field
 * values through the type registry. For each value, scalar() is tried first and gives text that
 * fits on one line; when it gives none, block() writes the value on indented lines below and calls
 * back into field() or itself for nested records and lists. The first pass has to be complete
 * before any reference is written, and the scene must not change between the two.
 */
#include "platform/sdl/scene_dump.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <unordered_set>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/data/type_registry.h"

namespace engine {

namespace {

// std::to_chars without a precision gives the shortest text that reads back as the same float,
// whatever the locale, so 0.1f becomes "0.1". NaN and the infinities take YAML's own spellings.
std::string number(float v) {
  if (std::isnan(v)) return ".nan";
  if (std::isinf(v)) return v > 0 ? ".inf" : "-.inf";
  if (v == 0) v = 0;  // no "-0"
  char buf[32];
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, ec == std::errc() ? ptr : buf);
}

// Control characters without a short escape become two hex digits: byte 0x1b is written as \x1b.
// Bytes from 0x80 up pass through unchanged, so UTF-8 text stays readable.
std::string quoted(std::string_view s) {
  static const char* hex = "0123456789abcdef";
  std::string out = "\"";
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      default:
        if (c < 0x20 || c == 0x7f) {
          out += "\\x";
          out += hex[c >> 4];
          out += hex[c & 15];
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

// Tells whether a word can stand in the YAML without quotes. A leading digit is refused because
// the word could read as a number, and true, false and null because they would read as other
// types.
bool plain_word(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  return s != "true" && s != "false" && s != "null" && !std::isdigit(static_cast<unsigned char>(s[0]));
}

std::string vec(std::initializer_list<float> values) {
  std::string out = "[";
  for (float v : values) out += (out.size() > 1 ? ", " : "") + number(v);
  return out + "]";
}

class Dumper {
 public:
  // Collects every address up front because a reference may point to an object that comes later in
  // the tree. The sets serve only for lookup by address.
  explicit Dumper(const Scene& scene) {
    scene.visit([this](SceneObject& o) {
      objects_.insert(&o);
      for (const Component* c : o.components()) components_.insert(c);
      return true;
    });
  }

  // Call it once for each Dumper: the text is moved out at the end. The scene must be the one
  // given to the constructor, or its references would read "<gone>".
  std::string run(const Scene& scene) {
    out_ += "scene: " + quoted(scene.name()) + "\n";
    out_ += "build_index: " + std::to_string(scene.build_index()) + "\n";
    out_ += "frame: " + std::to_string(scene.engine().time().frame_count()) + "\n";
    bool any = false;
    scene.visit([&](SceneObject& o) {
      if (!any) out_ += "objects:\n";
      any = true;
      object(o);
      return true;
    });
    // A key with nothing after it reads as null in YAML, so a scene without objects gets an
    // explicit empty list.
    if (!any) out_ += "objects: []\n";
    return std::move(out_);
  }

 private:
  void line(int indent, const std::string& text) { out_ += std::string(static_cast<std::size_t>(indent), ' ') + text + "\n"; }

  void object(const SceneObject& o) {
    line(2, "- path: " + quoted(o.path()));
    if (!o.tag().empty()) line(4, "tag: " + quoted(o.tag()));
    line(4, std::string("active: ") + (o.active_self() ? "true" : "false"));
    line(4, std::string("active_in_hierarchy: ") + (o.active_in_hierarchy() ? "true" : "false"));
    const Vec2 p = o.world_position();
    line(4, "position: " + vec({p.x, p.y}));
    if (o.has_rect()) {
      const Rect r = transformed_bounds(o.world_matrix(), o.local_rect());
      line(4, "rect: " + vec({r.x, r.y, r.w, r.h}));
    }
    const auto comps = o.components();
    if (comps.empty()) {
      line(4, "components: []");
      return;
    }
    line(4, "components:");
    for (Component* c : comps) {
      const TypeInfo* info = TypeRegistry::global().info_of(*c);
      line(6, "- type: " + (info ? quoted(info->name) : std::string("\"(unregistered)\"")));
      line(8, std::string("enabled: ") + (c->enabled() ? "true" : "false"));
      // A component whose type is unregistered or has no fields ends here, without a "fields" key.
      if (!info || info->fields.empty()) continue;
      line(8, "fields:");
      // The field table's address functions take this pointer, not the Component pointer itself.
      void* self = info->self(c);
      for (const FieldInfo& f : info->fields) field(10, f.name, *f.type, f.address(self));
    }
  }

  // "name: value" for scalars, or "name:" followed by the value's block.
  void field(int indent, const std::string& name, const TypeDesc& type, const void* p) {
    if (auto s = scalar(type, p)) {
      line(indent, name + ": " + *s);
      return;
    }
    line(indent, name + ":");
    block(indent + 2, type, p);
  }

  // A value that is not a scalar: a record's fields or a list's items.
  void block(int indent, const TypeDesc& type, const void* p) {
    if (type.kind == FieldKind::Record) {
      // No null check is needed: scalar() has already answered "{}" for a record whose type is
      // unknown or has no fields, so such a record never gets here.
      const TypeInfo* info = TypeRegistry::global().find(type.type);
      // The const_cast is there because address() takes a non-const pointer; the dump only reads
      // through it.
      for (const FieldInfo& f : info->fields) field(indent, f.name, *f.type, f.address(const_cast<void*>(p)));
      return;
    }
    void* list = const_cast<void*>(p);
    for (std::size_t i = 0; i < type.size(p); ++i) {
      const void* item = type.at(list, i);
      if (auto s = scalar(*type.element, item)) {
        line(indent, "- " + *s);
        continue;
      }
      // The item's block, its first line after the dash.
      const std::size_t start = out_.size();
      block(indent + 2, *type.element, item);
      if (out_.size() == start) {
        line(indent, "- {}");
      } else {
        // The block was written two columns deeper than the list, so its first line has two spare
        // spaces and the dash replaces the first. With indent 12 the line starts with 14 spaces;
        // column 12 becomes the dash and column 13 stays as the space after it.
        out_[start + static_cast<std::size_t>(indent)] = '-';
      }
    }
  }

  // Gives the value as text for a single line, or nothing when it needs a block: a record with
  // fields or a list with items. Their empty forms count as scalars, "{}" and "[]", so block()
  // always has something to write.
  std::optional<std::string> scalar(const TypeDesc& type, const void* p) {
    switch (type.kind) {
      case FieldKind::Bool: return *static_cast<const bool*>(p) ? "true" : "false";
      case FieldKind::Int: return std::to_string(*static_cast<const int*>(p));
      case FieldKind::Float: return number(*static_cast<const float*>(p));
      case FieldKind::String: return quoted(*static_cast<const std::string*>(p));
      case FieldKind::Vec2: {
        const Vec2& v = *static_cast<const Vec2*>(p);
        return vec({v.x, v.y});
      }
      case FieldKind::Color: {
        const Color& c = *static_cast<const Color*>(p);
        return vec({c.r, c.g, c.b, c.a});
      }
      case FieldKind::Enum: {
        const int v = type.get_enum(p);
        // A value outside the name table, or a name that would need quotes, is written as its
        // number. The range check has to come before the lookup.
        if (v >= 0 && v < static_cast<int>(type.enum_names.size()) && plain_word(type.enum_names[static_cast<std::size_t>(v)]))
          return type.enum_names[static_cast<std::size_t>(v)];
        return std::to_string(v);
      }
      case FieldKind::ObjectRef: return object_ref(*static_cast<SceneObject* const*>(p));
      case FieldKind::ComponentRef: return component_ref(type.get_component(p));
      case FieldKind::Asset: {
        const Asset* a = type.get_asset(p);
        if (!a) return "null";
        // An asset without a content path still differs from an unset reference: the first reads
        // "<made in code>", the second null.
        return a->path().empty() ? quoted("<made in code>") : quoted(a->path());
      }
      case FieldKind::Call: return call(*static_cast<const PersistentCall*>(p));
      case FieldKind::Record: {
        const TypeInfo* info = TypeRegistry::global().find(type.type);
        if (!info || info->fields.empty()) return "{}";
        return std::nullopt;
      }
      case FieldKind::List: return type.size(p) == 0 ? std::optional<std::string>("[]") : std::nullopt;
    }
    return std::nullopt;
  }

  std::string object_ref(const SceneObject* o) const {
    if (!o) return "null";
    // Only objects of this scene are read: a pointer to anything else may point at freed memory.
    if (!objects_.count(o)) return quoted("<gone>");
    return quoted(o->path());
  }

  std::string component_ref(const Component* c) const {
    if (!c) return "null";
    // The check must come before info_of() and object(), since both read the component.
    if (!components_.count(c)) return quoted("<gone>");
    const TypeInfo* info = TypeRegistry::global().info_of(*c);
    return quoted(c->object().path() + " [" + (info ? info->name : "?") + "]");
  }

  // A one-line YAML map. The argument is a variant, so at most one of the three tests below
  // matches; when none does, the "arg" key is left out.
  std::string call(const PersistentCall& c) const {
    std::string out = "{target: " + object_ref(c.target) + ", call: " + quoted(c.call);
    if (const int* i = std::get_if<int>(&c.arg)) out += ", arg: " + std::to_string(*i);
    if (const float* f = std::get_if<float>(&c.arg)) {
      // A float argument keeps its point, so that it never reads as an int one.
      std::string n = number(*f);
      // For example 2 becomes "2.0", while "0.5", "1e+20" and ".inf" already hold one of these
      // characters and stay as they are.
      if (n.find_first_of(".en") == std::string::npos) n += ".0";
      out += ", arg: " + n;
    }
    if (const std::string* s = std::get_if<std::string>(&c.arg)) out += ", arg: " + quoted(*s);
    return out + "}";
  }

  std::string out_;
  std::unordered_set<const SceneObject*> objects_;
  std::unordered_set<const Component*> components_;
};

}  // namespace

// The same scene goes to both passes, which is what makes the reference check valid.
std::string dump_scene(const Scene& scene) { return Dumper(scene).run(scene); }

}  // namespace engine
