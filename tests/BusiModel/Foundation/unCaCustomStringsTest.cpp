/*
 * Checks the string list through its public calls: sorting and search, duplicates, name/value
 * pairs, comma and delimited text, line breaks, encodings, change events, owned objects and error
 * texts. The usual path is to build a TStringList, edit it and compare its whole content by way of
 * LinesOf, so that a wrong order or a stray line shows up as well as a wrong value. Refused edits
 * go through ErrorText, which pins down both the exception type and the exact message. The last
 * test runs on the PagesTest fixture because it needs an undo store that is recording.
 */
#include "BusiModel/Foundation/unCaCustomStrings.h"

#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldStream.h"
#include "support/UndoStoreFixture.h"
#include "support/TempFile.h"

#include "support/ErrorText.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> LinesOf(const TStrings& List)
{
    std::vector<std::string> lines;
    for (int i = 0; i < List.Count(); ++i)
        lines.push_back(List.Get(i));
    return lines;
}

using Lines = std::vector<std::string>;

// Reports its own destruction by raising a counter of the test, which makes freeing by the list
// observable. The counter is held by pointer and must outlive the object.
class TCounted : public TCaUndoRedoObject {
    KVLD_CLASS(TCounted, TCaUndoRedoObject)

public:
    explicit TCounted(int* Destroyed) : FDestroyed(Destroyed) {}
    ~TCounted() override { ++*FDestroyed; }

private:
    int* FDestroyed;
};

KVLD_DEFINE_CLASS_INLINE(TCounted, TCaUndoRedoObject, nullptr, {})

struct TEventLog {
    // Writes one character per event into a single string, so that the number of events and their
    // order are compared at once.
    std::string FEvents;
    void Changing(TObject*) { FEvents += '<'; }
    void Change(TObject*) { FEvents += '>'; }
};

} // namespace

