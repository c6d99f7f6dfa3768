#include "Forms/Summaries/kvldSpreadsheetExports.h"

kvld::TSpreadsheetExports& kvld::SpreadsheetExports()
{
    static TSpreadsheetExports exports;
    return exports;
}
