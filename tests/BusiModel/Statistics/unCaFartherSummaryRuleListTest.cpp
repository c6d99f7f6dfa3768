/*
 * Pins the exact text a rule list writes to a stream, its reading back from a file and what its
 * DOM calls do. The list first writes ">", which closes an opening tag that the caller has left
 * unfinished, and then its rules in list order. Because the output is compared as whole strings,
 * attribute order, escaping and the lack of line breaks all count. Two helper classes make a rule
 * or the stream fail, which shows what part of the output is lost and that the result becomes -1.
 */
#include "BusiModel/Statistics/unCaFartherSummaryRuleList.h"

#include "Library/Xml/kvldXmlNode.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldStream.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// A rule whose own writer writes a part and then fails as a full disk does.
class TFailingRule : public TCaFartherSummaryRule {
public:
    int SaveToStream(kvld::TStream* Stream) override
    {
        // Some text goes out before the throw, so the test can tell whether the list drops what a
        // failing rule had already written.
        WriteXmlText(Stream, " CODE=\"bad\"", XmlOutputEncoding());
        throw kvld::EWriteError("磁盘空间不足,保存时发生异常!");
    }
};

// A stream that refuses its first write and takes the others.
class TFirstWriteFails : public kvld::TMemoryStream {
public:
    // Reports 0 bytes written once, then passes each write on to the memory stream. In a list save
    // the lost write is the leading ">".
    std::int64_t Write(const void* Buffer, std::int64_t Count) override
    {
        if (FFirst) {
            FFirst = false;
            return 0;
        }
        return TMemoryStream::Write(Buffer, Count);
    }

private:
    bool FFirst = true;
};

// The name is fixed and LX is left alone, which is saved as LX="F". Default and value are saved
// joined by "|": "1" and "[构件名称]" give 1|[构件名称], and an empty default gives |u.
std::unique_ptr<TCaFartherSummaryRule> LeafRule(std::string_view Code, std::string_view DefValue, std::string_view Value)
{
    auto rule = std::make_unique<TCaFartherSummaryRule>(Code, "名");
    rule->SetDefValue(DefValue);
    rule->SetValue(Value);
    return rule;
}

} // namespace

TEST(FartherSummaryRuleList, AListWithoutRulesWritesTheClosingBracketOnly)
{
    TCaFartherSummaryRuleList rules;
    kvld::TMemoryStream stream;
    EXPECT_EQ(rules.SaveToStream(&stream), 0);
    // Even an empty list must write the bracket, or the caller's opening tag would never be
    // closed.
    EXPECT_EQ(stream.Text(), ">");
}

TEST(FartherSummaryRuleList, EachRuleIsWrittenBetweenItsTagsInListOrder)
{
    TCaFartherSummaryRuleList rules;
    rules.Add(LeafRule("默认", "1", "[构件名称]"));
    auto branched = std::make_unique<TCaFartherSummaryRule>("单构件", "");
    branched->SetLX(true);
    // The ampersand tests escaping, as it must come out as &amp;. A leaf below a branch is also
    // written differently from a leaf rule: it has a DEFARATE attribute and no "|" in its text.
    branched->AddBranch("材质", "C30")->SetValue("x&y");
    rules.Add(std::move(branched));

    kvld::TMemoryStream stream;
    EXPECT_EQ(rules.SaveToStream(&stream), 0);
    EXPECT_EQ(stream.Text(), R"(><RULE CODE="默认" NAME="名" LX="F"><DECIDE CONDNAME="">1|[构件名称]</DECIDE></RULE>)"
                             R"(<RULE CODE="单构件" NAME="" LX="T"><DECIDE CONDNAME="材质">)"
                             R"(<CONDVAL VAL="C30"><DECIDE CONDNAME="" DEFARATE="">x&amp;y</DECIDE></CONDVAL>)"
                             R"(</DECIDE></RULE>)");
}

