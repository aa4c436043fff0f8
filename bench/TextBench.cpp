// Text layout as the screens do it, per language: a combat-log line and a
// career description laid out in a box (line breaks by ICU with the
// tailoring, dictionary words for Chinese and Japanese), and the name rule's
// cluster count. Bytes per second are the figure; the headless metrics keep
// fonts out of it.
#include <benchmark/benchmark.h>

#include <string>

#include "Engine/UI/ApproximateFontMetrics.h"
#include "Engine/UI/LineBreaks.h"
#include "Engine/UI/TextBoundaries.h"
#include "Engine/UI/TextLayout.h"

namespace {

using Engine::SystemLanguage;

struct Sample {
  SystemLanguage language;
  const char* text;
};

const Sample kSamples[] = {
    {SystemLanguage::English,
     "Every journey starts here. A traveller trusts a sharp blade, sturdy boots and the next kilometre. "
     "Max HP +14 per level (+1386 at Lv 99). Physical attack +3 per level (+297 at Lv 99)."},
    {SystemLanguage::Japanese,
     "すべての旅はここから始まる。旅人が頼るのは鋭い刃と丈夫な靴、そして次の一キロだ。"
     "最大HP レベルごとに+14（Lv99で+1386）。物理攻撃 レベルごとに+3（Lv99で+297）。"},
    {SystemLanguage::ChineseSimplified,
     "所有旅程都从这里开始。行者只信任锋利的刀、结实的靴子，和下一公里的路。最大生命 每级 +14（Lv99 时 +1386）。"},
    {SystemLanguage::Korean,
     "모든 여정은 여기서 시작된다. 나그네가 믿는 것은 날카로운 칼과 튼튼한 신발, 그리고 다음 1킬로미터뿐이다. "
     "최대 HP 레벨당 +14 (Lv99에서 +1386)"},
};

void BM_LayoutDescription(benchmark::State& state) {
  const Sample& sample = kSamples[state.range(0)];
  const Engine::ApproximateFontMetrics metrics;
  const std::vector<Engine::TextRun> runs{Engine::TextRun{sample.text, {1, 1, 1, 1}, 32}};
  for (auto _ : state) {
    const Engine::TextLayoutResult laid = Engine::LayoutText(runs, 860, 0, {}, metrics, sample.language);
    benchmark::DoNotOptimize(laid.lines.size());
  }
  state.SetLabel(Engine::SystemLanguageName(sample.language));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(std::string(sample.text).size()));
}
BENCHMARK(BM_LayoutDescription)->DenseRange(0, 3);

void BM_LineBreaks(benchmark::State& state) {
  const Sample& sample = kSamples[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(Engine::LineBreaks(sample.text, sample.language).data());
  state.SetLabel(Engine::SystemLanguageName(sample.language));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(std::string(sample.text).size()));
}
BENCHMARK(BM_LineBreaks)->DenseRange(0, 3);

void BM_NameClusters(benchmark::State& state) {
  const std::string name = "Ana Maria \U0001F1E7\U0001F1F7 e\u0301";
  for (auto _ : state) benchmark::DoNotOptimize(Engine::GraphemeCount(name));
}
BENCHMARK(BM_NameClusters);

}  // namespace

BENCHMARK_MAIN();
