#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Shapes/kvldShapeDrawSettings.h"

#include "BusiModel/Foundation/unCaStbRecord.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Library/Xml/unCaXmlNodeAttr.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldVariant.h"
#include "support/EnvVar.h"
#include "support/OptionsTable.h"
#include "support/ProgramDataScope.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace {

struct DrawSetting : ::testing::Test {
    kvld::test::TTempFolder Folder;
    kvld::test::TProgramDataScope Scope{Folder.Path()};
    kvld::test::TEnvVar Home{"XDG_DATA_HOME", (Folder.Path() / "home").string()};

    void WriteSettings(const std::string& Xml)
    {
        std::filesystem::create_directories(Folder.Path() / "系统数据");
        std::ofstream(TCaDrawSetting::GetSettingsFileName(), std::ios::binary) << Xml;
    }

    // An options file with an empty, inverted SYSDEF.
    static TCaStbRecordSet* AddSysDef(TCaStbFile& File) { return kvld::test::AddSysDef(File); }

    // The program's options file set aside while a test runs: none is open
    // unless the test opens one.
    struct TProgramOptionsAside {
        std::unique_ptr<TCaStbFile> FKept = std::move(kvld::StatisticsState().FOptionsFile);
        ~TProgramOptionsAside() { kvld::StatisticsState().FOptionsFile = std::move(FKept); }
    } FProgramOptions;
};

} // namespace

TEST_F(DrawSetting, FreshInstallHasThreeShortcutsAndNineSnaps)
{
    TCaDrawSetting setting;
    std::vector<std::uint16_t> keys;
    for (const kvld::TSettingEntry& entry : setting.ShortKey.Entries())
        if (*std::get<std::uint16_t*>(entry.Field) != 0)
            keys.push_back(*std::get<std::uint16_t*>(entry.Field));
    EXPECT_EQ(keys, (std::vector<std::uint16_t>{77, 118, 121}));
    EXPECT_EQ(setting.ShortKey.Magnification, 77);
    EXPECT_EQ(setting.ShortKey.ZoomToFit, 118);
    EXPECT_EQ(setting.ShortKey.Zoom, 121);
    int on = 0;
    for (const kvld::TSettingEntry& entry : setting.AutoSnap.Entries())
        on += *std::get<bool*>(entry.Field);
    EXPECT_EQ(on, 9);
    EXPECT_FALSE(setting.AutoSnap.SnapCADObj);
    EXPECT_TRUE(setting.AutoSnap.AnyEnabled());
    EXPECT_EQ(setting.LabelSetting.GetCommaText(), "");  // no file: the label keeps Text
    EXPECT_EQ(setting.LabelSetting.Text, "[名称] {数字化值} {单位}");
}

TEST_F(DrawSetting, SysDefWithoutFieldsTakesTheTableValues)
{
    TCaStbFile options;
    AddSysDef(options);
    TCaDrawSetting setting;
    EXPECT_FALSE(setting.UndoRedo);
    setting.SetOptionsFile(&options);
    setting.LoadSysDef();
    EXPECT_TRUE(setting.UndoRedo);
    EXPECT_TRUE(setting.LineHint);
    EXPECT_TRUE(setting.SnapAngle45);
    EXPECT_TRUE(setting.CalcSteel);
    EXPECT_TRUE(setting.GetShowExcel());
    EXPECT_FALSE(setting.VerifyPoint);
    EXPECT_EQ(setting.UndoRedoCount, 5);
}

TEST_F(DrawSetting, SysDefRoundTripsItsSwitches)
{
    const auto path = Folder.Path() / "RUMBOX2009.stb";
    {
        TCaStbFile seed;
        seed.SetName("选项");
        AddSysDef(seed);
        seed.SaveToFile(path);
        TCaStbFile options;  // saved back to the file it was read from
        ASSERT_EQ(options.LoadFromFile(path), 0);
        TCaStbRecordSet* set = options.FindRecordSet("SYSDEF");
        ASSERT_TRUE(set);
        ASSERT_EQ(set->GetRecordCount(), 0);
        TCaDrawSetting setting;
        setting.SetOptionsFile(&options);
        setting.UndoRedo = true;
        setting.UndoRedoCount = 9;
        setting.SetGridLineLength(2.5);
        setting.CalcSteel = false;
        setting.SaveSysDef();
        EXPECT_EQ(set->GetRecordCount(), 16);  // every written switch got its row
        kvld::TVariant value;
        ASSERT_EQ(set->GetProp("CalcSteel", value), 0);
        EXPECT_EQ(value.AsString(), "否");
        ASSERT_EQ(set->GetProp("IsGoogleDrawCAD", value), -1);  // read only
    }
    TCaStbFile read;
    ASSERT_EQ(read.LoadFromFile(path), 0);
    TCaDrawSetting setting;
    setting.SetOptionsFile(&read);
    setting.LoadSysDef();
    EXPECT_TRUE(setting.UndoRedo);
    EXPECT_EQ(setting.UndoRedoCount, 9);
    EXPECT_EQ(setting.GetGridLineLength(), 2.5);
    EXPECT_FALSE(setting.CalcSteel);
}

