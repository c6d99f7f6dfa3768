// The sheet association dialog's logic: only sheets with axis nets take
// part, and the association lists stay symmetric, sorted and free of repeats.
#include "Forms/Sheets/kvldBluePrintAssociate.h"

#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/Commands/PlanView/PlanMediatorScene.h"
#include "Platform/Core/kvldNotifier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TNames = std::vector<std::string>;

// Builds on the scene's project so that A, B and C are linked to axis nets and D is not; each test
// then drives FDialog directly and reads the association lists back from the sheets.
class BluePrintAssociate : public kvld::test::PlanMediatorScene {
protected:
    // SetNotifier hands back the notifier it replaces, which is kept so that the destructor can
    // put it back.
    BluePrintAssociate() : FOldNotifier(kvld::SetNotifier(&FNotifier))
    {
        FSheet->SetName("A");
        kvld::test::LinkToAnAxisNet(FProject, *FSheet);
        for (const char* name : {"B", "C", "D"}) {
            TCaBluePrint* sheet = kvld::test::AddFloorSheet(FProject, "2");
            sheet->SetName(name);
            if (std::string(name) != "D")
                kvld::test::LinkToAnAxisNet(FProject, *sheet);
        }
        // The flag is cleared before the callback is hooked up, so FDirty starts false and the
        // building of the sheets does not count as a change.
        FProject.SetDirty(false);
        FProject.OnCheckDirty = [this](bool Modified) { FDirty = Modified; };
    }
    ~BluePrintAssociate() override
    {
        // The callback captures this, and FProject belongs to the base class and outlives FDirty,
        // so it is unhooked before the members go.
        FProject.OnCheckDirty = nullptr;
        kvld::SetNotifier(FOldNotifier);
    }

    TCaBluePrint* Sheet(const char* Name) { return FProject.GetBluePrintList()->FindByName(Name); }
    TNames Names(const char* Name)
    {
        TNames names;
        for (int i = 0; i < Sheet(Name)->GetAssociatedNameCount(); ++i)
            names.emplace_back(Sheet(Name)->GetAssociatedName(i));
        return names;
    }
    // Rows are taken by reference, so the tick lands in the dialog's own list; a name without a
    // row changes nothing.
    void Check(const char* Name, bool Checked)
    {
        for (auto& related : FDialog.GetRelated())
            if (related.Name == Name)
                related.Checked = Checked;
    }

    // Declared before FOldNotifier because members are initialised in this order: the recorder
    // must exist before it is installed.
    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FOldNotifier;
    kvld::TBluePrintAssociate FDialog;
    int FShown = 0;
    bool FDirty = false;
};

TEST_F(BluePrintAssociate, OnlySheetsWithAxisNetsAreListed)
{
    Sheet("A")->AddAssociatedName("C");
    // D is stored as associated with A and still gets no row, which leaves B unchecked and C
    // checked.
    Sheet("A")->AddAssociatedName("D");
    FDialog.InitAssociation(&FProject, [this] { ++FShown; });
    EXPECT_EQ(FDialog.GetSheetNames(), (TNames{"A", "B", "C"}));
    EXPECT_EQ(FDialog.GetSelectedSheet(), Sheet("A"));
    ASSERT_EQ(FDialog.GetRelated().size(), 2u);
    EXPECT_EQ(FDialog.GetRelated()[0].Name, "B");
    EXPECT_FALSE(FDialog.GetRelated()[0].Checked);
    EXPECT_TRUE(FDialog.GetRelated()[1].Checked) << "C is listed; D has no axis net and is not shown";
    // Index 1 of A, B, C selects B, whose first related row is then A, as a sheet is not offered
    // to itself.
    FDialog.BPListClick(1);
    EXPECT_EQ(FDialog.GetSelectedSheet(), Sheet("B"));
    EXPECT_EQ(FDialog.GetRelated()[0].Name, "A");
}

TEST_F(BluePrintAssociate, CheckingAndUncheckingKeepsBothSidesInStep)
{
    Sheet("D")->AddAssociatedName("A");
    Sheet("A")->AddAssociatedName("D");
    FDialog.InitAssociation(&FProject, [this] { ++FShown; });
    // C is ticked before B, yet the list is expected as B, C.
    Check("C", true);
    Check("B", true);
    FDialog.BtnOKClick();
    EXPECT_EQ(FNotifier.FMessages.back().FText, "关联图纸成功");
    EXPECT_EQ(Names("A"), (TNames{"B", "C"}));
    EXPECT_EQ(Names("B"), TNames{"A"});
    EXPECT_EQ(Names("C"), TNames{"A"});
    EXPECT_TRUE(Names("D").empty()) << "the stored name of a sheet without axis nets goes on the other side too";
    EXPECT_EQ(FShown, 1);
    EXPECT_TRUE(FDirty);

    FDialog.BtnOKClick();
    EXPECT_EQ(Names("A"), (TNames{"B", "C"})) << "applied twice: unchanged";
    EXPECT_EQ(Names("B"), TNames{"A"});

    // Unticking B must shorten A's list from B, C to C and empty B's own list as well.
    Check("B", false);
    FDialog.BtnOkAndCloseClick();
    EXPECT_EQ(FDialog.GetModalResult(), 1);
    EXPECT_EQ(Names("A"), TNames{"C"});
    EXPECT_TRUE(Names("B").empty());
    FDialog.BtnExitClick();
    EXPECT_EQ(FDialog.GetModalResult(), 11);
}

TEST_F(BluePrintAssociate, WithoutSheetsWithAxisNetsThereIsNothingToAssociate)
{
    FProject.GetAxisNetList()->Clear();
    // Reset after the nets are cleared, so the last check sees only what the dialog does.
    FDirty = false;
    FDialog.InitAssociation(&FProject, [this] { ++FShown; });
    EXPECT_TRUE(FDialog.GetSheetNames().empty());
    EXPECT_TRUE(FDialog.GetRelated().empty());
    FDialog.BtnOKClick();
    EXPECT_EQ(FNotifier.FMessages.back().FText, "请选择要关联的图纸");
    EXPECT_EQ(FShown, 1) << "the board shows its sheet again in every case";
    EXPECT_FALSE(FDirty);
}

} // namespace
