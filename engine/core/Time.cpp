/*
 * Setters that keep the old value when the new one is refused, so the fixed step stays above zero.
 */
#include "engine/core/Time.h"

#include <cmath>

namespace engine {

void Time::SetTimeScale(float scale) {
  if (std::isfinite(scale) && scale >= 0.0f) timeScale_ = scale;
}

void Time::SetFixedDeltaTime(float step) {
  if (std::isfinite(step) && step > 0.0f) fixedDeltaTime_ = step;
}

}  // namespace engine
