#include "Forms/Summaries/kvldSpreadsheetExports.h"

kvld::TSpreadsheetExports& kvld::SpreadsheetExports()
{
    static TSpreadsheetExports exports = ProgramSpreadsheetExports();
    return exports;
}
