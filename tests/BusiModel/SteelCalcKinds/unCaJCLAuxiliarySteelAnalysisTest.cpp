// The erection bars of a foundation beam: the check of their notation, the
// definition item, and the bars of the spans the support bars leave room in.
#include "BusiModel/SteelCalcKinds/unCaJCLAuxiliarySteelAnalysis.h"

#include "BusiModel/Steel/unCaSysSteelList.h"
#include "JCLNotationScene.h"

#include <gtest/gtest.h>

using Texts = std::vector<std::string>;

namespace {

// Turns the erection bars of a build into short texts, so that a test compares span, row, index
// and picture of the bars in list order. The spans, the notation and the reach setting have to be
// in place before ErectionBars runs, because it builds from them at once; a test that builds twice
// clears the shared list in between.
class JCLErectionBars : public kvld::test::JCLNotationScene {
protected:
    // "code grade+diameter span row index picture" of every erection bar.
    Texts ErectionBars()
    {
        BuildJCL("架立筋", TCaJCLCompAuxiliarySteel::StaticClassInfo());
        // Bars of other classes are passed over, so a position in the texts need not be the
        // position in List().
        Texts texts;
        for (int i = 0; i < List()->GetCount(); ++i)
            if (auto* bar = dynamic_cast<TCaJCLCompAuxiliarySteel*>(List()->Items(i)))
                texts.push_back(bar->GetCode() + " " + bar->GetSteelLevel() + bar->GetSteelDiameter() + " "
                                + bar->GetStartSpan() + "-" + bar->GetEndSpan() + " " + std::to_string(bar->GetOrder())
                                + " " + std::to_string(bar->GetSteelIndex()) + " " + bar->GetSteelPicNum());
        return texts;
    }
};

} // namespace

// Rows 4/2 hold the 6 bars of 4C20+2C22, while 3/2 holds 5 and is refused; 1001 is one past the
// closed bound of 1000.
TEST_F(JCLErectionBars, ChecksCountsDiametersAndRows)
{
    ExpectChecks("架立筋", {
        {"2c12", true, ""},
        {"4C20+2C22 4/2", true, ""},
        {"4C20+2C22 3/2", false, "各排钢筋数之和与配筋信息中的钢筋数之和不相等！"},
        {"1001C20", false, "钢筋根数范围为(0,1000]，正确格式如4C20"},
        {"4C19", false, "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！"},
        {"C20", false, "钢筋信息格式输入有误，正确格式如4C20、2C20+2C22、4C20+2C22 4/2等"},
    }, "基础梁", false, "基础工程");
}

TEST_F(JCLErectionBars, AShortSpanBetweenLongOnesHasNoRoom)
{
    // At ln/3 each 6000 span reaches 2000 into span 2, and 4000 does not fit into 3000, so no bar
    // is expected there.
    SetSpans({6000, 3000, 6000});
    Collective(3).SetErectionSteel("(2C12)");
    FSettings.FByCode["上部第一排非通长筋伸入跨内的长度"] = "ln/3";
    EXPECT_EQ(ErectionBars(), (Texts{"架立筋 C12 1-1 0 1 0001", "架立筋 C12 1-1 0 1 0001", "架立筋 C12 3-3 0 1 0001",
                                     "架立筋 C12 3-3 0 1 0001"}));
    EXPECT_FALSE(FBuilt) << "the other analysers are asked too";
    EXPECT_EQ(FConnect.FColumn, "基础");
    // 2C12 becomes two entries of one bar each, hence the doubled texts.
    EXPECT_EQ(List()->Items(0)->GetSteelRadical(), "1");
}

TEST_F(JCLErectionBars, ASpanTextBeforeTheCollectiveOneAndOtherBarClasses)
{
    SetSpans({6000, 6000});
    FSettings.FByCode["上部第一排非通长筋伸入跨内的长度"] = "ln/4";
    Collective(2).SetErectionSteel("(2C12)");
    // The span's own text replaces the collective one in span 2 alone; 1A10 gives a single entry.
    Span(2).SetErectionSteel("(1A10)");
    EXPECT_EQ(ErectionBars(), (Texts{"架立筋 C12 1-1 0 1 0001", "架立筋 C12 1-1 0 1 0001", "架立筋 A10 2-2 0 1 0001"}));
    List()->Clear();
    // The same notation asked for with another bar class must build nothing.
    BuildJCL("架立筋", TCaJCLCompStructSteel::StaticClassInfo());
    EXPECT_EQ(List()->GetCount(), 0);
}

TEST(JCLErectionDefinition, TheItemSpansTheBeamWithHooks)
{
    TCaJCLAuxiliarySteelAnalysis analysis;
    auto items = kvld::MakeObject<TCaSysSteelList>();
    ASSERT_TRUE(analysis.ApplyToSteelList("架立筋", "2B12", items.get()));
    const TCaSysSteel& item = *items->Items(0);
    EXPECT_EQ(item.GetSteelRadical() + item.GetSteelLevel() + item.GetSteelDiameter(), "2B12");
    // The diameter stays a name in the formula; at 12 the term 30*[d] adds 360.
    EXPECT_EQ(item.GetSteelFormula(), "[构件!梁长]*1000+30*[d]-2*[bhc]");
    EXPECT_EQ(item.GetSteelParamList().GetParamExpr("保护层"), "[构件!保护层厚度]");
}
