/*
 * Turns growth measurements into a standalone SVG picture with two panels, and writes the HTML
 * body of the window that offers it. GrowthChartSvg calls Panel twice, once for each kind of
 * count. Panel gathers the method and guide curves into a list of lines, then hands that list and
 * a shared Frame to Axes, Series and Legend, each of which returns a piece of markup. Panels draw
 * in their own coordinates and are moved into place by a translate, so no drawing code knows which
 * half it is in. The position of a line in the list ties its curve to its legend entry.
 */
#include "web/growth_chart_svg.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "web/web_window_html.h"

namespace {

using Look = GrowthChartLook;
using Texts = GrowthChartTexts;

// Dividing by 2.0 rather than 2 keeps the half of an odd width.
constexpr double kPanelWidth = kGrowthSvgWidth / 2.0;
// The plot area inside a panel; the rest holds the title, the labels and the legend.
constexpr double kPlotLeft = 92;
constexpr double kPlotTop = 50;
constexpr double kPlotRight = kPanelWidth - 20;
constexpr double kPlotBottom = 440;
// Where a count of zero goes on a logarithmic axis: below the plot, out of sight, so its line
// runs down out of the chart.
constexpr double kBelowPlot = kPlotBottom + 40;

// Coordinates need no more than a tenth of a unit, which keeps the markup short: 245 becomes
// "245.0".
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// Exact enough to read a count back: means of five whole counts.
std::string Exact(double value) {
  char text[32];
  // Unlike Number, this drops trailing zeros and keeps up to twelve significant digits, so 5 stays
  // "5" and 12.4 stays "12.4".
  std::snprintf(text, sizeof text, "%.12g", value);
  return text;
}

// An empty function means the text is shown as it stands. The result is not yet escaped; whoever
// puts it into markup has to do that.
std::string ShownOf(const ShownText& shown, std::string_view text) {
  return shown ? shown(text) : std::string(text);
}

std::string Color(Rgb color) {
  return CssColor(color);
}

// Characters, not bytes, for the legend's room.
std::size_t Characters(std::string_view text) {
  // In UTF-8 each byte after the first of a character has the form 10xxxxxx, and those are
  // skipped. A Cyrillic letter stored as D0 90 therefore counts once, for D0.
  std::size_t count = 0;
  for (unsigned char c : text) count += (c & 0xC0) != 0x80;
  return count;
}

// Maps sizes and counts to panel coordinates. Grid, labels and curves all have to go through the
// same Frame, or they would no longer line up.
struct Frame {
  GrowthAxes axes;
  bool logarithmic = true;

