// "便签构件属性" through the real main window: a note drawn on the sheet and
// double-clicked opens the dialog over it; OK writes the note's look in its
// stored form and copies the parameters to the note's other floors, Cancel
// gives back the name and parameters and leaves the note's look alone; a
// new note takes the component chosen in "选择便签构件"; "清单定额" opens the
// assignment window's own copy over the note's secondary summary.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowCadSheet.h"

#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/Cad/CadTestSupport.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaNoteComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysNoteComponent.h"
#include "BusiModel/ParamShapes/unCaDigitizerType.h"
#include "BusiModel/Project/unCaSimpleCompBusiType.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/LineArea/unCaNoteShapeData.h"
#include "BusiModel/LineArea/unCaShapeNote.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Statistics/DrawnKinds.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "Forms/BoardDialogs/fmEditNote.h"
#include "Forms/BoardDialogs/kvldColorButton.h"
#include "Forms/ComponentSet/fmComponentSet.h"
#include "Forms/Properties/fmNoteCompPropShow.h"
#include "Forms/Properties/fmNoteCompProperties.h"
#include "Forms/Properties/fmSelNoteComp.h"
#include "Forms/Properties/kvldNoteCompPropShow.h"
#include "Forms/Summaries/fmFarCompSelQDDE.h"
#include "BusiModel/Project/unCaCompParamTreeView.h"
#include "Platform/Core/kvldEncoding.h"
#include "Platform/Graphics/kvldColorConvert.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"
#include "support/FarSummaryGrouping.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QDoubleSpinBox>
#include <QImage>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Fixture for the note tests. OpenDrawnNote sets up a sheet with one finished note; DoubleClick,
// AnswerNextDialog and DragFrame then drive the window. Dialogs are answered from zero-delay
// timers, because a modal dialog blocks the statement that opens it and the answer has to run
// inside the dialog's own event loop. Arm the answer before the action that opens the dialog.
struct TNoteInMainWindow : kvld::test::TMainWindowCadSheet {
    // Both pointers are filled by OpenDrawnNote and stay null in the tests that call only
    // OpenCadSheet. The fixture does not delete them.
    TCaBluePrintComponent* FNote = nullptr;
    TCaDigitizerShape* FShape = nullptr;

