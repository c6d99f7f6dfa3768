#include "BusiModel/SectionShapes/unCaSteelVerParamShape0402.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/SectionShapes/kvldHoopLayoutShape.h"

KVLD_DEFINE_CLASS(TCaSteelVerParamShape0402, TCaBaseSteelParameterizeShape,
                  kvld::NewSteelParameterizeShape<TCaSteelVerParamShape0402>, {})

namespace {

constexpr kvld::THoopLayoutRow kRows[] = {
    {"4", "2", "1#", "4", "箍筋", "8002"},
    {"4", "2", "1#", "4", "箍筋", "8002"},
};

} // namespace

TCaSteelVerParamShape0402::TCaSteelVerParamShape0402()
{
    SetName("Ver0402");
    InitCategories();
}

void TCaSteelVerParamShape0402::InitCategories() { kvld::AddLayoutCategory(*this); }

bool TCaSteelVerParamShape0402::InitDrawing()
{
    TCaParamDrawingList& list = *GetParamDrawingList();
    kvld::AddLayoutHoop(list, kvld::kHoopLayoutLeft + kvld::kHoopLayoutSide / 3, kvld::kHoopLayoutTop, kvld::kHoopLayoutLeft + kvld::kHoopLayoutSide, kvld::kHoopLayoutTop + kvld::kHoopLayoutSide);
    kvld::AddLayoutHoop(list, kvld::kHoopLayoutLeft, kvld::kHoopLayoutTop, kvld::kHoopLayoutLeft + 2 * kvld::kHoopLayoutSide / 3, kvld::kHoopLayoutTop + kvld::kHoopLayoutSide);
    kvld::AddLayoutNote(list, GetName());
    return true;
}

bool TCaSteelVerParamShape0402::InitSteels(bool Evaluate)
{
    kvld::AddLayoutHoopRows(*this, false, Evaluate, kRows);
    return true;
}
