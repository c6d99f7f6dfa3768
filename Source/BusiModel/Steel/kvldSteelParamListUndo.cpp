#include "BusiModel/Steel/kvldSteelParamListUndo.h"

#include "BusiModel/Params/kvldKeptParamList.h"
#include "BusiModel/Steel/unCaCompHoopSteelParam.h"
#include "BusiModel/Steel/unCaCompHoopSteelParamList.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"

#include <memory>

namespace kvld {

namespace {

// Kinds 12 and 13 of what the store keeps of an item outside the pages (6 is
// a template's parameters, 8 a section's sizes).
constexpr unsigned kSteelParamListKind = 12;
constexpr unsigned kHoopParamListKind = 13;

std::unique_ptr<TCaMemenTo> StateOf(TCaCompSteelParamList& List)
{
    return MementoOf<TCaParameterizeShapeSteelParamListMemenTo>(List);
}

std::unique_ptr<TCaMemenTo> StateOf(TCaCompHoopSteelParamList& List)
{
    return MementoOf<TCaParameterizeShapeHoopSteelParamListMemenTo>(List);
}

} // namespace

void KeepParamListForUndo(TCaCompSteelParamList& List)
{
    KeepParamListOnce<TCaCompSteelParamList, StateOf>(List, kSteelParamListKind);
}

void KeepParamListForUndo(TCaCompHoopSteelParamList& List)
{
    KeepParamListOnce<TCaCompHoopSteelParamList, StateOf>(List, kHoopParamListKind);
}

} // namespace kvld
