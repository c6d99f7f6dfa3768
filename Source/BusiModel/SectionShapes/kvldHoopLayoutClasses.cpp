#include "BusiModel/SectionShapes/kvldHoopLayoutClasses.h"

#include "BusiModel/SectionShapes/unCaSteelHorParamShape0201.h"
#include "BusiModel/SectionShapes/unCaSteelHorParamShape0301.h"
#include "BusiModel/SectionShapes/unCaSteelHorParamShape0401.h"
#include "BusiModel/SectionShapes/unCaSteelHorParamShape0402.h"
#include "BusiModel/SectionShapes/unCaSteelVerParamShape0201.h"
#include "BusiModel/SectionShapes/unCaSteelVerParamShape0301.h"
#include "BusiModel/SectionShapes/unCaSteelVerParamShape0401.h"
#include "BusiModel/SectionShapes/unCaSteelVerParamShape0402.h"

namespace kvld {

namespace {

const TClassInfo* const kHoopLayoutClasses[] = {
    &TCaSteelHorParamShape0201::StaticClassInfo(), &TCaSteelVerParamShape0201::StaticClassInfo(),
    &TCaSteelHorParamShape0301::StaticClassInfo(), &TCaSteelVerParamShape0301::StaticClassInfo(),
    &TCaSteelHorParamShape0401::StaticClassInfo(), &TCaSteelVerParamShape0401::StaticClassInfo(),
    &TCaSteelHorParamShape0402::StaticClassInfo(), &TCaSteelVerParamShape0402::StaticClassInfo(),
};

} // namespace

void RegisterHoopLayoutClasses()
{
    for (const TClassInfo* info : kHoopLayoutClasses)
        GetSteelParameterizeShapeFactory().Register(*info);
}

void UnregisterHoopLayoutClasses()
{
    for (const TClassInfo* info : kHoopLayoutClasses)
        GetSteelParameterizeShapeFactory().Unregister(*info);
}

} // namespace kvld
