/*
 * Checks the bill items: reading one by its code from a Firebird library, finding the library
 * folder, the content of the built database, and XML and assignment of nested items. The
 * GuideDatabase tests create a small database below a temporary library root, so AddByListCode
 * resolves its folders there. The BuiltBillDatabase tests read the database produced by the build
 * instead and check that it holds what the bill functions look up. The XML and assignment tests
 * need no database and compare the saved text of whole trees.
 */
#include "BusiModel/Foundation/unCaGuidItem.h"

#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "Library/Database/FbTestDatabase.h"
#include "Library/Database/unBaseDBFactory.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldStream.h"
#include "support/ErrorText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>

using kvld::test::CreateDatabase;
using kvld::test::ErrorText;

namespace {

// The saved XML serves as a picture of the whole tree, so two trees can be compared as strings.
std::string Saved(TCaPersistentBaseItem& Item)
{
    kvld::TMemoryStream stream;
    Item.SaveToStream(&stream);
    return stream.Text();
}

// A guide item with the given fields and children.
TCaGuidItem* AddItem(TCaDefaultBaseItemList& Owner, std::string_view Code, std::string_view Name,
                     std::string_view Spec = {})
{
    auto* item = kvld::NewObject<TCaGuidItem>();
    item->SetOwner(&Owner);
    Owner.Add(item);
    item->SetListCode(Code);
    item->SetName(Name);
    item->SetUnits("m3");
    // Derived from the code, so that the expected XML differs between SCODE and LCODE and a mix-up
    // of the two would be seen.
    item->SetSumCode("S" + std::string(Code));
    item->SetSpec(Spec);
    return item;
}

// The bill library of a test: <root>/清单定额库/清单库/LIB/清单数据库.FDB with a few
// items, one with an apostrophe in its code and one code held twice.
class GuideDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The recorder takes the place of the message boxes. It is a member of the fixture, so
        // TearDown has to put the previous notifier back before the recorder is destroyed.
        FPrevious = kvld::SetNotifier(&FNotifier);
        FPreviousRoot = kvld::LibraryRootFolder();
        kvld::SetLibraryRootFolder(Folder.Path());
        const auto folder = Folder.Path() / "清单定额库" / "清单库" / "LIB";
        std::filesystem::create_directories(folder);
        File = (folder / "清单数据库.FDB").string();
        // An assertion that fails inside CreateDatabase only leaves that function; the macro makes
        // SetUp stop as well. The doubled apostrophe is SQL's way of writing one, so the stored
        // code is 0105'A.
        ASSERT_NO_FATAL_FAILURE(CreateDatabase(File, R"(
            CREATE TABLE "Listing" ("No" VARCHAR(20), "Name" VARCHAR(100), "Unit" VARCHAR(20));
            INSERT INTO "Listing" VALUES ('010101001', '平整场地', 'm2');
            INSERT INTO "Listing" VALUES ('0105''A', '带撇号的项', 'm3');
            INSERT INTO "Listing" VALUES ('010502001', '矩形柱', 'm3');
            INSERT INTO "Listing" VALUES ('010502001', '矩形柱（重复）', 'm3');)"));
    }
    void TearDown() override
    {
        kvld::SetLibraryRootFolder(FPreviousRoot);
        kvld::SetNotifier(FPrevious);
    }

    kvld::TRecordingNotifier FNotifier;
    kvld::test::TFbTestFolder Folder;
    std::string File;

private:
    kvld::INotifier* FPrevious = nullptr;
    std::filesystem::path FPreviousRoot;
};

} // namespace

