#include "BusiModel/SectionShapes/unCaSteelVerParamShape0401.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/SectionShapes/kvldHoopLayoutShape.h"

KVLD_DEFINE_CLASS(TCaSteelVerParamShape0401, TCaBaseSteelParameterizeShape,
                  kvld::NewSteelParameterizeShape<TCaSteelVerParamShape0401>, {})

TCaSteelVerParamShape0401::TCaSteelVerParamShape0401()
{
    SetName("Ver0401");
    InitCategories();
}

void TCaSteelVerParamShape0401::InitCategories() { kvld::AddLayoutCategory(*this); }

bool TCaSteelVerParamShape0401::InitDrawing()
{
    TCaParamDrawingList& list = *GetParamDrawingList();
    kvld::AddLayoutOuterHoop(list);
    kvld::AddLayoutHoop(list, kvld::kHoopLayoutLeft + kvld::kHoopLayoutSide / 3, 41, kvld::kHoopLayoutLeft + 2 * kvld::kHoopLayoutSide / 3, 201);
    kvld::AddLayoutNote(list, GetName());
    return true;
}

bool TCaSteelVerParamShape0401::InitSteels(bool)
{
    return true;
}
