// The recognition options dialog through the real main window: "CAD识别选项"
// shows the program's options by group, checks typed values, and keeps them
// only when confirmed.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/CadRecognition/unCADSettingList.h"
#include "Forms/Settings/fmCADSetting.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QAction>
#include <QApplication>
#include <QTabBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

namespace {

// Each test works through the real ribbon action and the dialog's grid provider, then compares
// against the shared options list and the options file.
struct TCADSettingWindow : kvld::test::TMainWindowScene {
    ~TCADSettingWindow() override
    {
        // Removes the options file a confirmed dialog leaves behind, since the cancel test expects
        // none to exist. The error_code overload keeps a failed removal from throwing out of the
        // destructor.
        std::error_code error;
        std::filesystem::remove(kvld::TCADSetting().GetFile(), error);
    }
    // Opens the dialog from the ribbon and runs Steps on it while it is modal.
    void Run(const std::function<void(TfrmCADSetting&)>& Steps)
    {
        bool shown = false;
        // Triggering the action blocks while the dialog is modal, so the steps are queued first
        // and run inside the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TfrmCADSetting*>(QApplication::activeModalWidget());
            // A failed assertion here leaves just the lambda; shown then stays false and the check
            // after trigger() reports it too.
            ASSERT_NE(dialog, nullptr);
            shown = true;
            Steps(*dialog);
            // Steps that confirm or cancel have already closed the dialog. Otherwise, also after
            // an assertion cut Steps short, closing it lets trigger() return.
            if (dialog->isVisible())
                dialog->close();
        });
        QAction* action = FForm.FindAction("actCADDistinguishSetting");
        ASSERT_NE(action, nullptr);
        // QAction ignores trigger() while disabled, so the dialog would not open.
        action->setEnabled(true);
        action->trigger();
        EXPECT_TRUE(shown);
    }
    // The data row of the option with that caption; -1 when not shown.
    static int RowOf(TfrmCADSetting& Dialog, const std::string& Caption)
    {
        // Matches the item's own display name rather than the cell text, and passes over rows
        // without an item.
        for (int row = 0; row < Dialog.Provider().GetRowCount(); ++row)
            if (TCaCADSettingViewItem* item = Dialog.RowItem(row); item && item->GetDisplayName() == Caption)
                return row;
        return -1;
    }
    static std::string Value(const char* Category, const char* Code)
    {
        // Reads the shared list, not the grid, so calls made inside Steps show that an accepted
        // edit reaches the list before OK.
        std::string value;
        kvld::CADSettingList()->GetValue(Category, Code, value);
        return value;
    }
    std::string LastMessage() const { return FNotifier.FMessages.empty() ? "" : FNotifier.FMessages.back().FText; }
};

TEST_F(TCADSettingWindow, TabsFilterByGroupAndTypedValuesAreChecked)
{
    ASSERT_NE(kvld::CADSettingList(), nullptr);
    Run([&](TfrmCADSetting& Dialog) {
        EXPECT_EQ(Dialog.windowTitle().toStdString(), "CAD识别选项");
        EXPECT_EQ(Dialog.pgcCadSetting->currentIndex(), 0);
        const int all = Dialog.Provider().GetRowCount();
        Dialog.pgcCadSetting->setCurrentIndex(2);
        std::set<std::string> groups;
        for (int row = 0; row < Dialog.Provider().GetRowCount(); ++row)
            groups.insert(Dialog.RowItem(row)->GetGroup());
        // Comparing whole sets also fails on an empty tab, which a row-by-row check would let
        // through.
        EXPECT_EQ(groups, std::set<std::string>{"Girder"});
        EXPECT_LT(Dialog.Provider().GetRowCount(), all);
        // Lengths carry their unit; the group row cannot be edited.
        std::string caption;
        Dialog.Provider().GetText(0, "DisplayName", caption);
        EXPECT_EQ(caption, "梁识别选项");
        const int width = RowOf(Dialog, "梁最大宽度(mm)");
        ASSERT_GE(width, 0);
        Dialog.Provider().GetText(width, "DisplayName", caption);
        EXPECT_EQ(caption, "梁最大宽度(mm)") << "the unit the caption names is not repeated";

        // SetEditText returns 0 for an accepted value. The text is stored as a normalised number:
        // "0150" becomes "150".
        EXPECT_EQ(Dialog.Provider().SetEditText(width, "Value", "0150"), 0);
        EXPECT_EQ(Value("梁", "CADBeamMaxWidth"), "150");
        // 60000 exceeds the upper bound of 50000, so the result is nonzero, the range is reported
        // and the earlier 150 stays.
        EXPECT_NE(Dialog.Provider().SetEditText(width, "Value", "60000"), 0);
        EXPECT_EQ(LastMessage(), "\"梁最大宽度(mm)\"的取值范围应为[0,50000]间的整数,请重新输入！");
        EXPECT_EQ(Value("梁", "CADBeamMaxWidth"), "150");
        const int frames = RowOf(Dialog, "框架梁代号");
        ASSERT_GE(frames, 0);
        // The full-width comma typed between the codes is stored as an ASCII comma.
        EXPECT_EQ(Dialog.Provider().SetEditText(frames, "Value", "KL，XKL"), 0);
        EXPECT_EQ(Value("梁", "FrameBeamCodes"), "KL,XKL");
        Dialog.actOkExecute();
    });
    // Confirmed: kept in memory and in the user's file.
    EXPECT_EQ(Value("梁", "CADBeamMaxWidth"), "150");
    EXPECT_TRUE(std::filesystem::is_regular_file(kvld::TCADSetting().GetFile()));
    EXPECT_EQ(kvld::CADSettingFile(), kvld::TCADSetting().GetFile());
}

TEST_F(TCADSettingWindow, DefaultsAskAndCancelBringsBackTheFilesValues)
{
    ASSERT_NE(kvld::CADSettingList(), nullptr);
    // Taken before the dialog opens, so the final comparison holds whatever value the list started
    // with.
    const std::string fileValue = Value("墙", "CADWallLineExtend");
    Run([&](TfrmCADSetting& Dialog) {
        const int extend = RowOf(Dialog, "墙边线端部延伸长度(mm)");
        ASSERT_GE(extend, 0);
        EXPECT_EQ(Dialog.Provider().SetEditText(extend, "Value", "777"), 0);
        // Answering No to the question must leave the typed 777 in the list.
        FNotifier.FAnswer = false;
        Dialog.actResvertDefaultExecute();
        EXPECT_EQ(LastMessage(), "确定恢复默认吗？");
        EXPECT_EQ(Value("墙", "CADWallLineExtend"), "777");
        FNotifier.FAnswer = true;
        Dialog.actResvertDefaultExecute();
        // The default replaces 777 in the list at once, while the dialog is still open; the cancel
        // that follows has to undo this as well as the edit.
        EXPECT_EQ(Value("墙", "CADWallLineExtend"), "200");
        Dialog.actCancelExecute();
    });
    EXPECT_EQ(Value("墙", "CADWallLineExtend"), fileValue);
    EXPECT_FALSE(std::filesystem::exists(kvld::TCADSetting().GetFile())) << "nothing is written without OK";
}

} // namespace
