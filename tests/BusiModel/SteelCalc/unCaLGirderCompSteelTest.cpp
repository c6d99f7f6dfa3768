// Coupling-beam and hidden-beam bars: the classes their bar factories give by
// kind word, the hoop's "d" of the thickest long bar, the hidden-beam side
// bar's clear length, and the steel data that builds the bars from the
// notations of the beam's steel parameters.
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/SectionShapes/unCaRectangleParameterizeShape.h"
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/Steel/unCaWallCompSteel.h"
#include "BusiModel/Steel/FakeGirderEndPoint.h"
#include "BusiModel/Steel/SectionSteelParams.h"
#include "BusiModel/SteelCalc/HoopBeamScene.h"
#include "BusiModel/SteelCalc/unCaLGirderCompSteel.h"
#include "BusiModel/SteelCalc/unCaLGirderCompSteelData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

// A hidden-beam side bar whose end points the test describes.
using THiddenSideBar = kvld::test::TPointedBar<TCaAGirderCompSideSteel>;

// An analyser of coupling beams that records what it is asked to build and
// makes one bar of the class.
class TRecordingAnalysis : public TCaBaseSteelAnalysis {
public:
    // Calls is kept by reference, so the caller's vector has to live longer than the analyser. The
    // test declares its vector first and takes the analyser out of the global list before the
    // vector ends.
    TRecordingAnalysis(std::vector<std::string>& Calls) : TCaBaseSteelAnalysis("梁", "连梁", ""), FCalls(Calls) {}
    // Notes each request as "kind class text", so that one comparison covers the kind, the chosen
    // bar class and the notation passed on. It answers true and adds exactly one bar per request,
    // whatever count the text gives: 4C20 also makes a single bar here.
    bool CreateCompSteels(TObject*, std::string_view Kind, const kvld::TClassInfo& BarClass, TObject* Steels,
                          std::string_view Text) override
    {
        FCalls.push_back(std::string(Kind) + " " + BarClass.FName + " " + std::string(Text));
        auto* list = dynamic_cast<TCaCompSingleSteelList*>(Steels);
        // The class factory gives a general object, so BarClass must be a class derived from
        // TCaBaseCompSteel for the cast to yield a bar. The unique_ptr holds the bar until the
        // list has it.
        auto bar = std::unique_ptr<TCaBaseCompSteel>(dynamic_cast<TCaBaseCompSteel*>(BarClass.FFactory()));
        bar->SetOwner(list);
        // release() ends the unique_ptr's hold; without it the bar would be deleted when this
        // function returns while the list still pointed at it.
        list->Add(bar.release());
        return true;
    }
    std::vector<std::string>& FCalls;
};

class CouplingAndHiddenBeamBars : public kvld::test::HoopBeamScene {
protected:
    // The base scene is set up before any class is registered. The wall classes are needed beside
    // the beam classes because the last row of the factory table expects a wall bar,
    // TCaWallCompHorzSteel, from the hidden beam's factory.
    void SetUp() override
    {
        HoopBeamScene::SetUp();
        RegisterWallSteelClasses();
        RegisterLGirderCompSteelClasses();
        SetUpBeam("梁", "连梁");
    }
    // Runs in the opposite order to SetUp: the classes leave their registries first and the base
    // scene goes last.
    void TearDown() override
    {
        UnregisterLGirderCompSteelClasses();
        UnregisterBeamBarItemClasses();
        HoopBeamScene::TearDown();
    }
};

} // namespace