    // Despite the name the drawing holds two parallel lines, each 8000 long and 5000 apart. The
    // name passed with them is converted from UTF-8 to GBK before it goes into the DXF text.
    static std::string OneLine()
    {
        kvld::cad::test::TDxfWriter w;
        w(0, "SECTION")(2, "ENTITIES");
        w.Line(kvld::Utf8ToGbk("墙"), 0, 0, 8000, 0);
        w.Line(kvld::Utf8ToGbk("墙"), 0, 5000, 8000, 5000);
        w(0, "ENDSEC")(0, "EOF");
        return w.Text();
    }
    // The note "挖沟槽1" drawn on the first storey's sheet with a second floor
    // instance, its look as stored, current on the board.
    void OpenDrawnNote()
    {
        OpenCadSheet(OneLine());
        TCaProject& project = *FForm.GetProject();
        // Lives to the end of the function, so the component, its floors, the shape and the look
        // are all set up inside this one scope.
        TCaNonUndoableScope building;
        const kvld::test::TDrawnKind note{"挖沟槽1", "土方", "挖沟槽土方", nullptr, "面", "面积", "Area", {},
                                          {{"挖土深度", "1.5", "m"}}};
        FNote = kvld::test::AddDrawnKind(project, note);
        // Two floor components are needed: index 0 is the one the dialog edits, index 1 shows
        // whether an edit was copied (OK) or not (Cancel).
        FNote->SetFloorCount(2);
        TCaBaseFloor* storey = project.GetFloorList()->FloorAt(1);
        ASSERT_NE(storey, nullptr);
        FSheet->GetMapToFloor()->AddFloor(*storey);
        // The sheet and floor component 0 get the same storey path, which ties the drawn note to
        // index 0. Component 1 is not given this path.
        FSheet->SetFloorIDPath(storey->GetIDPath());
        FNote->GetFloorComponent(0)->SetCompFloorIDPath(storey->GetIDPath());
        // Both floors get the same checked parameter in the same group. The group name is also the
        // text the grid test looks for to find its group row.
        for (int i = 0; i < 2; ++i) {
            TCaCompParam* depth = FNote->GetFloorComponent(i)->GetParamList()->FindParamByCode("挖土深度");
            depth->SetIsChecked(true);
            depth->SetGroup("清单工程量");
        }
        FShape = kvld::test::DrawOnSheet(*FSheet, *FNote, kvld::GraphicClassOf<TCaShapeNote>(),
                                         {{100, 100}, {2000, 100}, {2000, 1000}, {100, 1000}});
        // Data() reads through FShape, so the look can be set only after DrawOnSheet has returned
        // the shape.
        TCaNoteShapeData& data = Data();
        // The look values are picked so that a missing conversion shows: 55 differs from its
        // complement 200, and 0x123456 has three different bytes, so a swapped order cannot pass
        // for the original.
        data.SetOpacity(55);
        data.SetAlignment(5);
        data.SetTextHeight(12);
        data.SetBorderColor(0x123456);
        data.SetNoteText("第一行,第二行");
        QComboBox& floors = *FForm.GetImageForm()->rzcbbCompfloorlist;
        const QString name = QString::fromStdString(storey->GetName());
        // The storey is added to the floor list only if it is not there yet, which avoids a
        // duplicate entry; the second findText then gives its index in either case.
        if (floors.findText(name) < 0)
            floors.addItem(name);
        floors.setCurrentIndex(floors.findText(name));
        FSheet->UnselectAllShapes();
        Board().GetMediator().SetCurrentShape(FShape);
    }
    // Valid only once FShape is set, that is after OpenDrawnNote. It returns the live data of the
    // shape, so the tests read what the dialog has really written.
    TCaNoteShapeData& Data() const { return *kvld::NoteDataOf(FShape); }
    TCaComponent& Floor(int Index) const { return *FNote->GetFloorComponent(Index); }
    // Gives the parameter's expression as text, so the tests compare strings such as "1.5", not
    // numbers.
    static std::string Depth(TCaComponent& Component)
    {
        return Component.GetParamList()->GetParamExprByCode("挖土深度");
    }
    // A double click on the board, the open dialog answered by Answer.
    void DoubleClick(std::function<void(TfrmNoteCompPropShow&)> Answer)
    {
        bool shown = false;
        // Capturing the locals by reference works because the dialog's modal loop runs inside
        // sendEvent below, while this call is still on the stack.
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* dialog = dynamic_cast<TfrmNoteCompPropShow*>(modal);
            if (!dialog) {
                ADD_FAILURE() << "no note dialog: " << (modal ? modal->metaObject()->className() : "none");
                // A different modal window is closed, since its loop would otherwise keep
                // sendEvent from returning and the test would hang instead of failing.
                if (modal)
                    modal->close();
                return;
            }
            shown = true;
            Answer(*dialog);
        });
        // The event goes straight to the image widget at a position in widget pixels, unlike
        // DragFrame, which starts from drawing coordinates.
        QWidget& image = *FForm.GetImageForm()->Image;
        QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(20, 20), image.mapToGlobal(QPointF(20, 20)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&image, &click);
        EXPECT_TRUE(shown);
    }
    // The next modal dialog, which must be a TDialog, answered by Answer; Shown
    // tells that it came.
    template <class TDialog> static void AnswerNextDialog(bool& Shown, std::function<void(TDialog&)> Answer)
    {
        Shown = false;
        // This function returns before the timer fires, so Answer is captured by copy. Shown is
        // captured by reference and must be a variable of the caller that outlives the dialog.
        QTimer::singleShot(0, [&Shown, Answer] {
            auto* dialog = dynamic_cast<TDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                ADD_FAILURE() << "not the dialog awaited";
                return;
            }
            Shown = true;
            Answer(*dialog);
        });
    }
    // A frame dragged with the left button between two drawing points.
    void DragFrame(double X1, double Y1, double X2, double Y2)
    {
        // Pixel turns drawing coordinates into the image positions the board's mouse handlers
        // take.
        const auto [x1, y1] = Pixel(X1, Y1);
        const auto [x2, y2] = Pixel(X2, Y2);
        // Press, move and release form one drag: the move still reports the left button as held,
        // the release passes 0 because no button is down any more.
        Board().ImageMouseDown(kvld::kLeftButton, kvld::kLeftButtonDown, x1, y1);
        Board().ImageMouseMove(kvld::kLeftButtonDown, x2, y2);
        Board().ImageMouseUp(kvld::kLeftButton, 0, x2, y2);
        // Runs what the drag left in the queue. If no dialog came up, a waiting AnswerNextDialog
        // timer fires here and reports the failure.
        QApplication::processEvents();
    }
};