TEST(StringList, SortedListsFindByBinarySearchAndRefuseUnsortedEdits)
{
    TStringList list;
    list.SetSorted(true);
    for (const char* s : {"Pear", "Apple", "fig", "banana"})
        list.Add(s);
    EXPECT_EQ(LinesOf(list), (Lines{"Apple", "banana", "fig", "Pear"}));
    int index = -1;
    EXPECT_TRUE(list.Find("FIG", index));
    EXPECT_EQ(index, 2);
    // "cherry" belongs after "banana" at 1 and before "fig" at 2, so a failed search still sets
    // the index, here to 2.
    EXPECT_FALSE(list.Find("cherry", index));
    EXPECT_EQ(index, 2); // where it would go
    EXPECT_EQ(list.IndexOf("PEAR"), 3);
    EXPECT_EQ(list.IndexOf("kiwi"), -1);

    EXPECT_EQ(kvld::test::ErrorText<kvld::EListError>([&] { list.Insert(0, "x"); }), "Operation not allowed on sorted list");
    EXPECT_EQ(kvld::test::ErrorText<kvld::EListError>([&] { list.Put(0, "x"); }), "Operation not allowed on sorted list");
    EXPECT_EQ(kvld::test::ErrorText<kvld::EListError>([&] { list.Move(0, 2); }), "Operation not allowed on sorted list");
    EXPECT_EQ(list.Count(), 4);

    // Case-sensitive order puts upper case first: the list is sorted again, so
    // that the search still works.
    list.SetCaseSensitive(true);
    EXPECT_EQ(LinesOf(list), (Lines{"Apple", "Pear", "banana", "fig"}));
    EXPECT_TRUE(list.Find("Pear", index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(list.Find("pear", index));
    list.Add("apple");
    // With case counting, the order is now Apple, Pear, apple, banana, fig, which puts the new
    // line at 2.
    EXPECT_EQ(list.IndexOf("apple"), 2);
}

TEST(StringList, DuplicatesModesOfSortedLists)
{
    struct Case {
        TDuplicates FMode;
        Lines FExpected;
        // What adding "B" to {"a", "b"} returns. Both modes give 1 for different reasons:
        // dupIgnore answers with the "b" already there, dupAccept with the place where "B" was put
        // in, before "b".
        int FSecondIndex;
    };
    const Case cases[] = {
        {TDuplicates::dupIgnore, {"a", "b"}, 1},
        {TDuplicates::dupAccept, {"a", "B", "b"}, 1},
    };
    for (const auto& c : cases) {
        TStringList list;
        list.SetSorted(true);
        list.SetDuplicates(c.FMode);
        list.Add("b");
        list.Add("a");
        EXPECT_EQ(list.Add("B"), c.FSecondIndex);
        EXPECT_EQ(LinesOf(list), c.FExpected);
    }
    TStringList refusing;
    refusing.SetSorted(true);
    refusing.SetDuplicates(TDuplicates::dupError);
    refusing.Add("a");
    // "A" counts as a duplicate of "a" because comparison ignores case unless SetCaseSensitive is
    // called. The refused line is not added.
    EXPECT_EQ(kvld::test::ErrorText<kvld::EListError>([&] { refusing.Add("A"); }), "String list does not allow duplicates");
    EXPECT_EQ(refusing.Count(), 1);

    // Unsorted lists hold duplicates whatever the mode says.
    TStringList unsorted;
    unsorted.SetDuplicates(TDuplicates::dupError);
    unsorted.Add("a");
    unsorted.Add("a");
    EXPECT_EQ(unsorted.Count(), 2);
}

TEST(StringList, NamesAndValues)
{
    TStringList list;
    // Covers three shapes of line: an ordinary pair, a line without a separator, and one with two.
    // A line splits at its first "=", so the value of Height is "3=3"; "plain" has neither name
    // nor value.
    list.SetText("Width=240\r\nplain\r\nHeight=3=3\r\n");
    EXPECT_EQ(list.GetName(0), "Width");
    EXPECT_EQ(list.GetName(1), "");
    EXPECT_EQ(list.GetValue("width"), "240");
    EXPECT_EQ(list.GetValue("Height"), "3=3");
    EXPECT_EQ(list.GetValueFromIndex(1), "");
    EXPECT_EQ(list.IndexOfName("HEIGHT"), 2);

    list.SetValue("Width", "300");
    list.SetValue("Depth", "10");
    // An empty value deletes the line. Depth was appended at 3 and moves to 2 when Height goes,
    // which is the index used below.
    list.SetValue("Height", "");
    EXPECT_EQ(LinesOf(list), (Lines{"Width=300", "plain", "Depth=10"}));
    list.SetValueFromIndex(2, "12");
    EXPECT_EQ(list.Get(2), "Depth=12");

    list.SetNameValueSeparator(':');
    list.Add("Tag:7");
    EXPECT_EQ(list.GetValue("tag"), "7");
}

TEST(StringList, CommaAndDelimitedTextRoundTripThroughTheList)
{
    TStringList list;
    const Lines lines{"a b", "", "say \"hi\"", "x,y", "墙"};
    for (const auto& s : lines)
        list.Add(s);
    const std::string comma = list.GetCommaText();
    // Lines with a blank, a comma or a quote are quoted and inner quotes are doubled. The empty
    // line is simply nothing between two commas, and it must survive the way back.
    EXPECT_EQ(comma, "\"a b\",,\"say \"\"hi\"\"\",\"x,y\",墙");
    TStringList back;
    back.SetCommaText(comma);
    EXPECT_EQ(LinesOf(back), lines);

    back.SetDelimiter('|');
    back.SetQuoteChar('\'');
    // In strict mode only the delimiter separates, so the blanks in "a b" and before "e" stay part
    // of their lines.
    back.SetStrictDelimiter(true);
    back.SetDelimitedText("a b|'c|d'| e");
    EXPECT_EQ(LinesOf(back), (Lines{"a b", "c|d", " e"}));
    EXPECT_EQ(back.GetDelimitedText(), "a b|'c|d'| e");
    // The comma text keeps its own delimiter and quote.
    EXPECT_EQ(back.GetCommaText(), "\"a b\",c|d,\" e\"");
}

TEST(StringList, TextSplitsAtTheLineBreak)
{
    TStringList list;
    list.SetText("a\r\nb\nc\rd");
    // All three usual line ends are accepted on input, while GetText writes "\r\n" after each
    // line, the last one included.
    EXPECT_EQ(LinesOf(list), (Lines{"a", "b", "c", "d"}));
    EXPECT_EQ(list.GetText(), "a\r\nb\r\nc\r\nd\r\n");
    // Once a line break of its own is set, "\n" is ordinary text inside a line. The closing "||"
    // ends the line "b\nc" and does not add an empty one.
    list.SetLineBreak("||");
    list.SetText("a||b\nc||");
    EXPECT_EQ(LinesOf(list), (Lines{"a", "b\nc"}));
    EXPECT_EQ(list.GetText(), "a||b\nc||");
}

TEST(StringList, FilesAndStreamsInGbkAndUtf8)
{
    TStringList list;
    list.Add("墙体");
    list.Add("C30");

    kvld::TMemoryStream gbk;
    list.SaveToStream(gbk);
    // Without an encoding argument the text is saved as GBK, two bytes for each Chinese character
    // and no byte-order mark in front.
    EXPECT_EQ(gbk.Text(), "\xC7\xBD\xCC\xE5\r\nC30\r\n");
    kvld::TMemoryStream utf8;
    list.SaveToStream(utf8, TStringsEncoding::Utf8);
    EXPECT_EQ(utf8.Text(), "\xEF\xBB\xBF墙体\r\nC30\r\n");

    // Reading detects the byte-order mark and remembers the encoding for saving.
    kvld::test::TTempFile file(utf8.Text());
    TStringList read;
    read.LoadFromFile(file.Path());
    EXPECT_TRUE(read.Equals(list));
    EXPECT_EQ(read.Encoding(), TStringsEncoding::Utf8);
    read.Add("新");
    read.SaveToFile(file.Path());
    EXPECT_EQ(file.Content(), "\xEF\xBB\xBF墙体\r\nC30\r\n新\r\n");

    // Rewound so that loading starts at the first byte the save above wrote.
    gbk.SetPosition(0);
    read.LoadFromStream(gbk);
    EXPECT_TRUE(read.Equals(list));
    // The encoding remembered from the UTF-8 file must not stick: text without a byte-order mark
    // sets it back to GBK.
    EXPECT_EQ(read.Encoding(), TStringsEncoding::Gbk);
    EXPECT_THROW(read.LoadFromFile(file.Path().string() + ".missing"), kvld::EReadError);
}

TEST(StringList, UpdateBracketsFoldChangeEvents)
{
    // Declared before the list and therefore destroyed after it, so the handlers bound to its
    // address stay valid for as long as the list lives.
    TEventLog log;
    TStringList list;
    list.OnChanging = kvld::MethodEvent<&TEventLog::Changing>(&log);
    list.OnChange = kvld::MethodEvent<&TEventLog::Change>(&log);
    list.Add("a");
    list.Delete(0);
    EXPECT_EQ(log.FEvents, "<><>");
    log.FEvents.clear();
    list.BeginUpdate();
    list.Add("a");
    list.BeginUpdate();
    list.Add("b");
    list.EndUpdate();
    // One of the two brackets is still open, so only the opening event has been seen. The closing
    // one waits for the outermost EndUpdate, however many lines were added in between.
    EXPECT_EQ(log.FEvents, "<");
    list.EndUpdate();
    EXPECT_EQ(log.FEvents, "<>");
    log.FEvents.clear();
    // Replacing the whole content counts as one change, although three lines are added.
    list.SetCommaText("x,y,z");
    EXPECT_EQ(log.FEvents, "<>");
}

TEST(StringList, OwnedObjectsAreFreedWithTheirLinesButNotWhenMoved)
{
    // Lives outside the block below so that the count can still be read after the list's
    // destructor has run.
    int destroyed = 0;
    {
        // The argument true makes the list the owner of the objects added to it.
        TStringList list(true);
        for (const char* s : {"a", "b", "c", "d"})
            list.AddObject(s, kvld::NewObject<TCounted>(&destroyed));
        TObject* b = list.GetObject(1);
        // Move and Exchange change the place of a line together with its object and must free
        // nothing: b goes from 1 to 3, then to 0, with the counter still at 0.
        list.Move(1, 3);
        EXPECT_EQ(LinesOf(list), (Lines{"a", "c", "d", "b"}));
        EXPECT_EQ(list.GetObject(3), b);
        list.Exchange(0, 3);
        EXPECT_EQ(list.IndexOfObject(b), 0);
        EXPECT_EQ(destroyed, 0);
        list.Delete(0);
        EXPECT_EQ(destroyed, 1);
        list.Clear();
        EXPECT_EQ(destroyed, 4);
        list.AddObject("e", kvld::NewObject<TCounted>(&destroyed));
    }
    // Four objects went with Delete and Clear; the fifth, added with "e", is freed by the list's
    // destructor.
    EXPECT_EQ(destroyed, 5);
}

TEST(StringList, IndexAndCapacityErrors)
{
    TStringList list;
    list.Add("a");
    EXPECT_EQ(kvld::test::ErrorText<kvld::EListError>([&] { list.Get(1); }), "List index out of bounds (1)");
    EXPECT_EQ(kvld::test::ErrorText<kvld::EListError>([&] { list.Delete(-1); }), "List index out of bounds (-1)");
    // Inserting at Count is allowed and appends, as the last lines of this test do. With one line,
    // 1 is the highest valid place and 2 is refused.
    EXPECT_EQ(kvld::test::ErrorText<kvld::EListError>([&] { list.Insert(2, "x"); }), "List index out of bounds (2)");
    // The capacity may not fall below the number of lines, here 1. Shrinking from 10 to 2 further
    // down is therefore accepted.
    EXPECT_EQ(kvld::test::ErrorText<kvld::EListError>([&] { list.SetCapacity(0); }), "List capacity out of bounds (0)");
    EXPECT_EQ(kvld::test::ErrorText<kvld::EListError>([&] { list.SetCapacity(134217728); }), "List capacity out of bounds (134217728)");
    list.SetCapacity(10);
    EXPECT_EQ(list.GetCapacity(), 10);
    list.SetCapacity(2);
    EXPECT_EQ(list.GetCapacity(), 2);
    list.Insert(1, "b");
    EXPECT_EQ(LinesOf(list), (Lines{"a", "b"}));
}

TEST(StringList, CustomSortByLength)
{
    TStringList list;
    for (const char* s : {"ccc", "a", "dddd", "bb", "", "eeeee"})
        list.Add(s);
    // The callback gets two indexes and looks up the lines itself. The sizes are cast to int
    // before subtracting because the difference of unsigned values could not be negative: "a"
    // against "ccc" must give 1 - 3 = -2.
    list.CustomSort([](TStringList* L, int A, int B) {
        return static_cast<int>(L->Get(A).size()) - static_cast<int>(L->Get(B).size());
    });
    EXPECT_EQ(LinesOf(list), (Lines{"", "a", "bb", "ccc", "dddd", "eeeee"}));

    TStringList copy;
    copy.SetDelimiter(';');
    copy.Assign(list);
    EXPECT_TRUE(copy.Equals(list));
    // Assign takes over the delimiter along with the lines, so the ";" set before is replaced by
    // the "," of the source.
    EXPECT_EQ(copy.Delimiter(), ',');
    // Assigning a list to itself must not empty it before reading from it.
    copy.Assign(copy);
    EXPECT_EQ(copy.Count(), 6);
}

using PagedStringList = kvld::test::PagesTest;

TEST_F(PagedStringList, ListsMadeWhileRecordingLiveInThePages)
{
    const std::string longLine(200, 'x');
    // Has to come before NewObject: the list is expected in the pages because it is created while
    // the store is recording.
    Store().BeginNonUndoable();
    std::unique_ptr<TStringList> paged(kvld::NewObject<TStringList>());
    ASSERT_TRUE(paged->InPages());
    paged->Add(longLine);
    EXPECT_EQ(paged->Get(0), longLine);

    // An ordinary local list stays outside the pages even while the store records, and it must
    // handle the same long line.
    TStringList plain;
    EXPECT_FALSE(plain.InPages());
    plain.Add(longLine);
    EXPECT_EQ(plain.Get(0), longLine);
    paged.reset();
}
