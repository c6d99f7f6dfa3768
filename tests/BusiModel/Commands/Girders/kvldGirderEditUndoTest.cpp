// The girder editing commands started as the board starts them: each execution
// is one undo step, and undo gives back the sheet and its components as they
// were before it (redo as they were after), on both page backends: the
// snapshot backend is the write-fault backend's oracle. A girder the edit
// takes off the sheet leaves with its sheet component and storey components,
// and undo and redo give the project's storey components back with it. The pages are strict,
// so a pick or hit test that wrote into them between transactions would fault
// where it writes.
#include "GirderEditRuns.h"
#include "BusiModel/Commands/RecordedScene.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "support/ElementHolder.h"
#include "support/UndoBackendFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

using kvld::TPageRecorderKind;
using kvld::test::Departure;
using kvld::test::GirderEditRuns;
using kvld::test::TRecordedScene;
using kvld::test::kGirderEdits;
using TParam = std::tuple<TPageRecorderKind, int>;

// The girder scene built in the undo pages on the backend of the parameter.
template <class TParamType>
class TRecordedGirders : public ::testing::WithParamInterface<TParamType>,
                         private TRecordedScene,
                         public GirderEditRuns {
protected:
    explicit TRecordedGirders(TPageRecorderKind Kind) : TRecordedScene(Kind) {}

    // The sheet with its shapes, spans and supports, and the components with
    // their floor instances and labels.
    std::string Model()
    {
        return kvld::test::Written(*FSheet) + kvld::test::Written(*FProject->GetBluePrintComponentList());
    }
    // The sheet components left without a shape on the sheet (their storey
    // components would still be counted).
    std::vector<std::string> Shapeless() { return kvld::test::ShapelessComponents(*FProject); }
    // The sub-components (span sub-components among them) under each floor
    // instance of the placed components, which lie outside the pages.
    std::vector<int> FloorChildren()
    {
        std::vector<int> counts;
        TCaBluePrintComponentList& placed = *FProject->GetBluePrintComponentList();
        for (int i = 0; i < placed.GetCount(); ++i)
            if (auto* host = dynamic_cast<TCaBluePrintComponent*>(placed.EntryAt(i))) {
                std::vector<TCaComponent*> floors;
                host->CollectFloorComponents(floors);
                for (TCaComponent* floor : floors)
                    counts.push_back(floor->GetChildCount());
            }
        return counts;
    }
};

class GirderEditUndo : public TRecordedGirders<TParam> {
protected:
    GirderEditUndo() : TRecordedGirders(std::get<0>(GetParam())) {}
};

class GirderSectionCopies : public TRecordedGirders<TPageRecorderKind> {
protected:
    GirderSectionCopies() : TRecordedGirders(GetParam()) {}
};

// The written model without what a calculation leaves in it: calculated flags
// (CA) and the place where an evaluation failed (EP).
std::string WithoutCalculationState(std::string Text)
{
    for (const std::string_view name : {" CA=\"", " EP=\""})
        for (std::size_t at = Text.find(name); at != std::string::npos; at = Text.find(name, at)) {
            const std::size_t end = Text.find('"', at + name.size());
            Text.erase(at, end == std::string::npos ? std::string::npos : end + 1 - at);
        }
    return Text;
}

TEST_P(GirderEditUndo, OneExecutionIsOneUndoStep)
{
    const GirderEditRuns::TEdit& edit = kGirderEdits[std::get<1>(GetParam())];
    (this->*edit.SetUpGirders)();
    if (edit.Pick)
        (this->*edit.Pick)();
    EndSetUp();
    TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
    const kvld::test::TStrictPages strict;
    const std::string before = Model();
    const int entriesBefore = FProject->GetComponentList()->GetCount();
    const std::vector<int> childrenBefore = FloorChildren();
    (this->*edit.Run)();
    FMediator.SetCurrentCommand(nullptr);
    const std::string after = Model();
    ASSERT_NE(after, before) << "the edit changed nothing";
    const int entriesAfter = FProject->GetComponentList()->GetCount();
    const std::vector<int> childrenAfter = FloorChildren();
    EXPECT_EQ(Shapeless(), std::vector<std::string>{}) << "a girder the edit took off the sheet is still counted";
    EXPECT_FALSE(store.NonUndoable());
    const std::vector<std::string>* captions = store.GetUndoCaptions(1);
    ASSERT_NE(captions, nullptr);
    EXPECT_EQ(captions->size(), 1u);
    ASSERT_EQ(store.Undo(1), 0);
    EXPECT_EQ(Departure(Model(), before), "") << "undo";
    EXPECT_EQ(FProject->GetComponentList()->GetCount(), entriesBefore) << "the floor instances of the project";
    EXPECT_EQ(FloorChildren(), childrenBefore) << "the span sub-components after undo";
    ASSERT_EQ(store.Redo(1), 0);
    EXPECT_EQ(Departure(Model(), after), "") << "redo";
    EXPECT_EQ(FProject->GetComponentList()->GetCount(), entriesAfter) << "the floor instances of the project";
    EXPECT_EQ(FloorChildren(), childrenAfter) << "the span sub-components after redo";
    ASSERT_EQ(store.Undo(1), 0);
    EXPECT_EQ(Departure(Model(), before), "") << "undo after redo";
    EXPECT_EQ(FloorChildren(), childrenBefore) << "the span sub-components after undo after redo";
}

