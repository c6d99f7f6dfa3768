#include "BusiModel/SteelCalcKinds/unCaJCLUStructSteelAnalysis.h"

#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Components/unCaSteelIntf.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaCompSteelInfo.h"
#include "BusiModel/Steel/unCaNodeSettingList.h"
#include "BusiModel/SteelCalc/kvldGirderSpanRules.h"
#include "BusiModel/SteelCalc/kvldNodeFormulaLines.h"
#include "BusiModel/SteelCalc/unCaQuanGirderSteelAnalysis.h"
#include "BusiModel/SteelCalcKinds/unCaJCLCompHangSteel.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>

namespace {

constexpr std::string_view kUKind = "U形构造封边筋";

// Bars with the same grade, diameter, formula and span.
struct TUBars {
    std::string Grade;
    std::string Diameter;
    std::string Formula;
    int Span = 0;
    bool Jointed = false;
};

void AddUBar(const TUBars& Bars, std::int32_t Index, TCaCompSingleSteelList& Steels)
{
    auto made = kvld::MakeObject<TCaJCLCompUStructSteel>();
    TCaJCLCompUStructSteel& bar = *made;
    bar.SetCode(kUKind);
    bar.SetSteelIndex(Index);
    bar.SetSteelRadical("1");
    bar.SetSteelLevel(Bars.Grade);
    bar.SetSteelDiameter(Bars.Diameter);
    bar.SetSteelFormula(Bars.Formula);
    bar.SetStartSpan(kvld::SpanText(Bars.Span));
    bar.SetEndSpan(kvld::SpanText(Bars.Span));
    if (Bars.Jointed)
        bar.SetSteelJoinType(kvld::ConnectSetting(Bars.Grade, Bars.Diameter, "基础"));
    bar.SetOwner(&Steels);
    Steels.Add(made.release());
}

// The end span has no support at one of its ends.
bool IsOverhanging(ICaSteel& Beam, int Span)
{
    const int kind = Beam.GetSpanSupportKind(kvld::SpanText(Span));
    return kind == 1 || kind == 2;
}

} // namespace

std::string TCaJCLUStructSteelAnalysis::FormulaOfNode(std::string_view DispName)
{
    constexpr std::string_view height = "[构件!基础梁高]-[构件!保护层]-[构件!保护层]";
    if (DispName == "节点2")
        return std::string(height) + "+_MAX(15*[单筋!d],200)+_MAX(15*[单筋!d],200)";
    if (DispName == "节点4")
        return std::string(height) + "+15*[单筋!d]+15*[单筋!d]";
    return {};
}

bool TCaJCLUStructSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view Kind,
                                                  const kvld::TClassInfo& BarClass, TObject* List, std::string_view)
{
    ICaSteel* beam = kvld::SteelIntfOf(Component);
    TCaGirderLableList* lables = kvld::GirderLablesOf(Component);
    auto* steels = dynamic_cast<TCaCompSingleSteelList*>(List);
    if (Kind != kUKind || std::string_view(BarClass.FName) != "TCaJCLCompUStructSteel" || !beam || !lables || !steels
        || lables->GetCount() < 2)
        return false;
    const int lastSpan = lables->GetCount() - 1;
    if (IsOverhanging(*beam, 1))
        CreateSpanBars(*beam, 1, *steels);
    if (lastSpan > 1 && IsOverhanging(*beam, lastSpan))
        CreateSpanBars(*beam, lastSpan, *steels);
    return false;
}

void TCaJCLUStructSteelAnalysis::CreateSpanBars(ICaSteel& Beam, int Span, TCaCompSingleSteelList& Steels)
{
    const std::string kind = Beam.GetFoundationBeamKind();
    if (kind == "承台梁")
        return;
    const bool main = kind == "基础主梁";
    const std::string_view code = main ? "JCZL" : "JCCL";
    const TCaNodeSettingList* nodes = GetCurNodeSettingList();
    const std::string formula = FormulaOfNode(
        kvld::DispNameOf(nodes ? nodes->FindByNode(main ? "基础主梁端部外伸构造" : "基础次梁端部外伸构造") : nullptr));
    if (formula.empty())
        return;
    const std::string notation = kvld::CalcSettingOfType(kUKind, code);
    const std::size_t at = notation.find('@');
    if (at == std::string::npos) {
        TCaCompSteelInfoList groups;
        groups.Parse(notation, false, '+', true);
        for (int g = 0; g < groups.Count(); ++g) {
            const TCaCompSteelInfo& group = *groups.Items(g);
            const TUBars bars{group.Grade, kvld::FloatToStr(group.Diameter), formula, Span};
            for (std::int32_t i = 1; i <= group.Count; ++i)
                AddUBar(bars, i, Steels);
        }
        return;
    }
    const kvld::TLeadingGrade read = kvld::ReadLeadingGrade(notation.substr(0, at));
    double spacing = 0;
    if (!kvld::TryStrToFloat(notation.substr(at + 1), spacing) || spacing <= 0)
        return;
    const double spread = Beam.GetBeamWidth() - 2 * Beam.GetCoverThickness();
    const auto count = static_cast<std::int32_t>(std::ceil(spread / spacing)) + 1;
    const TUBars bars{read.Grade, read.Diameter, formula, Span, true};
    for (std::int32_t i = 1; i <= count; ++i)
        AddUBar(bars, i, Steels);
}
