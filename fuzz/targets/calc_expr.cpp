// The expression evaluator of parameter, quantity and steel formulas. The first
// byte chooses text mode, the unit and the scope separator; the rest is the
// formula.
#include "FuzzScope.h"
#include "FuzzTarget.h"

#include "BusiModel/Expression/unCaCalcObj.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldVariant.h"

using namespace kvld;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size == 0)
        return 0;
    static fuzz::TFuzzScope scope;
    const std::uint8_t options = Data[0];
    TCaCalcObj evaluator;
    evaluator.SetTextMode(options & 1);
    evaluator.SetScopeSeparator(options & 4 ? "!" : ".");
    TVariant value;
    try {
        (void)evaluator.Calculate(options & 8 ? nullptr : &scope, fuzz::AsText(Data + 1, Size - 1), value,
                                  options & 2 ? "mm" : "");
    } catch (const kvld::Exception&) {
    }
    return 0;
}
