// The property page's grids paint their cells by the program's colour rules,
// as every grid of the program does.
#include "Forms/ShapeEditor/fmCustomShapeProperties.h"

#include "BusiModel/Params/unCaColorList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Rules/unCaRule.h"
#include "BusiModel/SectionShapes/unCaCustomParameterizeShape.h"
#include "support/ProgramDataScope.h"
#include "support/SuiteContext.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QTableWidget>

#include <memory>

// Two rules with opposite looks show which one a cell obeys: the first column must take the rule
// Index, and the second, which has no rule of its own here, must fall back to Default.
TEST(TfrmCustomShapeProperties, CellsTakeTheProgramsColourRules)
{
    kvld::test::TFreshAppContext context;
    kvld::test::TTempFolder folder;
    kvld::test::TProgramDataScope data{folder.Path()};
    TCaColorList& colours = GlobalColorList();
    // Adds one rule to the global list, with the code doubling as its name; Result is a list of
    // key=value pairs separated by semicolons.
    const auto rule = [&colours](const char* Code, const char* Result) {
        TCaColorItem* item = colours.Add();
        item->SetCode(Code);
        item->SetName(Code);
        item->Rule().SetValue(Result);
    };
    // Platform colours are $00BBGGRR: 255 is red, 65280 green.
    rule("Index", "BGC=255;FGC=16777215;FtStyle=fsBold;FtName=宋体;FtSize=9");
    // An empty FtStyle means a plain font, which the last check on the name cell relies on.
    rule("Default", "BGC=65280;FGC=0;FtStyle=;FtName=宋体;FtSize=9");

    auto shape = kvld::MakeObject<TCaCustomParameterizeShape>();
    shape->AddOutlinePoint(0, 0);
    shape->AddOutlinePoint(400, 0);
    shape->AddOutlinePoint(400, 600);
    shape->AddOutlinePoint(0, 600);
    // The outline is closed before the page receives the shape, as the grid is read straight after
    // SetShape.
    shape->FinishOutline();
    TfrmCustomShapeProperties page;
    page.SetShape(shape.get());
    ASSERT_GT(page.ResultGrid->rowCount(), 0);
    const QTableWidgetItem* index = page.ResultGrid->item(0, 0);
    const QTableWidgetItem* name = page.ResultGrid->item(0, 1);
    ASSERT_TRUE(index && name);
    EXPECT_EQ(index->background().color(), QColor(255, 0, 0));
    EXPECT_EQ(index->foreground().color(), QColor(255, 255, 255));
    EXPECT_TRUE(index->font().bold());
    EXPECT_EQ(name->background().color(), QColor(0, 255, 0));
    EXPECT_FALSE(name->font().bold());
    // The list is global and not owned by this test, so the two rules are taken out again.
    colours.Clear();
}