  // The fraction of the way from low to high, 0 to 1 inside the range and beyond it outside. On
  // the logarithmic scale 100 between 10 and 1000 gives (2 - 1) / (3 - 1) = 0.5. The ends must
  // differ, and a logarithmic scale needs value, low and high above zero.
  double Position(double value, double low, double high) const {
    if (logarithmic)
      return (std::log10(value) - std::log10(low)) / (std::log10(high) - std::log10(low));
    return (value - low) / (high - low);
  }
  double X(double n) const {
    return kPlotLeft + Position(n, axes.sizeMin, axes.sizeMax) * (kPlotRight - kPlotLeft);
  }
  // SVG's y grows downwards, so the fraction is taken off the bottom edge: with an axis from 10 to
  // 1000, a count of 100 lands at 440 - 0.5 * 390 = 245. Zero has no logarithm and has to be
  // caught before Position.
  double Y(double count) const {
    if (logarithmic && count <= 0) return kBelowPlot;
    return kPlotBottom - Position(count, axes.countMin, axes.countMax) * (kPlotBottom - kPlotTop);
  }
};

// One curve with its look, used for both the plot and the legend. Panel fills it with designated
// initializers, which must follow the order of these fields.
struct Line {
  std::string name;
  Rgb color;
  std::string dashes;  // empty for a solid line
  double width = 2;
  bool markers = false;
  std::vector<std::pair<double, double>> points;  // n, count
};

// Only the text itself is escaped. The anchor and the extra attributes go in as they are, so extra
// must be ready markup that starts with a space.
std::string Text(double x, double y, std::string_view anchor, std::string_view extra,
                 std::string_view text) {
  return "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" text-anchor=\"" +
         std::string(anchor) + "\"" + std::string(extra) + ">" + EscapeHtml(text) + "</text>";
}

std::string Stroke(const Line& line) {
  // Without fill="none" SVG would fill the area enclosed by a polyline in black. The leading space
  // lets callers append this straight after another attribute.
  std::string stroke = " fill=\"none\" stroke=\"" + Color(line.color) + "\" stroke-width=\"" +
                       Number(line.width) + "\"";
  if (!line.dashes.empty()) stroke += " stroke-dasharray=\"" + line.dashes + "\"";
  return stroke;
}

std::string Axes(const Frame& frame, const std::string& sizeTitle, const std::string& countTitle) {
  std::string svg;
  const AxisTicks sizes = TicksOf(frame.axes.sizeMin, frame.axes.sizeMax, frame.logarithmic);
  const AxisTicks counts = TicksOf(frame.axes.countMin, frame.axes.countMax, frame.logarithmic);
  // Round ticks in full, as on the desktop: a power of ten below one keeps its decimals.
  const auto label = [&](const AxisTicks& ticks, double value) {
    // A logarithmic axis picks the decimals for each tick by its own value. A linear axis takes
    // them from the distance between its first two ticks, so all its labels share one precision;
    // with fewer than two ticks there is no distance and none are shown.
    const int decimals = frame.logarithmic ? GrowthTickDecimals(value)
                         : ticks.major.size() > 1
                             ? GrowthTickDecimals(ticks.major[1] - ticks.major[0])
                             : 0;
    return GrowthTickLabel(value, decimals);
  };
  // One set of grid lines: upright ones at the sizes, level ones at the counts.
  const auto gridLines = [&](const std::vector<double>& atSizes,
                             const std::vector<double>& atCounts) {
    for (double n : atSizes) {
      const std::string x = Number(frame.X(n));
      svg += "<line x1=\"" + x + "\" y1=\"" + Number(kPlotTop) + "\" x2=\"" + x + "\" y2=\"" +
             Number(kPlotBottom) + "\"/>";
    }
    for (double count : atCounts) {
      const std::string y = Number(frame.Y(count));
      svg += "<line x1=\"" + Number(kPlotLeft) + "\" y1=\"" + y + "\" x2=\"" + Number(kPlotRight) +
             "\" y2=\"" + y + "\"/>";
    }
  };
  // Minor lines come first because later SVG elements paint over earlier ones, which keeps the
  // darker major lines unbroken. The lines inherit their stroke from the group.
  svg += "<g class=\"grid minor\" stroke=\"rgb(236,236,236)\">";
  gridLines(sizes.minor, counts.minor);
  svg += "</g><g class=\"grid major\" stroke=\"rgb(205,205,205)\">";
  gridLines(sizes.major, counts.major);
  svg += "</g><rect x=\"" + Number(kPlotLeft) + "\" y=\"" + Number(kPlotTop) + "\" width=\"" +
         Number(kPlotRight - kPlotLeft) + "\" height=\"" + Number(kPlotBottom - kPlotTop) +
         "\" fill=\"none\" stroke=\"rgb(120,120,120)\"/>";
  svg += "<g class=\"axis size\" font-size=\"12\">";
  for (double n : sizes.major)
    svg += Text(frame.X(n), kPlotBottom + 17, "middle", "", label(sizes, n));
  svg += Text((kPlotLeft + kPlotRight) / 2, kPlotBottom + 40, "middle",
              " class=\"axis-title\" font-size=\"13\"", sizeTitle);
  svg += "</g><g class=\"axis count\" font-size=\"12\">";
  for (double count : counts.major)
    svg += Text(kPlotLeft - 6, frame.Y(count) + 4, "end", "", label(counts, count));
  const double middle = (kPlotTop + kPlotBottom) / 2;
  // The rotation is about the text's own anchor point, (22, 245), so the title turns to read
  // upwards without leaving its place.
  svg += Text(
      22, middle, "middle",
      " class=\"axis-title\" font-size=\"13\" transform=\"rotate(-90 22 " + Number(middle) + ")\"",
      countTitle);
  svg += "</g>";
  return svg;
}

// Writes each point twice: rounded to pixels for the polyline, and as exact "n:count" pairs in
// data-points, in the same order. A zero count on a logarithmic axis is thus drawn out of sight
// but still readable as 0. The clip sits on the group, so it cuts markers as well as the line.
std::string Series(const Frame& frame, const Line& line, int index, const std::string& clip) {
  std::string points;
  std::string values;
  std::string markers;
  for (const auto& [n, count] : line.points) {
    const std::string x = Number(frame.X(n));
    const std::string y = Number(frame.Y(count));
    if (!points.empty()) points += ' ';
    points += x + "," + y;
    if (!values.empty()) values += ' ';
    values += Exact(n) + ":" + Exact(count);
    if (line.markers) {
      markers += "<circle cx=\"" + x + "\" cy=\"" + y + "\" r=\"3.5\" fill=\"" + Color(line.color) +
                 "\"/>";
    }
  }
  return "<g class=\"series\" data-series=\"" + std::to_string(index) + "\" data-name=\"" +
         EscapeHtml(line.name) + "\" data-points=\"" + values + "\" clip-path=\"url(#" + clip +
         ")\"><polyline points=\"" + points + "\"" + Stroke(line) + "/>" + markers + "</g>";
}

// The legend under the chart: the methods on the first row, the guides on the second.
std::string Legend(const std::vector<Line>& lines) {
  constexpr double kSwatch = 26;
  constexpr double kCharacter = 6.6;  // a 12-pixel character's width, about
  constexpr double kGap = 22;
  std::string svg = "<g class=\"legend\" font-size=\"12\">";
  // These ranges rely on Panel's order, three methods and then the guides. Another method would
  // need the bounds changed, and a list shorter than three would be read past its end.
  const std::array<std::pair<std::size_t, std::size_t>, 2> rows = {{{0, 3}, {3, lines.size()}}};
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const auto [first, last] = rows[row];
    // The row is measured first so that it can be centred. A ten-character name takes 26 + 6 + 66
    // = 98 units, plus a gap of 22 unless it is the last. This sum must match the step of x below.
    double width = 0;
    for (std::size_t i = first; i < last; ++i)
      width += kSwatch + 6 + Characters(lines[i].name) * kCharacter + (i + 1 < last ? kGap : 0);
    double x = (kPanelWidth - width) / 2;
    const double y = kPlotBottom + 72 + 22 * row;
    for (std::size_t i = first; i < last; ++i) {
      // The text's baseline is at y; the swatch is raised by 4 to run through the middle of the
      // letters.
      const Line& line = lines[i];
      svg += "<g class=\"legend-entry\" data-series=\"" + std::to_string(i) + "\"><line x1=\"" +
             Number(x) + "\" y1=\"" + Number(y - 4) + "\" x2=\"" + Number(x + kSwatch) +
             "\" y2=\"" + Number(y - 4) + "\"" + Stroke(line) + "/>";
      if (line.markers) {
        svg += "<circle cx=\"" + Number(x + kSwatch / 2) + "\" cy=\"" + Number(y - 4) +
               "\" r=\"3.5\" fill=\"" + Color(line.color) + "\"/>";
      }
      svg += Text(x + kSwatch + 6, y, "start", "", line.name) + "</g>";
      x += kSwatch + 6 + Characters(line.name) * kCharacter + kGap;
    }
  }
  return svg + "</g>";
}

