#pragma once
// 3-vectors and 4×4 transforms shared by the camera, picking and the renderer. Doubles for
// the camera arithmetic; the renderer converts to float only when it hands a matrix to GL.
#include <array>
#include <cmath>

namespace tindrel::scene {

struct Vec3 {
  double x = 0, y = 0, z = 0;

  Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator*(double s) const { return {x * s, y * s, z * s}; }
  bool operator==(const Vec3&) const = default;
};

inline double dot(const Vec3& a, const Vec3& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 cross(const Vec3& a, const Vec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double length(const Vec3& v) {
  return std::sqrt(dot(v, v));
}
// A zero vector stays zero rather than turning into NaNs.
inline Vec3 normalized(const Vec3& v) {
  const double len = length(v);
  return len > 0 ? v * (1.0 / len) : v;
}

// Column-major, as OpenGL reads it: element (row r, column c) is m[c * 4 + r].
struct Mat4 {
  std::array<double, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  double at(int row, int col) const { return m[col * 4 + row]; }
  double& at(int row, int col) { return m[col * 4 + row]; }
  std::array<float, 16> toFloat() const {
    std::array<float, 16> f{};
    for (int i = 0; i < 16; ++i) f[i] = static_cast<float>(m[i]);
    return f;
  }
};

Mat4 operator*(const Mat4& a, const Mat4& b);
// Transforms a point (w = 1) and divides by the resulting w.
Vec3 transformPoint(const Mat4& t, const Vec3& p);
// The general inverse; a singular matrix yields the identity.
Mat4 inverse(const Mat4& t);

// A view transform looking from `eye` toward `target` with `up` as the screen's upward hint.
Mat4 lookAt(const Vec3& eye, const Vec3& target, const Vec3& up);
// An OpenGL clip-space frustum between the given near-plane window edges.
Mat4 frustum(double left, double right, double bottom, double top, double nearPlane,
             double farPlane);

}  // namespace tindrel::scene
