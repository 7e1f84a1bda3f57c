#pragma once
// A scene point checked to a thousandth of a unit: positions come out of
// eases and scale factors in floats, so exact equality would test rounding.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/types.h"

namespace test_support {

inline void Expect_At(engine::Vec2 actual, engine::Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

}  // namespace test_support
