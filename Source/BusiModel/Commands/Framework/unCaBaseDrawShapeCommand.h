#pragma once
// The base of the placement commands that draw shapes of components (the
// automatic slabs, the arc line-area placement, slabs by outline): a mouse-down
// reaches them only while the view allows drawing components.
#include "BusiModel/Commands/Framework/unCaBaseDisposeCommand.h"

class TCaBaseDrawShapeCommand : public TCaBaseDisposeCommand {
    KVLD_CLASS(TCaBaseDrawShapeCommand, TCaBaseDisposeCommand)

public:
    // The view's CheckCanDrawComponent, which tells the user why not; false
    // without a view, so that the view ends the command instead.
    bool AcceptsMouseDown() override;
};
