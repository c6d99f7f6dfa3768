// The plan-parameter shapes carry nothing but their name, one category and the
// widths or thicknesses of the placed plan shape; the trench shape drops its
// working faces for an earthwork definition that digs no trench.
#include "BusiModel/FurtherShapes/kvldPlanParamShape.h"

#include "BusiModel/FurtherShapes/FurtherShapeTestSupport.h"
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Steel/unCaCompDigShapeParam.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "code=default unit" of each dig-shape parameter, each followed by a blank.
std::string DigParams(const TCaListParameterizeShape& Shape)
{
    std::string text;
    // The list is reached through the shape and only borrowed here, so the shape must outlive the
    // loop.
    const TCaCompDigShapeParamList& list = *Shape.GetDigShapeParamList();
    for (int i = 0; i < list.Count(); ++i) {
        TCaCompDigShapeParam* param = list.Items(i);
        // Code "墙厚", expression "50" and unit "mm" give "墙厚=50mm ". A shape without such
        // parameters gives "", which the trench test relies on for its dropped working faces.
        text += param->GetCode() + "=" + param->GetParamExpr() + param->GetUnits() + " ";
        // These checks ride along with every call, so a caller that compares only the text still
        // pins name, types and group. They are non-fatal: a mismatch is reported and the text is
        // completed all the same.
        EXPECT_EQ(param->GetName(), param->GetCode());
        EXPECT_EQ(param->GetParamType(), ptNumber) << param->GetCode();
        EXPECT_EQ(param->GetParamEditType(), etCanEditItem) << param->GetCode();
        EXPECT_EQ(param->GetGroup(), "") << param->GetCode();
    }
    return text;
}

} // namespace

// Each row is built by class name and compared with the table. The lists expected to be empty
// matter as much as the filled one: the widths live in the dig-shape parameters, not in the shape
// parameters.
TEST(PlanParamShape, EachShapeDeclaresOnlyItsPlanParameters)
{
    struct TCase {
        const char* ClassName;
        const char* Name;
        const char* Params;
        const char* FileName;
        const char* Category;
        const char* SubClass;
    };
    static constexpr TCase kCases[] = {
        {"TCaObstructParameterizeShape", "隔断", "墙厚=50mm ", "隔断.xml", "墙、柱面工程", "隔断"},
        {"TCaBalustradeParameterizeShape", "栏板", "栏板厚度=120mm ", "栏板.xml", "零星构件", "栏板"},
        {"TCaPostCastStripParameterizeShape", "后浇带", "后浇带宽度=2000mm ", "后浇带.xml", "零星构件", "后浇带"},
        {"TCaDigChannelEarthworkParameterizeShape", "挖沟槽土方", "左工作面宽=300mm 右工作面宽=300mm ",
         "挖沟槽土方.xml", "土(石)方工程", "挖沟槽土方"},
        {"TCaAllTangBaseParameterizeShape", "满堂基础", "垫层外扩值=300mm ", "满堂基础.xml", "基础工程", "满堂基础"},
        {"TCaRaftBoardParameterizeShape", "筏板", "垫层外扩值=100mm 板厚度=100mm ", "筏板.xml", "基础工程", "筏板"},
        {"TCaBrickWallCompParameterizeShape", "墙", "墙体厚度=250mm ", "砖墙.xml", "墙", "砖墙"},
        {"TCaProserwaterParameterizeShape", "散水", "散水宽度=900mm ", "散水.xml", "零星构件", "散水"},
        {"TCaBoardParameterizeShape", "现浇板", "板厚度=120mm ", "现浇板.xml", "板", "现浇板"},
    };
    for (const TCase& c : kCases) {
        auto shape = kvld::test::NewShape(c.ClassName);
        // A null shape ends the whole test here, since the lines below dereference it; the
        // remaining rows are then not run.
        ASSERT_TRUE(shape);
        EXPECT_EQ(shape->GetName(), c.Name) << c.ClassName;
        EXPECT_EQ(DigParams(*shape), c.Params) << c.ClassName;
        EXPECT_EQ(shape->GetStorageFileName(), c.FileName) << c.ClassName;
        EXPECT_EQ(shape->GetShapeParamList()->Count(), 0) << c.ClassName;
        EXPECT_EQ(shape->GetShapeResultList()->Count(), 0) << c.ClassName;
        EXPECT_EQ(shape->GetOutlinePointList()->Count(), 0) << c.ClassName;
        EXPECT_EQ(shape->GetDrawingList()->Count(), 0) << c.ClassName;
        EXPECT_EQ(shape->GetSteelParamList()->Count(), 0) << c.ClassName;
        // This counts list entries, not sub classes: the brick wall has one entry as well, yet
        // matches three sub classes in the next test.
        EXPECT_EQ(shape->GetCategoryList()->GetCount(), 1) << c.ClassName;
        EXPECT_TRUE(shape->MatchesCategory(c.Category, c.SubClass)) << c.ClassName;
        // The category alone is not enough; a foreign sub class under the right category must be
        // refused.
        EXPECT_FALSE(shape->MatchesCategory(c.Category, "其它")) << c.ClassName;
        EXPECT_EQ(shape->Calculate(), 0) << c.ClassName;

        // No picture: the bitmap stays as it was.
        kvld::TBitmap32 picture(300, 300);
        // A fill colour of its own makes a stray pixel countable afterwards.
        picture.Clear(0xFF123456);
        // DrawExample reports success even with an empty drawing list, so true does not mean that
        // something was drawn.
        EXPECT_TRUE(shape->DrawExample(picture)) << c.ClassName;
        int touched = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 300; ++x)
                touched += picture.PixelS(x, y) != 0xFF123456u;
        EXPECT_EQ(touched, 0) << c.ClassName;
    }
}

