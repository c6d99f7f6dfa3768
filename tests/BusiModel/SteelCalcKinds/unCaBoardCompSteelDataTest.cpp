// The slab steel data: which bar class and notation it hands the slab
// analyses for each slab component kind.
#include "BusiModel/SteelCalcKinds/unCaBoardCompSteelData.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/SectionShapes/unCaBoardCompSteelParameterizeShape.h"
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"
#include "BusiModel/Steel/unCaBoardCompSteel.h"
#include "BusiModel/Steel/unCaCompSteelDataFactory.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "BusiModel/SteelCalcKinds/kvldBoardSteelClasses.h"
#include "BusiModel/SteelCalcKinds/unCaBoardCompTemperatureSteel.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// One call as an analysis received it. The bar class is compared by the address of its class
// information; the two texts are copies, as the views passed in need not outlive the call.
struct TOffer {
    const kvld::TClassInfo* BarClass = nullptr;
    std::string Kind;
    std::string Notation;
};

// An analysis of one slab sub-class that records what it is offered and
// accepts it.
class TRecordingAnalysis : public TCaBaseSteelAnalysis {
public:
    TRecordingAnalysis(std::string_view SubClass, std::vector<TOffer>& Offers) :
        TCaBaseSteelAnalysis("板", SubClass, "纵筋"), FOffers(Offers)
    {
    }
    bool CreateCompSteels(TObject*, std::string_view Kind, const kvld::TClassInfo& BarClass, TObject*,
                          std::string_view Notation) override
    {
        FOffers.push_back({&BarClass, std::string(Kind), std::string(Notation)});
        return true;
    }

private:
    // Refers to the fixture's vector, which all three recorders share, so that vector must outlive
    // them.
    std::vector<TOffer>& FOffers;
};

class BoardSteelData : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterSteelItemClasses();
        RegisterBoardCompSteelClasses();
        RegisterBoardSteelDataClasses();
        // The analysis list is global to the program. The registered analyses are set aside and
        // put back in TearDown, so that other tests in the same run find them unchanged.
        FOldList = std::move(kvld::SteelAnalysisList());
        // A list that has been moved from may still hold something, so it is emptied before the
        // recorders go in.
        kvld::SteelAnalysisList().clear();
        for (const char* subClass : {"板受力筋", "板负筋", "跨板受力筋"})
            kvld::SteelAnalysisList().push_back(std::make_unique<TRecordingAnalysis>(subClass, FOffers));
    }
    // Putting the old list back also destroys the recorders. This happens while FOffers still
    // exists, because TearDown runs before the fixture's members are destroyed.
    void TearDown() override { kvld::SteelAnalysisList() = std::move(FOldList); }

    // A slab bar component of the sub-class whose steel parameters are the
    // given codes and texts.
    static std::unique_ptr<TCaComponent> NewSlabBars(const char* SubClass,
                                                     std::initializer_list<std::pair<const char*, const char*>> Params)
    {
        auto component = kvld::MakeObject<TCaComponent>();
        component->SetCompCategory("板");
        component->SetCompSubClass(SubClass);
        auto shape = kvld::MakeObject<TCaBoardCompSteelParameterizeShape>();
        shape->AfterConstruction();
        TCaCompSteelParamList* params = shape->GetSteelParamList();
        // Removes whatever parameters the shape brings along, so the component has exactly the
        // given ones. The tests with missing parts depend on this.
        params->Clear();
        for (const auto& [code, text] : Params)
            params->AddParam(code, code, text, "钢筋属性", ptText, etEditBox, "");
        component->SetParameterizeShape(std::move(shape));
        return component;
    }

    // Starts from an empty record, so the result holds the offers of this run alone. FOffers keeps
    // the same offers until the next call, and some tests read them there.
    std::vector<TOffer> Generate(TCaComponent& Component)
    {
        FOffers.clear();
        TCaBoardCompSteelData data;
        data.GenerateSteel(&Component);
        return FOffers;
    }

    std::vector<TOffer> FOffers;
    TCaSteelAnalysisList FOldList;
};

TEST_F(BoardSteelData, IsTheDataOfEverySlabAndRaftBarComponent)
{
    for (const char* word : {"板受力筋", "板负筋", "跨板受力筋", "筏板主筋", "筏板负筋", "跨筏板主筋"})
        EXPECT_EQ(GetCompSteelDataFactory().FindClass(word), &TCaBoardCompSteelData::StaticClassInfo()) << word;
}

