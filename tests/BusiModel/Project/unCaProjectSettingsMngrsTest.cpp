#include "BusiModel/Project/unCaProjectSettingsMngrs.h"

#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaBendHookSettingList.h"
#include "BusiModel/Project/unCaCalcSettingList.h"
#include "BusiModel/Params/unCaCalcSettingParam.h"
#include "BusiModel/Project/unCaCalcSettingParamList.h"
#include "BusiModel/Project/unCaConnectSettingList.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaEarthWorkBaseDataList.h"
#include "BusiModel/Project/unCaHoopSettingList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaSetSlopeList.h"
#include "BusiModel/Project/unCaWallSettingList.h"
#include "BusiModel/Steel/unCaNodeSettingList.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "Platform/Core/kvldErrors.h"
#include "support/SuiteContext.h"
#include "support/ErrorText.h"
#include "support/SettingsXml.h"
#include "support/TempFolder.h"

#include "support/StandInClass.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace fs = std::filesystem;
using kvld::test::TTempFolder;
using K = TSettingsListKind;

namespace {

struct TProjectFixture {
    std::unique_ptr<TCaProject> FProject = kvld::MakeObject<TCaProject>();
    TCaProjectSettingsMngrs& FManager = *FProject->GetProjectSettingsMngrs();
};

std::uint16_t Kinds(std::initializer_list<int> kinds)
{
    std::uint16_t set = 0;
    for (int kind : kinds)
        set |= static_cast<std::uint16_t>(1u << kind);
    return set;
}

} // namespace

TEST(ProjectSettingsMngrs, ChangedKindsTextListsKindsUpTo12HighestFirst)
{
    struct TCase {
        std::initializer_list<int> FKinds;
        const char* FText;
    };
    for (const TCase& c : {TCase{{2, 7}, "7,2,"}, TCase{{0, 3, 5}, "5,3,0,"}, TCase{{}, ""}, TCase{{12, 13, 15}, "12,"}}) {
        auto manager = kvld::MakeObject<TCaProjectSettingsMngrs>();
        for (int kind : c.FKinds)
            manager->ReportSettingChanged(static_cast<std::uint8_t>(kind));
        EXPECT_EQ(manager->GetChangedKindsText(), c.FText);
    }
}

TEST(ProjectSettingsMngrs, ChangedKindsTextReadsBackAndKeepsWhatIsIncluded)
{
    struct TCase {
        const char* FText;
        std::uint16_t FKinds;
    };
    for (const TCase& c : {TCase{"7,2,", Kinds({2, 7})}, TCase{"", 0}, TCase{"20", 0}, TCase{"13,15", Kinds({13, 15})},
                           TCase{" 3 , ,4", Kinds({3, 4})}}) {
        auto manager = kvld::MakeObject<TCaProjectSettingsMngrs>();
        manager->SetChangedKindsText(c.FText);
        EXPECT_EQ(manager->GetChangedSettingKinds(), c.FKinds) << c.FText;
    }
    auto manager = kvld::MakeObject<TCaProjectSettingsMngrs>();
    manager->ReportSettingChanged(5);
    manager->SetChangedKindsText("1,");
    EXPECT_EQ(manager->GetChangedSettingKinds(), Kinds({1, 5}));
    EXPECT_THROW(manager->SetChangedKindsText("2,x,"), kvld::EConvertError);
    manager->ClearChangedKinds();
    EXPECT_EQ(manager->GetChangedKindsText(), "");
}

