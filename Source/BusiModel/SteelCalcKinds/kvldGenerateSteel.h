#pragma once
// The bars of a foundation component from its steel parameters: every
// parameter whose code has a bar class in the family's bar factory is offered,
// in list order, to the analysers of the component's category and sub-class.
class TCaBaseCompSteelData;
class TObject;

namespace kvld {

// Nothing for an object that is no component, without steel parameters or
// without a bar factory of its category and sub-class.
void GenerateSteelByParamCodes(TCaBaseCompSteelData& Data, TObject* Component);

} // namespace kvld
