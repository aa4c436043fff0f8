// The timeline's picture: an SVG of two panels over the simulated hours, the
// progress (maps unlocked and covered on the left scale, the levels of all
// careers together on the right) above, and the money earned and spent below.
#include <algorithm>
#include <cmath>
#include <functional>

#include "App/tolvane-sim/Playthrough.h"
#include "Engine/Core/Format.h"

namespace Tolvane::Sim {
namespace {

// The side margins leave 900 - 70 - 70 = 760 pixels for the curves and hold the scale numbers that
// Axes writes outside the frame.
constexpr double kWidth = 900, kLeft = 70, kRight = 70, kTop = 50, kPanel = 200, kGap = 70;

// Makes a string fit for the text between SVG tags. Quotes pass through unchanged, so the result
// does not suit an attribute value.
std::string Escape(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '&')
      out += "&amp;";
    else
      out += c;
  }
  return out;
}

// Turns hours and values into the pixels of one panel. SVG counts y downwards, so Y subtracts from
// the bottom edge: with top 50 and maxValue 8, a value of 2 lands at 50 + 200 - 50 = 200. A
// maximum of 0 puts the points on the left or bottom edge instead of dividing by zero.
struct Panel {
  double top, maxHours, maxValue;
  double X(double hours) const { return kLeft + (kWidth - kLeft - kRight) * (maxHours > 0 ? hours / maxHours : 0); }
  double Y(double value) const { return top + kPanel - kPanel * (maxValue > 0 ? value / maxValue : 0); }
};

std::string Line(const std::vector<TimelineRow>& rows, const Panel& p,
                 const std::function<double(const TimelineRow&)>& f, const char* colour, bool steps) {
  std::string points;
  // Stands for "no point yet"; a real y cannot be negative here, since both panels start at 50 or
  // further down and their maxima cover all rows.
  double lastY = -1;
  for (const TimelineRow& row : rows) {
    const double x = p.X(row.hours), y = p.Y(f(row));
    // For a count that jumps, first carry the old height to the new x, then go straight up or
    // down. Without this point a map unlocked at hour 5 would look as if it had been growing since
    // the row before.
    if (steps && lastY >= 0) points += Engine::Format("{0:0.#},{1:0.#} ", x, lastY);
    points += Engine::Format("{0:0.#},{1:0.#} ", x, y);
    lastY = y;
  }
  return Engine::Format("<polyline fill=\"none\" stroke=\"{0}\" stroke-width=\"2.5\" points=\"{1}\"/>\n", colour,
                        points);
}

std::string Axes(const Panel& p, const std::string& title, double leftMax, const std::string& rightLabel,
                 double rightMax) {
  std::string out =
      Engine::Format("<rect x=\"{0}\" y=\"{1}\" width=\"{2}\" height=\"{3}\" fill=\"#fbfbf8\" stroke=\"#999\"/>\n",
                     kLeft, p.top, kWidth - kLeft - kRight, kPanel);
  out += Engine::Format("<text x=\"{0}\" y=\"{1}\" font-size=\"15\" font-weight=\"bold\">{2}</text>\n", kLeft,
                        p.top - 10, Escape(title));
  // Five marks at quarters of the scale, from the bottom up. The added 4 pixels lower the text
  // baseline so that the digits sit level with the value they mark.
  for (int i = 0; i <= 4; ++i) {
    const double y = p.top + kPanel - kPanel * i / 4.0;
    out += Engine::Format("<text x=\"{0}\" y=\"{1:0.#}\" font-size=\"11\" text-anchor=\"end\">{2:0}</text>\n",
                          kLeft - 6, y + 4, leftMax * i / 4.0);
    // A right maximum of 0 means the panel has no second scale, as the money panel asks for.
    if (rightMax > 0)
      out += Engine::Format("<text x=\"{0}\" y=\"{1:0.#}\" font-size=\"11\">{2:0}</text>\n", kWidth - kRight + 6, y + 4,
                            rightMax * i / 4.0);
  }
  // Six marks at fifths of the time axis: a play of 100 hours gets 0, 20, 40, 60, 80 and 100.
  for (int i = 0; i <= 5; ++i) {
    const double h = p.maxHours * i / 5.0;
    out += Engine::Format("<text x=\"{0:0.#}\" y=\"{1}\" font-size=\"11\" text-anchor=\"middle\">{2:0.#} h</text>\n",
                          p.X(h), p.top + kPanel + 16, h);
  }
  if (!rightLabel.empty())
    out += Engine::Format("<text x=\"{0}\" y=\"{1}\" font-size=\"11\" text-anchor=\"end\">{2}</text>\n", kWidth - 4,
                          p.top - 10, Escape(rightLabel));
  return out;
}

