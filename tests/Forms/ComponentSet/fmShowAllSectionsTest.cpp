// The window "参数图列表" offscreen: picking with the mouse, the delete
// button following the picked picture, and the section chooser that the
// windows adding component sets call.
#include "Forms/ComponentSet/fmShowAllSections.h"

#include "SectionListScene.h"

#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/Commands/Framework/unCaCommandList.h"
#include "BusiModel/Commands/ShapeEditor/unCaParamShapeImageProxy.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "Forms/ShapeEditor/fmCustomParameterizeShape.h"
#include "Platform/Ui/VectorIconViewerGrid.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The scene's constructor puts the rectangle and the circle into the system list, so they take
// cells 0 and 1, and the first user-drawn shape of a test takes cell 2.
class ShowAllSectionsForm : public kvld::test::SectionListScene {
protected:
    // The centre of a picture's cell, in the grid's content.
    static QPoint CellCentre(TVectorIconViewerGrid& Grid, int Index) { return Grid.CellRect(Index).center(); }
};

TEST_F(ShowAllSectionsForm, APictureIsPickedWithTheMouseAndADoubleClickOutsideDoesNotClose)
{
    // The user shape has to be stored before SetSet fills the grid; it becomes the third item, and
    // the only one of the three that can be deleted.
    AddCustom("异形A");
    TfrmShowAllSections form;
    EXPECT_EQ(form.windowTitle().toStdString(), "参数图列表");
    form.SetSet(nullptr, FSet.get());
    form.resize(300, 800);
    form.show();
    TVectorIconViewerGrid& grid = *form.vctrcnvwrgrd1;
    ASSERT_EQ(grid.GetItemCount(), 3);
    EXPECT_EQ(grid.GetItemHeight(), 180);
    EXPECT_FALSE(form.bitBtnDel->isEnabled());
    // CellRect counts in the coordinates of the grid's content, so the mouse events go to the
    // content widget and not to the grid itself.
    QWidget* cells = grid.widget();

    // The loop ends on cell 2, and the check further down that a double click outside keeps the
    // pick relies on that.
    for (const auto& [index, deletable] : {std::pair{0, false}, std::pair{1, false}, std::pair{2, true}}) {
        QTest::mouseClick(cells, Qt::LeftButton, {}, CellCentre(grid, index));
        EXPECT_EQ(grid.GetSelectedIndex(), index);
        EXPECT_EQ(form.bitBtnDel->isEnabled(), deletable) << index;
    }

    // Below the last picture there is no cell.
    const QPoint below(10, grid.CellRect(2).bottom() + 40);
    ASSERT_LT(below.y(), cells->height() + grid.viewport()->height());
    ASSERT_EQ(grid.ItemAt(below), -1);
    QTest::mouseDClick(cells, Qt::LeftButton, {}, below);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(grid.GetSelectedIndex(), 2) << "the pick stays";

    // A double click both picks and accepts: the pick moves from cell 2 to cell 1, the circle, and
    // the window closes without "确定".
    QTest::mouseDClick(cells, Qt::LeftButton, {}, CellCentre(grid, 1));
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
    ASSERT_NE(form.GetSelectedShape(), nullptr);
    EXPECT_EQ(form.GetSelectedShape()->GetName(), "圆形");
}

