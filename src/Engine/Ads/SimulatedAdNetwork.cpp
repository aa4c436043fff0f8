/*
 * Plays an advertising network on the game's frame clock. Requests are queued by After, and a
 * component on the layer object calls Advance, which counts the queue down, runs what is due,
 * refreshes banner labels and ticks an open overlay. Loads draw their outcome from one shared
 * script when they are asked for, and deliver it when their delay ends. Rewarded advertisements
 * and banners call back into the network for a parent object and for delays, and a rewarded one
 * also takes the single overlayTick slot while it is up.
 */
#include "Engine/Ads/SimulatedAdNetwork.h"

// Sections: outcomes; the layer; the network; rewarded advertisements; banners.
#include <cmath>

#include "Engine/Core/Application.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Centred.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Engine::Ads {

namespace {

// ---- outcomes ----

AdError ErrorOf(AdOutcome outcome) {
  // Callers ask only when Fills is false, so what is left after NoFill is Error.
  if (outcome == AdOutcome::NoFill) return {kErrorNoFill, "No fill (simulated)."};
  return {kErrorNetwork, "Network error (simulated)."};
}

// Slow is a fill as well; it differs only in the delay the loaders choose.
bool Fills(AdOutcome outcome) { return outcome == AdOutcome::Fill || outcome == AdOutcome::Slow; }

// ---- the layer ----

// Above every page and panel of the game.
constexpr int kLayerOrder = 30000;

// Drives the network once a frame. It doesn't own the network, whose destructor clears the
// pointer.
class AdLayer : public Component {
 public:
  SimulatedAdNetwork* network = nullptr;

 protected:
  void Update() override {
    if (network) network->Advance(Time::UnscaledDeltaTime());
  }
};

Text& AddLabel(Scene& scene, GameObject& parent, const std::string& name, Rect rect, const std::string& text,
               int size) {
  return AddCentredText(CentredChild(scene, parent, name, rect), text, size);
}

}  // namespace

// The match is exact and case-sensitive: "Fill" gives nothing.
std::optional<AdOutcome> ParseAdOutcome(std::string_view text) {
  if (text == "fill") return AdOutcome::Fill;
  if (text == "no-fill") return AdOutcome::NoFill;
  if (text == "error") return AdOutcome::Error;
  if (text == "slow") return AdOutcome::Slow;
  return std::nullopt;
}

const char* AdOutcomeName(AdOutcome outcome) {
  switch (outcome) {
    case AdOutcome::Fill:
      return "fill";
    case AdOutcome::NoFill:
      return "no-fill";
    case AdOutcome::Error:
      return "error";
    case AdOutcome::Slow:
      return "slow";
  }
  return "fill";
}

// ---- the network ----

SimulatedAdNetwork::SimulatedAdNetwork(AdOutcome defaultOutcome) : defaultOutcome_(defaultOutcome) {}

SimulatedAdNetwork::~SimulatedAdNetwork() {
  if (GameObject* layer = layer_.Get()) {
    // Unhooked before the object is destroyed, so an Update that still came would do nothing
    // instead of using a network that is gone.
    if (auto* driver = layer->GetComponent<AdLayer>()) driver->network = nullptr;
    Destroy(layer);
  }
}

// Appends, so outcomes left from an earlier call are used first.
void SimulatedAdNetwork::Script(std::vector<AdOutcome> outcomes) {
  script_.insert(script_.end(), outcomes.begin(), outcomes.end());
}

AdOutcome SimulatedAdNetwork::NextOutcome() {
  // With a script of NoFill, Slow and a default of Fill, successive loads get NoFill, Slow, then
  // Fill from there on.
  if (script_.empty()) return defaultOutcome_;
  AdOutcome next = script_.front();
  script_.erase(script_.begin());
  return next;
}

GameObject* SimulatedAdNetwork::Layer() {
  // The reference reads as empty once the object is destroyed, and a new layer is then made in the
  // current scene. Without a scene the result is null, which the showing code checks for.
  if (GameObject* layer = layer_.Get()) return layer;
  Scene* scene = Scene::CurrentOrNull();
  if (!scene) return nullptr;
  GameObject& layer = scene->CreateUIObject("AdsLayer");
  layer.AddComponent<Canvas>().SetSortOrder(kLayerOrder);
  layer.AddComponent<AdLayer>().network = this;
  layer_ = &layer;
  return &layer;
}

