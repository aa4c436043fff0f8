/*
 * Casts rays against the current scene's colliders and turns overlaps between colliders into
 * enter, stay and exit callbacks. Step finds the pairs that overlap now and compares them with the
 * list kept in PhysicsWorld::touching_, which is all that is remembered between two steps.
 * EndContacts takes one collider's pairs out of that same list and reports them ended, so the next
 * Step does not report them again. Both deliver through Tell, first to one side of a pair and then
 * to the other.
 */
#include "Engine/Physics/Physics.h"

#include <algorithm>

#include "Engine/Core/Lifecycle.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/CollisionHandler.h"

namespace Engine {

void PhysicsWorld::Add(Collider* c) { colliders_.Add(c); }
void PhysicsWorld::Remove(Collider* c) { colliders_.Remove(c); }
std::vector<Collider*> PhysicsWorld::Colliders() const { return colliders_.Items(); }

GameObject* RaycastHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }

namespace Physics {

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, bool hitTriggers) {
  std::vector<RaycastHit> hits;
  Scene* scene = Scene::CurrentOrNull();
  if (!scene) return hits;
  // The direction is brought to length one, so distances do not depend on the length the caller
  // passed: (0, 0, 5) is cast like (0, 0, 1).
  const Ray unit{ray.origin, Normalized(ray.direction)};
  for (Collider* c : scene->Service<PhysicsWorld>().Colliders()) {
    if (!c->IsActiveAndEnabled() || (!hitTriggers && c->IsTrigger())) continue;
    RaycastHit hit;
    if (c->Raycast(unit, maxDistance, hit)) {
      hit.collider = c;
      hits.push_back(hit);
    }
  }
  // The sort is stable, so hits at equal distance keep the order of the collider list, and Raycast
  // returns the first of them.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, bool hitTriggers) {
  auto hits = RaycastAll(ray, maxDistance, hitTriggers);
  if (hits.empty()) return false;
  // Written only on a hit; after a miss the caller's `hit` still holds its old contents.
  hit = hits.front();
  return true;
}

bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, bool hitTriggers) {
  return Raycast(Ray{origin, direction}, hit, maxDistance, hitTriggers);
}

