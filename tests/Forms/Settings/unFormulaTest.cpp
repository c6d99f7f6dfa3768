/*
 * Drives the formula classes without a window, through parameter substitution, the repeated part
 * of a duplicate formula and the library that formulas are read from. Each case sets the text and
 * the parameter values first and then compares the expression built from them, so a value changed
 * later shows up in the next GetExpr. Cases that expect a refusal put a recording notifier in
 * place of the current one and compare the messages it collected.
 */
#include "Forms/Settings/unFormula.h"

#include "Forms/Settings/kvldFormulaLibrary.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct TParamValue {
    const char* FCode;
    const char* FVal;
};

// Each code is passed as the parameter's name as well, and the parameters keep the order of the
// list, which the tests rely on when they call Param(0). TKind picks the class; the duplicate
// tests need TDuplicateFormula for its part and link operator.
template <class TKind = TFormula>
std::unique_ptr<TKind> Formula(std::string_view Text, std::initializer_list<TParamValue> Params)
{
    auto formula = kvld::MakeObject<TKind>();
    formula->SetFormulaStr(Text);
    for (const TParamValue& param : Params)
        formula->AddParam(param.FCode, param.FCode, "")->SetVal(param.FVal);
    return formula;
}

TEST(Formula, EveryTokenThatIsAParameterCodeTakesItsValue)
{
    struct TCase {
        const char* FText;
        std::initializer_list<TParamValue> FParams;
        const char* FExpr;
    };
    // A parameter with an empty value leaves its token in place: in the first case a becomes 3 and
    // b stays, giving 3*b.
    const TCase cases[] = {
        {"a*b", {{"a", "3"}, {"b", ""}}, "3*b"},
        {"A*(B+0.5)", {{"a", "3"}, {"b", "4"}}, "3*(4+0.5)"},  // codes in other letter case; a number stays
        {"长 度*2^n", {{"长 度", "6"}, {"n", "2"}}, "6*2^2"},  // blanks belong to the token
        {"[a]-a%b,c/d", {{"a", "1"}, {"d", "9"}}, "[1]-1%b,c/9"},
        {"ab*a", {{"a", "7"}}, "ab*7"},                    // whole tokens only
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Formula(c.FText, c.FParams)->GetExpr(), c.FExpr) << c.FText;
}

TEST(Formula, ADuplicatePartIsWrittenOncePerValueJoinedByTheLinkOperator)
{
    auto formula = Formula<TDuplicateFormula>("L*h", {{"L", "2"}});
    formula->SetDupePart("L*h");
    formula->SetLinkOper("+");
    EXPECT_FALSE(formula->AddValue("")) << "an empty value adds nothing";
    // The refused empty value leaves no parameter behind, so the count is still the single L given
    // at the start.
    EXPECT_EQ(formula->GetCount(), 1);
    EXPECT_TRUE(formula->AddValue("3"));
    EXPECT_TRUE(formula->AddValue("4"));
    EXPECT_EQ(formula->GetExpr(), "2*h+3*h+4*h");
    // Added values are further parameters with the first one's code: after 3 and 4 they stand at
    // positions 1 and 2, and both are called L.
    EXPECT_EQ(formula->Param(2)->GetCode(), "L");

    // No value at position 0: the expansion starts with the operator.
    formula->Param(0)->SetVal("");
    EXPECT_EQ(formula->GetExpr(), "+3*h+4*h");

    // The part inside a longer text is one token; without values it stays.
    auto wall = Formula<TDuplicateFormula>("(l*H)-1", {{"L", ""}});
    wall->SetDupePart("L*h");
    wall->SetLinkOper("+");
    // The part is found whatever its letter case, and the result takes the part's own spelling:
    // l*H in the text comes out as L*h.
    EXPECT_EQ(wall->GetExpr(), "(L*h)-1");
    wall->Param(0)->SetVal("5");
    EXPECT_EQ(wall->GetExpr(), "(5*h)-1");

    // A first parameter the part does not name, or no part: an ordinary formula.
    auto other = Formula<TDuplicateFormula>("x*h", {{"x", "5"}});
    other->SetDupePart("L*h");
    // The only value belongs to x, so L*h has nothing to repeat and Expand returns it as it
    // stands. Once the part is cleared, the text x*h is used and gives 5*h.
    EXPECT_EQ(other->Expand(), "L*h");
    other->SetDupePart("");
    EXPECT_EQ(other->GetExpr(), "5*h");
    EXPECT_FALSE(Formula<TDuplicateFormula>("L", {})->AddValue("1")) << "no parameter to copy";
}

