// The steel calculation settings through the real main window: the
// navigator's "工程设置" shows the tab "钢筋计算设置"; a value typed there is
// saved into "钢筋计算规则\计算设置.xml" and marks the steel calculation
// settings changed; the hoop count dialog, the conditional-value editor and
// the distribution bar dialog open from a value's ellipsis and hand their
// result back into the cell.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/Expression/unCaEditCalExprList.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Project/unCaSteelCalcSettingParamList.h"
#include "Forms/Navigator/fmCalSetting.h"
#include "Forms/Navigator/fmNavigator.h"
#include "Forms/Settings/fmDistributeSteelConfig.h"
#include "Forms/Settings/fmEditCalExpr.h"
#include "Forms/Settings/fmHoopSteelNumConfig.h"
#include "Forms/Settings/fmSteelCalculateSetting.h"
#include "Forms/Settings/kvldSteelCalcSettingChecks.h"
#include "Library/DataView/unBaseDataView.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridInplaceEdit.h"
#include "Platform/Ui/kvldGroupBar.h"
#include "Platform/Ui/kvldKindTabWidget.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace fs = std::filesystem;

struct TSteelCalcSettingWindow : kvld::test::TMainWindowScene {
    void OpenProject()
    {
        FFolder = SavedProject("钢筋计算工程", {"一层"});
        const fs::path steel = fs::path(FFolder) / "钢筋计算规则";
        fs::create_directories(steel);
        for (const char* file : {"钢筋比重.xml", "计算设置.xml"})
            fs::copy_file(fs::path(KVLD_RESOURCES) / "系统数据" / "钢筋数据" / file, steel / file,
                          fs::copy_options::overwrite_existing);
        FForm.show();
        FForm.OpenProjectFolder(FFolder, "钢筋计算工程");
        FNotifier.FMessages.clear();
        FManagers = FForm.GetProject()->GetProjectSettingsMngrs();
        FManagers->ClearChangedKinds();
    }

    // "工程设置" → "钢筋设置" with the tab "钢筋计算设置" active.
    TFrmSteelCalculateSetting* ShowPage()
    {
        TfrmNavigator& navigator = *FForm.GetNavigator();
        kvld::TGroupBar& bar = *navigator.RzGroupBar1;
        const int settings = TfrmNavigator::GroupIndex(kvld::TNavigatorGroup::Settings);
        bar.GroupHeader(settings)->click();
        bar.ClickItem(settings, static_cast<int>(kvld::TSettingItem::SteelSettings));
        kvld::TKindTabWidget& tabs = *navigator.frmCalSetting()->PgCCalSet;
        for (int i = 0; i < tabs.count(); ++i)
            if (tabs.tabText(i) == "钢筋计算设置")
                tabs.setCurrentIndex(i);
        return dynamic_cast<TFrmSteelCalculateSetting*>(navigator.SettingPage("钢筋计算设置"));
    }

    void ChooseKind(TFrmSteelCalculateSetting& Page, const char* Caption)
    {
        for (QRadioButton* button : Page.rbKinds)
            if (button->text() == Caption)
                button->click();
    }

    // The grid row of a setting of the shown kind; -1 when it is not shown.
    static int GridRow(TThunderGrid& Grid, std::string_view Code)
    {
        for (int row = 1; row < Grid.RowCount(); ++row)
            if (Grid.GetCellText(1, row) == Code)
                return row;
        return -1;
    }

    // The ellipsis of the value cell at Row, with Answer run on the dialog it
    // opens (nullptr when none opened); then the cell's editor is committed.
    template <class TDialog>
    TDialog* ClickEllipsis(TThunderGrid& Grid, int Row, std::function<void(TDialog&)> Answer)
    {
        FForm.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&FForm));
        Grid.setFocus();
        Grid.MoveCurrentCell(2, Row, true, true);
        Grid.ShowEditor();
        EXPECT_TRUE(Grid.GetInplaceEditor() && Grid.GetInplaceEditor()->isVisible());
        TDialog* shown = nullptr;
        QTimer::singleShot(0, [&] {
            shown = dynamic_cast<TDialog*>(QApplication::activeModalWidget());
            if (shown) {
                Answer(*shown);
                // A dialog the answer left open would hold the test.
                if (shown->isVisible()) {
                    ADD_FAILURE() << "the dialog stayed open";
                    shown->done(QDialog::Rejected);
                }
            } else if (QWidget* other = QApplication::activeModalWidget())
                other->close();
        });
        Grid.EllipsisButtonClicked();
        QApplication::processEvents();
        Grid.SetEditorMode(false);
        return shown;
    }

    TCaSteelCalcSettingParam* Setting(const char* Code, const char* Kind) const
    {
        return FManagers->GetSteelCalcSettingParamList()->FindByCodeAndCalcType(Code, Kind);
    }

    std::string FFolder;
    TCaProjectSettingsMngrs* FManagers = nullptr;
};

} // namespace

