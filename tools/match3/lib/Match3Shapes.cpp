/*
 * Builds the match-3 drawings as SVG texts and returns them in a map from resource path to text;
 * nothing is written to disk here. DrawShapes is the way in: a drawing's elements are joined in
 * paint order, so a later one covers an earlier one, and Svg wraps the finished body into a
 * document. Piece outlines come from ShapeBody, which uses Ring and Polygon for shapes with
 * corners. PieceSprite and LineSprite make the map's keys, so code that refers to a drawing
 * through them gets the same path.
 */
#include "Match3Shapes.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace match3content {
namespace {

// LineSvg spells this colour out again in its bar, so a change here needs the same change there.
constexpr const char* kInk = "#4a2c40";
// The outlines below are written for this size with 64 as their centre, so a larger number alone
// would grow the canvas and leave the drawings in its upper left.
constexpr int kPiece = 128;  // pixels: 1.28 units, 0.9 of a 1-unit cell at the pieces' 0.7 scale

// The viewBox equals the pixel size, so one unit in the body is one pixel. The body goes in as it
// is and must be whole elements, the last ending in a newline.
std::string Svg(int w, int h, const std::string& body) {
    return fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} "
        "{1}\">\n{2}</svg>\n",
        w, h, body);
}

std::string Points(const std::vector<std::pair<double, double>>& pts) {
    std::string out;
    for (const auto& [x, y] : pts)
        out += fmt::format("{}{:.1f},{:.1f}", out.empty() ? "" : " ", x, y);
    return out;
}

// A regular polygon (or a star, with an inner radius) around the piece's centre.
std::vector<std::pair<double, double>> Ring(int corners, double outer, double inner, double turn) {
    std::vector<std::pair<double, double>> pts;
    // An inner radius above 0 doubles the points, since a star alternates tips and notches: 5
    // corners become 10 points, 36 degrees apart.
    const int n = inner > 0 ? corners * 2 : corners;
    for (int i = 0; i < n; ++i) {
        const double r = (inner > 0 && i % 2 == 1) ? inner : outer;
        // SVG's y axis points down, so growing angles run clockwise on screen and a turn of -pi/2
        // starts at the top. Ring(4, 58, 0, -pi/2) gives 64,6 then 122,64 then 64,122 then 6,64.
        const double a = turn + 2.0 * std::numbers::pi * i / n;
        pts.emplace_back(64.0 + r * std::cos(a), 64.0 + r * std::sin(a));
    }
    return pts;
}

std::string Polygon(const std::vector<std::pair<double, double>>& pts, const std::string& fill) {
    return fmt::format(
        "  <polygon points=\"{}\" fill=\"{}\" stroke=\"{}\" stroke-width=\"5\" stroke-linejoin=\"round\"/>\n",
        Points(pts), fill, kInk);
}

// The outline of each piece shape, in the piece's fill.
std::string ShapeBody(const std::string& shape, const std::string& fill) {
    constexpr double up = -std::numbers::pi / 2.0;
    static const std::map<std::string, std::function<std::string(const std::string&)>> kShapes{
        {"circle",
         [](const std::string& f) {
             return fmt::format(
                 "  <circle cx=\"64\" cy=\"64\" r=\"54\" fill=\"{}\" stroke=\"{}\" stroke-width=\"5\"/>\n", f,
                 kInk);
         }},
        {"square",
         [](const std::string& f) {
             return fmt::format(
                 "  <rect x=\"14\" y=\"14\" width=\"100\" height=\"100\" rx=\"18\" fill=\"{}\" stroke=\"{}\" "
                 "stroke-width=\"5\"/>\n",
                 f, kInk);
         }},
        {"triangle",
         [](const std::string& f) {
             // Set by hand: a three-cornered Ring around 64,64 would sit high. With radius 54 it
             // would span y 10 to 91, while these corners reach 112.
             return Polygon({{64, 10}, {120, 112}, {8, 112}}, f);
         }},
        {"diamond", [](const std::string& f) { return Polygon(Ring(4, 58, 0, up), f); }},
        {"star", [](const std::string& f) { return Polygon(Ring(5, 60, 27, up), f); }},
        {"hexagon", [](const std::string& f) { return Polygon(Ring(6, 56, 0, 0.0), f); }},
    };
    const auto it = kShapes.find(shape);
    // A shape name not in the table is drawn as a circle, so the circle entry must stay or at()
    // throws.
    return it != kShapes.end() ? it->second(fill) : kShapes.at("circle")(fill);
}

