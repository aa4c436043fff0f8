// Drawing image commands on an offscreen picture: colours, fills, slicing,
// clipping, rotation, pictures from the data folder and the placeholder for
// the ones that are missing.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "Engine/Backend/Sdl/DrawListRenderer.h"
#include "Engine/Backend/Sdl/OffscreenTarget.h"
#include "Engine/Core/Log.h"
#include "TestSupport.h"

using namespace Engine;
using namespace Engine::Sdl;

namespace {

// Canvas gives both the target and the list this size, so one unit in a command is exactly one
// pixel, and At uses it to turn y around.
constexpr int kSize = 100;

// The member order matters: renderer is built from target.Renderer(), so target has to be declared
// first. Destruction runs the other way, so the renderer goes before the target it draws on.
struct Canvas {
  OffscreenTarget target{kSize, kSize};
  DrawListRenderer renderer{target.Renderer(), SharedFontStack()};
  DrawList list;
  Canvas() {
    list.screenWidth = list.screenHeight = kSize;
    list.clearColor = Color{0, 0, 0, 1};
  }
  // The reference returned points into list.commands. Set the remaining fields through it before
  // the next Add, which may move the elements.
  DrawImage& Add(Rect rect, Color color = Color{1, 1, 1, 1}, std::string sprite = {}) {
    DrawImage image;
    image.rect = rect;
    image.color = color;
    image.sprite = std::move(sprite);
    list.commands.push_back(image);
    return std::get<DrawImage>(list.commands.back());
  }
  // Pixels are addressed y up from the bottom, as the commands are.
  Rgba At(int x, int y) { return target.Pixel(x, kSize - 1 - y); }
  void Render(float spriteScaleScreen = 0) {
    (void)spriteScaleScreen;
    renderer.Render(list);
  }
};

const Rgba kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255};

// A PNG of `w` x `h`: `border` pixels of red around green.
void WritePng(const std::string& file, int w, int h, int border) {
  // RGBA32 means the bytes lie in memory as r, g, b, a whatever the byte order of the machine,
  // which is why p[0] to p[3] below can be written directly.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
      // A border of 0 gives a picture that is green all over. Once twice the border reaches the
      // size, nothing green is left: 10 x 10 with border 5 is all red.
      const bool edge = x < border || y < border || x >= w - border || y >= h - border;
      p[0] = edge ? 255 : 0, p[1] = edge ? 0 : 255, p[2] = 0, p[3] = 255;
    }
  // IMG_SavePNG does not make folders, so they have to exist before it is called.
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  // A failed ASSERT leaves only this helper, not the test that called it, and it needs a function
  // that returns void.
  ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
}

// Shoelace formula: the cross products of neighbouring corners add up to twice the area. The unit
// square sums to 2 and gives 1. The absolute value makes the winding irrelevant, and an empty
// polygon gives 0.
float PolygonArea(const std::vector<Vector2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vector2 q = p[i], r = p[(i + 1) % p.size()];
    a += q.x * r.y - r.x * q.y;
  }
  return std::fabs(a) / 2;
}

// Tests the point against the triangles (0, i, i + 1). That is right for a concave outline too,
// such as a three-quarter fill, as long as the first point sees the whole outline. Points on an
// edge count as inside, and fewer than three points contain nothing.
bool Inside(const std::vector<Vector2>& fan, Vector2 point) {
  for (size_t i = 1; i + 1 < fan.size(); ++i) {
    const Vector2 a = fan[0], b = fan[i], c = fan[i + 1];
    // Twice the signed area of the triangle p, q, r: the sign tells on which side of the line p-q
    // the point r lies. Three equal signs put the point inside, for either winding.
    auto side = [](Vector2 p, Vector2 q, Vector2 r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    const float d1 = side(a, b, point), d2 = side(b, c, point), d3 = side(c, a, point);
    if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
  }
  return false;
}

}  // namespace

