#pragma once

#include <functional>

namespace engine {

// An easing curve: the value at time t of a motion that starts at b, changes
// by c and lasts d (t and d in the same unit). Every curve gives b at t = 0
// and b + c at t = d.
using Easing = std::function<double(double t, double b, double c, double d)>;

namespace easing {

namespace None {
double easeNone(double t, double b, double c, double d);
double easeIn(double t, double b, double c, double d);
double easeOut(double t, double b, double c, double d);
double easeInOut(double t, double b, double c, double d);
}  // namespace None

// Quadratic curves.
namespace Regular {
double easeIn(double t, double b, double c, double d);
double easeOut(double t, double b, double c, double d);
double easeInOut(double t, double b, double c, double d);
}  // namespace Regular

// Quintic curves.
namespace Strong {
double easeIn(double t, double b, double c, double d);
double easeOut(double t, double b, double c, double d);
double easeInOut(double t, double b, double c, double d);
}  // namespace Strong

// Overshoots the finish a little (by the usual factor 1.70158) and settles back.
namespace Back {
double easeOut(double t, double b, double c, double d);
}  // namespace Back

// A damped spring: swings around the finish with a period of 0.3 d.
namespace Elastic {
double easeOut(double t, double b, double c, double d);
}  // namespace Elastic

// Bounces on the finish three times.
namespace Bounce {
double easeOut(double t, double b, double c, double d);
}  // namespace Bounce

}  // namespace easing
}  // namespace engine
