#include "Scene/Game/Debug/DebugOverlay.h"

#include <charconv>
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/CanvasScaler.h"
#include "Scene/Game/Widgets.h"
#include "Tolvane/Fighting/FightingService.h"
#include "Vexlo/Helper/VxHelper.h"
#include "Vexlo/Stageworks/Common/VxAutoCanvasMatch.h"

namespace Tolvane::Game {

using namespace Engine;

namespace {

// A whole number typed in a field; `fallback` when it is not one.
template <class T>
T Number(const InputField* field, T fallback) {
  if (!field) return fallback;
  const std::string& s = field->GetText();
  T value{};
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  return ec == std::errc() && end == s.data() + s.size() ? value : fallback;
}

CtrlType NextCtrl(CtrlType t) {
  return t == CtrlType::Add ? CtrlType::Update : t == CtrlType::Update ? CtrlType::Remove : CtrlType::Add;
}

std::string Lines(const BasicValue* value) {
  if (!value) return "-";
  std::string out;
  for (const AttributeInfo& a : value->ToAttributes()) out += a.ToString() + "  ";
  return out.empty() ? "(all 0)" : out;
}

}  // namespace

void DebugOverlay::Show(bool shown) {
  if (!canvas) return;
  canvas->SetEnabled(shown);
  if (shown) {
    if (playerInfo) playerInfo->Take();
    if (enemyInfo) enemyInfo->Take();
    RefreshInspectors();
  }
}

void DebugOverlay::Update() {
  if (Input::GetKeyDown(Key::F12)) Show(!IsShown());
  if (!IsShown()) return;
  refreshIn_ -= Time::DeltaTime();
  if (refreshIn_ <= 0) {
    refreshIn_ = 0.5f;
    RefreshInspectors();
  }
  std::string result;
  for (const std::string* line :
       {careerSuper ? &careerSuper->lastResult : nullptr, itemSuper ? &itemSuper->lastResult : nullptr,
        playerSuper ? &playerSuper->lastResult : nullptr})
    if (line && !line->empty()) result += *line + "\n";
  if (txtResult && txtResult->GetText() != result) txtResult->SetText(result);
}

void DebugOverlay::RefreshInspectors() {
  if (!txtInspect) return;
  std::string text;
  if (PlayerInfoShow* p = playerInfo.Get()) {
    text += "careers: " + Lines(&p->careerValue) + "\n";
    text += "skills: " + Lines(&p->skillValue) + "\n";
    text += "fight record: " + Lines(&p->basicValue) + "\n";
    text += "weapon: " + Lines(&p->weaponValue) + "\n";
    text += "player now: " + Lines(p->fightingValue) + "\n";
    text += "buffers: " + std::to_string(p->buffValues.size()) + "\n";
  }
  if (EnemyInfoShow* e = enemyInfo.Get()) text += "enemy now: " + Lines(e->basicValue) + "\n";
  text += FightingService::kmNow() == 0      ? "walk: none yet"
          : FightingService::isEndFighting() ? "walk: ended"
                                             : "walk: km " + std::to_string(FightingService::kmNow());
  txtInspect->SetText(text);
}

namespace {

constexpr float kRow = 130, kField = 110;

InputField& Field(Scene& scene, const std::string& name, GameObject& parent, Rect rect, const std::string& value) {
  InputField& f = TextInput(scene, name, parent, rect, "");
  f.SetText(value);
  return f;
}

// A button whose caption shows a value it cycles through.
template <class Cycle>
Button& CycleButton(Scene& scene, const std::string& name, GameObject& parent, Rect rect, const std::string& first,
                    Cycle&& onClick) {
  Button& b = TextButton(scene, name, parent, rect, "", Theme::kButtonQuiet);
  Ref<Text> caption = b.GetComponentInChildren<Text>();
  caption->SetText(first);
  b.onClick += [caption, onClick] { caption->SetText(onClick()); };
  return b;
}

}  // namespace

void BuildDebugOverlay(GameBuild& build) {
  if (!Application::IsDevelopmentBuild()) return;
  Scene& scene = build.scene;
  GameObject& root = scene.CreateUIObject("DebugOverlay");
  Canvas& canvas = root.AddComponent<Canvas>();
  canvas.SetSortOrder(Theme::kOrderDebug);
  canvas.SetEnabled(false);
  root.AddComponent<CanvasScaler>().SetReferenceResolution({Theme::kWidth, Theme::kHeight});
  root.AddComponent<Vexlo::VxAutoCanvasMatch>();
  Fill(scene, "Shade", root, {0, 0, Theme::kWidth, Theme::kHeight}, {0.05f, 0.05f, 0.08f, 0.93f});
  DebugOverlay& overlay = root.AddComponent<DebugOverlay>();
  overlay.canvas = &canvas;
  constexpr float m = Theme::kMargin;
  Label(scene, "txtTitle", root, {m, m, 984, 80}, "Developer tools (F12)", Theme::kTypeTitle, TextAnchor::MiddleLeft,
        Theme::kTextAccent);

  // Careers: action, career id, experience.
  GameObject& career = Box(scene, "CareerSuper", root, {m, 200, 984, kRow});
  CareerSuper& cs = career.AddComponent<CareerSuper>();
  overlay.careerSuper = &cs;
  Label(scene, "txtName", career, {0, 0, 170, kField}, "Career", Theme::kTypeSecondary);
  Ref<CareerSuper> csRef(&cs);
  CycleButton(scene, "btnCtrl", career, {170, 0, 190, kField}, "Add", [csRef] {
    csRef->ctrlType = NextCtrl(csRef->ctrlType);
    return Vexlo::VxHelper::ToString(csRef->ctrlType);
  });
  Ref<InputField> careerId = &Field(scene, "inId", career, {376, 0, 240, kField}, "100000");
  Ref<InputField> careerExp = &Field(scene, "inExp", career, {632, 0, 180, kField}, "50");
  TextButton(scene, "btnEdit", career, {828, 0, 156, kField}, "").GetComponentInChildren<Text>()->SetText("Edit");
  career.Find("btnEdit")->GetComponent<Button>()->onClick += [csRef, careerId, careerExp] {
    csRef->carrerId = Number<int64_t>(careerId.Get(), 0);
    csRef->exp = Number<int32_t>(careerExp.Get(), 0);
    csRef->isEdit = true;
  };

  // Items: action, item id (the uid for Remove).
  GameObject& item = Box(scene, "ItemSuper", root, {m, 200 + kRow, 984, kRow});
  ItemSuper& is = item.AddComponent<ItemSuper>();
  overlay.itemSuper = &is;
  Label(scene, "txtName", item, {0, 0, 170, kField}, "Item", Theme::kTypeSecondary);
  Ref<ItemSuper> isRef(&is);
  CycleButton(scene, "btnCtrl", item, {170, 0, 190, kField}, "Add", [isRef] {
    isRef->ctrlType = NextCtrl(isRef->ctrlType);
    return Vexlo::VxHelper::ToString(isRef->ctrlType);
  });
  Ref<InputField> itemId = &Field(scene, "inId", item, {376, 0, 436, kField}, "");
  TextButton(scene, "btnEdit", item, {828, 0, 156, kField}, "").GetComponentInChildren<Text>()->SetText("Edit");
  item.Find("btnEdit")->GetComponent<Button>()->onClick += [isRef, itemId] {
    isRef->itemId = Number<int64_t>(itemId.Get(), 0);
    isRef->isEdit = true;
  };

  // Money and lives: action, attribute, number.
  GameObject& player = Box(scene, "PlayerSuper", root, {m, 200 + 2 * kRow, 984, kRow});
  PlayerSuper& ps = player.AddComponent<PlayerSuper>();
  overlay.playerSuper = &ps;
  Label(scene, "txtName", player, {0, 0, 170, kField}, "Player", Theme::kTypeSecondary);
  Ref<PlayerSuper> psRef(&ps);
  CycleButton(scene, "btnCtrl", player, {170, 0, 190, kField}, "Add", [psRef] {
    psRef->ctrlType = NextCtrl(psRef->ctrlType);
    return Vexlo::VxHelper::ToString(psRef->ctrlType);
  });
  CycleButton(scene, "btnAttr", player, {376, 0, 200, kField}, "Money", [psRef] {
    psRef->AttrType =
        psRef->AttrType == PlayerAttributesType::Money ? PlayerAttributesType::Life : PlayerAttributesType::Money;
    return Vexlo::VxHelper::ToString(psRef->AttrType);
  });
  Ref<InputField> number = &Field(scene, "inNumber", player, {592, 0, 220, kField}, "1000");
  TextButton(scene, "btnEdit", player, {828, 0, 156, kField}, "").GetComponentInChildren<Text>()->SetText("Edit");
  player.Find("btnEdit")->GetComponent<Button>()->onClick += [psRef, number] {
    psRef->number = Number<int32_t>(number.Get(), 0);
    psRef->isEdit = true;
  };

  overlay.txtResult = &Label(scene, "txtResult", root, {m, 200 + 3 * kRow, 984, 300}, "", Theme::kTypeMin,
                             TextAnchor::UpperLeft, Theme::kTextDim);
  Label(scene, "txtInspectTitle", root, {m, 920, 984, 60}, "Fight inspectors", Theme::kTypeBody, TextAnchor::MiddleLeft,
        Theme::kTextAccent);
  GameObject& inspect = Box(scene, "Inspectors", root, {m, 990, 984, 860});
  overlay.playerInfo = &inspect.AddComponent<PlayerInfoShow>();
  overlay.enemyInfo = &inspect.AddComponent<EnemyInfoShow>();
  overlay.txtInspect =
      &Label(scene, "txtInspect", inspect, {0, 0, 984, 860}, "", Theme::kTypeMin, TextAnchor::UpperLeft, Theme::kText);
  TextButton(scene, "btnClose", root, {Theme::kWidth - m - 240, m, 240, Theme::kTouch}, "ui_back", Theme::kButtonQuiet);
  Ref<DebugOverlay> self(&overlay);
  root.Find("btnClose")->GetComponent<Button>()->onClick += [self] { self->Show(false); };
}

}  // namespace Tolvane::Game