TEST_F(TNoteInMainWindow, OkStoresTheLookInItsStoredFormAndCopiesParametersToTheOtherFloor)
{
    OpenDrawnNote();
    DoubleClick([&](TfrmNoteCompPropShow& Dialog) {
        EXPECT_EQ(Dialog.windowTitle().toStdString(), "便签构件属性");
        // The slider shows transparency, the note stores opacity: 255 - 55 = 200.
        EXPECT_EQ(Dialog.rzTransparency->value(), 200);
        EXPECT_TRUE(Dialog.btnAlignCenter->isChecked());
        // The stored colour and the Windows colour have red and blue in opposite places, so
        // 0x123456 reads as 0x563412.
        EXPECT_EQ(kvld::WinColor(Dialog.edtBorderColor->GetColor()), 0x563412);
        // The comma in the stored text appears as a line break in the editor.
        EXPECT_EQ(Dialog.mmNoteText->toPlainText().toStdString(), "第一行\n第二行");
        // The dialog works on the floor component itself, not on a copy, so the parameter change
        // below reaches it directly and OK only has to carry it to the other floor.
        EXPECT_EQ(Dialog.Frame().Logic().GetComponent(), &Floor(0));
        EXPECT_GE(Dialog.Frame().Logic().View().IndexOfRowObject(
                      Floor(0).GetParamList()->FindParamByCode("挖土深度")), 0);
        Dialog.rzTransparency->setValue(0);
        Dialog.edtBorderColor->SetColor(kvld::Color32(0x0000FF));
        Dialog.edtFontSize->setValue(10.7);
        Floor(0).GetParamList()->SetParamExprByCode("挖土深度", "2.5");
        Dialog.btnOk->click();
    });
    // The way back of the same conversions: transparency 0 gives 255 - 0 = 255, and Windows colour
    // 0x0000FF is stored as 0xFF0000.
    EXPECT_EQ(Data().GetOpacity(), 255);
    EXPECT_EQ(Data().GetBorderColor(), 0xFF0000);
    // The fraction is dropped, not rounded: 10.7 becomes 10, where rounding would give 11.
    EXPECT_EQ(Data().GetTextHeight(), 10);
    // The alignment was stored as 5 and shown as centred; OK writes the centre button's own value,
    // 2, although the button was never touched.
    EXPECT_EQ(Data().GetAlignment(), 2);
    EXPECT_EQ(Depth(Floor(1)), "2.5");
}

TEST_F(TNoteInMainWindow, CancelAfterRenamingGivesBackNameAndParametersAndKeepsTheLook)
{
    OpenDrawnNote();
    DoubleClick([&](TfrmNoteCompPropShow& Dialog) {
        // Name and parameter are changed on the live component, so Cancel has to restore them.
        // Text and transparency are changed only in the controls, so Cancel merely must not write
        // them.
        Floor(0).ChangeName("改名");
        Floor(0).GetParamList()->SetParamExprByCode("挖土深度", "9");
        Dialog.mmNoteText->setPlainText("别的");
        Dialog.rzTransparency->setValue(0);
        Dialog.btnCancel->click();
    });
    EXPECT_EQ(Floor(0).GetName(), "挖沟槽1");
    EXPECT_EQ(Depth(Floor(0)), "1.5");
    EXPECT_EQ(Data().GetNoteText(), "第一行,第二行");
    EXPECT_EQ(Data().GetOpacity(), 55);
    // The "9" must not have reached the other floor either, as copying belongs to OK.
    EXPECT_EQ(Depth(Floor(1)), "1.5");
}

