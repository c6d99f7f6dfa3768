#include "BusiModel/SteelCalcKinds/unCaBaseBoardSteelCalc.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Steel/unCaBoardCompDistributeSteel.h"
#include "BusiModel/Steel/unCaBoardCompSteel.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"
#include "BusiModel/SteelCalcKinds/kvldBarFinish.h"
#include "BusiModel/SteelCalcKinds/kvldRunSteelCalc.h"
#include "BusiModel/SteelCalcKinds/unCaFloorBoardSteelCalc.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

KVLD_DEFINE_CLASS(TCaBoardSupportSteelCompSteelOper, TCaBaseCompSteelOper,
                  &kvld::NewOnHeap<TCaBoardSupportSteelCompSteelOper>, {})
KVLD_DEFINE_CLASS(TCaBaseBoardSteelCalc, TCaBaseSteelCalc, &kvld::NewOnHeap<TCaBaseBoardSteelCalc>, {})

namespace {

double CountOf(const TCaBaseCompSteel& Steel)
{
    double count = 0;
    return kvld::TryStrToFloat(Steel.GetSteelRadical(), count) ? count : 0;
}

// Whether the component's bars go by their average length.
bool AveragesLengths(const std::string& SubClass, TCaBaseSteelCalc& Calc)
{
    if (SubClass == "板受力筋" || SubClass == "跨板受力筋")
        return Calc.GetCalcSetting("板受力筋/板带钢筋按平均长度计算") == "是";
    if (SubClass == "筏板主筋" || SubClass == "跨筏板主筋")
        return Calc.GetCalcSetting("筏基/板带钢筋按平均长度计算") == "是";
    return false;
}

// One bar of average length in the making: the merged bar and the summed
// length of all the bars it stands for.
struct TMergedBar {
    std::unique_ptr<TCaBaseBoardCompSteel> FSteel;
    double FTotalLength = 0;
};

} // namespace

void TCaBoardSupportSteelCompSteelOper::CalcSteel()
{
    kvld::RunSteelCalc(TCaBoardSteelCalcFactory::Instance(), "TCaFloorBoardSteelCalc", GetSteelData());
}

void TCaBaseBoardSteelCalc::CalcSteel()
{
    TCaBaseCompSteel* steel = GetCurSteel();
    if (!steel)
        return;
    using TStep = void (TCaBaseBoardSteelCalc::*)();
    static const std::pair<std::string_view, TStep> kSteps[] = {
        {"负筋", &TCaBaseBoardSteelCalc::CalcNegativeSteel},
        {"面筋", &TCaBaseBoardSteelCalc::CalcTopSteel},
        {"底筋", &TCaBaseBoardSteelCalc::CalcBottomSteel},
        {"中间层筋", &TCaBaseBoardSteelCalc::CalcMiddleSteel},
        {"温度筋", &TCaBaseBoardSteelCalc::CalcTemperatureSteel},
        {"分布钢筋", &TCaBaseBoardSteelCalc::CalcDistributeSteel},
        {"跨板受力筋", &TCaBaseBoardSteelCalc::CalcSpanSteel},
        {"洞口补强筋", &TCaBaseBoardSteelCalc::CalcOpeningSteel},
    };
    const std::string kind = steel->GetCompSteelType();
    for (const auto& [word, step] : kSteps)
        if (kind == word) {
            (this->*step)();
            return;
        }
}

void TCaBaseBoardSteelCalc::FinishSteel(TCaBaseCompSteel* Steel)
{
    if (!Steel || Steel->GetSteelFormula().empty())
        return;
    kvld::FinishCalculatedBar(*this, *Steel, [Steel] { return Steel->GetJointLapLength(Steel->GetSteelDiameter()); });
    if (!Steel->Is<TCaBoardCompDistributeSteel>())
        Steel->SetSteelPicNum(GetPictureNo());
}

