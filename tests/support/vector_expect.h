// gtest check of a Vector3 against an expected point, component by component.
#pragma once
#include <gtest/gtest.h>

#include "render/math.h"

inline void expectVectorNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