// A group row's name runs on past a first column narrower than it, after
// its expand box.
TEST_F(TNoteInMainWindow, ALongGroupNameIsNotCutAtTheFirstColumn)
{
    OpenDrawnNote();
    DoubleClick([&](TfrmNoteCompPropShow& Dialog) {
        TThunderGrid& grid = Dialog.Frame().thgProperties();
        // 40 pixels are too few for the group name after its expand box, so the text has to run
        // into column 1.
        grid.Columns().GetColumn(0)->SetWidth(40);
        grid.RefreshView();
        int row = -1;
        // The search starts below the title rows and stops at the first match; row stays -1 if the
        // group is not listed.
        for (int r = grid.TitleRows(); r < grid.RowCount() && row < 0; ++r)
            if (grid.GetCellText(0, r) == "清单工程量")
                row = r;
        // The viewport is grabbed, not the whole grid, so cell rectangles can be used directly as
        // image positions.
        const QImage image = grid.viewport()->grab().toImage();
        // Text leaves more than the cell's one background colour.
        const auto written = [&image](const QRect& Area) {
            // Shrinking the area by one pixel on each side keeps the cell's border out of the
            // comparison, where it would count as text.
            const QRect inside = Area.adjusted(1, 1, -1, -1);
            for (int x = inside.left(); x <= inside.right(); ++x)
                for (int y = inside.top(); y <= inside.bottom(); ++y)
                    if (image.pixel(x, y) != image.pixel(inside.topLeft()))
                        return true;
            return false;
        };
        QRect box;
        EXPECT_GE(row, 0);
        // Without a row the cell rectangles mean nothing, so the pixel checks are skipped and the
        // dialog is still cancelled below.
        if (row >= 0) {
            EXPECT_TRUE(grid.GetExpandBoxRect(0, row, grid.CellRect(0, row), box));
            EXPECT_TRUE(written(grid.CellRect(1, row))) << "the group name goes on into the second column";
            // The centre of the box, where the sign is drawn, must differ from its background just
            // inside the corner; a name painted over the box or a lost sign could make them equal.
            EXPECT_NE(image.pixel(box.left() + box.width() / 2, box.top() + box.height() / 2),
                      image.pixel(box.left() + 1, box.top() + 1))
                << "the expand box keeps its sign";
        }
        Dialog.btnCancel->click();
    });
}

TEST_F(TNoteInMainWindow, QDDEOpensTheAssignmentWindowsOwnCopyOverTheNotesSecondarySummary)
{
    const kvld::test::TGroupBySubClass grouping;
    OpenDrawnNote();
    {
        // The inner block ends this scope before the dialog opens, so only the quantity update
        // runs inside it.
        TCaNonUndoableScope building;
        Floor(0).UpdateQty();
    }
    auto* summary = dynamic_cast<TCaCompSummary*>(Floor(0).GetCompSummaryObj());
    ASSERT_NE(summary, nullptr);
    TCaFartherCompSummary* farSummary = summary->GetFarCompSummary();
    ASSERT_NE(farSummary, nullptr);
    bool opened = false;
    DoubleClick([&](TfrmNoteCompPropShow& Dialog) {
        // A second timer is armed inside the first answer: btnQDDE opens another modal window,
        // whose nested loop runs this check while the click below is still waiting.
        QTimer::singleShot(0, [&] {
            auto* window = dynamic_cast<TfrmFarCompSelQDDE*>(QApplication::activeModalWidget());
            if (!window) {
                ADD_FAILURE() << "no assignment window";
                return;
            }
            opened = true;
            EXPECT_NE(window, FForm.GetFarCompSelQDDE()) << "a copy of its own";
            EXPECT_EQ(window->windowTitle().toStdString(), "选择清单/定额");
            EXPECT_EQ(window->size(), QSize(700, 550));
            EXPECT_FALSE(window->findChild<QWidget*>("pnlLeft")->isVisible());
            // The first page's tab is hidden, so page 1 has to be the current one.
            EXPECT_FALSE(window->pgcSel().isTabVisible(0));
            EXPECT_EQ(window->pgcSel().currentIndex(), 1);
            EXPECT_EQ(window->pnlComp().height(), 200);
            // The window is given the secondary summary alone; the main summary stays null.
            EXPECT_EQ(window->Logic().GetCurFarSummary(), farSummary);
            EXPECT_EQ(window->Logic().GetCurSummary(), nullptr);
            // Panes keep their least sizes: 35 along each splitter, 185 for the search pages.
            for (const char* name : {"spl1", "spl7", "Splitter1"}) {
                auto* splitter = window->findChild<QSplitter*>(name);
                ASSERT_NE(splitter, nullptr) << name;
                EXPECT_FALSE(splitter->childrenCollapsible()) << name;
                for (int i = 0; i < splitter->count(); ++i) {
                    const QSize least = splitter->widget(i)->minimumSize();
                    // Only the size along the splitter matters: width where the panes lie side by
                    // side, height where they are stacked.
                    EXPECT_EQ(splitter->orientation() == Qt::Horizontal ? least.width() : least.height(), 35) << name;
                }
            }
            for (const char* name : {"pnlSearch", "pnlQuatoSearch"})
                EXPECT_EQ(window->findChild<QWidget*>(name)->minimumWidth(), 185) << name;
            // Closing the window ends its nested loop and lets the btnQDDE click return.
            window->findChild<QPushButton*>("btnClose")->click();
        });
        Dialog.Frame().btnQDDE->click();
        // The click returns only after the window has closed, so opened is final here and the copy
        // must already be gone from the dialog's children.
        EXPECT_TRUE(opened);
        EXPECT_TRUE(Dialog.findChildren<TfrmFarCompSelQDDE*>().isEmpty()) << "the copy is freed when it closes";
        Dialog.btnCancel->click();
    });
}

