/*
 * Checks the list that holds a project's bill and quota items: numbering and sorting, reading and
 * writing as XML, lookups, filling from a bill database, copying and removal. AddItem and AddCond
 * set the owner first and then hand the object to its list, which keeps it; the references they
 * return are borrowed. Many tests use a list outside a project, where the rules of the 2008
 * standard apply. The fixture QDDEItemXml replaces the global notifier, so that warnings given
 * while reading can be counted.
 */
#include "BusiModel/Statistics/unCaQDDEItemList.h"

#include "BusiModel/Params/unCaBaseAtlas.h"
#include "BusiModel/Statistics/unCaInputParamCondList.h"
#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "Library/DataView/unPlainDataView.h"
#include "Library/Database/FbTestDatabase.h"
#include "Library/Rules/unOption.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/BillLibrary.h"
#include "support/ElementHolder.h"
#include "support/ErrorText.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using kvld::test::ErrorText;

namespace {

// Makes an item of the wanted class and hands it to the list. EXPECT is used because a fatal gtest
// assertion cannot stand in a function that returns a value.
template <class Item> Item& AddItem(TCaQDDEItemList& list, const char* code, const char* subCode = "")
{
    auto item = kvld::MakeObject<Item>();
    item->SetOwner(&list);
    item->SetCode(code);
    // The branch is decided at compile time, so the call to SetSubCode is not compiled for quota
    // items.
    if constexpr (std::is_same_v<Item, TCaListing>)
        item->SetSubCode(subCode);
    EXPECT_GE(list.Add(item.get()), 0);
    return *item.release();
}

// The condition gets its owner before it is added, and release then leaves it to the list.
TCaInputParamCond* AddCond(TCaInputParamCondList& Conds, const char* Name, const char* Value)
{
    auto cond = kvld::MakeObject<TCaInputParamCond>();
    cond->SetName(Name);
    cond->SetValue(Value);
    cond->SetOwner(&Conds);
    Conds.Add(cond.get());
    return cond.release();
}

// Lists code and sub-code of the bill items in list order. Quota items are passed over, so
// positions here can differ from those in the list.
std::vector<std::string> SubCodes(const TCaQDDEItemList& list)
{
    std::vector<std::string> codes;
    for (int i = 0; i < list.GetCount(); ++i)
        if (auto* listing = dynamic_cast<TCaListing*>(list.GetItem(i)))
            codes.push_back(listing->GetCode() + "/" + listing->GetSubCode());
    return codes;
}

TEST(QDDEItemList, BillItemsOfOneCodeAreNumberedInTurn)
{
    auto list = kvld::MakeObject<TCaQDDEItemList>();
    for (int i = 0; i < 3; ++i)
        AddItem<TCaListing>(*list, "010502001");
    // The items were added with empty sub-code text and equal codes, so their order of insertion
    // decides the numbers.
    list->SortAndRegenerateSubCodes();
    EXPECT_EQ(SubCodes(*list),
              (std::vector<std::string>{"010502001/001", "010502001/002", "010502001/003"}));
}

TEST(QDDEItemList, SortedBySubCodeAndQuotaItemsAreLeftUnnumbered)
{
    auto list = kvld::MakeObject<TCaQDDEItemList>();
    TCaListing& late = AddItem<TCaListing>(*list, "010502001", "003");
    AddItem<TCaQuota>(*list, "A4-1");
    TCaListing& early = AddItem<TCaListing>(*list, "010502001", "001");
    AddItem<TCaListing>(*list, "010501001", "007");
    list->SortAndRegenerateSubCodes(); // quota items used to end this with a class-cast error
    // The order is now 010501001, early, late and the quota item last. Numbers start again for
    // each code: 007 becomes 001, early keeps 001, and late goes from 003 to 002 because the gap
    // is closed.
    EXPECT_EQ(list->GetItem(1), &early);
    EXPECT_EQ(list->GetItem(2), &late);
    EXPECT_EQ(SubCodes(*list),
              (std::vector<std::string>{"010501001/001", "010502001/001", "010502001/002"}));
    // The quota item has moved from index 1 to 3, and its code is found without regard to case.
    EXPECT_EQ(list->IndexOfCode("a4-1"), 3);
    EXPECT_EQ(list->IndexOfCode("x"), -1);
}

TEST(QDDEItemList, OnlyBillAndQuotaItemsAreTaken)
{
    auto list = kvld::MakeObject<TCaQDDEItemList>();
    auto item = kvld::MakeObject<TCaStatItem>();
    EXPECT_EQ(list->Add(item.get()), -1);
    EXPECT_EQ(list->Add(nullptr), -1);
    // Insert returns nothing, so the refusal shows in the count alone. The index lies beyond the
    // empty list as well.
    list->Insert(5, item.get());
    EXPECT_EQ(list->GetCount(), 0);
}

TEST(QDDEItemList, ABillItemOwnsItsCharacteristicsAndValueSet)
{
    auto list = kvld::MakeObject<TCaQDDEItemList>();
    TCaListing& listing = AddItem<TCaListing>(*list, "010502001");
    TCaCharactorList& characters = listing.GetCharactorList();
    characters.AddCharactor("砼强度等级")->SetContent("C30");
    // This characteristic gets no content. It is left out of the text and takes no number, so the
    // third one appears as number 2.
    characters.AddCharactor("砼拌合料要求");
    characters.AddCharactor("截面尺寸")->SetContent("400*400");
    EXPECT_EQ(characters.GetNumberedTextSlashed(), "1.砼强度等级:C30//2.截面尺寸:400*400");
    EXPECT_EQ(characters.GetOwner(), &listing);
    EXPECT_EQ(listing.GetQtySet().GetOwner(), &listing);
}

} // namespace

