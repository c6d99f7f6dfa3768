/*
 * Defines the sheet commands' base class, which names no creator function.
 */
#include "BusiModel/Commands/unCaBluePrintCommand.h"

KVLD_DEFINE_CLASS(TCaBluePrintCommand, TCaBaseCommand, nullptr, {})
