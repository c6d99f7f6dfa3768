#include "BusiModel/Steel/unCaSteelLineData.h"

#include "BusiModel/Geometry/unCaDigitizerPoint.h"

KVLD_DEFINE_CLASS(TCaSteelLineData, TCaPointListExtendData, kvld::NewModelObject<TCaSteelLineData>, {})
KVLD_DEFINE_CLASS(TCaSteelLineDataMemenTo, TCaPointListExtendDataMemenTo, kvld::NewOnHeap<TCaSteelLineDataMemenTo>,
                  {})

TCaSteelLineData::TCaSteelLineData() : TCaPointListExtendData(kvld::NewObject<TCaDigitizerPointList>(), "DPL") {}

const kvld::TClassInfo& TCaSteelLineData::GetMementoClass()
{
    return TCaSteelLineDataMemenTo::StaticClassInfo();
}

TCaSteelLineDataMemenTo::TCaSteelLineDataMemenTo()
    : TCaPointListExtendDataMemenTo(kvld::MakeObject<TCaDigitizerPointList>(), TCaSteelLineData::StaticClassInfo())
{
}

void kvld::RegisterSteelLineDataClasses()
{
    GetExtendShapeDataFactory().RegisterClass(TCaSteelLineData::StaticClassInfo());
}