namespace {

// Fixture for tests that read XML or watch the messages given on the way. The notifier is shared
// by the whole process, so SetUp keeps the previous one and TearDown puts it back; otherwise later
// code would call into a destroyed fixture.
class QDDEItemXml : public testing::Test {
protected:
    void SetUp() override
    {
        kvld::RegisterStatItemClasses();
        FPrevious = kvld::SetNotifier(&FNotifier);
    }
    void TearDown() override { kvld::SetNotifier(FPrevious); }

    // Reads a list from its XML text. A failed reading marks the test as failed but still returns
    // the list, so callers check the count before they use an item.
    static std::unique_ptr<TCaQDDEItemList> Read(const std::string& Xml)
    {
        auto list = kvld::MakeObject<TCaQDDEItemList>();
        kvld::test::TElementHolder holder(*list, "QDDELIST");
        std::string error;
        EXPECT_TRUE(holder.Read(Xml, &error)) << error;
        return list;
    }

    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FPrevious = nullptr;
};

} // namespace

TEST_F(QDDEItemXml, BillAndQuotaItemsRoundTripAsSIElements)
{
    auto list = kvld::MakeObject<TCaQDDEItemList>();
    list->SetIDValue(5);
    // The orders are written as one attribute, joined by a comma.
    list->SetSpecOrders({"土建", "安装"});
    TCaListing& column = AddItem<TCaListing>(*list, "010502001", "001");
    // Fixed IDs let the expected XML be written out as a literal.
    column.SetIDValue(7);
    column.SetName("矩形柱 <C30>");
    column.SetUnits("m3");
    column.SetDataSrc(dsSysDB);
    column.GetCharactorList().AddCharactor("砼强度等级")->SetContent("C30");
    AddCond(column.GetInputParamConds(), "构件名称", "KZ1");
    auto priced = kvld::MakeObject<TCaQuota>();
    priced->SetOwner(&column);
    priced->SetCode("A4-16");
    ASSERT_EQ(column.Add(priced.get()), 0);
    // The bill item holds the quota since the Add above, so the unique pointer gives it up here
    // while the ID is set.
    priced.release()->SetIDValue(9);
    TCaQuota& quota = AddItem<TCaQuota>(*list, "A4-1");
    quota.SetIDValue(8);
    const std::string xml = kvld::test::Written(*list);
    // Position 0 makes this a test of the beginning of the text. The quote marks around the name
    // and the escaped angle brackets are part of what is fixed.
    EXPECT_EQ(xml.rfind(R"(<QDDELIST ID="5" SO="土建,安装"><SI CN="TCaListing" UN="m3" UNCF="1" SUB="001" MR="" WC="" )"
                        R"(ID="7" CD="010502001" NM="矩形柱 &lt;C30&gt;" SP="" CR="" DS="1" JZITEM="" NT="" RM="" )"
                        R"(PS="T" HC="T" CST="0" CT="合价"><EXPR)",
                        0),
              0u)
        << xml;
    // A quota item has no SUB, MR or WC, but it does carry CSIP and LN, the latter filled although
    // no library name was set.
    EXPECT_NE(xml.find(R"(<SI CN="TCaQuota" UN="" UNCF="1" ID="8" CD="A4-1" NM="" SP="" CR="" DS="0" JZITEM="" )"
                       R"(NT="" RM="" PS="T" HC="T" CST="0" CSIP="" LN="闽土建2005" CT="合价"><EXPR)"),
              std::string::npos)
        << xml;

    auto read = Read(xml);
    ASSERT_EQ(read->GetCount(), 2);
    auto* listing = dynamic_cast<TCaListing*>(read->GetItem(0));
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->GetOwner(), read.get());
    EXPECT_EQ(listing->GetSubCode(), "001");
    EXPECT_EQ(listing->GetUnits(), "m3");
    EXPECT_EQ(listing->GetDataSrc(), dsSysDB);
    EXPECT_EQ(listing->GetCharactorList().GetNumberedTextSlashed(), "1.砼强度等级:C30");
    ASSERT_EQ(listing->GetInputParamConds().GetCount(), 1);
    EXPECT_EQ(listing->GetInputParamConds().GetCond(0)->GetValue(), "KZ1");
    // This fixes the order inside a bill item: the characteristics end, the conditions follow,
    // then come the quota children.
    EXPECT_NE(xml.find(R"(</CHARACTORLIST><IPCL><IPC NM="构件名称" Value="KZ1" Units="" SF="F" BC="F"/></IPCL>)"
                       R"(<SI CN="TCaQuota" UN="" UNCF="1" ID="9" CD="A4-16")"),
              std::string::npos)
        << xml;
    ASSERT_EQ(listing->GetCount(), 1);
    EXPECT_EQ(listing->GetQuota(0)->GetCode(), "A4-16");
    EXPECT_EQ(listing->GetQuota(0)->GetOwner(), listing);
    EXPECT_TRUE(read->GetItem(1)->Is<TCaQuota>());
    EXPECT_TRUE(read->Equals(list.get()));
    // Equal text after reading and writing again covers the IDs too, which the second pass must
    // keep and not assign anew.
    EXPECT_EQ(kvld::test::Written(*read), xml);
    EXPECT_TRUE(FNotifier.FMessages.empty());
}

