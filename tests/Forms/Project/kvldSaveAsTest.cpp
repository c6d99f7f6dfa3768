/*
 * Tests the save-as dialog's folder list and input checks, and the texts of the project units. The
 * dialog works on the reader's own list of working folders, so changes on either side show up on
 * the other. Accept reports the field at fault and sends one message through the shared notifier,
 * which TSaveAsScene replaces while it lives.
 */
#include "Forms/Project/kvldSaveAs.h"

#include "Forms/Project/unCaWorkDirReader.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using kvld::test::TTempFolder;

namespace {

struct TSaveAsScene {
    TTempFolder FDir;
    TCaWorkDirReader FReader{FDir.Path() / "program", FDir.Path() / "user"};
    kvld::TRecordingNotifier FNotifier;
    // Keeps the former notifier for the destructor, whose body runs before FNotifier is destroyed.
    kvld::INotifier* FPrevious = kvld::SetNotifier(&FNotifier);
    ~TSaveAsScene() { kvld::SetNotifier(FPrevious); }
};

} // namespace

TEST(SaveAsDialog, TheFoldersAreTheStoresOwnAndABrowsedOneGoesToTheFront)
{
    TSaveAsScene scene;
    kvld::TSaveAsDialog dialog(scene.FReader);
    // Without working folders the current one is offered.
    EXPECT_EQ(dialog.WorkDirEntries(), std::vector<std::string>{scene.FReader.GetDefaultFolder().string()});
    scene.FReader.GetWorkDirs() = {"/w/a/", "/w/b/"};
    // The browsed folder gets its trailing separator and goes to the front. The equal entry
    // further down stays, hence three folders.
    dialog.AddBrowsedFolder("/w/b");
    EXPECT_EQ(dialog.WorkDirEntries(), (std::vector<std::string>{"/w/b/", "/w/a/", "/w/b/"}));
    EXPECT_EQ(scene.FReader.GetWorkDirs().size(), 3u);
}

TEST(SaveAsDialog, TheChecksStopAtTheFirstFailureInTheirOrder)
{
    TSaveAsScene scene;
    scene.FDir.Write("工作/旧工程/x.txt", "x");
    const std::string work = (scene.FDir.Path() / "工作" / "").string();
    using F = kvld::TSaveAsDialog::TField;
    // The second case lacks both name and folder, yet only the name is reported, as it is checked
    // first. The last one finds the existing folder only because the name is trimmed before the
    // lookup.
    const struct {
        const char* FName;
        std::string FFolder;
        F FField;
        const char* FMessage;
    } cases[] = {
        {"  ", work, F::Name, "请填写工程名称！"},
        {"", "", F::Name, "请填写工程名称！"},
        {"a/b", work, F::Name, "工程名称中不能含有非法字符！"},
        {"..", work, F::Name, "工程名称中不能含有非法字符！"},
        {"新工程", "", F::WorkDir, "请选择工作目录！"},
        {" 旧工程 ", work, F::Name, "工程已存在，工程名称不能重复！"},
    };
    for (const auto& c : cases) {
        kvld::TSaveAsDialog dialog(scene.FReader);
        // Emptied for each case, so that exactly one message shows the checks ending at the first
        // failure.
        scene.FNotifier.FMessages.clear();
        EXPECT_EQ(dialog.Accept(c.FName, c.FFolder), c.FField) << c.FName;
        ASSERT_EQ(scene.FNotifier.FMessages.size(), 1u) << c.FName;
        EXPECT_EQ(scene.FNotifier.FMessages[0].FText, c.FMessage) << c.FName;
    }
    // A name with blanks around it passes trimmed, and the store is saved.
    scene.FReader.GetWorkDirs() = {work};
    kvld::TSaveAsDialog dialog(scene.FReader);
    EXPECT_EQ(dialog.Accept(" 新工程 ", work), F::None);
    EXPECT_EQ(dialog.GetNewProjectName(), "新工程");
    EXPECT_EQ(dialog.GetWorkDir(), work);
}

TEST(ProjectUnits, TheThreeUnitsInTheirOrder)
{
    EXPECT_EQ(kvld::ProjectUnitTexts(), (std::vector<std::string>{"毫米", "厘米", "米"}));
    // Indexes count from zero in the order of the texts, and an unknown unit gives -1.
    EXPECT_EQ(kvld::ProjectUnitIndex("厘米"), 1);
    EXPECT_EQ(kvld::ProjectUnitIndex("英寸"), -1);
}
