/*
 * Tests the parameter list that belongs to a section shape. The list starts with seven default
 * rows for the name, the measures and their factors; feature parameters are added behind them. A
 * change of one expression makes the rows, the list and a calculated section shape stale, and
 * calculating again follows the order of the bracketed references. The tests also cover the lookup
 * of names and codes, the translation of formulas for display, rows that read a measure from the
 * shape, and storing, copying and comparing lists.
 */
#include "BusiModel/Params/unCaSectionShapeParamList.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/ParamTestSupport.h"
#include "BusiModel/Params/unCaSectionShapeParam.h"
#include "BusiModel/Params/kvldDependencyOrder.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldProps.h"
#include "support/ElementHolder.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using kvld::test::TElementHolder;
using kvld::test::Written;

namespace {

// A section shape whose drawn shape measures 12.5 in area.
class TMeasuredShape : public TCaSectionShape {
    KVLD_CLASS(TMeasuredShape, TCaSectionShape)

public:
    double GetArea() override { return 12.5; }
};

class SectionShapeParamList : public testing::Test {
protected:
    std::vector<std::string> Codes(const TCaSectionShapeParamList& List)
    {
        std::vector<std::string> codes;
        for (int i = 0; i < List.Count(); ++i)
            codes.push_back(List.Items(i)->GetCode());
        return codes;
    }

    kvld::test::TProgramSeparator FSeparator;
};

} // namespace

KVLD_DEFINE_CLASS_INLINE(TMeasuredShape, TCaSectionShape, nullptr, {})

TEST_F(SectionShapeParamList, DefaultRows)
{
    TCaSectionShape shape;
    TCaSectionShapeParamList& list = *shape.GetParamList();
    EXPECT_EQ(list.GetOwner(), &shape);
    EXPECT_EQ(list.GetOwnerSectionShape(), &shape);
    // The order matters as well as the content, since tests in this file pick default rows by
    // index, such as 1 for the area and 4 for its factor.
    ASSERT_EQ(Codes(list),
              (std::vector<std::string>{"构件名称", "面积", "总线长", "顶点数", "面积系数", "长度系数", "点系数"}));
    TCaSectionShapeParam* name = list.Items(0);
    EXPECT_EQ(name->ClassName(), std::string("TCaSectionShapeParam"));
    EXPECT_TRUE(name->GetISLock());
    EXPECT_EQ(name->GetGroup(), "图形参数");
    EXPECT_EQ(name->GetParamType(), ptText);
    TCaSectionShapeParam* area = list.Items(1);
    // A measured row is of a class of its own with a digitizer code, and it is locked like the
    // name row.
    EXPECT_EQ(area->ClassName(), std::string("TCaSectionShapeDigitizerParam"));
    EXPECT_EQ(area->GetDigitizerCode(), "Area");
    EXPECT_EQ(area->GetGroup(), "数字化项");
    EXPECT_TRUE(area->GetISLock());
    EXPECT_EQ(list.Items(3)->GetUnits(), "个");
    TCaSectionShapeParam* factor = list.Items(4);
    // Factor rows arrive already calculated with the value 1 and unlocked, so the shape has a
    // usable factor before anything is set.
    EXPECT_TRUE(factor->GetIsCalculated());
    EXPECT_FALSE(factor->GetISLock());
    EXPECT_EQ(factor->GetDefExpr(), "1");
    EXPECT_DOUBLE_EQ(factor->GetParamValue(), 1);
    EXPECT_EQ(factor->GetGroup(), "数字化系数");
    EXPECT_DOUBLE_EQ(shape.GetAreaModulusValue(), 1);

    // Adding the rows again starts from an empty list.
    list.AddDefaultParams();
    EXPECT_EQ(list.Count(), 7);
}

