// What the board's view operations show on the form: the zoom label and
// bar, the navigation pictures over CAD drawings only, the tool bar's CAD
// boxes, and the magnifier's clicks outside the view.
#include "Forms/DrawingBoard/fmImage.h"

#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "support/SheetFiles.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Records where the mouse presses and releases the view receives are.
class TClickRecorder : public QObject {
public:
    std::vector<std::pair<QEvent::Type, QPointF>> Clicks;

protected:
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() == QEvent::MouseButtonPress || Event->type() == QEvent::MouseButtonRelease)
            Clicks.emplace_back(Event->type(), static_cast<QMouseEvent*>(Event)->position());
        return false;
    }
};

struct ImageBoardViewForm : ::testing::Test {
    ImageBoardViewForm()
    {
        Form.resize(600, 400);
        Form.show();
        QApplication::processEvents();
    }
    TCaBluePrint& Sheet(const std::filesystem::path& File)
    {
        return kvld::test::AddSheet(*Project.GetBluePrintList(), File);
    }

    kvld::test::TTempFolder Folder;
    TCaProject& Project = *kvld::AppContext()->NewDocument().GetProject();
    TfrmImage Form;
};

TEST_F(ImageBoardViewForm, TheLabelTheZoomBarAndTheToolBarFollowTheSheetShown)
{
    ASSERT_TRUE(Form.ShowBluePrint(&Sheet(kvld::test::WritePicture(Folder.Path(), "a.png", 1000, 600))));
    kvld::TImageBoard& board = Form.Board();
    // The proxy knows the view's size.
    EXPECT_EQ(Form.Image->width(), board.GetProxy().GetViewWidth());
    Form.resize(700, 500);
    QApplication::processEvents();
    EXPECT_EQ(Form.Image->width(), board.GetProxy().GetViewWidth());
    EXPECT_EQ(Form.Image->height(), board.GetProxy().GetViewHeight());
    board.ZoomToValue(2);
    EXPECT_EQ(Form.lblScaleStatusBar->text().toStdString(), "200%");
    EXPECT_FALSE(Form.rzTrackBar->isVisible());
    EXPECT_FALSE(Form.ObjSnap->isVisible());
    EXPECT_TRUE(Form.RzToolbar1->isVisible());

    ASSERT_TRUE(Form.ShowBluePrint(&Sheet(kvld::test::WriteDrawing(Folder.Path(), "b.dxf", 100, 50))));
    EXPECT_TRUE(Form.rzTrackBar->isVisible());
    EXPECT_TRUE(Form.rzGoogleBtnHand->isVisible());
    EXPECT_TRUE(Form.ObjSnap->isVisible());
    EXPECT_TRUE(Form.BlackOrWhite->isVisible());
    EXPECT_EQ(Form.rzTrackBar->value(), board.ZoomBarPosition(20));
    // The board takes input again once the sheet is shown.
    EXPECT_TRUE(Form.isEnabled());
}

TEST_F(ImageBoardViewForm, TheMagnifierClicksOutsideTheViewAndHidesTheCursor)
{
    ASSERT_TRUE(Form.ShowBluePrint(&Sheet(kvld::test::WritePicture(Folder.Path(), "a.png", 300, 200))));
    TClickRecorder recorder;
    Form.Image->installEventFilter(&recorder);
    Form.Board().MagnifierSwitchOn();
    EXPECT_EQ(Form.ImageCursor(), kvld::kNoCursor);
    QApplication::processEvents();
    ASSERT_EQ(recorder.Clicks.size(), 2u);
    EXPECT_EQ(recorder.Clicks[0].first, QEvent::MouseButtonPress);
    EXPECT_EQ(recorder.Clicks[1].first, QEvent::MouseButtonRelease);
    EXPECT_EQ(recorder.Clicks[0].second, QPointF(-1, -1));
    ASSERT_NE(Form.Board().GetMouseMoveController(), nullptr);
    Form.Board().MagnifierSwitchOff();
    EXPECT_EQ(Form.ImageCursor(), kvld::kCrossHairCursor);
}

} // namespace
