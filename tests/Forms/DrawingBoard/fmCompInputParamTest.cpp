/*
 * Fills the placement parameter grid from a component and checks which cells can be edited. The
 * component supplies the parameter list, the form's logic turns it into rows, and the grid's
 * options follow the read-only state at a refresh.
 */
#include "Forms/DrawingBoard/fmCompInputParam.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <gtest/gtest.h>

TEST(CompInputParamForm, TheGridShowsThePlacementParametersAndFollowsReadOnly)
{
    TfrmCompInputParam form;
    TThunderGrid& grid = form.thgParamExpr();
    EXPECT_EQ(grid.TitleRows(), 0);
    EXPECT_EQ(grid.FixedRows(), 0) << "the first parameter can be edited";
    EXPECT_EQ(grid.DefaultRowHeight(), 18);
    auto component = kvld::MakeObject<TCaComponent>();
    {
        // Undo recording is suspended while the parameter is added, and the scope ends before the
        // form sees the component.
        kvld::TUndoSuspendScope suspended;
        TCaCompParamList* list = component->GetParamList();
        list->AddParam("转角", "转角", etEditBox, pitDispose, ptNumber, "", false, "30");
    }
    ASSERT_TRUE(form.SetComponent(component.get()));
    EXPECT_TRUE(grid.Options().Contains(goEditing));
    EXPECT_EQ(form.Logic().Provider().GetRowCount(), 1);
    bool canEdit = false;
    // Row 0 is the first parameter, since there are no title or fixed rows.
    grid.OnGetCellCanEdit(&grid, 1, 0, "ParamExpr", canEdit);
    EXPECT_TRUE(canEdit);

    form.SetReadOnly(true);
    EXPECT_TRUE(grid.Options().Contains(goEditing)) << "applied at the next refresh";
    form.RefreshGrid();
    EXPECT_FALSE(grid.Options().Contains(goEditing));
    form.SetComponent(nullptr);
    EXPECT_EQ(form.Logic().Provider().GetRowCount(), 0);
}
