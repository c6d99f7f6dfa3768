// The drawing board form: its controls, the sheet shown through its proxy
// with the tool bar, the view cursor, the view interface answering through
// the form's widgets, and the repaint it posts itself.
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldBoardPropertyViews.h"
#include "Forms/DrawingBoard/kvldSteelPropertyView.h"

#include "BusiModel/BluePrint/unCaBaseImage.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "Forms/BoardDialogs/fmLinkImageError.h"
#include "support/SheetFiles.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Gives UTF-8, so the Chinese captions compare with plain string literals and a failure prints
// them readably.
std::string Text(const QString& Value) { return Value.toStdString(); }

// Counts the events of one type the form receives.
class TEventCounter : public QObject {
public:
    // The type is fixed at construction; install the counter as an event filter on the object to
    // be watched.
    explicit TEventCounter(QEvent::Type Type) : FType(Type) {}
    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() == FType)
            ++Count;
        // False passes the event on, so watching does not change how the form behaves.
        return false;
    }

private:
    QEvent::Type FType;
};

// A steel property view that counts its refreshes.
class TCountingSteelView : public QObject, public kvld::ISteelPropertyView {
public:
    void RefreshView() override { ++Refreshes; }
    int Refreshes = 0;
};

// Each test gets a new document and a temporary folder. Sheet() writes a 200 by 100 picture there
// and adds it to the project's list.
struct ImageForm : ::testing::Test {
    kvld::test::TTempFolder Folder;
    TCaProject& Project = *kvld::AppContext()->NewDocument().GetProject();

    TCaBluePrint& Sheet()
    {
        return kvld::test::AddSheet(*Project.GetBluePrintList(),
                                    kvld::test::WritePicture(Folder.Path(), "a.png", 200, 100));
    }
};

TEST_F(ImageForm, TheControlsCarryTheirTextsAndHintsAndTheViewWaitsForASheet)
{
    TfrmImage form;
    EXPECT_EQ(Text(form.objectName()), "frmImage");
    const std::pair<QCheckBox*, const char*> boxes[] = {
        {form.chkShowHint, "图形提示"},       {form.cbxIconZoom, "图标缩放"},
        {form.BlackOrWhite, "保留CAD原图色彩"}, {form.RzCKHindBluePrint, "隐藏底图"},
        {form.ObjSnap, "对象捕捉"},           {form.chkVerifyPoint, "顶点定位"},
        {form.chkPXHint, "偏心标注"},         {form.chkSegmentDimensions, "分段标注"},
    };
    for (const auto& [box, caption] : boxes)
        EXPECT_EQ(Text(box->text()), caption);
    EXPECT_EQ(Text(form.lbl3->text()), "网格精度");
    EXPECT_EQ(Text(form.lblUnit->text()), "mm");
    EXPECT_EQ(Text(form.lbl4->text()), "楼层 ");
    EXPECT_EQ(Text(form.lbl2->text()), "缩放比例：");
    EXPECT_EQ(Text(form.lbl1->text()), "坐标：");
    EXPECT_EQ(Text(form.RzMenuButton1->text()), "构件标注");
    EXPECT_EQ(form.RzMenuButton1->menu(), form.pmShowCompLabel);
    const std::pair<QLabel*, const char*> pictures[] = {
        {form.rzGoogleBtnAdd, "放大"},        {form.rzGoogleBtnDec, "缩小"},
        {form.rzGoogleBtnUp, "向上平移"},     {form.rzGooglebtnDown, "向下平移"},
        {form.rzGoogleBtnLeft, "向左平移"},   {form.rzGoogleBtnRight, "向右平移"},
        {form.rzGoogleBtnHand, "返回上一次查询的结果"},
    };
    for (const auto& [picture, hint] : pictures) {
        EXPECT_EQ(Text(picture->toolTip()), hint);
        // isHidden() is asked because the form is not shown: isVisible() would be false for every
        // child, hidden by itself or not.
        EXPECT_TRUE(picture->isHidden());
    }
    EXPECT_EQ(Text(form.rzTrackBar->toolTip()), "拖动缩放");
    EXPECT_EQ(form.rzTrackBar->maximum(), 20);
    EXPECT_EQ(form.rzTrackBar->value(), 10);
    EXPECT_EQ(Text(form.mbtnMode->toolTip()), "窗体模式");
    EXPECT_TRUE(form.mbtnMode->isHidden());
    // An ASSERT, because the next two lines index both entries.
    ASSERT_EQ(form.pmWinMode->actions().size(), 2);
    EXPECT_EQ(Text(form.pmWinMode->actions()[0]->text()), "正常模式");
    EXPECT_EQ(Text(form.pmWinMode->actions()[1]->text()), "建模模式");
    EXPECT_EQ(Text(form.btnOverView->toolTip()), "单击显示缩略图");
    EXPECT_EQ(form.btnOverView->size(), QSize(25, 25));
    EXPECT_TRUE(form.edtBG->isHidden());
    EXPECT_EQ(form.GetBackgroundEdit(), form.edtBG);
    EXPECT_EQ(form.tmrMove->interval(), 30);
    EXPECT_FALSE(form.tmrMove->isActive());
    EXPECT_EQ(Text(form.FrmLinkImageError->windowTitle()), "错误！");

    EXPECT_TRUE(form.RzToolbar1->isHidden()) << "hidden until a sheet is shown";
    EXPECT_EQ(form.RzToolbar1->height(), 54);
    // Without a sheet the board sets no cursor, which the view shows as a blank one.
    EXPECT_EQ(form.ImageCursor(), kvld::kNoCursor);
    EXPECT_EQ(form.Image->cursor().shape(), Qt::BlankCursor);
}