// The recorders accept whatever they are offered, so the class seen here is the choice of the
// steel data, made from the text of the parameter 类别.
TEST_F(BoardSteelData, BearingBarsTakeTheClassOfTheirKind)
{
    auto slab = NewSlabBars("板受力筋", {{"钢筋信息", "A8/A10@100"}, {"类别", "温度筋"}});
    const std::vector<TOffer> offers = Generate(*slab);
    ASSERT_EQ(offers.size(), 1U);
    EXPECT_EQ(offers[0].BarClass, &TCaBoardCompTemperatureSteel::StaticClassInfo());
    EXPECT_EQ(offers[0].Notation, "A8/A10@100");
    EXPECT_EQ(offers[0].Kind, "钢筋信息");

    auto bottom = NewSlabBars("板受力筋", {{"钢筋信息", "B12@200"}, {"类别", "底筋"}});
    ASSERT_EQ(Generate(*bottom).size(), 1U);
    EXPECT_EQ(FOffers[0].BarClass, &TCaBoardCompBottomSteel::StaticClassInfo());
}

TEST_F(BoardSteelData, NegativeBarsAreNegativeWhateverTheirKind)
{
    // The kind says bottom bar, and for the sub-class 板受力筋 it would give the bottom class. For 板负筋
    // it has no effect.
    auto negative = NewSlabBars("板负筋", {{"钢筋信息", "B12@250"}, {"类别", "底筋"}});
    const std::vector<TOffer> offers = Generate(*negative);
    ASSERT_EQ(offers.size(), 1U);
    EXPECT_EQ(offers[0].BarClass, &TCaBoardCompBearingSteel::StaticClassInfo());
}

TEST_F(BoardSteelData, MissingPartsGenerateNothing)
{
    // A notation for the distribution bars alone is not enough: without 钢筋信息 no analysis is
    // offered anything.
    auto spanWithoutNotation = NewSlabBars("跨板受力筋", {{"分布钢筋", "A6@250"}});
    EXPECT_TRUE(Generate(*spanWithoutNotation).empty());
    auto bearingWithoutKind = NewSlabBars("板受力筋", {{"钢筋信息", "B12@200"}});
    EXPECT_TRUE(Generate(*bearingWithoutKind).empty());
    // A kind that maps to no bar class is treated like a missing one and does not fall back to a
    // default class.
    auto unknownKind = NewSlabBars("板受力筋", {{"钢筋信息", "B12@200"}, {"类别", "马凳筋"}});
    EXPECT_TRUE(Generate(*unknownKind).empty());
    auto otherComponent = NewSlabBars("现浇板", {{"钢筋信息", "B12@200"}, {"类别", "面筋"}});
    EXPECT_TRUE(Generate(*otherComponent).empty());

    // The counterpart to the empty cases: a span-slab bar needs no kind, and its notation alone
    // leads to one offer.
    auto span = NewSlabBars("跨板受力筋", {{"钢筋信息", "B12@250"}});
    ASSERT_EQ(Generate(*span).size(), 1U);
    EXPECT_EQ(FOffers[0].BarClass, &TCaSpanBoardCompSteel::StaticClassInfo());
}

TEST_F(BoardSteelData, TheCalculatedFlagIsSetOnceAndClearedWithTheBars)
{
    TCaBoardCompSteelData data;
    EXPECT_FALSE(data.IsCalculated());
    // Setting false on fresh data changes nothing. The way back from true that this test takes is
    // ClearCalculated.
    data.SetCalculated(false);
    EXPECT_FALSE(data.IsCalculated());
    data.SetCalculated(true);
    EXPECT_TRUE(data.IsCalculated());
    data.ClearCalculated();
    EXPECT_FALSE(data.IsCalculated());
}

TEST(BoardCompTemperatureSteel, IsATopBarOfItsOwnKindAndFigure)
{
    auto bar = kvld::MakeObject<TCaBoardCompTemperatureSteel>();
    EXPECT_EQ(bar->GetCompSteelType(), "温度筋");
    EXPECT_EQ(bar->GetSteelPicNum(), "2002");
    // The temperature bar derives from the top bar, so code that looks for top bars by cast finds
    // it as well. Its kind text tells the two apart.
    EXPECT_NE(dynamic_cast<TCaBoardCompTopSteel*>(bar.get()), nullptr);
}

} // namespace