TEST_F(SectionShapeParamList, AddChecksOwnerCodeAndName)
{
    TCaSectionShapeParamList list;
    list.AddDefaultParams();
    // Runs the call and compares the exact message. The early return in the handler means the
    // failure at the end is reached only when nothing was raised.
    const auto raises = [](auto&& Call, std::string_view Message) {
        try {
            Call();
        } catch (const kvld::Exception& e) {
            EXPECT_STREQ(e.what(), std::string(Message).c_str());
            return;
        }
        ADD_FAILURE() << "no exception: " << Message;
    };
    // The three calls clash in turn on the code, on the name, and on the code through the feature
    // route, which makes the same check.
    raises([&] { list.AddParam("面积系数", "x", "", false, "", ptNumber); }, "参数代号重复,无法新增!");
    raises([&] { list.AddParam("x", "面积", "", false, "", ptNumber); }, "参数名称重复,无法新增!");
    raises([&] { list.AddFeatureParam("顶点数", "", "1", ptNumber); }, "参数代号重复,无法新增!");

    auto foreign = kvld::MakeUnrecorded<TCaSectionShapeParam>();
    // The parameter was never given this list as its owner, and Add refuses it instead of taking
    // it over.
    raises([&] { list.Add(foreign.get()); }, "该参数父项不是自身,链接有问题，无法新增!");
    TCaSectionShape notAParam;
    // An object of another class gives -1 without an exception, while Remove raises for a null
    // pointer.
    EXPECT_EQ(list.Add(&notAParam), -1);
    raises([&] { list.Remove(nullptr); }, "TCaComponentList的子项必须是TCaBaseItem或其派生类!");

    // The seven default rows take the indexes 0 to 6, so this one gets 7. Its expression is
    // evaluated on adding: 2 * 3 = 6.
    TCaSectionShapeParam* feature = list.AddFeatureParam("宽", "米", "2*3", ptNumber);
    EXPECT_EQ(list.IndexOf(feature), 7);
    EXPECT_EQ(feature->GetGroup(), "特征参数");
    EXPECT_TRUE(feature->GetIsCalculated());
    EXPECT_DOUBLE_EQ(feature->GetParamValue(), 6);
    EXPECT_EQ(list.IndexOfCode("长度系数"), 5);
    EXPECT_EQ(list.IndexOfName("nothing"), -1);
    EXPECT_EQ(list.FindParamByCode("nothing"), nullptr);
    EXPECT_EQ(list.Items(99), nullptr);

    // Removing announces the removal to the list: every other row is stale.
    list.CalculateAll();
    ASSERT_TRUE(list.Items(4)->GetIsCalculated());
    // Remove answers the index the row had.
    EXPECT_EQ(list.Remove(feature), 7);
    EXPECT_FALSE(list.Items(4)->GetIsCalculated());
    EXPECT_EQ(list.Count(), 7);
}

TEST_F(SectionShapeParamList, CodesOfParametersInTheList)
{
    TCaSectionShapeParamList list;
    list.AddDefaultParams();
    TCaSectionShapeParam* factor = list.FindParamByCode("面积系数");
    EXPECT_THROW(factor->SetCode("面积"), kvld::Exception);
    try {
        list.AddParam("Ab", "Ab", "", false, "", ptText)->SetCode("AB");
        ADD_FAILURE() << "a change of letter case finds the parameter itself";
    } catch (const kvld::Exception& e) {
        // This is the message of SetCode, not the one AddParam raises for a repeated code, so it
        // shows which of the two calls failed.
        EXPECT_STREQ(e.what(), "参数编号重复!");
    }
    // The lookup ignores letter case, and the refused change left the code as it was.
    EXPECT_EQ(list.FindParamByCode("ab")->GetCode(), "Ab");
    factor->SetCode("新系数");
    EXPECT_EQ(factor->GetCode(), "新系数");

    TCaSectionShapeParam orphan;
    // Without an owner the call has no effect and raises nothing.
    orphan.SetCode("c");
    EXPECT_EQ(orphan.GetCode(), "") << "a parameter without owner keeps its code";
}

