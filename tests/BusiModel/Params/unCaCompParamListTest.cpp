#include "BusiModel/Params/unCaCompParamList.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/kvldKindParamCodeTables.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "CompParamEvalSupport.h"
#include "ParamTestSupport.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "support/ElementHolder.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace kvld::test {
KVLD_DEFINE_CLASS(TEvalRoot, TCaBaseItemNotify, nullptr, {})
KVLD_DEFINE_CLASS(TEvalComponent, TCaComponent, nullptr, {})
} // namespace kvld::test

namespace {

// root → component → list → parameters.
struct TEvalFixture {
    kvld::test::TProgramSeparator FSeparator;
    kvld::test::TEvalRoot FRoot;
    kvld::test::TEvalComponent FComponent;
    TCaCompParamList FList;

    TEvalFixture()
    {
        FComponent.SetOwner(&FRoot);
        FList.SetOwner(&FComponent);
    }

    TCaCompParam* Add(std::string_view Code, std::string_view Expr, TCaParamType Type = ptNumber,
                      std::string_view Units = "")
    {
        std::unique_ptr<TCaCompParam> param = kvld::MakeUnrecorded<TCaCompParam>();
        param->SetOwner(&FList);
        param->TCaBaseItem::SetCode(Code);
        param->SetName(Code);
        param->SetParamType(Type);
        param->SetUnits(Units);
        param->ParamExprObject().SetExpr(Expr); // stored, not typed: not changed
        FList.Add(param.get()); // a refused parameter is freed here
        return param.release();
    }
};

std::vector<std::string> Codes(const std::vector<TCaCompParam*>& Order)
{
    std::vector<std::string> codes;
    for (TCaCompParam* p : Order)
        codes.push_back(p->GetCode());
    return codes;
}

TEST(CompParamEval, NumberValueAddsAdjustmentAndDeductionAndRounds)
{
    TEvalFixture f;
    TCaCompParam* p = f.Add("体积", "2+3", ptNumber, "m3");
    p->SetAdjTag(" 0.5 ");
    EXPECT_EQ(p->Calculate(), 0);
    EXPECT_DOUBLE_EQ(p->GetParamValue().AsDouble(), 5.5);
    EXPECT_EQ(p->GetParamResult(), "5.5");

    p->SetParamExpr("1/3");
    p->SetIsCalculated(false);
    p->Calculate();
    EXPECT_DOUBLE_EQ(p->GetParamValue().AsDouble(), 0.83); // 0.333 + 0.5 at two decimals
    f.FRoot.Digit = -1;
    p->SetValueStale(true);
    EXPECT_DOUBLE_EQ(p->GetParamValue().AsDouble(), 0.8);

    // A bill quantity is totalled: the component's deduction is added on every read.
    TCaCompParam* q = f.Add("清单体积", "4", ptNumber, "m3");
    q->SetGroup("清单工程量");
    q->Calculate();
    f.FComponent.Deduct = -1.25;
    EXPECT_DOUBLE_EQ(q->GetParamValue().AsDouble(), 2.8); // 2.75 rounded at one decimal
    f.FComponent.Deduct = -1;
    EXPECT_DOUBLE_EQ(q->GetParamValue().AsDouble(), 3);
    EXPECT_DOUBLE_EQ(q->GetDeductionValue(), -1);
    EXPECT_DOUBLE_EQ(q->GetParamQuotaValue(), 3);
    // A quantity summed over sub-components takes the component's sum.
    f.FComponent.Sums["清单体积"] = 9.04;
    EXPECT_DOUBLE_EQ(q->GetParamValue().AsDouble(), 9);
}

TEST(CompParamEval, FailuresReportTheirCodeTextAndPlace)
{
    kvld::test::TProgramSeparator separator;
    kvld::test::TScriptHostOwner host;
    host.FVars["INF"] = std::numeric_limits<double>::infinity();
    struct TCase {
        const char* FScript;
        int FHostAnswer;
        int FScriptResult;
        const char* FExpr;
        int FError;
        const char* FText;
        const char* FPlace;
        bool FCalculated;
    };
    const TCase cases[] = {
        {"", 0, 0, "1+1", 0, "正确", "", true},
        {"", 0, 0, "1/0", 1, "无法计算", "ParamExpr", false},
        {"", 0, 0, "[未知]+1", 1, "无法计算", "ParamExpr", false},
        {"", 0, 0, "[INF]*2", 2, "除数为零", "ParamExpr", true},
        {"x=1", 1, 0, "1", 3, "脚本无法编译", "CalcScript", false},
        {"x=1", 0, 7, "1", 4, "脚本运行错误", "CalcScript", false},
        {"x=1", 0, 0, "1", 0, "正确", "", true},
    };
    for (const auto& c : cases) {
        TCaCompParam p;
        p.SetOwner(&host);
        p.SetParamType(ptNumber);
        p.SetCalcScript(c.FScript);
        p.SetParamExpr(c.FExpr);
        host.FAnswer = c.FHostAnswer;
        host.FResult = c.FScriptResult;
        p.Calculate();
        EXPECT_EQ(p.GetErrorCode(), c.FError) << c.FExpr << c.FScript;
        EXPECT_EQ(p.GetParamError(), c.FText) << c.FExpr << c.FScript;
        EXPECT_EQ(p.GetErrorPlace(), c.FPlace) << c.FExpr << c.FScript;
        EXPECT_EQ(p.GetIsCalculated(), c.FCalculated) << c.FExpr << c.FScript;
        EXPECT_FALSE(p.GetInCalc());
    }

    // Nobody up the owners runs scripts: the script is skipped and the
    // expression alone gives the value.
    TCaCompParamList orphans;
    TCaCompParam p;
    p.SetOwner(&orphans);
    p.SetParamType(ptNumber);
    p.SetCalcScript("x=1");
    p.SetParamExpr("2*3");
    EXPECT_EQ(p.Calculate(), 0);
    EXPECT_EQ(p.GetErrorCode(), 0);
    EXPECT_EQ(p.GetParamError(), "正确");
    EXPECT_EQ(p.GetErrorPlace(), "");
    EXPECT_TRUE(p.GetIsCalculated());
    EXPECT_DOUBLE_EQ(p.GetParamValue().AsDouble(), 6);
}

TEST(CompParamEval, ParameterVariablesAndInheritedValues)
{
    TEvalFixture f;
    TCaCompParam* p = f.Add("高", "[层高]+[扣减项]*0+[单位换算系数]");
    TCaBaseFloor floor;
    floor.SetHeight(3000);
    f.FComponent.Floor = &floor;
    p->Calculate();
    EXPECT_DOUBLE_EQ(p->GetParamValue().AsDouble(), 3001); // outside a project the unit factor is 1

    double value = -1;
    std::string unit;
    EXPECT_TRUE(p->GetVarValue("基础顶标高", value, unit) == false); // the component has no elevation
    TCaCompParam alone;
    EXPECT_TRUE(alone.GetVarValue("基础梁顶标高", value, unit));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(p->GetNamespaceObject("CS"), p);

    // An unchanged inherited parameter shows what the component derives.
    TCaCompParam* cover = f.Add("保护层厚度", "25");
    f.FComponent.Inherited["保护层厚度"] = "30";
    cover->Calculate();
    EXPECT_DOUBLE_EQ(cover->GetParamValue().AsDouble(), 30);
    cover->SetIsCompParamChanged(true);
    cover->SetValueStale(true);
    EXPECT_DOUBLE_EQ(cover->GetParamValue().AsDouble(), 25);
}

TEST(CompParamEval, RuleDeductionText)
{
    TEvalFixture f;
    TCaCompParam* p = f.Add("体积", "1", ptNumber, "m3");
    p->SetGroup("定额工程量");
    f.FComponent.Results = {{"体积", true, "梁", "0.5"},   {"体积", true, "柱", "-0.2"}, {"体积", false, "板", "1"},
                           {"面积", true, "墙", "2"},      {"体积", true, "门", "x"},     {"体积", true, "窗", "0"}};
    EXPECT_EQ(p->GetRuleDeductionText(), "0.5<梁>-0.2<柱>");
    EXPECT_EQ(p->FormatValueText("1.234"), "1.23");
    EXPECT_EQ(p->FormatValueText("错误"), "错误");
    EXPECT_EQ(p->FormatValueText("abc"), "abc");
}

TEST(CompParamList, DependencyOrderAndCalculateAll)
{
    TEvalFixture f;
    TCaCompParam* a = f.Add("A", "[B]+1");
    TCaCompParam* b = f.Add("B", "2");
    std::vector<TCaCompParam*> order(2);
    f.FList.ComputeCalcOrder(order);
    EXPECT_EQ(Codes(order), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(b->GetCalcIndex(), 1);
    EXPECT_EQ(a->GetCalcIndex(), 2);
    f.FList.CalculateAll();
    EXPECT_TRUE(f.FList.GetCalculated());
    EXPECT_DOUBLE_EQ(a->GetParamValue().AsDouble(), 3);
    EXPECT_TRUE(f.FRoot.Pool.empty());

    std::vector<TCaCompParam*> tooShort(1);
    try {
        f.FList.ComputeCalcOrder(tooShort);
        FAIL();
    } catch (const kvld::Exception& e) {
        EXPECT_STREQ(e.what(), "无法排序,动态数组分配空间不足!");
    }
}

// Lists of one content meet an order kept from the first of them: every list,
// whether first or not, gets the order and calculation indices the walk gives
// it, also where another list has the same codes with other references, the
// same references under other codes, or one expression changed after the order
// was taken.
TEST(CompParamList, AKeptDependencyOrderIsTheOneTheWalkGives)
{
    using TRows = std::vector<std::pair<std::string, std::string>>;
    const std::vector<TRows> cases = {
        {{"A", "[B]+1"}, {"B", "2"}, {"C", "[A]*[B]"}},
        {{"A", "2"}, {"B", "[A]+1"}, {"C", "[A]*[B]"}},  // same codes, other references
        {{"A", "[b]+1"}, {"b", "2"}, {"C", "[A]*[b]"}},  // a code in another case
        {{"A", "[B]+1"}, {"B", "[C]"}, {"C", "[A]*2"}},  // a cycle
        {{"X", "[B]+1"}, {"B", "2"}, {"C", "[X]*[B]"}},  // same references but one, another code
        {{"A", "[B]+1"}, {"B", "2"}},
        {{"A", "[B]+1"}, {"B", "2"}, {"C", "[A]*[B]"}, {"D", "[C]"}},
        {{"A", "[Z]"}, {"B", "[A][A]"}, {"C", "1"}},      // a field of no parameter
    };
    const auto walked = [](const TRows& Rows, std::vector<std::int32_t>& Indices) {
        TEvalFixture plain;
        for (const auto& [code, expr] : Rows)
            plain.Add(code, expr);
        std::vector<TCaCompParam*> order(Rows.size());
        plain.FList.ComputeCalcOrder(order);
        for (TCaCompParam* p : order)
            Indices.push_back(p->GetCalcIndex());
        return Codes(order);
    };
    for (int round = 0; round < 2; ++round)
        for (const TRows& rows : cases) {
            std::vector<std::int32_t> expectedIndices;
            const std::vector<std::string> expected = walked(rows, expectedIndices);
            TEvalFixture f;
            for (const auto& [code, expr] : rows)
                f.Add(code, expr);
            const std::vector<TCaCompParam*>& order = f.FList.DependencyOrder();
            EXPECT_EQ(Codes(order), expected) << rows.front().second << " round " << round;
            std::vector<std::int32_t> indices;
            for (TCaCompParam* p : order)
                indices.push_back(p->GetCalcIndex());
            EXPECT_EQ(indices, expectedIndices);
        }
    // An expression changed after the order was taken orders anew.
    TEvalFixture f;
    f.Add("A", "[B]+1");
    TCaCompParam* b = f.Add("B", "2");
    f.Add("C", "[A]*[B]");
    EXPECT_EQ(Codes(f.FList.DependencyOrder()), (std::vector<std::string>{"B", "A", "C"}));
    b->SetParamExpr("[C]");
    std::vector<std::int32_t> indices;
    EXPECT_EQ(Codes(f.FList.DependencyOrder()), walked({{"A", "[B]+1"}, {"B", "[C]"}, {"C", "[A]*[B]"}}, indices));
}

// A parameter whose calculation raises, as a failing script host makes it.
class TRaisingParam : public TCaCompParam {
public:
    int Calculate() override { throw kvld::Exception("脚本宿主失败"); }
};

// A parameter that counts its calculations.
class TCountingParam : public TCaCompParam {
public:
    int FCalls = 0;
    int Calculate() override
    {
        ++FCalls;
        return TCaCompParam::Calculate();
    }
};

template <class TParam> TParam* AddOwn(TEvalFixture& F, std::string_view Code, std::string_view Expr)
{
    auto param = kvld::MakeUnrecorded<TParam>();
    param->SetOwner(&F.FList);
    param->TCaBaseItem::SetCode(Code);
    param->SetName(Code);
    param->SetParamType(ptNumber);
    param->ParamExprObject().SetExpr(Expr);
    F.FList.Add(param.get());
    return param.release();
}

TEST(CompParamList, ACalculationThatRaisesIsRecordedAndThePassGoesOn)
{
    TEvalFixture f;
    TRaisingParam* raising = AddOwn<TRaisingParam>(f, "R", "1");
    TCaCompParam* a = f.Add("A", "[B]+1");
    f.Add("B", "2");
    f.FList.CalculateAll();
    EXPECT_DOUBLE_EQ(a->GetParamValue().AsDouble(), 3) << "what comes after the failure is calculated";
    EXPECT_TRUE(f.FList.GetCalculated());
    EXPECT_FALSE(raising->GetIsCalculated());
    EXPECT_EQ(raising->GetErrorCode(), 1);
    EXPECT_EQ(raising->GetErrorPlace(), "ParamExpr");
    EXPECT_EQ(raising->GetErrorText(), "无法计算");
    EXPECT_FALSE(f.FList.AllParamsValid());
    EXPECT_TRUE(f.FRoot.Pool.empty()) << "the pool would only meet the failure again";
}

TEST(CompParamList, ACalculationVisitsOnlyWhatIsStale)
{
    TEvalFixture f;
    TCaCompParam* root = f.Add("R", "1");
    TCountingParam* dependent = AddOwn<TCountingParam>(f, "D", "[R]*2");
    std::vector<TCountingParam*> others;
    for (int i = 0; i < 8; ++i)
        others.push_back(AddOwn<TCountingParam>(f, "O" + std::to_string(i), "5"));
    f.FList.CalculateAll();
    EXPECT_EQ(dependent->FCalls, 1);
    EXPECT_EQ(others[0]->FCalls, 1);

    root->SetParamExpr("4");
    EXPECT_FALSE(dependent->GetIsCalculated()) << "the change reached the dependent";
    f.FList.CalculateAll();
    EXPECT_DOUBLE_EQ(dependent->GetParamValue().AsDouble(), 8);
    EXPECT_EQ(dependent->FCalls, 2);
    EXPECT_EQ(others[0]->FCalls, 1) << "a calculated parameter the change did not reach is not visited";

    // A new reference changes the order: the new dependent is calculated after what it reads.
    others[7]->SetParamExpr("[D]+1");
    f.FList.CalculateAll();
    EXPECT_DOUBLE_EQ(others[7]->GetParamValue().AsDouble(), 9);
    const std::vector<TCaCompParam*>& order = f.FList.DependencyOrder();
    EXPECT_LT(std::ranges::find(order, dependent), std::ranges::find(order, others[7]));
}

TEST(CompParamList, LookupsAndDependentsFollowEveryChangeOfTheEntries)
{
    TEvalFixture f;
    TCaCompParam* a = f.Add("A", "1");
    TCaCompParam* b = f.Add("B", "[A]+1");
    TCaCompParam* c = f.Add("C", "[B]*2");
    f.FList.CalculateAll();
    EXPECT_EQ(f.FList.IndexOfCode("c"), 2);

    f.FList.Move(2, 0);
    EXPECT_EQ(f.FList.IndexOfCode("C"), 0);
    EXPECT_EQ(f.FList.IndexOfCode("A"), 1);
    auto inserted = kvld::MakeUnrecorded<TCaCompParam>();
    inserted->SetOwner(&f.FList);
    inserted->TCaBaseItem::SetCode("D");
    inserted->SetName("D");
    inserted->SetParamType(ptNumber);
    inserted->ParamExprObject().SetExpr("[A]+[C]");
    TCaCompParam* d = inserted.get();
    f.FList.Insert(1, inserted.release());
    EXPECT_EQ(f.FList.FindParamByCode("D"), d);
    EXPECT_EQ(f.FList.IndexOfName("a"), 2);

    // A code written past the parameter's own setter is still found, and its old code no longer.
    b->TCaBaseItem::SetCode("B2");
    EXPECT_EQ(f.FList.FindParamByCode("B"), nullptr);
    b->SetCode("B");

    // A change reaches exactly the parameters that refer to it, after moves and inserts.
    f.FList.CalculateAll();
    a->SetParamExpr("10");
    EXPECT_FALSE(b->GetIsCalculated());
    EXPECT_FALSE(c->GetIsCalculated()) << "C refers to A through B";
    EXPECT_FALSE(d->GetIsCalculated());
    f.FList.CalculateAll();
    EXPECT_DOUBLE_EQ(c->GetParamValue().AsDouble(), 22);
    EXPECT_DOUBLE_EQ(d->GetParamValue().AsDouble(), 32);
    f.FList.Remove(b);
    EXPECT_EQ(f.FList.IndexOfCode("B"), -1);
    EXPECT_EQ(f.FList.IndexOfCode("D"), 1);
}

// The list's code and name questions answer what a search of the entries in
// order answers (the first exact code, the first code or name in any ASCII
// case), through random runs of additions, insertions, removals, moves, code
// and name changes. Codes and names come from one pool that holds the same
// letters in several cases, short and long codes and Chinese ones, so that
// names repeat and the index's tables grow, collide and are rebuilt; codes
// written past the parameter's setter repeat codes too, and are followed by a
// move, after which the index must see them.
TEST(CompParamList, LookupsAnswerAsASearchOfTheEntriesInOrder)
{
    static const std::vector<std::string> kPool = {
        "a", "A", "b", "B", "ab", "Ab", "aB", "AB", "x1", "X1", "x2", "q", "Q", "qq",
        "abcdefgh", "ABCDEFGH", "abcdefghi", "abcdefgH", "12345678901234567", "12345678901234568",
        "顶标高", "底标高", "顶标高a", "顶标高A", "墙体厚度",
        "一个很长很长的参数代号文本", "一个很长很长的参数代号文本X", "一个很长很长的参数代号文本x"};
    const auto firstOf = [](const TCaCompParamList& List, std::string_view Text, auto Read, bool Folded) {
        for (int i = 0; i < List.Count(); ++i) {
            const std::string own = Read(*List.Items(i));
            if (Folded ? kvld::SameText(own, Text) : own == Text)
                return i;
        }
        return -1;
    };
    const auto code = [](const TCaCompParam& P) { return P.GetCode(); };
    const auto name = [](const TCaCompParam& P) { return P.GetName(); };
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        const auto pick = [&random](std::size_t Size) {
            return std::uniform_int_distribution<std::size_t>(0, Size - 1)(random);
        };
        const auto any = [&] { return kPool[pick(kPool.size())]; };
        TEvalFixture f;
        std::string done;
        for (int step = 0; step < 120; ++step) {
            const int count = f.FList.Count();
            const std::size_t op = pick(count < 3 ? 2 : 8);
            TCaCompParam* some =
                count > 0 ? f.FList.Items(static_cast<int>(pick(static_cast<std::size_t>(count)))) : nullptr;
            try {
                if (op == 0) {
                    done = "add";
                    f.Add(any(), "1");
                } else if (op == 1) {
                    done = "insert";
                    auto param = kvld::MakeUnrecorded<TCaCompParam>();
                    param->SetOwner(&f.FList);
                    param->TCaBaseItem::SetCode(any());
                    param->SetName(any());
                    f.FList.Insert(static_cast<int>(pick(static_cast<std::size_t>(count) + 1)), param.get());
                    param.release();
                } else if (op == 2) {
                    done = "remove";
                    f.FList.Remove(some);
                } else if (op == 3) {
                    done = "move";
                    f.FList.Move(f.FList.IndexOf(some), static_cast<int>(pick(static_cast<std::size_t>(count))));
                } else if (op == 4) {
                    done = "code";
                    some->SetCode(any());
                } else if (op == 5 || op == 6) {
                    done = "name";
                    some->SetName(any());
                } else {
                    done = "code past the setter, then a move";
                    some->TCaBaseItem::SetCode(any());
                    f.FList.Move(0, count - 1);
                }
            } catch (const std::exception&) {
                // A repeated code or name is refused: the list stays as it was.
            }
            SCOPED_TRACE("step " + std::to_string(step) + ": " + done);
            for (const std::string& text : kPool) {
                const int exact = firstOf(f.FList, text, code, false);
                ASSERT_EQ(f.FList.FindParamByCodeExact(text), exact < 0 ? nullptr : f.FList.Items(exact)) << text;
                ASSERT_EQ(f.FList.FindParamByCode(text), exact < 0 ? nullptr : f.FList.Items(exact)) << text;
                ASSERT_EQ(f.FList.IndexOfCode(text), firstOf(f.FList, text, code, true)) << text;
                ASSERT_EQ(f.FList.IndexOfName(text), firstOf(f.FList, text, name, true)) << text;
            }
        }
    }
}

// The value questions (a component's two elevations, its quantity names) read
// what the full state question reads: each answered on a list of its own, as
// reading may bring a parameter up to date, and compared field by field and
// then by what reading left on the parameters.
TEST(CompParamList, ValueQuestionsReadWhatTheFullQuestionsRead)
{
    const auto build = [](TEvalFixture& F) {
        F.Add("顶标高", "[净高]-100", ptNumber, "mm");
        F.Add("净高", "3000", ptNumber, "mm");
        F.Add("底标高", "1/0", ptNumber, "m"); // fails: stale after the read
        F.Add("材质", "C30", ptText);
        TCaCompParam* volume = F.Add("体积", "2+3", ptNumber, "m3");
        volume->SetGroup("清单工程量");
        volume->SetAdjTag("0.5");
        F.Add("面积", "4", ptNumber, "m2")->SetGroup("定额工程量");
        F.Add("模板", "6", ptNumber, "m2")->SetGroup("其他");
        F.FList.CalculateAll();
        F.Add("离地高度", "[净高]/2", ptNumber, "mm"); // not calculated yet
    };
    static constexpr std::string_view kCodes[] = {"顶标高", "底标高", "材质", "体积",
                                                  "无此参数", "离地高度", "顶标高"};
    static constexpr std::string_view kGroups[] = {"清单工程量", "定额工程量"};
    TEvalFixture full;
    TEvalFixture light;
    build(full);
    build(light);
    std::array<TCaCompParamState, std::size(kCodes)> expected;
    full.FList.ICaCompParamAccess::GetParamValueStates(kCodes, expected);
    std::array<TCaCompParamState, std::size(kCodes)> states;
    light.FList.GetParamValueStates(kCodes, states);
    for (std::size_t i = 0; i < std::size(kCodes); ++i) {
        SCOPED_TRACE(std::string(kCodes[i]) + " #" + std::to_string(i));
        const TCaCompParamState& want = expected[i];
        const TCaCompParamState& got = states[i];
        EXPECT_EQ(got.FExists, want.FExists);
        EXPECT_EQ(got.FIsQuantity, want.FIsQuantity);
        EXPECT_EQ(got.FIsNumber, want.FIsNumber);
        EXPECT_EQ(got.FInCalc, want.FInCalc);
        EXPECT_EQ(got.FIsChanged, want.FIsChanged);
        EXPECT_EQ(got.FIsStale, want.FIsStale);
        EXPECT_EQ(got.FUnits, want.FUnits);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(got.FValue), std::bit_cast<std::uint64_t>(want.FValue));
    }
    EXPECT_DOUBLE_EQ(states[0].FValue, 2900);
    EXPECT_TRUE(states[1].FIsStale);
    EXPECT_FALSE(states[4].FExists);
    for (int i = 0; i < full.FList.Count(); ++i) {
        TCaCompParam& want = *full.FList.Items(i);
        TCaCompParam& got = *light.FList.Items(i);
        SCOPED_TRACE(want.GetCode());
        EXPECT_EQ(got.GetValueStale(), want.GetValueStale());
        EXPECT_EQ(got.GetIsCalculated(), want.GetIsCalculated());
        EXPECT_EQ(got.GetParamResult(), want.GetParamResult());
    }