std::string Panel(const GrowthChartPicture& picture, GrowthCount count, const char* name,
                  const char* title, const char* countTitle, double offset) {
  const Frame frame{GrowthChartAxes(picture.sizes, picture.points, count, picture.logarithmic),
                    picture.logarithmic};
  std::vector<Line> lines;
  // The method's index picks its name, colour and count alike, so there must be at least as many
  // colours as names.
  for (std::size_t m = 0; m < picture.request->methodNames.size(); ++m) {
    Line line{.name = ShownOf(picture.shown, picture.request->methodNames[m]),
              .color = Look::kMethodColors[m],
              .markers = true};
    for (const GrowthPoint& point : picture.points)
      line.points.emplace_back(point.n, CountAt(point, count, m));
    lines.push_back(std::move(line));
  }
  // The desktop's dashed and dash-dotted pens of width 1.5.
  Line quadratic{.name = ShownOf(picture.shown, Texts::kQuadraticGuide),
                 .color = Look::kGuideColor,
                 .dashes = "6 3",
                 .width = 1.5};
  Line linearithmic{.name = ShownOf(picture.shown, Texts::kLinearithmicGuide),
                    .color = Look::kGuideColor,
                    .dashes = "6 3 1.5 3",
                    .width = 1.5};
  // The guides follow the sizes rather than the measured points, so they are complete even where
  // measurements are missing.
  for (std::int32_t n : picture.sizes) {
    quadratic.points.emplace_back(n, QuadraticGuide(n));
    linearithmic.points.emplace_back(n, LinearithmicGuide(n));
  }
  lines.push_back(std::move(quadratic));
  lines.push_back(std::move(linearithmic));

  // Ids are shared by the whole document, so each panel needs a clip name of its own.
  const std::string clip = std::string("clip-") + name;
  std::string svg = "<g class=\"chart\" data-name=\"" + std::string(name) + "\" data-scale=\"" +
                    (picture.logarithmic ? "log" : "linear") + "\" transform=\"translate(" +
                    Number(offset) + ",0)\">";
  svg += "<clipPath id=\"" + clip + "\"><rect x=\"" + Number(kPlotLeft) + "\" y=\"" +
         Number(kPlotTop) + "\" width=\"" + Number(kPlotRight - kPlotLeft) + "\" height=\"" +
         Number(kPlotBottom - kPlotTop) + "\"/></clipPath>";
  svg += Text(kPanelWidth / 2, 30, "middle",
              " class=\"chart-title\" font-size=\"17\" font-weight=\"bold\"",
              ShownOf(picture.shown, title));
  svg += Axes(frame, ShownOf(picture.shown, Texts::kSizeAxis), ShownOf(picture.shown, countTitle));
  // Drawn after the axes so that the curves lie over the grid; the guides, last in the list, lie
  // on top.
  for (std::size_t i = 0; i < lines.size(); ++i)
    svg += Series(frame, lines[i], static_cast<int>(i), clip);
  svg += Legend(lines);
  return svg + "</g>";
}

}  // namespace

