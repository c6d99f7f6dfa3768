#include "BusiModel/SectionShapes/unCaSteelHorParamShape0401.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/SectionShapes/kvldHoopLayoutShape.h"

KVLD_DEFINE_CLASS(TCaSteelHorParamShape0401, TCaBaseSteelParameterizeShape,
                  kvld::NewSteelParameterizeShape<TCaSteelHorParamShape0401>, {})

TCaSteelHorParamShape0401::TCaSteelHorParamShape0401()
{
    SetName("Hor0401");
    InitCategories();
}

void TCaSteelHorParamShape0401::InitCategories() { kvld::AddLayoutCategory(*this); }

bool TCaSteelHorParamShape0401::InitDrawing()
{
    TCaParamDrawingList& list = *GetParamDrawingList();
    kvld::AddLayoutOuterHoop(list);
    kvld::AddLayoutHoop(list, 32, kvld::kHoopLayoutTop + kvld::kHoopLayoutSide / 3, 192, kvld::kHoopLayoutTop + 2 * kvld::kHoopLayoutSide / 3);
    kvld::AddLayoutNote(list, GetName());
    return true;
}

bool TCaSteelHorParamShape0401::InitSteels(bool)
{
    return true;
}
