/*
 * Tests boxes and spheres in world space for ray hits and for overlap. Enabled colliders are
 * registered with the scene's PhysicsWorld. Centres, axes and sizes are worked out from the
 * transform on each call, so no world-space shape is stored here. Both ray casts expect a unit
 * direction, since they use the ray parameter as a distance, and they fill the hit only when they
 * return true.
 */
#include "Engine/Physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Scene.h"
#include "Engine/Physics/Physics.h"

namespace Engine {

void Collider::OnEnable() { gameObject().GetScene().Service<PhysicsWorld>().Add(this); }
void Collider::OnDisable() {
  Scene& scene = gameObject().GetScene();
  scene.Service<PhysicsWorld>().Remove(this);
  // Contacts are ended after the removal, when the world no longer lists this collider.
  Physics::EndContacts(scene, *this);
}

Vector3 Collider::WorldCenter() const { return transform().TransformPoint(center_); }

std::array<Vector3, 3> BoxCollider::Axes() const {
  const Matrix4 m = transform().LocalToWorld();
  // The matrix columns are the object's axes with its scale in them; normalizing leaves the
  // direction alone.
  return {Normalized(m.Column(0)), Normalized(m.Column(1)), Normalized(m.Column(2))};
}

Vector3 BoxCollider::HalfExtents() const {
  const Matrix4 m = transform().LocalToWorld();
  // The column length is the scale on that axis: size 2 under scale 3 gives a half extent of 3.
  return {size_.x * 0.5f * m.Column(0).Length(), size_.y * 0.5f * m.Column(1).Length(),
          size_.z * 0.5f * m.Column(2).Length()};
}

float SphereCollider::WorldRadius() const {
  const Matrix4 m = transform().LocalToWorld();
  // A sphere stays a sphere under uneven scale by taking the largest: radius 0.5 under scales 1, 2
  // and 3 gives 1.5.
  return radius_ * std::max({m.Column(0).Length(), m.Column(1).Length(), m.Column(2).Length()});
}

// Clips the ray against the box's three pairs of parallel faces. tMin is the latest entry and tMax
// the earliest exit, and the ray misses once tMin passes tMax.
bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  const auto axes = Axes();
  const Vector3 half = HalfExtents();
  const Vector3 d = ray.origin - WorldCenter();
  const float h[3] = {half.x, half.y, half.z};
  float tMin = 0, tMax = maxDistance;
  int enterAxis = -1;
  float enterSign = 0;
  for (int i = 0; i < 3; ++i) {
    const float o = Dot(d, axes[static_cast<size_t>(i)]);
    const float dir = Dot(ray.direction, axes[static_cast<size_t>(i)]);
    // A ray parallel to these faces never crosses them, so it either misses outright or this axis
    // sets no limit; this also avoids dividing by almost zero.
    if (std::fabs(dir) < 1e-8f) {
      if (o < -h[i] || o > h[i]) return false;
      continue;
    }
    // With h = 1, o = -3 and dir = 1 the ray enters at 2 and leaves at 4. It enters through the
    // negative face, so the normal has sign -1; a swap means the positive face.
    float t1 = (-h[i] - o) / dir, t2 = (h[i] - o) / dir;
    float sign = -1;
    if (t1 > t2) {
      std::swap(t1, t2);
      sign = 1;
    }
    if (t1 > tMin) {
      tMin = t1;
      enterAxis = i;
      enterSign = sign;
    }
    tMax = std::min(tMax, t2);
    if (tMin > tMax) return false;
  }
  hit.distance = tMin;
  hit.point = ray.GetPoint(tMin);
  // No entry axis means the ray started within the box or on its surface: the distance is 0 and
  // the normal points back along the ray.
  hit.normal = enterAxis >= 0 ? axes[static_cast<size_t>(enterAxis)] * enterSign : -ray.direction;
  return true;
}

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  const Vector3 c = WorldCenter();
  const float r = WorldRadius();
  const Vector3 oc = ray.origin - c;
  const float b = Dot(oc, ray.direction);
  const float cc = Dot(oc, oc) - r * r;
  if (cc <= 0) {  // the ray starts inside
    hit.distance = 0;
    hit.point = ray.origin;
    hit.normal = -ray.direction;
    return true;
  }
  // Solves the quadratic for a unit direction. From 5 units away, aimed at the centre of a sphere
  // of radius 1, b = -5 and cc = 24, so disc = 1 and t = 4.
  const float disc = b * b - cc;
  if (disc < 0) return false;
  const float t = -b - std::sqrt(disc);
  // The start is outside the sphere here, so a negative t means the sphere lies behind the ray.
  if (t < 0 || t > maxDistance) return false;
  hit.distance = t;
  hit.point = ray.GetPoint(t);
  hit.normal = Normalized(hit.point - c);
  return true;
}