    const std::vector<std::string> names = light.FList.GetParamCodesInGroups(kGroups);
    EXPECT_EQ(names, full.FList.ICaCompParamAccess::GetParamCodesInGroups(kGroups));
    EXPECT_EQ(names, (std::vector<std::string>{"体积", "面积"}));
}

TEST(CompParamList, ACycleIsCutAndBothGoToThePool)
{
    TEvalFixture f;
    TCaCompParam* a = f.Add("A", "[B]");
    TCaCompParam* b = f.Add("B", "[A]");
    f.FList.CalculateAll();
    EXPECT_EQ(b->GetCalcIndex(), 1);
    EXPECT_EQ(a->GetCalcIndex(), 2);
    EXPECT_EQ(f.FRoot.Pool, (std::vector<TObject*>{b, a}));
    EXPECT_EQ(a->GetErrorCode(), 1);
    EXPECT_EQ(b->GetErrorCode(), 1);
    EXPECT_TRUE(f.FList.GetCalculated());
}

TEST(CompParamList, ResolverAnswers)
{
    TEvalFixture f;
    double value = -1;
    std::string unit;
    std::string text;
    EXPECT_TRUE(f.FList.GetVarValue("dia", value, unit));
    EXPECT_EQ(value, 0);

    // A name the old shape table lists for the component's kind is 0.
    f.FComponent.Category = "梁";
    f.FComponent.SubClass = "框架梁";
    GetOldParameterizeShapeParamList().Add("梁", "框架梁", {"b"});
    EXPECT_TRUE(f.FList.GetVarValue("B", value, unit));
    EXPECT_FALSE(f.FList.GetVarValue("c", value, unit));
    GetOldParameterizeShapeParamList().Clear();

    // A text parameter not yet calculated answers its plain text only.
    f.Add("材质", "C30", ptText);
    f.Add("做法", "[材质]", ptText);
    EXPECT_TRUE(f.FList.GetRuleText("材质", text));
    EXPECT_EQ(text, "C30");
    EXPECT_FALSE(f.FList.GetRuleText("做法", text));
    EXPECT_TRUE(f.FList.GetRuleText("主梁单计", text)); // the root offers no resolver
    EXPECT_EQ(text, "是");
    EXPECT_TRUE(f.FList.GetRuleText("清单构造柱截面高规则", text));
    EXPECT_EQ(text, "柱截面高");

    // An uncalculated number parameter is not resolved.
    TCaCompParam* wall = f.Add("墙体厚度", "200", ptNumber, "mm");
    f.Add("宽", "[墙体厚度]");
    EXPECT_FALSE(f.FList.GetVarValue("宽", value, unit));
    wall->Calculate();
    EXPECT_TRUE(f.FList.GetVarValue("折算厚度", value, unit)); // no settings: the thickness in m
    EXPECT_DOUBLE_EQ(value, 0.2);
    TCaCompParam* uses = f.Add("用", "[折算厚度]*[墙体厚度]");
    uses->Calculate();
    EXPECT_DOUBLE_EQ(uses->GetParamValue().AsDouble(), 40);

    f.FList.TranslateVar("无此", 3, text, unit, false, "", false);
    EXPECT_EQ(text, "[无此]");
    f.FList.TranslateVar("无此", 1, text, unit, false, "", false);
    EXPECT_EQ(text, "无此");
}

