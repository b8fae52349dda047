// Writes the fifty element pictures 1.jpg .. 50.jpg and the program icon.
//
//   tilegen <images-folder> [<icon.xpm>]
//
// Each 50 x 50 tile shows its value in large digits on a background that deepens with the value,
// so that a sorted row reads from pale to deep at a glance.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>
// jpeglib.h relies on size_t and FILE being declared before it.
#include <jpeglib.h>

namespace {

// Two digits take 40 x 36 pixels, so a side of 50 leaves 5 pixels left and right and 7 above and
// below, clear of the one-pixel border.
constexpr int kTileSide = 50;
constexpr int kFirstValue = 1;
constexpr int kLastValue = 50;
constexpr int kJpegQuality = 92;

// Channels are plain ints so that Mix and BorderOf can do arithmetic beyond a byte's range;
// Canvas::Put clamps them to 0..255 when it stores them.
struct Rgb {
  int r, g, b;
};

// ---- colours -------------------------------------------------------------------------------

// One hue ramp from pale sky to deep navy; every channel falls along it, so each tile is darker
// than the one before.
constexpr Rgb kPaleEnd{232, 242, 255};
constexpr Rgb kDeepEnd{22, 48, 128};

// Adding 0.5 before the cast rounds to the nearest integer, which holds only for results that are
// not negative. Mix(242, 48, 1.0 / 49) is 238.04 before rounding and gives 238.
int Mix(int from, int to, double t) {
  return static_cast<int>(from + (to - from) * t + 0.5);
}

// Value 1 gives t = 0 and the pale end, value 50 gives t = 1 and the deep end. The division needs
// kLastValue to differ from kFirstValue, and a value outside that range would run past the ends of
// the ramp.
Rgb BackgroundOf(int value) {
  const double t = double(value - kFirstValue) / double(kLastValue - kFirstValue);
  return {Mix(kPaleEnd.r, kDeepEnd.r, t), Mix(kPaleEnd.g, kDeepEnd.g, t),
          Mix(kPaleEnd.b, kDeepEnd.b, t)};
}

// The weights add up to 1, so the result stays on the 0..255 scale of the channels. Green counts
// most because the eye is most sensitive to it.
double Luminance(Rgb c) {
  return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
}

// The threshold is the middle of the scale. Along the ramp, tile 29 has a luminance of about 131
// and gets black digits, tile 30 about 127 and gets white ones.
Rgb DigitColourOn(Rgb background) {
  return Luminance(background) >= 128 ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
}

// Each channel is multiplied before it is divided, since 3 / 5 alone would be 0 in integers. The
// deep end 22, 48, 128 becomes 13, 28, 76.
Rgb BorderOf(Rgb background) {
  return {background.r * 3 / 5, background.g * 3 / 5, background.b * 3 / 5};
}

// ---- the picture ---------------------------------------------------------------------------

class Canvas {
 public:
  Canvas(int width, int height, Rgb fill)
      : width_(width), height_(height), pixels_(std::size_t(width) * height * 3) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) Put(x, y, fill);
  }

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }

  // Coordinates are not checked, so callers must keep x and y inside the canvas. Only the colour
  // is clamped.
  void Put(int x, int y, Rgb c) {
    std::uint8_t* p = &pixels_[(std::size_t(y) * width_ + x) * 3];
    p[0] = std::uint8_t(std::clamp(c.r, 0, 255));
    p[1] = std::uint8_t(std::clamp(c.g, 0, 255));
    p[2] = std::uint8_t(std::clamp(c.b, 0, 255));
  }

  Rgb At(int x, int y) const {
    const std::uint8_t* p = &pixels_[(std::size_t(y) * width_ + x) * 3];
    return {p[0], p[1], p[2]};
  }

 private:
  int width_, height_;
  // Rows run from top to bottom without padding, three bytes per pixel in the order red, green,
  // blue. WriteJpeg hands these rows straight to libjpeg, so the layout must stay as JCS_RGB
  // expects it.
  std::vector<std::uint8_t> pixels_;
};