// The commands hand the edit copies of a girder's section children, which
// live outside the pages: a copy must hold everything the original held, the
// drawn shape must find its section in it, and undo must give back the
// originals themselves.
TEST_P(GirderSectionCopies, AreWholeAndUndoGivesBackTheOriginals)
{
    TCaDigitizerShape* shape = Girder(0, 12000);
    SupportAt(6000, {shape});
    auto& component = dynamic_cast<TCaBluePrintComponent&>(*shape->GetPrjComponent());
    component.SetSpanShapeCount(2, false);
    EndSetUp();
    TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
    const std::string before = Model();
    TCaBaseParameterizeShape* section = component.GetParameterizeShape();
    TCaSpanParameterizeShapeList* spans = component.FindSpanShapeList();
    TObject* sectionShape = shape->GetSectionShapeObject();
    ASSERT_NE(sectionShape, nullptr);

    ASSERT_EQ(store.BeginTransaction("copy", 1), 0);
    component.CopySectionsForEdit();
    ASSERT_EQ(store.CommitTransaction(1), 0);
    EXPECT_NE(component.GetParameterizeShape(), section);
    EXPECT_NE(component.FindSpanShapeList(), spans);
    EXPECT_NE(shape->GetSectionShapeObject(), sectionShape);
    EXPECT_EQ(shape->GetPrjComponent(), &component);
    // A copy is calculated again on first use: that aside, it holds what the
    // original held.
    EXPECT_EQ(Departure(WithoutCalculationState(Model()), WithoutCalculationState(before)), "") << "the copies";

    ASSERT_EQ(store.Undo(1), 0);
    EXPECT_EQ(component.GetParameterizeShape(), section);
    EXPECT_EQ(component.FindSpanShapeList(), spans);
    EXPECT_EQ(shape->GetSectionShapeObject(), sectionShape);
    EXPECT_EQ(Departure(Model(), before), "") << "undo";
}

class GirderBreakRecalculation : public TRecordedGirders<TPageRecorderKind> {
protected:
    GirderBreakRecalculation() : TRecordedGirders(GetParam()) {}
    std::vector<TCaDigitizerShape*> GirdersOnTheSheet()
    {
        std::vector<TCaDigitizerShape*> girders = kvld::PlacedShapesOf(*FSheet);
        std::erase_if(girders, [](TCaDigitizerShape* Shape) { return Shape->GetCompSubClass() != "框架梁"; });
        return girders;
    }
    // The summary each storey component of the girders is filed in.
    std::vector<TObject*> FiledGirders()
    {
        std::vector<TObject*> filed;
        for (TCaDigitizerShape* girder : GirdersOnTheSheet())
            if (auto* host = dynamic_cast<TCaBluePrintComponent*>(girder->GetPrjComponent())) {
                std::vector<TCaComponent*> floors;
                host->CollectFloorComponents(floors);
                for (TCaComponent* floor : floors)
                    filed.push_back(floor->GetCompSummaryObj());
            }
        return filed;
    }
};

// A break and the recalculation after it, undone and redone: the redone
// recalculation calculates nothing, so the pieces the redone break gives
// back are filed in the summaries again as they were after it.
TEST_P(GirderBreakRecalculation, TheRedoneRecalculationCountsThePiecesTheRedoneBreakGaveBack)
{
    MakeCalculable();
    AGirderOnASupport();
    // A bill quantity, so that the calculation files the girders in the
    // summaries; the pieces of the break take it over.
    {
        auto& placed = dynamic_cast<TCaBluePrintComponent&>(*GirdersOnTheSheet().front()->GetPrjComponent());
        auto& definition = dynamic_cast<TCaComponentSet&>(*placed.GetComponentSetObj());
        std::vector<TCaComponent*> floors;
        placed.CollectFloorComponents(floors);
        std::vector<TCaCompParamList*> lists{placed.GetParamList(), definition.GetCurrentTemplate()->GetParamList()};
        for (TCaComponent* floor : floors)
            lists.push_back(floor->GetParamList());
        const kvld::TUndoSuspendScope suspended;
        for (TCaCompParamList* params : lists)
            params->AddParam("体积", "体积", etEditBox, pitCommon, ptNumber, kvld::kGroupBillQty, true, "1");
    }
    EndSetUp();
    TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
    const kvld::test::TStrictPages strict;
    BreakItAtTheSupport();
    FMediator.SetCurrentCommand(nullptr);
    ASSERT_EQ(GirdersOnTheSheet().size(), 2u);
    ASSERT_EQ(store.BeginTransaction("重新计算", 1), 0);
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    ASSERT_EQ(store.CommitTransaction(1), 0);
    const std::vector<TObject*> filed = FiledGirders();
    ASSERT_EQ(filed.size(), 2u);
    EXPECT_EQ(std::count(filed.begin(), filed.end(), nullptr), 0) << "the recalculation files both pieces";

    ASSERT_EQ(store.Undo(1), 0);
    ASSERT_EQ(store.Undo(1), 0);
    ASSERT_EQ(GirdersOnTheSheet().size(), 1u);
    ASSERT_EQ(store.Redo(1), 0);
    ASSERT_EQ(store.Redo(1), 0);
    EXPECT_EQ(FiledGirders(), filed);
}

INSTANTIATE_TEST_SUITE_P(Commands, GirderEditUndo,
                         ::testing::Combine(::testing::Values(TPageRecorderKind::WriteFaults,
                                                              TPageRecorderKind::Snapshots),
                                            ::testing::Range(0, static_cast<int>(std::size(kGirderEdits)))),
                         [](const ::testing::TestParamInfo<TParam>& Info) {
                             return std::string(kGirderEdits[std::get<1>(Info.param)].Name) +
                                    (std::get<0>(Info.param) == TPageRecorderKind::WriteFaults ? "_WriteFaults"
                                                                                               : "_Snapshots");
                         });

KVLD_INSTANTIATE_FOR_UNDO_BACKENDS(GirderSectionCopies);
KVLD_INSTANTIATE_FOR_UNDO_BACKENDS(GirderBreakRecalculation);

} // namespace
