/*
 * Writes small rule tables into a system folder and a project folder, loads them through
 * TCaDeductionRule and tells from the rules found which file served. Three tables are involved,
 * for breaking, digging holes and filling up. The project's own tables come first, the system ones
 * serve a project without a rule folder, and a project break table that is too old or does not
 * read gives way to the system's. Further tests cover writing the rules to a stream or a node, and
 * the answers of the shipped tables.
 */
#include "BusiModel/Rules/unCaDeductionRule.h"

#include "BusiModel/Rules/kvldRuleFileForm.h"
#include "BusiModel/Rules/unCaResvLenRuleListBase.h"
#include "Library/Rules/unCondSet.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldStream.h"
#include "support/RuleFileScene.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using kvld::test::AddAnswer;
using kvld::test::TRuleFileScene;

// Writes a table with one rule per code, each answering "是" when "构件大类" is "柱".
template <class TList> void WriteTable(const fs::path& File, std::initializer_list<const char*> Codes)
{
    TList list;
    for (const char* code : Codes)
        AddAnswer(list, code, "构件大类", "柱", "是");
    fs::create_directories(File.parent_path());
    // SaveToFile gives 0 on success. A failed ASSERT leaves only this function; the calling test
    // goes on.
    ASSERT_EQ(list.SaveToFile(File), 0) << File;
}

std::string Answer(const TCaRule& Rule, std::string_view Category, std::string_view SubClass = {})
{
    TCondSet set;
    set.AddCond("构件大类", Category);
    // The condition is left out rather than set to an empty text, so a rule sees no sub-class at
    // all.
    if (!SubClass.empty())
        set.AddCond("构件小类", SubClass);
    std::string answer;
    // "-" stands for no answer. Checks that expect anything but "是" therefore accept both a rule
    // that does not match and one that answers otherwise.
    return Rule.Evaluate(set, answer) ? answer : "-";
}

