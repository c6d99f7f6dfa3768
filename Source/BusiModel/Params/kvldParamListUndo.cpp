#include "BusiModel/Params/kvldParamListUndo.h"

#include "BusiModel/Params/kvldKeptParamList.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"

#include <memory>

namespace kvld {

namespace {

// Kind 6 of what the store keeps of an item outside the pages (0 is its name,
// 2 its links, 3 its place, 4 a component's state, 5 a wall's related ones,
// 7 a list's order), 8 for a section shape's parameters.
constexpr unsigned kParamListKind = 6;
constexpr unsigned kShapeParamListKind = 8;

std::unique_ptr<TCaMemenTo> StateOf(TCaCompParamList& List) { return List.SaveParamListState(); }

std::unique_ptr<TCaMemenTo> StateOf(TCaParameterizeShapeParamList& List)
{
    return MementoOf<TCaParameterizeShapeParamListMemenTo>(List);
}

} // namespace

void KeepParamListForUndo(TCaCompParamList& List)
{
    KeepParamListOnce<TCaCompParamList, StateOf>(List, kParamListKind);
}

void KeepParamListForUndo(TCaParameterizeShapeParamList& List)
{
    KeepParamListOnce<TCaParameterizeShapeParamList, StateOf>(List, kShapeParamListKind);
}

} // namespace kvld
