#include "BusiModel/Commands/Framework/unCaBluePrintCommand.h"

KVLD_DEFINE_CLASS(TCaBluePrintCommand, TCaBaseCommand, nullptr, {})
