/*
 * Turns parsed scene and prefab YAML into live objects, recursing from item lists to single
 * objects, prefab instances and grids, each adding its own children. Values pass through a Source,
 * which pairs the file named in errors with the reader in force, so the same code serves plain
 * files and grid cells. Prefab content is laid down first and then overridden by the instance's
 * keys, its `set:` map and its extra children, in that order. A bad node is reported and skipped
 * while its siblings go on. References wait in refs_, so resolve() must follow building, and
 * release() ends a held build.
 */
#include "engine/data/yaml/scene_builder.h"

#include <algorithm>
#include <charconv>
#include <typeindex>
#include <typeinfo>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/data/field_range.h"
#include "engine/data/type_registry.h"
#include "engine/data/yaml/yaml_file.h"

namespace engine {

namespace {

// Guards against runaway input (deep nesting, aliases repeated over and over): real content stays
// far below these.
constexpr int kMaxObjectDepth = 100;
// Counted over the builder's whole life, across prefabs and grids. The 20000th object is still
// made and the next one is refused.
constexpr int kMaxObjects = 20000;
constexpr long kMaxGridCells = 10000;

// The path an object would have had, for messages about one that is not built. A parent at "/A"
// with name "B" gives "/A/B"; no parent gives "/B"; an empty name gives the parent's own path.
std::string would_be(const SceneObject* parent, const std::string& name) {
  const std::string base = parent ? parent->path() : std::string();
  return name.empty() ? base : base + "/" + name;
}

// The top level has no object, so nullptr becomes an empty path instead of a dereference.
std::string path_of(const SceneObject* object) { return object ? object->path() : std::string(); }

// Why a name cannot name an object, or "".
std::string bad_name(const std::string& name) {
  if (name.empty()) return "an object's name cannot be empty";
  // Paths are split at '/', and "." and ".." are steps in them, so an object with such a name
  // could not be reached by a reference or a `set:` key.
  if (name.find('/') != std::string::npos) return "an object's name cannot contain '/': '" + name + "'";
  if (name == "." || name == "..") return "an object cannot be named '" + name + "'";
  return {};
}

// The keys that decide what a map builds: a grid, or a prefab instance (else an object).
struct Shape {
  bool grid = false;
  bool prefab = false;
};

// Looks at the keys before a KeyMap exists, because the shape decides which list of accepted keys
// the map is checked against. Keys that are not scalars are passed over here.
Shape shape_of(const YamlNode& map) {
  Shape shape;
  for (const auto& entry : map) {
    if (!entry.first.is_scalar()) continue;
    const std::string& key = entry.first.scalar();
    shape.grid = shape.grid || key == "grid";
    shape.prefab = shape.prefab || key == "prefab";
  }
  return shape;
}

}  // namespace

// The members depend on their order of declaration in the header: refs_ is built before writer_,
// which is handed it, and palette_ before plain_, which keeps its address. Reordering them there
// would hand out members that are not yet constructed.
SceneBuilder::SceneBuilder(AssetStore& store, Scene& scene, LoadErrors& errors)
    : store_(store),
      scene_(scene),
      errors_(errors),
      writer_(store, errors, refs_),
      palette_(Palette::read(store, errors)),
      plain_(nullptr, &palette_) {}

void SceneBuilder::report(const Source& src, const YamlMark& mark, const std::string& object,
                          const std::string& message) {
  errors_.add(src.file, mark, object, {}, message);
}

void SceneBuilder::report(const Source& src, const YamlMark& mark, const SceneObject* object,
                          const std::string& message) {
  errors_.add(src.file, mark, path_of(object), {}, message);
}

void SceneBuilder::report_problems(const Source& src, const KeyMap& keys, const std::string& object) {
  for (const auto& p : keys.problems()) report(src, p.mark, object, p.message);
}

void SceneBuilder::report_problems(const Source& src, const KeyMap& keys, const SceneObject* object) {
  if (!keys.problems().empty()) report_problems(src, keys, path_of(object));
}

// Top-level objects have no parent and start at depth 0. The Source holds references, so file must
// outlive the call.
void SceneBuilder::build_objects(const YamlNode& objects, const YamlMark& mark, const std::string& file) {
  const Source src{file, plain_};
  build_items(objects, mark, nullptr, src, 0);
}

// Arms hold_next_ and lets create() act on it. The first object created is the root even when the
// prefab's object is itself a prefab instance, since nothing is created before the innermost root.
SceneObject* SceneBuilder::build_prefab_held(const std::string& file, SceneObject* parent) {
  hold_next_ = true;
  const Named named{file, YamlMark::null_mark(), path_of(parent)};
  SceneObject* root = instantiate(file, named, parent, 0, nullptr);
  // create() clears the flag when it makes an object. A build that fails earlier leaves it set,
  // and the next object built would then be held by mistake.
  hold_next_ = false;
  return root;
}

// Runs over what was queued by the builds so far, so it belongs after the last of them: a path may
// name an object that is built later than the field holding it.
void SceneBuilder::resolve() { refs_.resolve(scene_, errors_); }

void SceneBuilder::release() {
  // held_active_ carries the last `active` value written during the build, or true if none was. A
  // root destroyed in the meantime is left alone.
  if (held_ && !held_->destroyed()) held_->set_active(held_active_);
  held_ = nullptr;
}

// The held root must stay inactive, so its flag is noted for release() instead of being applied.
// Later writes win: the prefab's own `active` is noted first, then an instance's override replaces
// it. Code here that changes an object's active flag from YAML must go through this method.
void SceneBuilder::set_active(SceneObject& object, bool active) {
  if (&object == held_)
    held_active_ = active;
  else
    object.set_active(active);
}

// The one place where objects are made, so the limit and the hold apply to plain objects, prefabs
// and grid cells alike. Returns nullptr once the limit is passed; callers then build no components
// or children for that object.
SceneObject* SceneBuilder::create(const std::string& name, SceneObject* parent, const YamlMark& mark,
                                  const Source& src) {
  if (++objects_ > kMaxObjects) {
    if (!too_many_reported_)
      report(src, mark, path_of(parent), "more than " + std::to_string(kMaxObjects) + " objects");
    // Building goes on with the remaining siblings, each of which fails here too, so the message
    // is given once instead of thousands of times.
    too_many_reported_ = true;
    return nullptr;
  }
  SceneObject& object = scene_.create_object(name, parent);
  if (hold_next_) {
    // Cleared at once so that the root's children are created normally. The root is made inactive
    // here, before components or children are added to it.
    hold_next_ = false;
    held_ = &object;
    object.set_active(false);
  }
  return &object;
}

// On false the problem has already been reported, so callers just give up on the name. The text
// goes through the Source's reader, and the name is checked after that reading, not as it was
// written.
bool SceneBuilder::read_name(const KeyMap& keys, const Source& src, const SceneObject* where, std::string& name) {
  std::string error;
  if (!src.values.text(keys.value("name"), name, error)) {
    report(src, keys.mark("name"), where, "name: " + error);
    return false;
  }
  if (const std::string bad = bad_name(name); !bad.empty()) {
    report(src, keys.mark("name"), where, bad);
    return false;
  }
  return true;
}

void SceneBuilder::build_items(const YamlNode& list, const YamlMark& mark, SceneObject* parent, const Source& src,
                               int depth) {
  // Null counts as an empty list. Callers pass the value of `children` without asking whether the
  // key is there, and rely on this.
  if (ValueReader::is_null(list)) return;
  if (!list.is_sequence()) {
    report(src, mark, parent, "expected a list of objects, got " + ValueReader::describe(list));
    return;
  }
  for (auto it = list.begin(); it != list.end(); ++it) {
    const YamlNode& item = *it;
    if (item.is_map() && shape_of(item).grid) {
      // A grid item may hold no other key; anything beside `grid` is left to the KeyMap to report,
      // and the grid is still built. The grid's cells get the same depth as ordinary items of this
      // list.
      const KeyMap keys(item, {"grid"}, "a grid item");
      report_problems(src, keys, parent);
      build_grid(keys.value("grid"), keys.mark("grid"), parent, src, depth);
    } else {
      build_object(item, item.mark(), parent, src, depth, nullptr);
    }
  }
}

// Builds one object and its subtree, or returns nullptr after reporting why not. A name_override
// replaces the node's own `name`, which is then neither needed nor read; grid cells and prefab
// instances use this.
SceneObject* SceneBuilder::build_object(const YamlNode& node, const YamlMark& mark, SceneObject* parent,
                                        const Source& src, int depth, const std::string* name_override) {
  if (depth > kMaxObjectDepth) {
    report(src, mark, parent, "objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
    return nullptr;
  }
  if (!node.is_map()) {
    report(src, mark, parent,
           "expected an object (a map with name, components, children...), got " + ValueReader::describe(node));
    return nullptr;
  }
  // A grid cannot stand where a single object is returned, such as a prefab's `object` or a grid's
  // template, so it is refused here; build_items takes grids out before calling.
  const Shape shape = shape_of(node);
  if (shape.grid) {
    report(src, mark, parent, "a grid makes many objects; one object is expected here");
    return nullptr;
  }
  if (shape.prefab) {
    const KeyMap keys(node,
                      {"prefab", "name", "tag", "active", "position", "z", "scale", "rotation", "rect", "components",
                       "set", "children"},
                      "a prefab instance");
    return build_instance(keys, parent, src, depth, name_override);
  }
  const KeyMap keys(node,
                    {"name", "tag", "active", "position", "z", "scale", "rotation", "rect", "components", "children"},
                    "an object");
  std::string name;
  if (name_override) {
    name = *name_override;
  } else if (!keys.has("name")) {
    report(src, mark, parent, "an object needs a name");
    // Without an object to hang them on, problems with the keys are reported against the parent,
    // so that one load still shows them together with the name error.
    report_problems(src, keys, parent);
    return nullptr;
  } else if (!read_name(keys, src, parent, name)) {
    report_problems(src, keys, parent);
    return nullptr;
  }
  SceneObject* object = create(name, parent, mark, src);
  if (!object) return nullptr;
  report_problems(src, keys, object);
  apply_common(keys, *object, src);
  apply_components(keys, *object, src, false);
  // Children come after components, and each level adds one to depth, which is what the nesting
  // check at the top of this method counts.
  build_items(keys.value("children"), keys.mark("children"), object, src, depth + 1);
  return object;
}

// Builds the prefab's tree and then treats the instance's own keys as changes to its root. The
// keys were already checked by build_object.
SceneObject* SceneBuilder::build_instance(const KeyMap& keys, SceneObject* parent, const Source& src, int depth,
                                          const std::string* name_override) {
  std::string path, error;
  if (!src.values.text(keys.value("prefab"), path, error) || path.empty()) {
    report(src, keys.mark("prefab"), parent,
           "prefab: expected a content path, got " + ValueReader::describe(keys.value("prefab")));
    report_problems(src, keys, parent);
    return nullptr;
  }
  std::string name;
  // A name passed in by the caller wins over the instance's `name`. With neither, nullptr goes on
  // and the prefab file's own name is used.
  if (!name_override && keys.has("name")) {
    if (!read_name(keys, src, parent, name)) {
      report_problems(src, keys, parent);
      return nullptr;
    }
    name_override = &name;
  }
  // If instantiation fails there is no root to ask for a path, so messages use the path the
  // instance would have had, or the parent's when no new name is given.
  const Named named{src.file, keys.mark("prefab"), name_override ? would_be(parent, *name_override) : path_of(parent)};
  // Passing through a prefab costs a level of depth, so a chain of prefabs whose root is another
  // prefab also runs into the depth limit.
  SceneObject* root = instantiate(path, named, parent, depth + 1, name_override);
  if (!root) {
    report_problems(src, keys, named.object);
    return nullptr;
  }
  report_problems(src, keys, root);
  apply_common(keys, *root, src);
  // Here `components` may be a map, because the prefab has already put components on the root that
  // can be changed. `set` follows before the instance's children are built, so its paths cannot
  // name those children.
  apply_components(keys, *root, src, true);
  if (keys.has("set")) apply_set(keys.value("set"), keys.mark("set"), *root, src, depth, "the prefab");
  build_items(keys.value("children"), keys.mark("children"), root, src, depth + 1);
  return root;
}

// Resolves the path, refuses cycles, fetches the parsed file and builds it under parent. Errors in
// the reference itself are placed where it was written (named); errors inside the prefab name the
// prefab file.
SceneObject* SceneBuilder::instantiate(const std::string& path, const Named& named, SceneObject* parent, int depth,
                                       const std::string* name_override) {
  std::filesystem::path file;
  std::string problem;
  if (!store_.resolve(path, file, problem)) {
    errors_.add(named.file, named.mark, named.object, {}, "prefab: " + problem);
    return nullptr;
  }
  // The resolved file is the key, so two spellings that resolve to the same file share a cache
  // entry and are caught as a cycle.
  const std::string key = file.string();
  if (auto at = std::find(prefab_stack_.begin(), prefab_stack_.end(), key); at != prefab_stack_.end()) {
    std::string chain;
    // The chain starts where the repeated file was first entered. With A, B and C being built and
    // C naming B, `at` is at position 1 and the message reads "B -> C -> B".
    for (auto i = static_cast<std::size_t>(at - prefab_stack_.begin()); i < prefab_labels_.size(); ++i)
      chain += prefab_labels_[i] + " -> ";
    errors_.add(named.file, named.mark, named.object, {}, "prefab cycle: " + chain + path);
    return nullptr;
  }
  const Prefab* p = prefab(path, key, file, named);
  if (!p || !p->ok) return nullptr;
  // The two stacks move together: one is compared for cycles, the other holds the labels shown.
  // Both must be popped before returning, or a later use of this prefab beside this one would look
  // like a cycle.
  prefab_stack_.push_back(key);
  prefab_labels_.push_back(p->label);
  // The prefab's file is read with plain_, so the placeholders of a surrounding grid do not reach
  // into it. The label is taken from the cache entry, whose address stays valid when nested
  // prefabs are added, since a std::map does not move its elements.
  const Source src{p->label, plain_};
  SceneObject* root = build_object(p->object, p->mark, parent, src, depth, name_override);
  prefab_stack_.pop_back();
  prefab_labels_.pop_back();
  return root;
}

// Returns the cached entry or reads the file. nullptr means it could not be read and was reported
// at the reference; an entry with ok false means its content is bad.
const SceneBuilder::Prefab* SceneBuilder::prefab(const std::string& path, const std::string& key,
                                                 const std::filesystem::path& file, const Named& named) {
  if (auto it = prefabs_.find(key); it != prefabs_.end()) return &it->second;
  YamlNode root;
  std::string problem;
  const YamlFile::Result r = YamlFile::parse(file, path, root, problem, errors_);
  // Missing and unreachable files are not cached, so each place that names one gets its own
  // message.
  if (r == YamlFile::Result::Missing) {
    errors_.add(named.file, named.mark, named.object, {}, "prefab '" + path + "' not found");
    return nullptr;
  }
  if (r == YamlFile::Result::Unreachable) {
    errors_.add(named.file, named.mark, named.object, {}, "prefab '" + path + "': " + problem);
    return nullptr;
  }
  // The entry goes into the cache before the content is checked, with ok still false. A bad file
  // is thus parsed and reported once, and later references to it quietly build nothing.
  Prefab& p = prefabs_[key];
  p.label = path;
  if (r == YamlFile::Result::Malformed) return &p;
  if (!root.is_map()) {
    errors_.add(path, root.mark(), "a prefab file is a map with one key, 'object', got " + ValueReader::describe(root));
    return &p;
  }
  const KeyMap keys(root, {"object"}, "a prefab file");
  for (const auto& problem_key : keys.problems()) errors_.add(path, problem_key.mark, problem_key.message);
  if (!keys.has("object")) {
    errors_.add(path, root.mark(), "a prefab file needs 'object:'");
    return &p;
  }
  p.object = keys.value("object");
  p.mark = keys.mark("object");
  p.ok = true;
  return &p;
}

// Validates the whole description first, then builds the template once per cell, row by row, and
// applies that cell's overrides. Rows, columns, spacing and origin are read with the surrounding
// reader, so in a nested grid they can use the outer cell's placeholders.
void SceneBuilder::build_grid(const YamlNode& grid, const YamlMark& mark, SceneObject* parent, const Source& src,
                              int depth) {
  if (!grid.is_map()) {
    report(src, mark, parent, "grid: expected a map with rows, columns, spacing, origin, name, template, cells");
    return;
  }
  const KeyMap keys(grid, {"rows", "columns", "spacing", "origin", "name", "template", "cells"}, "a grid");
  report_problems(src, keys, parent);
  // Problems clear this flag instead of returning, so one load reports them together; nothing is
  // built unless it survives.
  bool ok = true;
  std::string error;
  auto count = [&](const char* key, int& out) {
    if (!keys.has(key)) {
      report(src, mark, parent, std::string("a grid needs '") + key + "'");
      ok = false;
    } else if (!src.values.integer(keys.value(key), out, error)) {
      report(src, keys.mark(key), parent, std::string("grid ") + key + ": " + error);
      ok = false;
    } else if (out <= 0) {
      report(src, keys.mark(key), parent, std::string("grid ") + key + " must be positive, got " + std::to_string(out));
      ok = false;
    }
  };
  int rows = 0, columns = 0;
  count("rows", rows);
  count("columns", columns);
  Vec2 spacing, origin;
  for (const char* key : {"spacing", "origin"})
    if (keys.has(key) && !src.values.vec2(keys.value(key), key[0] == 's' ? spacing : origin, error)) {
      report(src, keys.mark(key), parent, std::string("grid ") + key + ": " + error);
      ok = false;
    }
  const YamlNode& name = keys.value("name");
  // Checked for its kind alone, since its text may depend on placeholders and is read anew in each
  // cell.
  if (keys.has("name") && (ValueReader::is_null(name) || !name.is_scalar())) {
    report(src, keys.mark("name"), parent, "grid name: expected a string, got " + ValueReader::describe(name));
    ok = false;
  }
  if (!keys.has("template")) {
    report(src, mark, parent, "a grid needs a 'template'");
    ok = false;
  }
  const YamlNode& cells_node = keys.value("cells");
  std::vector<YamlNode> cells;
  if (keys.has("cells") && !ValueReader::is_null(cells_node)) {
    if (!cells_node.is_sequence()) {
      report(src, keys.mark("cells"), parent,
             "grid cells: expected a list of overrides, got " + ValueReader::describe(cells_node));
      ok = false;
    } else {
      for (auto it = cells_node.begin(); it != cells_node.end(); ++it) cells.push_back(*it);
    }
  }
  if (!ok) return;
  const long total = static_cast<long>(rows) * columns;
  if (total > kMaxGridCells) {
    report(src, mark, parent,
           "a grid of " + std::to_string(rows) + " x " + std::to_string(columns) + " cells is larger than " +
               std::to_string(kMaxGridCells));
    return;
  }
  // The list may be shorter than the grid; cells without an entry keep the template as it is.
  if (static_cast<long>(cells.size()) > total) {
    report(src, keys.mark("cells"), parent,
           "grid cells: " + std::to_string(cells.size()) + " entries for " + std::to_string(total) + " cells");
    return;
  }
  const YamlNode& tmpl = keys.value("template");
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      const Placeholders placeholders(r, c, columns);
      // A fresh reader for each cell gives its row and column to whatever the template reads.
      // cell_src refers to it, so both must live until the cell is finished. A nested grid makes
      // its own reader, and inside its cells the inner placeholders replace the outer ones.
      const ValueReader reader(&placeholders, &palette_);
      const Source cell_src{src.file, reader};
      std::string cell_name;
      if (keys.has("name")) {
        reader.text(name, cell_name, error);
        if (const std::string bad = bad_name(cell_name); !bad.empty()) {
          report(src, keys.mark("name"), parent, bad);
          continue;
        }
      }
      SceneObject* object =
          build_object(tmpl, keys.mark("template"), parent, cell_src, depth, keys.has("name") ? &cell_name : nullptr);
      if (!object) continue;
      // Centres the grid on origin, with row 0 at the highest y for a positive spacing. Three
      // columns at spacing 2 give x offsets -2, 0 and 2; two rows at spacing 4 give y offsets 2
      // and -2.
      const Vec2 offset{(static_cast<float>(c) - static_cast<float>(columns - 1) / 2.0f) * spacing.x,
                        (static_cast<float>(rows - 1) / 2.0f - static_cast<float>(r)) * spacing.y};
      // The template's own position is kept as a further offset. A `position` in the cell's
      // overrides is applied later and replaces the whole sum, so it is relative to the parent and
      // not to the cell's place.
      object->set_local_position(origin + offset + object->local_position());
      const auto index = static_cast<std::size_t>(placeholders.index());
      if (index >= cells.size() || ValueReader::is_null(cells[index])) continue;
      const YamlNode& cell = cells[index];
      if (!cell.is_map()) {
        report(cell_src, cell.mark(), object,
               "grid cells: expected a map of overrides, got " + ValueReader::describe(cell));
        continue;
      }
      const KeyMap cell_keys(
          cell,
          {"name", "tag", "active", "position", "z", "scale", "rotation", "rect", "components", "set", "children"},
          "a grid cell");
      report_problems(cell_src, cell_keys, object);
      // The overrides come before `set`, so the cell's paths see new names and can reach children
      // that the same entry has just added.
      apply_override(cell_keys, *object, cell_src, depth);
      if (cell_keys.has("set"))
        apply_set(cell_keys.value("set"), cell_keys.mark("set"), *object, cell_src, depth, "the cell");
    }
}

// Each key stands alone: a value that cannot be read or is out of range is reported and leaves
// that property as it was, and the rest still apply. Absent keys change nothing, which lets the
// same method serve new objects and overrides.
void SceneBuilder::apply_common(const KeyMap& keys, SceneObject& object, const Source& src) {
  const ValueReader& v = src.values;
  std::string error;
  auto fail = [&](const char* key) { report(src, keys.mark(key), &object, std::string(key) + ": " + error); };
  // Positions and sizes in units, scales and pivots as factors of them, all within what a picture
  // can mean.
  auto within = [&](Vec2 p, const FieldRange& range) {
    // Leaves its refusal in error, where the failure branches look for their message, so a value
    // out of range is reported just like one that cannot be read.
    for (const float part : {p.x, p.y})
      if (!range.contains(part)) {
        error = range.refusal(part);
        return false;
      }
    return true;
  };
  if (keys.has("tag")) {
    std::string tag;
    if (v.text(keys.value("tag"), tag, error))
      object.set_tag(std::move(tag));
    else
      fail("tag");
  }
  if (keys.has("active")) {
    bool active = true;
    // Goes through the builder's set_active, not the object's, so that a held root does not wake
    // during the build.
    if (v.boolean(keys.value("active"), active, error))
      set_active(object, active);
    else
      fail("active");
  }
  Vec2 p;
  float f = 0;
  if (keys.has("position")) {
    if (v.vec2(keys.value("position"), p, error) && within(p, FieldRange::units()))
      object.set_local_position(p);
    else
      fail("position");
  }
  if (keys.has("z")) {
    if (v.number(keys.value("z"), f, error))
      object.set_local_z(f);
    else
      fail("z");
  }
  if (keys.has("scale")) {
    if (v.vec2(keys.value("scale"), p, error) && within(p, FieldRange::scale()))
      object.set_local_scale(p);
    else
      fail("scale");
  }
  if (keys.has("rotation")) {
    if (v.number(keys.value("rotation"), f, error))
      object.set_rotation(f);
    else
      fail("rotation");
  }
  if (keys.has("rect")) {
    const YamlNode& rect = keys.value("rect");
    if (!rect.is_map()) {
      report(src, keys.mark("rect"), &object,
             "rect: expected {size: [w, h], pivot: [x, y]}, got " + ValueReader::describe(rect));
      return;
    }
    const KeyMap rk(rect, {"size", "pivot"}, "a rect");
    report_problems(src, rk, &object);
    // Giving a `rect` map is enough to give the object a rect, even if it is empty or its size or
    // pivot is refused.
    object.set_has_rect(true);
    if (rk.has("size")) {
      if (v.vec2(rk.value("size"), p, error) && within(p, FieldRange::units()))
        object.set_rect_size(p);
      else
        report(src, rk.mark("size"), &object, "rect size: " + error);
    }
    if (rk.has("pivot")) {
      if (v.vec2(rk.value("pivot"), p, error) && within(p, FieldRange::scale()))
        object.set_pivot(p);
      else
        report(src, rk.mark("pivot"), &object, "rect pivot: " + error);
    }
  }
}

// The form of the node chooses the action: a list adds, a map changes what is there. A newly built
// plain object passes false, since it has no components from a prefab to change.
void SceneBuilder::apply_components(const KeyMap& keys, SceneObject& object, const Source& src,
                                    bool overrides_allowed) {
  const YamlNode& node = keys.value("components");
  if (ValueReader::is_null(node)) return;
  if (node.is_sequence()) {
    add_components(node, object, src);
  } else if (node.is_map() && overrides_allowed) {
    override_components(node, object, src);
  } else {
    report(src, keys.mark("components"), &object,
           std::string("components: expected a list of {Type: {fields}} to add") +
               (overrides_allowed ? " or a map {Type: {fields}} of fields to change" : "") + ", got " +
               ValueReader::describe(node));
  }
}

// Adds the components in list order; a bad entry is reported and skipped. The lookup refuses
// unknown types, then record types, then types without a create function, before anything is
// instantiated.
void SceneBuilder::add_components(const YamlNode& list, SceneObject& object, const Source& src) {
  const TypeRegistry& registry = TypeRegistry::global();
  for (auto it = list.begin(); it != list.end(); ++it) {
    const YamlNode& item = *it;
    const YamlNode::Iterator entry = item.begin();
    if (!item.is_map() || item.size() != 1 || !entry->first.is_scalar()) {
      report(src, item.mark(), &object,
             "a component is a one-key map {Type: {fields}}, got " + ValueReader::describe(item));
      continue;
    }
    const YamlNode& key = entry->first;
    const YamlNode& fields = entry->second;
    const std::string& type = key.scalar();
    const TypeInfo* info = registry.find(type);
    if (!info) {
      report(src, key.mark(), &object, "unknown component type '" + type + "'");
      continue;
    }
    if (!info->is_component) {
      report(src, key.mark(), &object, "'" + type + "' is a record type, not a component");
      continue;
    }
    if (!info->create) {
      report(src, key.mark(), &object, "'" + type + "' is abstract and cannot be added");
      continue;
    }
    std::unique_ptr<Component> made = info->instantiate();
    // The reference is taken before ownership moves to the object; the component itself stays
    // where it is, so the reference remains good after attach.
    Component& component = *made;
    object.attach(std::move(made));
    // The new component is already attached and counts itself, so the first of a type is labelled
    // "[Type]" and the second "[Type#2]". Exact types are compared, so derived ones do not raise
    // the number.
    int same = 0;
    for (Component* c : object.components())
      if (std::type_index(typeid(*c)) == info->type) ++same;
    const std::string label = "[" + type + (same > 1 ? "#" + std::to_string(same) : "") + "]";
    write_fields(*info, component, label, fields, ValueReader::mark_of(fields, key), object, src);
  }
}

// Changes fields of components already on the object and never adds one. A key picks the component
// by type and, optionally, by its place among the matches, counted from 1.
void SceneBuilder::override_components(const YamlNode& map, SceneObject& object, const Source& src) {
  const TypeRegistry& registry = TypeRegistry::global();
  for (auto it = map.begin(); it != map.end(); ++it) {
    const YamlNode& key = it->first;
    if (!key.is_scalar()) {
      report(src, key.mark(), &object, "components: keys are Type or Type#2, got " + ValueReader::describe(key));
      continue;
    }
    const std::string& written = key.scalar();
    const auto hash = written.find('#');
    // For "Type#2" this is "Type" and the digits are "2". Without '#', find gives npos, substr
    // takes the whole key and index stays 1.
    const std::string type = written.substr(0, hash);
    int index = 1;
    if (hash != std::string::npos) {
      const std::string digits = written.substr(hash + 1);
      const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), index);
      // The digits must be used up entirely: "Type#2x" stops at 'x' and is refused, as are "Type#"
      // and "Type#0".
      if (r.ec != std::errc{} || r.ptr != digits.data() + digits.size() || index < 1) {
        report(src, key.mark(), &object, "components: '" + written + "' is not Type or Type#2");
        continue;
      }
    }
    if (!registry.find(type)) {
      report(src, key.mark(), &object, "unknown component type '" + type + "'");
      continue;
    }
    Component* found = nullptr;
    int seen = 0;
    for (Component* c : object.components()) {
      const TypeInfo* info = registry.info_of(*c);
      // is_a also accepts derived types, so a key may name a base type, and the number then runs
      // over its derived components too. seen rises for matches alone, because the type test comes
      // first.
      if (info && info->is_a(type) && ++seen == index) {
        found = c;
        break;
      }
    }
    if (!found) {
      // The loop ran to its end, so seen is the full number of matches and tells a missing type
      // from a number that is too high.
      report(src, key.mark(), &object,
             seen == 0 ? "no " + type + " component on this object"
                       : "no " + written + " component: this object has " + std::to_string(seen) + " " + type);
      continue;
    }
    // The fields are written with the found component's own type, not the one in the key, so a
    // base type's name still gives access to fields of the derived type.
    write_fields(*registry.info_of(*found), *found, "[" + written + "]", it->second,
                 ValueReader::mark_of(it->second, key), object, src);
  }
}