// ---- digits --------------------------------------------------------------------------------

constexpr int kGlyphColumns = 5;
constexpr int kGlyphRows = 7;
using Glyph = std::array<const char*, kGlyphRows>;

// clang-format off
constexpr std::array<Glyph, 10> kDigitGlyphs{{
    {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},
    {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},
    {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"},
    {".###.", "#...#", "....#", "..##.", "....#", "#...#", ".###."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."},
    {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},
    {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."},
    {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."},
    {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."},
}};
// clang-format on

// The bitmap is drawn as strokes: every set cell is joined to its set neighbours by a round-capped
// line through the cell centres, which keeps the font's shapes but smooths its staircases.
constexpr double kDigitWidth = 18;
constexpr double kDigitHeight = 36;
constexpr double kDigitGap = 4;
constexpr double kStrokeWidth = 4.6;
// A stroke reaches half its width beyond the outer cell centres, so one full stroke width is taken
// off before the rest is divided among the gaps. Across that gives (18 - 4.6) / 4 = 3.35 pixels,
// and the ink just fills the digit's box.
constexpr double kCellPitchX = (kDigitWidth - kStrokeWidth) / (kGlyphColumns - 1);
constexpr double kCellPitchY = (kDigitHeight - kStrokeWidth) / (kGlyphRows - 1);

// Each pixel is sampled kSamples x kSamples times so that the stroke edges come out smooth.
constexpr int kSamples = 4;

struct Point {
  double x, y;
};

// Both ends may be the same point; the segment is then a round dot.
struct Segment {
  Point from, to;
};

// Cells outside the grid count as unset, which lets GlyphStrokes ask for neighbours past the edge.
// The range tests must come before the lookup.
bool IsSet(const Glyph& glyph, int column, int row) {
  return column >= 0 && row >= 0 && column < kGlyphColumns && row < kGlyphRows &&
         glyph[row][column] == '#';
}

Point CellCentre(int column, int row, double left, double top) {
  return {left + kStrokeWidth / 2 + column * kCellPitchX,
          top + kStrokeWidth / 2 + row * kCellPitchY};
}

// A diagonal neighbour is joined only when no orthogonal path already links the two cells, so
// corners are rounded rather than filled in.
std::vector<Segment> GlyphStrokes(const Glyph& glyph, double left, double top) {
  std::vector<Segment> strokes;
  for (int row = 0; row < kGlyphRows; ++row) {
    for (int column = 0; column < kGlyphColumns; ++column) {
      if (!IsSet(glyph, column, row)) continue;
      const Point here = CellCentre(column, row, left, top);
      // The zero-length stroke inks the cell even if it has no neighbour to join.
      strokes.push_back({here, here});
      // Looking only right and down finds each pair of neighbours once, because the cell to the
      // left or above has already made the joining stroke.
      if (IsSet(glyph, column + 1, row))
        strokes.push_back({here, CellCentre(column + 1, row, left, top)});
      if (IsSet(glyph, column, row + 1))
        strokes.push_back({here, CellCentre(column, row + 1, left, top)});
      // In the digit 1, the top cell and the lower-left cell of the next row are already linked
      // through the cell straight below, so no diagonal is added. In 0, the top row's left end has
      // no such link to the side below it and gets one.
      for (const int side : {-1, 1}) {
        if (IsSet(glyph, column + side, row + 1) && !IsSet(glyph, column + side, row) &&
            !IsSet(glyph, column, row + 1))
          strokes.push_back({here, CellCentre(column + side, row + 1, left, top)});
      }
    }
  }
  return strokes;
}

// Projects the point onto the segment's line and clamps the position to the segment, so beyond an
// end the distance is measured to that end; this is what makes the caps round. A dot has length 0
// and skips the division. The result stays squared, which spares a square root for every sample.
double DistanceSquared(Point p, const Segment& s) {
  const double dx = s.to.x - s.from.x, dy = s.to.y - s.from.y;
  const double length = dx * dx + dy * dy;
  double t = length == 0 ? 0 : ((p.x - s.from.x) * dx + (p.y - s.from.y) * dy) / length;
  t = std::clamp(t, 0.0, 1.0);
  const double ex = s.from.x + t * dx - p.x, ey = s.from.y + t * dy - p.y;
  return ex * ex + ey * ey;
}

bool Inked(const std::vector<Segment>& strokes, Point p) {
  const double reach = (kStrokeWidth / 2) * (kStrokeWidth / 2);
  return std::any_of(strokes.begin(), strokes.end(),
                     [&](const Segment& s) { return DistanceSquared(p, s) <= reach; });
}

// The value must not be negative, because every character of its text indexes the glyph table. Two
// digits are 2 * 18 + 4 = 40 wide and start at x = 5 on a tile; a single digit starts at x = 16.
void DrawNumber(Canvas& canvas, int value, Rgb ink) {
  const std::string digits = std::to_string(value);
  const double count = double(digits.size());
  const double textWidth = count * kDigitWidth + (count - 1) * kDigitGap;
  const double left = (canvas.width() - textWidth) / 2;
  const double top = (canvas.height() - kDigitHeight) / 2;

  // The strokes of all digits are gathered first, so each pixel is blended once, however many
  // strokes cover it.
  std::vector<Segment> strokes;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const double digitLeft = left + double(i) * (kDigitWidth + kDigitGap);
    for (const Segment& s : GlyphStrokes(kDigitGlyphs[digits[i] - '0'], digitLeft, top))
      strokes.push_back(s);
  }

  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      int covered = 0;
      // Samples sit at the centres of a 4 x 4 subgrid, at offsets 0.125, 0.375, 0.625 and 0.875.
      // If 4 of the 16 are inked, a is 0.25 and black ink turns a channel of 232 into 174.
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx)
          if (Inked(strokes, {x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples})) ++covered;
      if (covered == 0) continue;
      const double a = double(covered) / (kSamples * kSamples);
      const Rgb under = canvas.At(x, y);
      canvas.Put(x, y, {Mix(under.r, ink.r, a), Mix(under.g, ink.g, a), Mix(under.b, ink.b, a)});
    }
  }
}

// ---- the tile ------------------------------------------------------------------------------

void DrawBorder(Canvas& canvas, Rgb colour) {
  for (int i = 0; i < canvas.width(); ++i) {
    canvas.Put(i, 0, colour);
    canvas.Put(i, canvas.height() - 1, colour);
  }
  for (int i = 0; i < canvas.height(); ++i) {
    canvas.Put(0, i, colour);
    canvas.Put(canvas.width() - 1, i, colour);
  }
}

Canvas DrawTile(int value) {
  const Rgb background = BackgroundOf(value);
  Canvas tile(kTileSide, kTileSide, background);
  DrawNumber(tile, value, DigitColourOn(background));
  DrawBorder(tile, BorderOf(background));
  return tile;
}

// ---- output --------------------------------------------------------------------------------

bool WriteJpeg(const Canvas& canvas, const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    std::perror(path.c_str());
    return false;
  }
  jpeg_compress_struct cinfo;
  jpeg_error_mgr errors;
  // The error handler must be in place before jpeg_create_compress, which may already report
  // through it. The standard handler prints a fatal error and exits the process, so the calls
  // below return no status to test.
  cinfo.err = jpeg_std_error(&errors);
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, file);
  cinfo.image_width = JDIMENSION(canvas.width());
  cinfo.image_height = JDIMENSION(canvas.height());
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space, so it is set first. They also fill comp_info, so the
  // sampling factors can only be changed afterwards, and before compression starts.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, kJpegQuality, TRUE);
  // Full-resolution colour keeps the thin border and the digit edges clean on such small tiles.
  for (int c = 0; c < cinfo.num_components; ++c) {
    cinfo.comp_info[c].h_samp_factor = 1;
    cinfo.comp_info[c].v_samp_factor = 1;
  }
  jpeg_start_compress(&cinfo, TRUE);
  const std::size_t rowBytes = std::size_t(canvas.width()) * 3;
  // jpeg_write_scanlines advances next_scanline itself, which both picks the row and ends the
  // loop.
  while (cinfo.next_scanline < cinfo.image_height) {
    // libjpeg takes non-const rows but only reads them.
    JSAMPROW row =
        const_cast<std::uint8_t*>(canvas.pixels().data()) + rowBytes * cinfo.next_scanline;
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  // Finishing writes out the remaining data and the end marker, so it has to come before the file
  // is closed.
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  const bool closed = std::fclose(file) == 0;
  if (!closed) std::perror(path.c_str());
  return closed;
}