TEST_F(SectionShapeParamList, ChangesMakeEveryOtherRowStale)
{
    TCaSectionShape shape;
    TCaSectionShapeParamList& list = *shape.GetParamList();
    // Calculating the shape brings its list up to date too. Both must be up to date here, because
    // a stale one would not show that the change was passed on.
    shape.Calculate();
    ASSERT_TRUE(shape.GetIsCalculated());
    ASSERT_TRUE(list.GetIsCalculated());
    TCaSectionShapeParam* factor = list.FindParamByCode("面积系数");

    // The same text in other letter case changes nothing.
    list.AddParam("敷设方式", "敷设方式", "Ab", false, "", ptText);
    list.CalculateAll();
    shape.Calculate();
    // "AB" equals the stored "Ab" apart from letter case, so it is not stored: the list stays
    // calculated and the shape still reports "Ab".
    list.SetParamExprByCode("敷设方式", "AB");
    EXPECT_TRUE(list.GetIsCalculated());
    EXPECT_EQ(shape.GetLayType(), "Ab");

    factor->SetParamExpr("2");
    EXPECT_FALSE(list.GetIsCalculated());
    EXPECT_FALSE(shape.GetIsCalculated()) << "a calculated section shape hears of the change";
    // The loop includes rows that do not refer to the factor, and the factor itself: staleness is
    // not limited to dependents.
    for (int i = 0; i < list.Count(); ++i)
        EXPECT_FALSE(list.Items(i)->GetIsCalculated()) << list.Items(i)->GetCode();
    shape.Calculate();
    EXPECT_DOUBLE_EQ(shape.GetAreaModulusValue(), 2);

    // A stale list passes nothing on.
    factor->SetParamExpr("3");
    // The list is stale since the change to 3. One row is marked calculated by hand, and it keeps
    // the mark after the change to 4 because a stale list does not go through its rows again.
    list.Items(6)->SetIsCalculated(true);
    factor->SetParamExpr("4");
    EXPECT_TRUE(list.Items(6)->GetIsCalculated());
}

// Each list is ordered as the walk over its own references orders it, whether
// a list of the same content was ordered before or not: the cases share codes
// with other references, references with other codes, or differ in one
// expression only, and each is met twice.
TEST_F(SectionShapeParamList, AKeptDependencyOrderIsTheOneTheWalkGives)
{
    using TRows = std::vector<std::pair<std::string, std::string>>;
    const std::vector<TRows> cases = {
        {{"A", "[b]+[c]+[pm!c]"}, {"B", "[C]*2"}, {"C", "[a]+[DIA]"}, {"D", "1.5"}},
        {{"A", "[b]+[d]"}, {"B", "[d]*2"}, {"C", "[a]+[DIA]"}, {"D", "1.5"}},
        {{"A", "[b]+[c]+[pm!c]"}, {"B", "[C]*2"}, {"E", "[a]+[DIA]"}, {"D", "1.5"}},
        {{"A", "[b]+[c]+[pm!c]"}, {"B", "[C]*2"}, {"C", "[a]+[DIA]"}, {"D", "[b]"}},
        {{"X", "1"}, {"Y", "[x]"}},
        {{"X", "[y]"}, {"Y", "1"}},
    };
    // In the second round each content has been ordered before, so an order kept from the first
    // round would be used and must still be right.
    for (int round = 0; round < 2; ++round)
        for (const TRows& rows : cases) {
            TCaSectionShape shape;
            TCaSectionShapeParamList& list = *shape.GetParamList();
            // The default rows are removed so that the indexes match the positions in the case.
            list.Clear();
            for (const auto& [code, expr] : rows)
                list.AddFeatureParam(code, "", expr, ptNumber);
            // The expected order is worked out independently of the list: the bracketed names
            // become row indexes, and names without a row, such as DIA, are dropped.
            const std::vector<int> walked = kvld::DependencyOrder(list.Count(), [&](int Index) {
                std::vector<std::string> fields;
                ExtractBracketFields(list.Items(Index)->GetParamExpr(), fields);
                std::vector<int> refs;
                for (const std::string& field : fields)
                    if (const int ref = list.IndexOfCode(field); ref >= 0)
                        refs.push_back(ref);
                return refs;
            });
            EXPECT_EQ(list.SortByDependency(), walked) << rows.front().second << " round " << round;
        }
}