TEST(ProjectSettingsMngrs, RowsReportTheirKindsAndMarkTheProjectModified)
{
    TProjectFixture t;
    auto* proportion = t.FManager.GetSteelProportionList()->AddProportion("20", "2.47", "2.47", "普通钢筋");
    TCaNodeSettingList::TTexts node{"圈梁拐角节点"};
    auto* nodeRow = t.FManager.GetNodeSettingList()->AddNode(node);
    auto* hoop = t.FManager.GetHoopSettingList()->AddRow("4*4", "Pillar", "4*4");
    auto* connect = t.FManager.GetConnectSettingList()->AddRow({});
    auto* hook = t.FManager.GetBendHookSettingList()->AddRow("箍筋135", "5", "10");
    auto* wall = t.FManager.GetCalcSettingList()->GetWallThickSettingList()->AddItem("200", "190");
    auto param = kvld::MakeObject<TCaCalcSettingParam>();
    param->SetOwner(t.FManager.GetCalcSettingParamList());
    auto* calc = param.get();
    t.FManager.GetCalcSettingParamList()->Add(param.release());
    t.FManager.ClearChangedKinds();

    struct TCase {
        std::function<void()> FChange;
        int FKind;
    };
    const std::vector<TCase> cases = {
        {[&] { proportion->SetProportion("2.5"); }, 1},
        {[&] { calc->SetValue("是"); }, 2},
        {[&] { nodeRow->SetField(TNodeField::NodeFormula, "x"); }, 3},
        {[&] { hoop->SetLimb("2*2"); }, 4},
        {[&] { connect->SetField(TConnectField::KJL, "绑扎"); }, 5},
        {[&] { hook->SetAnti("11.9"); }, 7},
        {[&] { wall->SetActual("180"); }, 7},
    };
    for (const TCase& c : cases) {
        t.FManager.ClearChangedKinds();
        t.FProject->SetDirty(false);
        c.FChange();
        EXPECT_EQ(t.FManager.GetChangedSettingKinds(), Kinds({c.FKind}));
        EXPECT_TRUE(t.FProject->Modified());
    }

    // Values that are not reported: the shipped values and the connection group.
    t.FManager.ClearChangedKinds();
    hoop->SetDefValue("1");
    connect->SetField(TConnectField::DefKJL, "绑扎");
    nodeRow->SetField(TNodeField::DispName, "x");
    EXPECT_EQ(t.FManager.GetChangedSettingKinds(), 0);
}

TEST(ProjectSettingsMngrs, AChangeWhileTheProjectIsBusyRecordsNothing)
{
    TProjectFixture t;
    auto* wall = t.FManager.GetCalcSettingList()->GetWallThickSettingList()->AddItem("200", "190");
    t.FManager.ClearChangedKinds();
    t.FProject->SetDirty(false);
    for (int state : {posLoadingOrCalculating, posSaving}) {
        t.FProject->SetOperState(state);
        wall->SetActual("180");
        EXPECT_EQ(wall->GetActual(), "180");
        EXPECT_EQ(t.FManager.GetChangedSettingKinds(), 0);
        EXPECT_FALSE(t.FProject->Modified());
    }
}

TEST(ProjectSettingsMngrs, ListsLiveUnderTheManagerExceptTheRuleLists)
{
    TProjectFixture t;
    EXPECT_EQ(t.FManager.GetOwner(), t.FProject.get());
    EXPECT_EQ(t.FManager.GetRoot(), t.FProject.get());
    for (K kind : {K::SteelProportion, K::NodeSetting, K::HoopSetting, K::ConnectSetting, K::BendHookSetting,
                   K::CalcSetting, K::EarthWorkBaseData, K::CalcSettingParam})
        ASSERT_NE(t.FManager.GetSettingsList(kind), nullptr) << static_cast<int>(kind);
    EXPECT_EQ(t.FManager.GetCalcSettingParamList()->GetOwner(), &t.FManager);
    // The rule lists are made by the manager too, but belong to the project's rule files.
    EXPECT_NE(t.FManager.GetSettingsList(K::ResvLenRule), nullptr);
    EXPECT_NE(t.FManager.GetSettingsList(K::ResvLenQDRule), nullptr);
    // The CAD text translation pairs are made by their registered class name.
    ASSERT_NE(t.FManager.GetSettingsList(K::CADTrans), nullptr);
    EXPECT_STREQ(t.FManager.GetSettingsList(K::CADTrans)->ClassName(), "TCaCADTransList");
}

TEST(ProjectSettingsMngrs, SavingWritesTheElementAndEveryListToItsFixedFile)
{
    TTempFolder folder;
    TProjectFixture t;
    t.FProject->SetProjectFolder(folder.Path().string() + "/");
    t.FManager.ReportSettingChanged(2);
    t.FManager.ReportSettingChanged(7);

    EXPECT_EQ(kvld::test::WriteElement(t.FManager), "<ProjectSetting ST=\"7,2,\"><SettingData /></ProjectSetting>");
    for (const char* file : {"钢筋计算规则/钢筋比重.xml", "钢筋计算规则/节点设置.xml", "钢筋计算规则/箍筋设置.xml",
                             "钢筋计算规则/搭接设置.xml", "钢筋计算规则/弯钩设置.xml", "计算设置/计算设置.xml",
                             "计算设置/土方基础数据.xml", "计算设置/土建计算设置.xml"})
        EXPECT_TRUE(fs::is_regular_file(folder.Path() / file)) << file;
    EXPECT_EQ(kvld::test::FileText(folder.Path() / "计算设置/计算设置.xml"),
              "<CalcSettingList><WallList><WallThickList></WallThickList><TabWallList></TabWallList></WallList>"
              "<BaseParamList></BaseParamList></CalcSettingList>");
}

