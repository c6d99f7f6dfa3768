// The bars the isolated-footing analysers make of their notations.
#include "BusiModel/SteelCalcKinds/unCaDLJCSteelAnalysis.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/SteelCalc/kvldGirderSpanRules.h"
#include "BusiModel/SteelCalc/unCaLGirderCompSteelData.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsCuboid(TCaComponent& Footing)
{
    const TCaBaseParameterizeShape* shape = Footing.GetParameterizeShape();
    return shape && shape->GetName() == "长方体";
}

// The count of the part less Less, as text; "0" when nothing is left.
std::string CountLess(const TDLJCSteelInfo& Part, std::int32_t Less)
{
    return std::to_string(std::max(0, kvld::StrToIntDef(Part.Count, 0) - Less));
}

// The outer bars of a part, a fixed count; the inner bars of a part, counted
// by the calculator over their spread without a count, else the count less
// the outer ones.
void SetOuter(TCaBaseDLJCCompSteel& Bar, std::string_view Count)
{
    Bar.SetSteelRadical(Count);
    Bar.SetCountByCalc(false);
    Bar.SetIsOuterBar(true);
}

void SetInner(TCaBaseDLJCCompSteel& Bar, const TDLJCSteelInfo& Part, std::int32_t Outer, double Spread)
{
    if (Part.Count.empty()) {
        Bar.SetCountByCalc(true);
    } else {
        Bar.SetSteelRadical(CountLess(Part, Outer));
        Bar.SetCountByCalc(false);
    }
    Bar.SetIsOuterBar(false);
    if (!Part.Spacing.empty())
        Bar.SetSpacing(Part.Spacing);
    Bar.SetSpreadLength(Spread);
}

} // namespace

TCaComponent* TCaDLJCBaseSteelAnalysis::FootingOf(TObject* Component, std::string_view Kind,
                                                  std::string_view Notation) const
{
    auto* footing = dynamic_cast<TCaComponent*>(Component);
    return !Notation.empty() && footing && Kind == GetSteelKind() ? footing : nullptr;
}

TCaDLJCCompSteelInfoList TCaDLJCBaseSteelAnalysis::GroupsOf(std::string_view Text)
{
    TCaDLJCCompSteelInfoList groups;
    groups.Parse(Text, "/", "+");
    return groups;
}

TCaBaseCompSteel& TCaDLJCBaseSteelAnalysis::AddBar(TCaCompSingleSteelList& List, std::unique_ptr<TCaBaseCompSteel> Bar,
                                                   const TDLJCSteelInfo& Part)
{
    Bar->SetSteelLevel(Part.Level);
    Bar->SetSteelDiameter(Part.Diameter);
    Bar->SetSteelJoinType(kvld::ConnectSetting(Part.Level, Part.Diameter, "基础"));
    TCaBaseCompSteel& added = *Bar;
    List.Add(Bar.release());
    added.SetOwner(&List);
    return added;
}

// ---- Main bars -------------------------------------------------------------------------------

std::unique_ptr<TCaDLJCCompStressSteel> TCaDLJCStressSteelAnalysis::CreateBar() const
{
    return kvld::MakeObject<TCaDLJCCompStressSteel>();
}

std::unique_ptr<TCaDLJCCompStressSteel> TCaDLJCStressSteelAnalysis_Horz::CreateBar() const
{
    return kvld::MakeObject<TCaDLJCCompHorzStressSteel>();
}

std::unique_ptr<TCaDLJCCompStressSteel> TCaDLJCStressSteelAnalysis_Vert::CreateBar() const
{
    return kvld::MakeObject<TCaDLJCCompVertStressSteel>();
}