TEST_F(TSteelCalcSettingWindow, AValueTypedOnTheTabIsSavedAndMarksTheSteelSettingsChanged)
{
    OpenProject();
    TFrmSteelCalculateSetting* page = ShowPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isVisible());
    TThunderGrid& grid = page->thgCalculateSetting();
    EXPECT_EQ(grid.GetCellText(1, 1), "公共设置项") << "the pillars' first group";
    ChooseKind(*page, "框架梁");
    const int row = GridRow(grid, "起始箍筋距支座边的距离");
    ASSERT_GT(row, 0);
    grid.SetEditText(2, row, "0");
    EXPECT_EQ(FNotifier.FMessages.back().FText, "请输入(0,500]之间的整数！");
    EXPECT_FALSE(FManagers->HasChangedKind(2));
    grid.SetEditText(2, row, "0060");
    EXPECT_EQ(grid.GetCellText(2, row), "60");
    EXPECT_TRUE(FManagers->HasChangedKind(2));
    FForm.FindAction("actProjectSave")->trigger();

    auto saved = kvld::MakeObject<TCaSteelCalcSettingParamList>();
    ASSERT_EQ(saved->LoadFromFile(fs::path(FFolder) / "钢筋计算规则" / "计算设置.xml"), 0);
    ASSERT_NE(saved->FindByCodeAndCalcType("起始箍筋距支座边的距离", "KJL"), nullptr);
    EXPECT_EQ(saved->FindByCodeAndCalcType("起始箍筋距支座边的距离", "KJL")->GetValue(), "60");

    FForm.FindAction("actProjectClose")->trigger();
    EXPECT_EQ(page->Frame().Logic().View().GetRowCount(), 0) << "emptied when the project closes";
    EXPECT_EQ(page->GetSteelPropertyParamList(), nullptr);
}

TEST_F(TSteelCalcSettingWindow, TheConditionalValueEditorOpensFromTheEllipsis)
{
    OpenProject();
    TFrmSteelCalculateSetting* page = ShowPage();
    ASSERT_NE(page, nullptr);
    ChooseKind(*page, "框架梁");
    TThunderGrid& grid = page->thgCalculateSetting();
    const int row = GridRow(grid, "吊筋弯折角度");
    ASSERT_GT(row, 0);
    TCaSteelCalcSettingParam* setting = Setting("吊筋弯折角度", "KJL");
    const std::string before = setting->GetEditCalExprList()->GetItem(0)->GetValue();

    // Cancel brings the typed value back and leaves the setting as it was.
    auto* dialog = ClickEllipsis<TFrmEditCalExpr>(grid, row, [](TFrmEditCalExpr& Editor) {
        TThunderGrid& table = Editor.frmEditCalExprFrame().Grid();
        EXPECT_EQ(table.Columns().GetColumn(1)->Title().Caption(), "高度");
        EXPECT_EQ(table.Columns().GetColumn(2)->Title().Caption(), "弯折角度");
        EXPECT_EQ(Editor.Info->text().toStdString(), "提示信息:h-高度");
        table.SetEditText(2, 1, "30");
        Editor.Cancel->click();
    });
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(setting->GetEditCalExprList()->GetItem(0)->GetValue(), before);
    EXPECT_EQ(setting->GetValue(), "按规范计算");

    FManagers->ClearChangedKinds();
    ClickEllipsis<TFrmEditCalExpr>(grid, row, [](TFrmEditCalExpr& Editor) {
        TThunderGrid& table = Editor.frmEditCalExprFrame().Grid();
        table.SetEditText(2, 1, "91");
        table.SetEditText(2, 1, "30");
        Editor.Ok->click();
    });
    EXPECT_EQ(setting->GetEditCalExprList()->GetItem(0)->GetValue(), "30");
    EXPECT_EQ(setting->GetValue(), "按设定计算");
    EXPECT_TRUE(FManagers->HasChangedKind(2));
    EXPECT_EQ(FNotifier.FMessages.back().FText, "请输入(0,90]之间的数值。");

    // OK with no row modified this time: the value goes back to the rule.
    setting->GetEditCalExprList()->GetItem(0)->SetIsModified(false);
    ClickEllipsis<TFrmEditCalExpr>(grid, row, [](TFrmEditCalExpr& Editor) { Editor.Ok->click(); });
    EXPECT_EQ(setting->GetValue(), "按规范计算");
}

