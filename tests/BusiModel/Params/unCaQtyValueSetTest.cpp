/*
 * Exercises a tree of quantity tags addressed by paths of IDs such as 1\3\7, where the root has
 * the ID 1. Leaves hold the values, and inner nodes hold a subtotal and the number of leaves below
 * them. Adding, setting and removing pass the change up the path, while GetTotal also recomputes
 * nodes marked out of date. The same tree is scaled into another set, rounded, copied, written as
 * QT elements and read back, and matched by ID with a tree of source objects.
 */
#include "BusiModel/Params/unCaQtyValueSet.h"

#include "BusiModel/Params/unCaQtyTag.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"
#include "support/ElementHolder.h"
#include "support/ErrorText.h"
#include "support/TestModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using kvld::test::ErrorText;
using kvld::test::TElementHolder;
using kvld::test::TPlainList;
using kvld::test::Written;

namespace {

std::unique_ptr<TCaQtyValueSet> NewSet() { return kvld::MakeObject<TCaQtyValueSet>(); }

// The leaves in leaf order as "path=value".
std::vector<std::string> Leaves(TCaQtyValueSet& Set)
{
    std::vector<std::string> leaves;
    for (int i = 0; i < Set.GetCount(); ++i)
        leaves.push_back(Set.GetPathByIndex(i) + "=" + kvld::FloatToStr(Set.GetValueByIndex(i)));
    return leaves;
}

// Reads a QTSET element into the set; false when the reader refused it.
bool Read(TCaQtyValueSet& Set, std::string_view Xml, std::string* Error = nullptr)
{
    TElementHolder holder(Set, "QTSET");
    return holder.Read(Xml, Error);
}

// 1\3\7 = 2.5, 1\3\8 = 1.5, 1\4\9 = 1.
class QtyValueSet : public testing::Test {
protected:
    // This gives the subtotals 1\3 = 4 and 1\4 = 1 and the total 5, which the tests below start
    // from. FSet already exists here, since member initializers run before SetUp.
    void SetUp() override
    {
        FSet->AddValue("1\\3\\7", 2.5);
        FSet->AddValue("1\\3\\8", 1.5);
        FSet->AddValue("1\\4\\9", 1);
    }
    std::unique_ptr<TCaQtyValueSet> FSet = NewSet();
};

} // namespace

TEST(QtyValueSetBasics, FreshSetIsEmpty)
{
    auto set = NewSet();
    EXPECT_EQ(set->GetCount(), 0);
    EXPECT_EQ(set->GetTotal(), 0);
    EXPECT_EQ(set->GetRootTag()->GetID(), "1");
    EXPECT_EQ(set->GetRootTag()->GetOwner(), set.get());
    // Index 0 is already out of range in an empty set, and the answers are an empty path and 0
    // rather than an exception.
    EXPECT_EQ(set->GetPathByIndex(0), "");
    EXPECT_EQ(set->GetValueByIndex(0), 0);
    EXPECT_EQ(Written(*set), R"(<QTSET><QT ID="1" C="T" V="0" FC="0"></QT></QTSET>)")
        << "the total above computed the root";
}

