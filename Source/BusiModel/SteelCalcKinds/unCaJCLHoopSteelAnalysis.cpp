#include "BusiModel/SteelCalcKinds/unCaJCLHoopSteelAnalysis.h"

#include "BusiModel/SteelCalcKinds/unCaJCLCompHoopSteel.h"

bool TCaJCLHoopSteelAnalysis::FillSpanHoops(const std::vector<TCaBaseCompSteel*>& Hoops,
                                            const kvld::THoopFields& Fields)
{
    return kvld::FillHoops(Hoops, Fields, [](TCaBaseCompSteel& Bar, const kvld::THoopFields& Own) {
        auto* hoop = dynamic_cast<TCaJCLCompHoopSteel*>(&Bar);
        if (!hoop)
            return false;
        hoop->SetSteelMin(Own.Dense);
        hoop->SetSteelMax(Own.Normal);
        hoop->SetStartSpan(Own.Span);
        hoop->SetEndSpan(Own.Span);
        return true;
    });
}
