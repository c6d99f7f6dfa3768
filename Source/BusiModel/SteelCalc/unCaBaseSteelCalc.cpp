#include "BusiModel/SteelCalc/unCaBaseSteelCalc.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaSteelIntf.h"
#include "BusiModel/Expression/kvldFormulaValue.h"
#include "BusiModel/Expression/unCaExpr.h"
#include "BusiModel/Expression/unCaExprTransMaker.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/Statistics/unCaSteelSummaryList.h"
#include "BusiModel/Statistics/unCaSummaryProjectIntf.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/unCaAtlasCalc.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaRuleMediator.h"
#include "BusiModel/SteelCalc/unCaNodeFomulateInterpret.h"
#include "Platform/Core/kvldNumText.h"

#include <array>

KVLD_DEFINE_CLASS(TCaBaseSteelCalc, TObject, &kvld::NewOnHeap<TCaBaseSteelCalc>, {})

namespace {

constexpr std::string_view kNodeMark = "单筋节点";

std::string TrimmedCopy(std::string_view Text)
{
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = Text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return std::string(Text.substr(first, Text.find_last_not_of(kBlanks) - first + 1));
}

} // namespace

TCaBaseSteelCalc::TCaBaseSteelCalc()
    : FExpr(kvld::MakeUnrecorded<TCaExpr>()), FTransMaker(std::make_unique<TCaExprTransMaker>())
{
}

TCaBaseSteelCalc::~TCaBaseSteelCalc() = default;

bool TCaBaseSteelCalc::OnNonSeismicComponent(TCaBaseCompSteel* Bar)
{
    auto* steel = Bar ? dynamic_cast<ICaSteel*>(Bar->GetComponent()) : nullptr;
    return steel && !steel->IsSeismic();
}

void TCaBaseSteelCalc::Execute()
{
    if (!FSteelList)
        return;
    BeforeCalc();
    // The count is read every step: a kind may add bars while it calculates.
    for (int index = 0; index < FSteelList->GetCount(); ++index) {
        FCurSteel = FSteelList->Items(index);
        CalcSteel();
    }
    FinishCalc();
}

void TCaBaseSteelCalc::AddToSummary()
{
    auto* project = dynamic_cast<ICaSummaryProject*>(GetProjectIntf());
    TCaSteelSummaryList* summaries = project ? project->GetSteelSummaryList() : nullptr;
    if (summaries && FCurSteel)
        summaries->AddSteel(FCurSteel);
}

void TCaBaseSteelCalc::FinishCalc()
{
    if (!FSteelList)
        return;
    // Backwards, so that removing a bar leaves the indexes still to come valid.
    for (int index = FSteelList->GetCount() - 1; index >= 0; --index) {
        FCurSteel = FSteelList->Items(index);
        if (FCurSteel->GetSteelLength() >= 0) {
            AddToSummary();
        } else {
            TCaBaseCompSteel* dropped = FCurSteel;
            FCurSteel = nullptr;
            FSteelList->Remove(dropped);
        }
    }
}

void TCaBaseSteelCalc::InterpretNode(std::string_view Text, TArguments Args, std::string& Formula)
{
    Formula = TrimmedCopy(Text);
    const std::size_t bang = Formula.find('!');
    if (Formula.find(kNodeMark) == std::string::npos || bang == std::string::npos || bang == 0)
        return;
    const std::string nodeName = Formula.substr(0, bang);
    TCaBaseNodeFomulateInterpret* interpreter = GetNodeInterpretFactory().CreateByNodeName(nodeName);
    if (!interpreter) {
        Formula.clear();
        return;
    }
    std::vector<kvld::TVariant> arguments;
    arguments.reserve(Args.size() + 1);
    arguments.emplace_back(Formula.substr(bang + 1));
    arguments.insert(arguments.end(), Args.begin(), Args.end());
    std::string result;
    RunNodeInterpreter(*interpreter, FCurSteel, arguments, result);
    Formula = std::move(result);
}