TEST_F(ImageForm, TheCheckBoxesShowTheDrawingSettings)
{
    // The settings outlive a single form, so a first form is used to reach and change them before
    // the form under test is built.
    TfrmImage probe;
    TCaDrawSetting& setting = probe.Board().GetMediator().GetDrawSetting();
    const bool verify = setting.VerifyPoint;
    const bool pxHint = setting.ShowPxHint;
    // Both values are turned round, so a check box that merely kept its default could not pass for
    // both states of the setting.
    setting.VerifyPoint = !verify;
    setting.ShowPxHint = !pxHint;
    {
        TfrmImage form;
        EXPECT_EQ(form.chkVerifyPoint->isChecked(), !verify);
        EXPECT_EQ(form.chkPXHint->isChecked(), !pxHint);
        // This box and the next one state the opposite of their setting: hiding the base picture
        // is checked when LoadBluePrint is off.
        EXPECT_EQ(form.RzCKHindBluePrint->isChecked(), !setting.GraphicsSetting.LoadBluePrint);
        EXPECT_EQ(form.BlackOrWhite->isChecked(), !setting.GraphicsSetting.GetBlackWhiteMode());
        EXPECT_EQ(form.ObjSnap->isChecked(), setting.AutoSnap.SnapCADObj);
        // A refresh of the board takes the vertex check again.
        form.show();
        // Writing the setting does not touch the check box; RefreshAll copies it over. The form is
        // shown first because a refresh of a hidden form is put off.
        setting.VerifyPoint = verify;
        form.RefreshAll();
        EXPECT_EQ(form.chkVerifyPoint->isChecked(), verify);
    }
    // VerifyPoint already has its old value from the refresh step, so the hint is what remains to
    // be put back for later tests.
    setting.ShowPxHint = pxHint;
}

TEST_F(ImageForm, AShownSheetBringsTheToolBarAndTheBoardsCursor)
{
    TfrmImage form;
    form.resize(600, 400);
    // The form has to be on screen, as isVisible() of the tool bar below also depends on its
    // parents.
    form.show();
    TCaBluePrint& sheet = Sheet();
    ASSERT_TRUE(form.ShowBluePrint(&sheet));
    EXPECT_TRUE(form.RzToolbar1->isVisible());
    EXPECT_TRUE(form.Board().IsImageLoaded());
    EXPECT_EQ(form.Board().GetMediator().GetBluePrint(), &sheet);
    // Showing a sheet replaces the blank cursor with the board's cross hair. The cursor codes set
    // below are translated to Qt shapes in the same way.
    EXPECT_EQ(form.ImageCursor(), kvld::kCrossHairCursor);
    EXPECT_EQ(form.Image->cursor().shape(), Qt::CrossCursor);
    form.SetImageCursor(kvld::kHandCursor);
    EXPECT_EQ(form.Image->cursor().shape(), Qt::OpenHandCursor);
    form.SetImageCursor(kvld::kGrabCursor);
    EXPECT_EQ(form.Image->cursor().shape(), Qt::ClosedHandCursor);

    // The mode button and the overview button keep 80 pixels above the bottom.
    form.resize(form.width() + 100, form.height() + 100);
    // Worked out from the new size: a form of 700 by 500 puts the mode button at (620, 420).
    EXPECT_EQ(form.mbtnMode->pos(), QPoint(form.width() - 80, form.height() - 80));
    EXPECT_EQ(form.btnOverView->pos(), QPoint(form.x() + 18, form.height() - 80));
}

TEST_F(ImageForm, TheViewInterfaceAnswersThroughTheFormsWidgets)
{
    QWidget window;
    window.move(30, 40);
    // The window is the parent and deletes the form, so the test does not.
    auto* form = new TfrmImage(&window);
    form->move(5, 6);
    window.resize(600, 400);
    form->resize(500, 300);
    window.show();
    const std::shared_ptr<IImageForm> view = form->ImageForm();
    EXPECT_EQ(view->GetForm(), &form->Board());
    int left = 0;
    int top = 0;
    view->GetScreenOffset(left, top);
    // The view's place in the form, the form's in the window, the window's.
    EXPECT_EQ(left, form->Image->x() + 5 + window.x());
    EXPECT_EQ(top, form->Image->y() + 6 + window.y());

    // The screen cursor is Qt's application-wide override cursor, unlike SetImageCursor, which
    // changes the view's own.
    view->SetScreenCursor(kvld::kHandCursor);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::OpenHandCursor);
    form->BeginWait();
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    form->EndWait();
    // Ending the wait does not bring the hand back: a null result means that no override cursor is
    // left.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // While the window is hidden a refresh waits.
    window.hide();
    form->RefreshAll();
    // The refresh is remembered as pending instead of being carried out on a hidden window.
    EXPECT_TRUE(form->GetRefreshPending());
    window.show();
    // Once the window is visible, this refresh is carried out and clears the pending mark.
    form->RefreshAll();
    EXPECT_FALSE(form->GetRefreshPending());
}

