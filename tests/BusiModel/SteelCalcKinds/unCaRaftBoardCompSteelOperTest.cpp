// The raft steel operation serves the three raft bar kinds, and without steel
// data it calculates nothing.
#include "BusiModel/SteelCalcKinds/unCaRaftBoardCompSteelOper.h"

#include "BusiModel/SteelCalcKinds/kvldRaftBoardSteelClasses.h"

#include <gtest/gtest.h>

TEST(RaftBoardCompSteelOper, ServesTheThreeRaftBarKinds)
{
    RegisterRaftBoardSteelClasses();
    RegisterRaftBoardSteelClasses(); // again: nothing changes
    for (const char* word : {"筏板主筋", "筏板负筋", "跨筏板主筋"})
        EXPECT_EQ(GetCompSteelOperFactory().FindClass(word), &TCaRaftBoardCompSteelOper::StaticClassInfo()) << word;
    EXPECT_NE(GetCompSteelOperFactory().FindClass("筏板"), &TCaRaftBoardCompSteelOper::StaticClassInfo());

    TCaRaftBoardCompSteelOper operation;
    operation.CalcSteel();
    EXPECT_EQ(operation.GetSteelData(), nullptr);
}
