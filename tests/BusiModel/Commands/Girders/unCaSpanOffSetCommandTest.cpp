// Offsetting one span of a girder: which girders may be offset, the span under
// the click, and the offset typed in the box.
#include "BusiModel/Commands/Girders/unCaSpanOffSetCommand.h"

#include "BusiModel/Commands/Girders/unCaSpanOffSetDialogIntf.h"
#include "GirderEditingScene.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using kvld::test::GirderEditingScene;

// A view whose offset box answers with Answer (or is cancelled).
struct TOffsetView : TRecordingImageForm, ICaSpanOffSetDialog {
    bool AskSpanOffSet(double& Value, double Maximum, int) override
    {
        Offered = Value;
        Largest = Maximum;
        if (!Accept)
            return false;
        Value = Answer;
        return true;
    }
    bool Accept = true;
    double Answer = 0;
    double Offered = -1;
    double Largest = -1;
};

class SpanOffSetCommand : public GirderEditingScene {
protected:
    TCaSpanOffSetCommand& Start()
    {
        TCaSpanOffSetCommand& command = StartOnMediator<TCaSpanOffSetCommand>();
        command.SetImageForm(FOffsetView);
        return command;
    }
    void Click(TCaSpanOffSetCommand& Command, double X, double Y)
    {
        Command.MouseDown(TCaMouseButton::Left, 0, 0, 0, ImageOf(X, Y));
    }

    std::shared_ptr<TOffsetView> FOffsetView = std::make_shared<TOffsetView>();
};

TEST_F(SpanOffSetCommand, TheClickedSpanTakesTheTypedOffset)
{
    TCaDigitizerShape* girder = Girder(0, 12000);
    SupportAt(6000, {girder});
    ASSERT_EQ(SpanEnds(*girder).size(), 2u);
    EXPECT_TRUE(TCaSpanOffSetCommand::IsOffsettable(*girder));
    TCaPrjCompSpan* second = girder->GetCurrentFloorSpanList()->GetSpan(1);
    // Reading the width re-centres a span whose width changed (here to the section's b).
    const double width = second->GetLineWidth();
    const double before = second->GetSpanOffSetValue();
    EXPECT_DOUBLE_EQ(before, width / 2);
    TCaSpanOffSetCommand& command = Start();

    // A cancelled box changes nothing.
    FOffsetView->Accept = false;
    Click(command, 9000, 0);
    EXPECT_EQ(command.GetSpan(), second);
    EXPECT_DOUBLE_EQ(FOffsetView->Offered, before);
    EXPECT_DOUBLE_EQ(FOffsetView->Largest, width);
    EXPECT_DOUBLE_EQ(second->GetSpanOffSetValue(), before);
    auto& component = dynamic_cast<TCaBluePrintComponent&>(*girder->GetPrjComponent());
    EXPECT_FALSE(component.GetISOS());

    // The project's recalculation after the offset rebuilds the floor entries
    // from the sheet's floor map, so the offset is watched through the flag.
    FOffsetView->Accept = true;
    FOffsetView->Answer = 0;
    Click(command, 9000, 0);
    EXPECT_TRUE(component.GetISOS());
    EXPECT_NE(command.GetState(), 3) << "stays active after an offset";
}

TEST_F(SpanOffSetCommand, SingleSpanGirdersAndFoundationBeamsCannotBeOffset)
{
    TCaDigitizerShape* single = Girder(0, 6000);
    TCaDigitizerShape* foundation = Girder(20000, 32000, "基础梁");
    SupportAt(26000, {foundation});
    EXPECT_FALSE(TCaSpanOffSetCommand::IsOffsettable(*single));
    EXPECT_FALSE(TCaSpanOffSetCommand::IsOffsettable(*foundation));
    TCaSpanOffSetCommand& command = Start();
    Click(command, 3000, 0);
    EXPECT_EQ(LastMessage(), "请选中梁跨进行偏移");
    EXPECT_FALSE(single->GetSelected());
    Click(command, 29000, 0);
    EXPECT_EQ(LastMessage(), "请选中梁跨进行偏移");
    EXPECT_DOUBLE_EQ(FOffsetView->Offered, -1) << "no box opened";
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "左键选中单跨梁进行偏移/右键结束");
    command.MouseUp(TCaMouseButton::Right, 0, 0, 0, {});
    EXPECT_EQ(command.GetState(), 3);
}

} // namespace