TEST_F(CouplingAndHiddenBeamBars, EachBeamKindsFactoryGivesItsClasses)
{
    // One expectation: the component's category and subclass pick the factory, the word picks the
    // bar, and the last two fields are the class name and steel type that must come out.
    struct Row {
        const char* FCategory;
        const char* FSubClass;
        const char* FWord;
        const char* FClass;
        TSingleSteelType FType;
    };
    const Row rows[] = {
        {"梁", "连梁", "全部纵筋", "TCaLGirderCompAllLongSteel", sstLong},
        {"梁", "连梁", "上部通长筋", "TCaLGirderCompTopLongSteel", sstLong},
        {"梁", "连梁", "下部通长筋", "TCaLGirderCompBottomLongSteel", sstLong},
        {"梁", "连梁", "箍筋", "TCaLGirderCompHoopSteel", sstHoop},
        {"梁", "连梁", "拉筋", "TCaGirderCompStretchSteel", sstHoop},
        {"梁", "连梁", "侧面纵筋", "TCaGirderCompSideSteel", sstLong},
        {"墙", "暗梁", "全部纵筋", "TCaAGirderCompAllLongSteel", sstLong},
        {"墙", "暗梁", "上部通长筋", "TCaAGirderCompTopLongSteel", sstLong},
        {"墙", "暗梁", "下部通长筋", "TCaAGirderCompBottomLongSteel", sstLong},
        {"墙", "暗梁", "箍筋", "TCaAGirderCompHoopSteel", sstHoop},
        {"墙", "暗梁", "拉筋", "TCaAGirderCompStretchSteel", sstHoop},
        {"墙", "暗梁", "侧面纵筋", "TCaAGirderCompSideSteel", sstLong},
        {"墙", "暗梁", "水平分布钢筋", "TCaWallCompHorzSteel", sstLong},
    };
    for (const Row& row : rows) {
        // The pair of category and subclass decides the factory, so one word gives different
        // classes: 箍筋 is TCaLGirderCompHoopSteel for 梁/连梁 and TCaAGirderCompHoopSteel for 墙/暗梁.
        auto factory = GetCompSteelFactoryFactory().CreateFactory(row.FCategory, row.FSubClass);
        ASSERT_NE(factory, nullptr);
        std::unique_ptr<TCaBaseCompSteel> bar = factory->CreateSteel(row.FWord);
        ASSERT_NE(bar, nullptr) << row.FSubClass << " " << row.FWord;
        EXPECT_STREQ(bar->ClassName(), row.FClass);
        EXPECT_EQ(bar->GetSteelType(), row.FType) << row.FClass;
        // Only classes made for one beam kind report that kind's category, subclass and word.
        // Three of the thirteen rows give a shared beam or wall class and skip these checks: the
        // coupling beam's 拉筋 and 侧面纵筋, and the hidden beam's 水平分布钢筋.
        if (std::string_view(row.FClass).starts_with("TCaAGirder") || std::string_view(row.FClass).starts_with("TCaLGirder")) {
            EXPECT_EQ(bar->GetCompCategory(), row.FCategory) << row.FClass;
            EXPECT_EQ(bar->GetCompSubClass(), row.FSubClass) << row.FClass;
            EXPECT_EQ(bar->GetCompSteelType(), row.FWord) << row.FClass;
        }
    }
    // The tie is one of the rows skipped above. Its class is shared with the beams, so it answers
    // 框架梁 although the factory was asked for 连梁.
    auto tie = GetCompSteelFactoryFactory().CreateFactory("梁", "连梁")->CreateSteel("拉筋");
    EXPECT_EQ(tie->GetCompSubClass(), "框架梁") << "a coupling beam's tie keeps the beam tie's kind";
}

TEST_F(CouplingAndHiddenBeamBars, TheHoopsDIsTheThickestLongBar)
{
    auto& hoop = AddBar<TCaLGirderCompHoopSteel>("1", "1", "10");
    EXPECT_EQ(kvld::test::HoopVariable(hoop, "d"), 10) << "without long bars as a beam hoop";
    AddBar<TCaLGirderCompTopLongSteel>("1", "1", "20");
    AddBar<TCaLGirderCompBottomLongSteel>("1", "1", "25");
    // A diameter that is not a plain number must not upset the search for the largest one; the
    // answer below stays 25.
    AddBar<TCaLGirderCompAllLongSteel>("1", "1", "2x");
    // The long bars are 20 and 25, so the variable rises from the hoop's own 10 to 25. The name is
    // accepted in either case, "D" here and "d" above.
    EXPECT_EQ(kvld::test::HoopVariable(hoop, "D"), 25);
    // The second argument selects the form of the text: with 3 the variable becomes its value
    // "25", with 1 it stays the name "d".
    EXPECT_EQ(hoop.GetVariableText("d", 3), "25");
    EXPECT_EQ(hoop.GetVariableText("d", 1), "d");
    EXPECT_EQ(kvld::test::HoopVariable(hoop, "gd"), 10) << "the hoop's own diameter stays its own";

    // The hidden-beam hoop applies the same rule to the long bars already in the scene, giving 25
    // rather than its own 8. Its category comes from its class, since the scene's beam is still
    // set up as 梁/连梁.
    auto& hidden = AddBar<TCaAGirderCompHoopSteel>("1", "1", "8");
    EXPECT_EQ(hidden.GetCompCategory(), "墙");
    EXPECT_EQ(hidden.GetVariableText("d", 3), "25");
}

