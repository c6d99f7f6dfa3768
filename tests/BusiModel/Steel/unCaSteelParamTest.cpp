/*
 * Exercises a parameter list as owner, evaluator and storage of its parameters. Expressions enter
 * through SetParam or through a parameter joined by Add; a calculation walks them so that
 * referenced parameters come first and leaves each with a result, an error code and a calculated
 * flag. The tests then follow these states through copying by code, through the XML text and back,
 * and through access by property name. Codes are compared without regard to case throughout, and
 * an expression that gives no usable number ends in an error code instead of an exception.
 */
#include "BusiModel/Steel/unCaSteelParam.h"

#include "Library/BaseItem/unObjOperate.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/kvldErrors.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Joins a parameter directly, so a test can fill its fields one by one, which SetParam does not
// offer.
TCaSteelParam* NewParam(TCaSteelParamList& List, const char* Code)
{
    auto param = kvld::MakeObject<TCaSteelParam>();
    param->SetCodeAndName(Code);
    // The owner must be set before Add, which throws for a parameter that does not belong to the
    // list.
    param->SetOwner(&List);
    List.Add(param.get());
    // The pointer is let go only after Add has returned, so a parameter the list refuses is still
    // freed here.
    return param.release();
}

} // namespace

TEST(SteelParamList, ParametersAreCalculatedInDependencyOrder)
{
    auto list = kvld::MakeObject<TCaSteelParamList>();
    list->SetParam("a", "[b]+1");
    list->SetParam("b", "2");
    // The caller provides one slot per parameter; the list fills them with positions, not codes.
    std::vector<int> order(2);
    list->SortByDependency(order);
    // "a" at position 0 needs "b" at position 1, so 1 comes first. The calculation then has b = 2
    // at hand and gets 2+1 = 3 for "a".
    EXPECT_EQ(order, (std::vector<int>{1, 0}));
    EXPECT_EQ(list->CalculateAll(), 0);
    EXPECT_TRUE(list->FindParamByCode("a")->GetCalculated());
    EXPECT_EQ(list->GetParamResult("a"), "3");

    // One slot for two parameters is refused with an exception.
    std::vector<int> tooShort(1);
    EXPECT_THROW(list->SortByDependency(tooShort), kvld::Exception);

    // A cycle is no error: the walk skips the way back.
    auto cycle = kvld::MakeObject<TCaSteelParamList>();
    cycle->SetParam("x", "[y]+1");
    cycle->SetParam("y", "[x]+1");
    std::vector<int> cycleOrder(2);
    cycle->SortByDependency(cycleOrder);
    // The walk starts at "x" and goes on to "y", whose reference back to "x" is skipped because
    // "x" is already being visited. So "y" (1) is placed first and "x" (0) after it.
    EXPECT_EQ(cycleOrder, (std::vector<int>{1, 0}));
}

TEST(SteelParamList, ValuesThatAreNoNumbersEndInAnError)
{
    auto list = kvld::MakeObject<TCaSteelParamList>();
    // The product exceeds the range of a double and becomes infinite. It gets error code 2 and the
    // same message as a division by zero, and the value is held at 0, so no infinity reaches the
    // callers.
    list->SetParam("inf", "1e308*10");
    // A reference that nothing resolves has a code of its own, 1, apart from the 2 of an infinite
    // result.
    list->SetParam("bad", "[nowhere]+1");
    list->SetParam("text", "C");
    list->FindParamByCode("text")->SetParamType(ptText);
    list->CalculateAll();
    const TCaSteelParam& inf = *list->FindParamByCode("inf");
    EXPECT_EQ(inf.GetErrorCode(), 2);
    EXPECT_EQ(inf.GetErrorProperty(), "ParamExpr");
    EXPECT_EQ(inf.GetParamValue(), 0);
    EXPECT_EQ(inf.GetParamResult(), "错误");
    EXPECT_EQ(inf.GetParamError(), "除数为零");
    EXPECT_EQ(list->FindParamByCode("bad")->GetErrorCode(), 1);
    EXPECT_EQ(list->GetParamResult("text"), "C") << "a text parameter shows its expression";
}

