/*
 * Checks how a formula with bracketed codes is turned into readable text. The names come from two
 * sources, an indicator list handed to Prepare and a table of economic figures read from an XML
 * file, so the first test supplies both before it asks for the display text. The second test puts
 * a recording notifier in the place of the global one to catch the message about a missing table.
 */
#include "Forms/Summaries/kvldModiIndicator.h"

#include "BusiModel/Statistics/unCaIndicatorItem.h"
#include "BusiModel/Statistics/unCaIndicatorList.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ModiIndicatorLogic, TheReadableFormNamesIndicatorsAndFigures)
{
    auto list = kvld::MakeObject<TCaIndicatorList>();
    auto* item = kvld::NewObject<TCaIndicatorItem>();
    item->SetOwner(list.get());
    item->SetCode("Steel");
    list->Add(item);
    kvld::test::TTempFolder dir;
    dir.Write("SysData.stb", R"(<?xml version="1.0" encoding="UTF-8"?>
<SYSDATA>
  <经济指标 CAPTION="经济指标" VISIBLE="T" INVERTED="F">
    <FIELD><字段 NAME="名称" UNIQUE="T" NULL="F"/><字段 NAME="表达式" UNIQUE="F" NULL="F"/></FIELD>
    <DATA><数据 名称="钢筋总量" 表达式="项目指标!钢筋"/></DATA>
  </经济指标>
</SYSDATA>
)");
    kvld::TModiIndicatorLogic logic;
    ASSERT_TRUE(logic.LoadEconomicFigures(dir.Path() / "SysData.stb"));
    ASSERT_EQ(logic.Figures().size(), 1U);
    EXPECT_EQ(logic.Figures()[0].FName, "钢筋总量");
    EXPECT_FALSE(logic.Prepare(nullptr, "1", "2"));
    // The first text is a marker here, so the formula behind it becomes the base expression. With
    // "3" in its place, further down, the "3" itself is taken and the formula is ignored.
    ASSERT_TRUE(logic.Prepare(list.get(), "[自定义公式]", "[steel]/2"));
    EXPECT_EQ(logic.BaseExpression(), "[steel]/2");
    ASSERT_TRUE(logic.Prepare(list.get(), "3", "[steel]/2"));
    EXPECT_EQ(logic.BaseExpression(), "3");

    // The code is matched ignoring case and shown in the item's own spelling. The figure is looked
    // up by its expression and shown by its name, and the unknown [其他] merely loses its brackets.
    EXPECT_EQ(logic.DisplayText("[steel]*2+[项目指标!钢筋]-[其他]/4"), "Steel×2＋钢筋总量－其他÷4");
    EXPECT_EQ(logic.DisplayText("(1+2]"), "(1＋2") << "a stray bracket is dropped";
}

TEST(ModiIndicatorLogic, AMissingFigureTableIsNamed)
{
    kvld::TRecordingNotifier notifier;
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    kvld::test::TTempFolder dir;
    kvld::TModiIndicatorLogic logic;
    const std::filesystem::path file = dir.Path() / "SysData.stb";
    EXPECT_FALSE(logic.LoadEconomicFigures(file));
    // Put back before the assertions: a failing ASSERT returns at once and would leave the global
    // pointer on a local that is gone.
    kvld::SetNotifier(previous);
    ASSERT_EQ(notifier.FMessages.size(), 1U);
    EXPECT_EQ(notifier.FMessages[0].FText, "找不到" + file.string() + "文件!");
    EXPECT_EQ(notifier.FMessages[0].FKind, kvld::TMessageKind::Error);
    EXPECT_TRUE(logic.Figures().empty());
}

} // namespace
