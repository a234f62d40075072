// Broken scene and prefab files, each with the exact error lines it must produce; with any error no
// scene is created.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "loader_test_support.h"

namespace engine::loader_test {
namespace {

// A row is a miniature content folder and the complete report for it. Adding a case means adding a
// row; the test below has no branches for particular rows. Companion files such as prefabs and
// palette.yaml are listed in the same row, since nothing from another row is present when it runs.
struct BrokenCase {
  // Becomes the last part of the test's name, so it must be unique in the table and contain only
  // letters, digits and underscores.
  const char* name;
  // Content path -> text; the first file is the scene loaded.
  std::vector<std::pair<std::string, std::string>> files;
  // The complete list in the order of reporting, which is not simply top to bottom. Problems in
  // palette.yaml come before those of the scene. Unknown keys of a map come before problems in its
  // values. References to objects and calls come last, because they may point at objects written
  // further down: in UnresolvableReferences the empty path at 6:34 is reported while reading,
  // ahead of 5:19, which is looked up later. An error found while reading does not keep those
  // lookups from being reported.
  std::vector<std::string> expected;
};

// Makes googletest show the row's name for a failing parameter instead of its raw bytes; it must
// stay in the struct's namespace to be found.
std::ostream& operator<<(std::ostream& os, const BrokenCase& c) { return os << c.name; }

const BrokenCase kBroken[] = {
    {"MalformedYaml",
     {{"scenes/s.yaml", "scene: S\nobjects:\n  - name: A\n    position: [1, 2\n"}},
     {"scenes/s.yaml:5:1: did not find expected ',' or ']' (while parsing a flow sequence at line 4, column 15)"}},
    {"TwoDocuments",
     {{"scenes/s.yaml", "scene: S\n---\nscene: T\n"}},
     {"scenes/s.yaml:3:1: a content file holds one YAML document"}},
    {"EmptyFile",
     {{"scenes/s.yaml", ""}},
     {"scenes/s.yaml: a scene file is a map with 'scene' and 'objects', got nothing"}},
    {"UnknownKeys",
     {{"scenes/s.yaml", "scene: S\nlights: on\nobjects:\n  - name: A\n    positon: [1, 2]\n"}},
     {"scenes/s.yaml:2:1: unknown key 'lights' in a scene file (keys: scene, objects)",
      "scenes/s.yaml:5:5: /A: unknown key 'positon' in an object (keys: name, tag, active, position, z, scale, "
      "rotation, rect, components, children)"}},
    {"ObjectWithoutAName",
     {{"scenes/s.yaml", "objects:\n  - name: A\n    children:\n      - tag: x\n      - name: a/b\n"}},
     {"scenes/s.yaml:4:9: /A: an object needs a name",
      "scenes/s.yaml:5:15: /A: an object's name cannot contain '/': 'a/b'"}},
    {"UnknownComponentTypeAndField",
     {{"scenes/s.yaml",
       "objects:\n  - name: A\n    components:\n      - Sparkle: {}\n      - Answer: {}\n"
       "      - Widget: {}\n      - Caption: {_txt: hi, _text: [1]}\n"}},
     {"scenes/s.yaml:4:9: /A: unknown component type 'Sparkle'",
      "scenes/s.yaml:5:9: /A: 'Answer' is a record type, not a component",
      "scenes/s.yaml:6:9: /A: 'Widget' is abstract and cannot be added",
      "scenes/s.yaml:7:19: /A [Caption]._txt: unknown field (Caption has _order, _text, _size, _align)",
      "scenes/s.yaml:7:36: /A [Caption]._text: expected a string, got a list"}},
    {"WrongValueTypes",
     {{"scenes/s.yaml", R"(objects:
  - name: A
    active: yes
    scale: [1]
    components:
      - Quiz:
          _shuffle: 1
          _limit: 2.5
          _delay: fast
          _offset: [1, x]
          _tint: [1, 2, 0]
          _title: {a: 1}
      - Panel: {_color: "#12345G"}
      - Panel:
          _color: #FF0000
)"}},
     {"scenes/s.yaml:3:13: /A: active: expected true or false, got 'yes'",
      "scenes/s.yaml:4:12: /A: scale: expected [x, y], got a list",
      "scenes/s.yaml:7:21: /A [Quiz]._shuffle: expected true or false, got '1'",
      "scenes/s.yaml:8:19: /A [Quiz]._limit: expected an integer, got '2.5'",
      "scenes/s.yaml:9:19: /A [Quiz]._delay: expected a number, got 'fast'",
      "scenes/s.yaml:10:20: /A [Quiz]._offset: expected [x, y], got a list",
      "scenes/s.yaml:11:18: /A [Quiz]._tint: colour channel 2 is outside 0..1",
      "scenes/s.yaml:12:19: /A [Quiz]._title: expected a string, got a map",
      "scenes/s.yaml:13:25: /A [Panel]._color: expected a colour [r, g, b, a] (0..1), \"#RRGGBB\" / "
      "\"#RRGGBBAA\" or a palette name, got '#12345G'",
      "scenes/s.yaml:15:11: /A [Panel#2]._color: expected a colour [r, g, b, a] (0..1), \"#RRGGBB\" / "
      "\"#RRGGBBAA\" or a palette name, got nothing (a '#' colour must be in quotes)"}},
    {"ColourNamesThePaletteDoesNotHave",
     {{"scenes/s.yaml", R"(objects:
  - name: A
    components:
      - Panel: {_color: inky}
  - prefab: prefabs/p.yaml
    set: {C: {components: {Panel: {_color: Ink}}}}
)"},
      {"prefabs/p.yaml", "object:\n  name: P\n  children:\n    - name: C\n      components: [{Panel: {}}]\n"},
      {"palette.yaml", "ink: \"#2B3A55\"\nwhite: \"#FFFFFF\"\n"}},
     {"scenes/s.yaml:4:25: /A [Panel]._color: 'inky' is not in the palette (palette.yaml: ink, white)",
      "scenes/s.yaml:6:44: /P/C [Panel]._color: 'Ink' is not in the palette (palette.yaml: ink, white)"}},
    {"ColourNameWithoutAPalette",
     {{"scenes/s.yaml", "objects:\n  - name: A\n    components: [{Panel: {_color: ink}}]\n"}},
     {"scenes/s.yaml:3:35: /A [Panel]._color: 'ink' is not in the palette (there is no palette.yaml)"}},
    // The entries that read are kept; a colour may name only one written above it.
    {"PaletteEntriesThatAreNotColours",
     {{"scenes/s.yaml",
       "objects:\n  - name: A\n    components: [{Panel: {_color: ink}}, {Panel: {_color: wash}}, "
       "{Panel: {_color: shade}}]\n"},
      {"palette.yaml",
       "ink: \"#2B3A55\"\nDark Blue: \"#102040\"\n2nd: [0, 0, 0]\nink: \"#000000\"\npaper: \"#FFFFF\"\n"
       "shade: wash\nwash: [0, 0, 1]\n"}},
     {"palette.yaml:2:1: 'Dark Blue' is not a colour name (letters, digits and '_', starting with a letter)",
      "palette.yaml:3:1: '2nd' is not a colour name (letters, digits and '_', starting with a letter)",
      "palette.yaml:4:1: 'ink' written twice",
      "palette.yaml:5:8: paper: expected a colour [r, g, b, a] (0..1), \"#RRGGBB\" / \"#RRGGBBAA\" or a palette "
      "name, got '#FFFFF'",
      "palette.yaml:6:8: shade: 'wash' is not in the palette (palette.yaml: ink)",
      "scenes/s.yaml:3:84: /A [Panel#3]._color: 'shade' is not in the palette (palette.yaml: ink, wash)"}},
    {"APaletteThatIsNotAMap",
     {{"scenes/s.yaml", "objects:\n  - name: A\n    components: [{Panel: {_color: ink}}]\n"},
      {"palette.yaml", "- ink\n"}},
     {"palette.yaml:1:1: a palette is a map of colour names to colours, got a list",
      "scenes/s.yaml:3:35: /A [Panel]._color: 'ink' is not in the palette (palette.yaml names no colours)"}},
    // Every load reads the palette, whether it names a colour or not.
    {"AMalformedPaletteFailsEveryLoad",
     {{"scenes/s.yaml", "objects:\n  - name: A\n"}, {"palette.yaml", "ink: [1, 0\n"}},
     {"palette.yaml:2:1: did not find expected ',' or ']' (while parsing a flow sequence at line 1, column 6)"}},
    {"BadEnumName",
     {{"scenes/s.yaml", "objects:\n  - name: A\n    components: [{Caption: {_align: middle}}]\n"}},
     {"scenes/s.yaml:3:37: /A [Caption]._align: unknown value 'middle' (one of: left, center, right)"}},
    {"UnresolvableReferences",
     {{"scenes/s.yaml", R"(objects:
  - name: A
    components:
      - Quiz:
          _panel: /B/Nope
          _targets: [B, ../../X, ""]
          _questions: [{_answers: [{}, {_marker: Ghost}]}]
  - name: B
)"}},
     {"scenes/s.yaml:6:34: /A [Quiz]._targets[2]: empty object path (write null for none)",
      "scenes/s.yaml:5:19: /A [Quiz]._panel: no object at '/B/Nope'",
      "scenes/s.yaml:6:22: /A [Quiz]._targets[0]: no object at 'B' (relative to /A)",
      "scenes/s.yaml:6:25: /A [Quiz]._targets[1]: no object at '../../X' (relative to /A)",
      "scenes/s.yaml:7:50: /A [Quiz]._questions[0]._answers[1]._marker: no object at 'Ghost' (relative to /A)"}},
    {"ComponentReferenceToAnObjectWithoutIt",
     {{"scenes/s.yaml", "objects:\n  - name: A\n    components: [{Quiz: {_caption: /B}}]\n  - name: B\n"}},
     {"scenes/s.yaml:3:36: /A [Quiz]._caption: object /B has no Caption component"}},
    {"BadCalls",
     {{"scenes/s.yaml", R"(objects:
  - name: Hub
    components: [{Hub: }]
  - name: A
    components:
      - Clicker:
          _onClick:
            - {target: /Hub, call: Hub.Jump}
            - {target: /Hub, call: SetLevel, arg: one}
            - {target: /Hub, call: Pause, arg: 1}
            - {target: /Hub, call: Quiz.Start}
            - {target: /Nowhere, call: Pause}
            - {call: Pause, when: now}
            - /Hub
)"}},
     {"scenes/s.yaml:13:29: /A [Clicker]._onClick[5]: unknown key 'when' in a call (keys: target, call, arg)",
      "scenes/s.yaml:13:15: /A [Clicker]._onClick[5]: a call needs a target",
      "scenes/s.yaml:14:15: /A [Clicker]._onClick[6]: expected a call {target: path, call: Type.Operation, arg: "
      "value}, got '/Hub'",
      "scenes/s.yaml:8:36: /A [Clicker]._onClick[0]: cannot call Hub.Jump: no component of /Hub has the operation "
      "Jump",
      "scenes/s.yaml:9:36: /A [Clicker]._onClick[1]: cannot call SetLevel: Hub.SetLevel takes an int, not a string",
      "scenes/s.yaml:10:36: /A [Clicker]._onClick[2]: cannot call Pause: Hub.Pause takes no argument, not an int",
      "scenes/s.yaml:11:36: /A [Clicker]._onClick[3]: cannot call Quiz.Start: object /Hub has no Quiz component",
      "scenes/s.yaml:12:24: /A [Clicker]._onClick[4]: no object at '/Nowhere'"}},
    {"MissingAndEscapingAssets",
     {{"scenes/s.yaml", R"(objects:
  - name: A
    components:
      - Panel: {_sprite: pictures/none.svg}
      - Quiz: {_icon: ../secret.svg, _clip: /etc/clip.yaml, _animator: animators/none.yaml}
)"}},
     {"scenes/s.yaml:4:26: /A [Panel]._sprite: missing picture 'pictures/none.svg'",
      "scenes/s.yaml:5:23: /A [Quiz]._icon: asset path '../secret.svg' leaves the content folder",
      "scenes/s.yaml:5:45: /A [Quiz]._clip: asset path '/etc/clip.yaml' must be relative to the content folder",
      "scenes/s.yaml:5:72: /A [Quiz]._animator: missing animator 'animators/none.yaml'"}},
    {"PrefabNotFoundOrLeavingTheContentFolder",
     {{"scenes/s.yaml", "objects:\n  - prefab: prefabs/none.yaml\n    name: P\n  - prefab: ../p.yaml\n"}},
     {"scenes/s.yaml:2:13: /P: prefab 'prefabs/none.yaml' not found",
      "scenes/s.yaml:4:13: prefab: asset path '../p.yaml' leaves the content folder"}},
    {"PrefabCycle",
     {{"scenes/s.yaml", "objects:\n  - prefab: prefabs/a.yaml\n"},
      {"prefabs/a.yaml", "object:\n  name: A\n  children:\n    - prefab: prefabs/b.yaml\n"},
      {"prefabs/b.yaml", "object:\n  name: B\n  children:\n    - prefab: prefabs/a.yaml\n"}},
     {"prefabs/b.yaml:4:15: /A/B: prefab cycle: prefabs/a.yaml -> prefabs/b.yaml -> prefabs/a.yaml"}},
    {"PrefabInstancingItself",
     {{"scenes/s.yaml", "objects:\n  - prefab: prefabs/a.yaml\n"},
      {"prefabs/a.yaml", "object:\n  prefab: prefabs/a.yaml\n"}},
     {"prefabs/a.yaml:2:11: prefab cycle: prefabs/a.yaml -> prefabs/a.yaml"}},
    {"ErrorsInsideAPrefabNameTheSceneObjects",
     {{"scenes/s.yaml", "objects:\n  - name: Root\n    children:\n      - prefab: prefabs/p.yaml\n        name: Pp\n"},
      {"prefabs/p.yaml",
       "object:\n  name: P\n  children:\n    - name: C\n      components: [{Caption: {_size: big}}]\n"}},
     {"prefabs/p.yaml:5:38: /Root/Pp/C [Caption]._size: expected an integer, got 'big'"}},
    {"BadPrefabFiles",
     {{"scenes/s.yaml",
       "objects:\n  - prefab: prefabs/a.yaml\n  - prefab: prefabs/b.yaml\n  - prefab: prefabs/a.yaml\n"},
      {"prefabs/a.yaml", "objects: []\n"},
      {"prefabs/b.yaml", "object: {name: [}\n"}},
     {"prefabs/a.yaml:1:1: unknown key 'objects' in a prefab file (keys: object)",
      "prefabs/a.yaml:1:1: a prefab file needs 'object:'", "prefabs/b.yaml:1:17: did not find expected node content"}},
    {"SetPathsNamingNoObject",
     {{"scenes/s.yaml", R"(objects:
  - prefab: prefabs/p.yaml
    set:
      C/Nope: {active: false}
      ..: {active: false}
      C: {components: {Caption#2: {_size: 1}, Panel: {}, Caption: {_nope: 1}}, colour: red}
)"},
      {"prefabs/p.yaml", "object:\n  name: P\n  children:\n    - name: C\n      components: [{Caption: {}}]\n"}},
     {"scenes/s.yaml:4:7: /P: set: 'C/Nope' names no object in the prefab",
      "scenes/s.yaml:5:7: /P: set: '..' names no object in the prefab",
      "scenes/s.yaml:6:80: /P/C: unknown key 'colour' in an override (keys: name, tag, active, position, z, scale, "
      "rotation, rect, components, children)",
      "scenes/s.yaml:6:24: /P/C: no Caption#2 component: this object has 1 Caption",
      "scenes/s.yaml:6:47: /P/C: no Panel component on this object",
      "scenes/s.yaml:6:68: /P/C [Caption]._nope: unknown field (Caption has _order, _text, _size, _align)"}},
    {"BadGrids",
     {{"scenes/s.yaml", R"(objects:
  - grid: {rows: 0, columns: -2, template: {name: X}}
  - grid: {rows: 2, columns: 2, cells: [{}, {}, {}, {}, {}], template: {name: X}}
  - grid: {rows: 1000, columns: 1000, template: {name: X}}
  - grid: {rows: 1, columns: 1}
  - grid: {rows: 1, columns: 2, name: "C{col}", template: {name: T, colour: red}, cells: [{nme: Y}]}
)"}},
     {"scenes/s.yaml:2:18: grid rows must be positive, got 0",
      "scenes/s.yaml:2:30: grid columns must be positive, got -2",
      "scenes/s.yaml:3:40: grid cells: 5 entries for 4 cells",
      "scenes/s.yaml:4:11: a grid of 1000 x 1000 cells is larger than 10000",
      "scenes/s.yaml:5:11: a grid needs a 'template'",
      "scenes/s.yaml:6:69: /C0: unknown key 'colour' in an object (keys: name, tag, active, position, z, scale, "
      "rotation, rect, components, children)",
      "scenes/s.yaml:6:92: /C0: unknown key 'nme' in a grid cell (keys: name, tag, active, position, z, scale, "
      "rotation, rect, components, set, children)"}},
    {"ComponentsWrittenWrongly",
     {{"scenes/s.yaml", R"(objects:
  - name: A
    components: {Caption: {}}
  - name: B
    components: [Caption, {Caption: {}, Panel: {}}, {Caption: 3}]
)"}},
     {"scenes/s.yaml:3:17: /A: components: expected a list of {Type: {fields}} to add, got a map",
      "scenes/s.yaml:5:18: /B: a component is a one-key map {Type: {fields}}, got 'Caption'",
      "scenes/s.yaml:5:27: /B: a component is a one-key map {Type: {fields}}, got a map",
      "scenes/s.yaml:5:63: /B [Caption]: expected a map of Caption fields, got '3'"}},
    {"DuplicateKeys",
     {{"scenes/s.yaml", "objects:\n  - name: A\n    name: B\n    components: [{Caption: {_size: 1, _size: 2}}]\n"}},
     {"scenes/s.yaml:3:5: /A: 'name' written twice", "scenes/s.yaml:4:39: /A [Caption]._size: field written twice"}},
    {"ShapesThatAreNotObjects",
     {{"scenes/s.yaml", R"(scene: [1]
objects:
  - prefab: prefabs/g.yaml
  - grid: {rows: 1, columns: 1, name: "a/{col}", template: {name: X}}
  - grid: {rows: 1, columns: 1, template: {grid: {}}}
  - name: Y
    children: {name: Z}
  - 42
)"},
      {"prefabs/g.yaml", "object: {grid: {rows: 1}}\n"}},
     {"scenes/s.yaml:1:8: scene: expected a string, got a list",
      "prefabs/g.yaml:1:9: a grid makes many objects; one object is expected here",
      "scenes/s.yaml:4:39: an object's name cannot contain '/': 'a/0'",
      "scenes/s.yaml:5:43: a grid makes many objects; one object is expected here",
      "scenes/s.yaml:7:15: /Y: expected a list of objects, got a map",
      "scenes/s.yaml:8:5: expected an object (a map with name, components, children...), got '42'"}},
    {"SeveralProblemsInOneFileAreAllReported",
     {{"scenes/s.yaml", R"(scene: Many
objects:
  - name: Canvas
    rect: {size: [10, 10], anchor: [0, 0]}
    components:
      - Quiz:
          _questions:
            - {_text: one}
            - {_text: two, _answers: [{_text: a}, {_text: b, _correct: maybe}]}
            - {_text: 3, _hint: x}
          _align: up
      - Glow: {}
    children:
      - name: Panel
        z: deep
        components: [{Panel: {_sprite: pictures/gone.svg}}]
      - prefab: prefabs/gone.yaml
  - grid: {rows: 1, columns: 0, template: {name: X}}
)"}},
     {"scenes/s.yaml:4:28: /Canvas: unknown key 'anchor' in a rect (keys: size, pivot)",
      "scenes/s.yaml:9:72: /Canvas [Quiz]._questions[1]._answers[1]._correct: expected true or false, got 'maybe'",
      "scenes/s.yaml:10:26: /Canvas [Quiz]._questions[2]._hint: unknown field (Question has _text, _answers)",
      "scenes/s.yaml:11:19: /Canvas [Quiz]._align: unknown value 'up' (one of: left, center, right)",
      "scenes/s.yaml:12:9: /Canvas: unknown component type 'Glow'",
      "scenes/s.yaml:15:12: /Canvas/Panel: z: expected a number, got 'deep'",
      "scenes/s.yaml:16:40: /Canvas/Panel [Panel]._sprite: missing picture 'pictures/gone.svg'",
      "scenes/s.yaml:17:17: /Canvas: prefab 'prefabs/gone.yaml' not found",
      "scenes/s.yaml:18:30: grid columns must be positive, got 0"}},
};

// Runs the table with one test per row, so a broken row fails under its own name and the others
// still run. The fixture keeps no folder or loader between rows; the test body makes its own.
struct BrokenFiles : ::testing::TestWithParam<BrokenCase> {
  // Runs once before the first row. The YAML names types such as Quiz and Panel, and without
  // registration every component would be reported as an unknown type instead of giving the
  // expected line.
  static void SetUpTestSuite() { register_test_types(); }
};

// Checks the promise that loading is all or nothing. Reading goes on after a problem, so one load
// can list many, as the row with several problems in one file shows, but a single line is enough
// to withhold the scene. Problems in the YAML syntax are different: the file that has them gives
// that one line and nothing else.
TEST_P(BrokenFiles, ReportExactlyTheseLinesAndCreateNoScene) {
  // A reference is enough, because googletest keeps the parameter alive while the test runs.
  const BrokenCase& c = GetParam();
  // The folder must be new for each row. Rows reuse names such as scenes/s.yaml and
  // prefabs/a.yaml, and a palette.yaml left over from another row would be read by this load as
  // well; a malformed one fails every load, even of a scene that uses no colours.
  TempContent content;
  // All files are written before loading starts, because the scene pulls in prefabs, the palette
  // and other assets by path during the load. Their order in the row does not matter here, apart
  // from the first being the one that is loaded.
  for (const auto& [path, text] : c.files) content.write(path, text);
  // Starts empty for each row, so the lines compared below come from this one load.
  std::vector<std::string> errors;
  // The first entry has to be the scene, and a row without files would make front() undefined.
  // Broken prefabs are reached through it, and object paths in their errors follow the scene: a
  // prefab P placed as Pp under Root reports /Root/Pp/C. A bad file used twice is reported once,
  // as BadPrefabFiles shows with prefabs/a.yaml. Likewise the bad template key in BadGrids is
  // listed for /C0 and not again for the second cell of that grid.
  auto scene = content.load(c.files.front().first, errors);
  // An expect, so that the lines are still compared and shown when a scene was built by mistake.
  EXPECT_EQ(scene, nullptr);
  // Joining both lists makes this an exact comparison: an extra line, a missing one, a changed
  // word or a different order fails the row. googletest can then show the mismatch as a difference
  // between two multi-line texts, which is easier to read than two printed vectors.
  EXPECT_EQ(joined(errors), joined(c.expected));
}

// Without the name generator the tests would be numbered 0, 1, 2 and so on, and inserting a row
// would shift the numbers of those after it. The lambda turns the C string into the std::string
// that googletest expects.
INSTANTIATE_TEST_SUITE_P(Table, BrokenFiles, ::testing::ValuesIn(kBroken),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace engine::loader_test