TEST_F(CouplingAndHiddenBeamBars, AHiddenSideBarsClearLength)
{
    // SetUp made the beam a coupling beam, so it is relabelled here before the hidden-beam bar is
    // added.
    FGirder->SetCompCategory("墙");
    FGirder->SetCompSubClass("暗梁");
    FGirder->FWholeLengths = {"3000"};
    auto& bar = AddBar<THiddenSideBar>("1", "1");
    EXPECT_EQ(bar.GetNetLength(), 3000);
    // An outer corner at a hidden pillar adds that end's support width.
    bar.FStart.FEndKind = "拐角";
    bar.FStart.FColumnKind = "暗柱";
    bar.FStart.FSupportWidth = 400;
    // 3000 of whole length plus the 400 support width at the start gives 3400; the end point still
    // adds nothing.
    EXPECT_EQ(bar.GetNetLength(), 3400);
    double value = 0;
    std::string unit;
    // The variable 净长 must give the same figure as GetNetLength, because formulas read the length
    // by that name.
    ASSERT_TRUE(bar.GetVariableValue("净长", value, unit));
    EXPECT_EQ(value, 3400);
    // An oblique T wall adds its adjustment (b/2 − c = 125 at angle 0, inner side).
    bar.FEnd.FEndKind = "斜交丁字墙";
    bar.FEnd.FSide = "内侧";
    // The start corner still counts, so both ends add up: 3000 + 400 + 125 = 3525.
    EXPECT_EQ(bar.GetNetLength(), 3400 + 125);
    // Oblique corner walls at both ends, outer sides: the end's adjustment only.
    bar.FStart.FEndKind = "斜交转角墙";
    // The start is no longer a 拐角, so its support width of 400, though still set, drops out of the
    // length. The right angle given here adds nothing either.
    bar.FStart.FAngle = std::numbers::pi / 2;
    bar.FEnd.FEndKind = "斜交转角墙";
    bar.FEnd.FSide = "外侧";
    // This angle has tan(angle / 2) = 0.4, and 0.4 * 125 = 50 is the amount that the next two
    // checks add and take away.
    bar.FEnd.FAngle = 2 * std::atan(0.4);
    EXPECT_EQ(bar.GetNetLength(), 3000 + 50);
    // The side only turns the sign of the adjustment: 3050 on the outer side becomes 2950 on the
    // inner side.
    bar.FEnd.FSide = "内侧";
    EXPECT_EQ(bar.GetNetLength(), 3000 - 50);
}

TEST_F(CouplingAndHiddenBeamBars, TheSteelDataBuildsTheBarsOfTheNotationKinds)
{
    std::vector<std::string> calls;
    // Ahead of the coupling-beam analysers, which would take these kinds.
    TCaSteelAnalysisList& analysers = kvld::SteelAnalysisList();
    // The list is global and now owns the analyser. It must still be the first entry when begin()
    // is erased below, so nothing may be inserted ahead of it in between.
    analysers.insert(analysers.begin(), std::make_unique<TRecordingAnalysis>(calls));
    auto beam = kvld::MakeObject<TCaComponent>();
    beam->SetCompCategory("梁");
    beam->SetCompSubClass("连梁");
    kvld::test::SetSectionSteelParams(*beam, {{"箍筋", "A8@100(2)"}, {"吊筋", "2C18"}, {"全部纵筋", "4C20"}});
    TCaSteel& steel = dynamic_cast<TCaSteel&>(*beam->GetCaSteel()->GetSteelItem());
    auto* data = dynamic_cast<TCaLGirderCompSteelData*>(steel.GetCompSteelData());
    ASSERT_NE(data, nullptr);

    // Without a component there are no parameters to read, so no analyser may be asked.
    data->GenerateSteel(nullptr);
    EXPECT_TRUE(calls.empty()) << "no component";
    data->GenerateSteel(beam.get());
    // Erasing destroys the analyser, which refers to the local vector; left in the global list, it
    // would reach later tests with a dangling reference.
    analysers.erase(analysers.begin());
    // The order counts as well as the contents: the hoops are asked for before the long bars, and
    // 吊筋, written between them in the parameters, is passed over.
    EXPECT_EQ(calls, (std::vector<std::string>{"箍筋 TCaLGirderCompHoopSteel A8@100(2)",
                                               "全部纵筋 TCaLGirderCompAllLongSteel 4C20"}))
        << "the hanging bars are no coupling-beam kind";
    // Two requests were recorded and the recorder makes one bar for each, so the count shows that
    // the bars went into the data's own list.
    ASSERT_EQ(data->GetCompSteelList()->GetCount(), 2);
    EXPECT_STREQ(data->GetCompSteelList()->Items(0)->ClassName(), "TCaLGirderCompHoopSteel");

    EXPECT_FALSE(data->IsCalculated());
    // Passing false does not clear the flag: GenerateSteel left it false, and this call still
    // turns it to true.
    data->SetCalculated(false);
    EXPECT_TRUE(data->IsCalculated()) << "calculated once, it stays so";

    auto hidden = kvld::MakeObject<TCaComponent>();
    hidden->SetCompCategory("墙");
    hidden->SetCompSubClass("暗梁");
    TCaSteel& hiddenSteel = dynamic_cast<TCaSteel&>(*hidden->GetCaSteel()->GetSteelItem());
    // The same chain of calls that gave the coupling beam TCaLGirderCompSteelData gives this
    // component the hidden-beam data, the only difference being its category and subclass.
    EXPECT_NE(dynamic_cast<TCaAGirderCompSteelData*>(hiddenSteel.GetCompSteelData()), nullptr);
}