void SimulatedAdNetwork::After(float seconds, std::function<void()> work) {
  Layer();  // something must advance the clock
  // Even with 0 seconds the work only joins the queue, so it runs in a later Advance and not
  // inside the caller's own call.
  pending_.push_back({seconds, std::move(work)});
}

// Work queued with 0.5 s and frames of 0.2 s goes 0.3, 0.1, -0.1 and runs in the third frame.
void SimulatedAdNetwork::Advance(float seconds) {
  for (Pending& p : pending_) p.left -= seconds;
  // Work that is due runs in the order it was asked for; what it asks for in
  // turn waits for a later frame.
  std::vector<Pending> due;
  std::vector<Pending> later;
  for (Pending& p : pending_) (p.left <= 0 ? due : later).push_back(std::move(p));
  // The waiting entries go back before any work runs, because work may call After, which appends
  // to pending_. Assigning afterwards would drop those new entries, and running straight from
  // pending_ would change the vector during the loop.
  pending_ = std::move(later);
  for (Pending& p : due) p.work();
  // Labels of removed strips are dropped first, so the loop below can dereference each one left.
  std::erase_if(bannerLabels_, [](const Ref<Text>& label) { return !label; });
  for (const Ref<Text>& label : bannerLabels_)
    if (label->GetText() != texts.banner) label->SetText(texts.banner);
  if (overlayTick) {
    auto tick = overlayTick;  // the tick may end the overlay
    tick(seconds);
  }
}

void SimulatedAdNetwork::FollowBannerText(Text& label) { bannerLabels_.emplace_back(&label); }

void SimulatedAdNetwork::Initialize(std::function<void()> onDone) {
  After(initSeconds, [this, onDone = std::move(onDone)] {
    // Set before the callback, so onDone already sees Initialized() as true.
    initialized_ = true;
    if (onDone) onDone();
  });
}

// The tick slot doubles as the flag: it stays filled through the countdown and the wait for the
// close button, until EndOverlay empties it.
bool SimulatedAdNetwork::IsShowing() const { return static_cast<bool>(overlayTick); }

// ---- rewarded advertisements ----

namespace {

// One advertisement, from Show through Tick to Closed. It must be owned by a shared_ptr, because
// its delayed events and its overlay hold a reference to it through shared_from_this.
class SimulatedRewardedAd : public RewardedAd, public std::enable_shared_from_this<SimulatedRewardedAd> {
 public:
  SimulatedRewardedAd(SimulatedAdNetwork& network, std::string unitId, int serial)
      : network_(network), unitId_(std::move(unitId)), serial_(serial) {}

  bool CanShowAd() const override { return !shown_ && !destroyed_; }

  std::string ResponseInfo() const override {
    return "{\"network\":\"simulated\",\"adUnitId\":\"" + unitId_ + "\",\"responseId\":\"sim-" +
           std::to_string(serial_) + "\"}";
  }

  // Ends a showing overlay without a close event, which only Closed raises; if the countdown is
  // still running, no reward follows.
  void Destroy() override {
    destroyed_ = true;
    EndOverlay();
  }

  void Show(std::function<void(const Reward&)> onReward) override {
    auto self = shared_from_this();
    // Refused as well while any overlay is up, since the network has just one overlayTick. In that
    // case shown_ is not set, so an unused advertisement can still be shown later.
    if (!CanShowAd() || network_.IsShowing()) {
      AdError error{kErrorAlreadyShown, destroyed_ ? "The ad was destroyed." : "The ad has already been shown."};
      // Raised through After, so the caller has returned from Show before its failure handler
      // runs.
      network_.After(0, [self, error] { self->onAdFullScreenContentFailed.Raise(error); });
      return;
    }
    GameObject* layer = network_.Layer();
    // With no layer the advertisement isn't used up, as shown_ is set only further down.
    if (!layer) {
      network_.After(0, [self] { self->onAdFullScreenContentFailed.Raise({kErrorInternal, "No screen to show on."}); });
      return;
    }
    shown_ = true;
    onReward_ = std::move(onReward);
    // Must be set before BuildOverlay, whose countdown label takes its first text from left_.
    left_ = network_.watchSeconds;
    BuildOverlay(*layer);
    // The captured pointer keeps the advertisement alive while its overlay is up, even if the game
    // lets go of its own.
    network_.overlayTick = [self](float seconds) { self->Tick(seconds); };
    ticking_ = true;
  }