TEST(ImagePainter, PlainRectanglesTakeTheirColourAndAlpha) {
  Canvas c;
  c.Add({10, 10, 30, 20}, Color{1, 0, 0, 1});
  c.Add({60, 60, 20, 20}, Color{1, 1, 1, 0.5f});
  c.Add({20, 15, 10, 10}, Color{0, 1, 0, 1});  // later commands on top
  c.Render();
  // The rectangle covers x 10 to 39 and y 10 to 29, so these four checks pin its first and last
  // pixels and the ones just beyond them.
  EXPECT_EQ(c.At(11, 11), kRed);
  EXPECT_EQ(c.At(39, 29), kRed);
  EXPECT_EQ(c.At(40, 30), kBlack);
  EXPECT_EQ(c.At(9, 9), kBlack);
  EXPECT_EQ(c.At(25, 20), kGreen);
  // White at half alpha over black is 127.5; the tolerance leaves room for rounding in the blend.
  EXPECT_NEAR(c.At(70, 70).r, 128, 2);
}

TEST(ImagePainter, LinearFillsGrowFromTheirOrigin) {
  // A quarter of 100 pixels is lit. For Horizontal with origin 1 that is x 75 to 99, so 90 is
  // white and 60 is still black.
  const struct {
    FillMethod method;
    FillOrigin origin;
    Vector2 lit, dark;
  } cases[] = {
      {FillMethod::Horizontal, 0, {10, 50}, {40, 50}},
      {FillMethod::Horizontal, 1, {90, 50}, {60, 50}},
      {FillMethod::Vertical, 0, {50, 10}, {50, 40}},
      {FillMethod::Vertical, 1, {50, 90}, {50, 60}},
  };
  for (const auto& k : cases) {
    // A new canvas for each case, so that no command of the case before is drawn again.
    Canvas c;
    DrawImage& image = c.Add({0, 0, 100, 100});
    image.type = ImageType::Filled;
    image.fillMethod = k.method;
    image.fillOrigin = k.origin;
    image.fillAmount = 0.25f;
    c.Render();
    EXPECT_EQ(c.At(k.lit.x, k.lit.y), kWhite) << static_cast<int>(k.method) << "/" << k.origin;
    EXPECT_EQ(c.At(k.dark.x, k.dark.y), kBlack) << static_cast<int>(k.method) << "/" << k.origin;
  }
}

TEST(ImagePainter, RadialFillsCoverTheirShareFromTheirOrigin) {
  const Rect unit{0, 0, 1, 1};
  const struct {
    FillMethod method;
    FillOrigin origin;
    bool clockwise;
    float amount;
    Vector2 inside, outside;
  } cases[] = {
      // 360 from the bottom, clockwise: a quarter is the lower-left quadrant.
      {FillMethod::Radial360, 0, true, 0.25f, {0.2f, 0.2f}, {0.8f, 0.2f}},
      {FillMethod::Radial360, 0, false, 0.25f, {0.8f, 0.2f}, {0.2f, 0.2f}},
      {FillMethod::Radial360, 2, true, 0.25f, {0.8f, 0.8f}, {0.2f, 0.8f}},
      {FillMethod::Radial360, 1, true, 0.75f, {0.2f, 0.2f}, {0.8f, 0.8f}},
      // 180 about the bottom edge, clockwise: starts on the left.
      {FillMethod::Radial180, 0, true, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},
      {FillMethod::Radial180, 0, false, 0.5f, {0.8f, 0.5f}, {0.2f, 0.5f}},
      // 90 about the lower-left corner, clockwise: starts along the left edge.
      {FillMethod::Radial90, 0, true, 0.5f, {0.1f, 0.6f}, {0.6f, 0.1f}},
      {FillMethod::Radial90, 0, false, 0.5f, {0.6f, 0.1f}, {0.1f, 0.6f}},
  };
  for (const auto& k : cases) {
    const auto fan = RadialFillPolygon(unit, k.method, k.origin, k.clockwise, k.amount);
    const std::string name = std::to_string(static_cast<int>(k.method)) + "/" + std::to_string(k.origin) +
                             (k.clockwise ? " cw " : " ccw ") + std::to_string(k.amount);
    // On the unit square the area is the share itself, but only for amounts that cut the square
    // symmetrically, like the ones above. A twelfth of a turn from the bottom would cover about
    // 0.072, not 0.083, so choose new cases with that in mind.
    EXPECT_NEAR(PolygonArea(fan), k.amount, 1e-4f) << name;
    EXPECT_TRUE(Inside(fan, k.inside)) << name;
    EXPECT_FALSE(Inside(fan, k.outside)) << name;
  }
  EXPECT_TRUE(RadialFillPolygon(unit, FillMethod::Radial360, 0, true, 0).empty());
  // The fill turns by its share of the whole turn in the picture's own
  // square: an eighth of a wide rectangle ends in its corner.
  const auto wide = RadialFillPolygon({0, 0, 300, 100}, FillMethod::Radial360, 0, true, 0.125f);
  // The last point is where the sweep ends. A true 45 degrees from the centre (150, 50) would meet
  // the bottom edge at x = 100 instead of the corner at 0.
  EXPECT_NEAR(wide.back().x, 0, 1e-3f);
  EXPECT_NEAR(wide.back().y, 0, 1e-3f);
  // Drawn: a third of a clockwise 360 fill leaves the right half dark.
  Canvas c;
  DrawImage& image = c.Add({0, 0, 100, 100});
  image.type = ImageType::Filled;
  image.fillMethod = FillMethod::Radial360;
  // 0.33 of a turn is about 119 degrees. Clockwise from the bottom, (20, 40) lies at about 72
  // degrees and is lit, while (80, 40) lies at about 288. Origin and direction are left at their
  // defaults, so the test depends on those too.
  image.fillAmount = 0.33f;
  c.Render();
  EXPECT_EQ(c.At(20, 40), kWhite);
  EXPECT_EQ(c.At(80, 40), kBlack);
}

