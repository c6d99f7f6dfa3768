/*
 * Checks the functions behind the main window that pick and class the command line file, throw
 * away saved form settings of an older version, and swap the texts of the standard message boxes.
 * The first two are driven by tables with one input per row. The settings test builds a fresh
 * temporary folder for each row, while the message texts are shared by the whole process, so that
 * test puts them back at the end.
 */
#include "Forms/MainWindow/kvldMainWindowRules.h"

#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Ui/kvldMessageFormPlan.h"
#include "support/EnvVar.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace kvld;
using kvld::test::TTempFolder;

TEST(MainWindowRules, TheCommandLineFileAndHowItOpens)
{
    // Blanks around the name are cut first, so " \t/w/a.KVL \r\n" opens as "/w/a.KVL". Endings are
    // matched by case: ".ctf" and ".KVL" are recognised, ".CTF" and ".kvl" are not. A blank
    // argument and an absent one both give an empty path.
    const struct {
        std::vector<std::string> FArguments;
        const char* FFile;
        TCommandLineFileKind FKind;
    } table[] = {
        {{"KVLD2010", "/w/工程一/工程一.ctf"}, "/w/工程一/工程一.ctf", TCommandLineFileKind::MainFile},
        {{"KVLD2010", " \t/w/a.KVL \r\n"}, "/w/a.KVL", TCommandLineFileKind::Archive},
        {{"KVLD2010", "/w/a.CTF"}, "/w/a.CTF", TCommandLineFileKind::None},
        {{"KVLD2010", "/w/a.kvl"}, "/w/a.kvl", TCommandLineFileKind::None},
        {{"KVLD2010", "/w/a.zip"}, "/w/a.zip", TCommandLineFileKind::None},
        {{"KVLD2010", "/w/工程一"}, "/w/工程一", TCommandLineFileKind::None},
        {{"KVLD2010", "  "}, "", TCommandLineFileKind::None},
        {{"KVLD2010"}, "", TCommandLineFileKind::None},
    };
    for (const auto& row : table) {
        const fs::path file = CommandLineFile(row.FArguments);
        EXPECT_EQ(file, fs::path(row.FFile)) << row.FFile;
        EXPECT_EQ(ClassifyCommandLineFile(file), row.FKind) << row.FFile;
    }
    // A relative name is taken from the current folder.
    EXPECT_EQ(CommandLineFile({"KVLD2010", "b.ctf"}), fs::current_path() / "b.ctf");
}

TEST(MainWindowRules, AnOlderFormUIVersionDiscardsTheSavedFormSettings)
{
    // 1.00.0007 is the oldest version whose settings are kept; an empty version or no version file
    // counts as older.
    const struct {
        const char* FStored;  // nullptr: no version file
        bool FReset;
    } table[] = {{"1.00.0006", true}, {"1.00.0007", false}, {"1.00.0010", false}, {"", true}, {nullptr, true}};
    for (const auto& row : table) {
        TTempFolder dir;
        const fs::path shipped = dir.Path() / "program", user = dir.Path() / "user";
        dir.Write("user/系统数据/窗体控件数据/frmPrjQDDE.xml", "<Root/>");
        if (row.FStored)
            dir.Write("program/系统数据/UserInterfaceVer.xml",
                      std::string("<Root><FormUIVer Ver=\"") + row.FStored + "\"/></Root>");
        {
            // The trash of this test's own data folder takes the settings.
            const kvld::test::TEnvVar data("XDG_DATA_HOME", (dir.Path() / "data").string());
            EXPECT_EQ(CheckFormUIVersion(shipped, user), row.FReset) << (row.FStored ? row.FStored : "none");
        }
        EXPECT_EQ(fs::exists(user / "系统数据" / "窗体控件数据"), !row.FReset);
        if (row.FReset) {
            // The reset also brings the stored version up to date, so the second call returns
            // false; otherwise each check would throw the settings away again.
            EXPECT_EQ(StoredFormUIVersion(shipped, user), "1.00.0007");
            EXPECT_FALSE(CheckFormUIVersion(shipped, user));
        }
    }
}

TEST(MainWindowRules, MessageBoxesShowTheProgramsTexts)
{
    // EXPECT goes on after a failure, so RestoreMsgDlgTexts is still reached; a failing ASSERT
    // would leave the replaced texts to later tests in the same process.
    ReplaceStandardMessageTexts();
    EXPECT_STREQ(MsgDlgButtonInfo(TMsgDlgBtn::mbOK).FCaption, "确定(&Y)");
    EXPECT_STREQ(MsgDlgButtonInfo(TMsgDlgBtn::mbCancel).FCaption, "取消(&C)");
    EXPECT_STREQ(MsgDlgButtonInfo(TMsgDlgBtn::mbYes).FCaption, "是(&Y)");
    EXPECT_STREQ(MsgDlgButtonInfo(TMsgDlgBtn::mbNo).FCaption, "否(&N)");
    EXPECT_STREQ(MsgDlgButtonInfo(TMsgDlgBtn::mbAbort).FCaption, "中止(&A)");
    EXPECT_EQ(MsgDlgButtonInfo(TMsgDlgBtn::mbOK).FResult, mrOk);
    EXPECT_EQ(MsgDlgCaption(TMsgDlgType::mtWarning, "KVLD2010"), "警告！");
    EXPECT_EQ(MsgDlgCaption(TMsgDlgType::mtError, "KVLD2010"), "错误！");
    EXPECT_EQ(MsgDlgCaption(TMsgDlgType::mtInformation, "KVLD2010"), "信息");
    EXPECT_EQ(MsgDlgCaption(TMsgDlgType::mtConfirmation, "KVLD2010"), "询问");
    // A custom box has no title text of its own and shows the name passed in.
    EXPECT_EQ(MsgDlgCaption(TMsgDlgType::mtCustom, "KVLD2010"), "KVLD2010");
    RestoreMsgDlgTexts();
    EXPECT_STREQ(MsgDlgButtonInfo(TMsgDlgBtn::mbOK).FCaption, "OK");
    EXPECT_EQ(MsgDlgCaption(TMsgDlgType::mtError, "KVLD2010"), "Error");
}