TEST_F(ImageForm, ActivatingTheBoardShowsItsDockingPanel)
{
    QMainWindow window;
    auto* dock = new QDockWidget(&window);
    auto* form = new TfrmImage(dock);
    dock->setWidget(form);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    window.show();
    // Hiding the dock alone is enough: the form inside counts as not visible, and its refresh is
    // put off as well.
    dock->hide();
    EXPECT_FALSE(form->IsViewVisible());
    form->RefreshAll();
    EXPECT_TRUE(form->GetRefreshPending());
    // Activation reaches past the form to the dock that holds it and shows that, which makes the
    // form visible again.
    form->ActivateBoard(form);
    EXPECT_TRUE(dock->isVisible());
    EXPECT_TRUE(form->IsViewVisible());
}

TEST_F(ImageForm, APictureChangePostsTheFormARepaint)
{
    TfrmImage form;
    TCaBluePrint& sheet = Sheet();
    ASSERT_TRUE(form.ShowBluePrint(&sheet));
    // The event type has to be built as the form builds it, QEvent::User plus the message number,
    // or the counter would miss the repaint.
    TEventCounter counter(static_cast<QEvent::Type>(QEvent::User + kvld::kRepaintMessage));
    form.installEventFilter(&counter);
    TCaBaseImage& image = *form.Board().GetProxy().GetImage();
    // Calls the change handler directly, as the picture itself would do after a change.
    image.GetOnChange()(&image);
    EXPECT_EQ(counter.Count, 0) << "posted, not sent";
    // Posted events wait in the queue, so the count moves from 0 to 1 only when they are
    // processed.
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.Count, 1);
}

// The first and third views follow what is edited, the second the floor
// choice; a view that went, or an object that is no view, is skipped.
TEST(ImageFormSteelViews, TheLentSteelViewsFollowTheirEventsAndOneThatWentIsForgotten)
{
    TfrmImage form;
    // Created on the heap so that it can be deleted halfway through. The form merely borrows its
    // views and must notice when one is gone.
    auto* first = new TCountingSteelView;
    TCountingSteelView second, third;
    QObject plain;
    form.SetSteelPropertyView1(first);
    form.SetSteelPropertyView2(&second);
    form.SetSteelPropertyView3(&third);
    kvld::TImageBoard& board = form.Board();
    EXPECT_TRUE(board.ExecuteAction(kvld::kRefreshPropertyViews));
    EXPECT_TRUE(board.ExecuteAction(kvld::kRefreshSecondSteelView));
    // The first action refreshes views one and three, the second action view two, so each has been
    // refreshed once.
    EXPECT_EQ((std::vector<int>{first->Refreshes, second.Refreshes, third.Refreshes}), (std::vector<int>{1, 1, 1}));
    delete first;
    form.SetSteelPropertyView2(&plain);
    EXPECT_TRUE(board.ExecuteAction(kvld::kRefreshPropertyViews));
    // An object that is no steel view still counts as set: the action reports true but refreshes
    // nothing, and the replaced second view stays at 1.
    EXPECT_TRUE(board.ExecuteAction(kvld::kRefreshSecondSteelView));
    EXPECT_EQ(second.Refreshes, 1);
    // The third view has now followed two refreshes, although the first one was deleted between
    // them.
    EXPECT_EQ(third.Refreshes, 2);
    form.SetSteelPropertyView2(nullptr);
    // With no second view set, the action reports false.
    EXPECT_FALSE(board.ExecuteAction(kvld::kRefreshSecondSteelView));
}

TEST(ImageFormDelay, ADelayTakesItsTimeAndProcessesTheMessagesMeanwhile)
{
    QObject target;
    TEventCounter counter(QEvent::User);
    target.installEventFilter(&counter);
    // The event is queued before the delay, so it can arrive only if the delay itself processes
    // messages. Qt deletes the posted event.
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    QElapsedTimer timer;
    timer.start();
    kvld::DelayWithMessages(20);
    // elapsed() counts whole milliseconds, so a delay of 20 has to measure at least 21.
    EXPECT_GT(timer.elapsed(), 20);
    EXPECT_EQ(counter.Count, 1);
}

TEST(ImageFormActions, EveryActionOfTheBoardIsShownOrHiddenTogether)
{
    TfrmImage form;
    // Being a child of ActionList is what makes an action one of the board's; the mode menu's
    // entries hang elsewhere and keep their state.
    auto* first = new QAction(form.ActionList);
    auto* second = new QAction(form.ActionList);
    form.SetActionsVisible(false);
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    EXPECT_TRUE(form.pmWinMode->actions()[0]->isVisible()) << "menu items are no actions of the board";
    form.SetActionsVisible(true);
    EXPECT_TRUE(first->isVisible());
}

} // namespace
