#pragma once
// Keeps the parameters of components placed on drawing sheets in step with
// their component definition: a synchronised (stGlobal) parameter of a placed
// component shows and takes the definition's expression; a definition's
// parameter set by hand (stSetted) hands its new text to the placed
// components. Only while the open project is idle or importing an IFC model.
#include <string>
#include <string_view>

class TCaCompParam;

class TCaParamSynchronize {
public:
    // The definition's expression for a synchronised parameter of a placed
    // component; false (Text untouched) for any other parameter.
    static bool GetParamExpr(TCaCompParam* Param, std::string& Text);
    // Takes Text for Param: true when it was written into the definition (a
    // synchronised parameter of a placed component, other than "柱类型"); a
    // parameter of a definition set by hand passes Text on to the placed
    // components (with ParamSyncInProgress set) and answers false. Nothing
    // while a synchronisation is under way already, so that the text written
    // into placed components does not come back.
    static bool SetParamExpr(TCaCompParam* Param, std::string_view Text);
    // The expression of Param's counterpart in the definition of its placed
    // component; for a parameter of a definition itself its own expression,
    // with OwnedByDefinition set. False when neither applies.
    static bool GetDefinitionExpr(TCaCompParam* Param, std::string& Text, bool& OwnedByDefinition);
};