 private:
  void BuildOverlay(GameObject& layer) {
    Scene& scene = layer.GetScene();
    // All sizes below are scaled by this: on a 1080 x 1920 screen it is 3, so the close button is
    // 360 x 144 pixels, set 48 pixels in from the top right corner.
    const float dp = PixelsPerDp(Application::ScreenWidth(), Application::ScreenHeight());
    GameObject& root = scene.CreateUIObject("RewardedAd", &layer);
    root.rectTransform()->Stretch();
    Image& dim = root.AddComponent<Image>();
    dim.SetColor({0.05f, 0.06f, 0.09f, 0.97f});  // catches every pointer below it
    // Room for three lines: at the largest text scale a Japanese title keeps
    // its words whole and may need them.
    AddLabel(scene, root, "txtTitle", {0, 84 * dp, 320 * dp, 160 * dp}, network_.texts.title, int(24 * dp));
    countdown_ =
        &AddLabel(scene, root, "txtCountdown", {0, -20 * dp, 320 * dp, 40 * dp}, CountdownText(), int(18 * dp));
    GameObject& close = scene.CreateUIObject("btnClose", &root);
    RectTransform* r = close.rectTransform();
    r->SetAnchors({1, 1}, {1, 1});
    r->SetPivot({1, 1});
    r->SetAnchoredPosition({-16 * dp, -16 * dp});
    r->SetSizeDelta({120 * dp, 48 * dp});
    close.AddComponent<Image>().SetColor({0.85f, 0.85f, 0.9f, 1});
    Text& caption = AddLabel(scene, close, "Text", {0, 0, 120 * dp, 48 * dp}, network_.texts.close, int(16 * dp));
    caption.SetColor({0.05f, 0.06f, 0.09f, 1});
    auto self = shared_from_this();
    close.AddComponent<Button>().onClick.Add([self] { self->Closed(); });
    // Hidden until Tick ends the countdown, so the viewer can't close the overlay early.
    close.SetActive(false);
    overlay_ = &root;
    closeButton_ = &close;
  }

  std::string CountdownText() const {
    if (left_ <= 0) return network_.texts.rewardEarned;
    // Rounding up shows 5 for 4.2 s left and 1 for the last fraction, so the text never reads 0
    // before it changes to the earned one.
    return Format(network_.texts.rewardIn, static_cast<int>(std::ceil(left_)));
  }

  void Tick(float seconds) {
    // The tick keeps coming while the overlay waits to be closed; this stops the reward and the
    // paid value from being reported again.
    if (left_ <= 0) return;
    left_ -= seconds;
    if (Text* t = countdown_.Get()) t->SetText(CountdownText());
    if (left_ > 0) return;
    if (GameObject* close = closeButton_.Get()) close->SetActive(true);
    // The reward comes first and the paid value second, both in the frame that ends the countdown.
    if (onReward_) onReward_(network_.reward);
    onAdPaid.Raise(network_.paidValue);
  }

  void Closed() {
    // EndOverlay drops the tick's reference and destroys the button whose handler holds another,
    // so this one keeps the object alive to the end of the method.
    auto self = shared_from_this();
    EndOverlay();
    network_.After(0, [self] { self->onAdFullScreenContentClosed.Raise(); });
  }

  void EndOverlay() {
    if (GameObject* overlay = overlay_.Get()) Engine::Destroy(overlay);
    overlay_ = nullptr;
    // Only the owner of the slot may empty it: destroying an advertisement that isn't showing must
    // not stop another one's countdown.
    if (ticking_) network_.overlayTick = nullptr;
    ticking_ = false;
  }

  SimulatedAdNetwork& network_;
  std::string unitId_;
  int serial_;
  bool shown_ = false;
  bool destroyed_ = false;
  // True while the network's overlayTick belongs to this advertisement.
  bool ticking_ = false;
  float left_ = 0;
  std::function<void(const Reward&)> onReward_;
  Ref<GameObject> overlay_;
  Ref<GameObject> closeButton_;
  Ref<Text> countdown_;
};

}  // namespace

