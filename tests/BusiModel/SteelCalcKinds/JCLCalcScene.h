#pragma once
// A foundation beam of the girder calculation scene, with the foundation-beam
// bars and calculator registered and a calculator whose formula and picture
// rules answer what a test sets.
#include "BusiModel/Steel/unCaJCLCompSteel.h"
#include "BusiModel/SteelCalc/GirderCalcScene.h"
#include "BusiModel/SteelCalcKinds/unCaBaseJCLSteelCalc.h"
#include "BusiModel/SteelCalcKinds/unCaJCLCompHangSteel.h"
#include "BusiModel/SteelCalcKinds/unCaJCLCompSteelOper.h"

#include <type_traits>

namespace kvld::test {

class JCLCalcScene : public GirderCalcScene {
protected:
    void SetUp() override
    {
        GirderCalcScene::SetUp();
        RegisterJCLCompSteelClasses();
        RegisterJCLBarItemClasses();
        RegisterJCLSteelCalcClasses();
        FGirder->SetCompCategory("基础工程");
        FGirder->SetCompSubClass("基础梁");
    }

    // A foundation-beam bar of the class over spans First..Last.
    template <class T> T& AddJCLBar(const char* First, const char* Last, const char* Diameter = "25")
    {
        T& bar = AddBar<T>(First, Last, Diameter);
        if constexpr (std::is_base_of_v<TCaBaseJCLCompSteel, T>) {
            bar.SetStartSpan(First);
            bar.SetEndSpan(Last);
        }
        return bar;
    }

    TRuleCalc<TCaBaseJCLSteelCalc> FCalc{FRules};
};

} // namespace kvld::test
