#include "Engine/Purchase/SimulatedStore.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Centred.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Engine::Purchase {

namespace {

constexpr int kLayerOrder = 30001;  // above the game and its advertisements

Text& AddText(GameObject& o, const std::string& text, int size, Color color) {
  Text& t = AddCentredText(o, text, size);
  t.SetColor(color);
  return t;
}

Button& AddButton(Scene& scene, GameObject& parent, const std::string& name, Rect rect, const std::string& caption,
                  Color color) {
  GameObject& o = CentredChild(scene, parent, name, rect);
  o.AddComponent<Image>().SetColor(color);
  GameObject& label = scene.CreateUIObject("Text", &o);
  label.rectTransform()->Stretch();
  AddText(label, caption, 40, {1, 1, 1, 1});
  return o.AddComponent<Button>();
}

}  // namespace

SimulatedStore::~SimulatedStore() {
  if (GameObject* panel = panel_.Get()) Destroy(panel);
}

void SimulatedStore::Script(std::vector<PurchaseOutcome> outcomes) {
  script_.insert(script_.end(), outcomes.begin(), outcomes.end());
}

void SimulatedStore::UseJournal(const std::string& path) { journal_ = PurchaseJournal(path); }

void SimulatedStore::Buy(const Product& product, PurchaseCallback done) {
  // A panel that went with its scene cannot be answered: that purchase ends
  // as cancelled, so the store is not stuck for good.
  if (InProgress() && !panel_) Finish({PurchaseState::Cancelled, product_.productId, "", "The store was closed."});
  if (InProgress()) {
    if (done) done({PurchaseState::Failed, product.productId, "", "Another purchase is in progress."});
    return;
  }
  Scene* scene = Scene::CurrentOrNull();
  if (!scene) {
    if (done) done({PurchaseState::Failed, product.productId, "", "The store cannot be shown."});
    return;
  }
  product_ = product;
  done_ = done ? std::move(done) : [](const PurchaseResult&) {};

  // A layer of its own: a dimmed screen and a centred box in 1080 x 1920 units.
  GameObject& layer = scene->CreateUIObject("PurchaseLayer");
  layer.AddComponent<Canvas>().SetSortOrder(kLayerOrder);
  auto& scaler = layer.AddComponent<CanvasScaler>();
  scaler.SetReferenceResolution({1080, 1920});
  GameObject& panel = scene->CreateUIObject("PurchasePanel", &layer);
  panel.rectTransform()->Stretch();
  panel.AddComponent<Image>().SetColor({0, 0, 0, 0.7f});
  GameObject& box = CentredChild(*scene, panel, "Box", {0, 0, 900, 760});
  box.AddComponent<Image>().SetColor({0.96f, 0.96f, 0.97f, 1});
  const Color ink{0.1f, 0.1f, 0.14f, 1};
  // Boxes with room for the texts at one and a half times their size.
  AddText(CentredChild(*scene, box, "txtTitle", {0, 280, 820, 130}), texts.title, 48, ink);
  AddText(CentredChild(*scene, box, "txtProduct", {0, 150, 820, 120}), product.title, 44, ink);
  AddText(CentredChild(*scene, box, "txtPrice", {0, 0, 820, 160}), Format(texts.price, product.price), 36,
          {0.55f, 0.2f, 0.1f, 1});
  AddButton(*scene, box, "btnCancel", {-215, -260, 370, 130}, texts.cancel, {0.45f, 0.47f, 0.52f, 1})
      .onClick.Add([this] { Cancel(); });
  AddButton(*scene, box, "btnConfirm", {215, -260, 370, 130}, texts.confirm, {0.13f, 0.5f, 0.32f, 1})
      .onClick.Add([this] { Confirm(); });
  panel_ = &layer;
}

void SimulatedStore::Confirm() {
  if (!InProgress()) return;
  PurchaseOutcome outcome = PurchaseOutcome::Succeed;
  if (!script_.empty()) {
    outcome = script_.front();
    script_.erase(script_.begin());
  }
  if (outcome == PurchaseOutcome::Decline) {
    Finish({PurchaseState::Failed, product_.productId, "", "Payment declined (simulated)."});
  } else {
    // Unique across runs: a journal may still hold the ids of earlier ones.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::UtcNow().time_since_epoch()).count();
    const PurchaseResult bought{PurchaseState::Purchased, product_.productId,
                                "sim-" + std::to_string(ms) + "-" + std::to_string(++serial_), ""};
    // Kept before it is told: a process that dies now finds it at its next start.
    if (!journal_.Add(bought)) {
      Finish({PurchaseState::Failed, product_.productId, "", "The store could not record the purchase."});
      return;
    }
    Finish(bought);
  }
}

void SimulatedStore::Cancel() {
  if (!InProgress()) return;
  Finish({PurchaseState::Cancelled, product_.productId, "", "Cancelled."});
}

void SimulatedStore::Finish(PurchaseResult result) {
  // Closed before the answer is told, so the answer cannot be given twice.
  PurchaseCallback done = std::move(done_);
  done_ = nullptr;
  if (GameObject* panel = panel_.Get()) Destroy(panel);
  panel_ = nullptr;
  ++completed_;
  done(result);
}

namespace {
std::unique_ptr<PurchaseProvider>& Installed() {
  static std::unique_ptr<PurchaseProvider> provider;
  return provider;
}
}  // namespace

PurchaseProvider& Provider() {
  auto& provider = Installed();
  if (!provider) provider = std::make_unique<SimulatedStore>();
  return *provider;
}

void SetProvider(std::unique_ptr<PurchaseProvider> provider) { Installed() = std::move(provider); }

SimulatedStore* Simulation() { return dynamic_cast<SimulatedStore*>(&Provider()); }

}  // namespace Engine::Purchase