TEST_F(QtyValueSet, AddingKeepsSubtotalsAndLeafOrder)
{
    EXPECT_EQ(FSet->GetCount(), 3);
    EXPECT_EQ(FSet->GetTotal(), 5);
    // A path to an inner node answers its subtotal, 2.5 + 1.5, and a closing * gives the same.
    EXPECT_EQ(FSet->GetValue("1\\3"), 4);
    EXPECT_EQ(FSet->GetValue("1\\3\\*"), 4);
    EXPECT_EQ(FSet->GetValue("1"), 5);
    // An unknown leaf and a path under another root both read as 0, so a 0 does not tell whether
    // the leaf exists.
    EXPECT_EQ(FSet->GetValue("1\\3\\9"), 0);
    EXPECT_EQ(FSet->GetValue("2\\3"), 0);
    EXPECT_EQ(Leaves(*FSet), (std::vector<std::string>{"1\\3\\7=2.5", "1\\3\\8=1.5", "1\\4\\9=1"}));
    EXPECT_EQ(FSet->GetValueByIndex(-1), 0);
    EXPECT_EQ(FSet->GetPathByIndex(3), "");

    TQtyTag* three = FSet->GetRootTag()->GetChild(0);
    // FlagCount is the number of leaves under the node: 7 and 8.
    EXPECT_EQ(three->GetFlagCount(), 2);
    EXPECT_TRUE(three->GetCalced());
    EXPECT_EQ(three->GetOwner(), FSet->GetRootTag());

    // The value is added to the leaf and to each node above it: 2.5 + 1 = 3.5, 4 + 1 = 5 and 5 + 1
    // = 6.
    FSet->AddValue("1\\3\\7", 1);
    EXPECT_EQ(FSet->GetCount(), 3) << "an existing leaf adds no leaf";
    EXPECT_EQ(FSet->GetValue("1\\3\\7"), 3.5);
    EXPECT_EQ(FSet->GetValue("1\\3"), 5);
    EXPECT_EQ(FSet->GetTotal(), 6);
}

TEST_F(QtyValueSet, NegligibleChangesStayInTheLeaf)
{
    // So small a difference is kept in the leaf but not passed up. The comparisons are exact, so a
    // subtotal of 4 + 1e-11 would fail.
    FSet->AddValue("1\\3\\7", 1e-11);
    EXPECT_EQ(FSet->GetValue("1\\3\\7"), 2.5 + 1e-11);
    EXPECT_EQ(FSet->GetValue("1\\3"), 4);
    EXPECT_EQ(FSet->GetValue("1"), 5);

    FSet->AddValue("1\\3\\6", 0);
    EXPECT_EQ(FSet->GetCount(), 4) << "a new leaf counts even without a value";
    EXPECT_EQ(FSet->GetRootTag()->GetChild(0)->GetFlagCount(), 3);
}

TEST(QtyValueSetBasics, ChildrenSortByIDText)
{
    auto set = NewSet();
    set->AddValue("1\\9", 1);
    set->AddValue("1\\10", 2);
    set->AddValue("1\\2\\5", 3);
    // IDs are ordered as text, not as numbers: "10" comes before "2", and "2" before "9".
    EXPECT_EQ(Leaves(*set), (std::vector<std::string>{"1\\10=2", "1\\2\\5=3", "1\\9=1"}));
}

TEST(QtyValueSetBasics, PathsOutsideTheTreeChangeNothing)
{
    // The paths are another root, the root alone, the root with nothing after the separator, no
    // path, and a first ID that merely ends in 1. A value needs a leaf below the root.
    for (const char* path : {"2\\3\\7", "1", "1\\", "", "21\\3"}) {
        auto set = NewSet();
        set->AddValue(path, 4);
        set->SetValue(path, 4);
        EXPECT_EQ(set->GetCount(), 0) << path;
        EXPECT_EQ(set->GetTotal(), 0) << path;
        // No child may be left behind either, so a refused path must not create nodes on the way.
        EXPECT_EQ(set->GetRootTag()->GetCount(), 0) << path;
    }
    // A path ending in "\" reaches its middle nodes but places no value.
    auto set = NewSet();
    set->AddValue("1\\3\\", 4);
    EXPECT_EQ(set->GetCount(), 0);
    EXPECT_EQ(set->GetTotal(), 0);
}

TEST_F(QtyValueSet, SettingPassesTheDifferenceUp)
{
    // The leaf goes from 2.5 to 0.5, and the difference of -2 takes node 3 from 4 to 2 and the
    // root from 5 to 3.
    FSet->SetValue("1\\3\\7", 0.5);
    EXPECT_EQ(FSet->GetValue("1\\3\\7"), 0.5);
    EXPECT_EQ(FSet->GetValue("1\\3"), 2);
    EXPECT_EQ(FSet->GetTotal(), 3);
    EXPECT_EQ(FSet->GetCount(), 3);

    // Setting a path that does not exist creates its nodes. The whole value is then the
    // difference, and 3 + 7 = 10.
    FSet->SetValue("1\\5\\1", 7);
    EXPECT_EQ(FSet->GetCount(), 4);
    EXPECT_EQ(FSet->GetValue("1\\5"), 7);
    EXPECT_EQ(FSet->GetTotal(), 10);
}

