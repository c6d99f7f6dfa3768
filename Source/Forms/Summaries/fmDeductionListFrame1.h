#pragma once
// The quantity and deduction list page "工程量" of the property frames: the
// deduction-list frame under the names those hosts call it by.
#include "Forms/Summaries/fmDeductionListFrame.h"

class TfrmDeductionListFrame1 : public TfrmDeductionListFrame {
public:
    using TfrmDeductionListFrame::TfrmDeductionListFrame;

    // Takes the component's parameters and rule lines (none for nullptr) and
    // shows its quantities, the first one chosen; always true.
    bool LoadComponent(TCaComponent* Component) { return BindComponent(Component); }
    // The quantities shown again, the first one chosen: the hosts call it
    // when their page "工程量" becomes active.
    void Refresh() { Logic().ShowQuantities(); }
};
