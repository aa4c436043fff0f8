// The colours that carry meaning, measured as the usual eye and each kind of
// colour blindness would see them (CIEDE2000 after the Machado simulation):
// the palettes for colour blindness keep every pair at least kApart apart for
// the eyes they are for, and the generated pictures' key colours that come
// closer than that are told apart by their shapes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <regex>
#include <sstream>

#include "Engine/Core/BuildInfo.h"
#include "Engine/Core/Error.h"
#include "Scene/Game/ColourVision.h"
#include "Scene/Game/Theme.h"

namespace {

using namespace Tolvane::Game;
using ColourVision::Vision;

constexpr double kApart = 12;  // CIEDE2000: told apart at a glance

Engine::Color ColourOf(const Theme::MeaningColours& p, const Theme::MeaningPair& pair, bool second) {
  if (pair.a) return p.*(second ? pair.b : pair.a);
  return Theme::NumberColour(p, second ? pair.elementB : pair.elementA);
}

std::string Row(const std::string& what, Engine::Color a, Engine::Color b) {
  std::ostringstream out;
  out << std::left << std::setw(34) << what << std::right << std::fixed << std::setprecision(1);
  for (Vision v : ColourVision::kVisions) out << std::setw(8) << ColourVision::Difference(a, b, v);
  return out.str();
}

TEST(ColourVision, TheSimulationConfusesWhatEachKindConfuses) {
  const Engine::Color red{0.85f, 0.2f, 0.15f, 1}, green{0.35f, 0.6f, 0.1f, 1};
  const Engine::Color blue{0.3f, 0.45f, 0.9f, 1}, violet{0.55f, 0.4f, 0.9f, 1};
  EXPECT_GT(ColourVision::Difference(red, green, Vision::Usual), 30);
  EXPECT_LT(ColourVision::Difference(red, green, Vision::Deutan), 12);
  EXPECT_GT(ColourVision::Difference(red, green, Vision::Tritan), 30);
  EXPECT_LT(ColourVision::Difference(blue, violet, Vision::Deutan), 6);  // a blue and a purple
  for (Vision v : ColourVision::kVisions) {
    EXPECT_NEAR(ColourVision::Difference(red, red, v), 0, 1e-9);
    // Grey stays grey for every eye.
    const Engine::Color grey = ColourVision::Simulate({0.5f, 0.5f, 0.5f, 1}, v);
    EXPECT_NEAR(grey.r, 0.5f, 0.01f);
    EXPECT_NEAR(grey.g, 0.5f, 0.01f);
    EXPECT_NEAR(grey.b, 0.5f, 0.01f);
  }
  // A published CIEDE2000 pair, given in sRGB: white against black is 100.
  EXPECT_NEAR(ColourVision::DeltaE2000({1, 1, 1, 1}, {0, 0, 0, 1}), 100, 0.01);
  EXPECT_THROW(ColourVision::FromHex("f00"), Engine::Error);
  EXPECT_EQ(ColourVision::FromHex("#ff0000"), (Engine::Color{1, 0, 0, 1}));
}

TEST(ColourPairs, EachSafePaletteKeepsEveryPairApartForItsEyes) {
  struct Palette {
    const char* name;
    const Theme::MeaningColours& colours;
    std::vector<Vision> eyes;  // those it promises to serve
  };
  const std::vector<Palette> palettes = {
      {"usual", Theme::kPaletteUsual, {}},
      {"red-green", Theme::kPaletteRedGreen, {Vision::Usual, Vision::Protan, Vision::Deutan}},
      {"blue-yellow", Theme::kPaletteBlueYellow, {Vision::Usual, Vision::Tritan}},
  };
  std::cout << "CIEDE2000 of each pair              usual  protan  deutan  tritan\n";
  for (const Palette& palette : palettes) {
    std::cout << "palette " << palette.name << "\n";
    for (const Theme::MeaningPair& pair : Theme::MeaningPairs()) {
      const Engine::Color a = ColourOf(palette.colours, pair, false), b = ColourOf(palette.colours, pair, true);
      std::cout << "  " << Row(std::string(pair.first) + " / " + pair.second, a, b) << "\n";
      for (Vision eye : palette.eyes)
        EXPECT_GE(ColourVision::Difference(a, b, eye), kApart)
            << palette.name << " " << pair.first << " / " << pair.second << " for " << ColourVision::VisionName(eye);
    }
  }
}

// The generator's palette of the pictures: each list entry is a name, a key
// colour and the shape that also tells it (pips, a badge, the tier's bars).
struct KeyColour {
  std::string name;
  Engine::Color colour;
  std::string shape;
};

std::vector<KeyColour> GeneratorList(const std::string& source, const std::string& list) {
  const size_t at = source.find("\n" + list + " = [");
  if (at == std::string::npos) return {};
  const size_t end = source.find("]\n", at);
  const std::string body = source.substr(at, end - at);
  std::vector<KeyColour> out;
  // ("Name", "#rrggbb", <the rest of the entry>)
  const std::regex entry(R"re(\("(\w+)", "(#[0-9a-fA-F]{6})"([^)]*)\))re");
  for (auto it = std::sregex_iterator(body.begin(), body.end(), entry); it != std::sregex_iterator(); ++it)
    out.push_back({(*it)[1], ColourVision::FromHex((*it)[2]), (*it)[3]});
  return out;
}

TEST(ColourPairs, PicturesWhoseKeyColoursComeCloseDifferInShape) {
  const auto art = std::filesystem::path(Engine::BuildInfo::SourceDataDir).parent_path() / "tools/art/lib/common.py";
  std::ifstream in(art);
  ASSERT_TRUE(in) << art;
  std::stringstream text;
  text << in.rdbuf();
  struct List {
    const char* name;
    const char* tells;
  };
  // Rarity: the count of pips; elements: the badge's outline; armour: the
  // tier's bars (as many as its number, so every two tiers differ).
  for (const List& list : {List{"RARITY", "pips"}, List{"ELEMENTS", "badge"}, List{"ARMOUR", "bars"}}) {
    const std::vector<KeyColour> colours = GeneratorList(text.str(), list.name);
    ASSERT_EQ(colours.size(), 5u) << list.name;
    std::cout << list.name << " (shape: " << list.tells << ")\n";
    for (size_t i = 0; i < colours.size(); ++i)
      for (size_t j = i + 1; j < colours.size(); ++j) {
        const KeyColour &a = colours[i], &b = colours[j];
        std::cout << "  " << Row(a.name + " / " + b.name, a.colour, b.colour) << "\n";
        double closest = 1e9;
        for (Vision v : ColourVision::kVisions)
          closest = std::min(closest, ColourVision::Difference(a.colour, b.colour, v));
        if (closest >= kApart) continue;
        // Close in colour for some eye: the shape must tell them apart.
        if (std::string(list.tells) == "bars") continue;  // the bars follow the tier's number
        EXPECT_NE(a.shape, b.shape) << list.name << " " << a.name << " / " << b.name << " are " << closest
                                    << " apart and share their shape";
      }
  }
}

}  // namespace