TEST(SteelParamList, JoiningChecksOwnerCodeAndName)
{
    auto list = kvld::MakeObject<TCaSteelParamList>();
    EXPECT_EQ(list->SetParam("L", "100"), 0);
    // "l" matches the existing "L", so no parameter is added: the call answers -1 and the new text
    // replaces both the default and the current expression.
    EXPECT_EQ(list->SetParam("l", "200"), -1);
    EXPECT_EQ(list->FindParamByCode("L")->GetDefExpr(), "200");
    EXPECT_EQ(list->GetParamExpr("L"), "200");

    // The three attempts fail for different reasons: first there is no owner, then the code "L" is
    // taken, and last only the name is, because SetCode changes the code and leaves the name from
    // SetCodeAndName. The count of 1 shows that no attempt left a trace in the list.
    auto foreign = kvld::MakeObject<TCaSteelParam>();
    foreign->SetCodeAndName("new");
    EXPECT_THROW(list->Add(foreign.get()), kvld::Exception);
    foreign->SetOwner(list.get());
    foreign->SetCodeAndName("L");
    EXPECT_THROW(list->Add(foreign.get()), kvld::Exception);
    foreign->SetCode("other");
    EXPECT_THROW(list->Add(foreign.get()), kvld::Exception) << "the name is still taken";
    EXPECT_EQ(list->GetCount(), 1);

    // The value starts out filled so that the last check proves it is cleared and not just left
    // untouched.
    std::string text, value = "stale";
    list->TranslateVar("L", 3, text, value, false, "", false);
    EXPECT_EQ(text, "") << "a parameter's own reference is left to the translator";
    // For a code the list does not hold, the second argument decides the form of the text: 3 keeps
    // the brackets, 1 drops them.
    list->TranslateVar("q", 3, text, value, false, "", false);
    EXPECT_EQ(text, "[q]");
    list->TranslateVar("q", 1, text, value, false, "", false);
    EXPECT_EQ(text, "q");
    EXPECT_EQ(value, "");
}

TEST(SteelParamList, UpdateFromCopiesByCodeAndStopsAtAMissingOne)
{
    auto own = kvld::MakeObject<TCaSteelParamList>();
    own->SetParam("a", "1");
    own->SetParam("b", "2");
    auto other = kvld::MakeObject<TCaSteelParamList>();
    // The codes differ in order and case from those of the other list, so a copy by position or by
    // exact text would fail the checks below.
    other->SetParam("B", "20");
    other->SetParam("A", "10");
    EXPECT_TRUE(own->UpdateFrom(*other));
    EXPECT_EQ(own->GetParamExpr("a"), "10");
    EXPECT_EQ(own->GetParamExpr("b"), "20");

    // Both lists hold two parameters, so the counts agree and the copy begins. "a" takes 7 before
    // "c" is found missing, and nothing is rolled back: a caller that gets false may hold a partly
    // updated list.
    auto missing = kvld::MakeObject<TCaSteelParamList>();
    missing->SetParam("a", "7");
    missing->SetParam("c", "8");
    EXPECT_FALSE(own->UpdateFrom(*missing));
    EXPECT_EQ(own->GetParamExpr("a"), "7") << "the parameters before the missing code are updated";
    missing->SetParam("d", "9");
    EXPECT_FALSE(own->UpdateFrom(*missing)) << "counts differ";
}

