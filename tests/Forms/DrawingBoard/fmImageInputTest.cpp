// The drawing board form hands the Qt events of its view to the board: keys
// and modifiers become the board's codes and shift state, a press on the view
// is the board's mouse-down, the menu opens at a right click, the posted
// messages are answered, and actions are found by name.
#include "Forms/DrawingBoard/fmImage.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/DrawingBoard/kvldImageBoardInput.h"
#include "support/SheetFiles.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each test starts with a new document and a folder of its own for the picture that Sheet()
// writes.
struct ImageFormInput : ::testing::Test {
    kvld::test::TTempFolder Folder;
    TCaProject& Project = *kvld::AppContext()->NewDocument().GetProject();

    TCaBluePrint& Sheet()
    {
        const auto path = kvld::test::WritePicture(Folder.Path(), "a.png", 300, 200);
        auto sheet = kvld::MakeObject<TCaBluePrint>();
        sheet->SetOwner(Project.GetBluePrintList());
        sheet->SetImageFileName(path.string());
        Project.GetBluePrintList()->Add(sheet.get());
        // release() keeps the sheet alive past this scope, as both the project's list and the
        // caller go on using it.
        return *sheet.release();
    }
};

TEST(ImageFormKeys, QtKeysAndModifiersBecomeTheBoardsCodes)
{
    // Letters and digits become their character codes, and function keys run on in sequence: F7 is
    // 118, so F10 is 118 + 3 = 121. A key the board does not use, such as Home, gives 0.
    const std::pair<int, int> keys[] = {
        {Qt::Key_Escape, kvld::kKeyEscape}, {Qt::Key_Delete, kvld::kKeyDelete}, {Qt::Key_Left, kvld::kKeyLeft},
        {Qt::Key_Down, kvld::kKeyDown},     {Qt::Key_F7, 118},                  {Qt::Key_F10, 121},
        {Qt::Key_M, 'M'},                   {Qt::Key_5, '5'},                   {Qt::Key_Home, 0},
    };
    for (const auto& [qt, code] : keys)
        EXPECT_EQ(TfrmImage::BoardKeyCode(qt), code) << qt;
    // Modifiers and mouse buttons share one set of flags, so a single value tells the board both.
    EXPECT_EQ(TfrmImage::BoardShiftState(Qt::ControlModifier, Qt::LeftButton), kvld::kCtrlKey | kvld::kLeftButtonDown);
    EXPECT_EQ(TfrmImage::BoardShiftState(Qt::ShiftModifier | Qt::AltModifier, Qt::RightButton | Qt::MiddleButton),
              kvld::kShiftKey | kvld::kAltKey | kvld::kRightButtonDown | kvld::kMiddleButtonDown);
}

TEST_F(ImageFormInput, APressOnTheViewIsTheBoardsMouseDown)
{
    TfrmImage form;
    form.resize(600, 400);
    form.show();
    ASSERT_TRUE(form.ShowBluePrint(&Sheet()));
    QTest::mousePress(form.Image, Qt::RightButton, Qt::NoModifier, QPoint(40, 30));
    // The board keeps the press in the view's own coordinates, the same (40, 30) the event
    // carried.
    EXPECT_EQ(form.Board().MouseDownScreen.X, 40);
    EXPECT_EQ(form.Board().MouseDownScreen.Y, 30);
    EXPECT_TRUE(form.Board().RightClickPopupAllowed);
    QTest::mouseRelease(form.Image, Qt::RightButton, Qt::NoModifier, QPoint(40, 30));
}

TEST_F(ImageFormInput, EscOnTheViewLeavesThePickAndActionsAreFoundByName)
{
    TfrmImage form;
    form.show();
    // The board's own action of that name.
    auto* stop = form.ActionList->findChild<QAction*>("actStop");
    ASSERT_NE(stop, nullptr);
    int stops = 0;
    QObject::connect(stop, &QAction::triggered, [&stops] { ++stops; });

    // Esc works on two levels. In a pick mode such as 14 it returns the mediator to mode 0 and
    // leaves the stop action alone.
    form.Board().GetMediator().SetInteractionMode(14);
    QTest::keyClick(form.Image, Qt::Key_Escape);
    EXPECT_EQ(form.Board().GetMediator().GetInteractionMode(), 0);
    EXPECT_EQ(stops, 0);

    form.Board().GetMediator().EnterDigitizingMode();
    // While digitizing, the same key triggers the stop action instead, so the count goes from 0 to
    // 1.
    QTest::keyClick(form.Image, Qt::Key_Escape);
    EXPECT_EQ(stops, 1);
    // Digitizing is ended before the form is destroyed.
    form.Board().GetMediator().SetDrawMode(0);
}

TEST_F(ImageFormInput, ThePostedMessagesAreAnswered)
{
    TfrmImage form;
    // Board messages travel as Qt user events, with the message number added to QEvent::User.
    // sendEvent delivers at once and returns whether the form handled it.
    QEvent repaint(static_cast<QEvent::Type>(QEvent::User + kvld::kRepaintMessage));
    EXPECT_TRUE(QApplication::sendEvent(&form, &repaint));
    EXPECT_EQ(form.Board().HandleBoardMessage(kvld::kReloadSheetMessage), 1);
    EXPECT_EQ(form.Board().HandleBoardMessage(kvld::kDrawAgainMessage), 1);
    // A number that is no board message is answered with 0, meaning not handled.
    EXPECT_EQ(form.Board().HandleBoardMessage(7), 0);
}

} // namespace
