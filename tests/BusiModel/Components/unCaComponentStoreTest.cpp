/*
 * Loads a component store from a file in a temporary folder and checks the result code, the
 * remembered folder and that skipped elements raise no message.
 */
#include "BusiModel/Components/unCaComponentStore.h"

#include "Platform/Core/kvldNotifier.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

TEST(ComponentStore, LoadingRemembersTheFilesFolderAndPassesOverWhatItDoesNotRead)
{
    kvld::TRecordingNotifier notifier;
    // The notifier is shared by the whole program, so the previous one is put back before the
    // local one dies.
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    kvld::test::TTempFolder folder;
    const auto file = folder.Write("文件/构件库.xml", R"(<ComponentStore><SData GUID="{1}"/><TypeList/>)"
                                                      R"(<SysComponentSet Name="柱"><Param/></SysComponentSet></ComponentStore>)");
    auto store = kvld::MakeObject<TCaComponentStore>();
    EXPECT_EQ(store->LoadFromFile(file), 0);
    EXPECT_EQ(store->GetFileFolder(), folder.Path() / "文件");
    EXPECT_EQ(store->GetCount(), 0);
    EXPECT_TRUE(notifier.FMessages.empty());

    // A missing file gives -1, yet its folder is remembered all the same.
    EXPECT_EQ(store->LoadFromFile(folder.Path() / "其他" / "构件库.xml"), -1);
    EXPECT_EQ(store->GetFileFolder(), folder.Path() / "其他");
    kvld::SetNotifier(previous);
}