// A wall's "线宽" or "折算厚度" may be met before "墙体厚度" is calculated
// (the deduction pass, the board's band): the thickness is calculated then,
// not read as its stored 0; a thickness that refers back ends in an error.
TEST(CompParamList, AWallThicknessNotYetCalculatedIsCalculatedWhenRead)
{
    {
        TEvalFixture f;
        TCaCompParam* wall = f.Add("墙体厚度", "240", ptNumber, "mm");
        TCaCompParam* line = f.Add("线宽", "[墙体厚度]");
        EXPECT_EQ(line->Calculate(), 0);
        EXPECT_DOUBLE_EQ(line->GetParamValue().AsDouble(), 240);
        EXPECT_TRUE(wall->GetIsCalculated());
    }
    {
        TEvalFixture f;
        f.Add("墙体厚度", "120", ptNumber, "mm");
        double value = 0;
        std::string unit;
        EXPECT_TRUE(f.FList.GetVarValue("折算厚度", value, unit));
        EXPECT_DOUBLE_EQ(value, 0.12);
    }
    {
        TEvalFixture f;
        TCaCompParam* wall = f.Add("墙体厚度", "[线宽]", ptNumber, "mm");
        TCaCompParam* line = f.Add("线宽", "[墙体厚度]");
        line->Calculate();
        EXPECT_FALSE(wall->GetIsCalculated());
        EXPECT_FALSE(wall->GetInCalc());
        EXPECT_FALSE(line->GetInCalc());
    }
}

