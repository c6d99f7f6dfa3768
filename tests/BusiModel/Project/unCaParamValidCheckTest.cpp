/*
 * Tests the checks applied to parameter values typed in for components. They take a text by
 * reference, may rewrite it to its normal form, and report a refusal through a second string. The
 * first tests call single checks for ranges, lengths, counts and formulas; later ones go through
 * CheckSteelParam, which picks rules by category, subclass and name, and CheckParamValue, which
 * also looks at the component and its shape. Steel checks further depend on shared state: the
 * registered analysers and the project's table of bar diameters.
 */
#include "BusiModel/Project/unCaParamValidCheck.h"

#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "support/SuiteContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct TTextCase {
    const char* Input;
    bool Accepted;
    const char* Rewritten; // the value afterwards
    const char* Message;   // empty: not compared
};

// An analyser that accepts what it is given and remembers it.
class TRecordingAnalysis : public TCaBaseSteelAnalysis {
public:
    TRecordingAnalysis(std::vector<std::string>& Seen) : TCaBaseSteelAnalysis("梁", "框架梁", "箍筋"), FSeen(Seen) {}
    // Stores the notation as it arrives, which shows what the validity check has already rewritten
    // before it asks an analyser. The vector belongs to the test and has to outlive the last call.
    bool Check(std::string& Notation, std::string& /*Message*/) override
    {
        FSeen.push_back(Notation);
        return true;
    }

private:
    std::vector<std::string>& FSeen;
};

// Steel analysers of one test alone: the program's own are set aside while it
// runs and put back after it.
struct TAnalyses {
    // A moved-from container may still hold something, so clear makes sure that the test starts
    // with no analyser.
    TAnalyses() : FProgramList(std::move(kvld::SteelAnalysisList())) { kvld::SteelAnalysisList().clear(); }
    ~TAnalyses() { kvld::SteelAnalysisList() = std::move(FProgramList); }
    // A copy would put a list back a second time when it is destroyed.
    TAnalyses(const TAnalyses&) = delete;
    TAnalyses& operator=(const TAnalyses&) = delete;
    TCaSteelAnalysisList FProgramList;
};

std::unique_ptr<TCaListParameterizeShape> Rectangle(double B, double H)
{
    auto made = GetParameterizeShapeFactory().CreateShape("TCaRectangleParameterizeShape");
    // The name passed to the factory has to stand for a list shape, since the result of the cast
    // is used at once.
    std::unique_ptr<TCaListParameterizeShape> shape(dynamic_cast<TCaListParameterizeShape*>(made.release()));
    shape->InitNewShape();
    shape->SetA(B);
    shape->SetB(H);
    return shape;
}

// Category and subclass decide which rules the checks apply, so tests vary these two and leave the
// name alone.
std::unique_ptr<TCaComponent> Component(const char* Category, const char* SubClass)
{
    auto component = kvld::test::NewComponent("KZ1");
    component->SetCompCategory(Category);
    component->SetCompSubClass(SubClass);
    return component;
}

} // namespace

// The messages show the arguments at work: true before the limits excludes the lower one, "(0,10]"
// against "[0,10]", and true at the end asks for a whole number. The flag after the limits is
// false throughout, and the upper limit is included.
TEST(ParamValidCheck, RangesRewriteAcceptedTexts)
{
    TCaParamValidCheck check;
    std::string message;
    std::string text = "0";
    EXPECT_FALSE(check.CheckRange(text, true, 0, 10, false, true, message));
    EXPECT_EQ(message, "请输入(0,10]之间的整数");
    // An accepted text loses its leading zeros, and the message of the refusal before it is
    // cleared.
    text = "007";
    EXPECT_TRUE(check.CheckRange(text, true, 0, 10, false, true, message));
    EXPECT_EQ(text, "7");
    EXPECT_EQ(message, "");
    text = "10.00005";
    EXPECT_TRUE(check.CheckRange(text, false, 0, 10, false, false, message)) << "within the tolerance";
    // 0.001 above the limit is too much while 0.00005 passes, so the tolerance lies between the
    // two.
    text = "10.001";
    EXPECT_FALSE(check.CheckRange(text, false, 0, 10, false, false, message));
    EXPECT_EQ(message, "请输入[0,10]之间的实数");
    text = "abc";
    EXPECT_FALSE(check.CheckRange(text, false, 0, 500, false, true, message)) << "no number is no 0";
    EXPECT_EQ(message, "请输入[0,500]之间的整数");
    // Within the limits, but refused for not being whole.
    text = "2.5";
    EXPECT_FALSE(check.CheckRange(text, false, 0, 500, false, true, message));
}

