// The board's find window "CAD文字查找" through the real main window: opened by
// the board's action on a CAD sheet, stepping through the visible texts that
// hold the search text in any case, listing all hits in ordinal order, and
// searching only inside a region drawn on the plan.
#include "MainWindowCadSheet.h"

#include "BusiModel/Cad/CadTestSupport.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "Forms/BoardDialogs/fmLookupText.h"
#include "Forms/DrawingBoard/kvldImageBoardInputModes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct TLookupTextWindow : kvld::test::TMainWindowCadSheet {
    // Labels on layer 0 and one on the layer 隐藏, which the test hides; three
    // texts of one family far to the right.
    static std::string LabelDrawing()
    {
        kvld::cad::test::TDxfWriter w;
        w(0, "SECTION")(2, "ENTITIES");
        w.Line("0", 0, 0, 10000, 0);
        w(0, "TEXT")(8, "0")(10, 1000.0)(20, 1000.0)(30, 0.0)(40, 100.0)(1, "KZ1");             // 1
        w(0, "TEXT")(8, "0")(10, 3000.0)(20, 1000.0)(30, 0.0)(40, 100.0)(1, "kz-2");            // 2
        w(0, "TEXT")(8, "HIDDEN")(10, 5000.0)(20, 1000.0)(30, 0.0)(40, 100.0)(1, "KZ3");        // 3
        w(0, "TEXT")(8, "0")(10, 7000.0)(20, 3000.0)(30, 0.0)(40, 100.0)(1, "L-b");             // 4
        w(0, "TEXT")(8, "0")(10, 8000.0)(20, 3000.0)(30, 0.0)(40, 100.0)(1, "L-A");             // 5
        w(0, "MTEXT")(8, "0")(10, 9000.0)(20, 3000.0)(30, 0.0)(40, 100.0)(3, " L-")(1, "a ");   // 6
        w(0, "ENDSEC")(0, "EOF");
        return w.Text();
    }
    void Open()
    {
        // Wider than its least size, so that a longer text in a bar does not
        // widen the window, and the board, after the view was centred.
        FForm.resize(1280, 800);
        OpenCadSheet(LabelDrawing());
        Drawing().SetLayerVisible("HIDDEN", false);
        // Close enough that the view can move to a hit.
        Board().GetProxy().SetZoom(Board().GetProxy().GetZoom() * 8);
        Run("actLookupText");
        ASSERT_NE(Form(), nullptr);
        Messages();
    }
    TfrmLookupText* Form() const { return FForm.findChild<TfrmLookupText*>(); }
    void Search(const char* Text) { Form()->Content->setEditText(QString::fromUtf8(Text)); }
    // The messages since the last call, forgotten.
    std::vector<std::string> Messages()
    {
        std::vector<std::string> texts;
        for (const auto& entry : FNotifier.FMessages)
            texts.push_back(entry.FText);
        FNotifier.FMessages.clear();
        return texts;
    }
    std::string CurrentText() const
    {
        const int current = Form()->Logic().CurrentIndex();
        return current < 0 ? std::string() : Form()->Logic().Hits()[static_cast<std::size_t>(current)].Text;
    }
    std::vector<std::string> ListRows() const
    {
        std::vector<std::string> rows;
        for (int i = 0; i < Form()->TextListBox->count(); ++i)
            rows.push_back(Form()->TextListBox->item(i)->text().toStdString());
        return rows;
    }
    // How far in pixels the middle of the entity's box lies from the view's
    // centre, as |dx| + |dy|.
    int DistanceFromViewCentre(std::size_t Entity) const
    {
        const kvld::cad::TCadBox& box = Drawing().GetDocument().Entities[Entity].Extents;
        const auto [x, y] = Pixel((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2);
        return std::abs(x - Board().GetProxy().GetViewWidth() / 2) +
               std::abs(y - Board().GetProxy().GetViewHeight() / 2);
    }
};

TEST_F(TLookupTextWindow, StepsThroughTheVisibleTextsInAnyCaseAndSaysWhereTheHitsEnd)
{
    Open();
    EXPECT_TRUE(Form()->isVisible());
    EXPECT_EQ(Form()->windowTitle().toStdString(), "CAD文字查找");
    EXPECT_EQ(Form()->height(), kvld::TLookupText::kHeight);

    Form()->btnNext->click();
    EXPECT_EQ(Messages(), std::vector<std::string>{"请输入查找内容！"}) << "an empty text never searches";

    Search("kz");
    EXPECT_FALSE(Form()->btnLocate->isEnabled());
    Form()->btnNext->click();
    EXPECT_EQ(CurrentText(), "KZ1");
    EXPECT_LE(DistanceFromViewCentre(1), 2) << "the view is centred on the hit";
    EXPECT_TRUE(Form()->btnLocate->isEnabled());
    Form()->btnNext->click();
    EXPECT_EQ(CurrentText(), "kz-2");
    EXPECT_LE(DistanceFromViewCentre(2), 2);
    EXPECT_TRUE(Messages().empty());
    // KZ3 lies on a hidden layer.
    Form()->btnNext->click();
    EXPECT_EQ(Messages(), std::vector<std::string>{"已到达最后一个！"});
    EXPECT_EQ(CurrentText(), "kz-2") << "the index stays";
    Form()->btnLast->click();
    EXPECT_EQ(CurrentText(), "KZ1");

    // A new search starts before the first hit.
    Search("KZ");
    Form()->btnLast->click();
    EXPECT_EQ(Messages(), std::vector<std::string>{"已到达第一个！"});
    EXPECT_EQ(Form()->Logic().Hits().size(), 2u);

    // Showing every layer makes the next step search anew and find KZ3.
    Run("actDisplayAllLayer");
    EXPECT_TRUE(Form()->Logic().IsSearchNeeded());
    Form()->btnNext->click();
    EXPECT_EQ(Form()->Logic().Hits().size(), 3u);

    Search("QL");
    Form()->btnNext->click();
    EXPECT_EQ(Messages(), std::vector<std::string>{"已完成对图纸的搜索，未找到搜索项。"});

    // The texts searched stay in the box's history, once each.
    Search("kz");
    Form()->Logic().RememberText();
    Form()->Logic().RememberText();
    EXPECT_EQ(Form()->Logic().History(), std::vector<std::string>{"kz"});
}

