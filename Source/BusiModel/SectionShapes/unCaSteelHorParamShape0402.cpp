#include "BusiModel/SectionShapes/unCaSteelHorParamShape0402.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/SectionShapes/kvldHoopLayoutShape.h"

KVLD_DEFINE_CLASS(TCaSteelHorParamShape0402, TCaBaseSteelParameterizeShape,
                  kvld::NewSteelParameterizeShape<TCaSteelHorParamShape0402>, {})

namespace {

constexpr kvld::THoopLayoutRow kRows[] = {
    {"4", "2", "1#", "4", "箍筋", "8002"},
    {"4", "2", "1#", "4", "箍筋", "8002"},
};

} // namespace

TCaSteelHorParamShape0402::TCaSteelHorParamShape0402()
{
    SetName("Hor0402");
    InitCategories();
}

void TCaSteelHorParamShape0402::InitCategories() { kvld::AddLayoutCategory(*this); }

bool TCaSteelHorParamShape0402::InitDrawing()
{
    TCaParamDrawingList& list = *GetParamDrawingList();
    kvld::AddLayoutHoop(list, kvld::kHoopLayoutLeft, kvld::kHoopLayoutTop, kvld::kHoopLayoutLeft + kvld::kHoopLayoutSide, kvld::kHoopLayoutTop + 2 * kvld::kHoopLayoutSide / 3);
    kvld::AddLayoutHoop(list, 32, kvld::kHoopLayoutTop + kvld::kHoopLayoutSide / 3, 192, kvld::kHoopLayoutTop + kvld::kHoopLayoutSide);
    kvld::AddLayoutNote(list, GetName());
    return true;
}

bool TCaSteelHorParamShape0402::InitSteels(bool Evaluate)
{
    kvld::AddLayoutHoopRows(*this, true, Evaluate, kRows);
    return true;
}
