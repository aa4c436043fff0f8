#pragma once
// Vector helpers and the 4x4 affine matrix that transforms use. Left-handed
// axes: x right, y up, z forward (into the screen). Euler angles are degrees,
// applied z first, then x, then y.
#include <algorithm>
#include <cmath>

#include "Engine/Core/Math.h"

namespace Engine {

constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

inline float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
inline Vector3 Cross(Vector3 a, Vector3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// Component-wise product.
inline Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
inline float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
inline float Distance(Vector2 a, Vector2 b) { return Length(a - b); }
// The unit vector along v; the zero vector for a length below 1e-5.
inline Vector3 Normalized(Vector3 v) {
  const float len = v.Length();
  return len < 1e-5f ? Vector3{} : v * (1.0f / len);
}
inline Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
inline Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vector3 ToVector3(Vector2 v, float z = 0) { return {v.x, v.y, z}; }
inline Vector2 ToVector2(Vector3 v) { return {v.x, v.y}; }
inline Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Column-major affine matrix: m[column][row]; points are column vectors.
struct Matrix4 {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static Matrix4 Identity() { return {}; }
  static Matrix4 Translation(Vector3 t);
  static Matrix4 ScaleMatrix(Vector3 s);
  // Rotation by Euler angles in degrees: z, then x, then y.
  static Matrix4 Rotation(Vector3 eulerDegrees);
  // Translation * Rotation * Scale.
  static Matrix4 TRS(Vector3 t, Vector3 eulerDegrees, Vector3 s);

  Vector3 MultiplyPoint(Vector3 p) const;
  Vector3 MultiplyVector(Vector3 v) const;  // no translation
  Vector3 TranslationPart() const { return {m[3][0], m[3][1], m[3][2]}; }
  Vector3 Column(int c) const { return {m[c][0], m[c][1], m[c][2]}; }
  // The inverse of an affine matrix; the identity when it is singular.
  Matrix4 Inverse() const;

  friend Matrix4 operator*(const Matrix4& a, const Matrix4& b);
};

}  // namespace Engine

namespace Engine {

// A half-line from `origin` along `direction` (unit length).
struct Ray {
  Vector3 origin;
  Vector3 direction{0, 0, 1};
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
