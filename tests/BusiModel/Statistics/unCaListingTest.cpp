/*
 * Checks bill items: their numbering within a list, their quota children, the texts they show and
 * their XML form. TBillScene places items in the list of a project, because an item finds the
 * siblings for its number and the bill year through its owner. Owner, code and sub-code are set
 * before the item is added; an empty sub-code is then filled with the first free number of the
 * code. The tests without a scene cover what an item does on its own.
 */
#include "BusiModel/Statistics/unCaListing.h"

#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/unCaQDDEItemList.h"
#include "Platform/Core/kvldVariant.h"
#include "support/ElementHolder.h"
#include "support/ErrorText.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using kvld::test::ErrorText;

struct TBillScene {
    TCaListing* Add(const char* Code, const char* SubCode = "")
    {
        auto* item = kvld::NewObject<TCaListing>();
        item->SetOwner(&List);
        item->SetCode(Code);
        item->SetSubCode(SubCode);
        List.Add(item);
        return item;
    }

    std::unique_ptr<TCaProject> FProject = kvld::MakeObject<TCaProject>();
    // Refers into the project, so it must be declared after FProject: members are initialized in
    // the order of their declaration.
    TCaQDDEItemList& List = *FProject->GetQDDEItemList();
};

TEST(Listing, SubCodesAreTheFirstFreeNumbersOfTheCode)
{
    TBillScene scene;
    TCaListing* first = scene.Add("010502001");
    TCaListing* second = scene.Add("010502001");
    TCaListing* third = scene.Add("010502001");
    EXPECT_EQ(first->GetSubCode(), "001");
    EXPECT_EQ(second->GetSubCode(), "002");
    EXPECT_EQ(third->GetSubCode(), "003");
    EXPECT_EQ(third->GetDispCode(), "010502001003");
    EXPECT_EQ(third->GetSZ06CodePrefix(), "cs");
    EXPECT_EQ(third->GetQDYear(), scene.FProject->GetQDYear());
    // An item without an owner has no project to ask and answers "2008".
    EXPECT_EQ(kvld::MakeObject<TCaListing>()->GetQDYear(), "2008");
    scene.List.Remove(second);
    // Removing the second item left a gap between 001 and 003, and the next item takes it.
    EXPECT_EQ(scene.Add("010502001")->GetSubCode(), "002");
    // Other codes and sub-codes that are no numbers take no number.
    EXPECT_EQ(scene.Add("010501001")->GetSubCode(), "001");
    // The sub-codes are replaced after Add has already given a number. "x1" then blocks nothing
    // and "0002" counts as 2, so the next two items get 001 and 003.
    scene.Add("010503001")->SetSubCode("x1");
    scene.Add("010503001")->SetSubCode("0002");
    EXPECT_EQ(scene.Add("010503001")->GetSubCode(), "001");
    EXPECT_EQ(scene.Add("010503001")->GetSubCode(), "003");
}

TEST(Listing, CodeChangesRenumberAndLoadingKeepsStoredSubCodes)
{
    TBillScene scene;
    scene.Add("010502001");
    TCaListing* item = scene.Add("010501001");
    // Setting the code the item already has must not use up another number.
    ASSERT_EQ(item->SetProp("Code", kvld::TVariant(std::string("010501001"))), 0);
    EXPECT_EQ(item->GetSubCode(), "001");
    // The display code sets the code as well. In the new code 001 is taken by the first item, so
    // this one becomes 002.
    ASSERT_EQ(item->SetProp("DispCode", kvld::TVariant(std::string("010502001"))), 0);
    EXPECT_EQ(item->GetCode(), "010502001");
    EXPECT_EQ(item->GetSubCode(), "002");

    scene.FProject->SetOperState(posLoadingOrCalculating);
    // While the project is loading, the given 007 stays, although 003 would be the first free
    // number.
    EXPECT_EQ(scene.Add("010502001", "007")->GetSubCode(), "007");
    scene.FProject->SetOperState(posIdle);
}

