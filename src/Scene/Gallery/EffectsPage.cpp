// Sections: the page's start-up driver, shared pieces, one builder per row
// of the page (damage numbers and frames, the bar, countdowns, sound,
// counts and score, curves and ticker), the page itself.
#include "Scene/Gallery/EffectsPage.h"

#include <string>

#include "Engine/Core/Format.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectMask.h"
#include "Scene/Audio/AudioScene.h"
#include "Scene/Gallery/GalleryPages.h"
#include "Scene/Gallery/GalleryWidgets.h"
#include "Tolvane/Common/AudioCtrl.h"
#include "Vexlo/Stageworks/2D/Number/VxImgCount.h"
#include "Vexlo/Stageworks/2D/Number/VxImgNumber.h"
#include "Vexlo/Stageworks/2D/Scrollbar/VxScrollbar.h"
#include "Vexlo/Stageworks/2D/Sprite/VxSprites.h"
#include "Vexlo/Stageworks/Animation/2D/AniCreate.h"
#include "Vexlo/Stageworks/Animation/2D/AniImageChange.h"
#include "Vexlo/Stageworks/Animation/2D/AniNewsTicker.h"
#include "Vexlo/Stageworks/Animation/2D/AniPowerBar.h"
#include "Vexlo/Stageworks/Animation/2D/AniRunScore.h"
#include "Vexlo/Stageworks/Animation/2D/AniUpHurt.h"
#include "Vexlo/Stageworks/Animation/2D/AniUpImage.h"
#include "Vexlo/Stageworks/Time/VxTimeCountdown.h"

namespace Tolvane::Gallery {

using namespace Engine;
using namespace Vexlo;

namespace {

// ---- start-up driver ----------------------------------------------------------

// Starts every effect on the page's first frame and keeps a show going the
// same way each time: a damage number every 0.7 s, the bar losing and gaining
// every 2.5 s, each until the player works its buttons.
class EffectsStart : public Component {
 public:
  static constexpr float kHurtEvery = 0.7f, kBarEvery = 2.5f;
  Ref<AniCreate> hurts;
  Ref<AniPowerBar> bar;
  Ref<VxTimeCountdown> countdownText, countdownDigits;
  Ref<AniRunScore> score;
  Ref<VxImgCount> lives;
  std::vector<Ref<VAnimation>> loops;
  bool autoHurts = true, autoBar = true;

 protected:
  void Start() override {
    if (countdownText) countdownText->Play(75.0f);
    if (countdownDigits) countdownDigits->Play(10.0f);
    if (score) score->Set(0, 1234);
    if (lives) lives->SetCount(3, 5);
    for (const auto& a : loops)
      if (a) a->Play();
    // Both timers start at 0, so calling Show here brings the first damage number and the first
    // bar change on the first frame instead of one interval later.
    Show();
  }
  void Update() override {
    hurtIn_ -= Time::DeltaTime();
    barIn_ -= Time::DeltaTime();
    Show();
  }

 private:
  // Fires whatever is due. The timers keep running down after a button has switched a show off,
  // but the auto flags then hold it back here.
  void Show() {
    static constexpr int32_t kNumbers[] = {356, 1280, 42, 9075, 618};
    if (autoHurts && hurtIn_ <= 0 && hurts) {
      // The interval is added, not assigned, so the overshoot carries over: a timer at -0.02 goes
      // to 0.68 and the average pace stays at 0.7 s. After a long stall the numbers catch up one
      // per frame.
      hurtIn_ += kHurtEvery;
      hurts->Play(kNumbers[hurtCount_++ % 5]);
    }
    if (autoBar && barIn_ <= 0 && bar) {
      barIn_ += kBarEvery;
      // 0.7 lies between the two targets, so the bar alternates: from 1 it drops to 0.4, and from
      // 0.4 it fills to 1 again.
      bar->Set(bar->FillAmount() < 0.7f ? 1.0f : 0.4f);
    }
  }
  float hurtIn_ = 0, barIn_ = 0;
  int hurtCount_ = 0;
};

// Binds the volume sliders to the audio manager once everything has started.
class SliderBinder : public Component {
 public:
  Ref<VxScrollbar> music, sound;