// Accepted conditions come back in lower case, refused ones unchanged. "xjb>3" fails because jb
// must stand as a name of its own, and "jb3" has the variable but no operator.
TEST(ParamValidCheck, JbConditions)
{
    TCaParamValidCheck check;
    for (const TTextCase& c :
         {TTextCase{"jb>=3", true, "jb>=3", ""}, TTextCase{"JB<=3", true, "jb<=3", ""},
          TTextCase{"jb=3", true, "jb=3", ""}, TTextCase{"jb>3", true, "jb>3", ""}, TTextCase{"jb<3", true, "jb<3", ""},
          TTextCase{"jb=7", false, "jb=7", "请输入数值，范围为[1-6]"},
          TTextCase{"xjb>3", false, "xjb>3", "表达式中必须含有[jb]变量"},
          TTextCase{"jb3", false, "jb3", "输入的表达式不合法"}}) {
        std::string text = c.Input;
        std::string message;
        EXPECT_EQ(check.CheckJbExpression(text, message), c.Accepted) << c.Input;
        EXPECT_EQ(text, c.Rewritten);
        // The message is compared in each row, so an accepted condition must leave it empty.
        EXPECT_EQ(message, c.Message) << c.Input;
    }
}

TEST(ParamValidCheck, LengthsAndCounts)
{
    TCaParamValidCheck check;
    const char* bendMessage = "请输入[0,2000]之间的数值或(0,200]之间的数值*d或(0,5]之间的数值*lae！";
    // The three forms have their own limits. "035*d" has the factor 35, within 200, and loses the
    // zero; "5*LAE" sits on its limit and passes in capitals, while "6*lae" is over it. An empty
    // text counts as no length and is refused.
    for (const TTextCase& c : {TTextCase{"035*d", true, "35*d", ""}, TTextCase{"0.5*d", true, "0.5*d", ""},
                               TTextCase{"5*LAE", true, "5*LAE", ""}, TTextCase{"6*lae", false, "6*lae", bendMessage},
                               TTextCase{"250*d", false, "250*d", bendMessage}, TTextCase{"1500", true, "1500", ""},
                               TTextCase{"2500", false, "2500", bendMessage}, TTextCase{"", false, "", bendMessage}}) {
        std::string value = c.Input;
        std::string message;
        EXPECT_EQ(check.CheckBendLength(value, message), c.Accepted) << c.Input;
        EXPECT_EQ(value, c.Rewritten);
        EXPECT_EQ(message, c.Message) << c.Input;
    }
    std::string message;
    // Another rule than for bends: between 5*d and 6*d the multiple becomes acceptable, a plain 0
    // is refused and lae is not a known unit.
    for (const auto& [input, accepted] : std::vector<std::pair<std::string, bool>>{
             {"6*d", true}, {"5*d", false}, {"2000", true}, {"0", false}, {"10*lae", false}}) {
        std::string value = input;
        EXPECT_EQ(check.CheckLengthOrDiameterMultiple(value, message), accepted) << input;
    }
    // A number may be followed by one side letter. With a letter 0 is accepted, without one it is
    // refused; an empty text passes, and a letter alone or in front does not. This check gets a
    // constant text, so it neither rewrites nor explains.
    for (const auto& [input, accepted] : std::vector<std::pair<std::string, bool>>{{"5A", true},
                                                                                   {"0A", true},
                                                                                   {"6B", true},
                                                                                   {"0", false},
                                                                                   {"501", false},
                                                                                   {"A5", false},
                                                                                   {"", true},
                                                                                   {"500", true},
                                                                                   {"A", false}}) {
        EXPECT_EQ(check.CheckCountWithSide(input), accepted) << input;
    }
}

