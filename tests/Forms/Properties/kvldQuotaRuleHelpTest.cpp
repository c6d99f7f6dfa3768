// The quota rule guide: the deepest topic along a matching path, exact codes,
// the list wrappers, and what the help launcher receives.
#include "Forms/Properties/kvldQuotaRuleHelp.h"

#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldNotifier.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// One guide for the whole table below. It has empty topics at two depths, and its second category
// is written with a lower-case tag and wraps its sub-classes in a list. Tags are thus read without
// regard to letter case, while codes are not.
constexpr const char* kGuide = R"(<?xml version="1.0" encoding="UTF-8"?>
<QuotaRuleHelp>
  <Category Code="墙" Content="wall.htm">
    <SubClass Code="砖墙" Content="brick.htm">
      <Param Code="墙体厚度" Content=""/>
      <Param Code="砂浆强度等级" Content="mortar.htm"/>
    </SubClass>
    <SubClass Code="砼墙" Content="">
      <Param Code="墙体厚度" Content=""/>
    </SubClass>
  </Category>
  <category Code="柱" Content="pillar.htm">
    <SubClassList>
      <SubClass Code="砼柱" Content="concrete.htm"><Param Code="截面宽度" Content="width.htm"/></SubClass>
    </SubClassList>
  </category>
</QuotaRuleHelp>)";

TEST(TQuotaRuleHelp, TheDeepestTopicAlongTheMatchingPathWins)
{
    TCaQuotaRuleHelp guide;
    ASSERT_TRUE(guide.LoadFromText(kGuide));
    // An unknown sub-class still gets the topic of its category, but an unknown category gets an
    // empty one.
    struct {
        const char* Category;
        const char* SubClass;
        const char* Param;
        const char* Topic;
    } const cases[] = {
        {"墙", "砖墙", "砂浆强度等级", "mortar.htm"},
        {"墙", "砖墙", "墙体厚度", "brick.htm"}, // an empty parameter topic falls back
        {"墙", "砼墙", "墙体厚度", "wall.htm"},  // and so does an empty sub-class topic
        {"墙", "石墙", "", "wall.htm"},
        {"梁", "框架梁", "", ""},
        {"柱", "砼柱", "截面宽度", "concrete.htm"}, // a sub-class list keeps no parameters
    };
    for (const auto& c : cases)
        EXPECT_EQ(guide.FindTopic(c.Category, c.SubClass, c.Param), c.Topic) << c.Category << c.SubClass << c.Param;
}

TEST(TQuotaRuleHelp, CodesDifferingInLetterCaseDoNotMatch)
{
    TCaQuotaRuleHelp guide;
    ASSERT_TRUE(guide.LoadFromText(R"(<QuotaRuleHelp><Category Code="Wall" Content="a.htm"/></QuotaRuleHelp>)"));
    EXPECT_EQ(guide.FindTopic("Wall", "", ""), "a.htm");
    // No match is an empty topic, not an error.
    EXPECT_EQ(guide.FindTopic("WALL", "", ""), "");
}

TEST(TQuotaRuleHelp, TheLauncherGetsTheHelpFileAndTopicAndAMissingFileIsSaid)
{
    kvld::TRecordingNotifier notifier;
    // The notifier is a local object, so the previous one is kept here and put back before the
    // test ends.
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    TCaQuotaRuleHelp guide;
    ASSERT_TRUE(guide.LoadFromText(R"(<QuotaRuleHelp><Category Code="墙" Content="wall.htm"/></QuotaRuleHelp>)"));
    std::vector<std::string> opened;
    // Records the target instead of opening a help window, and reports success.
    const auto open = [&](const std::string& Target) {
        opened.push_back(Target);
        return true;
    };
    const std::filesystem::path help = TCaQuotaRuleHelp::HelpFile();
    // This part runs only where the program data folder has no help file. On a machine that has
    // one, the message is not tested.
    if (!std::filesystem::exists(help)) {
        guide.ShowHelp("墙", "", "", open);
        EXPECT_TRUE(opened.empty());
        ASSERT_EQ(notifier.FMessages.size(), 1u);
        EXPECT_EQ(notifier.FMessages[0].FText, "没有找到规则帮助文件“" + help.string() + "”！");
    }
    // From here on the test brings its own data folder, so the result no longer depends on the
    // machine.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kvld-rule-help";
    std::filesystem::create_directories(folder / "系统数据" / "计算规则");
    // The stream is a temporary and closes with this statement, so the file is on disk before the
    // help is asked for. Its content plays no part.
    std::ofstream(folder / "系统数据" / "计算规则" / "2005新定额说明.chm") << "chm";
    const std::filesystem::path former = kvld::ProgramDataFolder();
    kvld::SetProgramDataFolder(folder);
    guide.ShowHelp("墙", "", "", open);
    // The former folder returns right after the call, before an assertion can leave the test.
    kvld::SetProgramDataFolder(former);
    ASSERT_FALSE(opened.empty());
    const std::filesystem::path chm = folder / "系统数据" / "计算规则" / "2005新定额说明.chm";
    // File and topic travel as one text joined by "::", which SplitHelpTarget takes apart again.
    EXPECT_EQ(opened.back(), chm.string() + "::wall.htm");
    const kvld::THelpTarget target = kvld::SplitHelpTarget(opened.back());
    EXPECT_EQ(target.File, chm);
    EXPECT_EQ(target.Topic, "wall.htm");
    // Without "::" the whole text is the file and the topic stays empty.
    EXPECT_EQ(kvld::SplitHelpTarget(chm.string()).File, chm);
    EXPECT_TRUE(kvld::SplitHelpTarget(chm.string()).Topic.empty());
    // The help windows go with the frame that showed them.
    int closed = 0;
    // With no closer set this call does nothing, so the count of 1 below comes from the second
    // call.
    guide.CloseHelp();
    guide.SetHelpCloser([&closed] { ++closed; });
    guide.CloseHelp();
    EXPECT_EQ(closed, 1);
    kvld::SetNotifier(previous);
    std::filesystem::remove_all(folder);
}

} // namespace