TEST_F(QDDEItemXml, AnEntryThatIsNoBillOrQuotaItemIsSkippedWithAWarning)
{
    // Such an entry used to end the reading of the whole project file.
    kvld::RegisterAtlasClasses();
    auto list = Read(R"(<QDDELIST ID="5" SO="">)"
                     R"(<SI CN="TCaAtlasParam" ID="1" CD="x" NM="" UN="" SP="" JZITEM=""><QTSET/><SI CN="TCaQuota" ID="2" CD="y" NM="" UN="" SP="" JZITEM=""/></SI>)"
                     R"(<SI CN="TCaNoSuchItem" ID="3" CD="z" NM="" UN="" SP="" JZITEM=""/>)"
                     R"(<SI CN="TCaListing" ID="4" CD="010502001" NM="矩形柱" UN="" SP="" JZITEM=""><EXPR/>)"
                     R"(<SI CN="TCaListing" ID="5" CD="x" NM="" UN="" SP="" JZITEM=""><QTSET/><SI CN="TCaQuota" ID="6" CD="q" NM="" UN="" SP="" JZITEM=""/></SI>)"
                     R"(<SI CN="TCaQuota" ID="7" CD="A4-1" NM="" UN="" SP="" JZITEM=""/></SI></QDDELIST>)");
    // The quotas inside the entries passed over must not surface here: neither the one with ID 2
    // in this list nor the one with ID 6 in the bill item.
    ASSERT_EQ(list->GetCount(), 1);
    // Below a bill item only quota items are taken; another item is passed over
    // with its content.
    auto* bill = dynamic_cast<TCaListing*>(list->GetItem(0));
    ASSERT_EQ(bill->GetCount(), 1);
    EXPECT_EQ(bill->GetQuota(0)->GetCode(), "A4-1");
    EXPECT_EQ(dynamic_cast<TCaListing*>(list->GetItem(0))->GetID(), "4");
    // Three entries are passed over, yet two messages are expected. The first one belongs to the
    // first entry.
    ASSERT_EQ(FNotifier.FMessages.size(), 2u);
    EXPECT_EQ(FNotifier.FMessages[0].FKind, kvld::TMessageKind::Warning);
    EXPECT_EQ(FNotifier.FMessages[0].FText, "清单定额列表中有一项不是清单或定额（类名\"TCaAtlasParam\"），已跳过。");
}