TEST(QtyValueSetBasics, SettingLeavesTheRootsStateAlone)
{
    auto set = NewSet();
    set->SetValue("1\\3\\7", 5);
    set->SetValue("1\\3\\7", 3);
    // This has to be asked before GetTotal, which marks the root as computed. The subtotals are
    // right even while the flag is off.
    EXPECT_FALSE(set->GetRootTag()->GetCalced());
    EXPECT_EQ(set->GetValue("1\\3"), 3);
    EXPECT_EQ(set->GetTotal(), 3);
    EXPECT_TRUE(set->GetRootTag()->GetCalced());
}

TEST_F(QtyValueSet, RemovingLeavesAndSubtrees)
{
    struct Case {
        const char* FPath;
        std::vector<std::string> FLeft;
        double FTotal;
        double FThree; // what 1\3 holds afterwards
    };
    const std::vector<std::string> all{"1\\3\\7=2.5", "1\\3\\8=1.5", "1\\4\\9=1"};
    // A node, with or without \*, goes with all its leaves, and the root or a lone * empties the
    // set. Unknown nodes, a closing separator, a * in the middle and another root change nothing.
    const Case cases[] = {
        {"1\\3\\*", {"1\\4\\9=1"}, 1, 0},
        {"1\\3", {"1\\4\\9=1"}, 1, 0},
        {"1\\3\\7", {"1\\3\\8=1.5", "1\\4\\9=1"}, 2.5, 1.5},
        {"1\\4\\9", {"1\\3\\7=2.5", "1\\3\\8=1.5"}, 4, 4},
        {"1\\5", all, 5, 4},
        {"1\\3\\", all, 5, 4},
        {"1\\3\\7\\*\\1", all, 5, 4},
        {"2\\3\\7", all, 5, 4},
        {"*", {}, 0, 0},
        {"1", {}, 0, 0},
        {"1\\*", {}, 0, 0},
    };
    for (const Case& c : cases) {
        auto one = NewSet();
        // Each case removes from a copy, so FSet keeps its three leaves for the next one.
        one->Assign(FSet.get());
        one->RemoveValue(c.FPath);
        EXPECT_EQ(Leaves(*one), c.FLeft) << c.FPath;
        EXPECT_EQ(one->GetTotal(), c.FTotal) << c.FPath;
        EXPECT_EQ(one->GetValue("1\\3"), c.FThree) << c.FPath;
    }
}

TEST_F(QtyValueSet, RemovingTheLastLeafOfANodeRemovesTheNode)
{
    FSet->RemoveValue("1\\4\\9");
    // Node 4 lost its only leaf and went with it, which leaves node 3 as the root's single child.
    EXPECT_EQ(FSet->GetRootTag()->GetCount(), 1);
    FSet->RemoveValue("1\\3\\7");
    FSet->RemoveValue("1\\3\\8");
    EXPECT_EQ(FSet->GetCount(), 0);
    EXPECT_EQ(FSet->GetRootTag()->GetCount(), 0);
    EXPECT_EQ(FSet->GetTotal(), 0);
}

TEST_F(QtyValueSet, ClearEmptiesTheRoot)
{
    FSet->Clear();
    // The root tag itself survives, marked as computed with value 0 and no leaves.
    EXPECT_EQ(Written(*FSet), R"(<QTSET><QT ID="1" C="T" V="0" FC="0"></QT></QTSET>)");
}

TEST_F(QtyValueSet, IndexOfIsNotOffered)
{
    EXPECT_EQ(ErrorText<kvld::Exception>([&] { FSet->IndexOf("1\\3\\7"); }), "未实现：TCaQtyValueSet.IndexOf ");
}

