/*
 * Exercises the settings-table model, in which a file owns record sets and each set owns its
 * fields and records, with owner pointers leading back up. The helpers build such tables in memory
 * and flatten them to plain rows or raw bytes for comparison. Two persisted shapes are covered: a
 * standalone GB2312 document handled by SaveToFile and LoadFromFile, and an element nested in a
 * larger document, written by SaveToStream and read back through the SAX handler. The remaining
 * tests pin down property access, sorting, copying and the messages raised when a stream fills up.
 */
#include "BusiModel/Foundation/unCaStbRecord.h"

#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldStream.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;
using kvld::TVariant;
using kvld::test::TTempFolder;

namespace {

// Returns a borrowed pointer: after Add the file is responsible for the set, so callers must not
// delete it and must not use it after the file is gone.
TCaStbRecordSet* AddSet(TCaStbFile& File, const char* Name, const char* Caption)
{
    auto set = std::make_unique<TCaStbRecordSet>();
    set->SetOwner(&File);
    set->SetName(Name);
    set->SetCaption(Caption);
    // Add takes a raw pointer, so the unique_ptr keeps hold until Add has returned. Releasing
    // earlier would leak the set if Add threw.
    File.Add(set.get());
    return set.release();
}

// With the defaults a field is neither unique nor allowed to be empty. Null set to true is what
// lets a blank value through SetProp and through saving.
void AddField(TCaStbRecordSet& Set, const char* Name, bool Unique = false, bool Null = false)
{
    auto field = std::make_unique<TCaStbField>();
    field->SetName(Name);
    field->SetUnique(Unique);
    field->SetNull(Null);
    Set.AddField(std::move(field));
}

// Builds a record whose values line up with the fields by position. Nothing here checks the number
// of values against the fields, so tests can make records that are too short, too long or empty.
TCaStbRecord* AddRecord(TCaStbRecordSet& Set, std::vector<std::string> Values = {})
{
    auto record = std::make_unique<TCaStbRecord>();
    record->SetOwner(&Set);
    for (int i = 0; i < static_cast<int>(Values.size()); ++i) {
        if (record->AddValue(Values[static_cast<std::size_t>(i)]) < 0) {
            // empty texts are refused by AddValue: keep the position anyway
            record->AddValue("x");
            // SetValue ignores positions that do not exist, so a placeholder has to be appended
            // first and then blanked. For {"A1", ""} the second AddValue returns a negative
            // result, "x" lands at index 1, and this call turns it into "".
            record->SetValue(i, "");
        }
    }
    Set.Add(record.get());
    return record.release();
}

// Copies the values record by record, in set order. Rows may differ in length, because a record
// holds just the values it was given; {"B"} and {"B", ""} therefore compare as different.
std::vector<std::vector<std::string>> Rows(const TCaStbRecordSet& Set)
{
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < Set.GetRecordCount(); ++i)
        rows.push_back(Set.GetRecord(i)->Values());
    return rows;
}

