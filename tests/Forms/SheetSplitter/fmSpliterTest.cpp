/*
 * Runs the splitter window from end to end with real mouse and wheel events: open a drawing, drag
 * rectangles, go through the dialog that follows and read the saved files back. Dialogs and name
 * prompts are replaced by callbacks, so no test waits for a user. Drag positions are given as
 * image points and converted through the form's current view, which keeps them valid whatever size
 * and zoom the window gets. The last test also follows the rendering thread by its request and
 * accept counters.
 */
#include "Forms/SheetSplitter/fmSpliter.h"

#include "BusiModel/Cad/kvldDxfReader.h"
#include "BusiModel/Cad/unCaCadGraphic.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Render/unCaGoogleViewCAD.h"
#include "Forms/SheetSplitter/fmBatchSave.h"
#include "Forms/SheetSplitter/fmSplitPreview.h"
#include "Forms/Sheets/kvldCadNavigator.h"
#include "SplitterScene.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

using namespace kvld;

namespace {

struct SpliterForm : test::SplitterScene {
    std::filesystem::path Out = Folder.Path() / "out";
    TfrmSpliter Form{Folder.Path() / "WorkDir.xml"};

    void SetUp() override
    {
        test::SplitterScene::SetUp();
        std::filesystem::create_directories(Out);
        // Set before any drag, as a batch drag asks for its name while the button is being
        // released.
        Form.NameQuery = Query;
        Form.show();
        // Pending show and layout events run first, so the image has its real size when OpenFile
        // fits the drawing to it.
        QCoreApplication::processEvents();
        Form.OpenFile(Drawing);
    }
    // The view point of an image point.
    QPoint At(double X, double Y) const
    {
        return {Form.Logic().View().ImageToScreenX(X), Form.Logic().View().ImageToScreenY(Y)};
    }
    // No move event is sent between the two: the release position alone gives the second corner.
    void Drag(QPoint From, QPoint To)
    {
        QTest::mousePress(Form.Image, Qt::LeftButton, {}, From);
        QTest::mouseRelease(Form.Image, Qt::LeftButton, {}, To);
    }
};

} // namespace

TEST_F(SpliterForm, OpenedDrawingIsShownFittedOnTheViewColour)
{
    EXPECT_EQ(Form.windowTitle().toStdString(), "拆分图纸(" + Drawing.string() + ")");
    for (QAction* action : {Form.actClose, Form.actSplit, Form.actBatchSplit, Form.actZoom})
        EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
    EXPECT_TRUE(Form.ScrollH->isVisibleTo(&Form));
    // The whole drawing in the view.
    EXPECT_GE(At(0, 0).x(), 0);
    EXPECT_LE(At(350, 60).x(), Form.Image->width());
    const QImage shot = Form.Image->grab().toImage();
    EXPECT_EQ(shot.pixelColor(1, 1), QColor(158, 149, 139));

    Form.actClose->trigger();
    EXPECT_EQ(Form.windowTitle().toStdString(), "拆分图纸");
    EXPECT_FALSE(Form.actSplit->isEnabled());
    EXPECT_FALSE(Form.ScrollH->isVisibleTo(&Form));
}

TEST_F(SpliterForm, SingleRectangleIsPreviewedAndSaved)
{
    bool shown = false;
    // Runs in place of the modal loop, inside the release event of the drag, and the dialog is
    // only used within it. The shown flag is needed because none of these checks would run, or
    // fail, if the callback were never called. The cast throws if another kind of dialog arrives.
    Form.ShowModal = [&](QDialog& Dialog) {
        auto& preview = dynamic_cast<TfrmSplitPreview&>(Dialog);
        shown = true;
        EXPECT_EQ(preview.windowTitle().toStdString(), "拆分图纸预览");
        EXPECT_EQ(preview.Navigator->GetGraphic()->GetDocument().Entities.size(), 2u);
        EXPECT_EQ(preview.edtFileName->text().toStdString(), "plan");
        preview.edtFileName->setText("左图");
        preview.cbbSavePath->setCurrentText(QString::fromStdString(FolderText(Out)));
        preview.actSave->trigger();
        EXPECT_EQ(preview.result(), QDialog::Accepted);
    };
    Form.actSplit->trigger();
    Drag(At(-5, -5), At(150, 70));
    EXPECT_TRUE(shown);
    // The piece is dropped once the dialog has returned; the next rectangle starts from an empty
    // list.
    EXPECT_TRUE(Form.Logic().GetPieces().empty());
    const cad::TCadDocument back = cad::ReadCadFile(Out / "左图.dxf");
    ASSERT_EQ(back.Entities.size(), 2u);
    EXPECT_EQ(back.Entities[1].Text, "左图");
    EXPECT_EQ(LastSplitPieceName(), "左图");  // the preview kept its name when it went
}

