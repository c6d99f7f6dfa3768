/*
 * Checks that the vertex class chosen for a shape follows its component's parasitic flag: plain
 * digitizer vertices without it, hosted ones with it.
 */
#include "BusiModel/LineArea/unCaParasiticPoint.h"

#include "AreaTestSupport.h"

using namespace kvld::test;

namespace {

using ParasiticPointClassTest = AreaWorldTest;

TEST_F(ParasiticPointClassTest, ShapesOfParasiticComponentsGetHostedVertices)
{
    EXPECT_EQ(&kvld::ParasiticPointClassOf(*Shape), &TCaDigitizerPoint::StaticClassInfo());
    Component->SetIsParasitic(true);
    EXPECT_EQ(&kvld::ParasiticPointClassOf(*Shape), &TCaParasiticPoint::StaticClassInfo());
}

} // namespace
