// The three developers' editors. An action that the services refuse (an
// unknown id) is logged as an error and kept as the result; the game goes on.
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Tolvane/Career/CareerService.h"
#include "Tolvane/Item/ItemService.h"
#include "Tolvane/Player/PlayerService.h"
#include "Tolvane/Super/CareerSuper.h"
#include "Tolvane/Super/ItemSuper.h"
#include "Tolvane/Super/PlayerSuper.h"
#include "Tolvane/Table/TableManager.h"
#include "Vexlo/Helper/VxHelper.h"

namespace Tolvane {

namespace {

// Runs the action and returns its line whether it succeeds or throws, so lastResult is replaced in
// both cases. The editor's name is used only in the failure line, as in "ItemSuper failed: ...".
// Exceptions not derived from std::exception pass through.
template <class Action>
std::string Attempt(const char* editor, Action&& action) {
  try {
    std::string line = action();
    Engine::Log::Info(line);
    return line;
  } catch (const std::exception& e) {
    std::string line = std::string(editor) + " failed: " + e.what();
    Engine::Log::Error(line);
    return line;
  }
}

}  // namespace

void SuperEditor::Update() {
  if (!isEdit) return;
  // Cleared before the action, so one tick gives one action even if Perform lets an exception out.
  isEdit = false;
  Perform();
}

void CareerSuper::Perform() {
  lastResult = Attempt("CareerSuper", [this] {
    // An id without a table row would leave a record nothing can read.
    if (ctrlType != CtrlType::Remove && !TableManager::career().Exist(carrerId))
      throw Engine::Error(Engine::Format("no career row, carrerId = {0}", carrerId));
    CareerService::Ptr data;
    // Remove gets here without the table check, so a record whose row no longer exists can still
    // be deleted.
    switch (ctrlType) {
      case CtrlType::Remove:
        data = CareerService::RemoveCareer(carrerId);
        break;
      case CtrlType::Update:
        data = CareerService::UpdateCareer(carrerId, exp);
        break;
      case CtrlType::Add: {
        // UpdateCareer takes the new total, so the stored experience is added first: 100 stored
        // and exp 50 pass 150. A career not yet unlocked starts from 0, and Find is dereferenced
        // only after the unlock test.
        const int32_t stored = CareerService::IsUnlockCareer(carrerId) ? CareerService::Find(carrerId)->exp : 0;
        data = CareerService::UpdateCareer(carrerId, stored + exp);
        break;
      }
    }
    return Engine::Format("CareerSuper {0} data = {1}", Vexlo::VxHelper::ToString(ctrlType),
                          data ? Vexlo::VxHelper::ToJson(*data) : std::string("null"));
  });
}

void ItemSuper::Perform() {
  lastResult = Attempt("ItemSuper", [this] {
    ItemService::Ptr data;
    // The same field is read as a stored item's uid for Remove and as a table row's id for Add and
    // Update.
    if (ctrlType == CtrlType::Remove) {
      // Looked up first so that a missing item ends as a logged error naming the uid.
      if (!ItemService::Find([this](const ItemSchema& i) { return i.itemUid == itemId; }))
        throw Engine::Error(Engine::Format("no stored item, itemUid = {0}", itemId));
      data = ItemService::RemoveAt(itemId);
    } else if (!TableManager::item().Exist(itemId)) {
      throw Engine::Error(Engine::Format("no item row, itemId = {0}", itemId));
    } else {
      data = ItemService::Add(itemId, false);
    }
    return Engine::Format("ItemSuper {0} data = {1}", Vexlo::VxHelper::ToString(ctrlType),
                          data ? Vexlo::VxHelper::ToJson(*data) : std::string("null"));
  });
}

void PlayerSuper::Perform() {
  lastResult = Attempt("PlayerSuper", [this] {
    // Life is tested once here; the other attribute type, Money, takes the second branch of both
    // conditionals below.
    const bool life = AttrType == PlayerAttributesType::Life;
    switch (ctrlType) {
      case CtrlType::Update:
        life ? PlayerService::UpdateLife(number) : PlayerService::UpdateMoney(number);
        break;
      case CtrlType::Add:
        life ? PlayerService::AddLife(number) : PlayerService::AddMoney(number);
        break;
      // Remove still reaches the return, so it serves to log the player's record as it stands.
      case CtrlType::Remove:
        break;
    }
    // The record is read after the switch, so the line shows the values that resulted from the
    // action.
    return Vexlo::VxHelper::ToString(ctrlType) + " " + Vexlo::VxHelper::ToJson(PlayerService::GatePlayerData());
  });
}

}  // namespace Tolvane
