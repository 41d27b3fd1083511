#include "shared/SignPadded.h"

#include <gtest/gtest.h>

TEST(SignPadded, PutsABlankWhereTheMinusSignWouldStand) {
    EXPECT_EQ(korvan::SignPadded(1), " 1");
    EXPECT_EQ(korvan::SignPadded(0), " 0");
    EXPECT_EQ(korvan::SignPadded(1500), " 1500");
    EXPECT_EQ(korvan::SignPadded(-3), "-3");
    EXPECT_EQ(korvan::SignPadded(-32768), "-32768");
}
