#include "scene/transform.h"

#include <utility>

namespace tindrel::scene {

Mat4 operator*(const Mat4& a, const Mat4& b) {
  Mat4 r;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      double sum = 0;
      for (int k = 0; k < 4; ++k) sum += a.at(row, k) * b.at(k, col);
      r.at(row, col) = sum;
    }
  }
  return r;
}

Vec3 transformPoint(const Mat4& t, const Vec3& p) {
  const double x = t.at(0, 0) * p.x + t.at(0, 1) * p.y + t.at(0, 2) * p.z + t.at(0, 3);
  const double y = t.at(1, 0) * p.x + t.at(1, 1) * p.y + t.at(1, 2) * p.z + t.at(1, 3);
  const double z = t.at(2, 0) * p.x + t.at(2, 1) * p.y + t.at(2, 2) * p.z + t.at(2, 3);
  const double w = t.at(3, 0) * p.x + t.at(3, 1) * p.y + t.at(3, 2) * p.z + t.at(3, 3);
  const double inv = w != 0 ? 1.0 / w : 1.0;
  return {x * inv, y * inv, z * inv};
}

Mat4 inverse(const Mat4& t) {
  // Gauss–Jordan elimination with partial pivoting on [t | I].
  double a[4][8];
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      a[r][c] = t.at(r, c);
      a[r][c + 4] = r == c ? 1.0 : 0.0;
    }
  }
  for (int col = 0; col < 4; ++col) {
    int pivot = col;
    for (int r = col + 1; r < 4; ++r) {
      if (std::abs(a[r][col]) > std::abs(a[pivot][col])) pivot = r;
    }
    if (std::abs(a[pivot][col]) < 1e-300) return Mat4{};
    if (pivot != col) {
      for (int c = 0; c < 8; ++c) std::swap(a[pivot][c], a[col][c]);
    }
    const double scale = 1.0 / a[col][col];
    for (int c = 0; c < 8; ++c) a[col][c] *= scale;
    for (int r = 0; r < 4; ++r) {
      if (r == col) continue;
      const double f = a[r][col];
      if (f == 0) continue;
      for (int c = 0; c < 8; ++c) a[r][c] -= f * a[col][c];
    }
  }
  Mat4 r;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) r.at(row, col) = a[row][col + 4];
  }
  return r;
}

Mat4 lookAt(const Vec3& eye, const Vec3& target, const Vec3& up) {
  Vec3 back = eye - target;  // the camera looks down its own −z axis
  if (length(back) == 0) back = {0, 0, 1};
  back = normalized(back);
  Vec3 right = cross(up, back);
  if (length(right) < 1e-12) {
    // Looking straight along the up hint: nudge the view so that a right vector exists.
    back = normalized(back + Vec3{1e-4, 1e-4, 0});
    right = cross(up, back);
  }
  right = normalized(right);
  const Vec3 trueUp = cross(back, right);

  Mat4 v;
  v.at(0, 0) = right.x;
  v.at(0, 1) = right.y;
  v.at(0, 2) = right.z;
  v.at(1, 0) = trueUp.x;
  v.at(1, 1) = trueUp.y;
  v.at(1, 2) = trueUp.z;
  v.at(2, 0) = back.x;
  v.at(2, 1) = back.y;
  v.at(2, 2) = back.z;
  v.at(0, 3) = -dot(right, eye);
  v.at(1, 3) = -dot(trueUp, eye);
  v.at(2, 3) = -dot(back, eye);
  return v;
}

Mat4 frustum(double left, double right, double bottom, double top, double nearPlane,
             double farPlane) {
  Mat4 p;
  p.m.fill(0);
  p.at(0, 0) = 2 * nearPlane / (right - left);
  p.at(1, 1) = 2 * nearPlane / (top - bottom);
  p.at(0, 2) = (right + left) / (right - left);
  p.at(1, 2) = (top + bottom) / (top - bottom);
  p.at(2, 2) = -(farPlane + nearPlane) / (farPlane - nearPlane);
  p.at(2, 3) = -2 * farPlane * nearPlane / (farPlane - nearPlane);
  p.at(3, 2) = -1;
  return p;
}

}  // namespace tindrel::scene
