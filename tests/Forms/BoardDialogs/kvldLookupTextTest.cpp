// The find window's decisions without widgets, on a board that answers a
// fixed list of texts: the listing drops a multi-line text without pieces,
// the steps follow the listing's order, the region choice reaches the board.
#include "Forms/BoardDialogs/kvldLookupText.h"

#include "Platform/Core/kvldNotifier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

struct TFakeBoard : kvld::ILookupOper {
    std::vector<std::string> Texts;
    std::vector<std::string> Calls;
    // The reading of the drawing: hits of another one are refused.
    std::uint64_t Generation = 1;
    void FindTexts(std::string_view Text, std::vector<kvld::TLookupHit>& Hits, bool WholeDrawing) override
    {
        Calls.push_back(WholeDrawing ? "find whole" : "find region");
        for (std::size_t i = 0; i < Texts.size(); ++i)
            if (Texts[i].find(Text) != std::string::npos || Texts[i].empty())
                Hits.push_back({i, Texts[i], Generation});
    }
    bool LocateEntity(const kvld::TLookupHit& Hit) override
    {
        if (Hit.Generation != Generation)
            return false;
        Calls.push_back("locate " + Hit.Text);
        return true;
    }
    void ClearRegion() override { Calls.push_back("clear"); }
    void BeginRegion() override { Calls.push_back("begin"); }
    void RefreshBoard() override { Calls.push_back("refresh"); }
};

struct TLookupTextLogic : ::testing::Test {
    TFakeBoard FBoard;
    kvld::TLookupText FLogic;
    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FPrevious = kvld::SetNotifier(&FNotifier);
    ~TLookupTextLogic() override { kvld::SetNotifier(FPrevious); }
};

TEST_F(TLookupTextLogic, TheListingDropsEmptyTextsAndTheStepsFollowItsOrder)
{
    // An empty text stands for a multi-line text without pieces.
    FBoard.Texts = {"x2", " x1 ", ""};
    FLogic.BindBoard(&FBoard, "x");
    ASSERT_TRUE(FLogic.FindAll());
    EXPECT_EQ(FLogic.Rows(), (std::vector<std::string>{"1、x1", "2、x2"}));
    EXPECT_EQ(FLogic.CountText(), "  已为您找到2条记录");
    EXPECT_TRUE(FLogic.FindNext());
    EXPECT_TRUE(FLogic.FindNext());
    EXPECT_EQ(FBoard.Calls.back(), "locate x2");

    // A new search while the listing shows rebuilds it before stepping.
    FBoard.Texts.push_back("x0");
    FLogic.SetSearchNeeded();
    EXPECT_TRUE(FLogic.FindNext());
    EXPECT_EQ(FBoard.Calls.back(), "locate x0");
    EXPECT_EQ(FLogic.Rows().size(), 3u);
    EXPECT_TRUE(FNotifier.FMessages.empty());
}

TEST_F(TLookupTextLogic, TheRegionChoiceReachesTheBoardAndLimitsTheSearch)
{
    FBoard.Texts = {"KZ1"};
    FLogic.BindBoard(&FBoard, "KZ");
    FLogic.SetRegionChecked(true);
    EXPECT_TRUE(FLogic.IsDrawingRegion());
    FLogic.RegionDrawn();
    EXPECT_TRUE(FLogic.FindNext());
    FLogic.RedoRegion();
    FLogic.SetRegionChecked(false);
    EXPECT_TRUE(FLogic.FindNext());
    EXPECT_EQ(FBoard.Calls, (std::vector<std::string>{"begin", "find region", "locate KZ1", "clear", "begin",
                                                      "clear", "refresh", "find whole", "locate KZ1"}));
    // Opening again forgets the region and the hits.
    FLogic.ResetSearch();
    EXPECT_FALSE(FLogic.IsRegionChecked());
    EXPECT_TRUE(FLogic.Hits().empty());
    EXPECT_EQ(FLogic.GetHeight(), kvld::TLookupText::kHeight);
}

} // namespace

TEST_F(TLookupTextLogic, HitsOfAnEarlierReadingOfTheDrawingAreDroppedAndTheDrawingSearchedAgain)
{
    FBoard.Texts = {"x1", "x2", "x3"};
    FLogic.BindBoard(&FBoard, "x");
    ASSERT_TRUE(FLogic.FindAll());
    ASSERT_TRUE(FLogic.FindNext());
    ASSERT_TRUE(FLogic.FindNext());
    EXPECT_EQ(FBoard.Calls.back(), "locate x2");

    // Read again with the first text deleted: the next step shows the first
    // hit of the drawing as it is, not the entity now at the old position.
    FBoard.Texts = {"x2", "x3"};
    ++FBoard.Generation;
    EXPECT_TRUE(FLogic.FindNext());
    EXPECT_EQ(FBoard.Calls.back(), "locate x2");
    EXPECT_EQ(FLogic.CurrentIndex(), 0);
    EXPECT_EQ(FLogic.Rows(), (std::vector<std::string>{"1、x2", "2、x3"}));

    // A row of a listing made before the next reading lists the drawing anew
    // and shows nothing.
    FBoard.Texts = {"x3"};
    ++FBoard.Generation;
    const std::size_t calls = FBoard.Calls.size();
    FLogic.ChooseRow(1);
    EXPECT_EQ(FLogic.Rows(), (std::vector<std::string>{"1、x3"}));
    EXPECT_EQ(FLogic.CurrentIndex(), -1);
    EXPECT_EQ(FBoard.Calls.size(), calls + 1) << "only the search";
    EXPECT_TRUE(FNotifier.FMessages.empty());
}