std::string ReadBytes(const fs::path& File)
{
    // Binary mode keeps line ends as they are, so two files compare byte for byte.
    std::ifstream in(File, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(DeductionRule, WithoutARuleFolderTheSystemTablesAreRead)
{
    // Made before the first GetFileName call, because the system paths lie in the scene's own
    // folder, as the check on 构件截断规则.rul shows.
    TRuleFileScene scene;
    WriteTable<TCaBreakRuleList>(TCaBreakRuleList::GetFileName(), {"砼墙"});
    WriteTable<TCaDigHoleRuleList>(TCaDigHoleRuleList::GetFileName(), {"现浇板", "垫层"});
    WriteTable<TCaFillUpRuleList>(TCaFillUpRuleList::GetFileName(), {"砖墙"});
    EXPECT_EQ(TCaBreakRuleList::GetFileName(), scene.SystemFile("构件截断规则.rul"));

    TCaDeductionRule rules;
    rules.Load(scene.ProjectFolder());
    EXPECT_EQ(rules.GetBreakRuleList().Count(), 1);
    EXPECT_EQ(rules.GetDigHoleRuleList().Count(), 2);
    EXPECT_EQ(rules.GetFillUpRuleList().Count(), 1);

    // Codes are sub-classes, found in any ASCII case; the answer "是" means yes.
    const TCaRule* slab = rules.GetDigHoleRuleList().FindRule("现浇板");
    ASSERT_NE(slab, nullptr);
    EXPECT_EQ(Answer(*slab, "柱"), "是");
    EXPECT_EQ(Answer(*slab, "梁"), "-");
    EXPECT_EQ(rules.GetDigHoleRuleList().FindRule("砼墙"), nullptr);
    EXPECT_NE(dynamic_cast<TCaDigHoleRule*>(rules.GetDigHoleRuleList().GetRule(0)), nullptr);
    // Fill-up rules are objects of the break rule class; the dig table has a class of its own.
    EXPECT_NE(dynamic_cast<TCaBreakRule*>(rules.GetFillUpRuleList().GetRule(0)), nullptr);
}

TEST(DeductionRule, OlderProjectsGetTheSystemBreakRulesCopiedIntoTheirFolder)
{
    struct TCase {
        const char* FVersion;
        const char* FExpectedBreakRule;
    };
    // The limit lies between 0011 and 0012: the first gets the system table, the second and later
    // ones keep their own.
    for (const TCase& c : {TCase{"1.00.0011", "系统"}, TCase{"1.00.0012", "工程"}, TCase{"1.00.0015", "工程"}}) {
        // A scene for each version, since loading an older project overwrites a file in its
        // folder.
        TRuleFileScene scene;
        scene.OpenProject(c.FVersion);
        const fs::path folder = scene.ProjectFolder() / "计算规则";
        // The codes only mark where a table came from: 系统 for the system folder, 工程 for the
        // project.
        WriteTable<TCaBreakRuleList>(TCaBreakRuleList::GetFileName(), {"系统"});
        WriteTable<TCaBreakRuleList>(folder / "构件截断规则.rul", {"工程"});
        WriteTable<TCaDigHoleRuleList>(TCaDigHoleRuleList::GetFileName(), {"系统"});
        WriteTable<TCaDigHoleRuleList>(folder / "构件挖洞规则.rul", {"工程"});
        // The fill-up table shares the break table's root element.
        WriteTable<TCaBreakRuleList>(folder / "构件填补规则.rul", {"工程"});

        TCaDeductionRule rules;
        rules.Load(scene.ProjectFolder());
        ASSERT_EQ(rules.GetBreakRuleList().Count(), 1) << c.FVersion;
        EXPECT_EQ(rules.GetBreakRuleList().GetRule(0)->GetCode(), c.FExpectedBreakRule) << c.FVersion;
        // Both sides are booleans: the project file must equal the system file for the old version
        // and must differ from it for the others.
        EXPECT_EQ(ReadBytes(folder / "构件截断规则.rul") == ReadBytes(TCaBreakRuleList::GetFileName()),
                  std::string_view(c.FExpectedBreakRule) == "系统")
            << c.FVersion;
        // Only the break rules are replaced.
        ASSERT_NE(rules.GetDigHoleRuleList().FindRule("工程"), nullptr) << c.FVersion;
        ASSERT_NE(rules.GetFillUpRuleList().FindRule("工程"), nullptr) << c.FVersion;
    }
}

TEST(DeductionRule, EachLoadReplacesTheTablesAndAMissingFileLeavesOneEmpty)
{
    TRuleFileScene scene;
    const fs::path folder = scene.ProjectFolder() / "计算规则";
    WriteTable<TCaBreakRuleList>(folder / "构件截断规则.rul", {"砼墙", "砖墙"});
    TCaDeductionRule rules;
    rules.Load(scene.ProjectFolder());
    // A second load must not add to the first: the count stays 2 and does not become 4.
    rules.Load(scene.ProjectFolder());
    EXPECT_EQ(rules.GetBreakRuleList().Count(), 2);
    EXPECT_EQ(rules.GetDigHoleRuleList().Count(), 0);

    fs::remove(folder / "构件截断规则.rul");
    // The failed load returns -1 and still empties the list, which held two rules until then.
    EXPECT_EQ(rules.GetBreakRuleList().LoadFromFile(folder / "构件截断规则.rul"), -1);
    EXPECT_EQ(rules.GetBreakRuleList().Count(), 0);
}

TEST(DeductionRule, AProjectTableThatDoesNotReadIsNamedLeftAsItIsAndTheSystemTableServes)
{
    TRuleFileScene scene;
    WriteTable<TCaBreakRuleList>(TCaBreakRuleList::GetFileName(), {"系统"});
    const fs::path folder = scene.ProjectFolder() / "计算规则";
    WriteTable<TCaDigHoleRuleList>(folder / "构件挖洞规则.rul", {"现浇板"});
    const fs::path file = folder / "构件截断规则.rul";
    // The first text ends inside an open element, the second carries a document type with an
    // external entity. Both have to count as unreadable.
    for (const std::string text : {"<BreakRuleList><RULE CODE=\"a\">", "<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ENTITY x SYSTEM "
                                                                      "\"file:///etc/passwd\">]><BreakRuleList>&x;</BreakRuleList>"}) {
        SCOPED_TRACE(text);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Load opens it. The second text replaces the first.
        std::ofstream(file, std::ios::binary) << text;
        kvld::TRecordingNotifier notifier;
        kvld::INotifier* previous = kvld::SetNotifier(&notifier);
        TCaDeductionRule rules;
        rules.Load(scene.ProjectFolder());
        // Restored ahead of the ASSERT, which may end the test while the notifier is a local about
        // to be destroyed.
        kvld::SetNotifier(previous);
        // Exactly one message, for the break table. The fill-up table exists in neither folder and
        // raises none.
        ASSERT_EQ(notifier.FMessages.size(), 1u);
        EXPECT_EQ(notifier.FMessages[0].FText, kvld::UnreadableRuleFileText(file));
        EXPECT_EQ(ReadBytes(file), text);
        ASSERT_EQ(rules.GetBreakRuleList().Count(), 1);
        EXPECT_NE(rules.GetBreakRuleList().FindRule("系统"), nullptr);
        EXPECT_NE(rules.GetDigHoleRuleList().FindRule("现浇板"), nullptr) << "the other tables are the project's";
    }
}

// A malformed shipped table: every project still opens, without that table,
// and the message names the file and the line.
TEST(DeductionRule, AMalformedSystemTableIsNamedAndTheOthersServe)
{
    TRuleFileScene scene;
    WriteTable<TCaDigHoleRuleList>(TCaDigHoleRuleList::GetFileName(), {"现浇板"});
    WriteTable<TCaFillUpRuleList>(TCaFillUpRuleList::GetFileName(), {"砖墙"});
    const fs::path broken = TCaBreakRuleList::GetFileName();
    fs::create_directories(broken.parent_path());
    std::ofstream(broken, std::ios::binary) << "<BreakRuleList>\n<RULE CODE=\"a\" NAME=\"a\">\n</BreakRuleList>";
    // The pass without a project rule folder has to come first, as the folder made in the second
    // pass stays.
    for (const bool withFolder : {false, true}) {
        // A project whose own break table does not read falls back on the
        // shipped one.
        if (withFolder) {
            // Also creates the rule folder, which the plain stream for the break table below
            // relies on.
            WriteTable<TCaDigHoleRuleList>(scene.ProjectFolder() / "计算规则" / "构件挖洞规则.rul", {"现浇板"});
            WriteTable<TCaFillUpRuleList>(scene.ProjectFolder() / "计算规则" / "构件填补规则.rul", {"砖墙"});
            std::ofstream(scene.ProjectFolder() / "计算规则" / "构件截断规则.rul") << "<BreakRuleList>";
        }
        kvld::TRecordingNotifier notifier;
        kvld::INotifier* previous = kvld::SetNotifier(&notifier);
        TCaDeductionRule rules;
        EXPECT_NO_THROW(rules.Load(scene.ProjectFolder())) << withFolder;
        kvld::SetNotifier(previous);
        ASSERT_FALSE(notifier.FMessages.empty()) << withFolder;
        // The last message is the one to look at: with a project folder, its own unreadable table
        // can be reported before the shipped one.
        const std::string& told = notifier.FMessages.back().FText;
        EXPECT_NE(told.find(broken.string()), std::string::npos) << told;
        EXPECT_NE(told.find("第3行"), std::string::npos) << "the line: " << told;
        EXPECT_EQ(rules.GetBreakRuleList().Count(), 0) << withFolder;
        EXPECT_NE(rules.GetDigHoleRuleList().FindRule("现浇板"), nullptr) << withFolder;
    }
}

TEST(DeductionRule, TheTablesWriteTheirRulesInsideAnotherElementAndAsDocumentNodes)
{
    TCaBreakRuleList list;
    AddAnswer(list, "砼墙", "构件大类", "柱", "是");
    AddAnswer(list, "砖墙", "构件大类", "梁", "是");

    kvld::TMemoryStream stream;
    list.SaveToStream(&stream);
    const std::string text = stream.Text();
    // The text begins with the ">" that ends the start tag of the enclosing element. Whoever calls
    // SaveToStream has to write that tag up to there, and the end tag after the rules.
    EXPECT_EQ(text.rfind("><RULE CODE=\"砼墙\"", 0), 0u) << text;
    EXPECT_NE(text.find("</RULE><RULE CODE=\"砖墙\""), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 7), "</RULE>");

    kvld::TXmlDocument document;
    kvld::TXmlNode root = document.CreateRoot("BreakRuleList");
    list.SaveToXmlNode(&root);
    TCaBreakRuleList read;
    // Reads back from the same node, so names, order and conditions must survive the round trip.
    read.LoadFromXmlNode(&root);
    ASSERT_EQ(read.Count(), 2);
    EXPECT_EQ(read.GetRule(1)->GetName(), "砖墙");
    EXPECT_EQ(Answer(*read.FindRule("砖墙"), "梁"), "是");
}

} // namespace