const std::string kShine =
    "  <ellipse cx=\"46\" cy=\"42\" rx=\"16\" ry=\"10\" fill=\"#ffffff\" fill-opacity=\"0.45\" "
    "transform=\"rotate(-30 46 42)\"/>\n";

std::string PieceSvg(const PieceColour& c) {
    return Svg(kPiece, kPiece, ShapeBody(c.shape, c.fill) + kShine);
}

// A line piece: its colour's shape crossed by a white bar with arrow heads along the line it clears.
std::string LineSvg(const PieceColour& c, bool horizontal) {
    const std::string bar =
        "  <g stroke=\"#4a2c40\" stroke-width=\"4\" stroke-linejoin=\"round\" fill=\"#ffffff\">\n"
        "    <polygon points=\"8,64 30,44 30,56 98,56 98,44 120,64 98,84 98,72 30,72 30,84\"/>\n"
        "  </g>\n";
    // The bar is symmetric about 64,64, so turning it there by 90 degrees keeps it in the square:
    // its x range of 8 to 120 becomes its y range.
    const std::string turned = horizontal ? bar : "  <g transform=\"rotate(90 64 64)\">\n" + bar + "  </g>\n";
    return Svg(kPiece, kPiece, ShapeBody(c.shape, c.fill) + turned);
}

std::string UniversalSvg(const Match3Data& data) {
    std::string body;
    const auto n = static_cast<int>(data.colours.size());
    for (int i = 0; i < n; ++i) {
        // Sectors start at the top and run clockwise; with 5 colours the first spans -90 to -18
        // degrees. The arc's large flag is 0, which suits sectors of at most half a turn, so the
        // wheel needs two colours or more. With none the loop is skipped and nothing is divided by
        // n.
        const double a0 = 2.0 * std::numbers::pi * i / n - std::numbers::pi / 2.0;
        const double a1 = 2.0 * std::numbers::pi * (i + 1) / n - std::numbers::pi / 2.0;
        body +=
            fmt::format("  <path d=\"M64,64 L{:.1f},{:.1f} A54,54 0 0,1 {:.1f},{:.1f} Z\" fill=\"{}\"/>\n",
                        64 + 54 * std::cos(a0), 64 + 54 * std::sin(a0), 64 + 54 * std::cos(a1),
                        64 + 54 * std::sin(a1), data.colours[static_cast<std::size_t>(i)].fill);
    }
    body += fmt::format(
        "  <circle cx=\"64\" cy=\"64\" r=\"54\" fill=\"none\" stroke=\"{}\" stroke-width=\"5\"/>\n", kInk);
    // Drawn last, so the star covers the point where the sectors meet.
    body += fmt::format(
        "  <polygon points=\"{}\" fill=\"#ffffff\" stroke=\"{}\" stroke-width=\"4\" "
        "stroke-linejoin=\"round\"/>\n",
        Points(Ring(5, 30, 13, -std::numbers::pi / 2.0)), kInk);
    return Svg(kPiece, kPiece, body);
}

}  // namespace

std::string PieceSprite(char letter) {
    return fmt::format("Match3/Shapes/Piece_{}", letter);
}

std::string LineSprite(char letter, bool horizontal) {
    return fmt::format("Match3/Shapes/{}_{}", horizontal ? "Horizontal" : "Vertical", letter);
}