// ---- the icon ------------------------------------------------------------------------------

constexpr int kIconSide = 32;

// A sorted row: five bars rising from left to right, coloured like the tiles of their height.
std::string IconXpm() {
  // Each key becomes the bar's colour character in the XPM, so it must be unique and differ from
  // '.' and '#'.
  struct Bar {
    int left, width, height, value;
    char key;
  };
  const Bar bars[] = {
      {1, 5, 9, 8, 'a'},    {7, 5, 14, 18, 'b'},  {13, 5, 19, 28, 'c'},
      {19, 5, 24, 39, 'd'}, {25, 6, 29, 50, 'e'},
  };
  const int floor = kIconSide - 2;  // bars stand on row 30, leaving row 31 clear

  std::vector<std::string> rows(kIconSide, std::string(kIconSide, '.'));
  for (const Bar& bar : bars) {
    // Both ends are inclusive: the first bar, 9 high, covers rows 22 to 30, and the last, 29 high,
    // rows 2 to 30.
    const int top = floor - bar.height + 1;
    for (int y = top; y <= floor; ++y) {
      for (int x = bar.left; x < bar.left + bar.width; ++x) {
        const bool edge = y == top || y == floor || x == bar.left || x == bar.left + bar.width - 1;
        rows[y][x] = edge ? '#' : bar.key;
      }
    }
  }

  auto hex = [](Rgb c) {
    // Room for '#', six hex digits and the terminating zero, which is enough while every channel
    // is within 0..255.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
    return std::string(text);
  };
  std::string xpm = "/* XPM */\n";
  xpm += "/* The program icon: a short sorted row of bars in the colours of the tiles. */\n";
  // iconsizes.cpp passes the array to QImage by this name, so the two must change together.
  xpm += "static const char* const sortdemo_icon_xpm[] = {\n";
  // The XPM header gives width, height, number of colours and characters per pixel, here "32 32 7
  // 1". The 2 stands for '.' and '#', and the total must match the colour lines that follow.
  xpm += "    \"" + std::to_string(kIconSide) + " " + std::to_string(kIconSide) + " " +
         std::to_string(2 + std::size(bars)) + " 1\",\n";
  xpm += "    \". c None\",\n";
  xpm += "    \"# c " + hex(BorderOf(kDeepEnd)) + "\",\n";
  for (const Bar& bar : bars) {
    xpm += "    \"" + std::string(1, bar.key) + " c " + hex(BackgroundOf(bar.value)) + "\",\n";
  }
  for (int y = 0; y < kIconSide; ++y) {
    xpm += "    \"" + rows[y] + "\"" + (y + 1 < kIconSide ? ",\n" : "};\n");
  }
  return xpm;
}

bool WriteText(const std::string& text, const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (file == nullptr) {
    std::perror(path.c_str());
    return false;
  }
  // The file is closed even after a short write, and a failed close also counts as failure, since
  // buffered text may reach the disk only then.
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) std::perror(path.c_str());
  return written && closed;
}

}  // namespace

// Returns 2 for wrong usage and 1 at the first file that cannot be written; tiles already written
// stay. The images folder must exist, as fopen creates no directories.
int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s <images-folder> [<icon.xpm>]\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  for (int value = kFirstValue; value <= kLastValue; ++value) {
    if (!WriteJpeg(DrawTile(value), folder + "/" + std::to_string(value) + ".jpg")) return 1;
  }
  if (argc == 3 && !WriteText(IconXpm(), argv[2])) return 1;
  return 0;
}
