#include "BusiModel/SteelCalc/unCaWallCapCompSteelCalc.h"

#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/SteelCalc/unCaBaseWallCapCompSteel.h"
#include "BusiModel/SteelCalc/unCaGirderCompHoopSteel.h"
#include "BusiModel/SteelCalc/unCaWallCapCompSteelFactory.h"

#include "RingBeamCalcScene.h"

#include <gtest/gtest.h>

namespace {

using W = TCaBaseWallCapCompSteel;
using C = TCaWallCapCompSteelCalc;

class TOpenCapCalc : public TCaWallCapCompSteelCalc {
public:
    using TCaWallCapCompSteelCalc::SetCurSteel;
};

class WallCapCompSteelCalc : public kvld::test::TRingBeamCalcScene {
protected:
    TCaComponent& Coping(const char* Seismic = "一级抗震") { return SeismicComponent("零星构件", "压顶", Seismic); }
    W& Bar(TCaComponent& Coping, const char* Kind, const char* Grade = "C") { return KindBar<W>(Coping, Kind, Grade); }

    TOpenCapCalc FCalc;
};

} // namespace

TEST_F(WallCapCompSteelCalc, CapSupportsAndTheHeightTheyMustShare)
{
    for (const char* support : {"砼柱", "构造柱", "砼墙", "暗柱", "端柱"})
        EXPECT_TRUE(C::IsCapSupport(support)) << support;
    for (const char* other : {"砖墙", "填充墙", "圈梁", ""})
        EXPECT_FALSE(C::IsCapSupport(other)) << other;

    const struct {
        double ShapeBottom;
        double ShapeTop;
        bool Outside;
    } rows[] = {
        {0, 3.6, false},     // a pillar rising above the coping's bottom
        {0, 2.9, true},      // a wall wholly below the coping
        {0, 2.995, true},    // its top meets the coping's bottom within the tolerance
        {3.2, 4.0, true},    // a member above the coping's top
        {2.95, 3.05, false}, // overlapping within the coping's height
    };
    for (const auto& row : rows)
        EXPECT_EQ(C::IsOutsideHeight(3.0, 3.2, row.ShapeBottom, row.ShapeTop), row.Outside)
            << row.ShapeBottom << "-" << row.ShapeTop;
}

TEST_F(WallCapCompSteelCalc, EndsAnchorAtCapSupportsAndStopAtTheCoverElsewhere)
{
    EXPECT_EQ(C::CapEndPiece("+[单筋!lae]", "砼柱"), "+[单筋!lae]");
    EXPECT_EQ(C::CapEndPiece("+[单筋!la]", "砼墙"), "+[单筋!la]");
    EXPECT_EQ(C::CapEndPiece("+[单筋!lae]", "砖墙"), "-[单筋!保护层厚度]");
    EXPECT_EQ(C::CapEndPiece("+[单筋!lae]", ""), "-[单筋!保护层厚度]");

    // Ends meeting only brick walls: the cover at both ends, the drawn length.
    W& top = Bar(Coping(), "面筋");
    top.GetEndPoint().SetX(3000);
    top.SetStartExtension(100);
    FCalc.SetCurSteel(&top);
    FCalc.BuildLongBarFormula();
    EXPECT_EQ(top.GetSteelFormula(), "[单筋!净长]-[单筋!保护层厚度]-[单筋!保护层厚度]");
    EXPECT_EQ(top.GetSteelPicNum(), "0001");
    EXPECT_EQ(top.GetNetLength(), 3000);

    // A plain bar gets its hooks.
    W& plain = Bar(Coping(), "底筋", "A");
    FCalc.SetCurSteel(&plain);
    FCalc.BuildLongBarFormula();
    EXPECT_EQ(plain.GetSteelFormula(), "[单筋!净长]-[单筋!保护层厚度]-[单筋!保护层厚度]+12.5*[单筋!d]");
    EXPECT_EQ(plain.GetSteelPicNum(), "0201");
}

TEST_F(WallCapCompSteelCalc, HoopsPerPieceWithFiftyAtCapSupports)
{
    // Cap supports at both ends, and a cover of 25 with none.
    EXPECT_EQ(C::CapHoopCount(3000, 100, 200), 16);
    EXPECT_EQ(C::CapHoopCount(3000, 50, 200), 16);
    EXPECT_EQ(C::CapHoopCount(2000, 100, 200), 11);
    // A hoop without spacing counts none.
    EXPECT_EQ(C::CapHoopCount(3000, 50, 0), 0);

    TCaComponent& coping = Coping();
    Bar(coping, "面筋");
    auto& hoop = AddBar<TCaGirderCompHoopSteel>(coping, "10");
    hoop.SetSteelMin(200);
    EXPECT_EQ(FCalc.GetRingBeamHoopCount(&hoop), 0);
}

TEST_F(WallCapCompSteelCalc, TheCopingOperationRunsTheCopingCalculator)
{
    EXPECT_EQ(TCaWallCapCompSteelFactory::GetInstance().FindClass("面筋"), &W::StaticClassInfo());
    EXPECT_EQ(TCaWallCapCompSteelFactory::GetInstance().FindClass("底筋"), &W::StaticClassInfo());
    EXPECT_EQ(W().GetCompCategory(), "零星构件");
    EXPECT_EQ(W().GetCompSubClass(), "压顶");

    TCaComponent& coping = Coping("非抗震");
    W& top = Bar(coping, "面筋");
    SteelOf(coping).Calculate();
    EXPECT_EQ(top.GetSteelFormula(), "[单筋!净长]-[单筋!保护层厚度]-[单筋!保护层厚度]");
    // Undrawn, the bar keeps zero ends.
    EXPECT_EQ(top.GetNetLength(), 0);
}
