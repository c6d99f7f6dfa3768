#include "BusiModel/SectionShapes/unCaSteelVerParamShape0201.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/SectionShapes/kvldHoopLayoutShape.h"

KVLD_DEFINE_CLASS(TCaSteelVerParamShape0201, TCaBaseSteelParameterizeShape,
                  kvld::NewSteelParameterizeShape<TCaSteelVerParamShape0201>, {})

namespace {

constexpr kvld::THoopLayoutRow kRows[] = {
    {"2", "", "外侧箍筋(1#)", "", "外侧箍筋", "8002"},
};

} // namespace

TCaSteelVerParamShape0201::TCaSteelVerParamShape0201()
{
    SetName("2肢箍");
    InitCategories();
}

void TCaSteelVerParamShape0201::InitCategories() { kvld::AddLayoutCategory(*this); }

bool TCaSteelVerParamShape0201::InitDrawing()
{
    TCaParamDrawingList& list = *GetParamDrawingList();
    kvld::AddLayoutOuterHoop(list);
    kvld::AddLayoutNote(list, GetName());
    return true;
}

bool TCaSteelVerParamShape0201::InitSteels(bool Evaluate)
{
    kvld::AddLayoutHoopRows(*this, false, Evaluate, kRows);
    return true;
}