TEST_F(GuideDatabase, LoadsOneRecordByItsCodeAndOnlyThat)
{
    struct TCase {
        const char* FCode;
        bool FFound;
        const char* FListCode;
        const char* FName;
        const char* FUnits;
        // The item's Code after the call, which is not the same as its ListCode. LoadFromDatabase
        // returns false both for no record and for two; only Code tells them apart, as it takes
        // the searched code in the first case and stays "old" in the second.
        const char* FItemCode;
    };
    const TCase cases[] = {
        {"010101001", true, "010101001", "平整场地", "m2", "old"},
        {"0105'A", true, "0105'A", "带撇号的项", "m3", "old"},
        // Not found: the code becomes the item's Code, nothing else changes.
        {"019999999", false, "keep", "keep", "keep", "019999999"},
        // The code is a bound value, never part of the statement.
        {"x' or '1'='1", false, "keep", "keep", "keep", "x' or '1'='1"},
        // Two records: nothing changes.
        {"010502001", false, "keep", "keep", "keep", "old"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.FCode);
        // A new item for each case, filled with "keep" and "old", so that any field written
        // without need is noticed.
        auto item = kvld::MakeObject<TCaGuidItem>();
        item->SetListCode("keep");
        item->SetName("keep");
        item->SetUnits("keep");
        item->SetCode("old");
        EXPECT_EQ(item->LoadFromDatabase(File, c.FCode), c.FFound);
        EXPECT_EQ(item->GetListCode(), c.FListCode);
        EXPECT_EQ(item->GetName(), c.FName);
        EXPECT_EQ(item->GetUnits(), c.FUnits);
        EXPECT_EQ(item->GetCode(), c.FItemCode);
    }
    // Finding no record, or more than one, is an ordinary result and shows no message.
    EXPECT_TRUE(FNotifier.FMessages.empty());
}

TEST_F(GuideDatabase, FailuresRaiseTheSystemMessages)
{
    // The three failures come at successive stages: the file cannot be opened, the query fails for
    // want of the table, and the record is read but lacks the "Unit" column.
    const auto noTable = (Folder.Path() / "none.FDB").string();
    const auto noUnit = (Folder.Path() / "nounit.FDB").string();
    ASSERT_NO_FATAL_FAILURE(CreateDatabase(noTable, "CREATE TABLE X (A INTEGER);"));
    ASSERT_NO_FATAL_FAILURE(CreateDatabase(noUnit, R"(
        CREATE TABLE "Listing" ("No" VARCHAR(20), "Name" VARCHAR(100));
        INSERT INTO "Listing" VALUES ('1', 'a');)"));
    auto item = kvld::MakeObject<TCaGuidItem>();
    // Returns a callable for ErrorText to run later. The file name is captured by value because
    // the parameter is a reference that does not outlast this call.
    const auto load = [&](const std::string& File) { return [&, File] { item->LoadFromDatabase(File, "1"); }; };
    EXPECT_EQ(ErrorText<kvld::Exception>(load((Folder.Path() / "missing.FDB").string())), "无法打开系统数据库。");
    EXPECT_EQ(ErrorText<kvld::Exception>(load(noTable)), "无法查询系统数据库。");
    EXPECT_EQ(ErrorText<kvld::Exception>(load(noUnit)), "读取数据库属性错误。");
    // The database layer showed its own box for the two database failures.
    EXPECT_EQ(FNotifier.FMessages.size(), 2u);
}

TEST_F(GuideDatabase, AddByListCodeOpensTheLibraryFolderBelowTheRoot)
{
    TCaGuidItemList list;
    // An empty code adds no item at all, unlike a code that is not found.
    EXPECT_EQ(list.AddByListCode("", "LIB"), nullptr);
    EXPECT_EQ(list.GetCount(), 0);

    TCaGuidItem* item = list.AddByListCode("0105'A", "LIB");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->GetOwner(), &list);
    EXPECT_EQ(item->GetName(), "带撇号的项");
    // An unknown code still yields an item in the list; it just carries the code it was searched
    // by.
    EXPECT_EQ(list.AddByListCode("019999999", "LIB")->GetCode(), "019999999");
    // The search distinguishes case, so "0105'a" does not find the item.
    EXPECT_EQ(list.IndexOfListCode("0105'A"), 0);
    EXPECT_EQ(list.IndexOfListCode("0105'a"), -1);

    // A folder that is no plain folder name, or a missing library, fails to
    // open; the new item stays in the list.
    for (const char* folder : {"..", "../LIB", "x/../../LIB", "a\\b", "NOLIB"}) {
        SCOPED_TRACE(folder);
        const int before = list.GetCount();
        EXPECT_EQ(ErrorText<kvld::Exception>([&] { list.AddByListCode("010101001", folder); }),
                  "无法打开系统数据库。");
        // The item is added before the database is opened, so the exception leaves it behind. A
        // caller that catches the error has one more item than before.
        EXPECT_EQ(list.GetCount(), before + 1);
    }
}

