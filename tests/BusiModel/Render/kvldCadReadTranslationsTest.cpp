/*
 * Checks how code pairs in CAD texts are replaced when a drawing is read, both through an image
 * proxy and by calling kvld::ApplyReadTranslations on a graphic. The fixture puts its own pair
 * list behind the process-wide read source and puts the former source back at the end. Each test
 * writes the same small DXF, loads it and compares the text entities that come out, with the draw
 * setting or the source deciding whether the codes survive.
 */
#include "BusiModel/Render/kvldCadReadTranslations.h"

#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Cad/CadTestSupport.h"
#include "BusiModel/Cad/unCaCADTransList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Render/unCaBaseImageProxy.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "support/SuiteContext.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A proxy reading drawings while the read pairs come from a list of the test.
struct CadReadTranslations : ::testing::Test {
    // The lambda looks up FPairs at the moment of a read, so pairs added later in a test count
    // too. The setter hands back the source it replaces, which FSaved keeps for the destructor.
    CadReadTranslations()
        : FSaved(kvld::SetReadTranslationSource([this] { return static_cast<const TCaCADTransList*>(FPairs.get()); }))
    {
        FPairs->AddPair("%%132", "C");
    }
    ~CadReadTranslations() override
    {
        // The installed source captures this fixture, so it has to be replaced before the members,
        // FPairs among them, are destroyed.
        kvld::SetReadTranslationSource(std::move(FSaved));
        GetDrawSetting().GraphicsSetting.AutoTransCADSpecialChar = FSetting;
    }

    fs::path Drawing() const
    {
        const fs::path path = FFolder.Path() / "plan.dxf";
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // path returned names a complete file.
        std::ofstream(path, std::ios::binary) << kvld::cad::test::RebarLabelDrawing();
        return path;
    }
    std::vector<std::string> TextsOf(const TCaCadGraphic& Graphic) const
    {
        std::vector<std::string> texts;
        for (const kvld::cad::TCadEntity& entity : Graphic.GetDocument().Entities)
            if (entity.Kind == kvld::cad::TCadEntityKind::Text)
                texts.push_back(entity.Text);
        return texts;
    }

    kvld::test::TTempFolder FFolder;
    kvld::test::TFreshAppContext FContext;
    std::unique_ptr<TCaCADTransList> FPairs = kvld::MakeObject<TCaCADTransList>();
    kvld::TReadTranslationSource FSaved;
    // Taken when the fixture is built, before a test body changes the shared setting, so the
    // destructor can put the old value back.
    const bool FSetting = GetDrawSetting().GraphicsSetting.AutoTransCADSpecialChar;
};

TEST_F(CadReadTranslations, AProxyReadsADrawingThroughThePairsOnlyWhileTheSettingIsOn)
{
    const struct {
        bool FOn;
        std::vector<std::string> FTexts;
    } cases[] = {
        {true, {"4C25", "2C20"}},
        {false, {"4%%13225", "2%%13220"}},
    };
    for (const auto& c : cases) {
        GetDrawSetting().GraphicsSetting.AutoTransCADSpecialChar = c.FOn;
        // A new proxy for each case, so the drawing is read again under the setting just made.
        TCaBaseImageProxy proxy;
        ASSERT_TRUE(proxy.LoadFromFile(Drawing()));
        const auto* image = dynamic_cast<const TCaCadImage*>(proxy.GetImage());
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(TextsOf(image->GetCadGraphic()), c.FTexts) << c.FOn;
        // The translated texts keep their boxes with the drawing's frame.
        EXPECT_GT(proxy.GetImage()->GetWidth(), 0) << c.FOn;
    }
}

TEST_F(CadReadTranslations, ADrawingReadOnItsOwnTakesThePairsAndWithoutAListKeepsItsCodes)
{
    GetDrawSetting().GraphicsSetting.AutoTransCADSpecialChar = true;
    TCaCadGraphic read;
    read.LoadFromFile(Drawing());
    // Loading a bare graphic is followed here by an explicit call that applies the pairs; the
    // proxy test above needs no such call.
    kvld::ApplyReadTranslations(read);
    EXPECT_EQ(TextsOf(read), (std::vector<std::string>{"4C25", "2C20"}));

    // No open project: no pairs.
    kvld::SetReadTranslationSource([] { return static_cast<const TCaCADTransList*>(nullptr); });
    TCaCadGraphic alone;
    alone.LoadFromFile(Drawing());
    // The setting is still on, so the null list alone is what leaves the codes in place.
    kvld::ApplyReadTranslations(alone);
    EXPECT_EQ(TextsOf(alone), (std::vector<std::string>{"4%%13225", "2%%13220"}));
}

} // namespace