// Finds the ticks within a range; a linear axis gets major ones only. A logarithmic range must
// start above zero.
AxisTicks TicksOf(double low, double high, bool logarithmic) {
  AxisTicks ticks;
  // Written as a negation so that NaN ends is also turned away, along with empty and reversed
  // ranges.
  if (!(low < high)) return ticks;
  if (!logarithmic) {
    ticks.major = GrowthLinearTicks(low, high);
    return ticks;
  }
  // A little slack, so that a power of ten at an end of the axis is not lost to rounding.
  constexpr double kSlack = 1e-9;
  // Starts at the decade at or below low, since its multiples may lie inside the range. For 20 to
  // 3000 the powers run from 1 to 4: 100 and 1000 become major ticks, while 10 and 10000 are
  // dropped but 10 still yields 30, 40 and so on.
  const int first = static_cast<int>(std::floor(std::log10(low) - kSlack));
  const int last = static_cast<int>(std::ceil(std::log10(high) + kSlack));
  const int steps = GrowthChartLook::kLogMinorTicks + 1;
  for (int power = first; power <= last; ++power) {
    const double decade = std::pow(10.0, power);
    if (decade >= low * (1 - kSlack) && decade <= high * (1 + kSlack))
      ticks.major.push_back(decade);
    for (int step = 2; step <= steps; ++step) {
      const double value = decade * step;
      // Strict at both ends, so no minor line falls on the plot's border.
      if (value > low && value < high) ticks.minor.push_back(value);
    }
  }
  return ticks;
}

// The white rectangle precedes both panels and so lies behind them; without it the picture would
// be transparent.
std::string GrowthChartSvg(const GrowthChartPicture& picture) {
  const std::string caption = ShownOf(picture.shown, Texts::kCaption);
  std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"growth-chart\" viewBox=\"0 0 " +
      std::to_string(kGrowthSvgWidth) + " " + std::to_string(kGrowthSvgHeight) + "\" width=\"" +
      std::to_string(kGrowthSvgWidth) + "\" height=\"" + std::to_string(kGrowthSvgHeight) +
      "\" font-family=\"'Liberation Sans', sans-serif\" role=\"img\" aria-label=\"" +
      EscapeHtml(caption) + "\"><title>" + EscapeHtml(caption) +
      "</title><rect width=\"100%\" height=\"100%\" fill=\"white\"/>";
  svg += Panel(picture, GrowthCount::Comparisons, "ChartComparisons", Texts::kComparisonsTitle,
               Texts::kComparisonsAxis, 0);
  svg += Panel(picture, GrowthCount::Permutations, "ChartPermutations", Texts::kPermutationsTitle,
               Texts::kPermutationsAxis, kPanelWidth);
  return svg + "</svg>";
}

// The chart area is left empty here and the save dialog starts hidden. The logarithmic box starts
// ticked, so the first chart put in has to be logarithmic to agree with it.
std::string GrowthChartWindowHtml(const ShownText& shown) {
  const std::string name = Look::kSaveName;
  const auto text = [&](std::string_view russian) { return EscapeHtml(ShownOf(shown, russian)); };
  // The button carries the full file name, base name plus extension, in data-file.
  const auto saveButton = [&](const char* caption, const char* extension) {
    return "<button type=\"button\" class=\"chart-button\" data-file=\"" +
           EscapeHtml(name + extension) + "\">" + text(caption) + "</button>";
  };
  return "<div class=\"titlebar\"><span class=\"title\">" + text(Texts::kCaption) +
         "</span><button type=\"button\" class=\"closebox\" aria-label=\"" + text(kCloseBoxName) +
         "\">\u2715</button></div><div class=\"chart-area\" data-name=\"Charts\"></div>"
         "<div class=\"chart-controls\"><label class=\"chart-check\"><input type=\"checkbox\" "
         "data-name=\"CLogScale\" checked> <span>" +
         text(Texts::kLogScale) +
         "</span></label><span class=\"chart-save-place\"><button type=\"button\" "
         "class=\"chart-button\" data-name=\"BSave\" aria-haspopup=\"dialog\">" +
         text(Texts::kSave) + "</button><div class=\"chart-save\" role=\"dialog\" aria-label=\"" +
         text(Texts::kSaveDialog) + "\" hidden><div class=\"chart-save-title\">" +
         text(Texts::kSaveDialog) + "</div>" + saveButton(Texts::kPngFiles, ".png") +
         saveButton(Texts::kSvgFiles, ".svg") + "</div></span></div>";
}