// The switches follow the program's options file: the one start-up opened,
// and the one the settings dialog wrote back (fresh installs had no steel
// calculated and no undo while the drawing setting never saw it).
TEST_F(DrawSetting, WithoutAFileOfItsOwnTheSwitchesAreThoseOfTheProgramsOptionsFile)
{
    const auto path = Folder.Path() / "RUMBOX2009.stb";
    {
        TCaStbFile seed;
        seed.SetName("选项");
        AddSysDef(seed);
        seed.SaveToFile(path);
    }
    const auto seed = std::filesystem::file_size(path);
    kvld::LoadProgramOptionsFile(path);
    TCaDrawSetting setting;
    EXPECT_TRUE(setting.CalcSteel);
    EXPECT_TRUE(setting.UndoRedo);
    // Written by the settings dialog into its own file, read back by all.
    setting.CalcSteel = false;
    setting.SaveSysDef();
    EXPECT_EQ(std::filesystem::file_size(path), seed) << "the program's file is not the setting's to write";
    {
        TCaStbFile own;
        ASSERT_EQ(own.LoadFromFile(path), 0);
        setting.SetOptionsFile(&own);
        setting.SaveSysDef();
        setting.SetOptionsFile(nullptr);
    }
    kvld::LoadProgramOptionsFile(path);
    setting.CalcSteel = true;
    setting.LoadSysDef();
    EXPECT_FALSE(setting.CalcSteel);
}

TEST_F(DrawSetting, GridLineLengthAnnouncesChangesOnly)
{
    TCaDrawSetting setting;
    std::vector<double> told;
    setting.OnGridLineLengthChanged = [&](double Value) { told.push_back(Value); };
    setting.SetGridLineLength(10);
    setting.SetGridLineLength(12);
    setting.SetGridLineLength(12);
    EXPECT_EQ(told, (std::vector<double>{12}));
    int changes = 0;
    setting.GraphicsSetting.OnWhiteBackgroundChanged = [&] { ++changes; };
    setting.GraphicsSetting.SetWhiteBackground(true);
    setting.GraphicsSetting.SetWhiteBackground(false);
    EXPECT_EQ(changes, 1);
}

TEST_F(DrawSetting, ZoomFactorFollowsTheOnlineSwitch)
{
    TCaDrawSetting setting;
    setting.GraphicsSetting.CadZoomFactor = 30;
    EXPECT_EQ(setting.GetEffectiveCadZoomFactor(), 10);
    setting.IsGoogleDrawCAD = false;
    EXPECT_EQ(setting.GetEffectiveCadZoomFactor(), 30);
}