TEST(FartherSummaryRuleList, AFailedRuleIsWrittenNotAtAllAndTheSaveSaysSo)
{
    {
        // The failing rule leaves no trace between the list's ">" and the next rule.
        TCaFartherSummaryRuleList rules;
        rules.Add(LeafRule("A", "", "u"));
        // The failing rule stands between two good ones, so the output both before and after it is
        // checked.
        rules.Add(std::make_unique<TFailingRule>());
        rules.Add(LeafRule("B", "", "v"));
        kvld::TMemoryStream stream;
        EXPECT_EQ(rules.SaveToStream(&stream), -1);  // incomplete, and said so
        EXPECT_EQ(stream.Text(), R"(><RULE CODE="A" NAME="名" LX="F"><DECIDE CONDNAME="">|u</DECIDE></RULE>)"
                                 R"(<RULE CODE="B" NAME="名" LX="F"><DECIDE CONDNAME="">|v</DECIDE></RULE>)");
    }
    {
        // The ">" of the list is lost; its rules are still written.
        TCaFartherSummaryRuleList rules;
        rules.Add(LeafRule("B", "", "v"));
        TFirstWriteFails stream;
        // The save goes on after the refused write, so -1 means that something is missing, not
        // that nothing was written.
        EXPECT_EQ(rules.SaveToStream(&stream), -1);
        EXPECT_EQ(stream.Text(), R"(<RULE CODE="B" NAME="名" LX="F"><DECIDE CONDNAME="">|v</DECIDE></RULE>)");
    }
}

TEST(FartherSummaryRuleList, TheDomRouteReadsAndWritesNothing)
{
    TCaFartherSummaryRuleList rules;
    rules.Add(LeafRule("A", "1", "v"));
    kvld::TXmlDocument document;
    kvld::TXmlNode root = document.CreateRoot("FarSummaryRuleList");
    // All these calls return 0 although the list holds a rule and the node stays empty. A 0 from
    // them is therefore no sign that a rule was stored or loaded, and reading from the empty node
    // does not clear the list.
    EXPECT_EQ(rules.SaveToXmlNode(&root), 0);
    EXPECT_EQ(rules.LoadFromXmlNode(&root), 0);
    EXPECT_EQ(rules.ReadFromXmlNode(&root), 0);
    EXPECT_EQ(rules.StorageHook(), 0);
    EXPECT_EQ(root.Children().size(), 0u);
    EXPECT_EQ(rules.GetCount(), 1);
}

TEST(FartherSummaryRuleList, ReadsBackTheRulesItWrites)
{
    kvld::TRecordingNotifier notifier;
    // The recording notifier replaces the current one for this test, and the previous one is kept
    // to be put back at the end, since the setting outlives the test.
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    TCaFartherSummaryRuleList written;
    written.Add(LeafRule("默认", "1", "[构件名称]"));
    auto branched = std::make_unique<TCaFartherSummaryRule>("单构件", "梁");
    branched->SetLX(true);
    branched->AddBranch("材质", "C30")->SetValue("x&y");
    // This second branch of the rule gets a branch of its own, so the reading must rebuild two
    // levels. It is reached below as GetBranch(1)->GetBranch(0).
    TCaRuleBranch* other = branched->AddBranch("材质", "C20");
    // The value contains the "|" that leaf rules use between default and value. If the reader cut
    // the text there, the comparison with the written rule would fail.
    other->AddBranch("截面", "大")->SetValue("a|b");
    other->GetBranch(0)->SetDefValue("0.5");
    written.Add(std::move(branched));
    kvld::TMemoryStream stream;
    ASSERT_EQ(written.SaveToStream(&stream), 0);

    kvld::test::TTempFolder folder;
    // The saved text begins with ">", so it is joined directly to "<FarSummaryRuleList" to make a
    // complete element.
    const auto file = folder.Write("二次汇总规则08.xml", "<FarSummaryRuleList" + stream.Text() + "</FarSummaryRuleList>");
    TCaFartherSummaryRuleList read;
    ASSERT_EQ(read.LoadFromFile(file), 0);
    ASSERT_EQ(read.GetCount(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(read.GetItem(i)->Equals(*written.GetItem(i))) << i;
    EXPECT_EQ(read.FindRule("默认")->GetDefValue(), "1");
    EXPECT_EQ(read.FindRule("默认")->GetValue(), "[构件名称]");
    EXPECT_TRUE(read.FindRule("单构件")->GetLX());
    EXPECT_EQ(read.FindRule("单构件")->GetBranch(1)->GetBranch(0)->GetDefValue(), "0.5");
    // Saving the rules just read must give the same text again, which also covers details that
    // Equals might not compare.
    kvld::TMemoryStream again;
    ASSERT_EQ(read.SaveToStream(&again), 0);
    EXPECT_EQ(again.Text(), stream.Text());

    // A missing file is reported by the return value alone; the recorder must have received no
    // message from this or the earlier calls.
    EXPECT_EQ(read.LoadFromFile(folder.Path() / "missing.xml"), -1);
    EXPECT_TRUE(notifier.FMessages.empty());
    kvld::SetNotifier(previous);
}
