// The sheet list beside the axis-net definition: which sheets it lists, the
// choice of a sheet, and the scale of a blank page.
#include "Forms/AxisNet/kvldAxisNetPages.h"

#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "support/SuiteContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The fixture sets up three sheets that differ only in what the page list looks at: a scaled one,
// one without a scale, and a scaled one marked as a blank page. The callbacks append to vectors,
// so a test can check how often each was called as well as with what.
class AxisNetPages : public ::testing::Test {
protected:
    AxisNetPages()
    {
        FProject->CreateDefaultFloors();
        FRaster = Sheet("1", 1.0);
        FUnscaled = Sheet("2", 0);
        FBlank = Sheet("3", 99.6);
        FBlank->IsTempBluePrint = true;
        FProject->GetBluePrintList()->SetCurrentBluePrintID(FRaster->GetID());
        FPages.OnLoadProject = [this](TCaProject* Project) {
            Loaded.push_back(Project);
            return true;
        };
        FPages.OnSetBluePrint = [this](TCaBluePrint* Sheet) { Chosen.push_back(Sheet); };
        FPages.OnInformation = [this](const std::string& Text) { Messages.push_back(Text); };
    }
    // A scale of 0 means that none is set: the sheet then keeps whatever AddFloorSheet gave it,
    // which the list must treat as unscaled.
    TCaBluePrint* Sheet(const char* Name, double Scale)
    {
        TCaBluePrint* sheet = kvld::test::AddFloorSheet(*FProject, Name);
        if (Scale > 0)
            sheet->SetVertScale(Scale);
        return sheet;
    }

    // Must stay ahead of FProject, whose initialiser calls it; members are initialised in the
    // order they are declared.
    kvld::test::TFreshAppContext FContext;
    TCaProject* FProject = FContext.NewDocument().GetProject();
    TCaBluePrint* FRaster = nullptr;
    TCaBluePrint* FUnscaled = nullptr;
    TCaBluePrint* FBlank = nullptr;
    kvld::TAxisNetPages FPages;
    std::vector<TCaProject*> Loaded;
    std::vector<TCaBluePrint*> Chosen;
    std::vector<std::string> Messages;
};

TEST_F(AxisNetPages, OnlyScaledSheetsAreListedAndTheCurrentOneIsChosen)
{
    FPages.RefreshPages();
    // Sheet "2" is left out, so rows and sheets do not share an index: row 1 is sheet "3", the
    // blank page.
    EXPECT_EQ(FPages.GetRows(), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(Loaded, (std::vector<TCaProject*>{FProject}));
    EXPECT_EQ(Chosen, (std::vector<TCaBluePrint*>{FRaster}));
    EXPECT_FALSE(FPages.IsScaleShown()) << "not a blank page";
    FPages.ChooseRow(0);
    EXPECT_EQ(Chosen.size(), 1u) << "the row already chosen does nothing";
}

TEST_F(AxisNetPages, ABlankPageShowsItsRoundedScaleAndBecomesTheCurrentSheet)
{
    FPages.RefreshPages();
    FPages.ChooseRow(1);
    EXPECT_TRUE(FPages.IsScaleShown());
    // Only the text is rounded, from 99.6 to 100. The sheet itself keeps 99.6.
    EXPECT_EQ(FPages.GetScaleText(), "100");
    EXPECT_EQ(FProject->GetBluePrintList()->GetCurrentBluePrint(), FBlank);
    EXPECT_EQ(Chosen.back(), FBlank);
    FPages.ChooseRow(0);
    EXPECT_FALSE(FPages.IsScaleShown());
}

TEST_F(AxisNetPages, AScaleNotAbove0IsRefusedAndTheOldOneRestored)
{
    FPages.RefreshPages();
    FPages.ChooseRow(1);
    for (const char* text : {"0", "-5", "a"}) {
        Messages.clear();
        FPages.ChangeScale(text);
        EXPECT_EQ(Messages, (std::vector<std::string>{"请输入正确的数值，比例应该大于0！"})) << text;
        EXPECT_EQ(FPages.GetScaleText(), "100") << text;
        // Putting the old text "100" back must not write it to the sheet, or a refused entry would
        // turn 99.6 into 100.
        EXPECT_DOUBLE_EQ(FBlank->GetVertScale(), 99.6) << text;
    }
    Messages.clear();
    FPages.ChangeScale("50");
    EXPECT_TRUE(Messages.empty());
    EXPECT_EQ(FBlank->GetVertScale(), 50);
    // One entry sets the vertical and the horizontal scale alike and marks the horizontal one as
    // set.
    EXPECT_EQ(FBlank->GetHorzScale(), 50);
    EXPECT_TRUE(FBlank->GetHorzScaleSet());
}

TEST_F(AxisNetPages, ClearingForgetsTheSheetSoAScaleChangeThenDoesNothing)
{
    FPages.RefreshPages();
    FPages.ClearPages();
    EXPECT_TRUE(FPages.GetRows().empty());
    EXPECT_EQ(FPages.GetSheet(), nullptr);
    // With no sheet chosen there is nothing to write to, so the call must return without touching
    // any sheet or relying on the pointer.
    FPages.ChangeScale("50");
    EXPECT_EQ(FBlank->GetVertScale(), 99.6);
}

} // namespace
