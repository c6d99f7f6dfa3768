#include "BusiModel/SectionShapes/unCaSteelHorParamShape0301.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/SectionShapes/kvldHoopLayoutShape.h"

KVLD_DEFINE_CLASS(TCaSteelHorParamShape0301, TCaBaseSteelParameterizeShape,
                  kvld::NewSteelParameterizeShape<TCaSteelHorParamShape0301>, {})

namespace {

constexpr kvld::THoopLayoutRow kRows[] = {
    {"3", "", "外侧箍筋(1#)", "", "外侧箍筋", "8002"},
    {"3", "", "单肢箍(2#)", "", "箍筋", "2002", true},
};

} // namespace

TCaSteelHorParamShape0301::TCaSteelHorParamShape0301()
{
    SetName("Hor0301");
    InitCategories();
}

void TCaSteelHorParamShape0301::InitCategories() { kvld::AddLayoutCategory(*this); }

bool TCaSteelHorParamShape0301::InitDrawing()
{
    TCaParamDrawingList& list = *GetParamDrawingList();
    kvld::AddLayoutOuterHoop(list);
    kvld::AddLayoutLine(list, 32, 141, 192, 141);
    kvld::AddLayoutLine(list, 32, 142.6, 42, 153);
    kvld::AddLayoutLine(list, 192, 142.6, 182, 153);
    kvld::AddLayoutPoint(list, 34, 143);
    kvld::AddLayoutPoint(list, 190, 143);
    kvld::AddLayoutNote(list, GetName());
    return true;
}

bool TCaSteelHorParamShape0301::InitSteels(bool Evaluate)
{
    kvld::AddLayoutHoopRows(*this, true, Evaluate, kRows);
    return true;
}
