#include "BusiModel/SteelCalcKinds/kvldPillarHoopText.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldCalcWarnings.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/kvldHoopHook.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaPillarCompHoopSteel.h"
#include "BusiModel/Steel/unCaRuleMediator.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalc.h"
#include "BusiModel/SteelCalcKinds/kvldHookTexts.h"
#include "BusiModel/SteelShapes/unCaHoopSteelMediator.h"
#include "Platform/Core/kvldNumText.h"

#include <array>

namespace {

bool IsSingleLimb(std::string_view HoopNo) { return HoopNo.find("单肢箍") != std::string_view::npos; }

} // namespace

namespace kvld {

std::string PillarHoopHookText(TCaBaseSteelCalc& Calc, TCaPillarCompHoopSteel& Hoop, std::string_view AngleSetting)
{
    TCaComponent* component = dynamic_cast<TCaComponent*>(Hoop.GetComponent());
    return HoopHookText(TVariant(Calc.GetCalcSetting(AngleSetting)), !component || component->IsSeismic(),
                        Hoop.GetSteelDiameter());
}

std::string PillarHoopExtraLength(TCaPillarCompHoopSteel& Hoop)
{
    TVariant answer;
    GetRuleMediator().Query({7, static_cast<std::uint8_t>(IsSingleLimb(Hoop.GetHoopSteelNo()) ? 2 : 1)}, {}, answer);
    return answer.AsString();
}

std::string PillarHoopPicNum(TCaBaseSteelCalc& Calc, TCaPillarCompHoopSteel& Hoop, std::string_view AngleSetting)
{
    return HookPictureNumber(IsSingleLimb(Hoop.GetHoopSteelNo()) ? "拉筋" : "箍筋", Calc.GetCalcSetting(AngleSetting));
}

std::string PillarHoopFormula(TCaBaseSteelCalc& Calc, TCaPillarCompHoopSteel& Hoop, std::string_view AngleSetting)
{
    std::string formula;
    switch (Hoop.GetHoopSteelType()) {
    case hstOuter: formula = "2*([构件!B]+[构件!H]-4*[构件!BHC])"; break;
    case hstBSide:
    case hstHSide: {
        const bool bSide = Hoop.GetHoopSteelType() == hstBSide;
        const std::string limbs = Hoop.GetOwnerLimbs();
        const std::string number = Hoop.GetHoopSteelNo();
        std::string count;
        std::string shape;
        const bool plain = limbs == "1" || limbs == "2" || number == "单肢箍(1#)" || number == "单肢箍(2#)" ||
                           number == "单肢箍(3#)" || number == "外侧箍筋(1#)";
        if (!plain) {
            auto* list = dynamic_cast<TCaCompSingleSteelList*>(Hoop.GetOwnerList());
            const int mains = list ? list->CountNotatedSteel(bSide ? "B边一侧中部筋" : "H边一侧中部筋") : 0;
            count = IntToStr(mains / 2 + 2);
            shape = IntToStr(Hoop.GetHoopShapeNo());
        }
        const std::array<TVariant, 5> arguments{TVariant(limbs), TVariant(shape), TVariant(number), TVariant(count),
                                                TVariant(std::string(bSide ? "B" : "H"))};
        TVariant answer;
        GetRuleMediator().Query({7, 0}, arguments, answer);
        formula = answer.AsString();
        // A layout the hoop formula table has no row for lays no hoop: the
        // user learns which one, instead of finding a hoop of no length.
        if (formula.empty())
            AddCalcWarning(Hoop.GetComponent(), "箍筋公式中没有" + limbs + "肢箍筋" +
                                                    (shape.empty() ? std::string() : "第" + shape + "种") + "“" +
                                                    number + "”的公式，该箍筋未计算");
        break;
    }
    default: return Hoop.GetSteelFormula();
    }
    // An empty formula takes no hook, extra length or picture.
    if (formula.empty())
        return formula;
    if (const std::string hook = PillarHoopHookText(Calc, Hoop, AngleSetting); !hook.empty())
        formula += "+2*" + hook;
    if (const std::string extra = PillarHoopExtraLength(Hoop); !extra.empty() && extra != "0")
        formula += "+" + extra;
    Hoop.SetSteelPicNum(PillarHoopPicNum(Calc, Hoop, AngleSetting));
    return formula;
}

} // namespace kvld
