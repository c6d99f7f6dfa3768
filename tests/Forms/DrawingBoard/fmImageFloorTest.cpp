// The floor box and the hidden edit box of the drawing board form: the box
// shows the board's floors and hands the user's choice to the board, "修改"
// opens the sheet-floor dialog, and the wheel over the edit box reaches the view.
#include "Forms/DrawingBoard/fmImage.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/DrawingBoard/FloorSheetScene.h"
#include "Forms/Sheets/fmModPageFloor.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <vector>

namespace {

class TWheelCounter : public QObject {
public:
    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* Event) override
    {
        Count += Event->type() == QEvent::Wheel;
        return false;
    }
};

struct ImageFormFloor : ::testing::Test {
    ImageFormFloor() { Sheet = kvld::test::AddMappedSheet(Project, Folder.Path(), "1-2", {"1", "2"}, Floors); }

    kvld::test::TTempFolder Folder;
    TCaProject& Project = *kvld::AppContext()->NewDocument().GetProject();
    std::vector<TCaFloor*> Floors;
    TCaBluePrint* Sheet = nullptr;
};

TEST_F(ImageFormFloor, TheBoxShowsTheSheetsFloorsAndTheChoiceReachesTheSheet)
{
    TfrmImage form;
    ASSERT_TRUE(form.ShowBluePrint(Sheet));
    QComboBox& box = *form.rzcbbCompfloorlist;
    ASSERT_EQ(box.count(), 3);
    EXPECT_EQ(box.itemText(2).toStdString(), "修改");
    EXPECT_EQ(box.currentText().toStdString(), "1层");

    emit box.activated(1);
    EXPECT_EQ(Sheet->GetFloor(), Floors[1]);
    EXPECT_EQ(form.ModPageFloor(), nullptr);

    box.setCurrentIndex(2);
    emit box.activated(2);
    ASSERT_NE(form.ModPageFloor(), nullptr);
    EXPECT_TRUE(form.ModPageFloor()->isVisible());
    EXPECT_EQ(box.currentText().toStdString(), "2层");
    form.ModPageFloor()->close();
}

TEST_F(ImageFormFloor, TheWheelOverTheHiddenEditBoxGoesToTheView)
{
    TfrmImage form;
    TWheelCounter counter;
    form.Image->installEventFilter(&counter);
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(form.edtBG, &wheel);
    EXPECT_EQ(counter.Count, 1);
}

} // namespace
