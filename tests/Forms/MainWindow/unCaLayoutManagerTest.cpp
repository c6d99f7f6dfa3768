#include "Forms/MainWindow/unCaLayoutManager.h"

#include "Forms/MainWindow/kvldMainLayoutDialogs.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Ui/kvldDockingManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

class TFakeDocking : public kvld::IDockingArrangement {
public:
    bool SaveToFile(const fs::path& File) override
    {
        std::ofstream(File) << "saved";
        Saved.push_back(File);
        return true;
    }
    bool LoadFromFile(const fs::path& File) override
    {
        Loaded.push_back(File);
        return true;
    }
    std::vector<fs::path> Saved;
    std::vector<fs::path> Loaded;
};

class MainLayoutTest : public testing::Test {
protected:
    void SetUp() override
    {
        fs::remove_all(FRoot);
        fs::create_directories(User());
        fs::create_directories(Shipped() / "布局文件" / "系统界面分辨率");
        Write(Shipped() / "布局文件" / "系统界面分辨率" / "1024 x 768.cfg", "a");
        Write(Shipped() / "布局文件" / "系统界面分辨率" / "双屏.cfg", "d");
        Write(Shipped() / "布局文件" / "建模模式" / "简洁布局.cfg", "c");
        FManager.SetTargets(&FDocking, nullptr);
        FManager.Screens = [this] { return FScreens; };
        FManager.SetOnLayoutLoaded([this](TCaLayoutManager*) { ++FLoadedEvents; });
        FPrevious = kvld::SetNotifier(&FNotifier);
    }
    void TearDown() override
    {
        kvld::SetNotifier(FPrevious);
        fs::remove_all(FRoot);
    }
    static void Write(const fs::path& File, const std::string& Text)
    {
        fs::create_directories(File.parent_path());
        std::ofstream(File) << Text;
    }
    fs::path User() const { return FRoot / "user" / "系统数据"; }
    fs::path Shipped() const { return FRoot / "shipped" / "系统数据"; }
    std::string Version()
    {
        kvld::TXmlDocument document;
        std::string version;
        if (document.LoadFromFile(User() / "UserInterfaceVer.xml"))
            for (const auto& child : document.Root().Children())
                if (child.Name() == "DockingVer")
                    child.GetAttribute("Ver", version);
        return version;
    }

    fs::path FRoot = fs::temp_directory_path() / ("kvld-layout-" + std::to_string(::getpid()));
    TFakeDocking FDocking;
    kvld::TScreens FScreens{{{0, 0, 1024, 768}}, 0};
    TCaLayoutManager FManager{FRoot / "user" / "系统数据", FRoot / "shipped" / "系统数据"};
    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FPrevious = nullptr;
    int FLoadedEvents = 0;
};

TEST_F(MainLayoutTest, RestoreOnOneMonitorCopiesTheResolutionLayoutToTheDefaultAndWritesTheVersion)
{
    FManager.RestoreNormalLayout();
    ASSERT_TRUE(fs::exists(FManager.DefaultLayoutFile()));
    EXPECT_EQ(FManager.CurrentLayoutName, "1024 x 768");
    ASSERT_EQ(FDocking.Loaded.size(), 1u);
    EXPECT_EQ(FDocking.Loaded[0], FManager.DefaultLayoutFile());
    EXPECT_EQ(FLoadedEvents, 1);
    EXPECT_EQ(Version(), "1.00.0006");
}

TEST_F(MainLayoutTest, RestoreWithoutAResolutionLayoutOpensTheLayoutDialog)
{
    FScreens.Monitors[0] = {0, 0, 1600, 900};
    int dialogs = 0;
    FManager.ManageLayoutsDialog = [&](TCaLayoutManager&) -> std::optional<fs::path> {
        ++dialogs;
        return std::nullopt;
    };
    FManager.RestoreNormalLayout();
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(FDocking.Loaded.empty());
}

TEST_F(MainLayoutTest, AnOldLayoutVersionDeletesTheDefaultFileButTheCurrentOneKeepsIt)
{
    for (const auto& [stored, kept] : {std::pair{"1.00.0005", false}, std::pair{"1.00.0006", true}}) {
        Write(User() / "UserInterfaceVer.xml",
              std::string("<Root><FormUIVer Ver=\"1\"/><DockingVer Ver=\"") + stored + "\"/></Root>");
        Write(FManager.DefaultLayoutFile(), "x");
        FManager.CheckLayoutVersion();
        EXPECT_EQ(fs::exists(FManager.DefaultLayoutFile()), kept) << stored;
        EXPECT_EQ(Version(), "1.00.0006");
    }
}