TEST(ParamValidCheck, DensificationFormulas)
{
    TCaParamValidCheck check;
    std::string message;
    // Capitals, blanks, decimals and several arguments are all allowed.
    EXPECT_TRUE(check.CheckFormula("箍筋加密长度", "_MAX(500,2*HC)", message));
    EXPECT_TRUE(check.CheckFormula("箍筋加密长度", "_max(500, 1.5*hb, lae)", message));
    EXPECT_FALSE(check.CheckFormula("箍筋加密长度", "_MAX(500,2*HC", message)) << "no final bracket";
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of a long text without repeating it all.
    EXPECT_EQ(message.rfind("支持输入函数为_max、_min及+、-、*、/运算符；支持代码：d：钢筋直径；", 0), 0u);
    EXPECT_NE(message.find("\rll/lle：搭接长度；"), std::string::npos);
    // Cleared first, so that a text found after the next call must come from that call.
    message.clear();
    EXPECT_FALSE(check.CheckFormula("箍筋加密长度", "500#", message));
    EXPECT_FALSE(message.empty());
    // The parameter's name selects the codes that a formula may use. The 构造柱 name knows CG but not
    // HC, which the general one accepts.
    EXPECT_TRUE(check.CheckFormula("构造柱箍筋加密长度", "CG+100", message));
    EXPECT_FALSE(check.CheckFormula("构造柱箍筋加密长度", "HC+100", message));
    EXPECT_EQ(message,
              "支持输入函数为_max、_min及+、-、*、/运算符；支持代码：d：直径；lle：搭接；CG:柱高度；bhc：保护层!");
}

TEST(ParamValidCheck, SteelNotationsAreNormalisedBeforeTheAnalysers)
{
    kvld::test::TFreshAppContext context;
    // Empties the list of analysers for this test, so the first call is refused with no message,
    // although the text has the right form.
    TAnalyses registered;
    TCaParamValidCheck check;
    std::string message = "old";
    std::string value = "a10-100/200";
    EXPECT_FALSE(check.CheckSteelParam("梁", "框架梁", "箍筋", value, message)) << "no analyser takes part";
    // The grade letter becomes a capital, "-" becomes "@", and "(2)" is added because no limbs
    // were given. This happens even when the call returns false.
    EXPECT_EQ(value, "A10@100/200(2)");
    EXPECT_EQ(message, "");

    std::vector<std::string> seen;
    kvld::SteelAnalysisList().push_back(std::make_unique<TRecordingAnalysis>(seen));
    value = "A10@100/200(4)";
    EXPECT_TRUE(check.CheckSteelParam("梁", "框架梁", "箍筋", value, message));
    EXPECT_EQ(value, "A10@100/200(4)") << "given limbs stay";
    value = "a8-0150";
    EXPECT_TRUE(check.CheckSteelParam("梁", "框架梁", "箍筋", value, message));
    // The analyser sees the finished form: "a8-0150" reaches it as "A8@150(2)". "A10@100/200" from
    // the first call is absent, as no analyser was registered then.
    EXPECT_EQ(seen, (std::vector<std::string>{"A10@100/200(4)", "A8@150(2)"}));

    // The recording analyser is registered for beams, so none answers for the pile cap: refused
    // without a message. The notation with two spacings is refused earlier for its form and does
    // get one.
    value = "6c20";
    EXPECT_FALSE(check.CheckSteelParam("桩", "桩承台", "分布钢筋", value, message));
    EXPECT_EQ(message, "");
    value = "A10@100/200";
    EXPECT_FALSE(check.CheckSteelParam("桩", "桩承台", "分布钢筋", value, message));
    EXPECT_EQ(message, "信息格式输入有误，正确格式如A10@100");

    value = "12";
    message = "old";
    EXPECT_FALSE(check.CheckSteelParam("梁", "框架梁", "不认识的钢筋", value, message));
    EXPECT_EQ(message, "old") << "an unknown name leaves no message";
    // Blank text is accepted before the unknown name can matter.
    value = "  ";
    EXPECT_TRUE(check.CheckSteelParam("梁", "框架梁", "不认识的钢筋", value, message)) << "empty is always accepted";
}

