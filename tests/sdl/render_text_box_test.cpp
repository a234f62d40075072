// Text laid out in the reference units stays inside its box at every window size: level 1's rules
// text in the rules panel's label, drawn offscreen by the real renderer at sizes from 640 x 360 to
// 3840 x 2160, plain and justified. No ink falls outside the label's rect or on its edge pixels, and
// every line ends where it ends at 1920 x 1080 (the same breaks, drawn to the same widths).
//
// The label is drawn on its own: in the panel a mask clips the text at the rect, and would hide
// the very ink this looks for.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "games/register_game_types.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "level/pravila_game_controller.h"
#include "level/text_justified.h"
#include "platform/host/engine_host.h"
#include "platform/sdl/sdl_renderer.h"
#include "tests/sdl/render_test_support.h"

namespace engine::test {
namespace {

constexpr const char* kLabel = "/LevelMainCanvas/PravilaGamePanel/PravilaGameImage/OpisaniePanel/ScrollPanel/Text";

// Where a line's ink lies, in units from the label's left edge.
struct LineInk {
  float left = 0, right = 0;
};

struct Drawn {
  std::string error;
  std::size_t lines = 0;
  int outside = 0;       // ink pixels outside the rect, or on its edge pixels
  std::string example;   // the first of them
  std::vector<LineInk> ink;
};

// Level 1's rules text in a label with the rules panel's settings, alone at the centre of a black
// window of the given size, white, sized to its text as the rules panel sizes it.
Drawn draw_rules(int width, int height, bool justified) {
  Drawn out;
  OffscreenCanvas canvas(width, height);
  if (!canvas.ok()) {
    out.error = canvas.error();
    return out;
  }
  vetrik::register_game_types();
  HostOptions options;
  options.content_root = VETRIK_CONTENT_DIR;
  options.fixed_step = 1.0f / 60.0f;
  options.default_font = VETRIK_DEFAULT_FONT;
  options.store_file = std::filesystem::temp_directory_path() / "vetrik-render-text-box-store.txt";
  EngineHost host(options);
  SdlRenderer renderer(canvas.renderer(), host.assets(), host.fonts());
  host.set_renderer(&renderer);

  std::vector<std::string> errors;
  const auto level = host.loader().load_scene(host.engine(), "scenes/level1.yaml", errors);
  const SceneObject* quiz = level ? level->find_path("/ViktorinaGame") : nullptr;
  const SceneObject* panel_label = level ? level->find_path(kLabel) : nullptr;
  const auto* rules = quiz ? quiz->get_component<vetrik::PravilaGameController>() : nullptr;
  const auto* real = panel_label ? panel_label->get_component<vetrik::TextJustified>() : nullptr;
  if (!rules || !real) {
    out.error = "level 1 has no quiz rules or no rules label";
    for (const std::string& e : errors) out.error += "\n" + e;
    host.set_renderer(nullptr);
    return out;
  }

  Scene& scene = host.engine().scenes().create_scene("text box");
  scene.create_object("MainCamera").add_component<Camera>().set_orthographic_size(540);
  SceneObject& o = scene.create_object("Label");
  o.set_rect_size({panel_label->rect_size().x, 100});
  auto& label = o.add_component<vetrik::TextJustified>();
  label.set_font(real->font());
  label.set_font_size(real->font_size());
  label.set_line_spacing(real->line_spacing());
  label.set_alignment(real->alignment());
  label.set_horizontal_wrap(real->horizontal_wrap());
  label.set_vertical_overflow(real->vertical_overflow());
  label.set_color(Color{1, 1, 1, 1});
  label.m_Justified = justified;
  label.set_text(rules->pravila_game().OpisaniePravil());
  o.set_rect_size({o.rect_size().x, label.preferred_height()});
  host.engine().step();

  const Frame f(canvas.renderer());
  const TextLayoutResult& l = label.layout();
  out.lines = l.lines.size();
  const Rect r = o.local_rect();
  const Vec2 top_left = Camera::default_world_to_screen({r.x, r.y + r.h}, f.size());
  const Vec2 bottom_right = Camera::default_world_to_screen({r.x + r.w, r.y}, f.size());
  const float scale = (bottom_right.x - top_left.x) / r.w;
  // Pixels wholly inside the rect; an edge pixel the rect cuts counts as outside.
  const int x0 = static_cast<int>(std::ceil(top_left.x)), x1 = static_cast<int>(std::floor(bottom_right.x));
  const int y0 = static_cast<int>(std::ceil(top_left.y)), y1 = static_cast<int>(std::floor(bottom_right.y));
  for (int y = 0; y < f.height(); ++y)
    for (int x = 0; x < f.width(); ++x)
      if (f.at(x, y) != 0 && (x < x0 || x >= x1 || y < y0 || y >= y1) && out.outside++ == 0)
        out.example = "(" + std::to_string(x) + ", " + std::to_string(y) + ") outside [" + std::to_string(x0) + ", " +
                      std::to_string(x1) + ") x [" + std::to_string(y0) + ", " + std::to_string(y1) + ")";
  // Each line's ink, read in the body of its glyphs, clear of the lines above and below.
  for (const TextLine& line : l.lines) {
    const int from = static_cast<int>(top_left.y + (line.position.y + 0.3f * l.line_height) * scale);
    const int to = static_cast<int>(top_left.y + (line.position.y + 0.8f * l.line_height) * scale);
    int left = f.width(), right = -1;
    for (int y = from; y < to; ++y)
      for (int x = 0; x < f.width(); ++x)
        if (brightness(f.at(x, y)) > 3 * 128) {
          left = std::min(left, x);
          right = std::max(right, x + 1);
        }
    out.ink.push_back({(static_cast<float>(left) - top_left.x) / scale, (static_cast<float>(right) - top_left.x) / scale});
  }
  if (!renderer.problems().empty()) out.error = renderer.problems().front();
  host.set_renderer(nullptr);
  return out;
}

TEST(TextBoxTest, RulesTextStaysInsideItsBoxWithTheSameLinesAtEveryWindowSize) {
  struct Size {
    int width, height;
  };
  const Size sizes[] = {{640, 360}, {800, 450}, {1280, 720}, {1366, 768}, {1920, 1080}, {2560, 1440}, {3840, 2160}};
  for (const bool justified : {false, true}) {
    const Drawn reference = draw_rules(1920, 1080, justified);
    ASSERT_TRUE(reference.error.empty()) << reference.error;
    ASSERT_GE(reference.lines, 3u) << "the rules take several lines";
    for (const Size& s : sizes) {
      SCOPED_TRACE(std::string(justified ? "justified" : "as in the panel") + " at " + std::to_string(s.width) + " x " +
                   std::to_string(s.height));
      const Drawn d = draw_rules(s.width, s.height, justified);
      ASSERT_TRUE(d.error.empty()) << d.error;
      EXPECT_EQ(d.outside, 0) << d.example;
      ASSERT_EQ(d.ink.size(), reference.ink.size());
      // A pixel of the window, and the rounding of the ink's edges, either side.
      const float tolerance = 1920.0f / static_cast<float>(s.width) + 1;
      for (std::size_t i = 0; i < d.ink.size(); ++i) {
        EXPECT_NEAR(d.ink[i].left, reference.ink[i].left, tolerance) << "line " << i;
        EXPECT_NEAR(d.ink[i].right, reference.ink[i].right, tolerance) << "line " << i;
      }
    }
  }
}

}  // namespace
}  // namespace engine::test
