// Refilling a pooled list menu, as the inventory and quest screens do on
// every change: rows per second for a list that keeps its length (every row
// reused and drawn again), and for one that alternates between a short and a
// long fill (rows going to the pool and coming back). After the first fill
// no widget is made again; the counter `widgetsMade` shows it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Host/TestHost.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Vexlo/Stageworks/2D/Menu/VxMenu.h"
#include "Vexlo/Stageworks/2D/Toggle/VxToggleVariants.h"

namespace {

class Row : public Vexlo::VxMenuItem<std::string> {
 public:
  Engine::Ref<Engine::Text> label;

 protected:
  void OnSet(const std::string& value) override { label->SetText(value); }
};
class RowMenu : public Vexlo::VxMenu<Row, std::string> {};

struct Screen {
  Engine::TestHost host;
  RowMenu* menu;
  Screen() {
    Engine::Log::SetStderrLevel(Engine::LogLevel::Error);
    Engine::Scene& scene = host.GetScene();
    Engine::Scene::Loading loading(scene);
    Engine::GameObject& page = scene.CreateUIObject("Page");
    page.AddComponent<Engine::Canvas>();
    Engine::GameObject& list = scene.CreateUIObject("List", &page);
    menu = &list.AddComponent<RowMenu>();
    list.AddComponent<Vexlo::VxToggleGroup>().tickCount = -1;
    Engine::GameObject& pool = scene.CreateUIObject("Pool", &page);
    pool.SetActive(false);
    menu->transPool = &pool.transform();
    Engine::GameObject& row = scene.CreateUIObject("Row", &page);
    row.AddComponent<Engine::Image>();
    row.AddComponent<Vexlo::VxButton>();
    row.AddComponent<Vexlo::VxToggleColor>();
    Row& r = row.AddComponent<Row>();
    r.label = &row.AddComponent<Engine::Text>();
    row.SetActive(false);
    menu->objCopy = &r;
  }
};

std::vector<std::string> Records(int n, int salt) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.push_back("Item " + std::to_string(i * 7 + salt));
  return out;
}

void BM_RefillSameLength(benchmark::State& state) {
  Screen s;
  const int n = static_cast<int>(state.range(0));
  const std::vector<std::string> a = Records(n, 0), b = Records(n, 1);
  s.menu->SetItems(a);
  bool flip = false;
  for (auto _ : state) {
    benchmark::DoNotOptimize(s.menu->SetItems(flip ? a : b));
    benchmark::DoNotOptimize(s.host.GetScene().TakeHierarchyChanges());
    flip = !flip;
  }
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["widgetsMade"] = static_cast<double>(s.menu->Count() + s.menu->poolList.size());
}
BENCHMARK(BM_RefillSameLength)->Arg(30)->Arg(200);

void BM_RefillShortAndLong(benchmark::State& state) {
  Screen s;
  const int n = static_cast<int>(state.range(0));
  const std::vector<std::string> shortList = Records(n / 4, 0), longList = Records(n, 1);
  s.menu->SetItems(longList);
  bool flip = false;
  for (auto _ : state) {
    benchmark::DoNotOptimize(s.menu->SetItems(flip ? longList : shortList));
    // What the frame's layout pass takes in: the parents whose children moved.
    benchmark::DoNotOptimize(s.host.GetScene().TakeHierarchyChanges());
    flip = !flip;
  }
  state.SetItemsProcessed(state.iterations() * (n + n / 4) / 2);
  state.counters["widgetsMade"] = static_cast<double>(s.menu->Count() + s.menu->poolList.size());
}
BENCHMARK(BM_RefillShortAndLong)->Arg(30)->Arg(200);

}  // namespace

BENCHMARK_MAIN();