TEST_F(MainLayoutTest, LayoutKindFollowsTheFileName)
{
    EXPECT_TRUE(FManager.LoadLayout(FManager.ModellingLayoutFile()));
    EXPECT_EQ(FManager.GetLayoutKind(), 1);
    EXPECT_TRUE(FManager.LoadLayout(FManager.LayoutFile("系统界面分辨率", "双屏")));
    EXPECT_EQ(FManager.GetLayoutKind(), 2);
    EXPECT_TRUE(FManager.LoadLayout(FManager.LayoutFile("系统界面分辨率", "1024 x 768")));
    EXPECT_EQ(FManager.GetLayoutKind(), 0);
    EXPECT_FALSE(FManager.LoadLayout(FRoot / "none.cfg"));
    EXPECT_FALSE(FManager.IsLoading());
}

TEST_F(MainLayoutTest, ResetLoadsTheDefaultOnOneMonitorAndTheDualLayoutOnTwo)
{
    FManager.ResetLayout();
    EXPECT_TRUE(FDocking.Loaded.empty());
    FScreens.Monitors.push_back({1024, 0, 1280, 1024});
    int moves = 0;
    FManager.MoveToSecondaryMonitor = [&](QDockWidget*, const kvld::TScreens&) { ++moves; };
    FManager.ResetLayout();
    ASSERT_EQ(FDocking.Loaded.size(), 1u);
    EXPECT_EQ(FDocking.Loaded[0].stem(), "双屏");
    EXPECT_EQ(FManager.CurrentLayoutName, "双屏");
    EXPECT_EQ(moves, 1);
}

TEST_F(MainLayoutTest, ChoosingALayoutWithoutDefaultMakesItTheDefaultAndWritesDefLayout)
{
    Write(User() / "UserInterfaceVer.xml", "<Root><DockingVer Ver=\"1.00.0006\"/></Root>");
    FManager.ApplyChosenLayout(FManager.LayoutFile("系统界面分辨率", "1024 x 768"));
    EXPECT_TRUE(fs::exists(FManager.DefaultLayoutFile()));
    EXPECT_EQ(FManager.CurrentLayoutName, "1024 x 768");
    kvld::TXmlDocument document;
    ASSERT_TRUE(document.LoadFromFile(User() / "UserInterfaceVer.xml"));
    std::string value;
    document.Root().GetAttribute("DefLayout", value);
    EXPECT_EQ(value, "系统界面分辨率\\1024 x 768");
}

TEST_F(MainLayoutTest, SavingUnderAnExistingNameAsksOnceAndNoKeepsTheOldFile)
{
    FManager.SaveLayoutDialog = [](TCaLayoutManager&) { return std::optional<std::string>(" 我的 "); };
    FManager.SaveLayout();
    const fs::path file = User() / "布局文件" / "自定义界面分辨率" / "我的.cfg";
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(FNotifier.FMessages.back().FText, "保存布局成功！");
    EXPECT_EQ(FManager.CurrentLayoutName, "我的");

    Write(file, "old");
    FNotifier.FMessages.clear();
    FNotifier.FAnswer = false;
    FManager.SaveLayout();
    ASSERT_EQ(FNotifier.FMessages.size(), 1u);
    EXPECT_EQ(FNotifier.FMessages[0].FText, "已存在该文件，是否覆盖？");
    EXPECT_EQ(FDocking.Saved.size(), 1u);
}

TEST_F(MainLayoutTest, SaveDialogIgnoresFileNameCharactersAndChecksTheText)
{
    for (char32_t c : std::u32string_view(U"\"*/:<>?[\\]|")) {
        EXPECT_TRUE(kvld::IsLayoutNameKeyIgnored(c)) << static_cast<int>(c);
    }
    EXPECT_FALSE(kvld::IsLayoutNameKeyIgnored(U'布'));
    std::string name;
    EXPECT_FALSE(kvld::CheckLayoutNameInput("   ", FRoot, name));
    EXPECT_EQ(FNotifier.FMessages.back().FText, "输入内容不能为空！");
    EXPECT_FALSE(kvld::CheckLayoutNameInput("a:b", FRoot, name));
    EXPECT_EQ(FNotifier.FMessages.back().FText, "文件名中不能包含下列任何字符之一：\n\\ / : * ? \" < > |");
    EXPECT_TRUE(kvld::CheckLayoutNameInput(" 新 ", FRoot, name));
    EXPECT_EQ(name, "新");
}