TEST(ImagePainter, ClipsAndRotates) {
  Canvas c;
  DrawImage& clipped = c.Add({0, 0, 100, 20});
  // The clip is taller than the image, so only its right edge at x = 50 cuts: (70, 10) is inside
  // the rectangle but stays black.
  clipped.clip = Rect{0, 0, 50, 100};
  DrawImage& turned = c.Add({25, 45, 50, 10}, Color{1, 0, 0, 1});
  // The bar's centre is (50, 50), so after the turn it covers x 45 to 55 and y 25 to 75. (30, 50)
  // was inside it before the turn.
  turned.rotation = 90;
  c.Render();
  EXPECT_EQ(c.At(10, 10), kWhite);
  EXPECT_EQ(c.At(70, 10), kBlack);
  EXPECT_EQ(c.At(50, 70), kRed);  // the bar now stands upright about its centre
  EXPECT_EQ(c.At(30, 50), kBlack);
}

TEST(ImagePainter, PicturesComeFromTheDataFolderOnce) {
  TestSupport::DataFolder data;
  // Commands name a picture by its path in the data folder without the extension.
  WritePng(data.Path() + "/Sprites/Test/plain.png", 8, 8, 0);
  Canvas c;
  c.Add({0, 0, 50, 50}, Color{1, 1, 1, 1}, "Sprites/Test/plain");
  c.Add({50, 0, 50, 50}, Color{0.5f, 0.5f, 0.5f, 1}, "Sprites/Test/plain");  // tinted
  c.Render();
  EXPECT_EQ(c.At(25, 25), kGreen);
  EXPECT_NEAR(c.At(75, 25).g, 128, 1);
  c.Render();
  // Two commands over two frames share one load, whatever their tint.
  EXPECT_EQ(c.renderer.Sprites().Loads(), 1u);
}