TEST(ProjectSettingsMngrs, AListThatCannotBeWrittenFailsTheSaveAndTheOthersAreWritten)
{
    TTempFolder folder;
    TProjectFixture t;
    t.FProject->SetProjectFolder(folder.Path().string() + "\\");
    // A folder in the place of the unit-weight file makes its save fail.
    fs::create_directories(folder.Path() / "钢筋计算规则" / "钢筋比重.xml");
    t.FManager.GetBendHookSettingList()->AddRow("箍筋135", "5", "10");

    EXPECT_EQ(kvld::test::WriteElement(t.FManager), "<ProjectSetting ST=\"\"><SettingData /></ProjectSetting>");
    EXPECT_TRUE(fs::is_directory(folder.Path() / "钢筋计算规则" / "钢筋比重.xml"));
    EXPECT_TRUE(fs::is_regular_file(folder.Path() / "钢筋计算规则" / "节点设置.xml"));
    EXPECT_NE(kvld::test::FileText(folder.Path() / "钢筋计算规则" / "弯钩设置.xml").find("箍筋135"), std::string::npos);
    EXPECT_TRUE(t.FProject->SaveFailed());
}

TEST(ProjectSettingsMngrs, WithoutAProjectFolderNoFilesAreTouched)
{
    TTempFolder folder;
    const fs::path previous = fs::current_path();
    fs::current_path(folder.Path());
    auto manager = kvld::MakeObject<TCaProjectSettingsMngrs>();
    EXPECT_EQ(manager->GetProjectFolder(), "");
    EXPECT_EQ(kvld::test::WriteElement(*manager), "<ProjectSetting ST=\"\"><SettingData /></ProjectSetting>");
    fs::current_path(previous);
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST(ProjectSettingsMngrs, ReadingTheElementReadsTheKindsAndLoadsTheSteelLists)
{
    TTempFolder folder;
    const std::string projectFolder = folder.Path().string() + "/";
    {
        TProjectFixture t;
        t.FProject->SetProjectFolder(projectFolder);
        t.FManager.GetSteelProportionList()->AddProportion("20", "2.47", "2.47", "普通钢筋");
        t.FManager.GetHoopSettingList()->AddRow("4*4", "Pillar", "4*4");
        t.FManager.GetCalcSettingList()->GetWallThickSettingList()->AddItem("200", "190");
        kvld::test::WriteElement(t.FManager);
    }
    TProjectFixture t;
    t.FProject->SetProjectFolder(projectFolder);
    t.FProject->SetOperState(posLoadingOrCalculating);
    ASSERT_TRUE(kvld::test::ReadElement("<ProjectSetting ST=\"7,2,\"><SettingData /></ProjectSetting>", t.FManager));
    EXPECT_EQ(t.FManager.GetChangedSettingKinds(), Kinds({2, 7}));
    ASSERT_EQ(t.FManager.GetSteelProportionList()->GetCount(), 1);
    EXPECT_EQ(t.FManager.GetSteelProportionList()->GetRow(0)->GetProportion(), "2.47");
    EXPECT_EQ(t.FManager.GetHoopSettingList()->GetCount(), 1);
    // The civil calculation settings are read by the project's open sequence.
    EXPECT_EQ(t.FManager.GetCalcSettingList()->GetWallThickSettingList()->GetCount(), 0);

    for (const char* element : {"<ProjectSetting/>", "<ProjectSetting ST=\"2,x\"/>"}) {
        t.FManager.ReportSettingChanged(4);
        ASSERT_TRUE(kvld::test::ReadElement(element, t.FManager));
        EXPECT_EQ(t.FManager.GetChangedSettingKinds(), 0) << element;
    }
}

TEST(ProjectSettingsMngrs, StorageInterface)
{
    TTempFolder folder;
    auto manager = kvld::MakeObject<TCaProjectSettingsMngrs>();
    EXPECT_EQ(manager->GetElementName(), "ProjectSetting");
    EXPECT_TRUE(manager->GetModified());
    manager->SetModified(false);
    EXPECT_FALSE(manager->GetModified());
    EXPECT_EQ(kvld::test::ErrorText<kvld::Exception>([&] { manager->SaveToFolder(folder.Path()); }), "文件路径未定义");
    EXPECT_EQ(manager->LoadFromFile(folder.Path() / "missing.xml"), -1);
    EXPECT_EQ(manager->LoadFromFile(folder.Write("p.xml", "<ProjectSetting ST=\"3,\"/>")), 0);
}

// ---- lists of later subsystems ------------------------------------------------------

namespace {

// A stand-in for a list built by a later subsystem, registered under the
// system's class name.
class TLaterList : public TCaBaseItem, public kvld::ISettingsFile {
    KVLD_CLASS(TLaterList, TCaBaseItem)

public:
    void LoadSettings(const fs::path& File) override { FLoaded.push_back(File); }
    void SaveSettings(const fs::path& File) override { FSaved.push_back(File); }
    std::vector<fs::path> FLoaded;
    std::vector<fs::path> FSaved;
};

} // namespace

KVLD_DEFINE_CLASS(TLaterList, TCaBaseItem, nullptr, {})

TEST(ProjectSettingsMngrs, ListsOfLaterSubsystemsJoinByClassName)
{
    // The stand-ins go with the test's own context: the suite's registry keeps
    // the real lists for the tests after this one.
    kvld::test::TFreshAppContext context;
    for (const char* name : {"TCaCADTransList", "TCaResvLenRuleList"})
        kvld::TClassRegistry::Instance().Register(kvld::test::StandInClassInfo<TLaterList, TCaBaseItem>(name));
    TTempFolder folder;
    TProjectFixture t;
    auto* cad = dynamic_cast<TLaterList*>(t.FManager.GetSettingsList(K::CADTrans));
    auto* rules = dynamic_cast<TLaterList*>(t.FManager.GetSettingsList(K::ResvLenRule));
    ASSERT_NE(cad, nullptr);
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(cad->GetOwner(), &t.FManager);
    EXPECT_EQ(rules->GetOwner(), nullptr);

    t.FManager.LoadSettings(folder.Path().string() + "\\");
    EXPECT_EQ(cad->FLoaded, std::vector<fs::path>{folder.Path() / "钢筋计算规则" / "CAD符号转换表.xml"});
    EXPECT_EQ(rules->FLoaded, std::vector<fs::path>{folder.Path() / "定额规则" / "定额规则.rul"});

    t.FProject->SetProjectFolder(folder.Path().string() + "/");
    kvld::test::WriteElement(t.FManager);
    EXPECT_EQ(rules->FSaved, std::vector<fs::path>{folder.Path() / "定额规则" / "定额规则.rul"});
}

TEST(ProjectSettingsMngrs, TheCurrentListsAreThoseOfTheOpenDocumentsProject)
{
    const auto none = [] {
        EXPECT_EQ(kvld::CurProjectSettingsMngrs(), nullptr);
        EXPECT_EQ(GetCurCalcSettingList(), nullptr);
        EXPECT_EQ(GetCurCalcSettingParamList(), nullptr);
        EXPECT_EQ(GetCurEarthWorkBaseDataList(), nullptr);
    };
    none();
    kvld::test::TFreshAppContext context;
    none();
    TCaProjectSettingsMngrs* manager = context.NewDocument().GetProject()->GetProjectSettingsMngrs();
    EXPECT_EQ(kvld::CurProjectSettingsMngrs(), manager);
    EXPECT_EQ(GetCurCalcSettingList(), manager->GetCalcSettingList());
    EXPECT_EQ(GetCurCalcSettingParamList(), manager->GetCalcSettingParamList());
    EXPECT_EQ(GetCurEarthWorkBaseDataList(), manager->GetEarthWorkBaseDataList());
    EXPECT_NE(GetCurEarthWorkBaseDataList(), nullptr);
    context.CloseDocument();
    none();
}
