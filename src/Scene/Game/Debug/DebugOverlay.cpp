/*
 * Builds and drives a developer screen with three editor rows and a live text about the fight. An
 * Edit button copies the typed values into its editor component and then raises isEdit; the
 * lastResult texts of the editors are gathered by Update while the screen is shown. Once built,
 * the screen is switched through Show, which keeps the canvas and the modal stack in step. Hiding
 * turns off the canvas alone, so Update can still catch F12.
 */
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
#include "Vexlo/Stageworks/2D/Panel/VxModalStack.h"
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
  // The whole text has to be the number: "12a", an empty field, a leading space or a value too
  // large for T, such as 3000000000 for an int32_t, all give the fallback. A minus sign is
  // accepted for signed types.
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  return ec == std::errc() && end == s.data() + s.size() ? value : fallback;
}

// Cycles Add, Update, Remove and back to Add.
CtrlType NextCtrl(CtrlType t) {
  return t == CtrlType::Add ? CtrlType::Update : t == CtrlType::Update ? CtrlType::Remove : CtrlType::Add;
}

// A null value gives "-", so a fighter that is not there can be told from one whose attributes
// list is empty.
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
  // Over everything while shown: Escape hides it before it reaches a panel or page.
  if (shown)
    Vexlo::VxModalStack::Show(*this, [this] { Show(false); });
  else
    Vexlo::VxModalStack::Hide(*this);
  // Take runs at each opening, while the timed refresh merely reads the two components again.
  // Refreshing here as well fills the text at once instead of leaving the old one until the timer
  // runs out.
  if (shown) {
    if (playerInfo) playerInfo->Take();
    if (enemyInfo) enemyInfo->Take();
    RefreshInspectors();
  }
}

void DebugOverlay::Update() {
  // Comes before the check for being shown, otherwise the key could close the screen but not open
  // it.
  if (Input::GetKeyDown(Key::F12)) Show(!IsShown());
  if (!IsShown()) return;
  refreshIn_ -= Time::DeltaTime();
  if (refreshIn_ <= 0) {
    // Set anew rather than added to, so a long frame costs one refresh and not several to catch
    // up. The timer stands still while the screen is hidden.
    refreshIn_ = 0.5f;
    RefreshInspectors();
  }
  // Put together every frame, one line for each editor that exists and has something to report,
  // but set on the label only when it differs from the text already there.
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
  // Either inspector may be missing, and then its lines are left out.
  if (PlayerInfoShow* p = playerInfo.Get()) {
    text += "careers: " + Lines(&p->careerValue) + "\n";
    text += "skills: " + Lines(&p->skillValue) + "\n";
    text += "fight record: " + Lines(&p->basicValue) + "\n";
    text += "weapon: " + Lines(&p->weaponValue) + "\n";
    text += "player now: " + Lines(p->fightingValue) + "\n";
    text += "buffers: " + std::to_string(p->buffValues.size()) + "\n";
  }
  if (EnemyInfoShow* e = enemyInfo.Get()) text += "enemy now: " + Lines(e->basicValue) + "\n";
  // The kilometre is tested first, so at km 0 the text says "none yet" whether or not the fight
  // counts as ended.
  text += FightingService::kmNow() == 0      ? "walk: none yet"
          : FightingService::isEndFighting() ? "walk: ended"
                                             : "walk: km " + std::to_string(FightingService::kmNow());
  txtInspect->SetText(text);
}

namespace {

// Rows are 130 apart and fields 110 high, which leaves a gap of 20 between rows.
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
  // The first caption is shown as given, so it has to match the value the cycle starts from. After
  // that onClick advances the value and returns its new name, which keeps the two together.
  Button& b = TextButton(scene, name, parent, rect, "", Theme::kButtonQuiet);
  Ref<Text> caption = b.GetComponentInChildren<Text>();
  caption->SetText(first);
  b.onClick += [caption, onClick] { caption->SetText(onClick()); };
  return b;
}