TEST_F(TSteelCalcSettingWindow, TheHoopCountDialogLoadsTheValueAndHandsItsResultBack)
{
    OpenProject();
    TFrmSteelCalculateSetting* page = ShowPage();
    ASSERT_NE(page, nullptr);
    // The hoop zone count of the pillars, as the shipped settings carry it.
    TCaSteelCalcSettingParam* setting =
        FManagers->GetSteelCalcSettingParamList()->FindByCode("柱/墙柱在基础插筋锚固区内的箍筋数量");
    ASSERT_NE(setting, nullptr);
    setting->SetValue("a8-400");
    page->Refresh();
    TThunderGrid& grid = page->thgCalculateSetting();
    const int row = GridRow(grid, "柱/墙柱在基础插筋锚固区内的箍筋数量");
    ASSERT_GT(row, 0);

    auto* dialog = ClickEllipsis<TfrmHoopSteelNumConfig>(grid, row, [this](TfrmHoopSteelNumConfig& Hoops) {
        EXPECT_EQ(Hoops.windowTitle().toStdString(), "箍筋根数");
        EXPECT_TRUE(Hoops.rbDistance->isChecked());
        EXPECT_EQ(Hoops.edtDistance->text().toStdString(), "A8@400");
        Hoops.edtDistance->setText("40");
        Hoops.btnOk->click();
        EXPECT_TRUE(Hoops.isVisible()) << "refused: the dialog stays";
        EXPECT_EQ(FNotifier.FMessages.back().FText, kvld::HoopCountHint());
        Hoops.edtDistance->setText("50");
        Hoops.btnOk->click();
    });
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(setting->GetValue(), "间距50");

    setting->SetValue("abc");
    page->Refresh();
    FNotifier.FMessages.clear();
    EXPECT_EQ(ClickEllipsis<TfrmHoopSteelNumConfig>(grid, row, [](TfrmHoopSteelNumConfig& Hoops) { Hoops.reject(); }),
              nullptr)
        << "a value of no form opens nothing";
    ASSERT_FALSE(FNotifier.FMessages.empty());
    EXPECT_EQ(FNotifier.FMessages.front().FText, kvld::HoopCountHint());
}

TEST_F(TSteelCalcSettingWindow, TheDistributionDialogHandsItsNotationBack)
{
    OpenProject();
    TFrmSteelCalculateSetting* page = ShowPage();
    ASSERT_NE(page, nullptr);
    ChooseKind(*page, "板");
    TThunderGrid& grid = page->thgCalculateSetting();
    const int row = GridRow(grid, "分布钢筋配置");
    ASSERT_GT(row, 0);
    TCaSteelCalcSettingParam* setting = Setting("分布钢筋配置", "BAN");
    EXPECT_EQ(setting->GetValue(), "同一板厚的分布筋相同");

    auto* dialog = ClickEllipsis<TFrmDistributeSteelConfig>(grid, row, [](TFrmDistributeSteelConfig& Bars) {
        EXPECT_TRUE(Bars.rbSame->isChecked());
        EXPECT_TRUE(Bars.FrmDisSteelConfFrame().isVisible());
        EXPECT_EQ(Bars.FrmDisSteelConfFrame().Grid().GetCellText(0, 1), "1~100");
        Bars.rbAll->click();
        EXPECT_FALSE(Bars.FrmDisSteelConfFrame().isVisible());
        Bars.DisSteelInfo->setText("A8-200");
        Bars.Ok->click();
    });
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(setting->GetValue(), "A8@200");
    EXPECT_EQ(setting->GetEditCalExprList()->GetItem(0)->GetValue(), "A8@200");
}