TEST_F(DrawSetting, FileElementsAreReadAndRewrittenInPlace)
{
    WriteSettings("<?xml version=\"1.0\" encoding=\"UTF-8\"?><DrawSetting>"
                  "<ShortCutKey><ZoomIn>8299</ZoomIn><Zoom>abc1</Zoom></ShortCutKey>"
                  "<Graphic><PointSize></PointSize><WhiteBackground>False</WhiteBackground>"
                  "<CadZoomFactor>40</CadZoomFactor></Graphic>"
                  "<Label><FontSize>9</FontSize></Label>"
                  "<Note><CommaText>第一行,第二行</CommaText><Text>旧</Text></Note>"
                  "</DrawSetting>");
    EXPECT_THROW(TCaDrawSetting{}, kvld::Exception);  // "abc1" is no number
    WriteSettings("<?xml version=\"1.0\" encoding=\"UTF-8\"?><DrawSetting>"
                  "<ShortCutKey><ZoomIn>8299</ZoomIn></ShortCutKey>"
                  "<Graphic><PointSize></PointSize><WhiteBackground>False</WhiteBackground>"
                  "<CadZoomFactor>40</CadZoomFactor></Graphic>"
                  "<Label><FontSize>9</FontSize></Label>"
                  "<Note><CommaText>第一行,第二行</CommaText><Text>旧</Text></Note>"
                  "</DrawSetting>");
    TCaDrawSetting setting;
    EXPECT_EQ(setting.ShortKey.ZoomIn, 8299);
    EXPECT_EQ(setting.ShortKey.Zoom, 121);
    EXPECT_EQ(setting.GraphicsSetting.PointSize, 4);  // empty keeps the default
    EXPECT_FALSE(setting.GraphicsSetting.GetWhiteBackground());
    EXPECT_EQ(setting.GraphicsSetting.CadZoomFactor, 40);
    EXPECT_EQ(setting.LabelSetting.FontSize, 9);
    EXPECT_EQ(setting.LabelSetting.GetCommaText(), "[名称] {数字化值} {单位}");
    EXPECT_EQ(setting.LabelSetting.Text, "");
    EXPECT_EQ(setting.NoteSetting.GetCommaText(), "第一行,第二行");
    EXPECT_EQ(setting.NoteSetting.Text, "");

    setting.ShortKey.NewNote = 0x4000 + 78;
    setting.AutoSnap.SnapCADObj = true;
    const std::string shipped = kvld::test::TTempFolder::Read(TCaDrawSetting::GetSettingsFileName());
    setting.SaveSettings();
    // The shipped file stays as it is; the user's copy holds the change and
    // is what the next start reads.
    EXPECT_EQ(kvld::test::TTempFolder::Read(TCaDrawSetting::GetSettingsFileName()), shipped);
    EXPECT_EQ(TCaDrawSetting{}.ShortKey.NewNote, 0x4000 + 78);
    kvld::TXmlDocument document;
    ASSERT_TRUE(document.LoadFromFile(TCaDrawSetting::GetUserSettingsFileName()));
    kvld::TXmlNode root = document.Root();
    kvld::TXmlNode keys = FindChildNode(&root, "ShortCutKey");
    EXPECT_EQ(ReadChildNodeText(&keys, "NewNote"), "16462");
    EXPECT_EQ(keys.Children().size(), 23u);
    EXPECT_FALSE(FindChildNode(&root, "AutoSnap"));  // never added to the file
    kvld::TXmlNode graphic = FindChildNode(&root, "Graphic");
    EXPECT_EQ(ReadChildNodeText(&graphic, "WhiteBackground"), "False");
}

TEST_F(DrawSetting, PlanShapesDrawWithTheLoadedValues)
{
    WriteSettings(R"(<?xml version="1.0" encoding="UTF-8"?><DrawSetting><Graphic><LineWidth>3</LineWidth>)"
                  R"(<PointSize>6</PointSize><AreaTransparency>90</AreaTransparency><NodeSize>7</NodeSize></Graphic>)"
                  R"(<Note><FontName>宋体</FontName><Transparency>55</Transparency></Note></DrawSetting>)");
    TCaDrawSetting setting;
    const kvld::TShapeDrawSettings& shapes = kvld::ShapeDrawSettings();
    EXPECT_EQ(shapes.LineWidth, 3);
    EXPECT_EQ(shapes.PointSize, 6);
    EXPECT_EQ(shapes.AreaTransparency, 90);
    EXPECT_EQ(shapes.NodeSize, 7);
    EXPECT_EQ(shapes.NoteSetting.FontName, "宋体");
    EXPECT_EQ(shapes.NoteSetting.Opacity(), 200);
    EXPECT_EQ(shapes.LabelSetting.Text, "[名称] {数字化值} {单位}");
    setting.LabelEnlargeNormal = true;
    setting.PublishShapeDrawSettings();
    EXPECT_TRUE(shapes.LabelEnlargeNormal);
}

// A sheet shows its drawing from the start ("隐藏底图" unticked).
TEST(DrawSettingShipped, TheBackdropStartsShownAndTheUsersChoiceIsKept)
{
    // The suite runs on the shipped files.
    ASSERT_TRUE(std::filesystem::is_regular_file(TCaDrawSetting::GetSettingsFileName()));
    kvld::test::TTempFolder home;
    kvld::test::TEnvVar data{"XDG_DATA_HOME", home.Path().string()};
    TCaDrawSetting first;
    EXPECT_TRUE(first.GraphicsSetting.LoadBluePrint);
    first.GraphicsSetting.LoadBluePrint = false;
    first.SaveSettings();
    EXPECT_FALSE(TCaDrawSetting{}.GraphicsSetting.LoadBluePrint);
    first.GraphicsSetting.LoadBluePrint = true;
    first.SaveSettings();
    EXPECT_TRUE(TCaDrawSetting{}.GraphicsSetting.LoadBluePrint);
}