class ManageLayoutTest : public MainLayoutTest {
protected:
    void SetUp() override
    {
        MainLayoutTest::SetUp();
        Write(User() / "布局文件" / "自定义界面分辨率" / "1024 x 768.cfg", "u");
        FModel.Fill();
    }
    kvld::TManageLayoutModel FModel{FManager};
};

TEST_F(ManageLayoutTest, TreeSelectsTheScreenLayoutOfTheFirstGroupAndSystemLayoutsStayFixed)
{
    ASSERT_EQ(FModel.Groups().size(), 3u);
    EXPECT_EQ(FModel.Groups()[0].Caption, "建模模式");
    EXPECT_EQ(FModel.Groups()[1].Caption, "系统界面分辨率");
    // The first group holds no layout named after the screen.
    EXPECT_FALSE(FModel.HasLayout());
    FModel.Select(1, 0);
    EXPECT_EQ(FModel.SelectedName(), "1024 x 768");
    EXPECT_FALSE(FModel.CanRename());
    EXPECT_FALSE(FModel.CanDelete());
    EXPECT_TRUE(FModel.CanLoad());
    EXPECT_TRUE(FModel.CanSetDefault());
    FModel.Select(2, 0);
    EXPECT_TRUE(FModel.CanDelete());
    FModel.Select(2, -1);
    FModel.Delete();
    EXPECT_EQ(FNotifier.FMessages.back().FText, "请先选择一个布局！");
}

TEST_F(ManageLayoutTest, DualScreenIsRefusedOnOneMonitor)
{
    FModel.Select(1, 1);
    ASSERT_EQ(FModel.SelectedName(), "双屏");
    EXPECT_FALSE(FModel.Load());
    EXPECT_EQ(FNotifier.FMessages.back().FText, "您当前的硬件不支持双屏，请选择其它分辨率！");
    FModel.Select(1, 0);
    const auto chosen = FModel.Load();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(FNotifier.FMessages.back().FText, "确认要加载布局“1024 x 768”？");
    EXPECT_EQ(FManager.CurrentLayoutName, "1024 x 768");
    EXPECT_FALSE(FManager.CurrentLayoutDigest.empty());
}

TEST_F(ManageLayoutTest, TheLayoutInUseCannotBeDeletedButItsNamesakeElsewhereCan)
{
    FModel.Select(1, 0);
    ASSERT_TRUE(FModel.Load());
    FModel.Select(1, 0);
    FModel.Delete();
    EXPECT_EQ(FNotifier.FMessages.back().FText, "该布局文件正在使用无法删除！");
    FModel.Select(2, 0);
    FModel.Delete();
    EXPECT_FALSE(fs::exists(User() / "布局文件" / "自定义界面分辨率" / "1024 x 768.cfg"));
}

TEST_F(ManageLayoutTest, RenameKeepsTheFolder)
{
    FModel.InputName = [](const std::string& Old) {
        EXPECT_EQ(Old, "1024 x 768");
        return std::optional<std::string>(" 改名 ");
    };
    FModel.Select(2, 0);
    FModel.Rename();
    EXPECT_TRUE(fs::exists(User() / "布局文件" / "自定义界面分辨率" / "改名.cfg"));
}

} // namespace

TEST_F(ManageLayoutTest, ARenameToAPathOrNothingIsRefused)
{
    FModel.Select(2, 0);
    for (const char* typed : {"../外", "  "}) {
        FModel.InputName = [&](const std::string&) { return std::optional<std::string>(typed); };
        FModel.Rename();
        EXPECT_TRUE(fs::exists(User() / "布局文件" / "自定义界面分辨率" / "1024 x 768.cfg")) << typed;
    }
    EXPECT_FALSE(fs::exists(User() / "布局文件" / "外.cfg"));
}