// "新建便签构件" of the panel "工程构件": the component chosen in "选择便签构件"
// becomes a new note definition whose drawing starts; the frame dragged next
// opens its template's "便签构件属性", whose OK keeps the note.
TEST_F(TNoteInMainWindow, ThePanelsNewNoteTakesTheComponentChosenInTheNoteLibraryAndItsFrameOpensTheTemplate)
{
    OpenCadSheet(OneLine());
    {
        // The sheet of the first storey with an axis net, where components
        // can be drawn.
        TCaNonUndoableScope mapping;
        TCaBaseFloor* storey = FForm.GetProject()->GetFloorList()->FloorAt(1);
        ASSERT_NE(storey, nullptr);
        FSheet->GetMapToFloor()->AddFloor(*storey);
        FSheet->SetFloorIDPath(storey->GetIDPath());
        kvld::test::LinkToAnAxisNet(*FForm.GetProject(), *FSheet);
    }
    // The library is reached through a global accessor and not made by this test, so the entry
    // added below is removed again at the end.
    TCaNoteComponentStore& store = kvld::NoteComponentStore();
    TCaSysNoteComponent* entry = nullptr;
    {
        TCaNonUndoableScope building;
        // The kind tree gets the same three names the entry carries below, so the entry has a
        // place under "土方". The cast to a reference throws if the tree is of another type.
        dynamic_cast<TCaSimpleCompBusiType&>(*store.GetKindTree()).AddCompSubClass("建筑工程", "土方", "挖沟槽土方");
        auto made = kvld::MakeObject<TCaSysNoteComponent>();
        made->SetName("挖沟槽");
        made->SetCompSpec("建筑工程");
        made->SetCompCategory("土方");
        made->SetCompSubClass("挖沟槽土方");
        // Drawn as a note frame, as the library's entries are.
        made->GetParamList()->AddParam("数字化类型", "数字化类型", etEditBox, pitInput, ptText, "", false, "便签");
        // The plain pointer is taken before release() hands the object to the store; it is needed
        // later to remove the entry.
        entry = made.get();
        store.Add(made.release());
    }
    bool shown = false;
    AnswerNextDialog<TfrmSelNoteComp>(shown, [](TfrmSelNoteComp& Dialog) {
        EXPECT_EQ(Dialog.windowTitle().toStdString(), "选择便签构件");
        // Nothing is chosen yet, so OK has to be disabled.
        EXPECT_FALSE(Dialog.btnOk->isEnabled());
        // The rows are found by their texts: the shipped library lists its own types too.
        const auto rowOf = [&Dialog](const char* Text) {
            for (int i = 0; i < Dialog.lst1->count(); ++i)
                if (Dialog.lst1->item(i)->text().toStdString() == Text)
                    return i;
            return -1;
        };
        const int category = rowOf("土方");
        ASSERT_GE(category, 0);
        // Rows are 18 pixels high and +9 aims at the middle: row 3 covers y 54 to 71 and is
        // clicked at 63. This counts from the top of the list, so it holds only while the list is
        // not scrolled.
        QTest::mouseClick(Dialog.lst1->viewport(), Qt::LeftButton, {}, QPoint(12, category * 18 + 9)); // opens it
        // Looked up after the category has been opened, because the rows shown and their indexes
        // change with it.
        const int chosen = rowOf("挖沟槽");
        ASSERT_GE(chosen, 0);
        QTest::mouseClick(Dialog.lst1->viewport(), Qt::LeftButton, {}, QPoint(60, chosen * 18 + 9));
        Dialog.btnOk->click();
    });
    TfrmComponentSet& panel = *FForm.GetComponentSetForm();
    // Brings the action's enabled state up to date first; triggering a disabled QAction does
    // nothing, and the library dialog would never open.
    panel.UpdateActions();
    ASSERT_TRUE(panel.actNewNote().isEnabled());
    panel.actNewNote().trigger();
    EXPECT_TRUE(shown);
    TCaComponentSet* made = FForm.GetProject()->GetComponentSetList()->GetCurrentComponentSet();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetName(), "挖沟槽");
    EXPECT_TRUE(made->GetIsNoteComp());
    EXPECT_EQ(made->GetCompCategory(), "土方");
    // The flag stays set between choosing the component and drawing its frame, and is cleared once
    // the frame is done, as checked after the drag.
    EXPECT_TRUE(Board().NewNoteComponent) << "the frame drawn next is the new note's";

    bool templateShown = false;
    // Each timer answers one dialog, so the template's answer is armed only now, after the library
    // dialog has closed and right before the drag.
    AnswerNextDialog<TfrmNoteTempPropShow>(templateShown, [](TfrmNoteTempPropShow& Dialog) {
        EXPECT_EQ(Dialog.windowTitle().toStdString(), "便签构件属性");
        Dialog.btnOk->click();
    });
    // Counted just before the drag, so the check does not depend on what the sheet already holds.
    const std::size_t before = kvld::PlacedShapesOf(*FSheet).size();
    DragFrame(100, 100, 3000, 2000);
    EXPECT_TRUE(templateShown);
    EXPECT_FALSE(Board().NewNoteComponent);
    EXPECT_EQ(kvld::PlacedShapesOf(*FSheet).size(), before + 1) << "OK keeps the note";
    TCaNonUndoableScope cleaning;
    // The entry pointer is not to be used after this.
    store.Remove(entry);
}

// "便签" and a frame dragged on the sheet: the note is made there and its
// editor "编辑便签" opens for its text.
TEST_F(TNoteInMainWindow, ANoteDraggedOnTheSheetIsMadeAndItsEditorOpens)
{
    OpenCadSheet(OneLine());
    const int before = FSheet->GetNoteList().GetCount();
    bool shown = false;
    // Armed before the action and the drag, since the editor opens during the drag and blocks it
    // until the answer clicks OK.
    AnswerNextDialog<TfrmEditNote>(shown, [](TfrmEditNote& Dialog) {
        EXPECT_EQ(Dialog.windowTitle().toStdString(), "编辑便签");
        Dialog.mmNoteText->setPlainText("基坑边线");
        Dialog.btnOK->click();
    });
    // The action only puts the board into note drawing; the note itself comes from the frame
    // dragged next. Here that frame leads to the text editor, not to the component template of the
    // test above.
    FForm.FindAction("actNote")->trigger();
    DragFrame(100, 100, 3000, 2000);
    EXPECT_TRUE(shown);
    EXPECT_EQ(FSheet->GetNoteList().GetCount(), before + 1);
}

} // namespace