TEST(QDDEItemList, UniqueListingsAreBillItemsOfTheOptionsCodes)
{
    auto list = kvld::MakeObject<TCaQDDEItemList>();
    // The quota item has the code that is looked up and stands before the bill item, so the lookup
    // has to pass over it.
    AddItem<TCaQuota>(*list, "011701001");
    TCaListing& scaffold = AddItem<TCaListing>(*list, "011701001");
    TCaListing& column = AddItem<TCaListing>(*list, "010502001");
    // Without the option no bill code is unique.
    EXPECT_EQ(list->FindProjectUniqueListing("010502001"), nullptr);
    TOptionList* options = GetGlobalOptionList();
    ASSERT_TRUE(options);
    // The option list is global and outlives the test. The option is made anew here and deleted at
    // the end, so that codes added here do not reach other tests.
    options->DeleteOption("工程唯一性清单"); // start-up made it empty
    TOption* unique = options->AddOption("工程唯一性清单");
    ASSERT_TRUE(unique);
    unique->AddItem("011701001", "综合脚手架");
    // A quota item of the code used to end the lookup with a class-cast error.
    EXPECT_EQ(list->FindProjectUniqueListing("011701001"), &scaffold);
    // A bill item of a code the option does not hold is no unique listing.
    EXPECT_EQ(list->FindProjectUniqueListing("010502001"), nullptr);
    // The same lookup succeeds once the option holds the code, so the option is consulted at the
    // time of the call.
    unique->AddItem("010502001", "矩形柱");
    EXPECT_EQ(list->FindProjectUniqueListing("010502001"), &column);
    options->DeleteOption("工程唯一性清单");
}

