/*
 * Builds, combines, applies and inverts the affine matrices behind transforms. Each builder starts
 * from the identity and fills in only the cells it needs, with the translation in column 3.
 * Products apply the right-hand matrix first, which fixes the order used in Rotation and TRS.
 */
#include "Engine/Core/VectorMath.h"

namespace Engine {

Matrix4 Matrix4::Translation(Vector3 t) {
  Matrix4 r;
  r.m[3][0] = t.x;
  r.m[3][1] = t.y;
  r.m[3][2] = t.z;
  return r;
}

Matrix4 Matrix4::ScaleMatrix(Vector3 s) {
  Matrix4 r;
  r.m[0][0] = s.x;
  r.m[1][1] = s.y;
  r.m[2][2] = s.z;
  return r;
}

Matrix4 Matrix4::Rotation(Vector3 e) {
  const float x = e.x * kDegToRad, y = e.y * kDegToRad, z = e.z * kDegToRad;
  Matrix4 rx, ry, rz;
  rx.m[1][1] = std::cos(x);
  rx.m[1][2] = std::sin(x);
  rx.m[2][1] = -std::sin(x);
  rx.m[2][2] = std::cos(x);
  ry.m[0][0] = std::cos(y);
  ry.m[0][2] = -std::sin(y);
  ry.m[2][0] = std::sin(y);
  ry.m[2][2] = std::cos(y);
  rz.m[0][0] = std::cos(z);
  rz.m[0][1] = std::sin(z);
  rz.m[1][0] = -std::sin(z);
  rz.m[1][1] = std::cos(z);
  // A z angle of 90 turns (1,0,0) into (0,1,0); a y angle of 90 turns forward (0,0,1) into right
  // (1,0,0).
  return ry * rx * rz;
}

Matrix4 Matrix4::TRS(Vector3 t, Vector3 e, Vector3 s) {
  // Without rotation the product is just the scale on the diagonal and the translation in column
  // 3, so the sines and two matrix products are skipped.
  if (e == Vector3{}) {
    Matrix4 r = ScaleMatrix(s);
    r.m[3][0] = t.x;
    r.m[3][1] = t.y;
    r.m[3][2] = t.z;
    return r;
  }
  return Translation(t) * Rotation(e) * ScaleMatrix(s);
}

Vector3 Matrix4::MultiplyPoint(Vector3 p) const {
  return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
          m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
          m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

Vector3 Matrix4::MultiplyVector(Vector3 v) const {
  return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
          m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Matrix4 operator*(const Matrix4& a, const Matrix4& b) {
  Matrix4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += a.m[k][row] * b.m[c][k];
      r.m[c][row] = s;
    }
  return r;
}

Matrix4 Matrix4::Inverse() const {
  // The 3x3 linear part by cofactors, then the translation.
  const float a = m[0][0], b = m[1][0], c = m[2][0];
  const float d = m[0][1], e = m[1][1], f = m[2][1];
  const float g = m[0][2], h = m[1][2], i = m[2][2];
  const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
  const float det = a * A + b * B + c * C;
  // Keeps the division below from blowing up. The determinant of a uniform scale is its cube, so
  // scales under about 0.0001 count as singular.
  if (std::fabs(det) < 1e-12f) return Identity();
  const float inv = 1.0f / det;
  Matrix4 r;
  r.m[0][0] = A * inv;
  r.m[1][0] = -(b * i - c * h) * inv;
  r.m[2][0] = (b * f - c * e) * inv;
  r.m[0][1] = B * inv;
  r.m[1][1] = (a * i - c * g) * inv;
  r.m[2][1] = -(a * f - c * d) * inv;
  r.m[0][2] = C * inv;
  r.m[1][2] = -(a * h - b * g) * inv;
  r.m[2][2] = (a * e - b * d) * inv;
  // Undoing p' = L * p + t gives p = L⁻¹ * p' - L⁻¹ * t. For scale 2 and translation 10 on x, the
  // inverse has scale 0.5 and translation -5.
  const Vector3 t = r.MultiplyVector(TranslationPart());
  r.m[3][0] = -t.x;
  r.m[3][1] = -t.y;
  r.m[3][2] = -t.z;
  return r;
}

}  // namespace Engine