TEST(Listing, InsertionNeedsAnOwnerAndOnlyQuotaItemsPriceABill)
{
    TBillScene scene;
    auto orphan = kvld::MakeObject<TCaListing>();
    // Without an owner the insertion throws, and it does so before the list has changed.
    EXPECT_EQ(ErrorText<std::exception>([&] { scene.List.Add(orphan.get()); }), "TCaListing插入前未设置FOwner!");
    EXPECT_EQ(scene.List.GetCount(), 0);

    TCaListing* bill = scene.Add("010502001");
    auto other = kvld::MakeObject<TCaListing>();
    // Adding a child of the wrong class is answered with -1, while removing or extracting one
    // throws.
    EXPECT_EQ(bill->Add(other.get()), -1);
    EXPECT_EQ(ErrorText<std::exception>([&] { bill->Remove(other.get()); }), "TCaListing的子项必须是TCaQuota或其派生类!");
    EXPECT_EQ(ErrorText<std::exception>([&] { bill->Extract(other.get()); }), "TCaListing的子项必须是TCaQuota或其派生类!");
    EXPECT_EQ(ErrorText<std::exception>([&] { bill->SetCreator(nullptr); }), "不支持设置Creator");
    auto* quota = kvld::NewObject<TCaQuota>();
    quota->SetOwner(bill);
    quota->SetCode("A4-16");
    EXPECT_EQ(bill->Add(quota), 0);
    // Quota codes are compared without regard to case.
    EXPECT_EQ(bill->FindQuotaByCode("a4-16"), quota);
    // The path joins the IDs of list, bill item and quota with backslashes. Records elsewhere
    // store this text to refer to the quota.
    EXPECT_EQ(quota->GetIDPathInItemList(), scene.List.GetID() + "\\" + bill->GetID() + "\\" + quota->GetID());
    std::vector<TCaStatItem*> items;
    bill->CollectItems(items);
    // The bill item comes first in the collection, followed by its quota.
    EXPECT_EQ(items, (std::vector<TCaStatItem*>{bill, quota}));
    EXPECT_EQ(bill->AddQuotaByCode("A4-1"), nullptr); // the project names no quota library
}

TEST(Listing, NamesCharacteristicsAndTheirValues)
{
    auto bill = kvld::MakeObject<TCaListing>();
    bill->SetName("矩形柱");
    EXPECT_EQ(bill->GetName(), "矩形柱");
    bill->SetCharactorName("C30");
    EXPECT_EQ(bill->GetName(), "矩形柱\nC30") << "no line break after the characteristic text";
    bill->SetRemark("(甲)");
    // The remark joins the display name directly, without a separator, and does not appear in
    // GetName.
    EXPECT_EQ(bill->GetDispName(), "矩形柱\nC30(甲)");
    bill->SetCharactorName("1.混凝土强度等级:C30\r\n2.截面");
    // The line break inside the characteristic text is kept as CR LF; the one put between name and
    // text is a single LF.
    EXPECT_EQ(bill->GetName(), "矩形柱\n1.混凝土强度等级:C30\r\n2.截面");
    kvld::TVariant value;
    // The property gives the bare name, whereas GetName appends the characteristic text.
    ASSERT_EQ(bill->ReadProp("Name", value), 0);
    EXPECT_EQ(value.AsString(), "矩形柱");

    bill->GetCharactorList().AddCharactor("混凝土强度等级");
    bill->GetCharactorList().AddCharactor("截面尺寸");
    TStringList values;
    // Two values are offered for one characteristic. The first of them, C30, becomes its content.
    values.Add("混凝土强度等级=C30,C35");
    values.Add("截面尺寸=400*400");
    bill->ApplyCharacterValues(values);
    EXPECT_EQ(bill->GetCharactorList().GetCharactor(0)->GetContent(), "C30");
    EXPECT_EQ(bill->GetCharactorList().GetCharactor(1)->GetContent(), "400*400");
    bill->SetConcrete("C40");
    EXPECT_EQ(bill->GetConcrete(), "C40");
    // SetConcrete reaches beyond its own field: the characteristic for the concrete grade changes
    // from C30 to C40 with it.
    EXPECT_EQ(bill->GetCharactorList().GetCharactor(0)->GetContent(), "C40");
}

} // namespace

