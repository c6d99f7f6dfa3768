#pragma once
// The rows of the parameter grid: the owner component's own parameters, then
// the plan-shape, section-shape and steel parameters of its section shape
// (no steel rows for a brick strip footing), each only when the row filter
// takes it. The hoop steel list is never listed.
#include "Library/DataView/unBaseDataView.h"

class TCaBaseComponent;
class TCaCompParamList;
class TCaCompDigShapeParamList;
class TCaParameterizeShapeParamList;
class TCaCompSteelParamList;

class TCaParamEditorView : public TBaseDataView {
    KVLD_CLASS(TCaParamEditorView, TBaseDataView)

public:
    // -1 and no rows when the owner is no component.
    int DataBind() override;
};

namespace kvld {

// The four parameter lists of a component or a template; nil where it has none.
struct TComponentParamLists {
    TCaCompParamList* FParams = nullptr;
    TCaCompDigShapeParamList* FDigShape = nullptr;
    TCaParameterizeShapeParamList* FShape = nullptr;
    TCaCompSteelParamList* FSteel = nullptr;
};
TComponentParamLists ParamListsOf(TCaBaseComponent* Component);

} // namespace kvld