int TCaBaseSteelCalc::Evaluate(std::string_view Formula, std::string_view Unit, kvld::TVariant& Result)
{
    return kvld::EvaluateFormula(*FExpr, Formula, FCurSteel, Unit, Result);
}

int TCaBaseSteelCalc::GetJoinCount() { return JoinCountOf(FCurSteel); }

int TCaBaseSteelCalc::JoinCountOf(TCaBaseCompSteel* Bar)
{
    if (!Bar)
        return 0;
    TCaBaseComponent* component = Bar->GetComponent();
    const std::string category = component ? component->GetCompCategory() : std::string();
    const char* column = category == "墙" || category == "柱" ? "墙/柱垂直筋定尺长度" : "其余钢筋定尺长度";
    const std::array<kvld::TVariant, 3> arguments{kvld::TVariant(Bar->GetSteelLevel()),
                                                  kvld::TVariant(Bar->GetSteelDiameter()),
                                                  kvld::TVariant(std::string(column))};
    kvld::TVariant stock;
    GetRuleMediator().Query({2, 0}, arguments, stock);
    double stockLength = 0;
    if (!kvld::TryStrToFloat(stock.AsString(), stockLength))
        return 0;
    const bool lapped = Bar->GetSteelJoinType() == "绑扎";
    const double lap = lapped ? Bar->GetLapLength(Bar->GetSteelDiameter()) : 0;
    return TCaAtlasCalc::JointCount(Bar->GetSteelLength(), stockLength, lapped, lap);
}

void TCaBaseSteelCalc::UseNonSeismicAnchor(TCaBaseCompSteel* Bar)
{
    if (OnNonSeismicComponent(Bar))
        Bar->SetSteelFormula(UseNonSeismicAnchorText(Bar, Bar->GetSteelFormula()));
}

std::string TCaBaseSteelCalc::UseNonSeismicAnchorText(TCaBaseCompSteel* Bar, std::string_view Text)
{
    if (!OnNonSeismicComponent(Bar))
        return std::string(Text);
    // "labE" holds no "laE", so the second pass meets only what the first left.
    return kvld::ReplaceAllText(kvld::ReplaceAllText(Text, "laE", "la"), "labE", "lab");
}

std::string TCaBaseSteelCalc::GetCalcSetting(std::string_view Code)
{
    const std::array<kvld::TVariant, 1> arguments{kvld::TVariant(std::string(Code))};
    kvld::TVariant answer;
    GetRuleMediator().Query({3, 0}, arguments, answer);
    return answer.AsString();
}

std::string TCaBaseSteelCalc::GetCalcSettingByType(std::string_view Code, std::string_view CalcType)
{
    return kvld::CalcSettingOfType(Code, CalcType);
}

std::string TCaBaseSteelCalc::WrapRounding(std::string_view Mode, std::string_view Expr)
{
    return TCaBaseSteelAnalysis::WrapRounding(Mode, Expr);
}

std::string TCaBaseSteelCalc::TranslateFormula(std::string_view Formula, std::string_view Unit, bool WithNotes)
{
    std::string text(Formula);
    // The name holds no ASCII letter, so any case of it is this spelling.
    if (text.find("单位换算系数") != std::string::npos)
        text = kvld::ReplaceAllText(text, "[单位换算系数]", kvld::FloatToStr(GetUnitFactor()));
    if (!FCurSteel)
        return text;
    std::string display;
    FTransMaker->TranslateExpr(FCurSteel, text, display, WithNotes, Unit);
    return display;
}

ICaProject* TCaBaseSteelCalc::GetProjectIntf()
{
    if (!FProjectLooked && FCurSteel) {
        FProjectLooked = true;
        FProject = dynamic_cast<ICaProject*>(FCurSteel->GetRoot());
    }
    return FProject;
}

double TCaBaseSteelCalc::GetUnitFactor()
{
    ICaProject* project = GetProjectIntf();
    if (!project || !FCurSteel)
        return 1;
    return UnitConversionFactor(FCurSteel->GetSteelLengthUnit(), project->GetUnit());
}
