/*
 * Defines a base class, with nullptr where creatable commands name their creator.
 */
#include "BusiModel/Commands/unCaBaseDisposeCommand.h"

KVLD_DEFINE_CLASS(TCaBaseDisposeCommand, TCaBaseCommand, nullptr, {})