bool TCaDLJCStressSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view Kind,
                                                  const kvld::TClassInfo&, TObject* Steels, std::string_view Text)
{
    TCaComponent* footing = FootingOf(Component, Kind, Text);
    auto* list = dynamic_cast<TCaCompSingleSteelList*>(Steels);
    if (!footing || !list)
        return false;
    const TCaDLJCCompSteelInfoList groups = GroupsOf(Text);
    const bool cuboid = IsCuboid(*footing);
    const double l = footing->GetShapeParamValue("长");
    const double w = footing->GetShapeParamValue("宽");
    const bool shortBars = !kvld::SectionSteelParamText(*footing, "短向加强筋").empty();
    const bool vertical = Kind == "纵向受力筋";
    const auto add = [&](const TDLJCSteelInfo& Part, bool Upper, bool Split) -> TCaDLJCCompStressSteel& {
        auto bar = CreateBar();
        bar->SetIsUpper(Upper);
        bar->SetCode(GetBarCode(Upper));
        bar->SetIsSplit(Split);
        return static_cast<TCaDLJCCompStressSteel&>(AddBar(*list, std::move(bar), Part));
    };
    for (int g = 0; g < groups.GetCount(); ++g) {
        bool split = false;
        if (cuboid && g != 1 && shortBars) {
            // The short-direction reinforcement takes the centre of the footing.
            if (l == w && vertical)
                continue;
            split = (l > w && vertical) || (l < w && Kind == "横向受力筋");
        }
        const bool upper = g == 1 && !split;
        for (const TDLJCSteelInfo& part : groups.GetGroups()[static_cast<std::size_t>(g)].GetParts()) {
            SetOuter(add(part, upper, split), split ? "4" : "2");
            SetInner(add(part, upper, split), part, split ? 4 : 2, split ? std::abs(l - w) : (vertical ? l : w));
        }
    }
    return false;
}

// ---- Short-direction reinforcement -----------------------------------------------------------

bool TCaDLJCShortReinforceSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view Kind,
                                                          const kvld::TClassInfo&, TObject* Steels,
                                                          std::string_view Text)
{
    TCaComponent* footing = FootingOf(Component, Kind, Text);
    auto* list = dynamic_cast<TCaCompSingleSteelList*>(Steels);
    if (!footing || !list || !IsCuboid(*footing))
        return false;
    const TCaDLJCCompSteelInfoList groups = GroupsOf(Text);
    const double l = footing->GetShapeParamValue("长");
    const double w = footing->GetShapeParamValue("宽");
    const bool square = l == w;
    const double shorter = std::min(l, w);
    const auto add = [&](const TDLJCSteelInfo& Part) -> TCaDLJCCompShortReinforceSteel& {
        auto bar = kvld::MakeObject<TCaDLJCCompShortReinforceSteel>();
        bar->SetCode(GetSteelKind());
        bar->SetIsSquare(square);
        return static_cast<TCaDLJCCompShortReinforceSteel&>(AddBar(*list, std::move(bar), Part));
    };
    for (const TCaDLJCCompSteelInfo& group : groups.GetGroups())
        for (const TDLJCSteelInfo& part : group.GetParts()) {
            if (square) {
                TCaDLJCCompShortReinforceSteel& outer = add(part);
                SetOuter(outer, "2");
                outer.SetSpreadLength(shorter);
            }
            SetInner(add(part), part, square ? 2 : 0, shorter);
        }
    return false;
}

// ---- Top bars between pillars ----------------------------------------------------------------

bool TCaDLJCBetweenPillarTopSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view Kind,
                                                            const kvld::TClassInfo&, TObject* Steels,
                                                            std::string_view Text)
{
    TCaComponent* footing = FootingOf(Component, Kind, Text);
    auto* list = dynamic_cast<TCaCompSingleSteelList*>(Steels);
    const double clear = footing && list && IsCuboid(*footing) ? GetPillarClearSpacing(*footing) : 0;
    if (clear <= 0.000001)
        return false;
    const TCaDLJCCompSteelInfoList groups = GroupsOf(Text);
    if (groups.GetCount() == 0)
        return false;
    const std::vector<TDLJCSteelInfo>& mains = groups.GetGroups().front().GetParts();
    const double band = mains.empty() ? 0
        : (kvld::StrToIntDef(mains.front().Count, 0) - 1) * kvld::StrToFloatDef(mains.front().Spacing, 0);
    for (int g = 0; g < groups.GetCount(); ++g)
        for (const TDLJCSteelInfo& part : groups.GetGroups()[static_cast<std::size_t>(g)].GetParts()) {
            auto bar = kvld::MakeObject<TCaDLJCCompBetweenPillarTopSteel>();
            const bool distribution = g == 1;
            bar->SetCode(GetBarCode(distribution));
            if (!part.Count.empty())
                bar->SetSteelRadical(part.Count);
            if (!part.Spacing.empty())
                bar->SetSpacing(part.Spacing);
            if (distribution) {
                bar->SetSpreadLength(clear);
                bar->SetNetLength(band);
            } else {
                bar->SetNetLength(clear);
            }
            bar->SetIsDistribution(distribution);
            AddBar(*list, std::move(bar), part);
        }
    return false;
}

double TCaDLJCBetweenPillarTopSteelAnalysis::GetPillarClearSpacing(TCaComponent& Footing)
{
    return Footing.GetPillarClearSpacing();
}