TEST(QDDEItemList, BillItemsComeFromTheBillDatabaseOfTheProjectsLibrary)
{
    // Sets up a small bill database and keeps it until the test ends. The doubled quote is SQL's
    // way to write one quote, so the second code is 0105'X. The rows cover the edge cases checked
    // below: a characteristic with two contents and one with none, a work content that is NULL,
    // and a code with two measure rules.
    const kvld::test::TBillLibrary library(R"(
        CREATE TABLE "Listing" ("No" VARCHAR(20), "Name" VARCHAR(100), "Unit" VARCHAR(20));
        INSERT INTO "Listing" VALUES ('010502001', '矩形柱', 'm3');
        INSERT INTO "Listing" VALUES ('0105''X', '带撇号的项', 'm2');
        CREATE TABLE "Character" ("Code" VARCHAR(10), "Name" VARCHAR(50));
        CREATE TABLE "CharacterContent" ("Code" VARCHAR(10), "CharContent" VARCHAR(50));
        CREATE TABLE "ListCharacter" ("No" VARCHAR(20), "Code" VARCHAR(10));
        INSERT INTO "Character" VALUES ('1', '砼强度等级');
        INSERT INTO "Character" VALUES ('2', '截面尺寸');
        INSERT INTO "CharacterContent" VALUES ('1', 'C25');
        INSERT INTO "CharacterContent" VALUES ('1', 'C30');
        INSERT INTO "ListCharacter" VALUES ('010502001', '1');
        INSERT INTO "ListCharacter" VALUES ('010502001', '2');
        CREATE TABLE "ListWork" ("No" VARCHAR(20), "SNO" INTEGER, "Code" VARCHAR(10));
        CREATE TABLE "WorkContent" ("Code" VARCHAR(10), "Name" VARCHAR(100));
        INSERT INTO "ListWork" VALUES ('010502001', 1, 'W1');
        INSERT INTO "ListWork" VALUES ('010502001', 2, 'W2');
        INSERT INTO "ListWork" VALUES ('010502001', 3, 'W3');
        INSERT INTO "WorkContent" VALUES ('W1', '混凝土制作、运输');
        INSERT INTO "WorkContent" VALUES ('W2', '浇筑、振捣、养护');
        INSERT INTO "WorkContent" VALUES ('W3', NULL);
        CREATE TABLE "ListMeasureRule" ("ListNo" VARCHAR(20), "MeasureRuleCode" VARCHAR(10));
        CREATE TABLE "MeasureRule" ("Code" VARCHAR(10), "Name" VARCHAR(100));
        INSERT INTO "ListMeasureRule" VALUES ('010502001', 'R1');
        INSERT INTO "ListMeasureRule" VALUES ('0105''X', 'R1');
        INSERT INTO "ListMeasureRule" VALUES ('0105''X', 'R2');
        INSERT INTO "MeasureRule" VALUES ('R1', '按设计图示尺寸以体积计算');
        INSERT INTO "MeasureRule" VALUES ('R2', '按设计图示尺寸以面积计算');)");
    // A constructor cannot hand back a failed assertion, so the test asks here and stops if the
    // database was not set up.
    ASSERT_FALSE(HasFatalFailure());

    auto project = kvld::MakeObject<TCaProject>();
    TCaQDDEItemList& list = *project->GetQDDEItemList();
    project->SetQDLibName("LIB");
    TCaListing* column = list.AddListingFromSystemDB("010502001");
    // The code is bound as a parameter: a quote in it is only part of the code.
    TCaListing* quoted = list.AddListingFromSystemDB("0105'X");
    // Taken as a whole, this text equals no code in the table. The list then makes a supplementary
    // item that keeps the text as its code and gets a standard name and unit.
    TCaListing* supplement = list.AddListingFromSystemDB("010502001' OR '1'='1");
    for (const char* name : {"NOLIB", "..", "../LIB"}) {
        project->SetQDLibName(name);
        // None of these names leads to a library, so no item is made, not even a supplementary
        // one. The count of 3 below confirms that the list did not grow.
        EXPECT_EQ(list.AddListingFromSystemDB("010502001"), nullptr) << name;
    }

    ASSERT_TRUE(column && quoted && supplement);
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(column->GetOwner(), &list);
    EXPECT_EQ(column->GetName(), "矩形柱");
    EXPECT_EQ(column->GetUnits(), "m3");
    EXPECT_EQ(column->GetDataSrc(), dsSysDB);
    TCaCharactorList& characters = column->GetCharactorList();
    ASSERT_EQ(characters.GetCount(), 2);
    EXPECT_EQ(characters.GetCharactor(0)->GetName(), "砼强度等级");
    // Both content rows of the characteristic are offered as choices.
    EXPECT_EQ(characters.GetCharactor(0)->ContentList().GetCommaText(), "C25,C30");
    // A characteristic without content rows is still added, with an empty list of choices.
    EXPECT_EQ(characters.GetCharactor(1)->ContentList().GetCount(), 0);
    // Work contents in row order without the empty one; the one measure rule of the code.
    EXPECT_EQ(column->GetWorkContent().GetCommaText(), "混凝土制作、运输,浇筑、振捣、养护");
    EXPECT_EQ(column->GetMeasureRule(), "按设计图示尺寸以体积计算");
    EXPECT_EQ(quoted->GetName(), "带撇号的项");
    EXPECT_EQ(quoted->GetWorkContent().GetCount(), 0);
    EXPECT_EQ(quoted->GetMeasureRule(), "") << "a code of two measure rules takes none";
    EXPECT_EQ(supplement->GetMeasureRule(), "");
    EXPECT_EQ(supplement->GetCode(), "010502001' OR '1'='1");
    EXPECT_EQ(supplement->GetName(), "补充清单");
    EXPECT_EQ(supplement->GetUnits(), "m");
    EXPECT_EQ(supplement->GetDataSrc(), dsNone);

    // Outside a project no item is made.
    EXPECT_EQ(kvld::MakeObject<TCaQDDEItemList>()->AddListingFromSystemDB("010502001"), nullptr);
}

