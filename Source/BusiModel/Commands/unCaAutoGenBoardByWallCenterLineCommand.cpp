/*
 * Defines a creatable command class that adds no behaviour here to TCaAutoGenBoardByLinesCommand.
 */
#include "BusiModel/Commands/unCaAutoGenBoardByWallCenterLineCommand.h"

KVLD_DEFINE_CLASS(TCaAutoGenBoardByWallCenterLineCommand, TCaAutoGenBoardByLinesCommand,
                  &kvld::NewCommandObject<TCaAutoGenBoardByWallCenterLineCommand>, {})
