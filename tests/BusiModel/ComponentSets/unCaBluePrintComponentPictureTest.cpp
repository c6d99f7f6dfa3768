/*
 * Checks which picture a point component and its floor instances show, and that the answer follows
 * the template's picture files as they are added and deleted. TPictureScene writes one-colour PNG
 * files named after the template's GUID, so a test can tell by colour which file was used. Icons
 * lie in the sub-folder "图标" and large pictures in "图片".
 */
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Project/unCaProject.h"
#include "BluePrintComponentScene.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/unCaGdipImage.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

namespace {

// A project in a folder of its own whose component's template is named by
// its GUID, and the picture files written for that template.
struct TPictureScene {
    kvld::test::TTempFolder FFolder; // outlives the project
    kvld::test::TProjectScene FScene;
    TCaTemplateComponent* FSample = nullptr;

    TPictureScene()
    {
        FScene.FProject.SetProjectFolder(FFolder.Path());
        FSample = FScene.FDefinition->GetCurrentTemplate();
        FSample->SetTemplateGUID("{7A1}");
    }
    std::filesystem::path Store() const { return FSample->GetImageStorePath(); }
    // A one-colour picture in that sub-folder of the template's store.
    void Save(const char* Folder, std::uint32_t Colour) const
    {
        // Creates the store and the sub-folder as needed. A folder that already exists is no
        // error, so repeated saves work.
        std::filesystem::create_directories(Store() / Folder);
        // The picture is larger than an icon and not square, so the 24 by 24 expected later cannot
        // simply be the size of the file.
        kvld::TBitmap32 bitmap(48, 40);
        bitmap.Clear(Colour);
        TCaGdipImage picture;
        picture.LoadFromBitmap(bitmap);
        picture.SaveToFile(Store() / Folder / "{7A1}.png");
    }
};

} // namespace

TEST(BluePrintComponentPicture, APointComponentShowsItsTemplatesIconWhileTheFileExists)
{
    TPictureScene scene;
    TCaTemplateComponent* sample = scene.FSample;
    ICaComponentDrawing& drawing = *scene.FScene.FComponent;
    EXPECT_EQ(drawing.GetPointPicture(), nullptr) << "no picture file yet";

    const std::filesystem::path store = scene.Store();
    ASSERT_FALSE(store.empty());
    scene.Save("图标", 0xFFFF0000u);

    const kvld::TBitmap32* icon = drawing.GetPointPicture();
    ASSERT_NE(icon, nullptr) << "the file added after the first look is found";
    EXPECT_EQ(icon->Width(), 24);
    EXPECT_EQ(icon->Height(), 24);
    // The centre is compared because the edges may be blended or left blank when a 48 by 40
    // picture is fitted into a square.
    EXPECT_EQ(icon->PixelS(12, 12), 0xFFFF0000u);
    // Comparing pointers, not pixels, shows that the loaded bitmap is reused.
    EXPECT_EQ(drawing.GetPointPicture(), icon) << "read once while the file stays";

    std::filesystem::remove(store / "图标" / "{7A1}.png");
    EXPECT_EQ(drawing.GetPointPicture(), nullptr) << "a deleted file shows nothing";
    sample->SetTemplateGUID("");
    EXPECT_EQ(drawing.GetPointPicture(), nullptr) << "an unnamed template has no picture";
}

TEST(BluePrintComponentPicture, AFloorInstanceShowsItsTemplatesIconForItsIconAndItsPicture)
{
    TPictureScene scene;
    scene.FScene.PlaceOnFloors(*scene.FScene.FComponent, {1});
    TCaComponent* instance = scene.FScene.FComponent->GetFloorComponent(0);
    ASSERT_NE(instance, nullptr);
    ASSERT_EQ(instance->GetTempComp(), scene.FSample);

    // The large picture is blue and the icon red. Blue is saved first and alone, so an instance
    // that used the large picture would already return something here.
    scene.Save("图片", 0xFF0000FFu);
    EXPECT_EQ(instance->GetIconImage(), nullptr);
    EXPECT_EQ(instance->GetPictureImage(), nullptr) << "a template's large picture is not shown for the component's";

    scene.Save("图标", 0xFFFF0000u);
    const kvld::TBitmap32* icon = instance->GetIconImage();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->PixelS(12, 12), 0xFFFF0000u);
    const kvld::TBitmap32* picture = instance->GetPictureImage();
    ASSERT_NE(picture, nullptr) << "without a picture of its own: the template's icon";
    // Red proves that the icon was chosen although the blue large picture is still in the store.
    EXPECT_EQ(picture->PixelS(12, 12), 0xFFFF0000u);
}
