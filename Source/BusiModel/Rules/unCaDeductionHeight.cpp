/*
 * Sorts every placed shape of a project into working lists and then recalculates the vertical
 * deductions list by list. Classify does the sorting and at the same time resets the beams and
 * slabs that will be recomputed, so all resets are over before the first calculator starts. The
 * girder and board fill-up calculators run first, followed by the foundation steps in a fixed
 * order. FRange, set at the start of a run, decides what counts as in range; the two free
 * functions differ in that range and in whether the user is told.
 */
#include "BusiModel/Rules/unCaDeductionHeight.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Rules/kvldDeductionModelIntf.h"
#include "BusiModel/Rules/kvldHeightModelIntf.h"
#include "BusiModel/Rules/kvldVerticalModelIntf.h"
#include "BusiModel/Rules/unCaBaseFillUpParamCalc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>
#include <initializer_list>

KVLD_DEFINE_CLASS(TCaDeductionHeight, TObject, &kvld::NewOnHeap<TCaDeductionHeight>, {})

using kvld::SameText;

namespace {

bool IsOneOf(std::string_view Text, std::initializer_list<std::string_view> Names)
{
    return std::any_of(Names.begin(), Names.end(), [&](std::string_view Name) { return SameText(Text, Name); });
}

} // namespace

std::string TCaDeductionHeight::FormatSummary(std::size_t Beams, std::size_t Slabs, std::size_t Walls)
{
    // With 3 beams, 2 slabs and 5 walls this gives "本次计算包含：梁3根; 板2块; 墙5堵。".
    return "本次计算包含：梁" + std::to_string(Beams) + "根; 板" + std::to_string(Slabs) + "块; 墙"
           + std::to_string(Walls) + "堵。";
}

int TCaDeductionHeight::Run(TObject* Project, int Range, std::string& Summary)
{
    auto* project = AsIntf<kvld::IVerticalDeductionProject>(Project);
    if (!project)
        return 0;
    FRange = Range;
    // The three member lists outlive the run for the getters, so the previous run's shapes must go
    // first.
    FBeams.clear();
    FSlabs.clear();
    FWalls.clear();
    TLists lists;
    for (int i = 0; i < project->GetBluePrintCount(); ++i) {
        auto* sheet = AsIntf<kvld::IVerticalDeductionSheet>(project->GetBluePrint(i));
        if (!sheet)
            continue;
        for (int k = 0; k < sheet->GetShapeCount(); ++k)
            if (TObject* shape = sheet->GetShape(k))
                Classify(shape, lists);
    }
    // A run over every component recomputes what it has reset.
    TCaGirderFillUpParamCalc girders;
    // Classify has reset the beams in range even if they were deducted before, so a full run must
    // redo those as well. Any range other than kChangedComponents counts as full.
    girders.SetRedoDeducted(FRange != kChangedComponents);
    girders.Execute(lists.FGirderFillUp);
    TCaBoardFillUpParamCalc slabs;
    slabs.SetRedoDeducted(FRange != kChangedComponents);
    slabs.Execute(lists.FBoardFillUp);
    // The bottom form lengths come before the volumes on the beams, because
    // CalcVolumeOnBeamOrStrip reads "底模梁长" to find the free length.
    for (TObject* shape : lists.FFoundationBeams)
        CalcRaftVolume(shape);
    for (TObject* shape : lists.FFoundationBeams)
        CalcBottomFormLength(shape);
    for (TObject* shape : lists.FFoundationBeams)
        CalcVolumeOnBeamOrStrip(shape, true);
    for (TObject* shape : lists.FStripFootings)
        CalcVolumeOnBeamOrStrip(shape, false);
    for (TObject* shape : lists.FStripFootings)
        CalcRaftVolume(shape);
    for (TObject* shape : lists.FCushions)
        CalcCushionBottomArea(shape);
    for (TObject* shape : lists.FPads)
        CalcRaftVolume(shape);
    for (TObject* shape : lists.FPads)
        CalcVolumeOnPad(shape);
    project->SetAllComponentsCalculated();
    Summary = FormatSummary(FBeams.size(), FSlabs.size(), FWalls.size());
    return 0;
}

void TCaDeductionHeight::Classify(TObject* Shape, TLists& Lists)
{
    auto* shape = AsIntf<kvld::IDeductionShape>(Shape);
    TObject* prj = shape ? shape->GetPrjComponent() : nullptr;
    auto* comp = AsIntf<kvld::IDeductionPrjComponent>(prj);
    if (!comp)
        return;
    const std::string category = comp->GetCompCategory();
    const std::string subClass = comp->GetCompSubClass();
    // Within "梁" everything but "过梁" and "圈梁" is taken; in any other category only "基础梁" is. This
    // test does not look at the range, as the calculator is told through SetRedoDeducted what to
    // redo.
    if (SameText(category, "梁") ? !IsOneOf(subClass, {"过梁", "圈梁"}) : SameText(subClass, "基础梁"))
        Lists.FGirderFillUp.push_back(Shape);
    // Independent of the chain below: a "独立基础" lands here and in FPads, a "筏板" only here.
    if (IsOneOf(subClass, {"桩承台", "独立基础", "筏板"}))
        Lists.FCushions.push_back(Shape);
    // A changed-only run passes over what is vertically deducted already.
    auto* flags = AsIntf<kvld::IHeightPrjComponent>(prj);
    // A component without the height view cannot tell whether it was deducted, so it is treated as
    // in range.
    const bool inRange = FRange != kChangedComponents || !flags || !flags->GetVerticalDeducted();
    const bool foundation = SameText(category, "基础工程");
    if (SameText(category, "梁") && IsOneOf(subClass, {"框架梁", "非框架梁", "屋面框架梁", "连梁"})) {
        if (inRange) {
            FBeams.push_back(Shape);
            TCaBaseFillUpParamCalc::ResetBeams(prj);
        }
    } else if (foundation && SameText(subClass, "基础梁")) {
        // Foundation beams are taken in and reset on every run, whatever the range.
        FBeams.push_back(Shape);
        TCaBaseFillUpParamCalc::ResetBeams(prj);
        Lists.FFoundationBeams.push_back(Shape);
    } else if (SameText(category, "板") && SameText(subClass, "现浇板")) {
        // Every cast slab goes to the calculator, but only those in range are counted and reset.
        Lists.FBoardFillUp.push_back(Shape);
        if (inRange) {
            FSlabs.push_back(Shape);
            TCaBaseFillUpParamCalc::ResetSlabs(prj);
        }
    } else if (SameText(category, "墙") && !SameText(subClass, "砖墙")) {
        if (inRange)
            FWalls.push_back(Shape);
    } else if (foundation && IsOneOf(subClass, {"砼条基", "砖石条基"})) {
        Lists.FStripFootings.push_back(Shape);
    } else if (foundation && IsOneOf(subClass, {"独立基础", "桩承台"})) {
        Lists.FPads.push_back(Shape);
    }
}

void kvld::RunVerticalDeduction(TObject* Project, int Range)
{
    std::string summary;
    // The run object is a temporary, so its shape lists end with this statement and only the
    // summary is kept.
    TCaDeductionHeight().Run(Project, Range, summary);
    kvld::ShowInformation("垂直方向扣减已全部重新计算！\r\n" + summary);
}

void kvld::RunChangedHeightDeduction(TObject* Project)
{
    if (!Project)
        return;
    std::string summary;
    // The summary is needed for the call alone and is dropped.
    TCaDeductionHeight().Run(Project, TCaDeductionHeight::kChangedComponents, summary);
}