// Uses the analysers the program registers itself, so TAnalyses is left out here.
TEST(ParamValidCheck, ConcretePillarLongBarsReachTheirOwnAnalysers)
{
    TCaProjectSettingsMngrs* settings = kvld::AppContext()->NewDocument().GetProject()->GetProjectSettingsMngrs();
    // The one diameter entered here is 25, which the accepted "4B25" uses.
    settings->GetSteelProportionList()->AddProportion("25", "3.85", "3.85", "普通钢筋");
    TCaParamValidCheck check;
    std::string message;
    for (const char* name : {"全部纵筋", "角筋", "B边一侧中部筋", "H边一侧中部筋"}) {
        SCOPED_TRACE(name);
        std::string value = "4b25";
        EXPECT_TRUE(check.CheckSteelParam("柱", "砼柱", name, value, message));
        EXPECT_EQ(value, "4B25");
        value = "4B99";
        EXPECT_FALSE(check.CheckSteelParam("柱", "砼柱", name, value, message));
        EXPECT_FALSE(message.empty()) << "refused with the analyser's message";
    }
    // The document was opened in the shared context and not in a fresh one, so it must be closed
    // for the tests that follow. A fatal assertion above would skip this line.
    kvld::AppContext()->CloseDocument();
}

// Pillars, and the 暗柱 listed under walls, need two numbers, each from 2 to 10: "4*1" fails on the
// second and "11*4" on the first. Beams and slabs give a single number.
TEST(ParamValidCheck, LimbsByComponentKind)
{
    TCaParamValidCheck check;
    std::string message;
    const std::string pillar = "格式：B边肢数*H边肢数，如4*4，肢数范围在[2,10]之间的整数!";
    for (const auto& [category, subClass, input, accepted, expected] :
         std::vector<std::tuple<std::string, std::string, std::string, bool, std::string>>{
             {"柱", "框架柱", "4*4", true, ""},
             {"柱", "框架柱", "4*1", false, pillar},
             {"墙", "暗柱", "11*4", false, pillar},
             {"梁", "框架梁", "0", false, "请输入[1,10]之间的整数！"},
             {"梁", "框架梁", "04", true, ""},
             {"板", "现浇板", "5", true, ""}}) {
        // The check may rewrite its text, so it gets a copy of the constant input.
        std::string value = input;
        message.clear();
        EXPECT_EQ(check.CheckSteelParam(category, subClass, "肢数", value, message), accepted) << input;
        EXPECT_EQ(message, expected) << input;
    }
}

