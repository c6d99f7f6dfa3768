// A girder's per-floor data (its spans, supports, span offsets and in-situ
// labels) as the girder editing leaves it, kept by the floor entries that the
// sheet's floor map rebuilds: through the project's whole recalculation and
// through save, reopen and another recalculation.
#include "BusiModel/Commands/Girders/unCaMergeGirdersCommand.h"
#include "BusiModel/Commands/Girders/unCaMoveGirderUpHoldSeatCommand.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "GirderEditRuns.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using kvld::test::GirderEditRuns;
using kvld::test::kGirderEdits;

// What floor "1" of a girder keeps.
struct TFloorData {
    std::vector<std::pair<double, double>> Ends; // span start and end X
    std::vector<double> Offsets;                 // each span's offset
    std::vector<double> Supports;                // each support's X
    std::vector<std::string> Labels;             // in-situ labels' span numbers
    bool operator==(const TFloorData&) const = default;
};

std::ostream& operator<<(std::ostream& Out, const TFloorData& Data)
{
    Out << "spans";
    for (const auto& [a, b] : Data.Ends)
        Out << " " << a << "-" << b;
    Out << " offsets";
    for (double v : Data.Offsets)
        Out << " " << v;
    Out << " supports";
    for (double v : Data.Supports)
        Out << " " << v;
    Out << " labels";
    for (const std::string& v : Data.Labels)
        Out << " " << v;
    return Out;
}

TFloorData FloorDataOf(TCaDigitizerShape& Girder)
{
    TFloorData data;
    TCaFloorMultiPolygonItem* item = Girder.GetFloorMultiPolygonList()->FindByFloor("1");
    if (!item)
        return data;
    TCaPrjCompSpanList* spans = item->GetSpanList();
    for (int i = 0; i < spans->GetCount(); ++i) {
        TCaPrjCompSpan* span = spans->GetSpan(i);
        data.Ends.emplace_back(span->GetStartPoint()->GetX(), span->GetEndPoint()->GetX());
        data.Offsets.push_back(span->GetSpanOffSetValue());
    }
    TCaUpHoldSeatList* supports = item->GetUpHoldList();
    for (int i = 0; i < supports->GetCount(); ++i)
        data.Supports.push_back(supports->GetSeat(i)->GetPoint()->GetX());
    auto& component = dynamic_cast<TCaBluePrintComponent&>(*Girder.GetPrjComponent());
    TCaGirderLableList* labels = component.GetFloorComponent(0)->GetGirderLableList();
    for (int i = 0; labels && i < labels->GetCount(); ++i)
        if (labels->GetLable(i)->GetIsIn_SituLabel())
            data.Labels.push_back(labels->GetLable(i)->GetSpanNo());
    return data;
}

// The girders (two-point line areas) of the project's first sheet, in order.
std::vector<TCaDigitizerShape*> GirdersOf(TCaProject& Project)
{
    std::vector<TCaDigitizerShape*> girders;
    TCaBluePrint* sheet = Project.GetBluePrintList()->EntryAt(0);
    for (int i = 0; i < sheet->GetShapeList()->GetCount(); ++i)
        if (auto* shape = dynamic_cast<TCaDigitizerShape*>(sheet->GetShapeList()->GetItem(i));
            shape && shape->GetCompSubClass() == "框架梁")
            girders.push_back(shape);
    return girders;
}

std::vector<TFloorData> FloorDataOf(const std::vector<TCaDigitizerShape*>& Girders)
{
    std::vector<TFloorData> data;
    for (TCaDigitizerShape* girder : Girders)
        data.push_back(FloorDataOf(*girder));
    return data;
}

class GirderFloorData : public GirderEditRuns {
protected:
    void SetUp() override
    {
        GirderEditRuns::SetUp();
        MakeCalculable();
    }

