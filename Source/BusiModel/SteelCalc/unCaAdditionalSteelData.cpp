#include "BusiModel/SteelCalc/unCaAdditionalSteelData.h"

#include "BusiModel/SteelShapes/unCaSteelPointList.h"

KVLD_DEFINE_CLASS(TCaAdditionalSteelData, TCaPointListExtendData, kvld::NewModelObject<TCaAdditionalSteelData>, {})
KVLD_DEFINE_CLASS(TCaAdditionalSteelDataMemenTo, TCaPointListExtendDataMemenTo,
                  kvld::NewOnHeap<TCaAdditionalSteelDataMemenTo>, {})

TCaAdditionalSteelData::TCaAdditionalSteelData() : TCaPointListExtendData(kvld::NewObject<TCaSteelPointList>(), "APL")
{
}

TCaSteelPointList* TCaAdditionalSteelData::GetSteelPoints() const
{
    return static_cast<TCaSteelPointList*>(GetOwnPoints());
}

const kvld::TClassInfo& TCaAdditionalSteelData::GetMementoClass()
{
    return TCaAdditionalSteelDataMemenTo::StaticClassInfo();
}

TCaAdditionalSteelDataMemenTo::TCaAdditionalSteelDataMemenTo()
    : TCaPointListExtendDataMemenTo(kvld::MakeObject<TCaSteelPointList>(), TCaAdditionalSteelData::StaticClassInfo())
{
}