TEST_F(SectionShapeParamList, ResolverAndDependencyOrder)
{
    TCaSectionShape shape;
    TCaSectionShapeParamList& list = *shape.GetParamList();
    list.Clear();
    list.AddFeatureParam("A", "", "[b]+[c]+[pm!c]", ptNumber);
    list.AddFeatureParam("B", "", "[C]*2", ptNumber);
    list.AddFeatureParam("C", "", "[a]+[DIA]", ptNumber); // a cycle ends silently
    list.AddFeatureParam("D", "", "1.5", ptNumber);
    // The walk goes from A to B to C, where the reference back to A is already under way and is
    // ignored. C is therefore placed first, then B, A and finally D.
    EXPECT_EQ(list.SortByDependency(), (std::vector<int>{2, 1, 0, 3}));

    // The start value of -1 shows that the 0 for DIA was written by the call. DIA is known
    // although no row has that code.
    double value = -1;
    std::string unit;
    EXPECT_TRUE(list.GetVarValue("DIA", value, unit));
    EXPECT_DOUBLE_EQ(value, 0);
    EXPECT_TRUE(list.GetVarValue("d", value, unit));
    EXPECT_DOUBLE_EQ(value, 1.5);
    // A row that exists but has not been calculated is refused like an unknown name.
    EXPECT_FALSE(list.GetVarValue("a", value, unit)) << "not calculated";
    EXPECT_FALSE(list.GetVarValue("zz", value, unit));

    // The new expressions remove the cycle. D is 1.5, B is 1.5 * 2 = 3, and A is 3 + 1.5 = 4.5.
    list.FindParamByCode("A")->SetParamExpr("[b]+[d]");
    list.FindParamByCode("B")->SetParamExpr("[d]*2");
    list.CalculateAll();
    EXPECT_DOUBLE_EQ(list.FindParamByCode("A")->GetParamValue(), 4.5);
    EXPECT_TRUE(list.GetVarValue("a", value, unit));
    EXPECT_FALSE(list.GetInCalc());

    // Display forms: codes of earlier parameters become names, signs display.
    TCaSectionShapeParam* a = list.FindParamByCode("A");
    EXPECT_EQ(a->GetParamChsExpr(), "B＋D");
    // The way back turns names into bracketed codes and the display signs × and － into * and -.
    a->SetParamChsExpr("B×D－1");
    EXPECT_EQ(a->GetParamExpr(), "[B]*[D]-1");
    // In this form the references show values: 3 for B and 1.5 for D.
    EXPECT_EQ(a->GetParamMathExpr(), "3×1.5-1");
    list.FindParamByCode("B")->SetDispExprType(deDisp);
    EXPECT_EQ(a->GetParamMathExpr(), "1.5×2×1.5-1") << "B shows its own formula";
    // Formulas that refer to each other end: the one being translated shows its name.
    list.FindParamByCode("D")->SetParamExpr("[A]+1");
    list.FindParamByCode("D")->SetDispExprType(deDisp);
    a->SetDispExprType(deDisp);
    a->SetName("甲");
    // B expands to D times 2, and each D expands to [A]+1. A is the formula being translated, so
    // it appears as its name 甲 and the expansion stops. The sums are bracketed because they stand
    // inside products.
    EXPECT_EQ(a->GetParamMathExpr(), "(甲+1)×2×(甲+1)-1");

    std::string text, valueText;
    list.TranslateVar("zz", 3, text, valueText, false, {}, false);
    EXPECT_EQ(text, "[zz]") << "under a section shape, a name of no parameter keeps its brackets";
    list.TranslateVar("zz", 1, text, valueText, false, {}, false);
    EXPECT_EQ(text, "zz");
}

TEST_F(SectionShapeParamList, DigitizerAndNameRows)
{
    TCaBaseComponent component;
    component.SetName("KZ-1");
    TMeasuredShape shape;
    shape.SetOwner(&component);
    TCaSectionShapeParamList& list = *shape.GetParamList();
    TCaSectionShapeParam* area = list.FindParamByCode("面积");
    area->SetParamExpr("99");
    // The expression read back is the measured area, not the stored text.
    EXPECT_EQ(area->GetParamExpr(), "12.5") << "a number digitizer row ignores its expression";
    area->SetAdjTag(" 1.5 ");
    // The tag is read without its spaces and added to the measure: 12.5 + 1.5 = 14.
    EXPECT_DOUBLE_EQ(area->GetParamValue(), 14);
    EXPECT_EQ(area->GetParamResult(), "14");
    EXPECT_EQ(list.FindParamByCode("顶点数")->GetParamExpr(), "0");
    // The name comes from the component that owns the section shape, so the owner has to be set
    // before it is read.
    EXPECT_EQ(list.FindParamByCode("构件名称")->GetParamExpr(), "KZ-1");
    EXPECT_EQ(list.FindParamByCode("构件名称")->GetParamResult(), "KZ-1");

    TCaSectionShapeParamList loose;
    loose.AddDefaultParams();
    // A list without a section shape has nothing to measure and answers an empty text, not "0".
    EXPECT_EQ(loose.FindParamByCode("面积")->GetParamExpr(), "") << "no section shape";
    EXPECT_EQ(loose.FindParamByCode("构件名称")->GetParamExpr(), "");
}