    // The girder's floor data after the edit equals Expected, after the
    // project's recalculation too, after save and reopen, and after the
    // reopened project's recalculation.
    void ExpectKeptThrough(TCaDigitizerShape& Girder, const TFloorData& Expected)
    {
        ASSERT_EQ(GirdersOf(*FProject), std::vector<TCaDigitizerShape*>{&Girder});
        ExpectAllKeptThrough({Expected});
    }
    // Likewise for every girder of the sheet, in the sheet's order.
    void ExpectAllKeptThrough(const std::vector<TFloorData>& Expected)
    {
        ASSERT_EQ(FloorDataOf(GirdersOf(*FProject)), Expected) << "as edited";
        EXPECT_EQ(FProject->RecalculateAll(), 0);
        ASSERT_EQ(FloorDataOf(GirdersOf(*FProject)), Expected) << "after the recalculation";

        kvld::test::TTempFolder folder;
        TCaDocument& document = *kvld::AppContext()->GetDocument();
        document.SetFolder(folder.Path().string());
        int result = -1;
        document.Save(result);
        ASSERT_EQ(result, 0);
        TCaDocument reopened;
        reopened.LoadFromFile(document.GetMainFilePath(), result);
        ASSERT_EQ(result, 0);
        // Opening reads the rules of the project's folder, which has none.
        MakeCalculable();
        EXPECT_EQ(FloorDataOf(GirdersOf(*reopened.GetProject())), Expected) << "after reopening";
        EXPECT_EQ(reopened.GetProject()->RecalculateAll(), 0);
        EXPECT_EQ(FloorDataOf(GirdersOf(*reopened.GetProject())), Expected)
            << "after the reopened project's recalculation";
    }
};

TEST_F(GirderFloorData, SpansBrokenAtASupportAndAnOffsetSpanSurvive)
{
    TCaDigitizerShape* girder = Girder(0, 12000);
    SupportAt(6000, {girder});
    // The recalculation gives the spans their labels.
    ASSERT_EQ(FProject->RecalculateAll(), 0);
    // Reading a span's width re-centres it on the section's width, as the
    // calculation does; the second span is then moved off its centre.
    TCaPrjCompSpanList* spans = girder->GetCurrentFloorSpanList();
    spans->GetSpan(0)->GetLineWidth();
    TCaPrjCompSpan* second = spans->GetSpan(1);
    const double centred = second->GetLineWidth() / 2;
    second->SetSpanOffSetValue(centred + 50);
    const TFloorData edited = FloorDataOf(*girder);
    ASSERT_EQ(edited.Ends, (std::vector<std::pair<double, double>>{{0, 6000}, {6000, 12000}}));
    ASSERT_EQ(edited.Offsets.back(), centred + 50);
    ExpectKeptThrough(*girder, edited);
}

TEST_F(GirderFloorData, MergedGirdersKeepTheirSpansApartAtTheJoint)
{
    TCaDigitizerShape* first = Girder(0, 6000);
    TCaDigitizerShape* second = Girder(6000, 12000);
    SupportAt(6000, {first, second});
    // A parameter only the second girder's floor instance has goes with its span.
    TCaCompParamList& carried =
        *dynamic_cast<TCaBluePrintComponent&>(*second->GetPrjComponent()).GetFloorComponent(0)->GetParamList();
    {
        kvld::TUndoSuspendScope suspended;
        carried.AddParam("跨标记", "跨标记", etEditBox, pitInput, ptText, "", false, "B2");
    }
    TCaMergeGirdersCommand& command = StartOnMediator<TCaMergeGirdersCommand>();
    for (double x : {3000.0, 9000.0}) {
        command.MouseDown(TCaMouseButton::Left, 0, 1, 1, ImageOf(x, 0));
        command.MouseUp(TCaMouseButton::Left, 0, 1, 1, ImageOf(x, 0));
        command.MouseDown(TCaMouseButton::Right, 0, 9, 9, {});
        command.MouseUp(TCaMouseButton::Right, 0, 9, 9, {});
    }
    ASSERT_EQ(LastMessage(), "合并成功！");
    const TFloorData merged = FloorDataOf(*first);
    ASSERT_EQ(merged.Ends, (std::vector<std::pair<double, double>>{{0, 6000}, {6000, 12000}}));
    ASSERT_EQ(merged.Labels, (std::vector<std::string>{"1", "2"}));
    // One span sub-component per span, the carried one with its parameters.
    TCaComponent& floor = *dynamic_cast<TCaBluePrintComponent&>(*first->GetPrjComponent()).GetFloorComponent(0);
    const auto expectSubs = [&](const char* When) {
        ASSERT_EQ(floor.GetChildCount(), 2) << When;
        EXPECT_EQ(floor.GetChild(0)->GetParamList()->FindParamByCode("跨标记"), nullptr) << When;
        TCaCompParam* mark = floor.GetChild(1)->GetParamList()->FindParamByCode("跨标记");
        ASSERT_NE(mark, nullptr) << When;
        EXPECT_EQ(mark->GetParamExpr(), "B2") << When;
        TCaPrjCompSpanList& spans = *first->GetFloorMultiPolygonList()->FindByFloor("1")->GetSpanList();
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(spans.GetSpan(i)->GetCompID(), floor.GetChild(i)->GetID()) << When << " " << i;
    };
    expectSubs("merged");
    ExpectKeptThrough(*first, merged);
    expectSubs("recalculated");
}

