/*
 * Supplies what a loader test needs around its YAML. A test calls register_test_types first, so
 * that the type names in its files are found in the global registry, then writes files through
 * TempContent and loads a scene, getting back either the scene or a list of error lines.
 * TempContent holds the folder, store, scene loader and engine together, with picture and
 * animation loaders already added. The order of the fields in the reflect functions shows up in
 * expected error texts, so changing a type here can break tables in the test files.
 */
#pragma once
// Small component and record types of the loader tests (registered under their own names, so the
// tests need none of the engine's real components), a test picture loader and a temporary content
// folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/data/asset_store.h"
#include "engine/data/type_registry.h"
#include "engine/data/yaml/animation_loaders.h"
#include "engine/data/yaml/scene_loader.h"
#include "engine/render/sprite.h"

namespace engine::loader_test {

enum class Align { Left, Center, Right };
// Keep the names in the order of the enumerators. The parameter has no name because its type alone
// selects the overload.
inline std::vector<std::string> enum_names(Align) { return {"left", "center", "right"}; }

struct Answer {
  std::string _text;
  bool _correct = false;
  int _points = 0;
  SceneObject* _marker = nullptr;
  static void reflect(TypeBuilder<Answer>& t) {
    // The value 1 passed for _points differs from the member initialiser 0, so a test can tell
    // which of the two an answer ended up with.
    t.field("_text", &Answer::_text).field("_correct", &Answer::_correct).field("_points", &Answer::_points, 1);
    t.field("_marker", &Answer::_marker);
  }
};

struct Question {
  std::string _text;
  std::vector<Answer> _answers;
  static void reflect(TypeBuilder<Question>& t) {
    t.field("_text", &Question::_text).field("_answers", &Question::_answers);
  }
};

// A record that holds lists of itself.
struct Branch {
  // A vector of the type still being defined is allowed since C++17, as long as the type is
  // complete before the vector's members are used.
  std::vector<Branch> _kids;
  static void reflect(TypeBuilder<Branch>& t) { t.field("_kids", &Branch::_kids); }
};

// A picture on a UI rect.
class Panel : public Component {
 public:
  AssetRef<Sprite> _sprite;
  Color _color;
  bool _raycast = true;
  static void reflect(TypeBuilder<Panel>& t) {
    t.field("_sprite", &Panel::_sprite).field("_color", &Panel::_color).field("_raycast", &Panel::_raycast);
  }
};

// A base that cannot be created, with a field its subclasses share.
class Widget : public Component {
 public:
  // Being pure virtual, this makes Widget abstract, which the "is abstract and cannot be added"
  // error case depends on.
  virtual int kind() const = 0;
  int _order = 0;
  static void reflect(TypeBuilder<Widget>& t) { t.field("_order", &Widget::_order); }
};

class Caption : public Widget {
 public:
  int kind() const override { return 1; }
  std::string _text;
  int _size = 0;
  Align _align = Align::Left;
  static void reflect(TypeBuilder<Caption>& t) {
    // The base comes first, so its _order leads the field list in messages: "Caption has _order,
    // _text, _size, _align".
    t.base<Widget>()
        .field("_text", &Caption::_text)
        .field("_size", &Caption::_size, 24)
        .field("_align", &Caption::_align);
  }
};

class Clicker : public Component {
 public:
  std::vector<PersistentCall> _onClick;
  bool _interactable = true;
  // Runs the loaded calls directly, so a test needs no input event to fire them.
  void click() const { invoke_calls(_onClick); }
  static void reflect(TypeBuilder<Clicker>& t) {
    t.field("_onClick", &Clicker::_onClick).field("_interactable", &Clicker::_interactable);
  }
};

// A controller whose operations buttons and events call.
class Hub : public Component {
 public:
  // Holds one entry per operation run, in call order, for tests to compare.
  std::vector<std::string> log;
  void Pause() { log.push_back("Pause"); }
  void SetLevel(int n) { log.push_back("SetLevel " + std::to_string(n)); }
  // std::to_string writes six decimals, so 1.5 is logged as "SetSpeed 1.500000".
  void SetSpeed(float s) { log.push_back("SetSpeed " + std::to_string(s)); }
  void Say(const std::string& s) { log.push_back("Say " + s); }
  static void reflect(TypeBuilder<Hub>& t) {
    // One operation for each argument kind: none, int, float and string. The error table for calls
    // relies on Pause taking nothing and SetLevel taking an int.
    t.op("Pause", &Hub::Pause).op("SetLevel", &Hub::SetLevel).op("SetSpeed", &Hub::SetSpeed).op("Say", &Hub::Say);
  }
};

// Every kind of field.
class Quiz : public Component {
 public:
  bool _shuffle = false;
  int _limit = 0;
  float _delay = 0;
  std::string _title;
  Vec2 _offset;
  Color _tint;
  Align _align = Align::Left;
  SceneObject* _panel = nullptr;
  Caption* _caption = nullptr;
  AssetRef<Sprite> _icon;
  AssetRef<AnimationClip> _clip;
  AssetRef<AnimatorController> _animator;
  PersistentCall _onDone;
  std::vector<Question> _questions;
  std::vector<int> _scores;
  std::vector<std::string> _tags;
  std::vector<SceneObject*> _targets;
  Answer _bonus;
  std::vector<Branch> _tree;
  // What the object references pointed at when the component first went live.
  std::string enabled_with;
  // A null _panel is recorded as "none", so a reference that was not yet filled in when the
  // component went live shows up in the text.
  void on_enable() override { enabled_with = _panel ? _panel->path() : "none"; }
  static void reflect(TypeBuilder<Quiz>& t) {
    t.field("_shuffle", &Quiz::_shuffle).field("_limit", &Quiz::_limit, 3).field("_delay", &Quiz::_delay, 0.5f);
    t.field("_title", &Quiz::_title, "Quiz").field("_offset", &Quiz::_offset).field("_tint", &Quiz::_tint);
    t.field("_align", &Quiz::_align).field("_panel", &Quiz::_panel).field("_caption", &Quiz::_caption);
    t.field("_icon", &Quiz::_icon).field("_clip", &Quiz::_clip).field("_animator", &Quiz::_animator);
    t.field("_onDone", &Quiz::_onDone).field("_questions", &Quiz::_questions).field("_scores", &Quiz::_scores);
    t.field("_tags", &Quiz::_tags).field("_targets", &Quiz::_targets).field("_bonus", &Quiz::_bonus);
    t.field("_tree", &Quiz::_tree);
  }
};

// Several suites call this, so it can run more than once in a process, and adding a name that is
// already there has to be harmless. Types stand after the ones they use, for example Answer before
// Question and Widget before Caption.
inline void register_test_types() {
  auto& r = TypeRegistry::global();
  r.add<Answer>("Answer");
  r.add<Question>("Question");
  r.add<Branch>("Branch");
  r.add<Panel>("Panel");
  r.add<Widget>("Widget");
  r.add<Caption>("Caption");
  r.add<Clicker>("Clicker");
  r.add<Hub>("Hub");
  r.add<Quiz>("Quiz");
}

// Any existing file under pictures/ is a 16 x 8 picture.
inline void add_test_picture_loader(AssetStore& store) {
  // The callback neither opens the file nor sets the error text, so the "missing picture" lines
  // that tests expect have to come from outside it.
  store.add_loader(
      Sprite::asset_kind,
      [](const std::filesystem::path&, const std::string& content_path, std::string&) -> std::shared_ptr<Asset> {
        return std::make_shared<Sprite>(content_path, 16, 8);
      });
}

// Binary mode keeps line endings and odd bytes as they are. A file that cannot be opened reads as
// an empty string.
inline std::string read_text(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fresh content folder under the system's temporary folder, removed afterwards, with a store and
// loader on it.
class TempContent {
 public:
  TempContent() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vetrik_loader_XXXXXX").string();
    // mkdtemp replaces the X's in place with a unique ending and creates the folder, so it needs a
    // writable buffer, and the pattern is a usable path only afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    base_ = pattern;
    // The content sits one level below the temporary folder, which leaves room for files that are
    // outside the content and still get removed with it.
    root_ = base_ / "content";
    std::filesystem::create_directories(root_);
    store.set_content_root(root_);
    add_test_picture_loader(store);
    add_animation_loaders(store);
  }
  ~TempContent() {
    // With an error code remove_all reports failure without throwing the filesystem_error that
    // would end the program if it left a destructor.
    std::error_code ec;
    std::filesystem::remove_all(base_, ec);
  }
  // A copy would name the same folder, and the first of the two to go would delete it under the
  // other.
  TempContent(const TempContent&) = delete;
  TempContent& operator=(const TempContent&) = delete;

  // The content folder, and the folder around it (outside the content).
  const std::filesystem::path& root() const { return root_; }
  const std::filesystem::path& outside() const { return base_; }

  void write(const std::string& content_path, const std::string& text) const { write_file(root_ / content_path, text); }
  static void write_file(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a test goes on to load the file.
    std::ofstream(file, std::ios::binary) << text;
  }

  std::unique_ptr<Scene> load(const std::string& file, std::vector<std::string>& errors) {
    return loader.load_scene(engine, file, errors);
  }

  // Must stay ahead of loader: members are initialised in the order they are declared, and loader
  // is built from the store.
  AssetStore store;
  SceneLoader loader{store};
  Engine engine;

 private:
  std::filesystem::path base_;
  std::filesystem::path root_;
};

// Ends every line with a newline, so an empty list gives "" and a missing last line still makes
// two texts differ.
inline std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

}  // namespace engine::loader_test
