#include "BusiModel/SectionShapes/unCaSteelVerParamShape0301.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/SectionShapes/kvldHoopLayoutShape.h"

KVLD_DEFINE_CLASS(TCaSteelVerParamShape0301, TCaBaseSteelParameterizeShape,
                  kvld::NewSteelParameterizeShape<TCaSteelVerParamShape0301>, {})

namespace {

constexpr kvld::THoopLayoutRow kRows[] = {
    {"3", "", "外侧箍筋(1#)", "", "外侧箍筋", "8002"},
    {"3", "", "单肢箍(2#)", "", "箍筋", "2002", true},
};

} // namespace

TCaSteelVerParamShape0301::TCaSteelVerParamShape0301()
{
    SetName("Ver0301");
    InitCategories();
}

void TCaSteelVerParamShape0301::InitCategories() { kvld::AddLayoutCategory(*this); }

bool TCaSteelVerParamShape0301::InitDrawing()
{
    TCaParamDrawingList& list = *GetParamDrawingList();
    kvld::AddLayoutOuterHoop(list);
    kvld::AddLayoutLine(list, 132, 41, 132, 201);
    kvld::AddLayoutLine(list, 142, 43, 144, 51);
    kvld::AddLayoutLine(list, 142, 203, 144, 191);
    kvld::AddLayoutPoint(list, 132, 45);
    kvld::AddLayoutPoint(list, 132, 205);
    kvld::AddLayoutNote(list, GetName());
    return true;
}

bool TCaSteelVerParamShape0301::InitSteels(bool Evaluate)
{
    kvld::AddLayoutHoopRows(*this, false, Evaluate, kRows);
    return true;
}
