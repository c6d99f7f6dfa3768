// The quantities of the selected shapes: the project components behind
// their sheet components are summarised for the subtotal view, and the
// summaries are let go when the window closes.
#include "Forms/Summaries/kvldCustomShowSubtotal.h"

#include "BusiModel/Commands/PlanView/PlanMediatorScene.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"

#include <gtest/gtest.h>

namespace {

// Keeps what the window passes on. Shown starts at -1 so that a view never called differs from one
// called with an empty list.
class TRecordingSubtotalView : public kvld::ICompSubtotalView {
public:
    void ShowSummaries(TCaCompSummaryList& Summaries, TCaProject& Project) override
    {
        Shown = Summaries.GetCount();
        ShownProject = &Project;
    }
    void Reset() override { ++Resets; }
    int Shown = -1;
    TCaProject* ShownProject = nullptr;
    int Resets = 0;
};

// FView is declared first because FWindow is built with it.
class CustomShowSubtotal : public kvld::test::PlanMediatorScene {
protected:
    TRecordingSubtotalView FView;
    kvld::TCustomShowSubtotal FWindow{FView};
};

TEST_F(CustomShowSubtotal, TheShapesComponentsAreSummarisedForTheView)
{
    // Without a project and shapes the view is left alone, not shown an empty list.
    FWindow.ShowShapes(nullptr, {});
    EXPECT_EQ(FView.Shown, -1);

    TCaComponentSet* slab = AddDefinition("B-1", "板", "现浇板");
    TCaDigitizerShape* shape = AddShape(slab, 0, 0, 100, 100);
    auto* component = dynamic_cast<TCaBluePrintComponent*>(FProject.FindByIDPath(shape->GetComponentIdPath()));
    ASSERT_NE(component, nullptr);
    TCaImageMediator mediator;
    mediator.CreateFloorComponents(&FProject, FSheet, component);
    ASSERT_FALSE(component->GetFloorComponents().empty());
    // Each floor component gets a bill quantity of 1, so that the summary has something to
    // collect. The index returned by AddParam is what Items needs to reach the new parameter.
    for (TCaComponent* floor : component->GetFloorComponents()) {
        kvld::TUndoSuspendScope suspended;
        TCaCompParamList& params = *floor->GetParamList();
        params.Items(params.AddParam("面积", "面积", etEditBox, pitInput, ptText, "", false, "1"))
            ->SetGroup(kvld::kGroupBillQty);
        // The component's own summary in the project stays its own.
        floor->SetCompSummaryIDPath("summary");
    }

    TCaDigitizerShape* loose = AddShape(nullptr, 200, 0, 300, 100);
    // A shape without a component and a null entry are passed over without stopping the one that
    // counts.
    FWindow.ShowShapes(&FProject, {shape, loose, nullptr});
    EXPECT_GT(FView.Shown, 0);
    EXPECT_EQ(FView.ShownProject, &FProject);
    EXPECT_EQ(FWindow.GetSummaries().GetOwner(), &FProject);

    for (TCaComponent* floor : component->GetFloorComponents())
        EXPECT_EQ(floor->GetCompSummaryIDPath(), "summary");

    // Closing detaches the summaries from the project and empties them, but does not reset the
    // view: the single reset counted below comes from ResetView.
    FWindow.FormClose();
    EXPECT_EQ(FWindow.GetSummaries().GetOwner(), nullptr);
    EXPECT_EQ(FWindow.GetSummaries().GetCount(), 0);
    FWindow.ResetView();
    EXPECT_EQ(FView.Resets, 1);
}

} // namespace