void SimulatedAdNetwork::LoadRewarded(const std::string& adUnitId, const AdRequest& request,
                                      RewardedLoadCallback onLoaded) {
  (void)request;
  ++rewardedLoads_;
  // Drawn at the request, not at delivery, so outcomes follow the order of asking: a Slow load
  // asked for first keeps its outcome although a later one arrives sooner.
  const AdOutcome outcome = NextOutcome();
  const int serial = rewardedLoads_;
  After(outcome == AdOutcome::Slow ? slowSeconds : loadSeconds, [this, outcome, adUnitId, serial, onLoaded] {
    if (!onLoaded) return;
    if (Fills(outcome)) {
      // The network keeps no pointer of its own, so the advertisement lives only as long as the
      // receiver holds it or its overlay or a delayed event does.
      onLoaded(std::make_shared<SimulatedRewardedAd>(*this, adUnitId, serial), std::nullopt);
    } else {
      onLoaded(nullptr, ErrorOf(outcome));
    }
  });
}

// ---- banners ----

namespace {

// A banner's strip lives no longer than its view: both Destroy and the destructor remove it.
class SimulatedBanner : public BannerView, public std::enable_shared_from_this<SimulatedBanner> {
 public:
  SimulatedBanner(SimulatedAdNetwork& network, AdSize size, AdPosition position)
      : network_(network), size_(size), position_(position) {}
  ~SimulatedBanner() override { RemoveStrip(); }

  void LoadAd(const AdRequest& request) override {
    (void)request;
    // A destroyed banner returns before NextOutcome, so it uses up no scripted outcome.
    if (destroyed_) return;
    const AdOutcome outcome = network_.NextOutcome();
    // Held weakly, so a waiting load doesn't keep a dropped banner alive. If the view is gone or
    // destroyed when the delay ends, no strip appears and no event is raised.
    std::weak_ptr<SimulatedBanner> weak = shared_from_this();
    network_.After(outcome == AdOutcome::Slow ? network_.slowSeconds : network_.loadSeconds, [weak, outcome] {
      auto self = weak.lock();
      if (!self || self->destroyed_) return;
      if (Fills(outcome)) {
        // The strip goes up before the event, so a handler can already ask for its ScreenRect.
        self->ShowStrip();
        self->onBannerAdLoaded.Raise();
      } else {
        self->onBannerAdLoadFailed.Raise(ErrorOf(outcome));
      }
    });
  }

  void Destroy() override {
    destroyed_ = true;
    RemoveStrip();
  }

  bool IsShown() const override { return static_cast<bool>(strip_); }

  std::optional<Rect> ScreenRect() const override {
    if (!strip_) return std::nullopt;
    // In the game's own canvas the layout decides where the strip is, so its rectangle is read
    // back instead of computed.
    if (strip_->Parent() && strip_->Parent()->Name() == kBannerLayerName) return strip_->rectTransform()->WorldRect();
    // The layer's canvas covers the safe area, so the strip stays out of a
    // phone's notch and gesture bar.
    const Rect safe = Application::SafeArea();
    Rect at = Place(static_cast<int>(safe.width), static_cast<int>(safe.height));
    at.y += safe.y;
    return at;
  }

 private:
  // Works from the lower-left corner of the given area. For a Banner at the Bottom of 1080 x 1920,
  // dp is 3, the strip is 960 x 150, and its left edge is at (1080 - 960) / 2 = 60. A smart banner
  // is 1080 / 3 = 360 units wide, which fills the width again.
  Rect Place(int width, int height) const {
    const float dp = PixelsPerDp(width, height);
    const Vector2 size = SizeInDp(size_, width / dp);
    const float w = size.x * dp, h = size.y * dp;
    const float left = 0, centre = (width - w) / 2, right = width - w;
    const float bottom = 0, middle = (height - h) / 2, top = height - h;
    switch (position_) {
      case AdPosition::Top:
        return {centre, top, w, h};
      case AdPosition::Bottom:
        return {centre, bottom, w, h};
      case AdPosition::TopLeft:
        return {left, top, w, h};
      case AdPosition::TopRight:
        return {right, top, w, h};
      case AdPosition::BottomLeft:
        return {left, bottom, w, h};
      case AdPosition::BottomRight:
        return {right, bottom, w, h};
      case AdPosition::Center:
        return {centre, middle, w, h};
    }
    return {centre, bottom, w, h};
  }