TEST_F(ShowAllSectionsForm, NewOpensThePolygonEditorOfTheKindAndSelectsTheShapeItSaved)
{
    RegisterCommandClasses();
    TfrmShowAllSections form;
    form.SetSet(nullptr, FSet.get());
    form.resize(300, 400);
    form.show();
    // The click on "新建" returns only when the modal editor has closed, so the step that fills and
    // accepts the editor is queued beforehand and runs inside the editor's own event loop.
    QTimer::singleShot(0, [] {
        auto* editor = qobject_cast<TfrmCustomParameterizeShape*>(QApplication::activeModalWidget());
        ASSERT_NE(editor, nullptr);
        // What the editor's "确定" stores once a polygon is drawn and named.
        EXPECT_TRUE(editor->Logic().GetProxy().SaveNewTemplate("异形新", "柱", "", "砼柱"));
        editor->accept();
    });
    form.bitBtnNew->click();
    TVectorIconViewerGrid& grid = *form.vctrcnvwrgrd1;
    // Two system shapes and the one just saved make three, so the new shape is expected at index
    // 2.
    ASSERT_EQ(grid.GetItemCount(), 3);
    EXPECT_EQ(grid.GetSelectedIndex(), 2);
    ASSERT_NE(form.GetSelectedShape(), nullptr);
    EXPECT_EQ(form.GetSelectedShape()->GetName(), "异形新");
    EXPECT_TRUE(form.bitBtnDel->isEnabled());
    // Scrolled into view.
    const int top = grid.verticalScrollBar()->value();
    // Three cells of 180 take 540 in one column while the window is only 400 high, so the new cell
    // is wholly visible only if the grid has scrolled to it.
    EXPECT_GE(grid.CellRect(2).top(), top);
    EXPECT_LE(grid.CellRect(2).bottom(), top + grid.viewport()->height());
    // The command list is emptied while the command classes are still registered, so no command of
    // this test is left behind once they are gone.
    GetCommandList().Clear();
    UnregisterCommandClasses();
}

TEST_F(ShowAllSectionsForm, TheChooserTakesAPictureWithoutDrawingsAtOnceAndElseAsksTheUser)
{
    TCaListParameterizeShape* first = Store().GetSystemList().Items(0);
    ASSERT_GT(first->GetDrawingList()->Count(), 0) << "the rectangle is drawn with its dimensions";

    // The list shows; "取消" makes no choice, a picked picture and "确定" its shape.
    bool shown = false;
    // Queues one reply to the next list and must be called before the chooser, which blocks while
    // the list is open. Pick is captured by value because the timer fires after this lambda has
    // returned; shown belongs to the test and is captured by reference.
    const auto answer = [&](bool Pick) {
        QTimer::singleShot(0, [&, Pick] {
            auto* list = qobject_cast<TfrmShowAllSections*>(QApplication::activeModalWidget());
            ASSERT_NE(list, nullptr);
            shown = true;
            if (Pick) {
                QTest::mouseClick(list->vctrcnvwrgrd1->widget(), Qt::LeftButton, {},
                                  list->vctrcnvwrgrd1->CellRect(1).center());
                list->bitBtnOK->click();
            } else {
                list->bitBtnCancel->click();
            }
        });
    };
    answer(false);
    kvld::TSectionChoice choice = kvld::ChooseSectionFromList(nullptr, nullptr, FSet.get());
    EXPECT_TRUE(shown);
    EXPECT_FALSE(choice.Accepted);
    EXPECT_EQ(choice.Shape, nullptr);

    shown = false;
    answer(true);
    choice = kvld::ChooseSectionFromList(nullptr, nullptr, FSet.get());
    EXPECT_TRUE(shown);
    EXPECT_TRUE(choice.Accepted);
    EXPECT_EQ(choice.Shape, Store().GetSystemList().Items(1));

    // A kind without stored shapes has nothing to choose.
    FSet->SetCompCategory("梁");
    shown = false;
    // No reply is queued, as no list may open. The result is accepted with a null shape, whereas a
    // cancelled list gives a null shape that is not accepted, so callers must look at Accepted to
    // tell the two apart.
    choice = kvld::ChooseSectionFromList(nullptr, nullptr, FSet.get());
    EXPECT_FALSE(shown);
    EXPECT_TRUE(choice.Accepted);
    EXPECT_EQ(choice.Shape, nullptr);
    FSet->SetCompCategory("柱");

    // The first picture stands for the list while none is picked.
    first->GetDrawingList()->Clear();
    shown = false;
    // Only the first shape has lost its drawings; the second is left as it was, and that is enough
    // to skip the question.
    choice = kvld::ChooseSectionFromList(nullptr, nullptr, FSet.get());
    EXPECT_FALSE(shown);
    EXPECT_TRUE(choice.Accepted);
    EXPECT_EQ(choice.Shape, first);
}

} // namespace
