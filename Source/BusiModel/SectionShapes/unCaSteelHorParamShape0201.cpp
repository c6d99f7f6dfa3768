#include "BusiModel/SectionShapes/unCaSteelHorParamShape0201.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/SectionShapes/kvldHoopLayoutShape.h"

KVLD_DEFINE_CLASS(TCaSteelHorParamShape0201, TCaBaseSteelParameterizeShape,
                  kvld::NewSteelParameterizeShape<TCaSteelHorParamShape0201>, {})

namespace {

constexpr kvld::THoopLayoutRow kRows[] = {
    {"2", "", "外侧箍筋(1#)", "", "外侧箍筋", "8002"},
};

} // namespace

TCaSteelHorParamShape0201::TCaSteelHorParamShape0201()
{
    SetName("2肢箍");
    InitCategories();
}

void TCaSteelHorParamShape0201::InitCategories() { kvld::AddLayoutCategory(*this); }

bool TCaSteelHorParamShape0201::InitDrawing()
{
    TCaParamDrawingList& list = *GetParamDrawingList();
    kvld::AddLayoutOuterHoop(list);
    kvld::AddLayoutNote(list, GetName());
    return true;
}

bool TCaSteelHorParamShape0201::InitSteels(bool Evaluate)
{
    kvld::AddLayoutHoopRows(*this, true, Evaluate, kRows);
    return true;
}
