/*
 * Exercises the single-bar list without a girder: clearing, adding and removing, unique codes,
 * aggregates over the bars, and reading and writing as XML. AddBar fills a list, Codes turns its
 * content into comparable text, and BarElement composes the XML of one bar. Reading depends on the
 * shared factory registry, which has to know a bar's family and kind before the element is read; a
 * registration object puts the test class in and takes it out again.
 */
#include "BusiModel/Steel/unCaCompSingleSteelList.h"

#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "support/ElementHolder.h"
#include "support/ErrorText.h"

#include "../../support/TestModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace steellisttest {

// A support bar of the girder family, as the girder bars register theirs.
class TBearingBar : public TCaBaseCompSteel {
    KVLD_CLASS(TBearingBar, TCaBaseCompSteel)

public:
    // The kind is set on construction, so a bar made by the factory carries it before its element
    // is read.
    TBearingBar() { SetCompSteelType("负筋"); }
};

} // namespace steellisttest

KVLD_DEFINE_CLASS_INLINE(steellisttest::TBearingBar, TCaBaseCompSteel, kvld::NewModelObject<steellisttest::TBearingBar>,
                         {})

namespace {

using steellisttest::TBearingBar;

// Puts a plain bar into the list. The returned pointer is for further set-up; the bar belongs to
// the list from then on and must not be deleted by the caller.
TCaBaseCompSteel* AddBar(TCaBaseSingleSteelList& List, const char* Code, TSteelOwner Owner = soSystem)
{
    auto* bar = kvld::NewObject<TCaBaseCompSteel>();
    bar->SetOwner(&List);
    bar->SetCode(Code);
    bar->SetSteelOwner(Owner);
    List.Add(bar);
    return bar;
}

std::vector<std::string> Codes(const TCaBaseSingleSteelList& List)
{
    std::vector<std::string> codes;
    for (int i = 0; i < List.GetCount(); ++i)
        codes.push_back(List.Items(i)->GetCode());
    return codes;
}

// Composes one bar element in which owner, sub-class, kind and code vary and the other attributes
// stay fixed. The arguments go in as they are, without escaping, so they must hold no quotes or
// angle brackets.
std::string BarElement(const char* Owner, const char* SubClass, const char* Kind, const char* Code)
{
    return std::string(R"(<CompSteel CA="F" ID="0" NM="" CD=")") + Code + R"(" SO=")" + Owner +
           R"(" SD="25" SL="C" SPN="" SF="" SFD="" SLE="0" SP="0" SW="0" SR="2" SJT="" SJ="" CompCategory="梁" )" +
           "CompSubClass=\"" + SubClass + "\" SteelType=\"" + Kind + "\"><SSLIST ID=\"0\"></SSLIST></CompSteel>";
}

// Registers the stand-in bar for the girder family while a test runs.
struct TBearingBarRegistration {
    TBearingBarRegistration()
    {
        RegisterCompSteelFactoryClasses();
        TCaGirderCompSteelFactory::GetInstance().RegisterClass(TBearingBar::StaticClassInfo(), "负筋");
    }
    // The factory is a single shared instance, so a registration left behind would reach later
    // tests. The destructor also runs when an ASSERT leaves the test early.
    ~TBearingBarRegistration() { TCaGirderCompSteelFactory::GetInstance().UnregisterClass("负筋"); }
};

} // namespace

TEST(CompSingleSteelList, ClearGeneratedKeepsTheUserBars)
{
    auto list = kvld::MakeObject<TCaCompSingleSteelList>();
    for (const char* code : {"a", "b", "c"})
        AddBar(*list, code);
    AddBar(*list, "typed", soUser);
    list->ClearGenerated();
    EXPECT_EQ(Codes(*list), std::vector<std::string>{"typed"});

    // The same call on the base class removes the user's bar as well, so keeping it is a rule of
    // the derived list.
    auto base = kvld::MakeObject<TCaBaseSingleSteelList>();
    AddBar(*base, "typed", soUser);
    base->ClearGenerated();
    EXPECT_EQ(base->GetCount(), 0) << "the base list deletes every bar";
}

TEST(CompSingleSteelList, ListOperationsTakeBarsOnly)
{
    auto list = kvld::MakeObject<TCaCompSingleSteelList>();
    auto other = kvld::MakeObject<kvld::test::TPlainList>();
    other->SetOwner(list.get());
    // An object that is no bar is refused with -1 instead of an exception, unlike the removals
    // further down.
    EXPECT_EQ(list->Add(other.get()), -1);
    EXPECT_EQ(list->GetCount(), 0);

    AddBar(*list, "a");
    auto* late = kvld::NewObject<TCaBaseCompSteel>();
    late->SetOwner(list.get());
    late->SetCode("late");
    // The index is 1 + 5 = 6 and lies past the end; the bar is then appended instead of being
    // refused.
    list->Insert(list->GetCount() + 5, late);
    EXPECT_EQ(Codes(*list), (std::vector<std::string>{"a", "late"}));

    const std::string error = "TCaBaseSingleSteelList的子项必须是TCaBaseCompSteel或其派生类!";
    // Removing a foreign object, extracting null and deleting an unknown code all fail with the
    // same message.
    EXPECT_EQ(kvld::test::ErrorText<kvld::Exception>([&] { list->Remove(other.get()); }), error);
    EXPECT_EQ(kvld::test::ErrorText<kvld::Exception>([&] { list->Extract(nullptr); }), error);
    EXPECT_EQ(kvld::test::ErrorText<kvld::Exception>([&] { list->DeleteByCode("none"); }), error);
    EXPECT_EQ(list->FindByCode("LATE"), nullptr) << "codes compare exactly";
    list->DeleteByCode("late");
    // An index out of range is ignored without an exception, so "a" is still there afterwards.
    list->Delete(7);
    EXPECT_EQ(Codes(*list), std::vector<std::string>{"a"});
}