TEST_F(SpliterForm, BatchPiecesAreNamedAndSavedTogether)
{
    std::vector<std::string> listed;
    Form.ShowModal = [&](QDialog& Dialog) {
        auto& batch = dynamic_cast<TfrmBatchSave&>(Dialog);
        for (int i = 0; i < batch.lstPageNameList->count(); ++i)
            listed.push_back(batch.lstPageNameList->item(i)->text().toStdString());
        batch.cbbSavePath->setCurrentText(QString::fromStdString(FolderText(Out)));
        batch.actSave->trigger();
    };
    Form.actBatchSplit->trigger();
    // One answer for each of the two drags, taken in order.
    Answers = {"左", "右"};
    Drag(At(-5, -5), At(150, 70));
    Drag(At(200, -5), At(399, 70));
    // A right click in place ends the batch and opens the dialog, so listed is filled when this
    // call returns.
    QTest::mouseClick(Form.Image, Qt::RightButton, {}, QPoint(5, 5));

    EXPECT_EQ(listed, (std::vector<std::string>{"左", "右"}));
    EXPECT_EQ(cad::ReadCadFile(Out / "左.dxf").Entities.size(), 2u);
    EXPECT_EQ(cad::ReadCadFile(Out / "右.dxf").Entities[0].Kind, cad::TCadEntityKind::Circle);
    EXPECT_FALSE(Form.Logic().IsSplitMode());
}

TEST_F(SpliterForm, WheelZoomsAboutThePointer)
{
    const double zoom = Form.Logic().View().GetZoom();
    const QPoint at = At(175, 30);
    // An angle delta of 120 is one notch of a usual wheel and multiplies the zoom by 1.1.
    QWheelEvent wheel(at, Form.Image->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(Form.Image, &wheel);
    EXPECT_NEAR(Form.Logic().View().GetZoom(), zoom * 1.1, 1e-6);
    // The tolerance is needed because the pointer sits on a whole pixel, which seldom shows
    // exactly 175.
    EXPECT_NEAR(Form.Logic().View().ScreenToImage(at.x(), at.y()).X, 175, 0.5);
}

TEST_F(SpliterForm, AWheelZoomIsRenderedExactlyByTheThreadOnlyWhileTheSettingIsOn)
{
    // The setting is global and outlives the test, so it is put back at the end. The checks in
    // between are EXPECTs, which do not leave the function early.
    const bool setting = GetDrawSetting().IsGoogleDrawCAD;
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        GetDrawSetting().IsGoogleDrawCAD = on;
        Form.OpenFile(Drawing);
        Form.Image->repaint();
        // The counters keep running, so only differences count. They are taken after opening and a
        // first paint, which may have made requests of their own.
        const std::uint64_t requests = Form.GoogleView().GetRequestCount();
        const std::uint64_t accepted = Form.GoogleView().GetAcceptedCount();
        const QPoint at = At(175, 30);
        QWheelEvent wheel(at, Form.Image->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(Form.Image, &wheel);
        Form.Image->repaint();
        EXPECT_EQ(Form.GoogleView().GetRequestCount(), requests + (on ? 1 : 0));
        if (on) {
            // qWaitFor goes on processing events while it polls, for up to 10 seconds; a plain
            // sleep would hold up a result delivered through the event loop.
            EXPECT_TRUE(QTest::qWaitFor([&] { return Form.GoogleView().GetAcceptedCount() > accepted; }, 10000));
        }
        // Gives a late result the chance to arrive: none may be accepted when the setting is off,
        // and no second one when it is on.
        QCoreApplication::processEvents();
        EXPECT_EQ(Form.GoogleView().GetAcceptedCount(), accepted + (on ? 1 : 0));
    }
    GetDrawSetting().IsGoogleDrawCAD = setting;
}