namespace {

TEST(DeductionRule, TheShippedTablesAnswerForTheCatalogsComponentKinds)
{
    // The suite's program data folder is the tree's Resources.
    TCaDeductionRule rules;
    // No such folder exists, so the system tables are read. No TRuleFileScene is made here, since
    // it would put its own system folder in place of the shipped one.
    rules.Load(fs::temp_directory_path() / "kvld-no-such-project");
    const TCaRule* wall = rules.GetBreakRuleList().FindRule("砼墙");
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(Answer(*wall, "柱"), "是");
    ASSERT_NE(rules.GetDigHoleRuleList().FindRule("现浇板"), nullptr);
    EXPECT_EQ(Answer(*rules.GetDigHoleRuleList().FindRule("现浇板"), "梁"), "是");
    ASSERT_NE(rules.GetFillUpRuleList().FindRule("框架梁"), nullptr);

    // A beam does not break a brick wall (the wall keeps its length under it);
    // a pillar does, but for a construct pillar hung in it, which the bill
    // rule takes out of the wall instead.
    for (const char* code : {"砖墙", "填充墙"}) {
        const TCaRule* brick = rules.GetBreakRuleList().FindRule(code);
        ASSERT_NE(brick, nullptr) << code;
        for (const char* pillar : {"砼柱", "砖柱", "石柱"})
            EXPECT_EQ(Answer(*brick, "柱", pillar), "是") << code << " " << pillar;
        // Holds whether the rule answers something else or has no answer for 构造柱.
        EXPECT_NE(Answer(*brick, "柱", "构造柱"), "是") << code;
    }
    EXPECT_NE(Answer(*rules.GetBreakRuleList().FindRule("砖墙"), "梁"), "是");
    // Every pillar kind the pillar calculator runs for has its dig rule, and
    // nothing digs into a pillar.
    for (const char* pillar : {"砼柱", "构造柱", "砖柱"}) {
        const TCaRule* dig = rules.GetDigHoleRuleList().FindRule(pillar);
        ASSERT_NE(dig, nullptr) << pillar;
        // Asked with the category only, so these hold for a rule that needs no sub-class to
        // answer.
        for (const char* other : {"墙", "梁", "板"})
            EXPECT_NE(Answer(*dig, other), "是") << pillar << " " << other;
    }
}

} // namespace
