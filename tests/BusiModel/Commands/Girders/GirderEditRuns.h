#pragma once
// The girder editing commands that change a drawn girder (merge, break, span
// offset, same-name labels, alignment to a pillar edge, support move), each with the girders
// it needs and a run of the command as the board starts and drives it.
#include "BusiModel/Commands/Girders/unCaSpanOffSetDialogIntf.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "GirderEditingScene.h"

#include <memory>
#include <string>

namespace kvld::test {

class GirderEditRuns : public GirderEditingScene {
public:
    // One command: the girders it acts on, then its run; Pick, when given,
    // makes the picks of the run and is cancelled before anything is changed
    // (what the picks read is then evaluated as the run reads it).
    struct TEdit {
        const char* Name;
        void (GirderEditRuns::*SetUpGirders)();
        void (GirderEditRuns::*Run)();
        void (GirderEditRuns::*Pick)() = nullptr;
    };

    void TwoGirdersOnALine()
    {
        TCaDigitizerShape* first = Girder(0, 6000);
        SupportAt(6000, {first, Girder(6000, 12000)});
    }
    void MergeThem()
    {
        TCaBaseCommand& command = Current(FManager.StartMergeGirders());
        for (double x : {3000.0, 9000.0}) {
            Click(command, TCaMouseButton::Left, x, 0);
            Click(command, TCaMouseButton::Right, 0, 0);
        }
    }

    void AGirderOnASupport()
    {
        TCaDigitizerShape* girder = Girder(0, 12000);
        SupportAt(6000, {girder});
        auto& component = dynamic_cast<TCaBluePrintComponent&>(*girder->GetPrjComponent());
        FProject->GetComponentSetList()->SetCurrentComponentSet(component.GetComponentSetObj());
        FMediator.SetCurrentShape(girder);
    }
    void BreakItAtTheSupport()
    {
        TCaBaseCommand& command = Current(FManager.StartBreakGirder());
        Click(command, TCaMouseButton::Left, 6000, 60);
        Click(command, TCaMouseButton::Right, 3000, 0);
    }
    void AGirderOnAPillar()
    {
        TCaDigitizerShape* girder = Girder(0, 12000);
        TCaDigitizerShape* pillar = SupportAt(6000, {girder});
        // The pillar has no floor entry here: the support is given its host by hand.
        girder->GetFloorMultiPolygonList()->GetCurrentItem()->GetUpHoldList()->GetSeat(0)->SetShapeIDPath(
            pillar->GetIDPath());
        FMediator.SetCurrentShape(girder);
    }
    void MoveTheSupportToThePillarsFace()
    {
        using M = TCaDisposeCommandManager;
        TCaBaseCommand& command = Current(FManager.Start(
            {"TCaMoveGirderUpHoldSeatCommand", M::kNeedSheet | M::kNeedDrawing, false, M::TProfile::Transaction}));
        command.MouseMove(0, 0, 0, ImageOf(5850, 0));
        command.MouseDown(TCaMouseButton::Left, 0, 0, 0, ImageOf(5850, 0));
    }
    void OffsetTheSecondSpan() { ClickTheSecondSpan(true); }
    void PickTheSecondSpanAndCancel()
    {
        ClickTheSecondSpan(false);
        FMediator.SetCurrentCommand(nullptr);
    }

    void TwoLabelledGirdersOfOneName()
    {
        Label(*Girder(0, 6000), "KL1", "src");
        Label(*Girder(8000, 14000), "KL1", "dst");
    }
    void ApplyTheFirstsLabels()
    {
        TCaBaseCommand& command = Current(FManager.StartDisposeCommand("TCaApplyInfoBySameNameGirderCommand", false));
        Click(command, TCaMouseButton::Left, 3000, 0);
    }

    void AGirderBesideAPillar()
    {
        Girder(0, 6000);
        DrawArea("柱", "矩形柱", {{2800, 300}, {3200, 300}, {3200, 700}, {2800, 700}});
    }
    void AlignItToThePillar()
    {
        TCaBaseCommand& command = Current(FManager.StartAlignBySingleSide());
        // The pillar's lower edge, then the girder's upper edge.
        command.MouseDown(TCaMouseButton::Left, 0, 0, 0, ImageOf(3000, 320));
        command.MouseDown(TCaMouseButton::Left, 0, 0, 0, ImageOf(1000, 90));
    }

private:
    // A view whose span offset box answers 0, or is cancelled.
    struct TOffsetView : TRecordingImageForm, ICaSpanOffSetDialog {
        explicit TOffsetView(bool Answer) : FAnswer(Answer) {}
        bool AskSpanOffSet(double& Value, double, int) override
        {
            Value = 0;
            return FAnswer;
        }
        bool FAnswer;
    };

    void ClickTheSecondSpan(bool Answer)
    {
        using M = TCaDisposeCommandManager;
        TCaBaseCommand& command = Current(
            FManager.Start({"TCaSpanOffSetCommand", M::kNeedSheet | M::kNeedDrawing, false, M::TProfile::Transaction}));
        command.SetImageForm(std::make_shared<TOffsetView>(Answer));
        command.MouseDown(TCaMouseButton::Left, 0, 0, 0, ImageOf(9000, 0));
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
    // The girder's definition named Name, with a collective label and one span
    // label whose texts carry the tag.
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
};

inline constexpr GirderEditRuns::TEdit kGirderEdits[] = {
    {"Merge", &GirderEditRuns::TwoGirdersOnALine, &GirderEditRuns::MergeThem},
    {"Break", &GirderEditRuns::AGirderOnASupport, &GirderEditRuns::BreakItAtTheSupport},
    {"SpanOffset", &GirderEditRuns::AGirderOnASupport, &GirderEditRuns::OffsetTheSecondSpan,
     &GirderEditRuns::PickTheSecondSpanAndCancel},
    {"SameName", &GirderEditRuns::TwoLabelledGirdersOfOneName, &GirderEditRuns::ApplyTheFirstsLabels},
    {"Align", &GirderEditRuns::AGirderBesideAPillar, &GirderEditRuns::AlignItToThePillar},
    {"SupportMove", &GirderEditRuns::AGirderOnAPillar, &GirderEditRuns::MoveTheSupportToThePillarsFace},
};

} // namespace kvld::test
