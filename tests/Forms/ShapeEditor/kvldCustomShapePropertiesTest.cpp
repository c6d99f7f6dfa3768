// The parameter grid frame of a user-defined section shape: the checks before
// a cell is stored, the height rule, adding and deleting rows and the file
// written after a parameter change.
#include "Forms/ShapeEditor/kvldCustomShapeProperties.h"

#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/SectionShapes/unCaCustomParameterizeShape.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/ProgramDataScope.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "support/SuiteContext.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using kvld::TCustomShapeProperties;
using TGrid = TCustomShapeProperties::TGrid;
using TColumn = TCustomShapeProperties::TColumn;

// The frame edits a closed shape of 400 by 600 whose file goes to a temporary program data folder.
// Tests add rows and store cells through the frame, then compare the shape's own lists and the
// recorded messages. Folder is declared before the scope that takes its path, and the destructor
// gives the previous notifier back.
struct CustomShapeProperties : ::testing::Test {
    kvld::test::TFreshAppContext Context;
    kvld::test::TTempFolder Folder;
    kvld::test::TProgramDataScope Data{Folder.Path()};
    kvld::TRecordingNotifier Messages;
    kvld::INotifier* Old = kvld::SetNotifier(&Messages);
    std::unique_ptr<TCaCustomParameterizeShape> Shape = kvld::MakeObject<TCaCustomParameterizeShape>();
    TCustomShapeProperties Frame;

    CustomShapeProperties()
    {
        // A closed square gives the four results.
        Shape->AddOutlinePoint(0, 0);
        Shape->AddOutlinePoint(400, 0);
        Shape->AddOutlinePoint(400, 600);
        Shape->AddOutlinePoint(0, 600);
        Shape->FinishOutline();
        Shape->SetShapeName("方形");
        Frame.SetShape(Shape.get());
        // The rows need the shape set first, and it is the first Refresh that turns editing on.
        Frame.Refresh();
    }
    ~CustomShapeProperties() override { kvld::SetNotifier(Old); }

    // The new row is the last one, so its code is stored at the row count less one. The reference
    // returned is to the parameter in the shape, which lets tests look past the grid.
    TCaParameterizeShapeParam& AddParam(std::string_view Code)
    {
        TCaParameterizeShapeParam& param = *Frame.AddRow(TGrid::Params);
        EXPECT_TRUE(Frame.SetCell(TGrid::Params, Frame.GetRowCount(TGrid::Params) - 1, TColumn::Code, Code));
        return param;
    }
    // Read again at each use, because adding and deleting rows moves it; it is -1 when there are
    // none.
    int Last() const { return Frame.GetRowCount(TGrid::Params) - 1; }
    std::string LastMessage() const { return Messages.FMessages.empty() ? "" : Messages.FMessages.back().FText; }
};

} // namespace

TEST_F(CustomShapeProperties, ANewParameterIsTheLastRowOfTypeNumber)
{
    TCaParameterizeShapeParam& param = AddParam("b");
    EXPECT_EQ(Shape->GetShapeParamList()->Items(Last()), &param);
    EXPECT_EQ(param.GetParamType(), ptNumber);
    EXPECT_EQ(param.GetParamEditType(), etCanEditItem);
    EXPECT_EQ(param.GetOwner(), Shape->GetShapeParamList());
    EXPECT_EQ(param.GetName(), "b") << "code and name stay equal";
    // The index column counts from 1, the rows from 0.
    EXPECT_EQ(Frame.GetCell(TGrid::Params, Last(), TColumn::Index), std::to_string(Last() + 1));
    EXPECT_EQ(Frame.GetCell(TGrid::Params, Last(), TColumn::Code), "b");
}

TEST_F(CustomShapeProperties, AParameterValueMustBeAPositiveIntegerWithoutLeadingZero)
{
    TCaParameterizeShapeParam& param = AddParam("b");
    // Set directly on the parameter, so the refused values have a known expression to fall back
    // to.
    param.SetParamExpr("300");
    const struct {
        const char* Text;
        const char* Message;
    } refused[] = {{"0", "属性值必须为正整数！"}, {"012", "属性值必须为正整数！"}, {"1.5", "属性值必须为正整数！"},
                   {"  ", "属性值不能为空！"}};
    // Zero is not positive, 012 has a leading zero and 1.5 is not whole; blanks alone count as
    // empty and get a message of their own.
    for (const auto& c : refused) {
        EXPECT_FALSE(Frame.SetCell(TGrid::Params, Last(), TColumn::ParamExpr, c.Text)) << c.Text;
        EXPECT_EQ(LastMessage(), c.Message);
        EXPECT_EQ(param.GetParamExpr(), "300") << "the cell returns to the expression";
    }
    Messages.FMessages.clear();
    // An accepted value does three things: it is stored, the shape is recalculated and its file is
    // written.
    EXPECT_TRUE(Frame.SetCell(TGrid::Params, Last(), TColumn::ParamExpr, "12"));
    EXPECT_TRUE(Messages.FMessages.empty());
    EXPECT_EQ(param.GetParamExpr(), "12");
    EXPECT_TRUE(Shape->IsCalculated()) << "the user-defined shape is recalculated";
    EXPECT_TRUE(std::filesystem::exists(TCaCustomParameterizeShape::GetCustomShapeFolder()
                                        / Shape->GetStorageFileName()))
        << "a parameter change writes the shape's file";
}