TEST(CompSingleSteelList, PastedCodesAreMadeUnique)
{
    auto list = kvld::MakeObject<TCaCompSingleSteelList>();
    for (const char* code : {"ZJ", "ZJ[1]", "KL12"})
        AddBar(*list, code);
    // "ZJ" is taken and so is "ZJ[1]", so another "[1]" is put behind that, giving "ZJ[1][1]". The
    // digits at the end of "KL12" move into brackets, giving "KL[12]", while the free code "new"
    // comes back as it is. The loop adds no result to the list, so the cases don't influence each
    // other.
    const struct {
        const char* Code;
        const char* Unique;
    } cases[] = {{"ZJ", "ZJ[1][1]"}, {"KL12", "KL[12]"}, {"new", "new"}};
    for (const auto& c : cases)
        EXPECT_EQ(list->MakeUniqueCode(c.Code), c.Unique);
}

TEST(CompSingleSteelList, AggregatesOverTheBars)
{
    auto list = kvld::MakeObject<TCaCompSingleSteelList>();
    // Item 2 has the largest number, 32, but is a hoop, and item 1 has no readable diameter. Items
    // 3 and 4 tie at 25, so item 3 is the answer.
    const struct {
        const char* Diameter;
        TSingleSteelType Type;
    } bars[] = {{"20", sstLong}, {"x", sstLong}, {"32", sstHoop}, {"25", sstLong}, {"25", sstLong}};
    for (const auto& b : bars) {
        TCaBaseCompSteel* bar = AddBar(*list, b.Diameter);
        bar->SetSteelDiameter(b.Diameter);
        bar->SetSteelType(b.Type);
    }
    EXPECT_EQ(list->GetMaxDiameterLongSteel(), list->Items(3)) << "the first of a tie, hoops and non-numbers skipped";
    EXPECT_EQ(list->GetMaxLapLength(), 0) << "bars outside a project lap nothing";
    EXPECT_EQ(list->GetMaxTiedLapLength(), 0);
    EXPECT_EQ(list->GetMaxMainBarDiameterInSpan("1"), 0) << "plain bars are no main bars";

    // Starts at 1 so that the 0 checked below proves the call writes the value even when it
    // returns false.
    double value = 1;
    std::string unit;
    EXPECT_FALSE(list->GetVariableValue("角筋直径", value, unit));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(unit, "mm");
    // A known variable without a value formats as "0", whereas an unknown name gives the error
    // word.
    EXPECT_EQ(list->GetVariableText("角筋直径", 3), "0");
    EXPECT_EQ(list->GetVariableText("别的", 3), "错误");
}

TEST(CompSingleSteelList, ReadsEachBarWithTheClassOfItsFamilyAndKind)
{
    // Has to stand before the read, because the class of each bar is looked up in the factory
    // while its element is read.
    TBearingBarRegistration registration;
    auto list = kvld::MakeObject<TCaCompSingleSteelList>();
    kvld::test::TElementHolder holder(*list, "SList");
    // The first bar finds its class. The second has a known family but an unregistered kind and
    // the third an unknown family, so both are dropped. The fourth has the same unknown family but
    // owner "3", and is kept as a bar of another class than TBearingBar.
    const std::string xml = R"(<SList ID="5" CA="T">)" + BarElement("0", "框架梁", "负筋", "support") +
                            BarElement("0", "框架梁", "未登记筋", "unknownkind") +
                            BarElement("0", "无此构件", "负筋", "unknownfamily") +
                            BarElement("3", "无此构件", "负筋", "typed") + "</SList>";
    ASSERT_TRUE(holder.Read(xml));
    EXPECT_EQ(Codes(*list), (std::vector<std::string>{"support", "typed"}));
    EXPECT_TRUE(list->Items(0)->Is<TBearingBar>());
    EXPECT_FALSE(list->Items(1)->Is<TBearingBar>());
    EXPECT_TRUE(list->GetIsCalculated());
    EXPECT_TRUE(list->HasSteelOfClass(TBearingBar::StaticClassInfo()));

    const std::string written = kvld::test::Written(*list);
    // 21 is the length of the expected opening tag, so this compares the tag alone and fixes the
    // order of its attributes.
    EXPECT_EQ(written.substr(0, 21), R"(<SList ID="5" CA="T">)");
    auto copy = kvld::MakeObject<TCaCompSingleSteelList>();
    kvld::test::TElementHolder copyHolder(*copy, "SList");
    ASSERT_TRUE(copyHolder.Read(written));
    // Writing the copy must give the same text again, which also covers attributes that have no
    // check of their own here.
    EXPECT_EQ(kvld::test::Written(*copy), written);

    EXPECT_FALSE(holder.Read(R"(<SList ID="5"></SList>)")) << "CA is required";
}
