/*
 * Checks the parser that turns bar notations such as "2C25+2C22" into entries with count, grade,
 * diameter, row and group, and the arithmetic between two parsed lists. Entries() flattens a list
 * into one text, so a case can compare all these fields at once. A failed parse leaves its mark on
 * the list, which is why the tests take a new list for nearly each notation.
 */
#include "BusiModel/Steel/unCaCompSteelInfo.h"

#include "Platform/Core/kvldNotifier.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "count grade diameter row leading anchored group;" per entry.
std::string Entries(const TCaCompSteelInfoList& List)
{
    std::string text;
    for (int i = 0; i < List.Count(); ++i) {
        const TCaCompSteelInfo& e = *List.Items(i);
        text += std::to_string(e.Count) + e.Grade + std::to_string(static_cast<int>(e.Diameter)) + " r" +
                std::to_string(e.Row) + (e.Leading ? " L" : " -") + (e.Anchored ? "A" : "-") + " g" +
                std::to_string(e.GroupIndex) + ";";
    }
    return text;
}

} // namespace

TEST(CompSteelInfoList, NotationsParseIntoGroupsAndBars)
{
    // With Expand, "4C20" becomes four entries of count 1, of which the first two lead; without it
    // one entry keeps the count 4. "2C22/2C20" starts a new group and a new row at the slash, but
    // "6C25 2/4" spreads one group over two rows, so its bars stay in group 0. "(-2)" turns the
    // anchored mark off.
    const struct {
        const char* Notation;
        bool Expand;
        bool Result;
        const char* Entries;
    } cases[] = {
        {"4C20", false, true, "4C20 r0 -A g0;"},
        {"4C20", true, true, "1C20 r0 LA g0;1C20 r0 LA g0;1C20 r0 -A g0;1C20 r0 -A g0;"},
        {"2C25+2C22", true, true, "1C25 r0 LA g0;1C25 r0 LA g0;1C22 r0 -A g1;1C22 r0 -A g1;"},
        {"2C22/2C20", true, true, "1C22 r0 LA g0;1C22 r0 LA g0;1C20 r1 -A g1;1C20 r1 -A g1;"},
        {"6C25 2/4", true, true,
         "1C25 r0 LA g0;1C25 r0 LA g0;1C25 r1 -A g0;1C25 r1 -A g0;1C25 r1 -A g0;1C25 r1 -A g0;"},
        {"2C25(-2)", true, true, "1C25 r0 L- g0;1C25 r0 L- g0;"},
        {"3BF16", false, true, "3BF16 r0 -A g0;"},
        {"3c16", false, true, ""},
        {"A10@100", false, true, "0A100 r0 -A g0;"},
        {"4C20x5", false, true, "4C5 r0 -A g0;"},
        {"4C20(x)", false, false, ""},
        {"4C20+", false, false, "4C20 r0 -A g0;"},
        {"4C20?", false, false, ""},
        {"  ", false, false, ""},
    };
    for (const auto& c : cases) {
        // Built anew for each case, because a list that failed once would also fail on the
        // notations after it.
        TCaCompSteelInfoList list;
        // A false result doesn't mean an empty list: "4C20+" fails at its open end and keeps the
        // entry read before it. The reverse holds for "3c16", which succeeds without any entry.
        EXPECT_EQ(list.Parse(c.Notation, c.Expand, '+', true), c.Result) << c.Notation;
        EXPECT_EQ(Entries(list), c.Entries) << c.Notation;
    }
}

TEST(CompSteelInfoList, RowsAndErrorKinds)
{
    TCaCompSteelInfoList rows;
    // A slash between groups is rewritten as "+", and the bars per row go to RowCounts, here 2 and
    // 2. The form "6C25 2/4" below stays as it is and leaves RowCounts empty.
    EXPECT_EQ(rows.Normalize("2C22/2C20"), "2C22+2C20");
    EXPECT_EQ(rows.RowCounts, (std::vector<std::int32_t>{2, 2}));
    TCaCompSteelInfoList counts;
    EXPECT_EQ(counts.Normalize("6C25 2/4"), "6C25 2/4");
    EXPECT_TRUE(counts.RowCounts.empty());

    TCaCompSteelInfoList paren;
    EXPECT_FALSE(paren.Parse("4C20(x)", false, '+', true));
    EXPECT_EQ(paren.ErrorKind, 2);
    // A list that once failed keeps failing.
    EXPECT_FALSE(paren.Parse("4C20", false, '+', true));
    TCaCompSteelInfoList diameter;
    // The second decimal point makes the diameter unreadable and gives error kind 1, while the bad
    // text in parentheses above gave kind 2.
    EXPECT_FALSE(diameter.Parse("4C2.0.1", false, '+', true));
    EXPECT_EQ(diameter.ErrorKind, 1);

    // Backwards the groups come from the last, the rows are walked from the last
    // and numbered from it, and the bars of the first row still lead.
    TCaCompSteelInfoList backwards;
    EXPECT_TRUE(backwards.Parse("2C22/3C20", true, '+', false));
    EXPECT_EQ(Entries(backwards), "1C20 r0 -A g1;1C20 r0 -A g1;1C20 r0 -A g1;1C22 r1 LA g0;1C22 r1 LA g0;");
}

TEST(CompSteelInfoList, UnreadableRowCountIsReportedAndParsingGoesOn)
{
    kvld::TRecordingNotifier notes;
    kvld::INotifier* previous = kvld::SetNotifier(&notes);
    TCaCompSteelInfo rows;
    std::vector<std::int32_t> counts;
    // "x" is no integer, so row 0 gets the count 0 and one message, and parsing goes on to the
    // second row.
    rows.ParseRows("x(-2)/(-1)", counts);
    // The notifier is global state and notes is a local, so the previous one goes back before
    // notes is destroyed.
    kvld::SetNotifier(previous);
    EXPECT_EQ(counts, (std::vector<std::int32_t>{0, -1}));
    ASSERT_EQ(notes.FMessages.size(), 1u);
    EXPECT_EQ(notes.FMessages[0].FText, "排数解析错误：“x”不是整数");
    // The anchor of the second row is kept in a list reached through a free function, as row
    // index, equals sign and value.
    EXPECT_EQ(RowAnchorList().back(), "1=-1");
}

TEST(CompSteelInfoList, SubtractAndKeepCommonMatchGradeDiameterAndRow)
{
    TCaCompSteelInfoList a, b;
    a.Parse("4C20", false, '+', true);
    b.Parse("2C20", false, '+', true);
    // Matching entries are subtracted by count: 4 - 2 = 2.
    a.Subtract(b);
    EXPECT_EQ(a.Items(0)->Count, 2);

    TCaCompSteelInfoList c, d;
    c.Parse("4C20+2C22", false, '+', true);
    d.Parse("3C20", false, '+', true);
    // Each entry keeps the smaller count, min(4, 3) = 3. The bars of 22 have no partner in d and
    // drop to 0, but their entry stays in the list.
    c.KeepCommon(d);
    EXPECT_EQ(c.Items(0)->Count, 3);
    EXPECT_EQ(c.Items(1)->Count, 0);

    // With true the largest diameter comes first, so the entry with count 0 moves to the front.
    c.SortByDiameter(true);
    EXPECT_EQ(c.Items(0)->Diameter, 22);
    TCaCompSteelInfoList copy;
    copy.Assign(c);
    EXPECT_EQ(Entries(copy), "0C22 r0 -A g0;3C20 r0 -A g0;");
}