TEST_F(QtyValueSet, AddingAnotherSetScalesItsLeaves)
{
    auto other = NewSet();
    other->AddValue("1\\3\\7", 1);
    other->AddValue("1\\6\\2", 4);
    FSet->AddValueSet(other.get(), 2);
    // Leaf 7 becomes 2.5 + 1 * 2 = 4.5 and the missing leaf 1\6\2 is created with 4 * 2 = 8, so
    // the total is 5 + 2 + 8 = 15.
    EXPECT_EQ(Leaves(*FSet), (std::vector<std::string>{"1\\3\\7=4.5", "1\\3\\8=1.5", "1\\4\\9=1", "1\\6\\2=8"}));
    EXPECT_EQ(FSet->GetTotal(), 15);

    // A factor of 0 or below is ignored, so a set cannot be subtracted by passing -1. A null set
    // is ignored as well.
    for (double factor : {0.0, -1.0}) {
        FSet->AddValueSet(other.get(), factor);
        EXPECT_EQ(FSet->GetTotal(), 15) << factor;
    }
    FSet->AddValueSet(nullptr, 1);
    EXPECT_EQ(FSet->GetTotal(), 15);
}

TEST(QtyValueSetBasics, TotalRecomputesWhatIsOutOfDate)
{
    // Root and node 3 out of date; leaf 8 out of date counts 0; node 4 is up to
    // date and keeps its value although its leaf says otherwise.
    auto set = NewSet();
    ASSERT_TRUE(Read(*set, R"(<QTSET><QT ID="1" C="F" V="99" FC="3">)"
                           R"(<QT ID="3" C="F" V="99" FC="2">)"
                           R"(<QT ID="7" C="T" V="2.5" FC="1"></QT><QT ID="8" C="F" V="7" FC="1"></QT></QT>)"
                           R"(<QT ID="4" C="T" V="6" FC="1"><QT ID="9" C="T" V="1" FC="1"></QT></QT>)"
                           R"(</QT></QTSET>)"));
    // GetValue answers what is stored, here the outdated 99, so it must be asked before GetTotal
    // recomputes.
    EXPECT_EQ(set->GetValue("1"), 99);
    // Node 3 becomes 2.5 + 0 and node 4 keeps 6, which makes 8.5. The recomputed values are
    // stored, as the following lines read them.
    EXPECT_EQ(set->GetTotal(), 8.5);
    EXPECT_EQ(set->GetValue("1\\3"), 2.5);
    EXPECT_EQ(set->GetValue("1\\3\\8"), 0);
    EXPECT_EQ(set->GetValue("1\\4"), 6);
}

TEST(QtyValueSetBasics, RoundingTiesToEvenAtEveryNode)
{
    auto set = NewSet();
    set->AddValue("1\\3\\7", 0.125);
    set->AddValue("1\\3\\8", 0.25);
    // The argument is a power of ten: -2 keeps two decimals, and 1 below rounds to tens. 0.125 is
    // exact in binary, so it is a true tie and goes to the even digit, 0.12.
    set->RoundValues(-2);
    EXPECT_EQ(Leaves(*set), (std::vector<std::string>{"1\\3\\7=0.12", "1\\3\\8=0.25"}));
    // Adding up the rounded leaves would give 0.12 + 0.25 = 0.37 instead.
    EXPECT_EQ(set->GetValue("1\\3"), 0.38) << "0.375 rounds on its own";
    EXPECT_EQ(set->GetTotal(), 0.38);

    auto tens = NewSet();
    tens->AddValue("1\\1", 25);
    tens->AddValue("1\\2", 35);
    tens->RoundValues(1);
    // Both are ties and go to the even ten: 25 down to 20 and 35 up to 40.
    EXPECT_EQ(Leaves(*tens), (std::vector<std::string>{"1\\1=20", "1\\2=40"}));
    EXPECT_EQ(tens->GetTotal(), 60);
}

