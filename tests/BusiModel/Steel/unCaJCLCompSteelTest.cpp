// Foundation-beam bars on their own base: kinds, stored form, span codes and
// the beam's calculation type.
#include "BusiModel/Steel/unCaJCLCompSteel.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "Platform/Core/kvldErrors.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// ASSERT_TRUE needs a function that returns void. A failed read ends this helper but not the test
// that called it, so later expectations still run on a bar that was not filled.
void ReadInto(TCaBaseCompSteel& Bar, const std::string& Xml)
{
    kvld::test::TElementHolder holder(Bar, "CompSteel");
    ASSERT_TRUE(holder.Read(Xml)) << Xml;
}

class JCLCompSteel : public ::testing::Test {
protected:
    // CreateSteel finds the classes by kind word, so they are registered before each test.
    // TearDown takes them out again, which keeps one test's registrations from reaching the next.
    void SetUp() override { RegisterJCLCompSteelClasses(); }
    void TearDown() override { UnregisterJCLCompSteelClasses(); }
};

} // namespace

TEST_F(JCLCompSteel, TheFactoryMakesEachKindWithItsDefaults)
{
    // The two side bars share the foundation category, have no subclass and belong to the side
    // bars, while 架立筋 comes with the plain beam's category and subclass.
    const struct {
        const char* FKind;
        const char* FCategory;
        const char* FSubClass;
        const char* FBelong;
    } cases[] = {
        {"负筋", "基础工程", "基础梁", "直筋"},
        {"架立筋", "梁", "框架梁", "直筋"},
        {"侧面构造筋", "基础工程", "", "侧面纵筋"},
        {"侧面受扭筋", "基础工程", "", "侧面纵筋"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<TCaBaseCompSteel> bar = TCaJCLCompSteelFactory::GetInstance().CreateSteel(c.FKind);
        ASSERT_NE(bar, nullptr) << c.FKind;
        EXPECT_EQ(bar->GetCompSteelType(), c.FKind);
        EXPECT_EQ(bar->GetCompCategory(), c.FCategory) << c.FKind;
        EXPECT_EQ(bar->GetCompSubClass(), c.FSubClass) << c.FKind;
        EXPECT_EQ(bar->GetSteelBelong(), c.FBelong) << c.FKind;
        EXPECT_EQ(bar->GetSteelTypeChs(), "基础梁筋");
    }
}

TEST_F(JCLCompSteel, TheStoredFormKeepsSpansRowAndSectionChanges)
{
    auto bar = kvld::MakeObject<TCaJCLCompBearingSteel>();
    bar->SetOrder(1);
    bar->SetStartSpan("2");
    bar->SetEndSpan("3");
    bar->SetSIWO(7);
    // Bits 0, 2 and 7 are set, yet the element is expected to say "0,2": bit 7 is not written. The
    // value read back is therefore 0b101 and not the one set here.
    bar->SetSectionChanges(0b10000101);
    bar->SetSupportBarKind(2);
    const std::string written = kvld::test::Written(*bar);
    // The search takes the attributes as one run of text, so it checks their order and spacing as
    // well as their values.
    EXPECT_NE(written.find(R"( OD="1" SSPID="2" ESPID="3" SIWO="7" EDT="0,2" BT="2")"), std::string::npos) << written;

    auto read = kvld::MakeObject<TCaJCLCompBearingSteel>();
    ReadInto(*read, written);
    EXPECT_EQ(read->GetOrder(), 1);
    EXPECT_EQ(read->GetEndSpan(), "3");
    EXPECT_EQ(read->GetSIWO(), 7);
    EXPECT_EQ(read->GetSectionChanges(), 0b101);
    EXPECT_EQ(read->GetSupportBarKind(), 2);

    // Bad values leave the fields as they are (SIWO and BT: 0); EDT takes bits up to 7.
    std::string bad = written;
    // The counts 6, 8, 9 and 6 are the lengths of the attribute texts being replaced and must
    // change with them. If a text were not found, replace would throw std::out_of_range.
    bad.replace(bad.find(R"(OD="1")"), 6, R"(OD="x")");
    bad.replace(bad.find(R"(SIWO="7")"), 8, R"(SIWO="?")");
    // Of "1,7,9" bits 1 and 7 are taken and 9 is dropped, which gives 0b10000010. Reading thus
    // accepts bit 7, although writing left it out above.
    bad.replace(bad.find(R"(EDT="0,2")"), 9, R"(EDT="1,7,9")");
    bad.replace(bad.find(R"(BT="2")"), 6, R"(BT="")");
    auto other = kvld::MakeObject<TCaJCLCompBearingSteel>();
    // An order other than the default shows that the unreadable "x" keeps the old value and does
    // not reset it.
    other->SetOrder(4);
    ReadInto(*other, bad);
    EXPECT_EQ(other->GetOrder(), 4);
    EXPECT_EQ(other->GetSIWO(), 0);
    EXPECT_EQ(other->GetSectionChanges(), 0b10000010);
    EXPECT_EQ(other->GetSupportBarKind(), 0);

    auto copy = kvld::MakeObject<TCaJCLCompBearingSteel>();
    copy->Assign(read.get());
    EXPECT_EQ(copy->GetStartSpan(), "2");
    EXPECT_EQ(copy->GetSIWO(), 7);
}

TEST_F(JCLCompSteel, ALeftOrRightSupportBarHasNoNetLength)
{
    auto bar = kvld::MakeObject<TCaJCLCompBearingSteel>();
    // The variable is passed by reference together with its unit, and the error is expected before
    // either is of use.
    double value = 0;
    std::string units;
    // The message is part of what is checked, so the error is caught by hand. ADD_FAILURE is
    // reached when no error was raised.
    try {
        bar->GetVariableValue("净长", value, units);
        ADD_FAILURE() << "no error";
    } catch (const kvld::Exception& error) {
        EXPECT_STREQ(error.what(), "负筋公式推导有问题！");
    }
    // Kind 2, the middle support, has a net length. The same bar is asked again, so the kind alone
    // makes the difference.
    bar->SetSupportBarKind(2);
    EXPECT_NO_THROW(bar->GetVariableValue("净长", value, units));
}

TEST_F(JCLCompSteel, CodesTakeTheSpanTextAndTheBeamKindGivesTheCalculationType)
{
    auto beam = kvld::MakeObject<TCaComponent>();
    auto bar = kvld::MakeObject<TCaJCLCompBearingSteel>();
    bar->SetOwner(beam.get());
    bar->SetCode("负筋");
    // No start span was set, and the prefix comes out as span 1.
    bar->PrefixCodeWithSpan();
    EXPECT_EQ(bar->GetCode(), "第1跨.负筋");
    // A bar owned by the user keeps its code as typed: the same call adds no prefix.
    bar->SetSteelOwner(soUser);
    bar->SetCode("面筋");
    bar->PrefixCodeWithSpan();
    EXPECT_EQ(bar->GetCode(), "面筋");

    // Without the parameter the type is JCZL, the same as for 承台梁. A parameter with an unknown
    // kind gives an empty type instead.
    EXPECT_EQ(bar->GetCalcType(), "JCZL");
    TCaCompParamList* list = beam->GetParamList();
    {
        // Undo is suspended just while the parameter is added, and the scope ends before the
        // calculation.
        kvld::TUndoSuspendScope suspended;
        list->AddParam("类别", "类别", etEditBox, pitInput, ptText, "", false, "基础次梁");
    }
    // The beam is calculated after each change of the expression and before the bar is asked for
    // its type.
    beam->Calculate();
    EXPECT_EQ(bar->GetCalcType(), "JCCL");
    list->FindParamByCode("类别")->SetParamExpr("承台梁");
    beam->Calculate();
    EXPECT_EQ(bar->GetCalcType(), "JCZL");
    list->FindParamByCode("类别")->SetParamExpr("其它");
    beam->Calculate();
    EXPECT_EQ(bar->GetCalcType(), "");
}
