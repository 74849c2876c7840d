#include <gtest/gtest.h>

#include <vector>

#include "qt/FrontEnd.h"

namespace {

std::vector<double> threeDraws(qtfront::QtHost& host) {
    return {host.random(), host.random(), host.random()};
}

}  // namespace

// The terminal's directory seeds before every search: two searches made one
// right after the other must not give the same house numbers.
TEST(QtHostRandom, SeedingsInQuickSuccessionDiffer) {
    qtfront::QtHost host;
    host.seedRandom();
    std::vector<double> first = threeDraws(host);
    host.seedRandom();
    EXPECT_NE(first, threeDraws(host));
}

TEST(QtHostRandom, DrawsLieInTheHalfOpenUnitInterval) {
    qtfront::QtHost host;
    for (int i = 0; i < 100000; ++i) {
        double d = host.random();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        // The attendant's moves and the house numbers are whole parts of n times a draw, plus 1.
        ASSERT_LE(static_cast<int>(3 * d) + 1, 3);
    }
}
