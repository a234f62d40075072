#include "tools/maze/maze_picture.h"

#include <sstream>

namespace maze {

namespace {

constexpr const char* kOutline = "#2B3A55";
constexpr const char* kTunnel = "#FFF8E1";
constexpr float kTunnelWidth = 64;
constexpr float kOutlineWidth = 6;

// The layers from the top, each with its two tones; the last is always the porous rock that holds
// the gas in its pores, not a lake of gas.
struct Layer {
  const char* fill;
  const char* fleck;
};
constexpr Layer kLayers[] = {
    {"#8D6E63", "#A1887F"},  // soil
    {"#FFE082", "#FFCA28"},  // sand
    {"#BCAAA4", "#A1887F"},  // clay
    {"#90A4AE", "#B0BEC5"},  // rock
    {"#78909C", "#90A4AE"},  // hard rock
};
constexpr Layer kPorousRock{"#C8B08C", "#A68A64"};
constexpr const char* kGasInPore = "#8FD3FF";
constexpr const char* kPoreRim = "#1E88E5";
constexpr float kPoreStep = 46;

}  // namespace

std::string picture_svg(const Grid& g) {
  const Layout l;
  const float w = l.width(g);
  const float h = l.height(g);
  std::ostringstream s;
  s << "<!-- Made at build time by tools/maze from the maze's text: the rock layers and their tunnels. -->\n";
  s << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h << "\" viewBox=\"0 0 " << w
    << " " << h << "\">\n";
  // One band for each line of points, the boundaries half-way between them.
  for (int r = 0; r < g.rows; ++r) {
    const Layer& layer = r == g.rows - 1 ? kPorousRock : kLayers[r % (sizeof kLayers / sizeof kLayers[0])];
    const float top = r == 0 ? 0 : l.picture_y(r) - Layout::kStepY / 2;
    const float bottom = r == g.rows - 1 ? h : l.picture_y(r) + Layout::kStepY / 2;
    s << "  <rect x=\"0\" y=\"" << top << "\" width=\"" << w << "\" height=\"" << bottom - top << "\" fill=\""
      << layer.fill << "\"/>\n";
    if (r == g.rows - 1) {
      // The porous rock: its grains, and gas in the pores between them, rows staggered like a sponge's.
      int row = 0;
      for (float y = top + kPoreStep / 2; y < bottom; y += kPoreStep * 0.7f, ++row)
        for (float x = (row % 2 ? kPoreStep : kPoreStep / 2); x < w; x += kPoreStep) {
          s << "  <ellipse cx=\"" << x - kPoreStep / 2 << "\" cy=\"" << y << "\" rx=\"12\" ry=\"8\" fill=\"" << layer.fleck
            << "\"/>\n";
          s << "  <circle cx=\"" << x << "\" cy=\"" << y << "\" r=\"9\" fill=\"" << kGasInPore << "\" stroke=\"" << kPoreRim
            << "\" stroke-width=\"3\"/>\n";
        }
    } else {
      // Pebbles between the tunnels' lines, in the second tone.
      for (int c = 0; c + 1 < g.cols; c += 2) {
        const float x = l.picture_x(c) + Layout::kStepX / 2 + (r % 2) * Layout::kStepX;
        const float y = (top + bottom) / 2 + ((c / 2) % 2 ? 18 : -18);
        s << "  <ellipse cx=\"" << x << "\" cy=\"" << y << "\" rx=\"16\" ry=\"10\" fill=\"" << layer.fleck << "\"/>\n";
      }
    }
    if (r > 0)
      s << "  <line x1=\"0\" y1=\"" << top << "\" x2=\"" << w << "\" y2=\"" << top << "\" stroke=\"" << kOutline
        << "\" stroke-width=\"4\" opacity=\"0.35\"/>\n";
  }
  // The snow over the tundra at the top.
  s << "  <rect x=\"0\" y=\"0\" width=\"" << w << "\" height=\"22\" fill=\"#F4FAFF\"/>\n";
  s << "  <line x1=\"0\" y1=\"22\" x2=\"" << w << "\" y2=\"22\" stroke=\"#9CCC65\" stroke-width=\"8\"/>\n";
  // The tunnels: every outline first, then every inside, so that the joints run together.
  for (const float width : {kTunnelWidth + 2 * kOutlineWidth, kTunnelWidth}) {
    const char* colour = width > kTunnelWidth ? kOutline : kTunnel;
    s << "  <g stroke=\"" << colour << "\" stroke-width=\"" << width << "\" stroke-linecap=\"round\">\n";
    for (const Point& p : g.points) {
      if (p.way[2])
        s << "    <line x1=\"" << l.picture_x(p.col) << "\" y1=\"" << l.picture_y(p.row) << "\" x2=\""
          << l.picture_x(p.col + 1) << "\" y2=\"" << l.picture_y(p.row) << "\"/>\n";
      if (p.way[3])
        s << "    <line x1=\"" << l.picture_x(p.col) << "\" y1=\"" << l.picture_y(p.row) << "\" x2=\""
          << l.picture_x(p.col) << "\" y2=\"" << l.picture_y(p.row + 1) << "\"/>\n";
    }
    s << "  </g>\n";
  }
  // The exits: pockets of gas.
  for (const Point& p : g.points)
    if (p.kind == 'E')
      s << "  <circle cx=\"" << l.picture_x(p.col) << "\" cy=\"" << l.picture_y(p.row) << "\" r=\"44\" fill=\"#1E88E5\" stroke=\""
        << kOutline << "\" stroke-width=\"6\"/>\n"
        << "  <circle cx=\"" << l.picture_x(p.col) - 12 << "\" cy=\"" << l.picture_y(p.row) - 12
        << "\" r=\"12\" fill=\"#8FD3FF\"/>\n";
  s << "  <rect x=\"3\" y=\"3\" width=\"" << w - 6 << "\" height=\"" << h - 6 << "\" fill=\"none\" stroke=\""
    << kOutline << "\" stroke-width=\"6\"/>\n";
  s << "</svg>\n";
  return s.str();
}

}  // namespace maze