// An editor on `row`, with its name and the button that cycles its action.
template <class Editor>
Editor& EditorRow(Scene& scene, GameObject& row, const std::string& caption) {
  Editor& editor = row.AddComponent<Editor>();
  Label(scene, "txtName", row, {0, 0, 170, kField}, caption, Theme::kTypeSecondary);
  Ref<Editor> ref(&editor);
  // The name takes 0 to 170 and this button 170 to 360. The callers' fields start at 376 and end
  // at 812, and the Edit button fills 828 to 984, with 16 between neighbours.
  CycleButton(scene, "btnCtrl", row, {170, 0, 190, kField}, "Add", [ref] {
    ref->ctrlType = NextCtrl(ref->ctrlType);
    return Vexlo::VxHelper::ToString(ref->ctrlType);
  });
  return editor;
}

// The "Edit" button at the end of an editor's row.
Button& EditButton(Scene& scene, GameObject& row) {
  Button& b = TextButton(scene, "btnEdit", row, {828, 0, 156, kField}, "");
  b.GetComponentInChildren<Text>()->SetText("Edit");
  return b;
}

}  // namespace

void BuildDebugOverlay(GameBuild& build) {
  // Outside development builds nothing is created, so there is no component to listen for F12
  // either.
  if (!Application::IsDevelopmentBuild()) return;
  Scene& scene = build.scene;
  GameObject& root = scene.CreateUIObject("DebugOverlay");
  Canvas& canvas = root.AddComponent<Canvas>();
  canvas.SetSortOrder(Theme::kOrderDebug);
  // Switched off directly rather than through Show, as nothing has been put on the modal stack
  // yet.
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
  Ref<CareerSuper> csRef = &EditorRow<CareerSuper>(scene, career, "Career");
  overlay.careerSuper = csRef;
  Ref<InputField> careerId = &Field(scene, "inId", career, {376, 0, 240, kField}, "100000");
  Ref<InputField> careerExp = &Field(scene, "inExp", career, {632, 0, 180, kField}, "50");
  // The fields are read at the click, not while typing, and text that is not a whole number counts
  // as 0. isEdit is raised last, when the values it stands for are in place.
  EditButton(scene, career).onClick += [csRef, careerId, careerExp] {
    csRef->carrerId = Number<int64_t>(careerId.Get(), 0);
    csRef->exp = Number<int32_t>(careerExp.Get(), 0);
    csRef->isEdit = true;
  };

  // Items: action, item id (the uid for Remove).
  GameObject& item = Box(scene, "ItemSuper", root, {m, 200 + kRow, 984, kRow});
  Ref<ItemSuper> isRef = &EditorRow<ItemSuper>(scene, item, "Item");
  overlay.itemSuper = isRef;
  // One field takes the room of the two in the row above, 376 to 812. It starts empty, and Edit on
  // an empty field passes 0.
  Ref<InputField> itemId = &Field(scene, "inId", item, {376, 0, 436, kField}, "");
  EditButton(scene, item).onClick += [isRef, itemId] {
    isRef->itemId = Number<int64_t>(itemId.Get(), 0);
    isRef->isEdit = true;
  };

  // Money and lives: action, attribute, number.
  GameObject& player = Box(scene, "PlayerSuper", root, {m, 200 + 2 * kRow, 984, kRow});
  Ref<PlayerSuper> psRef = &EditorRow<PlayerSuper>(scene, player, "Player");
  overlay.playerSuper = psRef;
  // Switches between Money and Life; any other attribute would go to Money on the next click.
  CycleButton(scene, "btnAttr", player, {376, 0, 200, kField}, "Money", [psRef] {
    psRef->AttrType =
        psRef->AttrType == PlayerAttributesType::Money ? PlayerAttributesType::Life : PlayerAttributesType::Money;
    return Vexlo::VxHelper::ToString(psRef->AttrType);
  });
  Ref<InputField> number = &Field(scene, "inNumber", player, {592, 0, 220, kField}, "1000");
  EditButton(scene, player).onClick += [psRef, number] {
    psRef->number = Number<int32_t>(number.Get(), 0);
    psRef->isEdit = true;
  };

  // Starts where a fourth row would, at 200 + 3 * 130 = 590, and ends at 890, short of the
  // inspectors' title at 920.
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
  // Goes through Show like F12 and Escape, so the entry on the modal stack is removed along with
  // the picture.
  root.Find("btnClose")->GetComponent<Button>()->onClick += [self] { self->Show(false); };
}

}  // namespace Tolvane::Game