namespace {

TEST(ListingXml, EveryStoredFieldRoundTrips)
{
    // Child elements name their class in CN, so the classes are registered before anything is
    // read.
    kvld::RegisterStatItemClasses();
    TBillScene scene;
    TCaListing* bill = scene.Add("010502001");
    bill->SetName("矩形柱");
    bill->SetUnits("10m3");
    bill->SetUnitCoef(10);
    bill->SetSpec("土建");
    bill->SetConcrete("C30");
    bill->SetCalcExpr("150");
    bill->SetNotes("手写");
    bill->SetRemark("备注");
    bill->SetPrintSelect(false);
    bill->SetHasConcrete(false);
    bill->SetMeasureRule("按设计图示尺寸以体积计算");
    bill->GetWorkContent().Add("混凝土制作");
    // This entry contains the separator itself. It is written in quotes, so that reading gives two
    // entries again and not three.
    bill->GetWorkContent().Add("浇筑, 振捣");
    bill->SetCalcType("单价");
    bill->SetStatValue("1\\5\\9", "C30", 2.5);
    auto* quota = kvld::NewObject<TCaQuota>();
    quota->SetOwner(bill);
    quota->SetCode("A4-16");
    quota->SetLibName("土建库");
    bill->Add(quota);

    const std::string xml = kvld::test::Written(*bill);
    // A result of 0 from rfind with position 0 means that the text begins with the expected part;
    // what follows it is left open here.
    EXPECT_EQ(xml.rfind(R"(<SI CN="TCaListing" UN="10m3" UNCF="10" SUB="001" MR="按设计图示尺寸以体积计算" )"
                        R"(WC="混凝土制作,&quot;浇筑, 振捣&quot;" ID=")" + bill->GetID() + R"(" CD="010502001" NM="矩形柱" )"
                        R"(SP="土建" CR="C30" DS="0" JZITEM="" NT="手写" RM="备注" PS="F" HC="F" CST="1" CT="单价">)"
                        R"(<EXPR EX="150")",
                        0),
              0u)
        << xml;
    EXPECT_NE(xml.find(R"(<QIO val="1\5\9"/><QTSET>)"), std::string::npos) << xml;
    // The quota keeps its own calculation type, 合价, although its bill item was set to 单价.
    EXPECT_NE(xml.find(R"(CSIP="" LN="土建库" CT="合价">)"), std::string::npos) << xml;

    auto read = kvld::MakeObject<TCaListing>();
    kvld::test::TElementHolder holder(*read, "SI");
    std::string error;
    ASSERT_TRUE(holder.Read(xml, &error)) << error;
    EXPECT_TRUE(read->Equals(bill));
    EXPECT_EQ(read->GetUnitCoef(), 10);
    EXPECT_FALSE(read->GetPrintSelect());
    EXPECT_EQ(read->GetWorkContent().GetCount(), 2);
    EXPECT_EQ(read->GetCalcType(), "单价");
    EXPECT_EQ(read->GetStatCount(), 1);
    ASSERT_EQ(read->GetCount(), 1);
    EXPECT_EQ(read->GetQuota(0)->GetLibName(), "土建库");
    // Comparing the texts adds to Equals: a stored field that Equals passed over would still show
    // up here.
    EXPECT_EQ(kvld::test::Written(*read), xml);
}

TEST(ListingXml, MissingOptionalAttributesTakeTheirDefaults)
{
    kvld::RegisterStatItemClasses();
    auto read = kvld::MakeObject<TCaListing>();
    kvld::test::TElementHolder holder(*read, "SI");
    // The coefficient, sub-code, remark and calculation type are among the attributes left out. PS
    // is given as "true", which has to be understood like the "T" the writer uses.
    ASSERT_TRUE(holder.Read(R"(<SI CN="TCaListing" UN="m" ID="4" CD="1" NM="x" SP="" JZITEM="" NT="n" PS="true">)"
                            R"(<SI CN="TCaQuota" UN="m" ID="5" CD="2" NM="y" SP="" JZITEM=""/></SI>)"));
    EXPECT_EQ(read->GetUnitCoef(), 1);
    EXPECT_EQ(read->GetCaStatType(), cstSum);
    EXPECT_EQ(read->GetNotes(), ""); // a summing item shows no note
    // The note is hidden, not lost: the stored text is still there.
    EXPECT_EQ(read->GetStoredNotes(), "n");
    EXPECT_TRUE(read->GetPrintSelect());
    EXPECT_EQ(read->GetCalcType(), "合价");
    ASSERT_EQ(read->GetCount(), 1);
    // A missing LN reads as empty, not as the library name that a newly made quota carries.
    EXPECT_EQ(read->GetQuota(0)->GetLibName(), "");
    EXPECT_EQ(read->GetQuota(0)->GetCalcType(), "合价");
    auto missing = kvld::MakeObject<TCaListing>();
    kvld::test::TElementHolder missingHolder(*missing, "SI");
    std::string error;
    // UN has no default. Without it the reading fails and the error text names the attribute.
    EXPECT_FALSE(missingHolder.Read(R"(<SI CN="TCaListing" ID="4" CD="1" NM="x" SP="" JZITEM=""/>)", &error));
    EXPECT_NE(error.find("UN"), std::string::npos) << error;
}

} // namespace