  // Where the strip's anchors and pivot sit in the banner layer.
  Vector2 Anchor() const {
    switch (position_) {
      case AdPosition::Top:
        return {0.5f, 1};
      case AdPosition::Bottom:
        return {0.5f, 0};
      case AdPosition::TopLeft:
        return {0, 1};
      case AdPosition::TopRight:
        return {1, 1};
      case AdPosition::BottomLeft:
        return {0, 0};
      case AdPosition::BottomRight:
        return {1, 0};
      case AdPosition::Center:
        return {0.5f, 0.5f};
    }
    return {0.5f, 0};
  }

  void ShowStrip() {
    GameObject* layer = network_.Layer();
    // A repeated load keeps the strip that is already up.
    if (!layer || strip_) return;
    Scene& scene = layer->GetScene();
    if (GameObject* host = scene.Find(kBannerLayerName))
      ShowInCanvas(scene, *host);
    else
      ShowInPixels(scene, *layer);
    if (Text* label = strip_ ? strip_->GetComponentInChildren<Text>() : nullptr) network_.FollowBannerText(*label);
  }

  void ShowInCanvas(Scene& scene, GameObject& host) {
    const CanvasScaler* scaler = host.GetComponent<CanvasScaler>();
    const float unit = scaler ? scaler->ReferenceResolution().x / 360.0f
                              : PixelsPerDp(Application::ScreenWidth(), Application::ScreenHeight());
    // The reference width counts as 360 units, so a smart banner spans all of it. With a reference
    // width of 1080 the unit is 3, and a Banner measures 960 x 150.
    const Vector2 size = SizeInDp(size_, 360.0f) * unit;
    GameObject& strip = scene.CreateUIObject("Banner", &host);
    RectTransform* r = strip.rectTransform();
    const Vector2 anchor = Anchor();
    r->SetAnchors(anchor, anchor);
    // Pivot and anchor are the same point, so a zero offset holds the strip to its edge or corner
    // at any canvas size: for Bottom, its lower middle sits on the canvas's lower middle.
    r->SetPivot(anchor);
    r->SetAnchoredPosition({0, 0});
    r->SetSizeDelta(size);
    strip.AddComponent<Image>().SetColor({0.93f, 0.93f, 0.88f, 1});
    Text& t = AddLabel(scene, strip, "Text", {0, 0, size.x, size.y}, network_.texts.banner, int(14 * unit));
    t.SetColor({0.2f, 0.2f, 0.25f, 1});
    strip_ = &strip;
  }

  void ShowInPixels(Scene& scene, GameObject& layer) {
    const Rect safe = Application::SafeArea();  // the layer's canvas covers the safe area
    const Rect at = Place(static_cast<int>(safe.width), static_cast<int>(safe.height));
    GameObject& strip = scene.CreateUIObject("Banner", &layer);
    RectTransform* r = strip.rectTransform();
    // Place returns a lower-left corner, so anchors and pivot are both there and its result is
    // used as the offset unchanged.
    r->SetAnchors({0, 0}, {0, 0});
    r->SetPivot({0, 0});
    r->SetAnchoredPosition({at.x, at.y});
    r->SetSizeDelta({at.width, at.height});
    strip.AddComponent<Image>().SetColor({0.93f, 0.93f, 0.88f, 1});
    const float dp = PixelsPerDp(Application::ScreenWidth(), Application::ScreenHeight());
    Text& t = AddLabel(scene, strip, "Text", {0, 0, at.width, at.height}, network_.texts.banner, int(14 * dp));
    t.SetColor({0.2f, 0.2f, 0.25f, 1});
    strip_ = &strip;
  }

  void RemoveStrip() {
    if (GameObject* strip = strip_.Get()) Engine::Destroy(strip);
    // Cleared at once, so IsShown turns false here and a second call finds nothing to destroy.
    strip_ = nullptr;
  }

  SimulatedAdNetwork& network_;
  AdSize size_;
  AdPosition position_;
  // Once set it stays set; later loads and loads still waiting both check it.
  bool destroyed_ = false;
  Ref<GameObject> strip_;
};

}  // namespace

std::shared_ptr<BannerView> SimulatedAdNetwork::CreateBanner(const std::string& adUnitId, AdSize size,
                                                             AdPosition position) {
  (void)adUnitId;
  ++bannersCreated_;
  // Nothing is visible until LoadAd succeeds. The view has to be made as a shared_ptr, because
  // LoadAd calls shared_from_this.
  return std::make_shared<SimulatedBanner>(*this, size, position);
}

}  // namespace Engine::Ads