// Each colour adds three drawings and nine are fixed, so 5 colours give 24. The keys are built
// from the letter, so of two colours with one letter only the later one's drawings would remain.
std::map<std::string, std::string> DrawShapes(const Match3Data& data) {
    std::map<std::string, std::string> out;
    for (const PieceColour& c : data.colours) {
        out[PieceSprite(c.letter)] = PieceSvg(c);
        out[LineSprite(c.letter, true)] = LineSvg(c, true);
        out[LineSprite(c.letter, false)] = LineSvg(c, false);
    }
    out[kUniversalSprite] = UniversalSvg(data);
    out[kCellSprite] = Svg(100, 100,
                           "  <rect x=\"3\" y=\"3\" width=\"94\" height=\"94\" rx=\"14\" fill=\"#fff3d6\" "
                           "fill-opacity=\"0.8\" stroke=\"#c8a2ff\" stroke-width=\"3\"/>\n");
    const std::string jelly =
        "  <rect x=\"6\" y=\"6\" width=\"88\" height=\"88\" rx=\"16\" fill=\"#ff70a6\" fill-opacity=\"0.35\" "
        "stroke=\"#ff70a6\" stroke-width=\"4\"/>\n";
    out[kJellySprites[0]] = Svg(100, 100, jelly);
    // The second layer lies on the first, darker, with a string of bubbles along its edge.
    out[kJellySprites[1]] =
        Svg(100, 100,
            jelly +
                "  <g fill=\"#ffffff\" fill-opacity=\"0.8\">\n    <circle cx=\"20\" cy=\"20\" r=\"6\"/>\n"
                "    <circle cx=\"80\" cy=\"20\" r=\"6\"/>\n    <circle cx=\"20\" cy=\"80\" r=\"6\"/>\n"
                "    <circle cx=\"80\" cy=\"80\" r=\"6\"/>\n  </g>\n");
    out[kWaveHorizontalSprite] =
        Svg(300, 90,
            "  <rect x=\"0\" y=\"20\" width=\"300\" height=\"50\" rx=\"25\" fill=\"#ffffff\" "
            "fill-opacity=\"0.7\"/>\n  <rect x=\"0\" y=\"35\" width=\"300\" height=\"20\" "
            "rx=\"10\" fill=\"#fff07a\"/>\n");
    out[kWaveVerticalSprite] =
        Svg(90, 300,
            "  <rect x=\"20\" y=\"0\" width=\"50\" height=\"300\" rx=\"25\" fill=\"#ffffff\" "
            "fill-opacity=\"0.7\"/>\n  <rect x=\"35\" y=\"0\" width=\"20\" height=\"300\" "
            "rx=\"10\" fill=\"#fff07a\"/>\n");
    // One zigzag stroked twice, broad yellow and then thin white as a core. Both ends lie at y 20,
    // half the height, so bolts laid end to end join.
    out[kBoltSprite] =
        Svg(100, 40,
            "  <polyline points=\"0,20 18,6 34,30 52,8 68,32 84,10 100,20\" fill=\"none\" "
            "stroke=\"#ffd23f\" stroke-width=\"9\" stroke-linejoin=\"round\" stroke-linecap=\"round\"/>\n"
            "  <polyline points=\"0,20 18,6 34,30 52,8 68,32 84,10 100,20\" fill=\"none\" "
            "stroke=\"#ffffff\" stroke-width=\"3\" stroke-linejoin=\"round\" "
            "stroke-linecap=\"round\"/>\n");
    out[kBackSprite] =
        Svg(128, 128,
            fmt::format("  <circle cx=\"64\" cy=\"64\" r=\"56\" fill=\"#4cc9f0\" stroke=\"{0}\" "
                        "stroke-width=\"6\"/>\n  <polygon points=\"30,64 62,34 62,52 98,52 98,76 "
                        "62,76 62,94\" fill=\"#ffffff\" stroke=\"{0}\" stroke-width=\"5\" "
                        "stroke-linejoin=\"round\"/>\n",
                        kInk));
    out[kLevelButtonSprite] =
        Svg(200, 200,
            fmt::format("  <rect x=\"8\" y=\"8\" width=\"184\" height=\"184\" rx=\"40\" "
                        "fill=\"#ffd23f\" stroke=\"{}\" stroke-width=\"7\"/>\n  <rect x=\"30\" "
                        "y=\"22\" width=\"140\" height=\"34\" rx=\"17\" fill=\"#ffffff\" "
                        "fill-opacity=\"0.5\"/>\n",
                        kInk));
    return out;
}

}  // namespace match3content