TEST(Formula, SettingACreatorIsRefused)
{
    kvld::TRecordingNotifier notifier;
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    auto formula = Formula<TDuplicateFormula>("L", {{"L", "1"}});
    EXPECT_NE(formula->GetCreator(), nullptr);
    EXPECT_THROW(formula->SetCreator(nullptr), kvld::EAbort);
    // The previous notifier goes back before the ASSERT, which leaves the function on failure; the
    // recorder is a local and must not stay installed after it.
    kvld::SetNotifier(previous);
    ASSERT_EQ(notifier.FMessages.size(), 1U);
    EXPECT_EQ(notifier.FMessages[0].FText, "不支持设置Creator");
}

#ifdef KVLD_BUILD_RESOURCES
TEST(FormulaLibrary, TheShippedFormulasAreReadAndSearchedAsPlainText)
{
    kvld::TFormulaLibrary library;
    ASSERT_TRUE(library.Open(std::filesystem::path(KVLD_BUILD_RESOURCES) / "系统数据" / "Formula.FDB"));
    ASSERT_FALSE(library.Rows().empty());
    EXPECT_EQ(library.Filter("").size(), library.Rows().size());
    const std::vector<int> found = library.Filter("矩形");
    ASSERT_EQ(found.size(), 1U);
    // Filter returns positions in Rows(), not the rows themselves.
    const kvld::TFormulaRow& row = library.Rows()[static_cast<std::size_t>(found[0])];
    EXPECT_EQ(row.FFormulaStr, "a*b");
    // Percent sign and underscore are wildcards in an SQL LIKE pattern and a quote ends an SQL
    // string; here each has to count as an ordinary character and so find no row.
    for (const char* text : {"%", "_", "'", "矩形' OR '1'='1"})
        EXPECT_TRUE(library.Filter(text).empty()) << text;

    std::unique_ptr<TFormula> formula = kvld::MakeFormula(row, &library);
    ASSERT_EQ(formula->GetCount(), 2);
    EXPECT_EQ(formula->Param(0)->GetName(), "长");
    formula->Param(0)->SetVal("3");
    // Only the first parameter has been given a value, so b stays in the expression.
    EXPECT_EQ(formula->GetExpr(), "3*b");

    const auto duplicate = std::find_if(library.Rows().begin(), library.Rows().end(),
                                        [](const kvld::TFormulaRow& Row) { return Row.FFormulaType == 2; });
    ASSERT_NE(duplicate, library.Rows().end());
    std::unique_ptr<TFormula> many = kvld::MakeFormula(*duplicate, &library);
    // A row of type 2 must yield the duplicate class; the cast checks this before the part and the
    // operator are read from it.
    auto* dupe = dynamic_cast<TDuplicateFormula*>(many.get());
    ASSERT_NE(dupe, nullptr);
    EXPECT_EQ(dupe->GetDupePart(), "L*h");
    EXPECT_EQ(dupe->GetLinkOper(), "+");
}
#endif

TEST(FormulaLibrary, AMissingDatabaseIsNamed)
{
    kvld::TRecordingNotifier notifier;
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    kvld::TFormulaLibrary library;
    // A failed Open reports in two ways, by returning false and by exactly one message, and leaves
    // the row list empty.
    EXPECT_FALSE(library.Open("/nonexistent/系统数据/Formula.FDB"));
    kvld::SetNotifier(previous);
    ASSERT_EQ(notifier.FMessages.size(), 1U);
    EXPECT_EQ(notifier.FMessages[0].FText, "打开Formula.FDB出错");
    EXPECT_TRUE(library.Rows().empty());
}

} // namespace