TEST(ImagePainter, FlipsAndFillsPartsOfPictures) {
  TestSupport::DataFolder data;
  // Red on the left half, green on the right.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  // All rows are alike, so a half turn, which also swaps top and bottom, shows only as left and
  // right changing places.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
      p[0] = x < 4 ? 255 : 0, p[1] = x < 4 ? 0 : 255, p[2] = 0, p[3] = 255;
    }
  std::filesystem::create_directories(data.Path() + "/Sprites");
  ASSERT_EQ(IMG_SavePNG(s, (data.Path() + "/Sprites/halves.png").c_str()), 0);
  SDL_FreeSurface(s);
  const struct {
    const char* name;
    bool flipX, rotated;
    float fill;
    Rgba left, right;
  } cases[] = {
      {"as it is", false, false, 1, kRed, kGreen},
      {"flipped", true, false, 1, kGreen, kRed},
      {"flipped and turned half a turn", true, true, 1, kRed, kGreen},
      {"filled to a quarter from the left", false, false, 0.25f, kRed, kBlack},
      {"flipped, filled to a quarter", true, false, 0.25f, kGreen, kBlack},
  };
  for (const auto& k : cases) {
    Canvas c;
    // The rectangle is centred on (50, 50), so a half turn maps it onto itself and the same two
    // points can be checked in each case.
    DrawImage& image = c.Add({0, 40, 100, 20}, Color{1, 1, 1, 1}, "Sprites/halves");
    image.flipX = k.flipX;
    image.rotation = k.rotated ? 180 : 0;
    // Only the partial cases become Filled; they rely on the default method and origin to fill
    // from the left. Flipping swaps the picture's content, not the side the fill starts from: the
    // flipped quarter is green, still at the left.
    if (k.fill < 1) {
      image.type = ImageType::Filled;
      image.fillAmount = k.fill;
    }
    c.Render();
    EXPECT_EQ(c.At(10, 50), k.left) << k.name;
    EXPECT_EQ(c.At(90, 50), k.right) << k.name;
  }
}

TEST(ImagePainter, AMissingPictureIsLoggedAndDrawnMagenta) {
  TestSupport::DataFolder data;
  Canvas c;
  LogCapture log;
  c.Add({0, 0, 100, 100}, Color{0, 0, 0, 1}, "Sprites/Nowhere/icon");  // the tint does not hide it
  c.Render();
  // The second frame meets the same missing picture again, yet the log must hold a single error.
  c.Render();
  ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u);
  EXPECT_TRUE(log.Contains("Sprites/Nowhere/icon"));
  const Rgba p = c.At(2, 97);
  // Only the hue is pinned, red equal to blue and no green; the exact shade may change.
  EXPECT_GT(p.r, 140);
  EXPECT_EQ(p.g, 0);
  EXPECT_EQ(p.r, p.b);
  // A file that is not a picture is no crash either.
  std::filesystem::create_directories(data.Path() + "/Sprites");
  // The temporary stream closes at the end of this statement, so the text is on disk before Render
  // looks for the file.
  std::ofstream(data.Path() + "/Sprites/broken.png") << "not a png";
  c.list.commands.clear();
  c.Add({0, 0, 100, 100}, Color{1, 1, 1, 1}, "Sprites/broken");
  c.Render();
  EXPECT_TRUE(log.Contains("Sprites/broken"));
  EXPECT_EQ(c.At(50, 50).g, 0);
}

TEST(ImagePainter, SlicedPicturesKeepTheirBorders) {
  TestSupport::DataFolder data;
  WritePng(data.Path() + "/Sprites/Test/panel.png", 30, 30, 10);
  // The border file sits beside the picture under the same name. All four numbers are equal, so
  // this test does not pin their order.
  std::ofstream(data.Path() + "/Sprites/Test/panel.border") << "10 10 10 10\n";
  WritePng(data.Path() + "/Sprites/Test/stretched.png", 30, 30, 10);
  // Smaller than the list's screen: the target shows its top left 200 x 100, which is why the
  // image below starts at y = 1820 of 1920.
  OffscreenTarget target(200, 100);
  DrawListRenderer renderer(target.Renderer(), SharedFontStack());
  DrawList list;
  list.screenWidth = 1080;  // the reference size: sprite pixels are screen pixels
  list.screenHeight = 1920;
  DrawImage sliced;
  sliced.rect = {0, 1820, 200, 100};
  sliced.type = ImageType::Sliced;
  sliced.sprite = "Sprites/Test/panel";
  list.commands.push_back(sliced);
  renderer.Render(list, 1);
  // Row 50 is midway between the top and bottom borders, so only the left and right ones count
  // here: red for x 0 to 9 and 190 to 199.
  EXPECT_EQ(target.Pixel(5, 50), kRed);
  EXPECT_EQ(target.Pixel(15, 50), kGreen);  // a stretched picture would still be red here
  EXPECT_EQ(target.Pixel(185, 50), kGreen);
  EXPECT_EQ(target.Pixel(195, 50), kRed);
  // Without a border file a sliced image is stretched.
  std::get<DrawImage>(list.commands[0]).sprite = "Sprites/Test/stretched";
  renderer.Render(list, 1);
  // Stretched from 30 to 200 pixels, the 10 pixel border grows to about 67, so 15 is now red and
  // only the middle is green.
  EXPECT_EQ(target.Pixel(15, 50), kRed);
  EXPECT_EQ(target.Pixel(100, 50), kGreen);
}

