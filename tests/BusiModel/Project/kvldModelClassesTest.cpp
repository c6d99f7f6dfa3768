#include "BusiModel/Project/kvldModelClasses.h"

#include "BusiModel/AxisNet/unCaAssistantAxis.h"
#include "BusiModel/Foundation/unCaBaseItemFactory.h"

#include <gtest/gtest.h>

// Every central model class is found by its name after the registration, the
// free assistant axis too when no axis-net registration made it known.
TEST(ModelClasses, EachIsFoundByName)
{
    TCaBaseItemFactory& factory = TCaBaseItemFactory::GetInstance();
    const bool known = factory.FindClass("TCaAssistantAxis") != nullptr;
    if (known)
        factory.UnregisterClass(TCaAssistantAxis::StaticClassInfo());
    RegisterModelClasses();
    for (const char* name :
         {"TCaProject", "TCaPrjSurvey", "TCaComponentList", "TCaComponent", "TCaCompParamList", "TCaCompParam",
          "TCaDigitizerParam", "TCaSectionShapeParamList", "TCaSectionShapeParam", "TCaSectionShapeDigitizerParam",
          "TCaCompQtyStatList", "TCaCompQtyStat", "TCaQDDEItemList", "TCaListing", "TCaQuota", "TCaComponentStore",
          "TCaSysComponentSet", "TCaSysComponent", "TCaOrthoAxisNet", "TCaHeteroAxisNet", "TCaArcAxisNet",
          "TCaBeeLineAxis", "TCaRadialLineAxis", "TCaArcLineAxis", "TCaAssistantAxis", "TCaAtlasParam"})
        EXPECT_NE(factory.FindClass(name), nullptr) << name;
    if (!known)
        factory.UnregisterClass(TCaAssistantAxis::StaticClassInfo());
}