TEST(CompParamList, AListWithoutOwnerAnswersTheRulesDefaults)
{
    // The list is its own root: asking the root would ask the list again, so
    // it answers as when the one asked cannot.
    kvld::test::TProgramSeparator separator;
    TCaCompParamList list;
    auto param = kvld::MakeUnrecorded<TCaCompParam>();
    param->SetOwner(&list);
    param->TCaBaseItem::SetCode("宽");
    list.Add(param.get());
    TCaCompParam* held = param.release();
    const std::pair<const char*, const char*> rules[] = {
        {"主梁单计", "是"},
        {"清单墙厚规则", "墙厚"},
        {"定额墙厚规则", "墙厚"},
        {"清单构造柱截面高规则", "柱截面高"},
        {"定额构造柱截面高规则", "柱截面高"},
    };
    for (const auto& [rule, answer] : rules) {
        std::string text = "unchanged";
        EXPECT_TRUE(list.GetRuleText(rule, text)) << rule;
        EXPECT_EQ(text, answer) << rule;
        text = "unchanged";
        EXPECT_TRUE(held->GetRuleText(rule, text)) << rule << ", asked through its parameter";
        EXPECT_EQ(text, answer) << rule;
    }
}

TEST(CompParamList, AddRefusesForeignAndDuplicateParameters)
{
    TEvalFixture f;
    f.Add("A", "1");
    TCaCompParam* p = nullptr;
    {
        kvld::TUndoSuspendScope suspended;
        p = kvld::NewObject<TCaCompParam>();
    }
    std::unique_ptr<TCaCompParam> owned(p);
    p->TCaBaseItem::SetCode("a");
    EXPECT_THROW(f.FList.Add(p), kvld::Exception); // owner is not the list
    p->SetOwner(&f.FList);
    try {
        f.FList.Add(p);
        FAIL();
    } catch (const kvld::Exception& e) {
        EXPECT_STREQ(e.what(), "参数代号重复,无法新增!");
    }
}

} // namespace

