// The system files shipped in Resources: the start-up finds every one it
// checks, each is read by its own reader, and the start-up reads them all
// without a word to the user.
#include "App/kvldSystemData.h"
#include "BusiModel/Render/unCaDrawSetting.h"

#include "BusiModel/Foundation/unCaOptionList.h"
#include "BusiModel/Foundation/unCaStbRecord.h"
#include "BusiModel/FoundationShapes/unCaPictureSet.h"
#include "BusiModel/ParamShapes/unCaOldParameterizeShapeParamList.h"
#include "BusiModel/Params/unCaAtlasStore.h"
#include "BusiModel/Params/unCaDeductionCalcParamList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "BusiModel/Statistics/unCaComponentFartherSummaryParamList.h"
#include "BusiModel/Statistics/unCaFartherSummaryRuleList.h"
#include "BusiModel/Steel/unCaNodeSettingList.h"
#include "BusiModel/Steel/unCaSteelFormulaRule.h"
#include "BusiModel/Steel/unCaSteelHoopFormulaList.h"
#include "BusiModel/Steel/unCaSteelNodeFormulaRuleList.h"
#include "BusiModel/Steel/unCaSteelPicNoRule.h"
#include "BusiModel/SteelShapes/unCaSteelStore.h"
#include "Library/Rules/unOption.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/SuiteContext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace kvld;
namespace fs = std::filesystem;

namespace {

const fs::path kData = fs::path(KVLD_RESOURCES) / "系统数据";

template <class T> int ReadWith(const fs::path& File)
{
    T reader;
    return reader.LoadFromFile(File);
}

struct TShippedFile {
    fs::path FFile;
    std::function<int(const fs::path&)> FRead;
};

} // namespace

TEST(ShippedSystemData, TheStartupCheckFindsEveryFile)
{
    std::string missing;
    for (const fs::path& file : MissingSystemFiles(KVLD_RESOURCES, KVLD_BUILD_RESOURCES))
        missing += file.string() + " ";
    EXPECT_EQ(missing, "");
    // The word database is made by the build: the shipped folder alone lacks it.
    const std::vector<fs::path> shippedOnly = MissingSystemFiles(KVLD_RESOURCES);
    EXPECT_EQ(shippedOnly, std::vector<fs::path>{fs::path("系统数据") / "ColCapWords.FDB"});
}

TEST(ShippedSystemData, EachFileIsReadByItsReader)
{
    test::TWithoutSuiteContext alone;
    std::unique_ptr<TAppContext> context = StartSystemData(KVLD_RESOURCES);
    const std::vector<TShippedFile> files{
        {"RUMBOX2009.stb", ReadWith<TCaStbFile>},
        {"钢筋数据/SteelSysData.stb", ReadWith<TCaStbFile>},
        {"CompPropOptionListData.stb", ReadWith<TCaStbFile>},
        {"图集库/系统图集库/文件/图集库.xml", ReadWith<TCaPictureSetStore>},
        {"图集/图集.xml", ReadWith<TCaAtlasStore>},
        {"二次汇总/二次汇总规则08.xml", ReadWith<TCaFartherSummaryRuleList>},
        {"二次汇总/二次汇总规则13.xml", ReadWith<TCaFartherSummaryRuleList>},
        {"二次汇总/二次汇总规则参数08.xml", ReadWith<TCaComponentFartherSummaryParamList>},
        {"二次汇总/二次汇总规则参数13.xml", ReadWith<TCaComponentFartherSummaryParamList>},
        {"钢筋数据/钢筋公式规则.rul", ReadWith<TCaSteelFormulaRuleList>},
        {"钢筋数据/钢筋图号规则.rul", ReadWith<TCaSteelPicNoRuleList>},
        {"钢筋数据/钢筋节点公式规则.rul", ReadWith<TCaSteelNodeFormulaRuleList>},
        {"参数图相关参数.xml", ReadWith<TCaOldParameterizeShapeParamList>},
        {"钢筋数据/箍筋公式.xml", ReadWith<TCaSteelHoopFormulaList>},
        {"钢筋数据/节点设置.xml", ReadWith<TCaNodeSettingList>},
        {"扣减计算相关参数.xml", ReadWith<TCaComponentDeductionCalcParamList>},
        {"钢筋库/系统钢筋库/文件/钢筋库.xml", ReadWith<TCaSteelStore>},
    };
    // The start-up read the standard figures that the hoop settings name.
    EXPECT_NE(GetSteelStore().FindByCode("8002"), nullptr);
    for (const TShippedFile& file : files) {
        int answer = -1;
        EXPECT_NO_THROW(answer = file.FRead(kData / file.FFile)) << file.FFile;
        EXPECT_EQ(answer, 0) << file.FFile;
    }
    StopSystemData(context);
}

TEST(ShippedSystemData, TheStartupReadsThemWithoutAWarningAndFillsTheOptionLists)
{
    test::TWithoutSuiteContext alone;
    std::unique_ptr<TAppContext> context = StartSystemData(KVLD_RESOURCES);
    // What the stores say while they are read waits in the context's first notifier.
    const auto* early = dynamic_cast<const TRecordingNotifier*>(&context->Notifier());
    ASSERT_NE(early, nullptr);
    std::string messages;
    for (const auto& message : early->FMessages)
        messages += message.FText + "\n";
    EXPECT_EQ(messages, "");
    // The drawing switches are the shipped options file's: its SYSDEF names
    // no "CalcSteel", so the steel is calculated, and undo is on.
    EXPECT_TRUE(GetDrawSetting().CalcSteel);
    EXPECT_TRUE(GetDrawSetting().UndoRedo);

    // Every option list of the steel table, and the bottom elevations of the
    // component properties, offer something to pick.
    for (const char* name : {"箍筋肢数列表", "连接形式列表", "计算方式列表", "钢筋直径列表", "钢筋级别列表",
                             "钢筋归类列表", "钢筋类型列表", "抗震等级列表", "构件类列表", "钢筋计算规则列表",
                             "钢筋汇总方式列表", "环境类别列表", "柱类型列表", "受力筋类别列表"}) {
        const TOption* option = GetGlobalOptionList()->FindOption(name);
        ASSERT_NE(option, nullptr) << name;
        EXPECT_GT(option->Count(), 0) << name;
    }
    const TOption* elevations = GetGlobalCompPropOptionList()->FindOption("底标高列表");
    ASSERT_NE(elevations, nullptr);
    EXPECT_GT(elevations->Count(), 0);
    // The secondary summaries group every kind by its sub-class.
    EXPECT_NE(FarSummaryRuleList().FindRule("默认"), nullptr);
    EXPECT_NE(FarSummaryParamList().FindParams("柱", "砼柱"), nullptr);
    // The options table switches the summaries' automatic bill filling on and
    // keeps the rest of the program at its defaults.
    EXPECT_TRUE(AutoFillQDOption());
    EXPECT_FALSE(ProgramOptionIsYes("AutoCalc"));
    StopSystemData(context);
}
