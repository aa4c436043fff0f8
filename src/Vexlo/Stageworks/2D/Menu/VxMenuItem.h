#pragma once
// VxMenuItem<T>: the component on one item widget of a menu (VxMenu). It
// holds its record (`data`, set only through Set), its position (`Index`),
// and forwards the clicks and long presses of its VxButton and the
// switch-ons of its toggle as its own events. A list item derives from it
// and draws its record in OnSet:
//
//   class QuestRow : public Vexlo::VxMenuItem<QuestSchemaPtr> {
//    public:
//     Engine::Ref<Engine::Text> txtName;
//    protected:
//     void OnSet(const QuestSchemaPtr& q) override { txtName->SetText(...); }
//   };
//
// The button and toggle are the fields set in the scene, else the VxButton
// and VxToggleBase of the item's own object.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Vexlo/Stageworks/2D/Button/VxButton.h"
#include "Vexlo/Stageworks/2D/Toggle/VxToggleBase.h"

namespace Vexlo {

template <class T>
class VxMenuItem : public Engine::Component {
 public:
  using DataType = T;

  Engine::Ref<VxButton> button;
  Engine::Ref<VxToggleBase> toggle;

  Engine::Event<T> clickEvent;
  Engine::Event<T> longDownEvent;
  Engine::Event<int32_t> clickToggleOnEvent;

  int32_t Index() const { return index_; }
  VxToggleBase* Toggle() {
    FindParts();
    return toggle.Get();
  }
  const T& data() const { return data_; }

  // Stores the record, gives the toggle the item's index, then OnSet.
  void Set(const T& value) {
    data_ = value;
    FindParts();
    if (toggle) toggle->index = index_;
    OnSet(data_);
  }
  // Stores the index and renames the object `name` followed by it.
  void SetIndex(int32_t index, const std::string& name) {
    index_ = index;
    gameObject().SetName(name + std::to_string(index));
  }
  // The interactable flag of the UI button on the button's object (or the
  // item's own); nothing without one.
  void SetInteractable(bool isInteractable) {
    Engine::GameObject& o = button ? button->gameObject() : gameObject();
    if (auto* b = o.GetComponent<Engine::Button>()) b->SetInteractable(isInteractable);
  }
  void SetActive(bool active) { gameObject().SetActive(active); }

 protected:
  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual void OnSet(const T& value) { (void)value; }

  void Awake() final {
    // The handlers hold the item by reference, so that the handlers a copy
    // inherits from a created template reach the copy; such a copy is bound
    // already and is not bound again.
    if (!bound_) Bind();
    OnAwake();
  }
  void Start() final { OnStart(); }

 private:
  void Bind() {
    bound_ = true;
    Engine::Ref<VxMenuItem> self(this);
    if (!button) button = GetComponent<VxButton>();
    if (button) {
      button->clickEvent += [self] {
        if (self) self->clickEvent.Raise(self->data_);
      };
      button->longDownEvent += [self] {
        if (self) self->longDownEvent.Raise(self->data_);
      };
    }
    if (!toggle) toggle = GetComponent<VxToggleBase>();
    if (toggle)
      toggle->clickIsOnEvent += [self](bool isOn) {
        if (self && isOn) self->clickToggleOnEvent.Raise(self->index_);
      };
  }
  void FindParts() {
    if (!button) button = GetComponent<VxButton>();
    if (!toggle) toggle = GetComponent<VxToggleBase>();
  }

  int32_t index_ = 0;
  T data_{};
  bool bound_ = false;
};

}  // namespace Vexlo
