// The girder editing commands started as the board starts them: each execution
// is one undo step, and undo gives back the sheet and its components as they
// were before it (redo as they were after), on both page backends: the
// snapshot backend is the write-fault backend's oracle.
#include "BusiModel/Commands/unCaAlignBySingleSideCommand.h"
#include "BusiModel/Commands/unCaApplyInfoBySameNameGirderCommand.h"
#include "BusiModel/Commands/unCaBreakGirderCommand.h"
#include "BusiModel/Commands/unCaMergeGirdersCommand.h"
#include "BusiModel/Commands/unCaSpanOffSetCommand.h"
#include "BusiModel/Commands/unCaSpanOffSetDialogIntf.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "GirderEditingScene.h"
#include "support/ElementHolder.h"
#include "support/UndoBackendFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using kvld::TPageRecorderKind;

// Asks the scene to be built in the undo pages before it is made.
struct TRecordedScene {
    explicit TRecordedScene(TPageRecorderKind Kind) { kvld::test::SlabCommandScene::RecordOn = Kind; }
};

// A view whose span offset box answers 0.
struct TOffsetView : TRecordingImageForm, ICaSpanOffSetDialog {
    bool AskSpanOffSet(double& Value, double, int) override
    {
        Value = 0;
        return true;
    }
};

class GirderEditUndo : public ::testing::WithParamInterface<TPageRecorderKind>,
                       private TRecordedScene,
                       public kvld::test::GirderEditingScene {
protected:
    GirderEditUndo() : TRecordedScene(GetParam()) {}

    // The sheet with its shapes, spans and supports, and the components with
    // their floor instances and labels.
    std::string Model()
    {
        return kvld::test::Written(*FSheet) + kvld::test::Written(*FProject->GetBluePrintComponentList());
    }
    void Click(TCaBaseCommand& Command, TCaMouseButton Button, double X, double Y)
    {
        Command.MouseDown(Button, 0, 3, 3, ImageOf(X, Y));
        Command.MouseUp(Button, 0, 3, 3, ImageOf(X, Y));
    }
    // The command the manager made current, with the recording view.
    TCaBaseCommand& Current(bool Started)
    {
        EXPECT_TRUE(Started);
        TCaBaseCommand& command = *FMediator.GetCurrentCommand();
        command.SetImageForm(FView);
        return command;
    }
    // A collective label and one span label whose texts carry the tag.
    static void Label(TCaDigitizerShape& Girder, const std::string& Name, const std::string& Tag)
    {
        auto& component = dynamic_cast<TCaBluePrintComponent&>(*Girder.GetPrjComponent());
        component.GetTemplate()->SetName(Name);
        TCaGirderLableList* labels = component.GetFloorComponent(0)->GetGirderLableList();
        ASSERT_NE(labels, nullptr);
        for (int i = 0; i < 2; ++i) {
            auto* label = kvld::NewObject<TCaGirderLable>();
            label->SetOwner(labels);
            label->SetIsIn_SituLabel(i > 0);
            label->SetSpanNo(i > 0 ? "1" : "");
            label->SetDownSteel(Tag + "-down" + std::to_string(i));
            labels->Add(label);
        }
    }
    // Edit changes the model as one undo step; undo gives back the model
    // before it and redo the model after it.
    template <class F> void ExpectOneUndoStep(F Edit)
    {
        EndSetUp();
        TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
        // Picking selects and hit-tests mark outside the commands'
        // transactions, as the optimised program lets them (the scene's
        // context and its store are the test's own).
        store.SetStrictPages(false);
        const std::string before = Model();
        Edit();
        FMediator.SetCurrentCommand(nullptr);
        const std::string after = Model();
        ASSERT_NE(after, before) << "the edit changed nothing";
        EXPECT_FALSE(store.NonUndoable());
        const std::vector<std::string>* captions = store.GetUndoCaptions(1);
        ASSERT_NE(captions, nullptr);
        EXPECT_EQ(captions->size(), 1u);
        ASSERT_EQ(store.Undo(1), 0);
        EXPECT_EQ(Model(), before) << "undo";
        ASSERT_EQ(store.Redo(1), 0);
        EXPECT_EQ(Model(), after) << "redo";
    }
};

} // namespace

TEST_P(GirderEditUndo, MergingTwoGirders)
{
    Girder(0, 6000);
    Girder(6000, 12000);
    ExpectOneUndoStep([this] {
        TCaBaseCommand& command = Current(FManager.StartMergeGirders());
        for (double x : {3000.0, 9000.0}) {
            Click(command, TCaMouseButton::Left, x, 0);
            Click(command, TCaMouseButton::Right, 0, 0);
        }
    });
}

TEST_P(GirderEditUndo, BreakingAGirderAtASupport)
{
    TCaDigitizerShape* girder = Girder(0, 12000);
    SupportAt(6000, {girder});
    auto& component = dynamic_cast<TCaBluePrintComponent&>(*girder->GetPrjComponent());
    FProject->GetComponentSetList()->SetCurrentComponentSet(component.GetComponentSetObj());
    FMediator.SetCurrentShape(girder);
    ExpectOneUndoStep([this] {
        TCaBaseCommand& command = Current(FManager.StartBreakGirder());
        Click(command, TCaMouseButton::Left, 6000, 60);
        Click(command, TCaMouseButton::Right, 3000, 0);
    });
}

TEST_P(GirderEditUndo, OffsettingASpan)
{
    SupportAt(6000, {Girder(0, 12000)});
    ExpectOneUndoStep([this] {
        using M = TCaDisposeCommandManager;
        TCaBaseCommand& command =
            Current(FManager.Start({"TCaSpanOffSetCommand", M::kNeedSheet | M::kNeedDrawing, false,
                                    M::TProfile::Transaction}));
        command.SetImageForm(std::make_shared<TOffsetView>());
        command.MouseDown(TCaMouseButton::Left, 0, 0, 0, ImageOf(9000, 0));
    });
}

TEST_P(GirderEditUndo, ApplyingTheLabelsOfAGirderToTheSameNamedOnes)
{
    Label(*Girder(0, 6000), "KL1", "src");
    Label(*Beam({{0, 2000}, {6000, 2000}}), "KL1", "dst");
    ExpectOneUndoStep([this] {
        TCaBaseCommand& command = Current(FManager.StartDisposeCommand("TCaApplyInfoBySameNameGirderCommand", false));
        Click(command, TCaMouseButton::Left, 3000, 0);
    });
}

TEST_P(GirderEditUndo, AligningAGirderEdgeToAPillarEdge)
{
    Girder(0, 6000);
    DrawArea("柱", "矩形柱", {{2800, 300}, {3200, 300}, {3200, 700}, {2800, 700}});
    ExpectOneUndoStep([this] {
        TCaBaseCommand& command = Current(FManager.StartAlignBySingleSide());
        command.MouseDown(TCaMouseButton::Left, 0, 0, 0, ImageOf(3000, 320));
        command.MouseDown(TCaMouseButton::Left, 0, 0, 0, ImageOf(1000, 90));
    });
}

KVLD_INSTANTIATE_FOR_UNDO_BACKENDS(GirderEditUndo);
