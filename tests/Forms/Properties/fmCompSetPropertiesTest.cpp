// The new-definition frames in a test host, offscreen: the section-shape
// frame of the wizard called as the wizard calls it, and the quick-add form's
// parameter editor storing through its grid.
#include "Forms/Properties/fmCompSetProperties.h"

#include "TemplateScene.h"

#include "BusiModel/ComponentSets/unCaTemplateParamList.h"
#include "Forms/ComponentSet/fmCompSetAddPropEdit.h"
#include "Forms/Properties/fmPropEditor.h"
#include "Forms/Properties/fmTemplateCompProperties.h"
#include "Forms/ShapeEditor/fmSketchMap.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaRectangleParameterizeShape.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <QAction>
#include <QApplication>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using kvld::test::AddParam;

// The frames are created with FHost as parent and die with it, which happens before the base
// scenes close the project they show. FSet must be declared before FTemplate, which is taken from
// it.
struct TNewDefinitionFrames : kvld::test::TTemplateScene {
    QWidget FHost;
    TCaComponentSet* FSet = AddDefinition("Q1", "墙", "砖墙");
    TCaTemplateComponent& FTemplate = *FSet->GetCurrentTemplate();
};

TEST_F(TNewDefinitionFrames, TheWizardsFrameStretchesItsLastColumnAndShowsNoShapeListsWithoutAShape)
{
    AddParam(static_cast<TCaBaseComponent&>(FTemplate), "墙体厚度", "240");
    auto* frame = new TfrmCompSetProperties(&FHost);
    frame->SetReadOnly(false);
    EXPECT_TRUE(frame->SetComponentSet(FSet));
    frame->RebuildView();
    FHost.resize(600, 400);
    frame->resize(600, 400);
    // A child of a host that is not shown reports isVisible() false in any case, so the visibility
    // checks below mean something only after this call.
    FHost.show();
    QApplication::processEvents();
    TThunderGridColumns& columns = frame->thgParamExpr().Columns();
    ASSERT_EQ(columns.Count(), 3);
    EXPECT_EQ(columns.GetColumn(0)->Width(), 30);
    EXPECT_EQ(columns.GetColumn(1)->Width(), 112);
    // The first two columns keep 30 and 112; the last one gets its 433 from the frame's width of
    // 600, so changing the resize above changes this number.
    EXPECT_EQ(columns.GetColumn(2)->Width(), 433);
    EXPECT_EQ(frame->GetTemplateName(), "Q1");
    ASSERT_NE(frame->TemplateParamList(), nullptr);
    EXPECT_FALSE(frame->Panel2->isVisible()) << "no section shape, no lists";
    EXPECT_FALSE(frame->AddParam->isVisible());
    // Typed into the tree, not into the template.
    TThunderDataProvider& provider = frame->Logic().ExprProvider();
    // SetEditText returns 0 when it accepts a value. The edit lands in the frame's own parameter
    // list, 370, while the template keeps 240.
    EXPECT_EQ(provider.SetEditText(1, "ParamExpr", "370"), 0);
    EXPECT_EQ(frame->TemplateParamList()->FindParam("墙体厚度")->GetParamExpr(), "370");
    EXPECT_EQ(FTemplate.GetParamList()->FindParamByCode("墙体厚度")->GetParamExpr(), "240");
}

TEST_F(TNewDefinitionFrames, TheQuickAddEditorTellsItsHostOncePerAcceptedStoreAndNeverForARefusedOne)
{
    // The ptNumber type is what makes the editor refuse "abc" further down; display and PRI make
    // the grid list the parameter.
    TCaCompParam* thickness = AddParam(static_cast<TCaBaseComponent&>(FTemplate), "墙体厚度", "240", ptNumber);
    thickness->SetIsDisplay(true);
    thickness->SetPRI("1");
    auto* form = new TfrmCompSetAddPropEdit(&FHost);
    int told = 0;
    form->OnParamChanged = [&](TfrmCompSetAddPropEdit* Sender) {
        EXPECT_EQ(Sender, form);
        ++told;
    };
    // A null definition is refused with false, and the same form can still load a real one
    // afterwards.
    EXPECT_FALSE(form->LoadSet(nullptr));
    ASSERT_TRUE(form->LoadSet(FSet));
    FHost.show();
    QApplication::processEvents();
    TThunderDataProvider& provider = form->frmPropEditor().Logic().Provider();
    // Searches by object identity, as the row's position depends on what else the grid lists. If
    // nothing matches, row ends equal to the row count and the assertion stops the test.
    int row = 0;
    while (row < provider.GetRowCount() && form->frmPropEditor().Logic().GetRowObject(row) != thickness)
        ++row;
    ASSERT_LT(row, provider.GetRowCount());
    EXPECT_NE(provider.SetEditText(row, "ParamExpr", "abc"), 0);
    // The counter stays at 0 after the refused text and reaches 1 after "370", so the callback
    // follows the store, not the attempt.
    EXPECT_EQ(told, 0) << "refused";
    EXPECT_EQ(provider.SetEditText(row, "ParamExpr", "370"), 0);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(thickness->GetParamExpr(), "370");
}

