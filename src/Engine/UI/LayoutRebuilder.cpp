/*
 * Collects requests for layout in a queue kept as a service of the scene, and once per pass turns
 * them into a short list of roots to rebuild. A request climbs through the enclosing layout groups
 * to its root, duplicate roots are dropped, and the rest are rebuilt from the outermost inwards.
 * Each rebuild goes over the tree four times: measure and set horizontally, then measure and set
 * vertically. Scroll views are refreshed last, because they read the sizes the rebuild has just
 * set.
 */
#include "Engine/UI/LayoutRebuilder.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiRegistry.h"

namespace Engine::Layout {
namespace {

// Marks are held as Refs, so a rectangle that dies between its mark and the pass resolves to null
// there and is skipped.
struct LayoutQueue {
  std::vector<Ref<RectTransform>> marked;
  int textScaleChanges = 0;  // of Text::SizeScaleChanges() at the last pass
};

// Tests with dynamic_cast, so T may be a base class or an interface; disabled components are
// passed over and the first enabled match wins.
template <class T>
T* Enabled(const GameObject& o) {
  for (size_t i = 0; i < o.ComponentCount(); ++i) {
    Component& c = o.ComponentAt(i);
    if (auto* t = dynamic_cast<T*>(&c); t && c.Enabled()) return t;
  }
  return nullptr;
}

bool HasController(const GameObject& o) { return Enabled<LayoutController>(o) != nullptr; }

RectTransform* ParentRect(const RectTransform& r) {
  GameObject* p = r.gameObject().Parent();
  return p ? p->rectTransform() : nullptr;
}

// The highest rectangle whose layout depends on `rect`: up while the parent
// is a layout group. Nothing when no controller is involved.
RectTransform* LayoutRoot(RectTransform& rect) {
  RectTransform* root = nullptr;
  if (HasController(rect.gameObject())) root = &rect;
  for (RectTransform* at = &rect; RectTransform* parent = ParentRect(*at); at = parent) {
    // The climb ends at the first parent without an enabled group. For a text in group A, inside
    // group B, inside a plain panel, the result is B.
    if (!Enabled<LayoutGroup>(parent->gameObject())) break;
    root = parent;
  }
  return root;
}

// Children are measured before their parent, so a group finds their results ready. Axis 0 is
// horizontal, 1 vertical.
void Calc(RectTransform& rect, int axis) {
  GameObject& o = rect.gameObject();
  if (!o.ActiveInHierarchy()) return;
  if (Enabled<LayoutGroup>(o))
    for (size_t i = 0; i < o.ChildCount(); ++i)
      if (RectTransform* child = o.Child(i)->rectTransform()) Calc(*child, axis);
  for (size_t i = 0; i < o.ComponentCount(); ++i) {
    Component& c = o.ComponentAt(i);
    if (auto* s = dynamic_cast<LayoutSource*>(&c); s && c.Enabled()) {
      if (axis == 0)
        s->CalculateLayoutInputHorizontal();
      else
        s->CalculateLayoutInputVertical();
    }
  }
}

// Works from the parent down, since a child's own controllers need the size its parent gave it. A
// controller below a child that has none is not reached from here; it is a root of its own when
// marked.
void Set(RectTransform& rect, int axis) {
  GameObject& o = rect.gameObject();
  if (!o.ActiveInHierarchy()) return;
  // The object's own size first (a fitter), then its children (a group).
  std::vector<LayoutController*> controllers;
  for (size_t i = 0; i < o.ComponentCount(); ++i) {
    Component& c = o.ComponentAt(i);
    if (auto* l = dynamic_cast<LayoutController*>(&c); l && c.Enabled()) controllers.push_back(l);
  }
  // With components [group, fitter] the order becomes [fitter, group]; being stable, it keeps the
  // component order within each kind.
  std::stable_partition(controllers.begin(), controllers.end(),
                        [](LayoutController* l) { return dynamic_cast<LayoutGroup*>(l) == nullptr; });
  for (LayoutController* l : controllers) {
    if (axis == 0)
      l->SetLayoutHorizontal();
    else
      l->SetLayoutVertical();
  }
  for (size_t i = 0; i < o.ChildCount(); ++i)
    if (RectTransform* child = o.Child(i)->rectTransform(); child && HasController(child->gameObject()))
      Set(*child, axis);
}

// The vertical measure has to follow the horizontal set: the height of wrapped text depends on the
// width it was given.
void Rebuild(RectTransform& root) {
  Calc(root, 0);
  Set(root, 0);
  Calc(root, 1);
  Set(root, 1);
}

int Depth(const GameObject& o) {
  int d = 0;
  for (const GameObject* p = o.Parent(); p; p = p->Parent()) ++d;
  return d;
}

// Marks freely, inactive objects included; the pass later drops inactive roots and repeats.
void MarkEverythingUnder(GameObject& o) {
  if (RectTransform* r = o.rectTransform(); r && HasController(o)) MarkLayoutForRebuild(*r);
  for (size_t i = 0; i < o.ChildCount(); ++i) MarkEverythingUnder(*o.Child(i));
}

}  // namespace

void MarkLayoutForRebuild(RectTransform& rect) {
  if (!rect.Alive()) return;
  GameObject& o = rect.gameObject();
  o.GetScene().Service<LayoutQueue>().marked.emplace_back(&rect);
}

// Leaves the queue alone, so a mark already made for this layout still causes a rebuild in the
// next pass.
void ForceRebuildLayoutImmediate(RectTransform& rect) {
  if (RectTransform* root = LayoutRoot(rect)) Rebuild(*root);
}

void RunLayoutPass(Scene& scene) {
  LayoutQueue& queue = scene.Service<LayoutQueue>();
  // A new text size changes every text's preferred size.
  const bool rescaled = queue.textScaleChanges != Text::SizeScaleChanges();
  queue.textScaleChanges = Text::SizeScaleChanges();
  // FitToScreen stands first in the condition so that it runs for every active root canvas; behind
  // `rescaled` it would be skipped whenever the text scale changed.
  for (GameObject* root : scene.Roots())
    if (Canvas* canvas = root->GetComponent<Canvas>(); canvas && root->ActiveInHierarchy())
      if (canvas->FitToScreen() || rescaled) MarkEverythingUnder(*root);

  for (const Ref<GameObject>& parent : scene.TakeHierarchyChanges())
    if (GameObject* p = parent.Get())
      if (RectTransform* r = p->rectTransform()) MarkLayoutForRebuild(*r);

  // Taking the marks out leaves queue.marked to gather only those raised during the rebuilds,
  // which are then discarded.
  std::vector<Ref<RectTransform>> marked;
  marked.swap(queue.marked);
  std::vector<RectTransform*> roots;
  for (const Ref<RectTransform>& m : marked)
    if (RectTransform* r = m.Get(); r && !r->gameObject().BeingDestroyed())
      if (RectTransform* root = LayoutRoot(*r);
          root && root->gameObject().ActiveInHierarchy() && std::find(roots.begin(), roots.end(), root) == roots.end())
        roots.push_back(root);
  // Outer layouts first: an inner one rebuilt after them sees its final size.
  std::stable_sort(roots.begin(), roots.end(),
                   [](RectTransform* a, RectTransform* b) { return Depth(a->gameObject()) < Depth(b->gameObject()); });
  for (RectTransform* root : roots) Rebuild(*root);
  // Sizes set by the rebuild do not ask for another one.
  queue.marked.clear();

  // Runs after the queue is cleared, so a mark raised by a refresh survives until the next pass.
  for (ScrollRect* scroll : scene.Service<UiRegistry>().scrollRects.Items()) scroll->Refresh();
}

}  // namespace Engine::Layout
