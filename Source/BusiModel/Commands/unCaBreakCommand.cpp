/*
 * Defines a creatable command that adds no behaviour here to TCaBluePrintCommand.
 */
#include "BusiModel/Commands/unCaBreakCommand.h"

KVLD_DEFINE_CLASS(TCaBreakCommand, TCaBluePrintCommand, &kvld::NewCommandObject<TCaBreakCommand>, {})