TEST_F(SectionShapeParamList, ElementRoundTripAndCopy)
{
    TCaSectionShapeParamList list;
    list.AddDefaultParams();
    // A value other than the default is set so that the comparison after reading also covers the
    // adjustment.
    list.FindParamByCode("长度系数")->SetAdjTag("0.5");
    const std::string written = Written(list);
    EXPECT_TRUE(written.starts_with(R"(<ParamList CA="F"><CP CA="F" ParamType="TCaSectionShapeParam" DE="" CS="" )"
                                    R"(CD="构件名称" IS="F" DET="0" PT="2" ET="0" EP="" AT="" LK="T" GP="图形参数" )"
                                    R"(UT="" DIT="2" DGC=""><EXPR )"))
        << written;
    EXPECT_NE(written.find(R"(<CP CA="F" ParamType="TCaSectionShapeDigitizerParam" DE="" CS="" CD="面积" IS="F" )"
                           R"(DET="0" PT="1" ET="0" EP="" AT="" LK="T" GP="数字化项" UT="" DIT="2" DGC="Area">)"),
              std::string::npos);
    EXPECT_TRUE(written.ends_with("</CP></ParamList>"));

    TCaSectionShapeParamList one;
    one.AddParam("敷设方式", "敷设方式", "明敷", false, "g", ptText);
    // The given expression is stored as the default in DE and as the current text in EX. The row
    // was never calculated, so VL is 0 and CA is F.
    EXPECT_EQ(Written(one), R"(<ParamList CA="F"><CP CA="F" ParamType="TCaSectionShapeParam" DE="明敷" CS="" )"
                            R"(CD="敷设方式" IS="F" DET="0" PT="2" ET="0" EP="" AT="" LK="F" GP="g" UT="" DIT="2" )"
                            R"(DGC=""><EXPR EX="明敷" VL="0" CA="F"></EXPR></CP></ParamList>)");

    TCaSectionShapeParamList read;
    TElementHolder holder(read, "ParamList");
    std::string error;
    ASSERT_TRUE(holder.Read(written, &error)) << error;
    EXPECT_EQ(Written(read), written);
    EXPECT_TRUE(read.Equals(&list));
    // The class is restored from ParamType, so a measured row does not come back as a plain one.
    EXPECT_EQ(read.Items(1)->ClassName(), std::string("TCaSectionShapeDigitizerParam"));

    // Unknown and foreign classes are skipped with their element.
    TCaSectionShapeParamList mixed;
    TElementHolder mixedHolder(mixed, "ParamList");
    // The first three children name a foreign class, no class, and a class that is no parameter.
    // Skipping them does not fail the read, and the last child is still taken.
    ASSERT_TRUE(mixedHolder.Read(R"(<ParamList CA="T"><CP ParamType="TCaCompParam" CA="F"><EXPR EX="1"/></CP>)"
                                 R"(<CP CA="F"/><CP ParamType="TCaSectionShape"/>)"
                                 R"(<CP CA="T" ParamType="TCaSectionShapeDigitizerParam" DE="" CS="" CD="面积" )"
                                 R"(IS="F" PT="1"/></ParamList>)",
                                 &error))
        << error;
    ASSERT_EQ(mixed.Count(), 1);
    EXPECT_TRUE(mixed.GetIsCalculated());
    EXPECT_EQ(mixed.Items(0)->ClassName(), std::string("TCaSectionShapeDigitizerParam"));
    // GP is missing from the element, and the group falls back to 其他.
    EXPECT_EQ(mixed.Items(0)->GetGroup(), "其他");

    TCaSectionShapeParamList missingCA;
    TElementHolder missingHolder(missingCA, "ParamList");
    // The calculated flag CA is required on the list element.
    EXPECT_FALSE(missingHolder.Read("<ParamList/>"));

    TCaSectionShapeParamList copy;
    // This row has to disappear, because Assign replaces the content rather than adding to it.
    copy.AddFeatureParam("x", "", "1", ptNumber);
    copy.Assign(&list);
    EXPECT_TRUE(copy.Equals(&list));
    // The copied rows belong to the copy. They keep their classes but not their former owner.
    EXPECT_EQ(copy.Items(0)->GetOwner(), &copy);
    EXPECT_EQ(copy.Items(2)->ClassName(), std::string("TCaSectionShapeDigitizerParam"));
    copy.Items(5)->SetAdjTag("1");
    // The adjustment changed from 0.5 to 1, and that one difference makes the lists unequal.
    EXPECT_FALSE(copy.Equals(&list));
}
