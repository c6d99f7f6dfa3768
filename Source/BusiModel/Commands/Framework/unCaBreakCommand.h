#pragma once
// A sheet command without behaviour of its own: started by name, it runs the
// ordinary command states and changes nothing.
#include "BusiModel/Commands/Framework/unCaBluePrintCommand.h"

class TCaBreakCommand : public TCaBluePrintCommand {
    KVLD_CLASS(TCaBreakCommand, TCaBluePrintCommand)

public:
    bool DoExecute() override { return TCaBluePrintCommand::DoExecute(); }
};