std::string TCaBaseBoardSteelCalc::GetPictureNo() const
{
    switch (kvld::StrToIntDef(FLeftEndCode, 0) + kvld::StrToIntDef(FRightEndCode, 0)) {
    case 1: return "0101";
    case 2: return "0201";
    case 10: return "1001";
    case 11: return "1105";
    case 12: return "1204";
    case 20: return "2001";
    case 21: return "2110";
    case 22: return "2201";
    default: return "0001";
    }
}

void TCaBaseBoardSteelCalc::FinishCalc()
{
    TCaCompSingleSteelList* list = GetCompSteelList();
    TCaBaseComponent* component = list ? list->GetComponent() : nullptr;
    const std::string subClass = component ? component->GetCompSubClass() : std::string();
    if (component && AveragesLengths(subClass, *this))
        AverageSteelLength();
    else if (list && subClass != "筏板负筋")
        list->SortSteels();
    TCaBaseSteelCalc::FinishCalc();
}

void TCaBaseBoardSteelCalc::AverageSteelLength()
{
    TCaCompSingleSteelList* list = GetCompSteelList();
    if (!list)
        return;
    std::vector<TMergedBar> merged;
    for (int index = list->GetCount() - 1; index >= 0; --index) {
        TCaBaseCompSteel* steel = list->Items(index);
        if (steel->GetSteelOwner() != soSystem)
            continue;
        SetCurSteel(nullptr);
        std::unique_ptr<TObject> taken(list->Extract(steel));
        const double count = CountOf(*steel);
        // Averaged without their laps: the merged bar laps by its own length.
        const double length = count * (steel->GetSteelLength() - kvld::TiedLapsOf(*steel));
        // The last group of the same size takes it.
        const auto same = std::find_if(merged.rbegin(), merged.rend(), [steel](const TMergedBar& Bar) {
            return Bar.FSteel->GetSteelDiameter() == steel->GetSteelDiameter() &&
                   Bar.FSteel->GetSteelLevel() == steel->GetSteelLevel();
        });
        if (same != merged.rend()) {
            same->FSteel->SetSteelRadical(kvld::FloatToStr(CountOf(*same->FSteel) + count));
            same->FTotalLength += length;
        } else {
            auto bar = kvld::MakeObject<TCaBaseBoardCompSteel>();
            bar->Assign(steel);
            merged.push_back({std::move(bar), length});
        }
    }
    for (auto bar = merged.rbegin(); bar != merged.rend(); ++bar) {
        TCaBaseBoardCompSteel* steel = bar->FSteel.get();
        const double count = CountOf(*steel);
        // A group of no bars has no average: it stands at 0.
        const double average = count != 0 ? RoundToDigit(bar->FTotalLength / count, 0) : 0;
        SetCurSteel(steel);
        steel->SetSteelLength(average);
        steel->SetAVG(average);
        steel->SetSteelFormula("[钢筋平均长度]");
        steel->SetSteelMathFormula("[钢筋平均长度]");
        steel->SetOwner(list);
        list->Add(steel);
        bar->FSteel.release();
        FinishSteel(steel);
    }
}

void RegisterBoardSteelCalcClasses()
{
    kvld::TClassRegistry& registry = kvld::TClassRegistry::Instance();
    registry.Register(TCaBoardSupportSteelCompSteelOper::StaticClassInfo());
    registry.Register(TCaBaseBoardSteelCalc::StaticClassInfo());
    registry.Register(TCaFloorBoardSteelCalc::StaticClassInfo());
    for (const char* word : {"板受力筋", "板负筋", "跨板受力筋"})
        GetCompSteelOperFactory().RegisterClass(TCaBoardSupportSteelCompSteelOper::StaticClassInfo(), word);
    TCaBoardSteelCalcFactory::Instance().RegisterClass(TCaBaseBoardSteelCalc::StaticClassInfo());
    TCaBoardSteelCalcFactory::Instance().RegisterClass(TCaFloorBoardSteelCalc::StaticClassInfo());
}
