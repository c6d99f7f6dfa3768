#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Project/unCaProject.h"
#include "BluePrintComponentScene.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/unCaGdipImage.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(BluePrintComponentPicture, APointComponentShowsItsTemplatesIconWhileTheFileExists)
{
    kvld::test::TTempFolder folder;
    kvld::test::TProjectScene scene;
    scene.FProject.SetProjectFolder(folder.Path());
    TCaTemplateComponent* sample = scene.FDefinition->GetCurrentTemplate();
    sample->SetTemplateGUID("{7A1}");
    ICaComponentDrawing& drawing = *scene.FComponent;
    EXPECT_EQ(drawing.GetPointPicture(), nullptr) << "no picture file yet";

    const std::filesystem::path store = sample->GetImageStorePath();
    ASSERT_FALSE(store.empty());
    std::filesystem::create_directories(store / "图标");
    kvld::TBitmap32 red(48, 40);
    red.Clear(0xFFFF0000u);
    TCaGdipImage picture;
    picture.LoadFromBitmap(red);
    picture.SaveToFile(store / "图标" / "{7A1}.png");

    const kvld::TBitmap32* icon = drawing.GetPointPicture();
    ASSERT_NE(icon, nullptr) << "the file added after the first look is found";
    EXPECT_EQ(icon->Width(), 24);
    EXPECT_EQ(icon->Height(), 24);
    EXPECT_EQ(icon->PixelS(12, 12), 0xFFFF0000u);
    EXPECT_EQ(drawing.GetPointPicture(), icon) << "read once while the file stays";

    std::filesystem::remove(store / "图标" / "{7A1}.png");
    EXPECT_EQ(drawing.GetPointPicture(), nullptr) << "a deleted file shows nothing";
    sample->SetTemplateGUID("");
    EXPECT_EQ(drawing.GetPointPicture(), nullptr) << "an unnamed template has no picture";
}

TEST(BluePrintComponentPicture, AFloorInstanceShowsItsTemplatesIconForItsIconAndItsPicture)
{
    kvld::test::TTempFolder folder;
    kvld::test::TProjectScene scene;
    scene.FProject.SetProjectFolder(folder.Path());
    TCaTemplateComponent* sample = scene.FDefinition->GetCurrentTemplate();
    sample->SetTemplateGUID("{7A2}");
    scene.PlaceOnFloors(*scene.FComponent, {1});
    TCaComponent* instance = scene.FComponent->GetFloorComponent(0);
    ASSERT_NE(instance, nullptr);
    ASSERT_EQ(instance->GetTempComp(), sample);

    const std::filesystem::path store = sample->GetImageStorePath();
    const auto save = [&](const char* Folder, std::uint32_t Colour) {
        std::filesystem::create_directories(store / Folder);
        kvld::TBitmap32 bitmap(48, 40);
        bitmap.Clear(Colour);
        TCaGdipImage picture;
        picture.LoadFromBitmap(bitmap);
        picture.SaveToFile(store / Folder / "{7A2}.png");
    };
    save("图片", 0xFF0000FFu);
    EXPECT_EQ(instance->GetIconImage(), nullptr);
    EXPECT_EQ(instance->GetPictureImage(), nullptr) << "a template's large picture is not shown for the component's";

    save("图标", 0xFFFF0000u);
    const kvld::TBitmap32* icon = instance->GetIconImage();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->PixelS(12, 12), 0xFFFF0000u);
    const kvld::TBitmap32* picture = instance->GetPictureImage();
    ASSERT_NE(picture, nullptr) << "without a picture of its own: the template's icon";
    EXPECT_EQ(picture->PixelS(12, 12), 0xFFFF0000u);
}
