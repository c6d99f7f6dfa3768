// The sketch frame and the picture-set dialog offscreen: the edit box opened
// on a note, Enter committing it, the dock form's remembered place, and the
// set numbers listed and searched.
#include "Forms/ShapeEditor/fmSelectPictureSetNo.h"
#include "Forms/ShapeEditor/fmSketchMap.h"

#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/FoundationShapes/unCaPictureSet.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaRectangleParameterizeShape.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "support/SuiteContext.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

// Follows one edit from a click to the shape's parameter: the note is located in drawing
// coordinates, clicked in frame pixels, and the typed text must arrive as the expression of b.
TEST(SketchMapFrame, AClickOnANoteOpensTheBoxAndEnterCommitsIt)
{
    kvld::test::TFreshAppContext context;
    auto shape = kvld::MakeObject<TCaRectangleParameterizeShape>();
    shape->InitNewShape();
    TframSketchMap frame;
    frame.resize(600, 400);
    frame.show();
    ASSERT_TRUE(frame.SetShape(shape.get(), false));
    EXPECT_DOUBLE_EQ(frame.Logic().GetScale(), 400.0 / 300);
    const TCaPointList& note = *shape->GetDrawingList()->GetDrawing(12)->GetPointList();
    // The middle of the note's first two points is a spot well inside the note, so the rounding to
    // whole pixels below does not matter.
    const double x = (note.GetPoint(0)->GetX() + note.GetPoint(1)->GetX()) / 2;
    const double y = (note.GetPoint(0)->GetY() + note.GetPoint(1)->GetY()) / 2;
    // Drawing coordinates become pixels by multiplying with the scale, 400 / 300 or about 1.33
    // here; the horizontal offset is added to x only.
    frame.imgExampleMouseDown(static_cast<int>(x * frame.Logic().GetScale() + frame.Logic().GetOffsetX()),
                              static_cast<int>(y * frame.Logic().GetScale()));
    ASSERT_TRUE(frame.edtParam->isVisible());
    // Selecting the old text makes the typed keys replace it instead of being added to it.
    frame.edtParam->selectAll();
    QTest::keyClicks(frame.edtParam, "640");
    QTest::keyClick(frame.edtParam, Qt::Key_Return);
    EXPECT_FALSE(frame.edtParam->isVisible());
    EXPECT_EQ(shape->GetShapeParamList()->FindParamByCode("b")->GetParamExpr(), "640");
}

// The place outlives the form because LastPosition belongs to the class. The inner block destroys
// the first form before the second one is built.
TEST(SketchMapDockForm, AHiddenFormKeepsItsPlaceForTheNextOne)
{
    QPoint kept;
    {
        TCaSketchMapDockForm form;
        EXPECT_EQ(form.windowTitle().toStdString(), "参数图");
        EXPECT_EQ(form.size(), QSize(415, 404));
        form.show();
        form.move(120, 90);
        // The position is read back after the move, so the comparison does not depend on the
        // window landing at exactly (120, 90).
        kept = form.pos();
        form.hide();
    }
    EXPECT_EQ(TCaSketchMapDockForm::LastPosition(), kept);
    TCaSketchMapDockForm next;
    EXPECT_EQ(next.pos(), kept);
}

TEST(SelectPictureSetNoForm, TheListShowsTheNumbersAndTheGridTheSelectedSetsValues)
{
    kvld::test::TFreshAppContext context;
    TCaPictureSetStore& store = kvld::PictureSetStore();
    for (const char* number : {"XX001", "XX010", "YY200"}) {
        TCaPictureSet& set = store.AddSet();
        set.SetCategory("基础工程");
        set.SetSubClass("独立基础");
        set.SetParamPictureName("四棱台");
        set.SetPictureStore("11G101");
        set.SetPictureSetNo(number);
        // Each set's h1 holds the set's own number, so the value in the grid tells which set is
        // being shown.
        set.AddParam("h1", number);
    }
    TFrmSelectPictureSetNo dialog;
    EXPECT_EQ(dialog.windowTitle().toStdString(), "选择图集编号");
    dialog.SetFilter("基础工程", "独立基础", "四棱台", "11G101");
    ASSERT_EQ(dialog.lstPictureSetNo->count(), 3);
    ASSERT_EQ(dialog.thgPictureSetNo->rowCount(), 1);
    // Nothing has been selected by hand yet; the first set is shown as soon as the filter is
    // applied.
    EXPECT_EQ(dialog.thgPictureSetNo->item(0, 1)->text().toStdString(), "XX001");
    dialog.lstPictureSetNo->setCurrentRow(2);
    EXPECT_EQ(dialog.GetSelectedSet(), store.GetSet(2));
    EXPECT_EQ(dialog.thgPictureSetNo->item(0, 1)->text().toStdString(), "YY200");
    // The search matches anywhere in the number: XX001 and XX010 both contain 01, YY200 does not.
    // The selected YY200 drops out of the list, so the selection moves to the first set.
    dialog.edtSearch->setText("01");
    EXPECT_EQ(dialog.lstPictureSetNo->count(), 2);
    EXPECT_EQ(dialog.GetSelectedSet(), store.GetSet(0));
}