// A project keeps its bill library by the CODE of the library's "Default.INI"
// (GBK), which need not be the folder's name.
TEST_F(GuideDatabase, ALibraryIsFoundByItsCodeElseByItsFolderName)
{
    const auto root = Folder.Path() / "清单定额库" / "清单库";
    // Written in binary mode so that the GBK bytes and the "\r\n" reach the file exactly as given.
    const auto writeIni = [&](const char* LibFolder, const std::string& Bytes) {
        std::filesystem::create_directories(root / LibFolder);
        std::ofstream(root / LibFolder / "Default.INI", std::ios::binary) << Bytes;
    };
    // "2013清单库" in GBK.
    const std::string gbkCode = "2013\xc7\xe5\xb5\xa5\xbf\xe2";
    // The blanks around "=" belong to the case: the code has to be recognised without them.
    writeIni("LIB", "[Default]\r\nCODE = " + gbkCode + "\r\n");
    // A decoy: the CODE here equals the folder name of the other library but stands in the wrong
    // section. If it were accepted, "LIB" would lead to OTHER.
    writeIni("OTHER", "[Other]\r\nCODE=LIB\r\n[Default]\r\nNAME=x\r\n");

    struct TCase {
        const char* FName;
        // Empty when the name is refused as a folder name. A folder that does not exist still gets
        // a path, as "NOLIB" shows, and the failure comes only on opening the database.
        std::optional<std::filesystem::path> FFolder;
    };
    const TCase cases[] = {
        {"2013清单库", root / "LIB"},
        // A CODE outside "[Default]" names nothing; the folder of that name is taken.
        {"LIB", root / "LIB"},
        {"OTHER", root / "OTHER"},
        {"NOLIB", root / "NOLIB"},
        {"..", std::nullopt},
        {"a/b", std::nullopt},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.FName);
        EXPECT_EQ(kvld::BillLibraryFolder(c.FName), c.FFolder);
    }
    EXPECT_EQ(kvld::BillDatabaseFile("2013清单库"), root / "LIB" / "清单数据库.FDB");

    TCaGuidItemList list;
    // The same resolution applies when an item is added: the library is named by its CODE while
    // the file lies in the folder LIB.
    TCaGuidItem* item = list.AddByListCode("010101001", "2013清单库");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->GetName(), "平整场地");
}

TEST(BuiltBillDatabase, HoldsTheBillItemsOfTheStandard)
{
    const auto previous = kvld::LibraryRootFolder();
    kvld::SetLibraryRootFolder(KVLD_BUILD_RESOURCES);
    TCaGuidItemList list;
    TCaGuidItem* rebar = list.AddByListCode("010515001", KVLD_BILL_LIBRARY_FOLDER);
    TCaGuidItem* column = list.AddByListCode("010502001", KVLD_BILL_LIBRARY_FOLDER);
    // Put back before the first assertion, because a failed ASSERT leaves the test at once and the
    // changed root would carry over into later tests.
    kvld::SetLibraryRootFolder(previous);
    ASSERT_TRUE(rebar && column);
    EXPECT_EQ(rebar->GetName(), "现浇构件钢筋");
    EXPECT_EQ(rebar->GetUnits(), "t");
    EXPECT_EQ(column->GetName(), "矩形柱");
    EXPECT_EQ(column->GetUnits(), "m3");
}

