// Registration tables: fields by member pointer with defaults, inherited tables, operations by name.
#include "engine/data/type_registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/data/asset_store.h"

namespace engine {
namespace {

enum class Side { Left, Right };
// The argument's value is ignored and its type alone selects this overload. The order must follow
// the enumerators, since a name's position stands for its value: index 1 is Right.
std::vector<std::string> enum_names(Side) { return {"Left", "Right"}; }

// A record rather than a component: it has no Component base and serves as the element type of
// Quiz's list.
struct Answer {
  std::string _text;
  bool _estPrav = false;
  static void reflect(TypeBuilder<Answer>& t) { t.field("_text", &Answer::_text).field("_estPrav", &Answer::_estPrav); }
};

// Has two different defaults for _limit, 3 in the class and 5 in the table, so a test can tell
// which one was applied.
class BaseGame : public Component {
 public:
  int _limit = 3;
  std::vector<std::string> log;
  // Registered once, here in the base. A call through a pointer to a virtual member still
  // dispatches, so on a Quiz it logs "quiz restart".
  virtual void Restart() { log.push_back("base restart"); }
  void Count(int n) { log.push_back("count " + std::to_string(n)); }
  static void reflect(TypeBuilder<BaseGame>& t) {
    t.field("_limit", &BaseGame::_limit, 5).op("Restart", &BaseGame::Restart).op("Count", &BaseGame::Count);
  }
};

// Adds its own fields and operations to those of BaseGame. _speed is left out of the table, so by
// name it can be changed only through the Speed operation.
class Quiz : public BaseGame {
 public:
  std::vector<Answer> _answers;
  Side _side = Side::Left;
  SceneObject* _panel = nullptr;
  float _speed = 1;
  void Restart() override { log.push_back("quiz restart"); }
  void Speed(float s) { _speed = s; }
  void Say(const std::string& s) { log.push_back("say " + s); }
  static void reflect(TypeBuilder<Quiz>& t) {
    t.base<BaseGame>()
        .field("_answers", &Quiz::_answers)
        .field("_side", &Quiz::_side)
        .field("_panel", &Quiz::_panel)
        .op("Speed", &Quiz::Speed)
        .op("Say", &Quiz::Say);
  }
};

// Registers the types once for the whole suite. The registry is global, so they stay registered
// for later tests too.
struct Registered : ::testing::Test {
  static void SetUpTestSuite() {
    auto& r = TypeRegistry::global();
    r.add<Answer>("TestAnswer");
    // Must come before Quiz, because a type whose base is still unknown is refused.
    r.add<BaseGame>("TestBaseGame");
    r.add<Quiz>("TestQuiz");
  }
};

TEST_F(Registered, TablesDescribeFieldsAndInheritBaseOnes) {
  const TypeInfo* q = TypeRegistry::global().find("TestQuiz");
  ASSERT_NE(q, nullptr);
  EXPECT_TRUE(q->is_component);
  EXPECT_TRUE(q->is_a("TestBaseGame"));
  ASSERT_NE(q->field("_limit"), nullptr);
  EXPECT_EQ(q->field("_answers")->type->kind, FieldKind::List);
  EXPECT_EQ(q->field("_answers")->type->element->kind, FieldKind::Record);
  EXPECT_EQ(q->field("_side")->type->enum_names, (std::vector<std::string>{"Left", "Right"}));
  EXPECT_EQ(q->field("_panel")->type->kind, FieldKind::ObjectRef);
  EXPECT_EQ(q->field("nope"), nullptr);
  // The C++ type is a second key to the same entry, needed where only a type_index is at hand, as
  // with list elements.
  EXPECT_EQ(TypeRegistry::global().find(std::type_index(typeid(Answer)))->name, "TestAnswer");
}

// Kept apart from the fixture's types, because the test below needs a base that nothing has
// registered yet.
class Orphan : public Component {
 public:
  static void reflect(TypeBuilder<Orphan>&) {}
};
class OrphanChild : public Orphan {
 public:
  static void reflect(TypeBuilder<OrphanChild>& t) { t.base<Orphan>(); }
};

// Registered before its base, a type would load with none of the base's fields; it is refused and
// leaves nothing half-registered, so registering in the right order afterwards works.
TEST(TypeRegistryTest, ABaseNotYetRegisteredFailsLoudly) {
  auto& r = TypeRegistry::global();
  try {
    r.add<OrphanChild>("TestOrphanChild");
    // Reached only when add() does not throw, so a silent success also fails the test.
    FAIL() << "expected std::logic_error";
  } catch (const std::logic_error& e) {
    // Only this part of the message is compared, so the wording around it may change.
    EXPECT_NE(std::string(e.what()).find("TestOrphanChild inherits from engine::(anonymous namespace)::Orphan"),
              std::string::npos)
        << e.what();
  }
  EXPECT_EQ(r.find("TestOrphanChild"), nullptr);
  r.add<Orphan>("TestOrphan");
  r.add<OrphanChild>("TestOrphanChild");
  ASSERT_NE(r.find("TestOrphanChild"), nullptr);
  EXPECT_TRUE(r.find("TestOrphanChild")->is_a("TestOrphan"));
}

// Works as a loader would: create by table, find each field by name, then write through its
// address. The C++ members are read only to confirm the result.
TEST_F(Registered, InstantiateAppliesDefaultsAndFieldsWriteThroughAddresses) {
  const TypeInfo* q = TypeRegistry::global().find("TestQuiz");
  auto c = q->instantiate();
  auto* quiz = dynamic_cast<Quiz*>(c.get());
  ASSERT_NE(quiz, nullptr);
  EXPECT_EQ(quiz->_limit, 5);  // the table's default, inherited through the base
  void* self = q->self(c.get());
  const FieldInfo* answers = q->field("_answers");
  void* list = answers->address(self);
  // Has to come before at(list, 1), since index 1 exists only once the list holds two elements.
  answers->type->resize(list, 2);
  const TypeInfo* a = TypeRegistry::global().find(answers->type->element->type);
  *static_cast<std::string*>(a->field("_text")->address(answers->type->at(list, 1))) = "метан";
  EXPECT_EQ(quiz->_answers[1]._text, "метан");
  q->field("_side")->type->set_enum(q->field("_side")->address(self), 1);
  EXPECT_EQ(quiz->_side, Side::Right);
  *static_cast<int*>(q->field("_limit")->address(self)) = 9;
  EXPECT_EQ(quiz->_limit, 9);
}

// send_operation returns how many components were called. "Restart" reaches both and
// "TestQuiz.Restart" only the quiz, so the quiz logs two restarts and the base one. Arguments may
// convert from int to float, but not from int to string: that call returns 0 and adds nothing to
// the log.
TEST_F(Registered, OperationsAreCalledByNameWithTheirArguments) {
  Engine e;
  Scene& s = e.scenes().create_scene("t");
  SceneObject& o = s.create_object("O");
  auto& quiz = o.add_component<Quiz>();
  auto& base = o.add_component<BaseGame>();
  EXPECT_EQ(send_operation(o, "Restart"), 2);  // a bare name reaches every component that has it
  EXPECT_EQ(send_operation(o, "TestQuiz.Restart"), 1);
  EXPECT_EQ(send_operation(o, "TestBaseGame.Count", 4), 2);  // the quiz is a TestBaseGame too
  EXPECT_EQ(send_operation(o, "Speed", 2), 1);               // an int where a float is expected
  EXPECT_EQ(quiz._speed, 2.0f);
  EXPECT_EQ(send_operation(o, "Say", std::string("привет")), 1);
  EXPECT_EQ(send_operation(o, "Say", 3), 0);  // wrong argument: not called
  EXPECT_EQ(send_operation(o, "Missing"), 0);
  EXPECT_EQ(quiz.log, (std::vector<std::string>{"quiz restart", "quiz restart", "count 4", "say привет"}));
  EXPECT_EQ(base.log, (std::vector<std::string>{"base restart", "count 4"}));
}

// Three refusals with distinct reasons: the argument has the wrong type, the component named
// before the dot is absent, or no component has the operation.
TEST_F(Registered, CanCallExplainsWhy) {
  Engine e;
  Scene& s = e.scenes().create_scene("t");
  SceneObject& o = s.create_object("O");
  o.add_component<Quiz>();
  std::string why;
  EXPECT_TRUE(can_call(o, "TestQuiz.Say", std::string("x"), &why));
  EXPECT_FALSE(can_call(o, "TestQuiz.Say", 1, &why));
  EXPECT_EQ(why, "TestQuiz.Say takes a string, not an int");
  EXPECT_FALSE(can_call(o, "Other.Say", {}, &why));
  EXPECT_EQ(why, "object /O has no Other component");
  EXPECT_FALSE(can_call(o, "Fly", {}, &why));
  EXPECT_EQ(why, "no component of /O has the operation Fly");
}

// Calls run in list order, and a dead or null target is passed over without stopping the rest, so
// call 4 still arrives after 2 and 3 are skipped.
TEST_F(Registered, PersistentCallsSkipDeadTargets) {
  Engine e;
  Scene& s = e.scenes().create_scene("t");
  SceneObject& o = s.create_object("O");
  auto& quiz = o.add_component<Quiz>();
  SceneObject& gone = s.create_object("Gone");
  gone.add_component<Quiz>();
  // No engine step follows, so the calls meet an object that is destroyed but still referred to.
  gone.destroy();
  invoke_calls({{&o, "Count", 1}, {&gone, "Count", 2}, {nullptr, "Count", 3}, {&o, "Count", 4}});
  EXPECT_EQ(quiz.log, (std::vector<std::string>{"count 1", "count 4"}));
}

class TextAsset : public Asset {
 public:
  // Equals the kind the loader is registered under below, as get<TextAsset>() is given only a
  // path.
  static constexpr const char* asset_kind = "text";
  std::string body;
};

TEST(AssetStoreTest, LoadsOnceAndKeepsPathsInsideTheContentFolder) {
  namespace fs = std::filesystem;
  // The process id keeps test runs going on at the same time out of each other's folders.
  const fs::path root = fs::temp_directory_path() / ("vetrik_assets_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "content" / "texts");
  std::ofstream(root / "content" / "texts" / "a.txt") << "газ";
  std::ofstream(root / "secret.txt") << "outside";
  // The link's own path lies inside the content folder and only its target is outside, so
  // comparing path text would not catch it.
  fs::create_symlink(root / "secret.txt", root / "content" / "texts" / "link.txt");
  AssetStore store(root / "content");
  int loads = 0;
  // Counts its runs, so the test can tell a cached asset from a second read of the file.
  store.add_loader("text", [&loads](const fs::path& file, const std::string&, std::string&) {
    ++loads;
    auto t = std::make_shared<TextAsset>();
    std::ifstream(file) >> t->body;
    return t;
  });
  std::string error;
  auto a = store.load("text", "texts/a.txt", error);
  ASSERT_NE(a, nullptr) << error;
  EXPECT_EQ(a->path(), "texts/a.txt");
  EXPECT_EQ(store.get<TextAsset>("texts/a.txt")->body, "газ");
  // load() and get() were both asked for the same path, yet the loader ran once.
  EXPECT_EQ(loads, 1);

  // The second path starts inside the content folder and then climbs out: texts/.. is content
  // itself, and the next .. leaves it.
  const struct { const char* path; const char* error; } bad[] = {
      {"../secret.txt", "asset path '../secret.txt' leaves the content folder"},
      {"texts/../../secret.txt", "asset path 'texts/../../secret.txt' leaves the content folder"},
      {"/etc/passwd", "asset path '/etc/passwd' must be relative to the content folder"},
      {"texts/link.txt", "asset path 'texts/link.txt' leaves the content folder"},
      {"texts/none.txt", "missing text 'texts/none.txt'"},
      {"", "empty asset path"},
  };
  for (const auto& c : bad) {
    // Cleared for each case, so a message left by the previous one cannot satisfy the comparison.
    error.clear();
    EXPECT_EQ(store.load("text", c.path, error), nullptr) << c.path;
    EXPECT_EQ(error, c.error);
  }
  error.clear();
  // The file exists and is already loaded as text, so the refusal comes from the kind alone.
  EXPECT_EQ(store.load("sound", "texts/a.txt", error), nullptr);
  EXPECT_EQ(error, "no loader for assets of kind 'sound'");
  fs::remove_all(root);
}

}  // namespace
}  // namespace engine
