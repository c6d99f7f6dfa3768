#pragma once
// Keeps the parameters of components placed on drawing sheets in step with
// their component definition: a synchronised (stGlobal) parameter of a placed
// component shows and takes the definition's expression; a definition's
// parameter set by hand (stSetted) hands its new text to the placed
// components. Only while the open project is idle or importing an IFC model.
#include <string>
#include <string_view>

class TCaCompParam;
class TCaParameterizeShapeParam;

class TCaParamSynchronize {
public:
    // The definition's expression for a synchronised parameter of a placed
    // component; false (Text untouched) for any other parameter.
    static bool GetParamExpr(TCaCompParam* Param, std::string& Text);
    // Takes Text for Param: true when it was written into the definition (a
    // synchronised parameter of a placed component, other than "柱类型"); a
    // parameter of a definition set by hand passes Text on to the placed
    // components (with ParamSyncInProgress set) and answers false. A value set
    // by hand in a placed girder's section reaches its span sections, one in a
    // component copy's section the child copies' sections, both where the
    // user left them alone; a synchronised parameter of a component copy
    // reaches the top copy and its other children. While a synchronisation is
    // under way already, a text set on a floor component still reaches its
    // children, but nothing is written into a definition or pushed from one,
    // so that the text written into placed components does not come back.
    static bool SetParamExpr(TCaCompParam* Param, std::string_view Text);
    // The expression of Param's counterpart in the definition of its placed
    // component; for a parameter of a definition itself its own expression,
    // with OwnedByDefinition set. False when neither applies.
    static bool GetDefinitionExpr(TCaCompParam* Param, std::string& Text, bool& OwnedByDefinition);

    // The same two routes for a parameter of a section shape's
    // "ShapeParamList": a synchronised parameter of a placed component's shape
    // shows and takes the definition's text ("柱类型" is never written there);
    // a write into the definition's shape is announced to the instances and,
    // for a parameter set by hand, reaches the instances' parameters that
    // are unchanged. The caller stores the text itself in either case.
    static bool GetParamExpr(TCaParameterizeShapeParam* Param, std::string& Text);
    static bool SetParamExpr(TCaParameterizeShapeParam* Param, std::string_view Text);
    // The text an stSetted shape parameter written by hand is compared with
    // to tell whether it is changed: the definition's for the shape of a
    // placed instance's top component, the girder's for a span's, the copied
    // definition's for a top component copy's, the copy above for a child
    // copy's. UsesOwn answers whether the parameter's own flag counts instead
    // (a definition's shape). False when there is no reference.
    static bool GetSyncShapeParamExpr(const TCaParameterizeShapeParam* Param, std::string& Reference, bool& UsesOwn);
};