// The bill searches list the catalogue as a tree and filter by an item's
// catalogue code and name initials; the bill exchange files each item under its
// chapter, which must be in the catalogue or the item is left out.
TEST(BuiltBillDatabase, FilesEveryItemUnderACatalogueEntryWithItsInitials)
{
    const auto file = std::filesystem::path(KVLD_BUILD_RESOURCES) / "清单定额库" / "清单库" /
                      KVLD_BILL_LIBRARY_FOLDER / "清单数据库.FDB";
    TBaseDB* db = TUniDACFactory::GetInstance().GetDB(file.string());
    ASSERT_TRUE(db);
    const auto items = db->Query(R"(select "No", "Name", "Spell", "LTCode" from "Listing")");
    ASSERT_TRUE(items);
    // Keeps the loop below from passing merely because the table is empty or nearly so.
    ASSERT_GT(items->RecordCount(), 50);
    // Gives the name only if exactly one entry has the code, so a missing entry and a doubled one
    // both end up as the empty string that the checks reject.
    const auto catalogueName = [&](const std::string& Code) {
        const auto rows = db->Query(R"(select "Name" from "ListType" where "Code" = ?)", {kvld::TVariant(Code)});
        return rows && rows->RecordCount() == 1 ? rows->FieldByName("Name").AsString() : std::string();
    };
    for (; !items->Eof(); items->Next()) {
        const std::string no = items->FieldByName("No").AsString();
        SCOPED_TRACE(no);
        // The catalogue codes are prefixes of the item code: 010101003 belongs to the entry
        // 010101, within the chapter 0101. Both must exist for the item to be filed.
        EXPECT_EQ(items->FieldByName("LTCode").AsString(), no.substr(0, 6));
        EXPECT_FALSE(catalogueName(no.substr(0, 6)).empty());
        EXPECT_FALSE(catalogueName(no.substr(0, 4)).empty());
        EXPECT_FALSE(items->FieldByName("Spell").AsString().empty());
    }
    EXPECT_EQ(catalogueName("01"), "房屋建筑与装饰工程");
    EXPECT_EQ(catalogueName("0105"), "混凝土及钢筋混凝土工程");
    const auto spell = db->Query(R"(select "Spell" from "Listing" where "No" = ?)", {kvld::TVariant(std::string("010101003"))});
    ASSERT_TRUE(spell && spell->RecordCount() == 1);
    // One capital letter for each of the five characters, the first of its pinyin.
    EXPECT_EQ(spell->FieldByName("Spell").AsString(), "WGCTF");   // 挖沟槽土方
}

// A bill item read from the library looks up its work contents,
// characteristics and measurement rule by its code: the tables are there.
TEST(BuiltBillDatabase, HoldsTheTablesABillItemsParticularsComeFrom)
{
    const auto file = std::filesystem::path(KVLD_BUILD_RESOURCES) / "清单定额库" / "清单库" /
                      KVLD_BILL_LIBRARY_FOLDER / "清单数据库.FDB";
    TBaseDB* db = TUniDACFactory::GetInstance().GetDB(file.string());
    ASSERT_TRUE(db);
    // The columns are named one by one, so a query fails if a column is missing and not only if
    // the table is. The content is not looked at; a table without rows would pass.
    for (const char* sql : {R"(select "No", "SNO", "Code" from "ListWork")", R"(select "Code", "Name" from "WorkContent")",
                            R"(select "Code", "Name" from "Character")", R"(select "Code", "CharContent" from "CharacterContent")",
                            R"(select "No", "Code" from "ListCharacter")", R"(select "ListNo", "MeasureRuleCode" from "ListMeasureRule")",
                            R"(select "Code", "Name" from "MeasureRule")"}) {
        SCOPED_TRACE(sql);
        EXPECT_TRUE(db->Query(sql));
    }
}

TEST(GuideItemXml, WritesNestedItemsAndReadsThemBack)
{
    TCaGuidItemList list;
    // The angle brackets in the name force escaping on the way out and decoding on the way back.
    TCaGuidItem* wall = AddItem(list, "010504001", "直形墙 <C30>", "土建");
    AddItem(*wall, "010515001", "现浇构件钢筋");
    AddItem(list, "010501001", "垫层");
    const std::string xml = Saved(list);
    // Pins the exact text: the order of the attributes, empty ones written out, the blank after
    // GILST, and an end tag even for an item without children.
    EXPECT_EQ(xml,
              "<GILST >"
              R"(<GI LCODE="010504001" NM="直形墙 &lt;C30&gt;" Units="m3" SCODE="S010504001" DBV="" Spec="土建">)"
              R"(<GI LCODE="010515001" NM="现浇构件钢筋" Units="m3" SCODE="S010515001" DBV="" Spec=""></GI>)"
              "</GI>"
              R"(<GI LCODE="010501001" NM="垫层" Units="m3" SCODE="S010501001" DBV="" Spec=""></GI>)"
              "</GILST>");

    TCaGuidItemList read;
    std::string error;
    ASSERT_TRUE(kvld::ParseXmlBuffer(xml, &read, &error)) << error;
    // Saving again what was read must give the same text, which also covers the nested item and
    // the unescaped name.
    EXPECT_EQ(Saved(read), xml);
    ASSERT_EQ(read.GetCount(), 2);
    EXPECT_EQ(read.GetGuidItem(0)->GetItem(0)->ClassName(), std::string("TCaGuidItem"));
    EXPECT_EQ(read.GetGuidItem(0)->GetSpec(), "土建");
}

