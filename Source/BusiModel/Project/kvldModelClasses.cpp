#include "BusiModel/Project/kvldModelClasses.h"

#include "BusiModel/AxisNet/unCaArcAxisNet.h"
#include "BusiModel/AxisNet/unCaAssistantAxis.h"
#include "BusiModel/AxisNet/unCaBeeLineAxis.h"
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Params/unCaBaseAtlas.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaDigitizerParam.h"
#include "BusiModel/Params/unCaSectionShapeParam.h"
#include "BusiModel/Params/unCaSectionShapeParamList.h"
#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/unCaCompQtyStat.h"
#include "BusiModel/Statistics/unCaCompQtyStatList.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "BusiModel/Statistics/unCaQDDEItemList.h"
#include "BusiModel/Statistics/unCaQuota.h"

void RegisterModelClasses()
{
    const kvld::TClassInfo* const classes[] = {
        &TCaProject::StaticClassInfo(),          &TCaPrjSurvey::StaticClassInfo(),
        &TCaComponentList::StaticClassInfo(),    &TCaComponent::StaticClassInfo(),
        &TCaCompParamList::StaticClassInfo(),    &TCaCompParam::StaticClassInfo(),
        &TCaDigitizerParam::StaticClassInfo(),   &TCaSectionShapeParamList::StaticClassInfo(),
        &TCaSectionShapeParam::StaticClassInfo(), &TCaSectionShapeDigitizerParam::StaticClassInfo(),
        &TCaCompQtyStatList::StaticClassInfo(),  &TCaCompQtyStat::StaticClassInfo(),
        &TCaQDDEItemList::StaticClassInfo(),     &TCaListing::StaticClassInfo(),
        &TCaQuota::StaticClassInfo(),            &TCaComponentStore::StaticClassInfo(),
        &TCaSysComponentSet::StaticClassInfo(),  &TCaSysComponent::StaticClassInfo(),
        &TCaOrthoAxisNet::StaticClassInfo(),     &TCaHeteroAxisNet::StaticClassInfo(),
        &TCaArcAxisNet::StaticClassInfo(),       &TCaBeeLineAxis::StaticClassInfo(),
        &TCaRadialLineAxis::StaticClassInfo(),   &TCaArcLineAxis::StaticClassInfo(),
        &TCaAssistantAxis::StaticClassInfo(),    &TCaAtlasParam::StaticClassInfo(),
    };
    // Several have registrations of their own in their subsystem, which take
    // them out again; a second entry would outlive that.
    TCaBaseItemFactory& factory = TCaBaseItemFactory::GetInstance();
    for (const kvld::TClassInfo* info : classes)
        if (!factory.FindClass(info->FName))
            factory.RegisterClass(*info);
}