TEST_F(CustomShapeProperties, TheHeightResultFollowsAVaryingH)
{
    TCaParameterizeShapeParam& h = AddParam("h");
    TCaParameterizeShapeParam& height = *Shape->GetShapeResultList()->FindParamByCode("高");
    ASSERT_TRUE(Frame.SetCell(TGrid::Params, Last(), TColumn::ParamExpr, "700"));
    // With a single value the height refers to the parameter by its code and does not copy the
    // 700.
    EXPECT_EQ(height.GetParamExpr(), "h");
    h.SetHasDoubleValue(true);
    h.SetFirstValue(600);
    h.SetSecondValue(800);
    // The same 700 is stored again so that the height rule runs with the two values now set, which
    // gives 600/800.
    ASSERT_TRUE(Frame.SetCell(TGrid::Params, Last(), TColumn::ParamExpr, "700"));
    EXPECT_EQ(height.GetParamExpr(), "600/800");
}

TEST_F(CustomShapeProperties, EmptyCodesAreRefusedWithEachGridsMessage)
{
    AddParam("b");
    EXPECT_FALSE(Frame.SetCell(TGrid::Params, Last(), TColumn::Code, " "));
    EXPECT_EQ(LastMessage(), "属性名不能为空！");
    EXPECT_EQ(Frame.GetCell(TGrid::Params, Last(), TColumn::Code), "b");
    // The results grid answers an empty code with the message for values, unlike the parameter
    // grid above.
    EXPECT_FALSE(Frame.SetCell(TGrid::Results, 0, TColumn::Code, ""));
    EXPECT_EQ(LastMessage(), "属性值不能为空！");
    EXPECT_FALSE(Frame.SetCell(TGrid::Results, 0, TColumn::ParamExpr, ""));
    EXPECT_EQ(LastMessage(), "属性值不能为空！");
    // The whole number rule holds for the parameter grid only, so b*2 is accepted here.
    EXPECT_TRUE(Frame.SetCell(TGrid::Results, 0, TColumn::ParamExpr, "b*2")) << "results are formulas";
    EXPECT_EQ(Frame.GetCell(TGrid::Results, 0, TColumn::ParamExpr), "b*2");
    EXPECT_TRUE(Frame.SetCell(TGrid::Results, 0, TColumn::Code, "面积"));
    EXPECT_EQ(Shape->GetShapeResultList()->Items(0)->GetName(), "面积");
}

TEST_F(CustomShapeProperties, DeleteAsksOnlyForASelectedRowAndRemovesItOnYes)
{
    AddParam("a");
    AddParam("b");
    Messages.FMessages.clear();
    EXPECT_FALSE(Frame.DeleteRow(TGrid::Params));
    EXPECT_TRUE(Messages.FMessages.empty()) << "no row selected: nothing asked";
    const int rows = Frame.GetRowCount(TGrid::Params);
    Frame.SelectRow(TGrid::Params, rows - 1);
    // Answering no must leave both the row and its selection as they were.
    Messages.FAnswer = false;
    EXPECT_FALSE(Frame.DeleteRow(TGrid::Params));
    EXPECT_EQ(Frame.GetRowCount(TGrid::Params), rows);
    EXPECT_EQ(Frame.GetSelectedRow(TGrid::Params), rows - 1);
    Messages.FAnswer = true;
    EXPECT_TRUE(Frame.DeleteRow(TGrid::Params));
    EXPECT_EQ(LastMessage(), "确定要删除该参数？");
    ASSERT_EQ(Frame.GetRowCount(TGrid::Params), rows - 1);
    EXPECT_EQ(Frame.GetCell(TGrid::Params, Last(), TColumn::Code), "a");
    // The selection is cleared, so a second delete cannot take the row that is now last.
    EXPECT_EQ(Frame.GetSelectedRow(TGrid::Params), -1);
}

TEST(CustomShapePropertiesFrame, EditingIsOffUntilTheFirstRefreshAndSavingNeedsAShape)
{
    TCustomShapeProperties frame;
    EXPECT_FALSE(frame.GetEditing());
    // With no shape set, saving reports failure and the grid has no rows, yet Refresh still turns
    // editing on.
    EXPECT_FALSE(frame.SaveShape());
    EXPECT_EQ(frame.GetRowCount(TGrid::Params), 0);
    frame.Refresh();
    EXPECT_TRUE(frame.GetEditing());
}
