/*
 * Defines plain value types for points, sizes, rectangles and affine transforms, with helpers to
 * build and query them. The rectangle accessors handle negative sizes through min, max and abs, so
 * each query goes by the area a rectangle covers rather than by its stored origin. Transforms act
 * on row vectors, so composing with Concat and applying with CGPointApplyAffineTransform follow
 * the same order.
 */
#pragma once

#include <algorithm>
#include <cmath>

// Points, sizes and rectangles in points, as every view and drawing call takes them.
using CGFloat = double;

struct CGPoint {
  CGFloat x = 0;
  CGFloat y = 0;
  friend bool operator==(const CGPoint&, const CGPoint&) = default;
};

struct CGSize {
  CGFloat width = 0;
  CGFloat height = 0;
  friend bool operator==(const CGSize&, const CGSize&) = default;
};

struct CGRect {
  CGPoint origin;
  CGSize size;
  friend bool operator==(const CGRect&, const CGRect&) = default;
};

inline constexpr CGPoint CGPointZero{};
inline constexpr CGSize CGSizeZero{};
inline constexpr CGRect CGRectZero{};

inline constexpr CGPoint CGPointMake(CGFloat x, CGFloat y) {
  return {x, y};
}
inline constexpr CGSize CGSizeMake(CGFloat width, CGFloat height) {
  return {width, height};
}
inline constexpr CGRect CGRectMake(CGFloat x, CGFloat y, CGFloat width, CGFloat height) {
  return {{x, y}, {width, height}};
}

// A rectangle with a negative size is read as the same area from its other corner.
inline CGFloat CGRectGetMinX(const CGRect& r) {
  // With origin 10 and width -4 this gives 6, the same as origin 6 and width 4.
  return std::min(r.origin.x, r.origin.x + r.size.width);
}
inline CGFloat CGRectGetMaxX(const CGRect& r) {
  return std::max(r.origin.x, r.origin.x + r.size.width);
}
inline CGFloat CGRectGetMinY(const CGRect& r) {
  return std::min(r.origin.y, r.origin.y + r.size.height);
}
inline CGFloat CGRectGetMaxY(const CGRect& r) {
  return std::max(r.origin.y, r.origin.y + r.size.height);
}
inline CGFloat CGRectGetMidX(const CGRect& r) {
  return (CGRectGetMinX(r) + CGRectGetMaxX(r)) / 2;
}
inline CGFloat CGRectGetMidY(const CGRect& r) {
  return (CGRectGetMinY(r) + CGRectGetMaxY(r)) / 2;
}
inline CGFloat CGRectGetWidth(const CGRect& r) {
  return std::abs(r.size.width);
}
inline CGFloat CGRectGetHeight(const CGRect& r) {
  return std::abs(r.size.height);
}

inline bool CGRectContainsPoint(const CGRect& r, const CGPoint& p) {
  // The test is half-open: a point on a minimum edge is inside, while one on a maximum edge is
  // not.
  return p.x >= CGRectGetMinX(r) && p.x < CGRectGetMaxX(r) && p.y >= CGRectGetMinY(r) &&
         p.y < CGRectGetMaxY(r);
}

// An affine transform [a b 0; c d 0; tx ty 1], applied to row vectors as the phone does.
struct CGAffineTransform {
  CGFloat a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  friend bool operator==(const CGAffineTransform&, const CGAffineTransform&) = default;
};

inline constexpr CGAffineTransform CGAffineTransformIdentity{};

inline CGAffineTransform CGAffineTransformMakeTranslation(CGFloat tx, CGFloat ty) {
  return {1, 0, 0, 1, tx, ty};
}
inline CGAffineTransform CGAffineTransformMakeScale(CGFloat sx, CGFloat sy) {
  return {sx, 0, 0, sy, 0, 0};
}
inline CGAffineTransform CGAffineTransformMakeRotation(CGFloat angle) {
  const CGFloat c = std::cos(angle), s = std::sin(angle);
  // In row-vector form, x' = cos·x - sin·y and y' = sin·x + cos·y, so a positive angle turns
  // counter-clockwise when y points up.
  return {c, s, -s, c, 0, 0};
}
// t1 then t2.
inline CGAffineTransform CGAffineTransformConcat(const CGAffineTransform& t1,
                                                 const CGAffineTransform& t2) {
  // For t1 a scale by 2 and t2 a translation by (3, 0), the result has a = d = 2 and tx = 3, which
  // sends (1, 0) to (2, 0) and then to (5, 0).
  return {t1.a * t2.a + t1.b * t2.c,           t1.a * t2.b + t1.b * t2.d,
          t1.c * t2.a + t1.d * t2.c,           t1.c * t2.b + t1.d * t2.d,
          t1.tx * t2.a + t1.ty * t2.c + t2.tx, t1.tx * t2.b + t1.ty * t2.d + t2.ty};
}
inline CGPoint CGPointApplyAffineTransform(const CGPoint& p, const CGAffineTransform& t) {
  return {t.a * p.x + t.c * p.y + t.tx, t.b * p.x + t.d * p.y + t.ty};
}
inline bool CGAffineTransformIsIdentity(const CGAffineTransform& t) {
  // The comparison is exact, so a transform that only rounds to the identity is not reported as
  // one.
  return t == CGAffineTransformIdentity;
}