TEST(QDDEItemList, ItemsForConditionsMatchTheSummarysConditions)
{
    auto list = kvld::MakeObject<TCaQDDEItemList>();
    TCaListing& slabC25 = AddItem<TCaListing>(*list, "010405001");
    AddCond(slabC25.GetInputParamConds(), "砼强度等级", "C25");
    AddCond(slabC25.GetInputParamConds(), "板厚", "100");
    // Its conditions stand in the opposite order to those of the first slab, so a match must not
    // depend on their position.
    TCaListing& slabC30 = AddItem<TCaListing>(*list, "010405001");
    AddCond(slabC30.GetInputParamConds(), "板厚", "120");
    AddCond(slabC30.GetInputParamConds(), "砼强度等级", "C30");
    TCaListing& column = AddItem<TCaListing>(*list, "010502001");
    AddCond(column.GetInputParamConds(), "砼强度等级", "C30");
    AddCond(column.GetInputParamConds(), "截面尺寸", "400*400");

    // A summary's conditions, in another order than the item's.
    TCaInputParamCondList summary;
    AddCond(summary, "截面尺寸", "400*400");
    AddCond(summary, "砼强度等级", "C30");
    AddCond(summary, "板厚", "150");
    TCaInputParamCondList columnConds;
    AddCond(columnConds, "截面尺寸", "400*400");
    AddCond(columnConds, "砼强度等级", "C30");

    // Outside a project the 2008 slab code matches by the concrete grade alone.
    EXPECT_EQ(list->FindItemForConditions("010405001", &summary, nullptr), &slabC30);
    // The slab code needs the summary's conditions; with null there is no grade to compare.
    EXPECT_EQ(list->FindItemForConditions("010405001", nullptr, nullptr), nullptr);
    // For other codes the third argument counts, and it must equal the item's conditions as a
    // whole. The three conditions of the summary therefore fail against the column's two, and null
    // fails even though the second argument would match.
    EXPECT_EQ(list->FindItemForConditions("010502001", &summary, &columnConds), &column);
    EXPECT_EQ(list->FindItemForConditions("010502001", &summary, &summary), nullptr);
    EXPECT_EQ(list->FindItemForConditions("010502001", &columnConds, nullptr), nullptr);
    // Comparing the condition lists sorted both by name.
    EXPECT_EQ(columnConds.GetCond(0)->GetName(), "截面尺寸");
    // The grade was added first to the column and now stands second, so a lookup can change the
    // order of an item's conditions. Indices taken before it no longer hold.
    EXPECT_EQ(column.GetInputParamConds().GetCond(1)->GetName(), "砼强度等级");

    // In a project of the 2013 standard the slab code is another.
    auto project = kvld::MakeObject<TCaProject>();
    // The year is set before the lookups, since it decides which code is treated as the slab code.
    project->GetPrjSurvey()->SetQDYear("2013");
    TCaQDDEItemList& projectList = *project->GetQDDEItemList();
    TCaListing& slab2013 = AddItem<TCaListing>(projectList, "010505001");
    AddCond(slab2013.GetInputParamConds(), "砼强度等级", "C30");
    AddCond(slab2013.GetInputParamConds(), "板厚", "120");
    // Again the grade C30 is enough, although the thicknesses 120 and 150 differ and no third
    // argument is given.
    EXPECT_EQ(projectList.FindItemForConditions("010505001", &summary, nullptr), &slab2013);
    TCaListing& slab2008 = AddItem<TCaListing>(projectList, "010405001");
    AddCond(slab2008.GetInputParamConds(), "砼强度等级", "C30");
    // Under the 2013 standard this is a code like others, so without the third argument nothing is
    // found, even though the grade agrees.
    EXPECT_EQ(projectList.FindItemForConditions("010405001", &summary, nullptr), nullptr);
}

