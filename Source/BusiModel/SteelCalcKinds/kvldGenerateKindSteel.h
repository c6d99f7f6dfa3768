#pragma once
// The generation step the foundation kinds share: every steel parameter of a
// component whose code names a bar class of the kind's bar factory is offered,
// with its notation, to the analysers of the component's category and
// sub-class, which add their bars to the steel data's list.
class TCaBaseCompSteelData;
class TObject;

namespace kvld {

// Nothing without a component, its steel parameters or a bar factory.
void GenerateKindSteel(TCaBaseCompSteelData& Data, TObject* Component);

} // namespace kvld
