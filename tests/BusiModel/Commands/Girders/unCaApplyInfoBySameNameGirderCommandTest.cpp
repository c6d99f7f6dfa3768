// Applying a girder's labels to the girders of the same name: which girders
// take them, what each span label keeps, and the command's pick and dialog.
#include "BusiModel/Commands/Girders/unCaApplyInfoBySameNameGirderCommand.h"

#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "GirderEditingScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using kvld::test::GirderEditingScene;

// Checks how the labels of one girder are copied to others of the same name and sub class, first
// through the static ApplyLabels and then through the whole command with its pick and dialog.
// Tests draw girders with Girder(), which remembers each one, and then call Recalculate(), which
// creates the labels and writes tagged texts into them. That order is needed, because Label()
// reads labels that exist only after the recalculation. The tags then show which girder a text
// came from.
class ApplyInfoBySameNameGirderCommand : public GirderEditingScene {
protected:
    void SetUp() override
    {
        GirderEditingScene::SetUp();
        MakeCalculable();
    }
    // A girder from x = 0 to 6000 along y = Y named Name, on a pillar at each
    // end and one between each two of its Spans spans (at least one span).
    TCaDigitizerShape* Girder(double Y, const std::string& Name, int Spans, const std::string& Tag,
                              std::string_view SubClass = "框架梁")
    {
        // The qualified name is needed: this method hides the base class's Girder, so a plain call
        // would find only this one.
        TCaDigitizerShape* shape =
            GirderEditingScene::Girder(0, 6000, SubClass, "TCaRectangleGirderParameterizeShape", Y);
        Component(*shape).GetTemplate()->SetName(Name);
        // A girder of 0 spans is still built with one, so that it can be calculated; the 0 is
        // remembered for Recalculate. The loop sets one pillar more than there are spans: 3 spans
        // give pillars at 0, 2000, 4000 and 6000.
        const int spans = std::max(Spans, 1);
        for (int i = 0; i <= spans; ++i)
            SupportAt(6000.0 * i / spans, {shape}, Y);
        FTagged.push_back({shape, Spans, Tag});
        return shape;
    }
    // "重新计算" gives each girder a collective label and one per span; then
    // their texts carry the girder's tag (a girder of no spans loses them).
    void Recalculate()
    {
        ASSERT_EQ(FProject->RecalculateAll(), 0);
        for (const TTagged& tagged : FTagged) {
            TCaGirderLableList* labels = Component(*tagged.Shape).GetFloorComponent(0)->GetGirderLableList();
            ASSERT_NE(labels, nullptr);
            // Index 0 is the collective label and index i belongs to span i, so a girder of two
            // spans has three labels.
            ASSERT_EQ(labels->GetCount(), std::max(tagged.Spans, 1) + 1) << tagged.Tag;
            // With the list emptied, the loop below has nothing to tag, and the girder stays
            // without labels.
            if (tagged.Spans == 0)
                labels->Clear();
            for (int i = 0; i < labels->GetCount(); ++i) {
                TCaGirderLable* label = labels->GetLable(i);
                EXPECT_EQ(label->GetIsIn_SituLabel(), i > 0);
                EXPECT_EQ(label->GetSpanNo(), i > 0 ? std::to_string(i) : std::string("集中"));
                // Each text names girder, field and index, as in "src-down2", so a check tells a
                // copied value from a kept one.
                label->SetDisplayName(tagged.Tag + "-name" + std::to_string(i));
                label->SetDownSteel(tagged.Tag + "-down" + std::to_string(i));
                label->SetAdditionalHoopSteel(tagged.Tag + "-hoop" + std::to_string(i));
            }
        }
    }
    static TCaBluePrintComponent& Component(TCaDigitizerShape& Shape)
    {
        // A cast to a reference throws on a component of another type, so a wrong shape fails the
        // test at once instead of yielding null.
        return dynamic_cast<TCaBluePrintComponent&>(*Shape.GetPrjComponent());
    }
    static TCaGirderLable& Label(TCaDigitizerShape& Shape, int Index)
    {
        return *Component(Shape).GetFloorComponent(0)->GetGirderLableList()->GetLable(Index);
    }
    TCaApplyInfoBySameNameGirderCommand& Start() { return StartOnMediator<TCaApplyInfoBySameNameGirderCommand>(); }
    void Click(TCaBaseCommand& Command, double X, double Y, TCaMouseButton Button = TCaMouseButton::Left)
    {
        Command.MouseDown(Button, 0, 5, 5, ImageOf(X, Y));
        Command.MouseUp(Button, 0, 5, 5, ImageOf(X, Y));
    }

private:
    // Spans holds the number asked for, which may be 0, and not the number built.
    struct TTagged {
        TCaDigitizerShape* Shape;
        int Spans;
        std::string Tag;
    };
    std::vector<TTagged> FTagged;
};

