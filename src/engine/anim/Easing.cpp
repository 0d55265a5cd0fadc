/*
 * Computes the value of a motion from its elapsed time, start, change and duration. The curves
 * hold no state: finished() settles the end value and keeps a zero d out of the divisions, and
 * before that point the elapsed share of d is shaped and scaled onto b and c.
 */
#include "engine/anim/Easing.h"

#include <cmath>
#include <numbers>

namespace engine::easing {

namespace {
// At or past its end every curve is exactly b + c; a zero or negative
// duration ends at once.
bool finished(double t, double d) {
  return d <= 0 || t >= d;
}
}  // namespace

namespace None {
double easeNone(double t, double b, double c, double d) {
  if (finished(t, d)) return b + c;
  return c * t / d + b;
}
double easeIn(double t, double b, double c, double d) {
  return easeNone(t, b, c, d);
}
double easeOut(double t, double b, double c, double d) {
  return easeNone(t, b, c, d);
}
double easeInOut(double t, double b, double c, double d) {
  return easeNone(t, b, c, d);
}
}  // namespace None

namespace Regular {
double easeIn(double t, double b, double c, double d) {
  if (finished(t, d)) return b + c;
  const double p = t / d;
  return c * p * p + b;
}
double easeOut(double t, double b, double c, double d) {
  if (finished(t, d)) return b + c;
  const double p = t / d;
  return -c * p * (p - 2) + b;
}
double easeInOut(double t, double b, double c, double d) {
  if (finished(t, d)) return b + c;
  // p runs from 0 to 2, one unit for each half; at p = 1 the second formula gives b + c / 2, so
  // the halves meet.
  double p = t / (d / 2);
  if (p < 1) return c / 2 * p * p + b;
  p -= 1;
  return -c / 2 * (p * (p - 2) - 1) + b;
}
}  // namespace Regular

namespace Strong {
double easeIn(double t, double b, double c, double d) {
  if (finished(t, d)) return b + c;
  const double p = t / d;
  return c * p * p * p * p * p + b;
}
double easeOut(double t, double b, double c, double d) {
  if (finished(t, d)) return b + c;
  const double p = t / d - 1;
  return c * (p * p * p * p * p + 1) + b;
}
double easeInOut(double t, double b, double c, double d) {
  if (finished(t, d)) return b + c;
  double p = t / (d / 2);
  if (p < 1) return c / 2 * p * p * p * p * p + b;
  // Shifts the second half to -1..0, where the fifth power rises from -1 to 0 and the value from b
  // + c / 2 to b + c.
  p -= 2;
  return c / 2 * (p * p * p * p * p + 2) + b;
}
}  // namespace Strong

namespace Back {
double easeOut(double t, double b, double c, double d) {
  if (finished(t, d)) return b + c;
  constexpr double s = 1.70158;
  const double p = t / d - 1;
  // With p from -1 to 0 the factor starts at 0, peaks near 1.1 at about 58% of d, then falls back
  // to 1.
  return c * (p * p * ((s + 1) * p + s) + 1) + b;
}
}  // namespace Back

namespace Elastic {
double easeOut(double t, double b, double c, double d) {
  if (t <= 0) return b;
  if (finished(t, d)) return b + c;
  const double p = t / d;
  const double period = d * 0.3;
  // A quarter period puts the sine at -1 when t is 0, so -c + c + b starts on b.
  const double shift = period / 4;
  return c * std::pow(2, -10 * p) * std::sin((t - shift) * (2 * std::numbers::pi) / period) + c + b;
}
}  // namespace Elastic

namespace Bounce {
double easeOut(double t, double b, double c, double d) {
  if (finished(t, d)) return b + c;
  double p = t / d;
  if (p < 1 / 2.75) return c * (7.5625 * p * p) + b;
  if (p < 2 / 2.75) {
    // Centres the parabola on this bounce: at either edge p is 0.5 / 2.75, giving 0.25 + 0.75 = 1,
    // and mid-bounce it dips to 0.75.
    p -= 1.5 / 2.75;
    return c * (7.5625 * p * p + 0.75) + b;
  }
  if (p < 2.5 / 2.75) {
    p -= 2.25 / 2.75;
    return c * (7.5625 * p * p + 0.9375) + b;
  }
  p -= 2.625 / 2.75;
  return c * (7.5625 * p * p + 0.984375) + b;
}
}  // namespace Bounce

}  // namespace engine::easing
