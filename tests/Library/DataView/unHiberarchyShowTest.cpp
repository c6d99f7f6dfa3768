/*
 * Loads a list of hierarchy entries from an XML file, creating folder and file with a default
 * entry if they are missing. Loads add to the list and do not clear it, so a fresh object is
 * needed to see one file's content alone.
 */
#include "Library/DataView/unHiberarchyShow.h"

#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

TEST(HiberarchyShow, AMissingFileIsMadeWithTheDefaultEntryAndLoadsAppend)
{
    kvld::test::TTempFolder folder;
    const auto file = folder.Path() / "系统数据" / "HiberarchyShow.xml";
    THiberarchyShow show;
    // The default entry is in the list right after the file is made, and the result is 0.
    EXPECT_EQ(show.LoadFromFile(file), 0);
    ASSERT_EQ(show.HiberarchyList(), std::vector<std::string>{"楼层,专业,构件大类,构件小类"});
    show.LoadFromFile(file);
    EXPECT_EQ(show.HiberarchyList().size(), 2u);
    // Index 1 is the second copy of the same entry; positions past either end give empty text.
    EXPECT_EQ(show.GetItem(1), "楼层,专业,构件大类,构件小类");
    EXPECT_EQ(show.GetItem(2), "");
    EXPECT_EQ(show.GetItem(-1), "");

    // A Hiberarchy without HL gives an empty entry; an unreadable file the message.
    std::ofstream(file, std::ios::trunc) << kvld::Utf8ToGbk("<?xml version=\"1.0\" encoding=\"GB2312\"?><CompShow>"
                                                            "<Hiberarchy/><Hiberarchy HL=\"专业\"/></CompShow>");
    THiberarchyShow other;
    other.LoadFromFile(file);
    EXPECT_EQ(other.HiberarchyList(), (std::vector<std::string>{"", "专业"}));
    kvld::TRecordingNotifier notifier;
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    // The root stays unclosed, so the load cannot parse the file and reports through the notifier
    // installed above.
    std::ofstream(file, std::ios::trunc) << "<CompShow>";
    other.LoadFromFile(file);
    kvld::SetNotifier(previous);
    ASSERT_EQ(notifier.FMessages.size(), 1u);
    EXPECT_EQ(notifier.FMessages[0].FText, "层次展示文件出错！");
}