namespace {

using kvld::test::TElementHolder;
using kvld::test::Written;

std::vector<std::string> ListCodes(const TCaCompParamList& List)
{
    std::vector<std::string> codes;
    for (int i = 0; i < List.Count(); ++i)
        codes.push_back(List.Items(i)->GetCode());
    return codes;
}

std::string Message(const std::function<void()>& Action)
{
    try {
        Action();
    } catch (const kvld::Exception& e) {
        return e.what();
    }
    return {};
}

class CompParamListRows : public testing::Test {
protected:
    TEvalFixture F;
};

TEST_F(CompParamListRows, DefaultAndNoteRows)
{
    F.Add("旧", "1");
    F.FList.AddDefaultParams();
    EXPECT_EQ(ListCodes(F.FList), (std::vector<std::string>{"构件名称", "位置", "说明", "清单工程量", "定额工程量",
                                                           "数字化类型", "图形颜色", "面积", "总线长", "顶点数",
                                                           "线段数", "线宽"}));
    TCaCompParam* name = F.FList.Items(0);
    EXPECT_EQ(name->GetName(), "构件名称");
    EXPECT_EQ(name->GetParamInputType(), pitInput);
    EXPECT_TRUE(name->GetIsSumCharacter());
    EXPECT_FALSE(name->GetISLock());
    EXPECT_FALSE(F.FList.Items(1)->GetIsSumCharacter());
    TCaCompParam* bill = F.FList.FindParamByCode("清单工程量");
    EXPECT_EQ(bill->GetParamEditType(), etPopuWindow);
    EXPECT_EQ(bill->GetParamType(), ptNumber);
    EXPECT_EQ(bill->GetGroup(), "清单工程量");
    TCaCompParam* kind = F.FList.FindParamByCode("数字化类型");
    EXPECT_TRUE(kind->GetISLock());
    EXPECT_EQ(kind->GetParamType(), ptNone);
    EXPECT_EQ(kind->GetParamExpr(), "无");
    EXPECT_EQ(kind->GetDefExpr(), "无");
    EXPECT_EQ(kind->GetDigitizerCode(), "DigitizerType");
    EXPECT_EQ(F.FList.FindParamByCode("线宽")->GetDigitizerCode(), "LineWidth");
    EXPECT_EQ(F.FList.GetParamExprByCode("图形颜色"), "255");
    EXPECT_EQ(F.FList.CountGroup("图形信息"), 7);

    F.FList.AddNoteDefaultParams();
    EXPECT_EQ(ListCodes(F.FList),
              (std::vector<std::string>{"构件名称", "位置", "清单工程量", "定额工程量", "数字化类型", "图形颜色"}));
    EXPECT_EQ(F.FList.GetUnitsByCode("定额工程量"), "m3");
    EXPECT_EQ(F.FList.GetParamExprByCode("数字化类型"), "便签");

    EXPECT_EQ(Message([&] { F.FList.AddParam("位置", "x", etEditBox, pitCommon, ptText, "", false, ""); }),
              "参数代号重复,无法新增!");
    EXPECT_EQ(Message([&] { F.FList.AddParam("新", "位置", etEditBox, pitCommon, ptText, "", false, ""); }),
              "参数名称重复,无法新增!");
    EXPECT_EQ(F.FList.Count(), 6);
}

TEST_F(CompParamListRows, LookupsAndByCodeAccess)
{
    F.Add("H2", "1");
    F.Add("H3", "2");
    F.Add("梁高", "3");
    // Codes are found exactly by FindParamByCode, in any case by IndexOfCode.
    EXPECT_EQ(F.FList.FindParamByCode("h2"), nullptr);
    EXPECT_EQ(F.FList.IndexOfCode("h2"), 0);
    EXPECT_EQ(Message([&] { F.Add("h3", "1"); }), "参数代号重复,无法新增!");

    const std::pair<const char*, const char*> unique[] = {{"梁高", "梁高_1"}, {"H2", "H4"}, {"宽", "宽"}, {"3", "3"}};
    for (const auto& [code, expected] : unique)
        EXPECT_EQ(F.FList.MakeUniqueCode(code), expected) << code;

    TCaCompParam* board = F.Add("挡板", "不支设");
    board->SetName("支设挡土板");
    EXPECT_EQ(F.FList.GetParamFloatByCode("挡板"), 0);
    board->SetParamExpr("支设");
    EXPECT_EQ(F.FList.GetParamFloatByCode("挡板"), 100);
    F.FList.CalculateAll();
    EXPECT_EQ(F.FList.GetParamFloatByCode("H3"), 2);
    EXPECT_EQ(F.FList.GetParamFloatByCode("无"), 0);
    EXPECT_FALSE(F.FList.SetParamValueByCode("无", 1));
    EXPECT_EQ(F.FList.GetParamResultByCode("无"), "");
    EXPECT_TRUE(F.FList.SetParamValueByCode("H3", 7));
    EXPECT_EQ(F.FList.GetParamExprByCode("H3"), "7");

    // A group no other parameter has goes to index 1; else after its last member.
    TCaCompParam* lone = nullptr;
    {
        kvld::TUndoSuspendScope suspended;
        lone = kvld::NewObject<TCaCompParam>();
    }
    lone->SetOwner(&F.FList);
    lone->SetGroup("独");
    lone->TCaBaseItem::SetCode("独");
    F.FList.InsertInGroup(lone);
    EXPECT_EQ(F.FList.IndexOf(lone), 1);
    F.FList.Items(3)->SetGroup("独");
    TCaCompParam* second = F.Add("独二", "1");
    TCaCompParam* extracted = static_cast<TCaCompParam*>(F.FList.Extract(second));
    ASSERT_EQ(extracted, second);
    second->SetGroup("独");
    F.FList.InsertInGroup(second);
    EXPECT_EQ(F.FList.IndexOf(second), 4);
}

TEST_F(CompParamListRows, RemovalDropsCachesAndRefusesBadEntries)
{
    TCaCompParam* top = F.Add("顶标高", "3");
    F.Add("底标高", "0");
    EXPECT_EQ(F.FList.GetTopElevationParam(), top);
    EXPECT_EQ(F.FList.Remove(top), 0);
    EXPECT_EQ(F.FList.GetTopElevationParam(), nullptr);
    EXPECT_NE(F.FList.GetBottomElevationParam(), nullptr);

    const std::string classError = "TCaComponentList的子项必须是TCaBaseItem或其派生类!";
    EXPECT_EQ(Message([&] { F.FList.Delete(5); }), classError);
    EXPECT_EQ(Message([&] { F.FList.Remove(nullptr); }), classError);
    TCaCompParam foreign;
    EXPECT_EQ(F.FList.Remove(&foreign), -1); // not ours: left alone
    EXPECT_EQ(F.FList.Add(nullptr), -1);
    F.FList.Clear();
    EXPECT_EQ(F.FList.Count(), 0);
    EXPECT_EQ(F.FList.GetBottomElevationParam(), nullptr);
}

TEST_F(CompParamListRows, ElementRoundTrip)
{
    // A component without a drawing shows "-" as its position unless one was typed.
    F.FComponent.SetLocation("");
    F.FList.AddNoteDefaultParams();
    F.FList.SetIsCalculated(true);
    const std::string written = Written(F.FList);
    EXPECT_TRUE(written.starts_with(R"(<CPLIST CA="T"><CP CA="F" ParamType="TCaCompParam" )")) << written;
    EXPECT_TRUE(written.ends_with("</EXPR></CP></CPLIST>")) << written;

    TCaCompParamList read;
    TElementHolder holder(read, "CPLIST");
    std::string error;
    ASSERT_TRUE(holder.Read(written, &error)) << error;
    EXPECT_EQ(Written(read), written);
    EXPECT_TRUE(read.Equals(&F.FList));
    EXPECT_EQ(read.Items(0)->GetOwner(), &read);

    // A CP of no registered parameter class is skipped with its EXPR.
    const std::string one = written.substr(std::string(R"(<CPLIST CA="T">)").size(),
                                           written.find("</CP>") + 5 - std::string(R"(<CPLIST CA="T">)").size());
    TCaCompParamList mixed;
    TElementHolder mixedHolder(mixed, "cplist");
    ASSERT_TRUE(mixedHolder.Read(R"(<cplist CA="F"><CP ParamType="TNoSuchParam"><EXPR EX="9"/></CP>)"
                                 R"(<CP ParamType=""/><X/>)" +
                                     one + "</cplist>",
                                 &error))
        << error;
    ASSERT_EQ(mixed.Count(), 1);
    EXPECT_EQ(mixed.Items(0)->GetCode(), "构件名称");
    EXPECT_EQ(mixed.Items(0)->GetParamExpr(), "");

    // A code twice in the file and a missing CA fail the reading.
    TCaCompParamList twice;
    TElementHolder twiceHolder(twice, "CPLIST");
    EXPECT_FALSE(twiceHolder.Read(R"(<CPLIST CA="F">)" + one + one + "</CPLIST>", &error));
    EXPECT_NE(error.find("参数代号重复,无法新增!"), std::string::npos) << error;
    TCaCompParamList bare;
    TElementHolder bareHolder(bare, "CPLIST");
    EXPECT_FALSE(bareHolder.Read("<CPLIST/>"));

    // The node form takes the children that name a parameter class.
    kvld::TXmlDocument doc;
    ASSERT_TRUE(doc.LoadFromText(R"(<CPLIST CA="F"><CP ParamType="TCaCompParam" CD="甲" PT="1" PIT="0" PB="0" )"
                                 R"(DIT="2"><EXPR EX="1"/></CP><CP CD="乙"/></CPLIST>)"));
    kvld::TXmlNode root = doc.Root();
    TCaCompParamList fromNode;
    EXPECT_EQ(fromNode.LoadFromXmlNode(&root), 0);
    EXPECT_EQ(ListCodes(fromNode), std::vector<std::string>{"甲"});
    EXPECT_EQ(fromNode.GetParamExprByCode("甲"), "1");
}

TEST_F(CompParamListRows, CopiesAndComparisons)
{
    F.Add("构件名称", "KL1", ptText);
    TCaCompParam* grade = F.Add("砼强度等级", "C30", ptText);
    TCaCompParamList other;
    other.Assign(&F.FList);
    EXPECT_EQ(ListCodes(other), ListCodes(F.FList));
    EXPECT_EQ(other.Items(1)->GetOwner(), &other);
    EXPECT_TRUE(other.Equals(&F.FList));

    // An unchanged inherited parameter is no difference to Equals, but to IsSame.
    other.Items(1)->ParamExprObject().SetExpr("C35");
    EXPECT_TRUE(other.Equals(&F.FList));
    EXPECT_FALSE(other.IsSame(&F.FList));
    other.Items(1)->SetIsCompParamChanged(true);
    EXPECT_FALSE(other.Equals(&F.FList));
    EXPECT_FALSE(other.IsSameChangedParams(&F.FList));
    // The component name is no difference to IsSame.
    other.Items(1)->Assign(grade);
    other.Items(0)->SetParamExpr("KL2");
    EXPECT_TRUE(other.IsSame(&F.FList));
    EXPECT_TRUE(other.IsSameEditable(&F.FList));
    EXPECT_FALSE(other.Equals(&F.FList));

    other.Items(1)->SetParamExpr("C40");
    F.FList.CopyMaterialParamsFrom(&other);
    EXPECT_EQ(grade->GetParamExpr(), "C40");
    EXPECT_TRUE(F.FList.AssignAllFrom(&other));
    // With a component the name parameter shows the component's name; its own text was taken.
    EXPECT_EQ(F.FList.FindParamByCode("构件名称")->ParamExprObject().GetExpr(), "KL2");
    other.Items(0)->TCaBaseItem::SetCode("别名");
    EXPECT_FALSE(F.FList.AssignAllFrom(&other));
}

TEST_F(CompParamListRows, MementoRestoresSavedParametersByCode)
{
    F.Add("A", "1");
    TCaCompParam* b = F.Add("B", "2");
    F.FList.SetIsCalculated(true);
    TCaCompParamListMemenTo memento;
    memento.SaveState(&F.FList);
    ASSERT_EQ(memento.GetCount(), 2);
    TObject* foreign = new TCaCompParamListMemenTo;
    EXPECT_EQ(memento.Add(foreign), -1);
    delete foreign;

    b->SetParamExpr("20");
    F.FList.Delete(0);
    F.Add("C", "3");
    F.FList.SetIsCalculated(false);
    memento.RestoreState(&F.FList);
    EXPECT_EQ(ListCodes(F.FList), (std::vector<std::string>{"B", "C", "A"}));
    EXPECT_EQ(b->GetParamExpr(), "2");
    EXPECT_EQ(F.FList.GetParamExprByCode("A"), "1");
    EXPECT_EQ(F.FList.Items(2)->GetOwner(), &F.FList);
    // The restored expressions are set with their effects: each announces its
    // change, and the list calculates again.
    EXPECT_FALSE(F.FList.GetCalculated());

    // A change passed down from the component makes the list uncalculated.
    F.FList.SetIsCalculated(true);
    F.FList.NotifyDigitizerParams(TMessage{CM_CHANGE, 5});
    EXPECT_FALSE(F.FList.GetCalculated());
}

} // namespace
