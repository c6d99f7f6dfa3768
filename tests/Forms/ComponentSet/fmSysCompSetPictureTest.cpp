// The picture dialog of a library set: the buttons follow the editable flag,
// "确定" saves the pictures into the library folder and flags the set, and
// "取消" saves nothing.
#include "Forms/ComponentSet/fmSysCompSetPicture.h"

#include "StoreSets.h"

#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "Forms/ShapeEditor/fmComponentPicture.h"
#include "Platform/Graphics/unCaGdipImage.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The files of the folder, below it too, whose name holds Part.
int FilesNamed(const std::filesystem::path& Folder, const std::string& Part)
{
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder))
        if (entry.is_regular_file() && entry.path().filename().string().find(Part) != std::string::npos)
            ++count;
    return count;
}

TEST(SysCompSetPicture, OkSavesThePicturesIntoTheLibraryFolderAndCancelDoesNot)
{
    TCaNonUndoableScope editing;
    kvld::test::TTempFolder folder;
    auto store = kvld::MakeObject<TCaComponentStore>();
    store->SetStoreFolder(folder.Path() / "库");
    std::filesystem::create_directories(folder.Path() / "库");
    TCaSysComponentSet* set = kvld::test::AddStoreSet(*store, "砖墙", "建筑工程", "墙", "砖墙");
    set->SetModified(false);
    kvld::TBitmap32 bitmap(30, 20);
    bitmap.Clear(0xFF00FF00u);
    TCaGdipImage picture;
    picture.LoadFromBitmap(bitmap);
    picture.SaveToFile(folder.Path() / "green.png");
    const std::string guid = set->GetStorageGUID();
    ASSERT_FALSE(guid.empty());

    for (const bool accept : {false, true}) {
        TfrmSysCompSetPicture dialog;
        EXPECT_EQ(dialog.windowTitle().toStdString(), "构件类别图片");
        dialog.Setup(set);
        dialog.SetEditable(false);
        EXPECT_FALSE(dialog.frmComponentPicture->actPicAdd->isEnabled());
        dialog.SetEditable(true);
        EXPECT_TRUE(dialog.frmComponentPicture->actIconDelete->isEnabled());
        dialog.frmComponentPicture->AddPicture(kvld::TComponentPictures::ckPicture, folder.Path() / "green.png");
        (accept ? dialog.btnOk : dialog.btnCancel)->click();
        EXPECT_EQ(FilesNamed(folder.Path() / "库", guid) > 0, accept);
        EXPECT_EQ(set->GetModified(), accept);
    }
}

} // namespace
