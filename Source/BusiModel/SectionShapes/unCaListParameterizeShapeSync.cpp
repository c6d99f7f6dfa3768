// A section shape's synchronising lists: a parameter of another shape finds
// its counterpart here by the kind of list that holds it and by code.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "BusiModel/Steel/unCaCompHoopSteelParamList.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"

// The class of the list owning Param selects which of this shape's lists is searched. A Param
// without an owner fails every cast and gives null.
TCaCompParam* TCaListParameterizeShape::FindSameKindParam(const TCaCompParam& Param)
{
    TObject* list = Param.GetOwner();
    const std::string& code = Param.GetCode();
    // The first cast that fits settles the answer: when that list is absent here or lacks the
    // code, the later kinds are not tried.
    if (dynamic_cast<TCaCompHoopSteelParamList*>(list))
        return FHoopSteelParamList ? FHoopSteelParamList->FindParamByCode(code) : nullptr;
    if (dynamic_cast<TCaCompSteelParamList*>(list))
        return FSteelParamList ? FSteelParamList->FindParamByCode(code) : nullptr;
    if (dynamic_cast<TCaCompDigShapeParamList*>(list))
        return FDigShapeParamList ? FDigShapeParamList->FindParamByCode(code) : nullptr;
    return nullptr;
}

TCaParameterizeShapeParam* TCaListParameterizeShape::FindSameKindShapeParam(const TCaParameterizeShapeParam& Param)
{
    const TCaParameterizeShapeParamList* list = Param.GetOwnerList();
    // The class of the list is not enough here, its name must be exactly "ShapeParamList"; a
    // parameter held under another list name has no counterpart.
    if (!list || list->GetName() != "ShapeParamList" || !FShapeParamList)
        return nullptr;
    return FShapeParamList->FindParamByCode(Param.GetCode());
}
