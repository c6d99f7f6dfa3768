// The display translator of stored formulas: the full form with _IF calls
// resolved and the names-only form. The first byte chooses values, expansion and
// the unit.
#include "FuzzScope.h"
#include "FuzzTarget.h"

#include "BusiModel/Expression/unCaExprTransMaker.h"
#include "Platform/Core/kvldErrors.h"

using namespace kvld;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size == 0)
        return 0;
    static fuzz::TFuzzScope scope;
    const std::uint8_t options = Data[0];
    const std::string_view text = fuzz::AsText(Data + 1, Size - 1);
    TCaExprTransMaker translator;
    translator.SetExpand(options & 4);
    std::string display;
    try {
        translator.TranslateExpr(&scope, text, display, options & 1, options & 2 ? "mm" : "");
        translator.TranslateNames(&scope, text, display, options & 1, "");
    } catch (const kvld::Exception&) {
    }
    std::string token;
    for (int position = 1, steps = 0; position <= static_cast<int>(text.size()) && steps < 4096; ++steps)
        if (TCaExprTransMaker::NextToken(text, position, token) < 0)
            break;
    (void)TCaExprTransMaker::HasTopLevelPlusMinus(text);
    return 0;
}
