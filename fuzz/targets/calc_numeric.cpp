// The numeric calculator of typed numbers and small formulas in dialogs.
#include "FuzzScope.h"
#include "FuzzTarget.h"

#include "BusiModel/Expression/unCalcObj.h"
#include "Platform/Core/kvldErrors.h"

using namespace kvld;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size == 0)
        return 0;
    static fuzz::TFuzzNumberScope scope;
    TCalcObj calculator;
    double value = 0;
    try {
        (void)calculator.Calculate(Data[0] & 1 ? nullptr : &scope, fuzz::AsText(Data + 1, Size - 1), value);
    } catch (const kvld::Exception&) {
    }
    return 0;
}
