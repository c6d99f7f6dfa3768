#include "BusiModel/Project/kvldCivilSettingFiles.h"

#include "BusiModel/Project/unCaBaseParamSettingList.h"
#include "BusiModel/Project/unCaCalcSettingList.h"
#include "BusiModel/Project/unCaCalcSettingParamList.h"
#include "BusiModel/Project/unCaEarthWorkBaseDataList.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Project/unCaSetSlopeList.h"
#include "BusiModel/Project/unCaWallSettingList.h"
#include "Platform/Core/kvldAppFolders.h"
#include "support/SettingsXml.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace fs = std::filesystem;
using kvld::test::FileText;

namespace {

// Calculation settings with the given base parameters and tab-wall switches.
std::string CalcSettings(int BaseParams, int TabWalls)
{
    std::string xml = "<CalcSettingList><WallList><WallThickList></WallThickList><TabWallList>";
    for (int i = 0; i < TabWalls; ++i)
        xml += "<TabWall ItemName=\"t" + std::to_string(i) + "\" ItemValue=\"是\" DefaultValue=\"是\"></TabWall>";
    xml += "</TabWallList></WallList><BaseParamList>";
    for (int i = 0; i < BaseParams; ++i)
        xml += "<BaseParam ParamName=\"b" + std::to_string(i) + "\" ParamValue=\"1\" DefaultValue=\"1\" Memo=\"\">"
               "</BaseParam>";
    return xml + "</BaseParamList></CalcSettingList>";
}

const char* const kParams = "<CalSettingList><CalSetting Code=\"c\" Value=\"v\" DefValue=\"v\" Group=\"全部\" "
                            "Type=\"\" IsEnable=\"T\"></CalSetting></CalSettingList>";
const char* const kEarthWork = "<EarthWorkDataList><SetSlopeList><SetSlope ST=\"一类土\" SSSP=\"1.2\" ME=\"1:0.5\" "
                               "WIH=\"\" WOH=\"\" GOH=\"\"></SetSlope></SetSlopeList></EarthWorkDataList>";

struct TFolders {
    kvld::test::TTempFolder FRoot;
    fs::path FTemplates = FRoot.Path() / "系统数据" / "计算设置";
    fs::path FProject = FRoot.Path() / "工程";
    fs::path FSettings = FProject / "计算设置";
    std::unique_ptr<TCaCalcSettingList> FCalc = kvld::MakeObject<TCaCalcSettingList>();
    std::unique_ptr<TCaCalcSettingParamList> FParams = kvld::MakeObject<TCaCalcSettingParamList>();

    TFolders()
    {
        FRoot.Write("系统数据/计算设置/计算设置.xml", CalcSettings(2, 3));
        FRoot.Write("系统数据/计算设置/土建计算设置.xml", kParams);
        FRoot.Write("系统数据/计算设置/土方基础数据.xml", kEarthWork);
        fs::create_directories(FProject);
    }
    void Open() { kvld::OpenCalcSettingFiles(*FCalc, *FParams, FProject, FTemplates); }
};

} // namespace

TEST(CivilSettingFiles, AProjectWithoutTheFolderGetsBothTemplates)
{
    TFolders f;
    f.Open();
    EXPECT_EQ(FileText(f.FSettings / "计算设置.xml"), CalcSettings(2, 3));
    EXPECT_EQ(FileText(f.FSettings / "土建计算设置.xml"), kParams);
    EXPECT_EQ(f.FCalc->GetBaseParamSettingList()->GetCount(), 2);
    EXPECT_EQ(f.FCalc->GetTabWallSettingList()->GetCount(), 3);
    EXPECT_EQ(f.FParams->GetValueByCode("c"), "v");
}

TEST(CivilSettingFiles, TheProjectsOwnFilesAreReadAndIncompleteSettingsTakeTheTemplate)
{
    struct TCase {
        int FBaseParams, FTabWalls;
        bool FReplaced;
    };
    for (const TCase c : {TCase{1, 3, false}, TCase{0, 5, true}, TCase{4, 2, true}, TCase{0, 0, true}}) {
        TFolders f;
        const std::string own = CalcSettings(c.FBaseParams, c.FTabWalls);
        f.FRoot.Write("工程/计算设置/计算设置.xml", own);
        f.FRoot.Write("工程/计算设置/土建计算设置.xml", "<CalSettingList></CalSettingList>");
        f.Open();
        EXPECT_EQ(FileText(f.FSettings / "计算设置.xml"), c.FReplaced ? CalcSettings(2, 3) : own) << c.FBaseParams;
        EXPECT_EQ(f.FCalc->GetBaseParamSettingList()->GetCount(), c.FReplaced ? 2 : c.FBaseParams);
        EXPECT_EQ(f.FParams->GetCount(), 0) << "the project's own parameters stay";
    }
}

TEST(CivilSettingFiles, AFolderWithoutTheSettingsFileIsRepairedAndTheParametersCopied)
{
    TFolders f;
    fs::create_directories(f.FSettings);
    f.Open();
    EXPECT_EQ(FileText(f.FSettings / "计算设置.xml"), CalcSettings(2, 3));
    EXPECT_EQ(f.FParams->GetCount(), 1);
}

TEST(CivilSettingFiles, WithoutTemplatesTheFolderIsMadeAndTheListsStayEmpty)
{
    TFolders f;
    f.FTemplates = f.FRoot.Path() / "none";
    f.Open();
    EXPECT_TRUE(fs::is_directory(f.FSettings));
    EXPECT_EQ(f.FCalc->GetBaseParamSettingList()->GetCount(), 0);
    EXPECT_EQ(f.FParams->GetCount(), 0);
}

TEST(CivilSettingFiles, EarthWorkDataAreCopiedOnlyWhenMissing)
{
    TFolders f;
    auto data = kvld::MakeObject<TCaEarthWorkBaseDataList>();
    kvld::OpenEarthWorkBaseDataFile(*data, f.FProject, f.FTemplates);
    EXPECT_EQ(FileText(f.FSettings / "土方基础数据.xml"), kEarthWork);
    EXPECT_EQ(data->GetSetSlopeList()->GetSlopeStart("一类土"), "1.2");

    f.FRoot.Write("工程/计算设置/土方基础数据.xml", "<EarthWorkDataList></EarthWorkDataList>");
    kvld::OpenEarthWorkBaseDataFile(*data, f.FProject, f.FTemplates);
    EXPECT_EQ(data->GetSetSlopeList()->GetCount(), 0);
}

TEST(CivilSettingFiles, TheManagerOpensItsThreeListsFromTheProgramsTemplates)
{
    EXPECT_EQ(kvld::CivilSettingTemplateFolder(), kvld::ProgramDataFolder() / "系统数据" / "计算设置");
    TFolders f;
    auto manager = kvld::MakeObject<TCaProjectSettingsMngrs>();
    kvld::OpenCivilSettingFiles(*manager, f.FProject.string() + "\\", f.FTemplates);
    EXPECT_EQ(manager->GetCalcSettingList()->GetTabWallSettingList()->GetCount(), 3);
    EXPECT_EQ(manager->GetCalcSettingParamList()->GetCount(), 1);
    EXPECT_EQ(manager->GetEarthWorkBaseDataList()->GetSetSlopeList()->GetCount(), 1);
}