// Passes the Source's reader along with the place, so component fields in a grid template see the
// cell's placeholders too.
void SceneBuilder::write_fields(const TypeInfo& info, Component& component, const std::string& label,
                                const YamlNode& fields, const YamlMark& mark, SceneObject& object,
                                const Source& src) {
  const FieldWriter::Place place{src.file, object, component, label, src.values};
  writer_.write_component(place, info, fields, mark);
}

// The rename comes first, so later messages show the new path. Components may be given as a map or
// a list, and children are added to those the object has.
void SceneBuilder::apply_override(const KeyMap& keys, SceneObject& object, const Source& src, int depth) {
  if (keys.has("name")) {
    std::string name;
    if (read_name(keys, src, &object, name)) object.set_name(std::move(name));
  }
  apply_common(keys, object, src);
  apply_components(keys, object, src, true);
  build_items(keys.value("children"), keys.mark("children"), &object, src, depth + 1);
}

// Works in two passes, finding the targets and then changing them. Extra children added by one
// entry therefore cannot be named by another entry of the same map.
void SceneBuilder::apply_set(const YamlNode& set, const YamlMark& mark, SceneObject& root, const Source& src,
                             int depth, const char* inside) {
  if (ValueReader::is_null(set)) return;
  if (!set.is_map()) {
    report(src, mark, &root, "set: expected a map {path: {overrides}}, got " + ValueReader::describe(set));
    return;
  }
  // Every path is found before anything changes, so that a rename cannot hide a later path.
  std::vector<std::pair<SceneObject*, KeyMap>> targets;
  for (auto it = set.begin(); it != set.end(); ++it) {
    const YamlNode& key = it->first;
    std::string path, error;
    if (!src.values.text(key, path, error)) {
      report(src, key.mark(), &root, "set: keys are object paths, got " + ValueReader::describe(key));
      continue;
    }
    SceneObject* target = path == "." ? &root : root.find_path(path);
    // A path that leads out of root is treated as not found, so a `set:` cannot change objects
    // outside its own prefab or cell.
    if (target && target != &root && !target->is_descendant_of(root)) target = nullptr;
    if (!target) {
      report(src, key.mark(), &root, "set: '" + path + "' names no object in " + inside);
      continue;
    }
    const YamlNode& value = it->second;
    if (ValueReader::is_null(value)) continue;
    if (!value.is_map()) {
      report(src, ValueReader::mark_of(value, key), target,
             "set: expected a map of overrides, got " + ValueReader::describe(value));
      continue;
    }
    targets.emplace_back(
        target,
        KeyMap(value, {"name", "tag", "active", "position", "z", "scale", "rotation", "rect", "components", "children"},
               "an override"));
  }
  // Entries are applied in the order they are written, so if two paths lead to the same object,
  // the later one wins for a key they share.
  for (const auto& [target, keys] : targets) {
    report_problems(src, keys, target);
    apply_override(keys, *target, src, depth);
  }
}

}  // namespace engine