namespace {

// The order must match the columns of the name table in Tell, which is indexed by these values.
enum class Phase { Enter, Stay, Exit };

// Tells every handler on `self`'s object about `other`.
void Tell(Scene& scene, Collider& self, Collider& other, bool trigger, Phase phase) {
  GameObject& object = self.gameObject();
  // The handlers are gathered as refs before the first call, because a callback may add or destroy
  // components on this object.
  std::vector<Ref<Component>> handlers;
  for (size_t i = 0; i < object.ComponentCount(); ++i)
    if (dynamic_cast<CollisionHandler*>(&object.ComponentAt(i))) handlers.emplace_back(&object.ComponentAt(i));
  // The point is midway between the two centres, not on a surface: centres at x = 0 and x = 2 give
  // x = 1.
  Collision collision{&other, &other.gameObject(), (self.WorldCenter() + other.WorldCenter()) * 0.5f};
  for (auto& ref : handlers) {
    Component* c = ref.Get();
    // Tested again before each call, since an earlier handler may have destroyed or disabled this
    // one, or destroyed the other collider.
    if (!c || !c->IsActiveAndEnabled() || !other.Alive()) continue;
    auto* h = dynamic_cast<CollisionHandler*>(c);
    const char* names[2][3] = {{"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"},
                               {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"}};
    Lifecycle::Guard(scene, *c, names[trigger][static_cast<int>(phase)], [&] {
      if (trigger) {
        if (phase == Phase::Enter) h->OnTriggerEnter(other);
        if (phase == Phase::Stay) h->OnTriggerStay(other);
        if (phase == Phase::Exit) h->OnTriggerExit(other);
      } else {
        if (phase == Phase::Enter) h->OnCollisionEnter(collision);
        if (phase == Phase::Stay) h->OnCollisionStay(collision);
        if (phase == Phase::Exit) h->OnCollisionExit(collision);
      }
    });
  }
}

}  // namespace

void Step(Scene& scene) {
  PhysicsWorld& world = scene.Service<PhysicsWorld>();
  std::vector<Collider*> colliders;
  for (Collider* c : world.Colliders())
    if (c->IsActiveAndEnabled()) colliders.push_back(c);

  std::vector<PhysicsWorld::Pair> now;
  // Starting j after i tests each pair once: three colliders give 0-1, 0-2 and 1-2. The work grows
  // with the square of the number of colliders.
  for (size_t i = 0; i < colliders.size(); ++i)
    for (size_t j = i + 1; j < colliders.size(); ++j) {
      Collider* a = colliders[i];
      Collider* b = colliders[j];
      if (&a->gameObject() == &b->gameObject()) continue;
      if (Overlaps(*a, *b)) now.push_back({a, b, a->IsTrigger() || b->IsTrigger()});
    }

  // Two pairs match in either order, because a collider that leaves the list and comes back may
  // change which side it is on.
  auto same = [](const PhysicsWorld::Pair& p, const PhysicsWorld::Pair& q) {
    return (p.a.Get() == q.a.Get() && p.b.Get() == q.b.Get()) || (p.a.Get() == q.b.Get() && p.b.Get() == q.a.Get());
  };
  std::vector<PhysicsWorld::Pair> before;
  // The new list is in place before any callback runs, so an EndContacts call made from a callback
  // edits the current state, while the loops below walk the local lists undisturbed.
  before.swap(world.touching_);
  world.touching_ = now;

  // Ended: touching at the last step, apart now.
  for (const auto& p : before) {
    // The trigger flag has to match too: a pair that turns from solid to trigger while touching
    // gets a collision exit here and a trigger enter below.
    if (std::any_of(now.begin(), now.end(), [&](const auto& q) { return same(p, q) && q.trigger == p.trigger; }))
      continue;
    Collider* a = p.a.Get();
    Collider* b = p.b.Get();
    if (!a || !b) continue;
    Tell(scene, *a, *b, p.trigger, Phase::Exit);
    // The first Tell may have destroyed either collider, so both are checked before the other side
    // hears.
    if (a->Alive() && b->Alive()) Tell(scene, *b, *a, p.trigger, Phase::Exit);
  }
  for (const auto& p : now) {
    const bool was =
        std::any_of(before.begin(), before.end(), [&](const auto& q) { return same(p, q) && q.trigger == p.trigger; });
    Collider* a = p.a.Get();
    Collider* b = p.b.Get();
    if (!a || !b) continue;
    const Phase phase = was ? Phase::Stay : Phase::Enter;
    Tell(scene, *a, *b, p.trigger, phase);
    if (b->Alive() && a->Alive()) Tell(scene, *b, *a, p.trigger, phase);
  }
}

void EndContacts(Scene& scene, Collider& collider) {
  PhysicsWorld& world = scene.Service<PhysicsWorld>();
  // The pairs are moved out of touching_ before anyone is told, because a callback that changes
  // that list would invalidate the iterator.
  std::vector<PhysicsWorld::Pair> ended;
  auto& touching = world.touching_;
  for (auto it = touching.begin(); it != touching.end();) {
    if (it->a.Get() == &collider || it->b.Get() == &collider) {
      ended.push_back(*it);
      it = touching.erase(it);
    } else {
      ++it;
    }
  }
  for (const auto& p : ended) {
    Collider* a = p.a.Get();
    Collider* b = p.b.Get();
    if (!a || !b) continue;
    Tell(scene, *a, *b, p.trigger, Phase::Exit);
    if (a->Alive() && b->Alive()) Tell(scene, *b, *a, p.trigger, Phase::Exit);
  }
}

}  // namespace Physics
}  // namespace Engine
