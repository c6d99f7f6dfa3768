#include "BusiModel/Commands/Framework/unCaBreakCommand.h"

KVLD_DEFINE_CLASS(TCaBreakCommand, TCaBluePrintCommand, &kvld::NewCommandObject<TCaBreakCommand>, {})