// A colour bar 14 pixels wide with its label 4 pixels after it. The label goes in unescaped, so
// pass plain text without markup characters.
std::string Legend(double x, double y, const char* colour, const char* label) {
  return Engine::Format(
      "<rect x=\"{0}\" y=\"{1}\" width=\"14\" height=\"4\" fill=\"{2}\"/><text x=\"{3}\" y=\"{4}\" "
      "font-size=\"12\">{5}</text>\n",
      x, y, colour, x + 18, y + 6, label);
}

}  // namespace

std::string TimelineSvg(const PlayResult& r, const PlayPolicy& policy) {
  const std::vector<TimelineRow>& rows = r.timeline;
  // The value maxima start at 1, so an empty or all-zero timeline still gets a usable scale; hours
  // may stay 0, which Panel::X handles.
  double hours = 0, maps = 1, level = 1, money = 1;
  for (const TimelineRow& row : rows) {
    hours = std::max(hours, row.hours);
    maps = std::max<double>(maps, static_cast<double>(row.mapsUnlocked));
    level = std::max<double>(level, row.levelsTotal);
    money = std::max<double>(money, static_cast<double>(std::max(row.moneyEarned, row.moneySpent)));
  }
  // Each axis is cut in four: its top is a multiple of 4, so every tick is a
  // whole number and reads as what it marks.
  const auto wholeTicks = [](double top) { return std::ceil(top / 4) * 4; };
  maps = wholeTicks(maps);
  level = wholeTicks(level);
  money = wholeTicks(money);
  // 50 + 400 + 70 + 60 = 580; the last 60 pixels hold the hour marks and the legend of the lower
  // panel.
  const double height = kTop + 2 * kPanel + kGap + 60;
  // The progress and levels panels cover the same rectangle and hours and differ in the vertical
  // scale alone, so the level curve can lie over the map curves while being read on the right.
  const Panel progress{kTop, hours, maps};
  const Panel levels{kTop, hours, level};
  const Panel cash{kTop + kPanel + kGap, hours, money};
  std::string out = Engine::Format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\" "
      "font-family=\"DejaVu Sans, sans-serif\">\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n",
      kWidth, height);
  out += Engine::Format(
      "<text x=\"{0}\" y=\"24\" font-size=\"17\">tolvane-sim --play: policy {1}, {2} walks, {3:0.0} h{4}</text>\n",
      kLeft, Escape(policy.name), r.walks, r.hours, r.finished ? ", content finished" : "");
  out += Axes(progress, "maps unlocked and covered", maps, "career levels", level);
  out += Line(
      rows, progress, [](const TimelineRow& row) { return static_cast<double>(row.mapsUnlocked); }, "#2b6cb0", true);
  out += Line(
      rows, progress, [](const TimelineRow& row) { return static_cast<double>(row.mapsCovered); }, "#2f855a", true);
  out += Line(
      rows, levels, [](const TimelineRow& row) { return static_cast<double>(row.levelsTotal); }, "#c05621", false);
  // Comes to 276, between the hour marks at 266 and the title of the lower panel at 310; a change
  // to kGap or to these offsets has to keep the three apart.
  const double legendY = kTop + kPanel + 26;
  out += Legend(kLeft, legendY, "#2b6cb0", "maps unlocked") + Legend(kLeft + 140, legendY, "#2f855a", "maps covered") +
         Legend(kLeft + 280, legendY, "#c05621", "levels of all careers (right scale)");
  out += Axes(cash, "money earned and spent (running totals)", money, "", 0);
  out += Line(
      rows, cash, [](const TimelineRow& row) { return static_cast<double>(row.moneyEarned); }, "#2f855a", false);
  out += Line(
      rows, cash, [](const TimelineRow& row) { return static_cast<double>(row.moneySpent); }, "#c53030", false);
  const double legend2 = cash.top + kPanel + 30;
  out += Legend(kLeft, legend2, "#2f855a", "earned") + Legend(kLeft + 100, legend2, "#c53030", "spent");
  out += "</svg>\n";
  return out;
}

}  // namespace Tolvane::Sim