TEST(SteelParamList, ReadsBackWhatItWritesEvenWithACodeTwice)
{
    auto list = kvld::MakeObject<TCaSteelParamList>();
    TCaSteelParam& length = *NewParam(*list, "L");
    length.SetDefExpr("[H]*2");
    length.SetParamExpr("300");
    length.SetUnits("mm");
    // Line breaks and quotes have a meaning of their own in XML, so this script comes back
    // unchanged only if they are escaped on writing.
    length.SetCalcScript("a = 1\r\nb = \"x, y\"");
    TCaSteelParam& count = *NewParam(*list, "N");
    count.SetParamExpr("1e308*10");
    // Calculated before writing, so that the text carries an error state. The test never
    // calculates the list it reads, yet finds error code 2 and the calculated flag there.
    count.Calculate();
    list->SetCalculated(true);
    const std::string xml = kvld::test::Written(*list);

    auto read = kvld::MakeObject<TCaSteelParamList>();
    kvld::test::TElementHolder holder(*read, "SPList");
    std::string error;
    ASSERT_TRUE(holder.Read(xml, &error)) << error;
    // Writing the read list again must give the same text, which also covers the fields not
    // checked one by one below.
    EXPECT_EQ(kvld::test::Written(*read), xml);
    ASSERT_EQ(read->GetCount(), 2);
    EXPECT_TRUE(read->GetCalculated());
    const TCaSteelParam& back = *read->FindParamByCode("L");
    EXPECT_EQ(back.GetName(), "L");
    EXPECT_EQ(back.GetDefExpr(), "[H]*2");
    EXPECT_EQ(back.GetUnits(), "mm");
    EXPECT_EQ(back.GetCalcScript(), "a = 1\r\nb = \"x, y\"");
    EXPECT_EQ(read->FindParamByCode("N")->GetErrorCode(), 2);
    EXPECT_TRUE(read->FindParamByCode("N")->GetCalculated());

    std::string twice = xml;
    // The 6 characters of CD="N" give way to CD="L". Reading accepts a second "L" although Add
    // would throw for it, so both parameters are kept.
    twice.replace(twice.find("CD=\"N\""), 6, "CD=\"L\"");
    auto doubled = kvld::MakeObject<TCaSteelParamList>();
    kvld::test::TElementHolder doubledHolder(*doubled, "SPList");
    ASSERT_TRUE(doubledHolder.Read(twice, &error)) << error;
    EXPECT_EQ(doubled->GetCount(), 2);
}

TEST(SteelParamList, ParametersPublishTheirValuesAndShowTheirReferences)
{
    auto list = kvld::MakeObject<TCaSteelParamList>();
    list->SetParam("h", "600");
    list->SetParam("L", "[h]*2");
    list->CalculateAll();
    TCaSteelParam& length = *list->FindParamByCode("L");
    std::string text;
    ASSERT_TRUE(GetStrPropByName(&length, "ParamExpr", text));
    EXPECT_EQ(text, "[h]*2");
    ASSERT_TRUE(GetStrPropByName(&length, "ParamResult", text));
    EXPECT_EQ(text, "1200");
    ASSERT_TRUE(GetStrPropByName(&length, "ParamError", text));
    EXPECT_EQ(text, "正确");
    std::int32_t type = -1;
    ASSERT_TRUE(GetOrdPropByName(&length, "ParamType", type));
    EXPECT_EQ(type, ptNumber);
    ASSERT_TRUE(SetOrdPropByName(&length, "ParamType", ptText));
    EXPECT_EQ(length.GetParamType(), ptText) << "the type is written by name too";
    // The display form, the list leaving its own codes to the translator.
    EXPECT_EQ(length.GetParamMathExpr(), "<h>×2");

    // Without a list there is nobody to translate the reference, so it keeps its square brackets.
    auto alone = kvld::MakeObject<TCaSteelParam>();
    alone->SetParamExpr("[h]+1");
    EXPECT_EQ(alone->GetParamMathExpr(), "[h]+1");
}

TEST(SteelParamList, AParameterReadsFromADocumentNode)
{
    kvld::TXmlDocument document;
    // There is no name attribute, so the name falls back to the code. Of the two EXPR children the
    // first one supplies the expression.
    ASSERT_TRUE(document.LoadFromText(R"(<SP DE="[H]" CD="La" UT="mm"><EXPR EX="35*[d]"/><EXPR EX="1"/></SP>)"));
    kvld::TXmlNode root = document.Root();
    auto param = kvld::MakeObject<TCaSteelParam>();
    EXPECT_EQ(param->LoadFromXmlNode(&root), 0);
    EXPECT_EQ(param->GetCode(), "La");
    EXPECT_EQ(param->GetName(), "La");
    EXPECT_EQ(param->GetDefExpr(), "[H]");
    EXPECT_EQ(param->GetUnits(), "mm");
    EXPECT_EQ(param->GetParamExpr(), "35*[d]");
}