TEST_F(ApplyInfoBySameNameGirderCommand, TheFirstSpansTakeTheSourceLabelsAndTheRestKeepTheirs)
{
    TCaDigitizerShape* source = Girder(0, "KL1", 3, "src");
    TCaDigitizerShape* target = Girder(2000, "KL1", 5, "dst");
    Recalculate();
    Label(*source, 0).SetTopSteel("2C25");
    // Only span 2 gets a width, so both outcomes of the hoop rule show up: span 1 keeps
    // "dst-hoop1" and span 2 takes "src-hoop2".
    Label(*target, 2).SetBeamWidth("250");
    // The target comes first and the source second.
    TCaApplyInfoBySameNameGirderCommand::ApplyLabels(Component(*target), Component(*source));

    EXPECT_EQ(Label(*target, 0).GetTopSteel(), "2C25") << "the collective label is taken whole";
    EXPECT_EQ(Label(*target, 0).GetDisplayName(), "src-name0");
    // Spans 1 to 3 exist in both girders: they take the steel but keep their own display name and
    // number.
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Label(*target, i).GetDownSteel(), "src-down" + std::to_string(i));
        EXPECT_EQ(Label(*target, i).GetDisplayName(), "dst-name" + std::to_string(i));
        EXPECT_EQ(Label(*target, i).GetSpanNo(), std::to_string(i));
    }
    // Additional hoops only where the target span has a secondary girder width, which stays.
    EXPECT_EQ(Label(*target, 1).GetAdditionalHoopSteel(), "dst-hoop1");
    EXPECT_EQ(Label(*target, 2).GetAdditionalHoopSteel(), "src-hoop2");
    EXPECT_EQ(Label(*target, 2).GetBeamWidth(), "250");
    // The source has no spans 4 and 5, so nothing may reach these labels.
    for (int i = 4; i <= 5; ++i)
        EXPECT_EQ(Label(*target, i).GetDownSteel(), "dst-down" + std::to_string(i));
}

TEST_F(ApplyInfoBySameNameGirderCommand, ASingleSpanTargetNumbersItsSpanOne)
{
    TCaDigitizerShape* source = Girder(0, "KL1", 3, "src");
    TCaDigitizerShape* target = Girder(2000, "KL1", 1, "dst");
    Recalculate();
    // Any number other than 1 would do: the "1" expected below then proves that the number is
    // rewritten and not kept.
    Label(*target, 1).SetSpanNo("7");
    TCaApplyInfoBySameNameGirderCommand::ApplyLabels(Component(*target), Component(*source));
    EXPECT_EQ(Label(*target, 1).GetDownSteel(), "src-down1");
    EXPECT_EQ(Label(*target, 1).GetSpanNo(), "1");
}

TEST_F(ApplyInfoBySameNameGirderCommand, OnlyGirdersOfTheSameSubClassAndNameAreCountedAndChanged)
{
    TCaDigitizerShape* source = Girder(0, "KL1", 2, "src");
    TCaDigitizerShape* same = Girder(2000, "KL1", 2, "same");
    // This girder differs from the source only in its name and the next one only in its sub class,
    // so each condition is tested by itself.
    TCaDigitizerShape* otherName = Girder(4000, "KL2", 2, "name");
    TCaDigitizerShape* otherKind = Girder(6000, "KL1", 2, "kind", "非框架梁");
    Girder(8000, "KL1", 0, "none");
    Recalculate();

    TCaApplyInfoBySameNameGirderCommand& command = Start();
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "按鼠标左键选择梁图元或ESC取消");
    // One click on the first span runs everything: the pick, the confirmation and the copy.
    Click(command, 1500, 0);
    ASSERT_FALSE(FView->Calls.empty());
    EXPECT_EQ(FView->Calls.back(), "Confirm " + TCaApplyInfoBySameNameGirderCommand::RulesText());
    EXPECT_EQ(Label(*same, 1).GetDownSteel(), "src-down1");
    EXPECT_EQ(Label(*otherName, 1).GetDownSteel(), "name-down1");
    EXPECT_EQ(Label(*otherKind, 1).GetDownSteel(), "kind-down1");
    EXPECT_EQ(Label(*source, 1).GetDownSteel(), "src-down1");
    const std::vector<std::string> messages = MessageTexts();
    ASSERT_FALSE(messages.empty());
    // The two are "same" and the girder without labels; the source itself is not counted.
    EXPECT_EQ(messages.back(), "当前有2道梁应用成功") << "the unlabelled girder counts too";
    EXPECT_EQ(command.GetState(), 3) << "the command ends after the copy";
    EXPECT_EQ(command.GetSourceGirder(), nullptr);
}

TEST_F(ApplyInfoBySameNameGirderCommand, ANonGirderPickIsUnselectedAndARefusedDialogEndsTheCommand)
{
    TCaDigitizerShape* source = Girder(0, "KL1", 2, "src");
    TCaDigitizerShape* same = Girder(2000, "KL1", 2, "same");
    TCaDigitizerShape* slab = DrawArea("板", "现浇板", {{0, 5000}, {1000, 5000}, {1000, 6000}, {0, 6000}});
    Recalculate();

    TCaApplyInfoBySameNameGirderCommand& command = Start();
    // The slab is refused without ending the command, so the next pick goes to the same command.
    Click(command, 500, 5500);
    EXPECT_FALSE(slab->GetSelected());
    EXPECT_EQ(command.GetSourceGirder(), nullptr);
    EXPECT_EQ(command.GetState(), 1);

    // Keeps the recording view but answers the dialog with no, which the default view accepts.
    struct TRefusingView : TRecordingImageForm, ICaApplySameNameGirderDialog {
        bool ConfirmApplySameNameGirder() override { return false; }
    };
    command.SetImageForm(std::make_shared<TRefusingView>());
    Click(command, 1500, 0);
    EXPECT_EQ(command.GetState(), 3);
    // The refusal ends the command before any label is written, and the source loses its
    // selection.
    EXPECT_EQ(Label(*same, 1).GetDownSteel(), "same-down1");
    EXPECT_FALSE(source->GetSelected());
}

} // namespace