TEST_F(GirderFloorData, AMovedSupportStaysWhereItWasMoved)
{
    TCaDigitizerShape* girder = Girder(0, 12000);
    TCaDigitizerShape* pillar = SupportAt(6000, {girder});
    TCaUpHoldSeat& support = *girder->GetFloorMultiPolygonList()->FindByFloor("1")->GetUpHoldList()->GetSeat(0);
    support.SetShapeIDPath(pillar->GetIDPath());
    FMediator.SetCurrentShape(girder);
    TCaMoveGirderUpHoldSeatCommand& command = StartOnMediator<TCaMoveGirderUpHoldSeatCommand>();
    command.HoverAt({5850, 0});
    ASSERT_TRUE(command.GetChosenCandidate());
    command.MouseDown(TCaMouseButton::Left, 0, 0, 0, {});
    const TFloorData moved = FloorDataOf(*girder);
    ASSERT_EQ(moved.Supports, std::vector<double>{5800});
    ExpectKeptThrough(*girder, moved);
}

TEST_F(GirderFloorData, AGirderDrawnOnTheBoardIsBrokenAtItsPillarsByOneRecalculation)
{
    for (double x : {0.0, 6000.0, 12000.0})
        SupportAt(x, {});
    TCaDigitizerShape* girder = DrawnGirder(0, 12000);
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    const TFloorData drawn = FloorDataOf(*girder);
    ASSERT_EQ(drawn.Ends, (std::vector<std::pair<double, double>>{{0, 6000}, {6000, 12000}}));
    ASSERT_EQ(drawn.Supports, (std::vector<double>{0, 6000, 12000}));
    // Each span's polygons carry the span sub-component they measure.
    auto& component = dynamic_cast<TCaBluePrintComponent&>(*girder->GetPrjComponent());
    TCaComponent& floor = *component.GetFloorComponent(0);
    ASSERT_EQ(floor.GetChildCount(), 2);
    TCaMultiPolygonList& polygons = *girder->GetFloorMultiPolygonList()->FindByFloor("1")->GetMPList();
    ASSERT_EQ(polygons.GetCount(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(polygons.GetPolygon(i)->GetCompID(), floor.GetChild(i)->GetID()) << i;
    ExpectKeptThrough(*girder, drawn);
}

TEST_F(GirderFloorData, EachPieceOfABrokenGirderHasItsSpanAndSupport)
{
    AGirderOnASupport();
    BreakItAtTheSupport();
    FMediator.SetCurrentCommand(nullptr);
    TFloorData first;
    first.Ends = {{0, 6000}};
    first.Supports = {6000};
    TFloorData second = first;
    second.Ends = {{6000, 12000}};
    const std::vector<TFloorData> pieces = FloorDataOf(GirdersOf(*FProject));
    ASSERT_EQ(pieces.size(), 2u);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i].Ends, (i == 0 ? first : second).Ends) << i;
        EXPECT_EQ(pieces[i].Supports, first.Supports) << i;
    }
    ExpectAllKeptThrough(pieces);
}

// Each girder editing command run as the board runs it: what it leaves on the
// girders' floor entries is what recalculation and reopening keep.
class GirderEditFloorData : public GirderFloorData, public ::testing::WithParamInterface<int> {};

TEST_P(GirderEditFloorData, WhatTheCommandLeavesIsKept)
{
    const GirderEditRuns::TEdit& edit = kGirderEdits[GetParam()];
    (this->*edit.SetUpGirders)();
    (this->*edit.Run)();
    FMediator.SetCurrentCommand(nullptr);
    const std::vector<TFloorData> after = FloorDataOf(GirdersOf(*FProject));
    ASSERT_FALSE(after.empty());
    for (const TFloorData& girder : after)
        EXPECT_FALSE(girder.Ends.empty()) << girder;
    ExpectAllKeptThrough(after);
}

INSTANTIATE_TEST_SUITE_P(Commands, GirderEditFloorData,
                         ::testing::Range(0, static_cast<int>(std::size(kGirderEdits))),
                         [](const ::testing::TestParamInfo<int>& Info) { return kGirderEdits[Info.param].Name; });

} // namespace