 protected:
  void Start() override {
    // Both sliders go over in one call, so if either is unset neither is bound.
    if (music && sound) AudioCtrl::SetScrollbar(*music, *sound);
  }
};

// ---- shared pieces ------------------------------------------------------------

Sprite Picture(const std::string& path) { return Sprite::Load("Sprites/" + path); }

Text& Heading(Scene& scene, GameObject& page, const std::string& name, Rect rect, const std::string& text) {
  return Label(scene, name, page, rect, text, Theme::kHeadingSize, TextAnchor::MiddleLeft, Theme::kDim);
}
// The short form for rows that span the page: 40 units in, 1000 wide and 46 high, so the caller
// gives just the y.
Text& Heading(Scene& scene, GameObject& page, const std::string& name, float y, const std::string& text) {
  return Heading(scene, page, name, {40, y, 1000, 46}, text);
}

// A box whose pivot is its centre (it turns and scales about its middle).
GameObject& CentredBox(Scene& scene, const std::string& name, GameObject& parent, Rect rect) {
  GameObject& o = Box(scene, name, parent, rect);
  o.rectTransform()->SetPivot({0.5f, 0.5f});
  // With the pivot in the middle, the position names the centre, so half the size is added to keep
  // the box on the rect it was given: a 128-unit box at 60, 100 is placed at 124, 164.
  o.rectTransform()->SetAnchoredPosition({rect.x + rect.width / 2, rect.y + rect.height / 2});
  return o;
}

VxSprites& Frames(Scene& scene, GameObject& parent, const std::string& name, const std::string& folder, int count) {
  VxSprites& set = scene.CreateObject(name, &parent).AddComponent<VxSprites>();
  // The index in the set equals the file name: folder "Number" with a count of 10 loads Number/0
  // to Number/9 in order, so a digit finds its picture at its own index. Missing that order would
  // show wrong digits.
  for (int i = 0; i < count; ++i) set.spriteAr.push_back(Picture(folder + "/" + std::to_string(i)));
  return set;
}

// A digit display of `positions` digit images laid out in a centred row, so
// hidden leading zeros close up.
VxImgNumber& Digits(Scene& scene, GameObject& parent, const std::string& name, Rect rect, int positions,
                    VxSprites& digits, bool leadingZeros) {
  GameObject& root = Box(scene, name, parent, rect);
  auto& row = root.AddComponent<HorizontalLayoutGroup>();
  row.SetChildAlignment(TextAnchor::MiddleCenter);
  // The negative spacing overlaps neighbours by 4 units. Five digits of 56 take 5 * 56 - 4 * 4 =
  // 264 units, which fits the 300-wide damage number; two take 108 of the countdown's 180.
  row.SetSpacing(-4);
  // The row positions the digits but neither resizes nor spreads them, so they keep the 56 by 80
  // set below and stay together in the middle.
  row.SetChildControlWidth(false);
  row.SetChildControlHeight(false);
  row.SetChildForceExpandWidth(false);
  row.SetChildForceExpandHeight(false);
  auto& number = root.AddComponent<VxImgNumber>();
  for (int i = 0; i < positions; ++i) {
    GameObject& d = scene.CreateUIObject("digit" + std::to_string(i), &root);
    d.rectTransform()->SetSizeDelta({56, 80});
    // Stored in the order the row lays them out, so the first entry is the leftmost digit.
    number.imgNumberAr.push_back(&d.AddComponent<Image>());
  }
  number.sprites = &digits;
  number.bUseActive = leadingZeros;
  return number;
}

// ---- damage numbers and frame animations ----------------------------------------

void HurtsAndFrames(Scene& scene, GameObject& page, VxSprites& digits, EffectsStart& start) {
  Heading(scene, page, "HeadingHurt", {40, 1736, 480, 46}, "Damage numbers");
  Panel(scene, "hurtArea", page, {40, 1490, 480, 236}, Theme::kPanel);
  // The template: digits that rise 120 units, swell and fade out in 0.9 s.
  GameObject& templ = Box(scene, "HurtNumber", page, {0, 0, 300, 90});
  // Five positions hold numbers up to 99999; the largest the timed show sends is 9075.
  VxImgNumber& number = Digits(scene, templ, "digits", {0, 0, 300, 90}, 5, digits, false);
  auto& rise = templ.AddComponent<AniUpHurt>();
  rise.imgNumber = &number;
  // The movement, size and alpha curves all end at 0.9 s, so a different lifetime has to be
  // entered in the three of them. With x frozen below, this one lifts the number straight up.
  rise.movePosCurve = AnimationCurve::EaseInOut(0, 0, 0.9f, 120);
  rise.constraints.freezePosition.x = true;
  rise.sizeZoomCurve = AnimationCurve(std::vector<Keyframe>{{0, 1, 0, 0}, {0.15f, 1.3f, 0, 0}, {0.9f, 1, 0, 0}});
  rise.colorAlphaCurve = AnimationCurve(std::vector<Keyframe>{{0, 1, 0, 0}, {0.6f, 1, 0, 0}, {0.9f, 0, 0, 0}});
  // The template exists to be copied by the spawner, so it stays inactive and does not show or
  // play on the page itself.
  templ.SetActive(false);
  GameObject& spawnAt = Box(scene, "HurtSpawner", page, {130, 1510, 300, 90});
  auto& spawner = spawnAt.AddComponent<AniCreate>();
  spawner.objCopy = &templ;
  start.hurts = &spawner;
  Button& hit = TextButton(scene, "buttonHit", page, {40, 1394, 480, 80}, "Hit: a random number");
  // The click handler runs long after this function has returned, so it captures copies of these
  // Refs and not references to the locals.
  Ref<AniCreate> spawnerRef = &spawner;
  Ref<EffectsStart> startRef = &start;
  hit.onClick += [spawnerRef, startRef] {
    // The first press ends the timed show for good: nothing on this page sets autoHurts back to
    // true.
    startRef->autoHurts = false;
    spawnerRef->bPlay = true;
  };

  Heading(scene, page, "HeadingFrames", {560, 1736, 480, 46}, "Frame animations");
  Panel(scene, "framesArea", page, {560, 1490, 480, 236}, Theme::kPanel);
  struct Effect {
    const char* name;
    const char* folder;
    int frames;
    float secondsPerFrame;  // two speeds, so the two rarely show their empty last frame together
    Rect rect;
  };
  // Six frames at 0.105 s make a loop of 0.63 s, six at 0.13 s one of 0.78 s, so the two drift
  // apart.
  const Effect effects[] = {{"effectHit", "Effect/hit", 6, 0.105f, {590, 1512, 192, 192}},
                            {"effectStrike", "Effect/strike", 6, 0.13f, {820, 1512, 192, 192}}};
  for (const Effect& e : effects) {
    GameObject& o = Box(scene, e.name, page, e.rect);
    o.AddComponent<Image>();
    Frames(scene, o, "frames", e.folder, e.frames);
    auto& frames = o.AddComponent<AniImageChange>();
    // Frames above created a child object with exactly this name; the two strings must stay the
    // same or the lookup finds nothing.
    frames.sprites = o.Find("frames")->GetComponent<VxSprites>();
    frames.timeCheageMax = e.secondsPerFrame;
    frames.IsLoop = true;
    // Only collected here. EffectsStart plays the collected animations in its Start, so they begin
    // together once the page is built.
    start.loops.emplace_back(&frames);
  }
}

// ---- the two-layer bar -----------------------------------------------------------

void PowerBar(Scene& scene, GameObject& page, EffectsStart& start) {
  Heading(scene, page, "HeadingBar", 1330, "Hit-point bar: the trail eases over one second");
  GameObject& root = Box(scene, "hpBar", page, {40, 1250, 1000, 64});
  Image& back = root.AddComponent<Image>();
  back.SetSprite(Picture("UI/bar_bg"));
  back.SetType(ImageType::Sliced);
  auto filled = [&](const std::string& name, const std::string& sprite) -> Image& {
    Image& image = Box(scene, name, root, {0, 0, 1000, 64}).AddComponent<Image>();
    image.SetSprite(Picture(sprite));
    image.SetType(ImageType::Filled);
    image.SetFillMethod(FillMethod::Horizontal);
    return image;
  };
  // The trail is created before the front layer so that it lies beneath it: after a loss it shows
  // past the end of the front bar while it eases down.
  Image& trail = filled("down", "UI/bar_hp_back");
  Image& front = filled("up", "UI/bar_hp");
  auto& bar = root.AddComponent<AniPowerBar>();
  bar.imgBarUpShow = &front;
  bar.imgBarDownShow = &trail;
  start.bar = &bar;
  Ref<Text> value = &Label(scene, "txtHp", root, {0, 0, 1000, 64}, "100%", 40, TextAnchor::MiddleCenter);
  Ref<AniPowerBar> barRef = &bar;
  Ref<EffectsStart> startRef = &start;
  // Reads the amount from the bar itself, so the change event, whose argument is ignored, and the
  // two buttons share one way of writing the text: 0.4 becomes "40%".
  auto show = [value, barRef] { value->SetText(Format("{0:0}%", barRef->FillAmount() * 100)); };
  bar.changNumEvent += [show](float) { show(); };
  Button& loss = TextButton(scene, "buttonLoss", page, {40, 1150, 480, 80}, "Lose 30%");
  loss.onClick += [barRef, show, startRef] {
    startRef->autoBar = false;
    // Clamped at empty: a bar at 0.2 would go to -0.1 and is set to 0. The gain button does the
    // same at the top, where 0.7 plus 0.5 is set to 1.
    barRef->Set(std::max(0.0f, barRef->FillAmount() - 0.3f));
    show();
  };
  Button& gain = TextButton(scene, "buttonGain", page, {560, 1150, 480, 80}, "Gain 50%");
  gain.onClick += [barRef, show, startRef] {
    startRef->autoBar = false;
    barRef->Set(std::min(1.0f, barRef->FillAmount() + 0.5f));
    show();
  };
}

// ---- countdowns --------------------------------------------------------------------

void Countdowns(Scene& scene, GameObject& page, VxSprites& digits, EffectsStart& start) {
  Heading(scene, page, "HeadingCountdown", 1086, "Countdowns: text and digits");
  Panel(scene, "countdownArea", page, {40, 930, 1000, 146}, Theme::kPanel);
  Text& text = Label(scene, "txtCountdown", page, {70, 943, 320, 120}, "", 80, TextAnchor::MiddleLeft, Theme::kAccent);
  auto& inText = text.gameObject().AddComponent<VxTimeCountdownText>();
  inText.type = TimeShowType::mm_ss;
  // Started by EffectsStart with 75 seconds, which as minutes and seconds is one minute fifteen.
  start.countdownText = &inText;
  // Two positions suit the 10 seconds this countdown starts from, and leading zeros are asked for
  // so that the display keeps its width when it drops to one digit.
  VxImgNumber& number = Digits(scene, page, "imgCountdown", {400, 963, 180, 80}, 2, digits, true);
  auto& inDigits = number.gameObject().AddComponent<VxTimeCountdownImgNum>();
  inDigits.imgNumber = &number;
  start.countdownDigits = &inDigits;
  Ref<Text> over = &Label(scene, "txtOver", page, {640, 1018, 360, 50}, "", 34, TextAnchor::MiddleCenter, Theme::kDim);
  // Only the digit countdown announces its end; the longer text countdown has no handler here.
  inDigits.OverTimeEvent += [over] { over->SetText("Time is up!"); };
  Button& again = TextButton(scene, "buttonRestart", page, {640, 944, 360, 72}, "Start again");
  Ref<VxTimeCountdown> textRef = &inText, digitsRef = &inDigits;
  again.onClick += [textRef, digitsRef, over] {
    textRef->Replay();
    digitsRef->Replay();
    // The message must be emptied here, since nothing else on the page clears it once the ten
    // seconds have run out.
    over->SetText("");
  };
}

// ---- sound ---------------------------------------------------------------------------

VxScrollbar& Slider(Scene& scene, GameObject& page, const std::string& name, float y, const std::string& caption) {
  Label(scene, name + "Caption", page, {40, y, 200, 64}, caption);
  // The bar is 40 high in a row of 64, so 12 units of offset centre it beside its caption and
  // value.
  Scrollbar& bar = Bar(scene, name, page, {240, y + 12, 600, 40}, Scrollbar::Direction::LeftToRight);
  bar.SetSize(0.08f);
  Text& value = Label(scene, name + "Value", page, {860, y, 180, 64}, "", Theme::kBodySize, TextAnchor::MiddleRight);
  auto& slider = bar.gameObject().AddComponent<VxScrollbar>();
  slider.txtPointNow = &value;
  // The slider's value is a fraction from 0 to 1, so 0.35 is shown as "35%".
  slider.FromatText = [](float v) { return Format("{0:0}%", v * 100); };
  return slider;
}

void Sound(Scene& scene, GameObject& page) {
  Heading(scene, page, "HeadingSound", 862, "Music and sounds, as the settings sliders drive them");
  VxScrollbar& music = Slider(scene, page, "scrollbarMusic", 790, "Music");
  VxScrollbar& sound = Slider(scene, page, "scrollbarSound", 716, "Sound");
  struct Choice {
    const char* name;
    const char* caption;
    MusicType music;
  };
  const Choice choices[] = {{"buttonLobby", "Lobby", MusicType::Lobby},
                            {"buttonShop", "Shop", MusicType::Shop},
                            {"buttonFight", "Fight", MusicType::MapFighting}};
  float x = 40;
  for (const Choice& c : choices) {
    // Copied out of the local array so that the handler carries its own value; the array is gone
    // when the button is pressed.
    const MusicType type = c.music;
    TextButton(scene, c.name, page, {x, 614, 230, 80}, c.caption).onClick += [type] { AudioCtrl::PlayMusic(type); };
    // Buttons 230 wide with gaps of 20 start at 40, 290 and 540. That leaves x at 790 for the pay
    // button, whose 250 units end at 1040, level with the right edge of the full-width rows.
    x += 250;
  }
  TextButton(scene, "buttonPay", page, {x, 614, 250, 80}, "Pay sound", Theme::kTrack).onClick +=
      [] { AudioCtrl::PlaySound(SoundType::Pay); };
  auto& binder = page.AddComponent<SliderBinder>();
  binder.music = &music;
  binder.sound = &sound;
}

// ---- counts and score -------------------------------------------------------------------

void CountsAndScore(Scene& scene, GameObject& page, EffectsStart& start) {
  Heading(scene, page, "HeadingCounts", 552, "Icon count and a counting score");
  GameObject& row = Box(scene, "lives", page, {40, 440, 560, 100});
  auto& lives = row.AddComponent<VxImgCount>();
  for (int i = 0; i < 5; ++i) {
    // A step of 110 leaves 10 units between icons, and the fifth ends at 540 inside the 560-wide
    // row. EffectsStart sets the opening count to 3 of 5.
    Image& icon = Box(scene, "life" + std::to_string(i), row, {i * 110.0f, 0, 100, 100}).AddComponent<Image>();
    icon.SetPreserveAspect(true);
    lives.imageAr.push_back(&icon);
  }
  lives.spriteOn = Picture("UI/icon_life_on");
  lives.spriteOff = Picture("UI/icon_life_off");
  start.lives = &lives;
  Ref<VxImgCount> livesRef = &lives;
  TextButton(scene, "buttonLifeDown", page, {620, 450, 180, 80}, "− life").onClick +=
      [livesRef] { livesRef->SetCount(livesRef->Count() - 1); };
  TextButton(scene, "buttonLifeUp", page, {820, 450, 180, 80}, "+ life").onClick +=
      [livesRef] { livesRef->SetCount(livesRef->Count() + 1); };
  Text& scoreText = Label(scene, "txtScore", page, {40, 340, 560, 80}, "0", 64, TextAnchor::MiddleLeft, Theme::kAccent);
  auto& score = scoreText.gameObject().AddComponent<AniRunScore>();
  score.txtThis = &scoreText;
  start.score = &score;
  Ref<AniRunScore> scoreRef = &score;
  // The new target is built from iNumberNow and iNumberAdd together, so points not yet counted up
  // are kept: with 0 and 1234 a press gives 1734.
  TextButton(scene, "buttonScore", page, {620, 340, 380, 80}, "+ 500 points").onClick +=
      [scoreRef] { scoreRef->Set(scoreRef->iNumberNow + scoreRef->iNumberAdd + 500); };
}

// ---- curves and ticker -------------------------------------------------------------------

void CurvesAndTicker(Scene& scene, GameObject& page, EffectsStart& start) {
  Heading(scene, page, "HeadingCurves", 272, "Curve animations and a news ticker");
  struct Spin {
    const char* name;
    const char* sprite;
    float x;
  };
  const Spin spins[] = {{"curveCoin", "UI/icon_coin", 60}, {"curveDiamond", "UI/icon_diamond", 220}};
  for (const Spin& s : spins) {
    // Needs the centred pivot, because the curve below turns the picture; with a corner pivot it
    // would swing round that corner.
    GameObject& o = CentredBox(scene, s.name, page, {s.x, 100, 128, 128});
    Image& image = o.AddComponent<Image>();
    image.SetSprite(Picture(s.sprite));
    auto& ani = o.AddComponent<AniUpImage>();
    ani.bLoop = true;
    ani.rotateCurve = AnimationCurve::Linear(0, 0, 2, 1);  // one turn in two seconds
    // Looping keeps the turn going the same way, and the jump from 1 back to 0 is a whole turn, so
    // it cannot be seen.
    ani.rotateCurve.postWrapMode = WrapMode::Loop;
    // Freezing x and y leaves the turn about z, which keeps the picture flat to the viewer.
    ani.constraints.freezeRotate.x = ani.constraints.freezeRotate.y = true;
    ani.movePosCurve = AnimationCurve::EaseInOut(0, 0, 0.5f, 24);
    // Up 24 units in half a second and back down in the next, so the picture bobs once a second,
    // twice per turn.
    ani.movePosCurve.postWrapMode = WrapMode::PingPong;
    ani.constraints.freezePosition.x = true;
    start.loops.emplace_back(&ani);
  }
  GameObject& ticker = Box(scene, "ticker", page, {400, 130, 640, 70});
  ticker.AddComponent<Image>().SetColor(Theme::kPanel);
  // The line inside is 1400 wide and the ticker 640, so without the mask the text would run across
  // the rest of the page.
  ticker.AddComponent<RectMask>();
  GameObject& line = scene.CreateUIObject("line", &ticker);
  line.rectTransform()->SetSizeDelta({1400, 70});
  Text& text = line.AddComponent<Text>();
  text.SetText("Welcome to Tolvane · the shop has new offers · 繁體中文 · 日本語 · 한국어");
  text.SetFontSize(36);
  text.SetAlignment(TextAnchor::MiddleCenter);
  // A text longer than the 1400-unit line runs on past it instead of wrapping onto a second row
  // that the 70-unit height could not show.
  text.SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
  text.SetColor(Theme::kText);
  auto& news = ticker.AddComponent<AniNewsTicker>();
  news.rtranText = line.rectTransform();
  news.fSpeed = 160;
  news.AddText("The effects page: every piece moves on the frame clock");
}

}  // namespace

// Builds the page from top to bottom and returns its root. The builders place widgets in the body
// and leave references in the shared EffectsStart, which sets everything moving on the first
// frame; a new effect therefore needs a field there, or a place in its loops, as well as a builder
// here.
GameObject& BuildEffectsPage(Scene& scene) {
  // Lives until the function returns, so it spans the whole build; it has to stay first.
  Scene::Loading loading(scene);
  // Comes before the rows because the sound row's buttons and sliders work through AudioCtrl.
  SceneAudio::BuildAudioCtrl(scene);
  GameObject& body = GalleryPageRoot(scene, "EffectsGallery", "Effects");
  // The returned object is the body inside the page, so its parent is the page itself. The driver
  // and the digit set go there, and that is what the caller receives.
  GameObject& page = *body.Parent();
  auto& start = page.AddComponent<EffectsStart>();
  // One set shared by the damage numbers and the digit countdown, which keep pointers to it, so it
  // must exist before either row and last as long as both.
  VxSprites& digits = Frames(scene, page, "Digits", "Number", 10);
  HurtsAndFrames(scene, body, digits, start);
  PowerBar(scene, body, start);
  Countdowns(scene, body, digits, start);
  Sound(scene, body);
  CountsAndScore(scene, body, start);
  CurvesAndTicker(scene, body, start);
  return page;
}

}  // namespace Tolvane::Gallery