TEST_F(QtyValueSet, AssignCopiesTheTree)
{
    auto copy = NewSet();
    // This leaf exists only in the copy and has to be gone after Assign.
    copy->AddValue("1\\8\\8", 9);
    copy->Assign(FSet.get());
    EXPECT_EQ(Written(*copy), Written(*FSet)) << "a copy replaces what the set held";
    // The copied tags belong to the copy's own root, so the two trees share no nodes, as the
    // change to FSet below confirms.
    EXPECT_EQ(copy->GetRootTag()->GetChild(0)->GetOwner(), copy->GetRootTag());

    FSet->AddValue("1\\3\\7", 1);
    EXPECT_EQ(copy->GetValue("1\\3\\7"), 2.5);
}

TEST_F(QtyValueSet, StoredForm)
{
    FSet->RemoveValue("1\\4\\9");
    // Node 4 is missing altogether, and the root's FC has dropped to 2 along with its value.
    const std::string xml = R"(<QTSET><QT ID="1" C="T" V="4" FC="2">)"
                            R"(<QT ID="3" C="T" V="4" FC="2">)"
                            R"(<QT ID="7" C="T" V="2.5" FC="1"></QT><QT ID="8" C="T" V="1.5" FC="1"></QT>)"
                            R"(</QT></QT></QTSET>)";
    EXPECT_EQ(Written(*FSet), xml);

    auto read = NewSet();
    ASSERT_TRUE(Read(*read, xml));
    EXPECT_EQ(Written(*read), xml);
    EXPECT_EQ(read->GetPathByIndex(1), "1\\3\\8");

    // The new tag name is used for both the opening and the closing of the outer element.
    FSet->SetXmlTag("QS");
    EXPECT_EQ(Written(*FSet).substr(0, 4), "<QS>");
    EXPECT_EQ(Written(*FSet).substr(Written(*FSet).size() - 5), "</QS>");
}

TEST(QtyValueSetBasics, ReadingValuesAndFlags)
{
    struct Case {
        const char* FAttributes;
        double FValue;
        bool FCalced;
    };
    // A flag is true for T, t or true, and other text counts as false without being refused. A
    // value that is missing or unreadable becomes 0, while INF and -INF are taken as infinities.
    const Case cases[] = {
        {R"(C="F" V="1.5")", 1.5, false},
        {R"(C="true" V="abc")", 0, true},
        {R"(C="t")", 0, true},
        {R"(C="x" V="INF")", INFINITY, false},
        {R"(C="T" V="-INF")", -INFINITY, true},
    };
    for (const Case& c : cases) {
        auto set = NewSet();
        ASSERT_TRUE(Read(*set, std::string(R"(<QTSET><QT ID="1" C="T" FC="1"><QT ID="5" FC="1" )") + c.FAttributes +
                                   "></QT></QT></QTSET>"))
            << c.FAttributes;
        TQtyTag* tag = set->GetRootTag()->GetChild(0);
        EXPECT_EQ(tag->GetValue(), c.FValue) << c.FAttributes;
        EXPECT_EQ(tag->GetCalced(), c.FCalced) << c.FAttributes;
    }
    auto set = NewSet();
    ASSERT_TRUE(Read(*set, R"(<QTSET><QT ID="1" C="T" V="NAN" FC="0"></QT></QTSET>)"));
    // NaN is unequal to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(set->GetRootTag()->GetValue()));
}