TEST_F(TNewDefinitionFrames, TheQuickAddEditorShowsTheDefinitionsPictureUnderTheGridAndNeverFloatsIt)
{
    {
        kvld::TUndoSuspendScope suspended;
        FSet->SetParameterizeShape(kvld::MakeObject<TCaRectangleParameterizeShape>());
    }
    AddParam(static_cast<TCaBaseComponent&>(FTemplate), "墙体厚度", "240")->SetIsDisplay(true);
    // Has no section shape, so loading it later must clear the picture that the first definition
    // left.
    TCaComponentSet* bare = AddDefinition("Q2", "墙", "砖墙");
    auto* form = new TfrmCompSetAddPropEdit(&FHost);
    TfrmPropEditor& editor = form->frmPropEditor();
    // The setting is static and shared by all frames, so its value is kept here and put back on
    // the last line for the tests that follow.
    const bool autoShow = kvld::TPropEditorFrame::GetAutoShowPicture();
    kvld::TPropEditorFrame::SetAutoShowPicture(true);
    ASSERT_TRUE(form->LoadSet(FSet));
    FHost.resize(400, 600);
    form->resize(400, 600);
    FHost.show();
    QApplication::processEvents();
    TframSketchMap& picture = editor.framSketchMap();
    EXPECT_EQ(picture.parentWidget(), editor.Panel1());
    EXPECT_TRUE(picture.isVisible());
    EXPECT_GE(editor.Panel1()->y(), editor.thgParamList().geometry().bottom()) << "under the grid";
    EXPECT_EQ(picture.Logic().GetShape(), dynamic_cast<TCaListParameterizeShape*>(FSet->GetParameterizeShape()));
    // A selection that would float the picture leaves it under the grid.
    editor.thgParamList().SelectCell(1, 1);
    QApplication::processEvents();
    // The window exists, so the frame did start to float the picture; the checks after it show the
    // picture back in Panel1, visible, with the floating window hidden.
    EXPECT_NE(editor.PictureWindow(), nullptr) << "the frame floated it";
    EXPECT_FALSE(editor.IsPictureShown());
    EXPECT_EQ(picture.parentWidget(), editor.Panel1());
    EXPECT_TRUE(picture.isVisible());
    ASSERT_TRUE(form->LoadSet(bare));
    EXPECT_EQ(picture.Logic().GetShape(), nullptr) << "follows the bound definition";
    ASSERT_TRUE(form->LoadSet(FSet));
    EXPECT_EQ(picture.Logic().GetShape(), dynamic_cast<TCaListParameterizeShape*>(FSet->GetParameterizeShape()));
    kvld::TPropEditorFrame::SetAutoShowPicture(autoShow);
}

} // namespace

namespace {

TEST_F(TNewDefinitionFrames, ARectanglesThicknessOnTheSketchPageIsPaintedAsLocked)
{
    TCaParameterizeShapeParam* thickness = nullptr;
    {
        kvld::TUndoSuspendScope suspended;
        FSet->SetParameterizeShape(kvld::MakeObject<TCaRectangleParameterizeShape>());
        auto* shape = dynamic_cast<TCaListParameterizeShape*>(FSet->GetParameterizeShape());
        // The rectangle shape must also be a list shape for the cast to succeed, since the
        // parameter list is reached through that class.
        ASSERT_NE(shape, nullptr);
        TCaParameterizeShapeParamList* list = shape->GetShapeParamList();
        auto param = kvld::MakeObject<TCaParameterizeShapeParam>();
        param->SetCode("板厚");
        param->SetOwner(list);
        // release() hands the parameter to the list, so the pointer kept for comparison is fetched
        // back from the list by its code.
        list->Add(param.release());
        thickness = list->FindParamByCode("板厚");
    }
    auto item = kvld::MakeObject<TCaCompViewItem>();
    item->Load(&FTemplate);
    auto* frame = new TfrmTemplateCompProperties(&FHost);
    ASSERT_TRUE(frame->LoadTemplate(&FTemplate, item.get(), false, true));
    TThunderGrid& grid = frame->thgParamList();
    int row = 0;
    while (row < grid.DataProvider()->GetRowCount() && grid.DataProvider()->GetRowDataObj(row) != thickness)
        ++row;
    ASSERT_LT(row, grid.DataProvider()->GetRowCount());
    // Starts as true so that the false checked below can only come from the handler.
    bool editable = true;
    grid.OnGetCellCanEdit(&grid, 2, grid.DataRowToGridRow(row), "ParamExpr", editable);
    EXPECT_FALSE(editable);
    TThunderFont font;
    // Red and white are starting values that differ from the expected result, which proves that
    // the handler sets both colours.
    font.Color = Qt::red;
    QColor background = Qt::white;
    grid.OnGetCellParams(&grid, 2, grid.DataRowToGridRow(row), "ParamExpr", font, background);
    // The hexadecimal value in the message is written blue first: D2 blue, FA green, FA red, which
    // gives QColor(0xFA, 0xFA, 0xD2).
    EXPECT_EQ(background, QColor(0xFA, 0xFA, 0xD2)) << "$D2FAFA";
    EXPECT_EQ(font.Color, QColor(Qt::black));
    // The local item is destroyed when the test returns, but the frame lives on until FHost goes,
    // so its data is released while the item still exists.
    frame->Logic().ReleaseData();
}

} // namespace