namespace {

bool SphereSphere(const SphereCollider& a, const SphereCollider& b) {
  const float r = a.WorldRadius() + b.WorldRadius();
  const Vector3 d = a.WorldCenter() - b.WorldCenter();
  return Dot(d, d) <= r * r;
}

bool SphereBox(const SphereCollider& s, const BoxCollider& box) {
  const auto axes = box.Axes();
  const Vector3 half = box.HalfExtents();
  const float h[3] = {half.x, half.y, half.z};
  const Vector3 d = s.WorldCenter() - box.WorldCenter();
  Vector3 closest = box.WorldCenter();
  for (int i = 0; i < 3; ++i) {
    // Clamping the centre's offset on each box axis gives the box point nearest the sphere; a
    // centre inside the box is its own nearest point, so the gap is zero.
    const float along = std::clamp(Dot(d, axes[static_cast<size_t>(i)]), -h[i], h[i]);
    closest = closest + axes[static_cast<size_t>(i)] * along;
  }
  const Vector3 gap = s.WorldCenter() - closest;
  return Dot(gap, gap) <= s.WorldRadius() * s.WorldRadius();
}

// Separating axes of two oriented boxes.
bool BoxBox(const BoxCollider& a, const BoxCollider& b) {
  const auto A = a.Axes(), B = b.Axes();
  const Vector3 ha = a.HalfExtents(), hb = b.HalfExtents();
  const float ea[3] = {ha.x, ha.y, ha.z}, eb[3] = {hb.x, hb.y, hb.z};
  const Vector3 t = b.WorldCenter() - a.WorldCenter();
  std::vector<Vector3> axes(A.begin(), A.end());
  axes.insert(axes.end(), B.begin(), B.end());
  for (const Vector3& u : A)
    for (const Vector3& v : B) {
      const Vector3 c = Cross(u, v);
      // Parallel edges have a cross product near zero, which has no usable direction; the face
      // axes already cover that case.
      if (Dot(c, c) > 1e-10f) axes.push_back(Normalized(c));
    }
  for (const Vector3& axis : axes) {
    float ra = 0, rb = 0;
    for (int i = 0; i < 3; ++i) {
      ra += ea[i] * std::fabs(Dot(A[static_cast<size_t>(i)], axis));
      rb += eb[i] * std::fabs(Dot(B[static_cast<size_t>(i)], axis));
    }
    // One axis on which the projections do not meet proves the boxes apart. Two unit cubes with
    // centres 1 apart along x give 1 against 0.5 + 0.5, so they count as touching; the small
    // margin absorbs rounding.
    if (std::fabs(Dot(t, axis)) > ra + rb + 1e-6f) return false;
  }
  return true;
}

}  // namespace

bool Overlaps(const Collider& a, const Collider& b) {
  auto* sa = dynamic_cast<const SphereCollider*>(&a);
  auto* sb = dynamic_cast<const SphereCollider*>(&b);
  auto* ba = dynamic_cast<const BoxCollider*>(&a);
  auto* bb = dynamic_cast<const BoxCollider*>(&b);
  if (sa && sb) return SphereSphere(*sa, *sb);
  if (sa && bb) return SphereBox(*sa, *bb);
  // Swapped because SphereBox takes the sphere first; overlap does not depend on the order.
  if (ba && sb) return SphereBox(*sb, *ba);
  if (ba && bb) return BoxBox(*ba, *bb);
  // A collider of another kind overlaps nothing until a case is added above.
  return false;
}

}  // namespace Engine