std::string FileBytes(const fs::path& Path)
{
    // Binary mode keeps the CR LF pairs and the GBK bytes exactly as stored. A file that cannot be
    // opened reads as an empty string, so a comparison with expected text fails instead of
    // throwing.
    std::ifstream in(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The options table and a code table as the program keeps them.
void FillOptions(TCaStbFile& File)
{
    File.SetName("选项");
    TCaStbRecordSet* options = AddSet(File, "显示", "显示设置");
    options->SetInverted(true);
    AddField(*options, "PropName", true);
    AddField(*options, "Value", false, true);
    AddRecord(*options, {"ShowGrid", "是"});
    // This value holds the characters that XML must escape, plus 镕, which GBK can encode but the
    // GB2312 character set cannot. It would be lost if the conversion were limited to what the XML
    // declaration names.
    AddRecord(*options, {"Title", "a \"b\", <c> & 镕"});

    TCaStbRecordSet* codes = AddSet(File, "编码", "编码表");
    codes->SetVisible(false);
    AddField(*codes, "Code", true);
    AddField(*codes, "Note", false, true);
    // The empty Note survives saving because that field allows empty values; a blank Code would
    // cause the whole record to be dropped.
    AddRecord(*codes, {"A1", ""});
    AddRecord(*codes, {"B2", "备注"});
}

} // namespace

TEST(StbFile, DocumentFormRoundTripsInGb2312)
{
    TTempFolder dir;
    TCaStbFile file;
    FillOptions(file);
    const fs::path path = dir.Path() / "RUMBOX2009.stb";
    ASSERT_EQ(file.SaveToFile(path), 0);

    // In this form the names in the data become markup: the file name is the root element, each
    // set name is an element below it, and each field name is an attribute of 数据. The fields are
    // listed before the data, unlike in the stream form.
    const std::string expected =
        "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n"
        "<选项>"
        "<显示 CAPTION=\"显示设置\" VISIBLE=\"T\" INVERTED=\"T\"><FIELD>"
        "<字段 NAME=\"PropName\" UNIQUE=\"T\" NULL=\"F\"/><字段 NAME=\"Value\" UNIQUE=\"F\" NULL=\"T\"/></FIELD>"
        "<DATA><数据 PropName=\"ShowGrid\" Value=\"是\"/>"
        "<数据 PropName=\"Title\" Value=\"a &quot;b&quot;, &lt;c&gt; &amp; 镕\"/></DATA></显示>"
        "<编码 CAPTION=\"编码表\" VISIBLE=\"F\" INVERTED=\"F\"><FIELD>"
        "<字段 NAME=\"Code\" UNIQUE=\"T\" NULL=\"F\"/><字段 NAME=\"Note\" UNIQUE=\"F\" NULL=\"T\"/></FIELD>"
        "<DATA><数据 Code=\"A1\" Note=\"\"/><数据 Code=\"B2\" Note=\"备注\"/></DATA></编码>"
        "</选项>\r\n";
    // The literal is UTF-8, so it is converted before the comparison. Comparing bytes also fixes
    // attribute order, escaping, line ends and the absence of indentation.
    EXPECT_EQ(FileBytes(path), kvld::Utf8ToGbk(expected));

    TCaStbFile read;
    ASSERT_EQ(read.LoadFromFile(path), 0);
    EXPECT_EQ(read.GetName(), "选项");
    // Loading remembers the path, which the SaveToFile call without arguments below relies on.
    EXPECT_EQ(read.GetFileName(), path.string());
    ASSERT_EQ(read.GetRecordSetCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const TCaStbRecordSet* a = file.GetRecordSet(i);
        const TCaStbRecordSet* b = read.GetRecordSet(i);
        EXPECT_EQ(b->GetName(), a->GetName());
        EXPECT_EQ(b->GetCaption(), a->GetCaption());
        EXPECT_EQ(b->GetVisible(), a->GetVisible());
        EXPECT_EQ(b->GetInverted(), a->GetInverted());
        ASSERT_EQ(b->GetFieldCount(), a->GetFieldCount());
        for (int f = 0; f < a->GetFieldCount(); ++f) {
            EXPECT_EQ(b->GetField(f)->GetName(), a->GetField(f)->GetName());
            EXPECT_EQ(b->GetField(f)->GetUnique(), a->GetField(f)->GetUnique());
            EXPECT_EQ(b->GetField(f)->GetNull(), a->GetField(f)->GetNull());
            // The owner must be the set that was just read, not its counterpart in the source
            // file.
            EXPECT_EQ(b->GetField(f)->GetOwner(), b);
        }
        EXPECT_EQ(Rows(*b), Rows(*a));
    }
    EXPECT_EQ(read.FindRecordSet("编码"), read.GetRecordSet(1));
    EXPECT_EQ(read.FindRecordSetByCaption("显示设置"), read.GetRecordSet(0));
    EXPECT_EQ(read.FindRecordSet("none"), nullptr);

    // Saving to the remembered name rewrites the same bytes.
    ASSERT_EQ(read.SaveToFile(), 0);
    EXPECT_EQ(FileBytes(path), kvld::Utf8ToGbk(expected));
}

// Saving filters the live record set as well as the output, so pointers and indexes to dropped
// records are no longer valid after SaveToFile. Of the five records here two remain, the ones with
// a non-blank Code; white space alone counts as blank.
TEST(StbFile, SavingDropsBlankAndIncompleteRecordsFromFileAndMemory)
{
    TTempFolder dir;
    TCaStbFile file;
    file.SetName("R");
    TCaStbRecordSet* set = AddSet(file, "T", "表");
    AddField(*set, "Code", true);
    AddField(*set, "Note", false, true);
    AddRecord(*set, {"A", "kept"});
    AddRecord(*set, {" \t", "no code"});  // required field blank
    AddRecord(*set, {"", ""});            // blank
    AddRecord(*set, {});                  // missing values count as empty
    // Starts with no values at all. Setting Code then creates position 0 alone, so the record is
    // one value long although the set has two fields.
    TCaStbRecord* shortRecord = AddRecord(*set);
    ASSERT_EQ(shortRecord->SetProp("Code", TVariant("B")), 0); // Note stays missing
    ASSERT_EQ(file.SaveToFile(dir.Path() / "t.stb"), 0);

    // Memory keeps the short row {"B"}, since saving does not pad it. The file carries an empty
    // Note attribute for it, so the same record comes back from loading with two values, {"B",
    // ""}.
    const std::vector<std::vector<std::string>> kept{{"A", "kept"}, {"B"}};
    EXPECT_EQ(Rows(*set), kept);
    TCaStbFile read;
    ASSERT_EQ(read.LoadFromFile(dir.Path() / "t.stb"), 0);
    EXPECT_EQ(Rows(*read.GetRecordSet(0)), (std::vector<std::vector<std::string>>{{"A", "kept"}, {"B", ""}}));
}

// Three kinds of failure are told apart: a file that is absent, a well-formed document with a
// damaged set, and text that is not well-formed XML. All return -1, but the second leaves a partly
// filled object behind.
TEST(StbFile, LoadFailures)
{
    TTempFolder dir;
    TCaStbFile file;
    file.SetName("kept");
    file.SetFileName("kept.stb");
    // A failed open must not disturb the object: both the name and the remembered file name keep
    // their earlier values.
    EXPECT_EQ(file.LoadFromFile(dir.Path() / "missing.stb"), -1);
    EXPECT_EQ(file.GetName(), "kept");
    EXPECT_EQ(file.GetFileName(), "kept.stb");

    // This minimal set shows what may be left out: VISIBLE and INVERTED on the set, UNIQUE and
    // NULL on the field. CAPTION may not, as the first damaged case shows.
    const std::string good = R"(<A CAPTION="a"><FIELD><字段 NAME="X"/></FIELD><DATA><数据 X="1"/></DATA></A>)";
    // Each entry breaks one requirement. In the last one Y allows empty values, yet the record is
    // refused, because NULL="T" permits an empty attribute and not a missing one.
    const struct {
        const char* FWhy;
        std::string FDamaged;
    } cases[] = {
        {"no CAPTION", R"(<B><FIELD/><DATA/></B>)"},
        {"no FIELD", R"(<B CAPTION="b"><DATA/></B>)"},
        {"no DATA", R"(<B CAPTION="b"><FIELD/></B>)"},
        {"record lacks a field", R"(<B CAPTION="b"><FIELD><字段 NAME="X"/><字段 NAME="Y" NULL="T"/></FIELD><DATA><数据 X="1"/></DATA></B>)"},
    };
    for (const auto& c : cases) {
        // The damaged set stands between two good ones. A count of 1 afterwards proves both that
        // the first set was kept and that loading stopped at the damage instead of skipping to the
        // third.
        const auto path = dir.Write("d.stb", kvld::Utf8ToGbk("<?xml version=\"1.0\" encoding=\"GB2312\"?><R>" + good
                                                            + c.FDamaged + good + "</R>"));
        TCaStbFile read;
        EXPECT_EQ(read.LoadFromFile(path), -1) << c.FWhy;
        ASSERT_EQ(read.GetRecordSetCount(), 1) << c.FWhy; // the sets before the damage stay
        EXPECT_EQ(Rows(*read.GetRecordSet(0)), (std::vector<std::vector<std::string>>{{"1"}}));
    }
    // Neither element is closed, so the parse fails. The object keeps the name "kept" and does not
    // take "R" from the root.
    const auto broken = dir.Write("broken.stb", "<R><A CAPTION=\"a\">");
    EXPECT_EQ(file.LoadFromFile(broken), -1);
    EXPECT_EQ(file.GetName(), "kept");
}

TEST(StbFile, ReadOnlyTargetIsNotWritten)
{
    TTempFolder dir;
    const auto path = dir.Write("ro.stb", "old");
    // By default permissions replaces the whole mode, so this leaves the owner's read bit and
    // nothing else.
    fs::permissions(path, fs::perms::owner_read);
    TCaStbFile file;
    FillOptions(file);
    EXPECT_EQ(file.SaveToFile(path), -1);
    EXPECT_EQ(FileBytes(path), "old");
}

TEST(StbRecord, SetPropChecksUniqueAndRequiredFields)
{
    TCaStbFile file;
    TCaStbRecordSet* set = AddSet(file, "T", "表");
    AddField(*set, "Code", true);
    AddField(*set, "Note", false, true);
    TCaStbRecord* first = AddRecord(*set, {"Ab", "x"});
    TCaStbRecord* second = AddRecord(*set, {"Cd", "y"});

    // The cases run in order on the same record and build on each other. The third stores "Ef", so
    // the fourth, "ef", differs from the record's own value by case alone and must still pass the
    // unique check. A null FStored marks a field that does not exist.
    const struct {
        const char* FName;
        const char* FValue;
        int FCode;
        const char* FStored; // the second record's value of the field afterwards
    } cases[] = {
        {"Code", "aB", -1, "Cd"},   // unique, compared without case
        {"Code", "  ", -1, "Cd"},   // required
        {"code", "Ef", 0, "Ef"},    // field names without case
        {"Code", "ef", 0, "ef"},    // the record's own value does not count
        {"Note", "  ", 0, "  "},    // may be empty
        {"Other", "z", -1, nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(second->SetProp(c.FName, TVariant(c.FValue)), c.FCode) << c.FName << "=" << c.FValue;
        // A fresh variant for each case keeps a value read earlier from passing as the result of a
        // failed GetProp.
        TVariant value;
        if (c.FStored) {
            EXPECT_EQ(second->GetProp(c.FName, value), 0);
            EXPECT_EQ(value.AsString(), c.FStored);
        } else {
            EXPECT_EQ(second->GetProp(c.FName, value), -1);
            EXPECT_EQ(value.AsString(), "");
        }
    }
    // The rejected "aB" must not have touched the record it collided with.
    EXPECT_EQ(first->GetValue(0), "Ab");
    // Values are held as text, so a numeric variant is converted when it is stored.
    EXPECT_EQ(second->SetProp("Note", TVariant(2.5)), 0);
    EXPECT_EQ(second->GetValue(1), "2.5");

    // A refused value adds no position, hence the unchanged count. Positions beyond the end read
    // as empty and ignore writes; SetValue never grows the record.
    EXPECT_EQ(first->AddValue(""), -1);
    EXPECT_EQ(first->GetValueCount(), 2);
    EXPECT_EQ(first->GetValue(5), "");
    first->SetValue(5, "ignored");
    EXPECT_EQ(first->GetValueCount(), 2);
}

// The inverted flag changes what GetProp and SetProp address. While it is off they reach the set's
// own published properties; while it is on a name selects the record whose PropName matches,
// ignoring case, and the result is that record's Value.
TEST(StbRecordSet, InvertedSetIsANameValueTable)
{
    TCaStbFile file;
    TCaStbRecordSet* set = AddSet(file, "显示", "显示设置");
    AddField(*set, "PropName");
    AddField(*set, "Value");
    AddRecord(*set, {"ShowGrid", "是"});
    AddRecord(*set, {"ShowAxis"}); // no Value yet

    TVariant value;
    EXPECT_EQ(set->GetProp("Caption", value), 0); // not inverted: published properties
    EXPECT_EQ(value.AsString(), "显示设置");

    set->SetInverted(true);
    EXPECT_EQ(set->GetProp("showgrid", value), 0);
    EXPECT_EQ(value.AsString(), "是");
    EXPECT_EQ(set->SetProp("SHOWGRID", TVariant("否")), 0);
    EXPECT_EQ(set->GetRecord(0)->GetValue(1), "否");
    // This record has one value, so SetProp has to create position 1 here, where a plain SetValue
    // would have been ignored.
    EXPECT_EQ(set->SetProp("ShowAxis", TVariant("是")), 0);
    EXPECT_EQ(set->GetRecord(1)->GetValue(1), "是");

    // Setting an unknown name fails and adds no record; the table still has its two rows.
    EXPECT_EQ(set->SetProp("Missing", TVariant("是")), -1);
    EXPECT_EQ(Rows(*set), (std::vector<std::vector<std::string>>{{"ShowGrid", "否"}, {"ShowAxis", "是"}}));
    EXPECT_EQ(set->GetProp("Missing", value), -1);
    // The variant still held "是" from the earlier lookup, so an empty text here shows that a
    // failed GetProp clears its output.
    EXPECT_EQ(value.AsString(), "");
    // Once the set is inverted, published properties can no longer be reached by name, because
    // "Caption" is looked up among the records.
    EXPECT_EQ(set->GetProp("Caption", value), -1);

    // With no Value field there is nothing to read or write, so both calls fail even though the
    // name itself matches a record.
    TCaStbRecordSet* noValue = AddSet(file, "X", "x");
    noValue->SetInverted(true);
    AddField(*noValue, "PropName");
    AddRecord(*noValue, {"ShowGrid"});
    EXPECT_EQ(noValue->GetProp("ShowGrid", value), -1);
    EXPECT_EQ(noValue->SetProp("ShowGrid", TVariant("是")), -1);
}

TEST(StbRecordSet, SortByFieldComparesNumbersAsNumbers)
{
    TCaStbFile file;
    TCaStbRecordSet* set = AddSet(file, "T", "t");
    AddField(*set, "V");
    AddField(*set, "Tag");
    // Both columns get the same text. The sort runs on V and the check reads Tag, which shows that
    // whole records move and not just the sorted column.
    for (const char* v : {"10", "9", "abc", "ABB", "-1.5"})
        AddRecord(*set, {v, v});
    // An unknown field returns 1 as well and leaves the order alone, so the return value does not
    // tell whether a sort took place.
    EXPECT_EQ(set->SortByField("Missing"), 1);
    EXPECT_EQ(set->GetRecord(0)->GetValue(0), "10");
    EXPECT_EQ(set->SortByField("v"), 1);
    std::vector<std::string> order;
    for (int i = 0; i < set->GetRecordCount(); ++i)
        order.push_back(set->GetRecord(i)->GetValue(1));
    // As text "10" would come before "9"; compared as numbers the order is -1.5, 9, 10. Texts that
    // are not numbers follow after them.
    EXPECT_EQ(order, (std::vector<std::string>{"-1.5", "9", "10", "ABB", "abc"}));
}

TEST(StbFile, AssignCopiesWholeAndEqualsIsNotOffered)
{
    TCaStbFile file;
    FillOptions(file);
    file.SetFileName("a.stb");
    TCaStbFile copy;
    // Gives the target content of its own, so the count of 2 below proves that Assign replaces the
    // sets and does not append to them.
    AddSet(copy, "old", "old");
    copy.Assign(&file);
    // Assigning an object to itself must leave it intact. Clearing the target before copying,
    // without a check for this case, would empty it.
    copy.Assign(&copy);
    EXPECT_EQ(copy.GetName(), "选项");
    EXPECT_EQ(copy.GetFileName(), "a.stb");
    ASSERT_EQ(copy.GetRecordSetCount(), 2);
    // The copy is deep: it has its own sets, and the owner pointers of its sets, fields and
    // records lead into the copy. Pointers left aimed at the source would dangle once that was
    // destroyed.
    EXPECT_NE(copy.GetRecordSet(0), file.GetRecordSet(0));
    EXPECT_EQ(copy.GetRecordSet(0)->GetOwner(), &copy);
    EXPECT_EQ(copy.GetRecordSet(1)->GetField(1)->GetOwner(), copy.GetRecordSet(1));
    EXPECT_EQ(copy.GetRecordSet(1)->GetRecord(0)->GetOwner(), copy.GetRecordSet(1));
    EXPECT_EQ(Rows(*copy.GetRecordSet(1)), Rows(*file.GetRecordSet(1)));
    EXPECT_TRUE(copy.GetRecordSet(0)->GetInverted());

    // Returns the message of the exception, or an empty string if nothing was thrown, so a missing
    // throw shows up as an ordinary mismatch. Each item is compared with itself, which shows that
    // there is no shortcut for identical objects.
    const auto equalsMessage = [](TBaseItem& Item) {
        try {
            Item.Equals(&Item);
        } catch (const kvld::Exception& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_EQ(equalsMessage(*file.GetRecordSet(0)), "TCaStbRecordSet.Equals方法未实现!");
    EXPECT_EQ(equalsMessage(*file.GetRecordSet(0)->GetField(0)), "TCaStbField.Equals方法未实现!");
    EXPECT_EQ(equalsMessage(file), "TCaStbFile.Equals方法未实现!");
}

// ---- the stream form ----------------------------------------------------

namespace {

// The parent of a settings-table file inside a larger document.
class THolder : public TObject, public ICaSAXElement {
public:
    // Keeps a reference only, so the file must outlive the holder and the parse.
    explicit THolder(TCaStbFile& File) : FFile(File) {}
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override
    {
        // The file's attributes sit on this very tag, so they are handed over here with an empty
        // name. Setting Child then directs the nested elements to the file. For other names Child
        // is left as it was.
        if (Name == "STBFILE") {
            TObject* unused = nullptr;
            FFile.StartElement({}, Attributes, unused);
            Child = &FFile;
        }
        return 0;
    }
    int EndElement(std::string_view, int& Action) override
    {
        Action = 1;
        return 0;
    }
    int Characters(std::string_view, std::string_view) override { return 0; }

private:
    TCaStbFile& FFile;
};

std::string StreamText(TCaStbFile& File)
{
    kvld::TMemoryStream stream;
    // The start tag is left open on purpose: SaveToStream continues with the attributes and closes
    // the tag itself, but leaves the end tag to its caller.
    WriteXmlText(&stream, "<STBFILE", 1);
    File.SaveToStream(&stream);
    WriteXmlText(&stream, "</STBFILE>", 1);
    return stream.Text();
}

// Takes Budget bytes, then reports a full disk.
class TShortStream : public kvld::TMemoryStream {
public:
    explicit TShortStream(std::int64_t Budget) : FBudget(Budget) {}
    // The budget is shared by all writes. With 5 bytes, a write of 3 passes whole, a following
    // write of 4 is cut to 2, and later ones store nothing. The caller has to notice the short
    // count.
    std::int64_t Write(const void* Buffer, std::int64_t Count) override
    {
        const auto n = std::min(Count, FBudget);
        FBudget -= n;
        return TMemoryStream::Write(Buffer, n);
    }

private:
    std::int64_t FBudget;
};

} // namespace

TEST(StbFile, StreamFormRoundTrips)
{
    TCaStbFile file;
    file.SetName("选项");
    file.SetFileName("/opt/kvld/RUMBOX2009.stb");
    TCaStbRecordSet* set = AddSet(file, "显示", "显示 设置");
    AddField(*set, "PropName", true);
    AddField(*set, "Value", false, true);
    // Five values against two fields: this form keeps a record's values as one list and does not
    // match them to fields, so the surplus survives. Values with a space, comma or quote are
    // quoted and inner quotes doubled, and the result is then XML-escaped.
    AddRecord(*set, {"a b", "c,d", "say \"hi\"", "", "<&>"});
    // A single empty value is written as a quoted empty text, which keeps it distinct from a
    // record with no values. In {"x", ""} the trailing comma is enough.
    AddRecord(*set, {""});
    AddRecord(*set, {"x", ""});

    const std::string text = StreamText(file);
    EXPECT_EQ(text,
              "<STBFILE FN=\"/opt/kvld/RUMBOX2009.stb\" CP=\"选项\">"
              "<STBRECSET NM=\"显示\" CP=\"显示 设置\" VS=\"T\" IV=\"F\">"
              "<STBRECORD VL=\"&quot;a b&quot;,&quot;c,d&quot;,&quot;say &quot;&quot;hi&quot;&quot;&quot;,,&lt;&amp;&gt;\">"
              "</STBRECORD>"
              "<STBRECORD VL=\"&quot;&quot;\"></STBRECORD>"
              "<STBRECORD VL=\"x,\"></STBRECORD>"
              "<STBFIELD FN=\"PropName\" UQ=\"T\" NL=\"F\"></STBFIELD>"
              "<STBFIELD FN=\"Value\" UQ=\"F\" NL=\"T\"></STBFIELD>"
              "</STBRECSET></STBFILE>");

    TCaStbFile read;
    THolder holder(read);
    TCaSAXHandler handler(&holder);
    ASSERT_TRUE(handler.ParseBuffer("<HOLDER>" + text + "</HOLDER>")) << handler.GetErrorText();
    EXPECT_EQ(read.GetName(), "选项");
    EXPECT_EQ(read.GetFileName(), "/opt/kvld/RUMBOX2009.stb");
    ASSERT_EQ(read.GetRecordSetCount(), 1);
    const TCaStbRecordSet* readSet = read.GetRecordSet(0);
    EXPECT_EQ(readSet->GetCaption(), "显示 设置");
    EXPECT_EQ(Rows(*readSet), Rows(*set));
    ASSERT_EQ(readSet->GetFieldCount(), 2);
    EXPECT_TRUE(readSet->GetField(0)->GetUnique());
    EXPECT_TRUE(readSet->GetField(1)->GetNull());
    // Writing the loaded file again must give the same text, which also covers attributes not
    // checked one by one above, such as VS and IV.
    EXPECT_EQ(StreamText(read), text);
}

TEST(StbFile, StreamWriteFailuresNameTheirPlace)
{
    TCaStbFile file;
    TCaStbRecordSet* set = AddSet(file, "T", "t");
    AddField(*set, "F");
    AddRecord(*set, {"v"});
    kvld::TMemoryStream whole;
    file.SaveToStream(&whole);
    const std::string text = whole.Text();
    // Turns a marker into its byte offset in the complete output. Used as a budget, that lets
    // everything before the marker through and fails on its first byte.
    const auto at = [&](const char* Marker) { return static_cast<std::int64_t>(text.find(Marker)); };

    // A failure deeper down is reported at the level where saving began: cutting a record tag
    // after 3 bytes still names the record set, because that is the child the file was writing.
    const struct {
        std::int64_t FBudget;
        const char* FMessage;
    } cases[] = {
        {0, "TCaStbFile: Write Attribute Error!"},
        {at("<STBRECSET"), "TCaStbFile: TCaStbFile Write TCaStbRecordSet Error!"},
        {at("<STBRECORD") + 3, "TCaStbFile: TCaStbFile Write TCaStbRecordSet Error!"},
    };
    for (const auto& c : cases) {
        TShortStream stream(c.FBudget);
        try {
            file.SaveToStream(&stream);
            // Without this line a save that ignored the short write would pass unnoticed.
            ADD_FAILURE() << "no error at " << c.FBudget;
        } catch (const kvld::EWriteError& e) {
            EXPECT_EQ(std::string(e.what()), c.FMessage) << c.FBudget;
        }
    }
    // Offsets are taken afresh from the set's own output, since its text starts at a different
    // place than within the file. Saved directly, the set reports whether a record or a field
    // failed.
    kvld::TMemoryStream setWhole;
    set->SaveToStream(&setWhole);
    const std::string setText = setWhole.Text();
    const struct {
        std::int64_t FBudget;
        const char* FMessage;
    } setCases[] = {
        {static_cast<std::int64_t>(setText.find("<STBRECORD")) + 1, "TCaStbRecordSet: TCaStbRecordSet Write TCaStbRecord Error!"},
        {static_cast<std::int64_t>(setText.find("<STBFIELD")) + 1, "TCaStbRecordSet: TCaStbRecordSet Write TCaStbField Error!"},
    };
    for (const auto& c : setCases) {
        TShortStream stream(c.FBudget);
        try {
            set->SaveToStream(&stream);
            ADD_FAILURE() << "no error at " << c.FBudget;
        } catch (const kvld::EWriteError& e) {
            EXPECT_EQ(std::string(e.what()), c.FMessage) << c.FBudget;
        }
    }
}
