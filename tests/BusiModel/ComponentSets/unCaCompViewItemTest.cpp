/*
 * Checks how a view item loads a template into rows for display, and how the row lists fill from
 * the parameter list they are given. Loading takes over the name, keeps a reference to the source
 * object and builds the rows; the row lists can also be filled alone by setting the data object
 * and then calling BuildRows. Each kind of list accepts only its own class of source and otherwise
 * stays empty.
 */
#include "BusiModel/ComponentSets/unCaCompViewItem.h"

#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "ComponentSetsTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

TEST(CompViewItem, ATemplateWithoutShapeGivesOnlyParameterRows)
{
    std::unique_ptr<TCaTemplateComponent> made(kvld::test::NewTemplate("KL1"));
    TCaCompParamList* params = made->GetParamList();
    params->AddDefaultParams();
    // Set to a state other than stNone, so that the check after loading shows that Load resets the
    // source parameter and not only its row.
    params->Items(0)->SetState(stEdit);
    auto view = kvld::MakeObject<TCaCompViewItem>();
    // Loading counts as a fresh start, so it must clear a change mark set before.
    view->SetChanged(true);
    view->Load(made.get());
    EXPECT_EQ(view->GetName(), "KL1");
    EXPECT_EQ(view->GetOldName(), "KL1");
    EXPECT_EQ(view->GetDataObject(), made.get());
    EXPECT_FALSE(view->GetChanged());
    TCaParamViewItemList& rows = view->GetParamViewItemList();
    ASSERT_EQ(rows.GetCount(), params->GetCount());
    auto* first = dynamic_cast<TCaParamViewItem*>(rows.GetItem(0));
    ASSERT_NE(first, nullptr);
    // The row takes the parameter's code as its name, and keeps it as the old name as well.
    EXPECT_EQ(first->GetName(), params->Items(0)->GetCode());
    EXPECT_EQ(first->GetOldName(), params->Items(0)->GetCode());
    EXPECT_EQ(first->GetDataObject(), params->Items(0));
    EXPECT_EQ(first->GetState(), stNone);
    EXPECT_EQ(params->Items(0)->GetState(), stNone);
    EXPECT_EQ(view->GetShapeParamList().GetCount(), 0);
    EXPECT_EQ(view->GetDigShapeParamList().GetCount(), 0);
    EXPECT_EQ(view->GetSteelParamViewItemList().GetCount(), 0);

    // A list of another class gives no rows; nil loads nothing.
    TCaShapeParamList shapeRows;
    // Component parameters are the wrong class for shape rows, so the build gives no rows instead
    // of failing.
    shapeRows.SetDataObject(params);
    shapeRows.BuildRows();
    EXPECT_EQ(shapeRows.GetCount(), 0);
    auto empty = kvld::MakeObject<TCaCompViewItem>();
    empty->Load(nullptr);
    EXPECT_EQ(empty->GetDataObject(), nullptr);
}

TEST(CompViewItem, ShapeParameterRowsComeFromAShapeParameterList)
{
    TCaParameterizeShapeParamList list;
    list.AddParam("B", "B", "300", "", ptNumber, etCanEditItem, "mm");
    list.AddParam("H", "H", "600", "", ptNumber, etCanEditItem, "mm");
    // Building the rows alone, without Load, must also reset the state of the source parameters.
    list.Items(0)->SetState(stEdit);
    TCaShapeParamList rows;
    rows.SetDataObject(&list);
    rows.BuildRows();
    ASSERT_EQ(rows.GetCount(), 2);
    EXPECT_EQ(rows.GetItem(1)->Is<TCaParamViewItem>(), true);
    EXPECT_EQ(dynamic_cast<TCaParamViewItem*>(rows.GetItem(1))->GetOldName(), "H");
    EXPECT_EQ(list.Items(0)->GetState(), stNone);
    // A shape list is no component parameter list.
    TCaParamViewItemList paramRows;
    // The list has two entries, so the count of 0 comes from its class and not from an empty
    // source.
    paramRows.SetDataObject(&list);
    paramRows.BuildRows();
    EXPECT_EQ(paramRows.GetCount(), 0);
}
