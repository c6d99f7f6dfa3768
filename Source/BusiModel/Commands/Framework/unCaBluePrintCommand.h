#pragma once
// The base of commands that act on a drawing sheet; it adds nothing to the
// ordinary command states yet.
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"

class TCaBluePrintCommand : public TCaBaseCommand {
    KVLD_CLASS(TCaBluePrintCommand, TCaBaseCommand)
};