TEST(ImagePainter, SvgPicturesRenderAtTheDrawnSize) {
  TestSupport::DataFolder data;
  std::filesystem::create_directories(data.Path() + "/Sprites");
  std::ofstream(data.Path() + "/Sprites/dot.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)"
      << R"(<rect x="0" y="0" width="10" height="10" fill="#0000ff"/></svg>)";
  Canvas c;
  c.Add({0, 0, 80, 80}, Color{1, 1, 1, 1}, "Sprites/dot");
  c.Render();
  EXPECT_EQ(c.At(40, 40), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(c.At(90, 90), kBlack);
  // The natural size stays the one the file declares, while the pixels are made for the drawn
  // size; a width of 10 here would mean a blurry enlargement.
  const Picture& picture = c.renderer.Sprites().Get("Sprites/dot", 80, 80);
  EXPECT_EQ(picture.naturalWidth, 10);
  EXPECT_GE(picture.width, 80);
}

// A frame that meets many new pictures decodes them together; it draws and
// tells exactly what drawing them one by one draws and tells.
TEST(ImagePainter, ManyNewPicturesInOneFrameDrawAsEachAloneDoes) {
  TestSupport::DataFolder data;
  // The borders 0 to 5 make six different pictures, so one drawn in another's place shows in the
  // pixels.
  for (int i = 0; i < 6; ++i) WritePng(data.Path() + "/Sprites/Many/" + std::to_string(i) + ".png", 10, 10, i);
  std::ofstream(data.Path() + "/Sprites/Many/broken.png") << "not a picture";
  std::vector<std::string> sprites = {"Sprites/Many/broken", "Sprites/Many/missing"};
  for (int i = 0; i < 6; ++i) sprites.push_back("Sprites/Many/" + std::to_string(i));
  // Four columns by two rows fill the canvas without overlap; index 5, for example, lands at (25,
  // 50).
  auto place = [](size_t i) { return Rect{static_cast<float>(i % 4) * 25, static_cast<float>(i / 4) * 50, 25, 50}; };

  Canvas together;
  LogCapture togetherLog;
  for (size_t i = 0; i < sprites.size(); ++i) together.Add(place(i), Color{1, 1, 1, 1}, sprites[i]);
  together.Render();
  // Copied before the second capture and canvas exist, so that none of their errors can get in.
  const auto togetherErrors = togetherLog.Texts(LogLevel::Error);

  Canvas alone;
  LogCapture aloneLog;
  // The list keeps growing, so the last frame holds all eight pictures and can be compared with
  // the single frame above. Failed pictures are drawn again in later frames, and the equal error
  // lists show that they are not reported anew.
  for (size_t i = 0; i < sprites.size(); ++i) {
    alone.Add(place(i), Color{1, 1, 1, 1}, sprites[i]);
    alone.Render();  // one new picture a frame
  }
  EXPECT_EQ(togetherErrors, aloneLog.Texts(LogLevel::Error));
  EXPECT_EQ(togetherErrors.size(), 2u);  // the broken and the missing one, once each
  EXPECT_EQ(together.renderer.Sprites().Loads(), alone.renderer.Sprites().Loads());
  // Every third pixel in both directions is enough to meet each 25 x 50 cell many times; the
  // ASSERT stops at the first difference.
  for (int y = 0; y < kSize; y += 3)
    for (int x = 0; x < kSize; x += 3) ASSERT_EQ(together.At(x, y), alone.At(x, y)) << x << "," << y;
}
