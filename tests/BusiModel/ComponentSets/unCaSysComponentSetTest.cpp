/*
 * Writes small picture files into a store's folder and checks what sets and components then show.
 * Each kind of picture has its own subfolder; a set's file is named by its storage GUID, a
 * component's by its GUID. A component without a picture of its own falls back to its set's, and
 * saving the store makes a set look at its files again.
 */
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"

#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "Platform/Graphics/unCaGdipImage.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A picture file of one colour where the library keeps that picture of Name.
void WritePicture(const std::filesystem::path& StoreFolder, const char* SubFolder, const std::string& Name,
                  kvld::TColor32 Color)
{
    // The size differs from the widths expected below (300, 100 and 24), so those can only come
    // from scaling on load.
    kvld::TBitmap32 bitmap(64, 48);
    bitmap.Clear(Color);
    TCaGdipImage picture;
    picture.LoadFromBitmap(bitmap);
    std::filesystem::create_directories(StoreFolder / SubFolder);
    picture.SaveToFile(StoreFolder / SubFolder / (Name + ".png"));
}

TCaSysComponentSet* NewSetWithSub(TCaComponentStore& Store)
{
    auto* set = kvld::NewObject<TCaSysComponentSet>();
    set->SetName("柱");
    set->SetCompSpec("建筑工程");
    set->SetCompCategory("柱");
    set->SetCompSubClass("砼柱");
    auto* top = kvld::NewObject<TCaSysComponent>();
    // Here the tree is built before the set joins the store, which then receives it complete.
    set->Add(top);
    top->AddSubComponent(kvld::NewObject<TCaSysComponent>());
    Store.Add(set);
    return set;
}

// The bytes run alpha, red, green, blue; both colours are fully opaque.
constexpr kvld::TColor32 kRed = 0xFFFF0000u;
constexpr kvld::TColor32 kBlue = 0xFF0000FFu;

} // namespace

TEST(SysComponentSet, PicturesComeFromTheStoreFilesAndAComponentShowsItsSetsUntilItHasItsOwn)
{
    kvld::test::TTempFolder folder;
    auto store = kvld::MakeObject<TCaComponentStore>();
    store->SetStoreFolder(folder.Path());
    TCaSysComponentSet* set = NewSetWithSub(*store);
    TCaSysComponent* top = set->GetFirstComponent();
    TCaSysComponent* sub = top->GetSubComponent(0);

    // Asking before any file exists means that the pictures found later also prove the second look
    // after the save.
    EXPECT_EQ(set->GetPicture(), nullptr) << "no files yet";
    WritePicture(folder.Path(), "图片", set->GetStorageGUID(), kRed);
    // Only the component gets a thumbnail and only the set a picture, so each check below can tell
    // whose file was used.
    WritePicture(folder.Path(), "缩略图", top->GetGUID(), kBlue);
    set->GetComponentImage(); // pointing the image reads nothing by itself
    store->Save();            // a written set reads its files again

    const kvld::TBitmap32* picture = set->GetPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 300);
    EXPECT_EQ(picture->PixelS(150, 150), kRed);
    // The kinds are looked up separately: a picture does not stand in for a thumbnail or an icon.
    EXPECT_EQ(set->GetThumbnail(), nullptr);
    EXPECT_EQ(set->GetIcon(), nullptr);

    // The same bitmap is expected, not an equal copy.
    EXPECT_EQ(top->GetPicture(), picture) << "lacking its own, the component shows its set's";
    const kvld::TBitmap32* thumbnail = top->GetThumbnail();
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_EQ(thumbnail->Width(), 100);
    EXPECT_EQ(thumbnail->PixelS(50, 50), kBlue);
    EXPECT_EQ(sub->GetPicture(), picture) << "a sub-component reaches the set through its parent";
    EXPECT_EQ(sub->GetThumbnail(), nullptr) << "the parent's own picture is not the set's";
    EXPECT_EQ(top->GetIcon(), nullptr);

    auto loose = kvld::MakeObject<TCaSysComponent>();
    EXPECT_EQ(loose->GetPicture(), nullptr) << "outside a store there is no folder";
}

TEST(SysComponentSet, ACopiedSetShowsTheCopiedPicturesOnceWritten)
{
    kvld::test::TTempFolder from;
    kvld::test::TTempFolder to;
    auto source = kvld::MakeObject<TCaComponentStore>();
    source->SetStoreFolder(from.Path());
    TCaSysComponentSet* original = NewSetWithSub(*source);
    // Only the source folder gets the file; the target has none until its store is saved.
    WritePicture(from.Path(), "图标", original->GetStorageGUID(), kBlue);

    auto target = kvld::MakeObject<TCaComponentStore>();
    target->SetStoreFolder(to.Path());
    auto* copy = kvld::NewObject<TCaSysComponentSet>();
    target->Add(copy);
    copy->Assign(original);
    // The copy keeps a storage GUID of its own, so its icon needs a file of another name in the
    // target folder.
    ASSERT_NE(copy->GetStorageGUID(), original->GetStorageGUID());
    EXPECT_EQ(copy->GetIcon(), nullptr) << "not in its own folder before it is written";
    // The save brings the icon over from the source folder under the copy's GUID.
    ASSERT_EQ(target->Save(), 0);
    const kvld::TBitmap32* icon = copy->GetIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Width(), 24);
    EXPECT_EQ(icon->PixelS(12, 12), kBlue);
}