TEST(GuideItemXml, SpecIsOptionalEveryOtherAttributeRequired)
{
    TCaGuidItemList list;
    std::string error;
    // An item closed with "/>" is accepted on reading, although saving never produces that form
    // here.
    ASSERT_TRUE(kvld::ParseXmlBuffer(R"(<GILST><GI LCODE="1" NM="a" Units="m" SCODE="s" DBV="2013"/></GILST>)",
                                     &list, &error))
        << error;
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetGuidItem(0)->GetDBVer(), "2013");
    EXPECT_EQ(list.GetGuidItem(0)->GetSpec(), "");

    for (const char* missing : {"LCODE", "NM", "Units", "SCODE", "DBV"}) {
        SCOPED_TRACE(missing);
        std::string attrs;
        // Builds an item with all required attributes but one, so that the error can only be about
        // the one left out.
        for (const char* name : {"LCODE", "NM", "Units", "SCODE", "DBV"})
            if (std::string_view(name) != missing)
                attrs += std::string(" ") + name + "=\"v\"";
        TCaGuidItemList target;
        EXPECT_FALSE(kvld::ParseXmlBuffer("<GILST><GI" + attrs + "/></GILST>", &target, &error));
        EXPECT_EQ(error, "缺少属性\"" + std::string(missing) + "\"");
        // An item that lacks an attribute must not remain in the list half filled.
        EXPECT_EQ(target.GetCount(), 0);
    }
}

TEST(GuideItemAssign, CopiesTheTreeButNotTheTargetsSpec)
{
    TCaGuidItemList source;
    TCaGuidItem* wall = AddItem(source, "010504001", "直形墙", "源");
    AddItem(*wall, "010515001", "现浇构件钢筋", "源子项");

    TCaGuidItemList holder;
    TCaGuidItem* target = AddItem(holder, "old", "old", "目标");
    // An entry the target had before. Assign replaces the children, so exactly one, the copy of
    // the source's child, may be left.
    AddItem(*target, "gone", "gone");
    target->Assign(wall);
    EXPECT_EQ(target->GetListCode(), "010504001");
    EXPECT_EQ(target->GetSumCode(), "S010504001");
    EXPECT_EQ(target->GetName(), "直形墙");
    // Spec is not part of the assignment: the target keeps its own and does not take "源".
    EXPECT_EQ(target->GetSpec(), "目标");
    ASSERT_EQ(target->GetCount(), 1);
    auto* child = dynamic_cast<TCaGuidItem*>(target->GetItem(0));
    ASSERT_TRUE(child);
    // The child is a new object that belongs to the target, not the source's child under a second
    // owner.
    EXPECT_EQ(child->GetOwner(), target);
    EXPECT_EQ(child->GetListCode(), "010515001");
    EXPECT_EQ(child->GetSpec(), "") << "a new entry starts without Spec";

    target->Assign(target);
    EXPECT_EQ(target->GetCount(), 1) << "assigning an item to itself keeps its entries";

    TCaGuidItemList copy;
    copy.Assign(&source);
    ASSERT_EQ(copy.GetCount(), 1);
    // Assigning a list makes new items, so the two lists do not share any entry.
    EXPECT_NE(copy.GetItem(0), wall);
    EXPECT_EQ(copy.GetGuidItem(0)->GetOwner(), &copy);
    // The source items have a Spec, but the copies are new and Assign does not carry it over, so
    // it is empty at both levels.
    EXPECT_EQ(Saved(copy), R"(<GILST ><GI LCODE="010504001" NM="直形墙" Units="m3" SCODE="S010504001" DBV="" Spec="">)"
                           R"(<GI LCODE="010515001" NM="现浇构件钢筋" Units="m3" SCODE="S010515001" DBV="" Spec="">)"
                           "</GI></GI></GILST>");
}