TEST(QtyValueSetBasics, ReadingRefusesBrokenTags)
{
    // ID, FC and C must be present, and ID and FC must be whole numbers, with a negative ID
    // refused. V is not required. An element of another name stops the reading, and nested tags
    // are checked like the root.
    const std::pair<const char*, const char*> broken[] = {
        {R"(<QT C="T" V="1" FC="0"></QT>)", "缺少属性\"ID\""},
        {R"(<QT ID="x" C="T" V="1" FC="0"></QT>)", "'x' is not a valid integer value"},
        {R"(<QT ID="1" C="T" V="1" FC="1"><QT ID="-2" C="T" V="1" FC="1"></QT></QT>)",
         "'-2' is not a valid integer value"},
        {R"(<QT ID="1" C="T" V="1" FC="1"><QT C="T" V="1" FC="1"></QT></QT>)", "缺少属性\"ID\""},
        {R"(<QT ID="1" C="T" V="1"></QT>)", "缺少属性\"FC\""},
        {R"(<QT ID="1" C="T" V="1" FC="one"></QT>)", "'one' is not a valid integer value"},
        {R"(<QT ID="1" V="1" FC="0"></QT>)", "缺少属性\"C\""},
        {R"(<Q ID="1" C="T" V="1" FC="0"></Q>)", "Operation aborted"},
        {R"(<QT ID="1" C="T" V="1" FC="1"><X/></QT>)", "Operation aborted"},
    };
    for (const auto& [xml, reason] : broken) {
        auto set = NewSet();
        std::string error;
        EXPECT_FALSE(Read(*set, std::string("<QTSET>") + xml + "</QTSET>", &error)) << xml;
        EXPECT_EQ(error, reason) << xml;
    }
}

TEST_F(QtyValueSet, DataObjectsFollowTheSource)
{
    // source (ID 1) → list 3 → item 7; item 8 is missing.
    auto source = kvld::MakeObject<TPlainList>();
    // The IDs of the objects must match the steps of the path, starting with the root's 1.
    source->SetIDValue(1);
    auto* three = source->AddNew<TPlainList>();
    three->SetIDValue(3);
    auto* seven = three->AddNew<TCaBaseItem>();
    seven->SetIDValue(7);

    EXPECT_EQ(FSet->GetDataByPath("1"), nullptr) << "no source yet";
    FSet->SetDataSource(source.get());
    EXPECT_EQ(FSet->GetDataByPath("1"), source.get());
    EXPECT_EQ(FSet->GetDataByPath("1\\3"), three);
    EXPECT_EQ(FSet->GetDataByPath("1\\3\\7"), seven);
    // The set has a node for 8 but the source has no such item. For 1\3\6 below, the set itself
    // has no node.
    EXPECT_EQ(FSet->GetDataByPath("1\\3\\8"), nullptr);
    EXPECT_EQ(FSet->GetDataByPath("1\\4\\9"), nullptr);
    EXPECT_EQ(FSet->GetDataByPath("1\\3\\6"), nullptr) << "no node";

    three->Remove(seven);
    // The path was answered with an object a moment ago, so the set must notice the removal and
    // not hand out the old pointer.
    EXPECT_EQ(FSet->GetDataByPath("1\\3\\7"), nullptr) << "a freed object is not answered";

    TObject plain;
    FSet->SetDataSource(&plain);
    // A plain TObject is not taken as a source, and the earlier source is dropped rather than
    // kept.
    EXPECT_EQ(FSet->GetDataSource(), nullptr);
}

TEST_F(QtyValueSet, TagsPublishTheirState)
{
    TQtyTag* three = FSet->GetRootTag()->GetChild(0);
    kvld::TVariant value;
    ASSERT_EQ(three->GetProp("Value", value), 0);
    EXPECT_EQ(value.AsDouble(), 4);
    // Count is the number of direct children and FlagCount the number of leaves below. They agree
    // here because the children of node 3 are leaves.
    ASSERT_EQ(three->GetProp("Count", value), 0);
    EXPECT_EQ(value.AsInteger(), 2);
    ASSERT_EQ(three->GetProp("FlagCount", value), 0);
    EXPECT_EQ(value.AsInteger(), 2);
    ASSERT_EQ(three->GetProp("Calced", value), 0);
    EXPECT_TRUE(value.AsBoolean());
    ASSERT_EQ(three->GetProp("Owner", value), 0);
    EXPECT_EQ(value.AsObject(), FSet->GetRootTag());
    EXPECT_EQ(three->SaveToFile("x.xml"), -1);
}
