#include <gtest/gtest.h>

#include "model/project.h"

TEST(PenColour, AddressesThePenColoursByPenValue)
{
    Project p;
    p.bgColour = 1;
    p.mc1Colour = 2;
    p.mc2Colour = 3;
    p.ramColour = 4;
    for (int pen = 0; pen < 4; ++pen)
        EXPECT_EQ(PenColour(p, pen), pen + 1);
}