// The library's list view finds the list's own creator through the library's
// creator interface and lists it after the items.
TEST_F(QDDEItemXml, TheLibrarysListViewListsTheCreatorAfterTheItems)
{
    auto list = kvld::MakeObject<TCaQDDEItemList>();
    TCaListing& listing = AddItem<TCaListing>(*list, "010502001", "001");
    TPlainDataView view;
    // Set before DataBind, which builds the rows: one for the bill item and one more for the
    // creator.
    view.ListCreator = true;
    view.SetOwnerObject(list.get());
    ASSERT_EQ(view.DataBind(), 0);
    ASSERT_EQ(view.GetRowCount(), 2);
    EXPECT_EQ(view.GetRowObject(0), &listing);
    EXPECT_EQ(view.GetRowObject(1), list->GetCreator());
}

TEST_F(QDDEItemXml, ItemsLeaveThroughTheirHooksAndCopiesKeepTheirClasses)
{
    auto list = kvld::MakeObject<TCaQDDEItemList>();
    ASSERT_TRUE(list->GetCreator());
    // The creator makes bill items, although the list takes quota items as well.
    EXPECT_EQ(list->GetCreator()->GetItemClass(), &TCaListing::StaticClassInfo());
    EXPECT_EQ(ErrorText<kvld::Exception>([&] { list->SetCreator(nullptr); }), "不支持设置Creator");
    // A known ID makes it possible to recognize the source in the copy's GetCopySrcID.
    list->SetIDValue(12);
    TCaListing& column = AddItem<TCaListing>(*list, "010502001", "001");
    column.SetName("矩形柱");
    column.GetCharactorList().AddCharactor("砼强度等级")->SetContent("C30");
    AddItem<TCaQuota>(*list, "A4-1");

    auto copy = kvld::MakeObject<TCaQDDEItemList>();
    // This item must be gone after Assign; the count of 2 below would otherwise be 3.
    AddItem<TCaListing>(*copy, "old");
    copy->Assign(list.get());
    EXPECT_EQ(copy->GetCopySrcID(), 12u);
    ASSERT_EQ(copy->GetCount(), 2);
    auto* copied = dynamic_cast<TCaListing*>(copy->GetItem(0));
    ASSERT_TRUE(copied);
    // The copied item belongs to the copy while its contents equal the source's, so changing or
    // destroying one list does not involve the items of the other.
    EXPECT_EQ(copied->GetOwner(), copy.get());
    EXPECT_EQ(copied->GetCharactorList().GetNumberedTextSlashed(), "1.砼强度等级:C30");
    EXPECT_TRUE(copied->Equals(&column));
    // The copy keeps the class of each item, so the quota does not turn into a bill item.
    EXPECT_TRUE(copy->GetItem(1)->Is<TCaQuota>());

    // An object outside the model item classes. Both ways of taking an item out refuse it with an
    // exception, unlike Add, which answers a wrong class with -1.
    auto plain = std::make_unique<TCaListingCompareItem>(nullptr, nullptr); // no model item
    EXPECT_EQ(ErrorText<kvld::Exception>([&] { copy->Remove(plain.get()); }),
              "TCaQDDEItemList的子项必须是TCaBaseItem或其派生类!");
    EXPECT_EQ(ErrorText<kvld::Exception>([&] { copy->Extract(plain.get()); }),
              "TCaQDDEItemList的子项必须是TCaBaseItem或其派生类!");
    // Extract hands the item over without destroying it, so the unique pointer becomes its owner.
    std::unique_ptr<TObject> taken(copy->Extract(copied));
    EXPECT_EQ(taken.get(), copied);
    EXPECT_EQ(copy->GetCount(), 1);
    // An item of the right class that is no longer in the list gives -1 and no exception. The item
    // must be left alone here, because taken still owns it.
    EXPECT_EQ(copy->Remove(copied), -1);
}