TEST_F(TLookupTextWindow, FindAllListsTheHitsInOrdinalOrderAndKeepsTheBottomEdge)
{
    Open();
    Form()->move(10, 600);
    const int bottom = Form()->geometry().bottom();
    Search("l-");
    Form()->btnFindAll->click();
    EXPECT_EQ(ListRows(), (std::vector<std::string>{"1、L-A", "2、L-a", "3、L-b"}));
    EXPECT_EQ(Form()->RzLabel1->text().toStdString(), "  已为您找到3条记录");
    EXPECT_EQ(Form()->height(), kvld::TLookupText::kListHeight);
    EXPECT_EQ(Form()->geometry().bottom(), bottom);
    EXPECT_TRUE(Form()->TextListBox->isVisible());

    // A row shows its hit; the steps then go on from there in the listing's order.
    Form()->TextListBox->setCurrentRow(1);
    emit Form()->TextListBox->itemClicked(Form()->TextListBox->item(1));
    EXPECT_EQ(CurrentText(), "L-a");
    EXPECT_LE(DistanceFromViewCentre(6), 2);
    Form()->btnNext->click();
    EXPECT_EQ(CurrentText(), "L-b");

    Form()->upButton->click();
    EXPECT_EQ(Form()->height(), kvld::TLookupText::kCollapsedHeight);
    EXPECT_FALSE(Form()->TextListBox->isVisible());
    EXPECT_EQ(Form()->geometry().bottom(), bottom);
    Form()->downButton->click();
    EXPECT_EQ(Form()->height(), kvld::TLookupText::kListHeight);

    // Opening again starts afresh with the last text searched.
    Run("actLookupText");
    EXPECT_EQ(Form()->Content->currentText().toStdString(), "l-");
    EXPECT_EQ(Form()->height(), kvld::TLookupText::kHeight);
    EXPECT_FALSE(Form()->HitPanel->isVisible());
    EXPECT_EQ(Form()->Logic().CurrentIndex(), -1);
}

TEST_F(TLookupTextWindow, ARegionOfFewerThanThreePointsIsRefusedAndADrawnOneLimitsTheSearch)
{
    Open();
    Search("kz");
    Form()->cbRegion->click();
    EXPECT_FALSE(Form()->isVisible()) << "the window is away while the region is drawn";
    EXPECT_EQ(Board().GetMediator().GetInteractionMode(), kvld::input::kPickPolygon);
    ClickAt(500, 500);
    ClickAt(2000, 500);
    RightClick();
    EXPECT_EQ(Messages(), std::vector<std::string>{"请绘制区域"});
    EXPECT_FALSE(Form()->isVisible());

    // Around KZ1 only.
    ClickAt(2000, 1500);
    ClickAt(500, 1500);
    RightClick();
    EXPECT_TRUE(Form()->isVisible());
    EXPECT_TRUE(Form()->btnRegion->isVisible());
    EXPECT_EQ(Board().GetMediator().GetInteractionMode(), kvld::input::kPolygonPicked);
    Form()->btnNext->click();
    EXPECT_EQ(CurrentText(), "KZ1");
    Form()->btnNext->click();
    EXPECT_EQ(Messages(), std::vector<std::string>{"已到达最后一个！"});

    // Without the region the whole drawing is searched.
    Form()->cbRegion->click();
    EXPECT_EQ(Board().GetMediator().GetInteractionMode(), 0);
    EXPECT_FALSE(Form()->btnRegion->isVisible());
    Form()->btnNext->click();
    Form()->btnNext->click();
    EXPECT_EQ(CurrentText(), "kz-2");

    Form()->btnCancel->click();
    EXPECT_FALSE(Form()->isVisible());
}

} // namespace

namespace {

TEST_F(TLookupTextWindow, AStepAfterADeletionShowsTheDrawingAsItIsNotTheEntityNowAtTheOldPosition)
{
    Open();
    Search("kz");
    Form()->btnNext->click();
    ASSERT_EQ(CurrentText(), "KZ1");
    // KZ1 deleted: kz-2 moves up to its position, which the old hit named.
    ASSERT_EQ(Drawing().RemoveEntities({1}), 1u);
    Form()->btnNext->click();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(CurrentText(), "kz-2");
    EXPECT_EQ(Form()->Logic().Hits().size(), 1u);
    EXPECT_LE(DistanceFromViewCentre(1), 2) << "the view is centred on kz-2, now entity 1";
}

TEST_F(TLookupTextWindow, TheWindowClosesWhenTheBoardResetsItsView)
{
    Open();
    ASSERT_TRUE(Form()->isVisible());
    // As the sheet panels do before deleting sheets.
    Board().ResetView(false, true, false);
    EXPECT_FALSE(Form()->isVisible());
}

} // namespace