TEST(PlanParamShape, BrickWallAdmitsItsThreeWallKindsOnly)
{
    auto shape = kvld::test::NewShape("TCaBrickWallCompParameterizeShape");
    ASSERT_TRUE(shape);
    for (const char* subClass : {"砖墙", "电梯井墙", "填充墙"})
        EXPECT_TRUE(shape->MatchesCategory("墙", subClass)) << subClass;
    // The empty sub class is refused like a foreign one; it does not stand for "any wall".
    for (const char* subClass : {"砼墙", "保温墙", "间壁墙", ""})
        EXPECT_FALSE(shape->MatchesCategory("墙", subClass)) << subClass;
    // A known sub class does not help under the wrong category: both parts have to fit.
    EXPECT_FALSE(shape->MatchesCategory("柱", "砖墙"));
}

TEST(PlanParamShape, TrenchKeepsItsWorkingFacesOnlyForATrenchDefinition)
{
    struct TCase {
        const char* Category;
        const char* SubClass;
        const char* SpecialCode;
        const char* Params;
    };
    // Inside the earthwork category the special code decides: an empty or different code drops
    // both faces, whatever the sub class says. Outside it the same empty code changes nothing, as
    // the last two rows show.
    static constexpr TCase kCases[] = {
        {"土(石)方工程", "挖沟槽土方", "挖沟槽土方", "左工作面宽=300mm 右工作面宽=300mm "},
        {"土(石)方工程", "挖沟槽土方", "挖基坑土方", ""},
        {"土(石)方工程", "挖沟槽土方", "", ""},
        {"土(石)方工程", "挖基坑土方", "挖沟槽土方", "左工作面宽=300mm 右工作面宽=300mm "}, // the code decides
        {"基础工程", "满堂基础", "", "左工作面宽=300mm 右工作面宽=300mm "},
        {"", "", "", "左工作面宽=300mm 右工作面宽=300mm "},
    };
    for (const TCase& c : kCases) {
        // A new shape for each row, because SetCategory can remove parameters; a shared one would
        // carry the loss of the second row into the fourth.
        auto shape = kvld::test::NewShape("TCaDigChannelEarthworkParameterizeShape");
        ASSERT_TRUE(shape);
        // The way a component definition hands its kind to the shape it takes.
        shape->SetCategory(c.Category, c.SubClass, c.SpecialCode);
        EXPECT_EQ(DigParams(*shape), c.Params) << c.Category << " " << c.SubClass << " " << c.SpecialCode;
    }

    auto slab = kvld::test::NewShape("TCaBoardParameterizeShape");
    ASSERT_TRUE(slab);
    slab->SetCategory("土(石)方工程", "挖基坑土方", "");
    EXPECT_EQ(DigParams(*slab), "板厚度=120mm ") << "only the trench shape adapts";
}
