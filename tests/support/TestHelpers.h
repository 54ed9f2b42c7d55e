// Small checks shared by the tests of every layer.
#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "engine/core/Math.h"

namespace testing_support {

// The message of the exception of type E that `action` throws, or
// "<no exception>" when it throws none (another type escapes to the test).
template <class E = std::exception, class F>
std::string MessageOf(F&& action) {
  try {
    action();
  } catch (const E& error) {
    return error.what();
  }
  return "<no exception>";
}

inline void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected,
                       float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace testing_support