TEST(ParamValidCheck, ParameterValuesOfComponents)
{
    TCaParamValidCheck check;
    std::string message;
    auto beam = Component("梁", "框架梁");
    beam->SetParameterizeShape(Rectangle(300, 600));
    auto* shape = dynamic_cast<TCaListParameterizeShape*>(beam->GetParameterizeShape());
    // The rectangle got this parameter from InitNewShape, as nothing here adds it.
    TCaCompSteelParam* limbs = shape->GetSteelParamList()->FindParamByCode("肢数");
    ASSERT_NE(limbs, nullptr);
    std::string value = " ";
    EXPECT_FALSE(check.CheckParamValue(limbs, beam.get(), value, message));
    // A blank is first turned into 0 and then fails the range from 1 to 10, so the text is changed
    // although the value is refused.
    EXPECT_EQ(value, "0");
    EXPECT_EQ(message, "请输入[1,10]之间的整数！");
    EXPECT_FALSE(check.CheckParamValue(limbs, nullptr, value, message));
    EXPECT_FALSE(check.CheckParamValue(nullptr, beam.get(), value, message));

    // This parameter sits in the shape's steel list, where an empty bend becomes 0 and passes. The
    // same name as a parameter of the component, added next, goes through the length check, which
    // refuses an empty text.
    shape->GetSteelParamList()->AddParam("左弯折", "左弯折", "", "钢筋属性", ptText, etEditBox, "");
    value = "";
    EXPECT_TRUE(
        check.CheckParamValue(shape->GetSteelParamList()->FindParamByCode("左弯折"), beam.get(), value, message));
    EXPECT_EQ(value, "0");
    TCaCompParam* bend = kvld::test::AddParam(*beam, "左弯折", "");
    value = "";
    EXPECT_FALSE(check.CheckParamValue(bend, beam.get(), value, message)) << "a component parameter is checked";

    TCaCompParam* rows = kvld::test::AddParam(*beam, "马凳筋排数", "");
    // Both parts of the pair are checked and freed of leading zeros on their own; 1001 in the
    // second part is enough to refuse the whole.
    value = "01/02";
    EXPECT_TRUE(check.CheckParamValue(rows, beam.get(), value, message));
    EXPECT_EQ(value, "1/2");
    value = "1/1001";
    EXPECT_FALSE(check.CheckParamValue(rows, beam.get(), value, message));

    TCaCompParam* count = kvld::test::AddParam(*beam, "根数", "");
    value = "0012";
    EXPECT_TRUE(check.CheckParamValue(count, beam.get(), value, message));
    EXPECT_EQ(value, "12");
    value = "501";
    EXPECT_FALSE(check.CheckParamValue(count, beam.get(), value, message));
    EXPECT_EQ(message, "请输入[0,500]之间的整数");
    TCaCompParam* width = kvld::test::AddParam(*beam, "宽度", "");
    // Zero is outside the range for a width, while a count accepts it.
    value = "0";
    EXPECT_FALSE(check.CheckParamValue(width, beam.get(), value, message));
    EXPECT_EQ(message, "请输入(0,200000]之间的数字!");
    TCaCompParam* scaffold = kvld::test::AddParam(*beam, "清单脚手架", "");
    value = "1";
    EXPECT_FALSE(check.CheckParamValue(scaffold, beam.get(), value, message)) << "no project above the component";
    // A name without a rule of its own accepts free text.
    TCaCompParam* other = kvld::test::AddParam(*beam, "备注", "");
    value = "anything";
    EXPECT_TRUE(check.CheckParamValue(other, beam.get(), value, message));
}

TEST(ParamValidCheck, CoversBelowHalfTheShortSide)
{
    TCaParamValidCheck check;
    std::string message;
    auto wall = Component("墙", "砼墙");
    // A wall answers "墙厚" from its parameter "墙体厚度".
    kvld::test::AddParam(*wall, "墙体厚度", "240", ptNumber)->SetUnits("mm");
    TCaCompParam* wallCover = kvld::test::AddParam(*wall, "保护层厚度", "");
    // Calculate runs after the thickness is added and before the checks use it. The pillar below
    // takes its sides from the shape and does without this call.
    ASSERT_EQ(wall->Calculate(), 0);
    std::string value = "25";
    EXPECT_TRUE(check.CheckParamValue(wallCover, wall.get(), value, message));
    // Half of 240 is 120, and the limit itself is excluded. The same message also covers 2.5,
    // which is small enough but not whole.
    value = "120";
    EXPECT_FALSE(check.CheckParamValue(wallCover, wall.get(), value, message));
    EXPECT_EQ(message, "请输入[0,墙厚/2)之间的整数！");
    value = "2.5";
    EXPECT_FALSE(check.CheckParamValue(wallCover, wall.get(), value, message));
    EXPECT_EQ(message, "请输入[0,墙厚/2)之间的整数！");

    auto pillar = Component("柱", "框架柱");
    // The shorter side counts: half of 400 is 200, so 199 passes and 200 does not. Measured
    // against 600, the limit would be 300 and 200 would pass.
    pillar->SetParameterizeShape(Rectangle(400, 600));
    TCaCompParam* cover = kvld::test::AddParam(*pillar, "保护层厚度", "");
    value = "199";
    EXPECT_TRUE(check.CheckParamValue(cover, pillar.get(), value, message));
    value = "200";
    EXPECT_FALSE(check.CheckParamValue(cover, pillar.get(), value, message));
    EXPECT_EQ(message, "请输入[0, 截面短边尺寸/2)之间的整数!");
    // The word for the default is accepted in place of a number, whereas an empty text is refused
    // with a message of its own.
    value = "默认";
    EXPECT_TRUE(check.CheckParamValue(cover, pillar.get(), value, message));
    value = "";
    EXPECT_FALSE(check.CheckParamValue(cover, pillar.get(), value, message));
    EXPECT_EQ(message, "保护层厚度不能为空！");
}

TEST(ParamValidCheck, RingLayoutSteel)
{
    kvld::test::TFreshAppContext context;
    TCaProjectSettingsMngrs* settings = context.NewDocument().GetProject()->GetProjectSettingsMngrs();
    // The diameters entered here decide the cases below: 14 and 12 are known, 16 is not.
    settings->GetSteelProportionList()->AddProportion("14", "1.21", "1.21", "普通钢筋");
    settings->GetSteelProportionList()->AddProportion("12", "0.888", "0.888", "普通钢筋");
    TCaParamValidCheck check;
    auto cap = Component("基础", "桩承台");
    cap->SetParameterizeShape(Rectangle(1000, 1000));
    auto* shape = dynamic_cast<TCaListParameterizeShape*>(cap->GetParameterizeShape());
    // This value switches the cap to the ring layout. The check reads it from the shape during
    // CheckParamValue, and GetRingLayout then reports it.
    shape->GetSteelParamList()->AddParam("配筋形式", "配筋形式", "环式配筋", "钢筋属性", ptText, etEditBox, "");
    shape->GetSteelParamList()->AddParam("环式横向受力筋", "环式横向受力筋", "", "钢筋属性", ptText, etEditBox, "");
    TCaCompSteelParam* ring = shape->GetSteelParamList()->FindParamByCode("环式横向受力筋");
    std::string message;
    std::string value = "12b14";
    EXPECT_TRUE(check.CheckParamValue(ring, cap.get(), value, message));
    EXPECT_TRUE(check.GetRingLayout());
    EXPECT_EQ(value, "12B14");
    EXPECT_EQ(message, "");
    // Each refused row breaks one rule: the form, the spacing (40 is below 50), the quantity
    // (30001 is above 30000) or the diameter. The last row passes after a refusal, so its empty
    // message shows that the old text is cleared.
    for (const TTextCase& c :
         {TTextCase{"12G14", false, "12G14", "环式横向受力筋信息格式有误，正确格式如B12@100或12B14。"},
          TTextCase{"B12@40", false, "B12@40", "钢筋间距输入有误，正确的钢筋间距范围为[50,5000]！"},
          TTextCase{"30001B12", false, "30001B12", "钢筋数量输入有误，正确的钢筋数量范围为[1,30000]之间的整数！"},
          TTextCase{"12B16", false, "12B16", "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！"},
          TTextCase{"b12-0100", true, "B12@100", ""}}) {
        value = c.Input;
        EXPECT_EQ(check.CheckParamValue(ring, cap.get(), value, message), c.Accepted) << c.Input;
        EXPECT_EQ(value, c.Rewritten);
        EXPECT_EQ(message, c.Message) << c.Input;
    }
    // CheckSteelParam needs just the kind and the name as text. Its message lacks the parameter's
    // name, with which the one in the table above begins.
    value = "12G14";
    EXPECT_FALSE(check.CheckSteelParam("基础", "桩承台", "环式纵向受力筋", value, message));
    EXPECT_EQ(message, "信息格式有误，正确格式如B12@100或12B14。") << "without a parameter the text alone";
}
