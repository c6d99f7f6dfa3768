#include "Forms/Settings/fmBendHookSetting.h"

#include "BusiModel/Project/unCaBendHookSettingList.h"
#include "Forms/Settings/fmSteelBaseFrames.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TFrmBendHookSettingFrame::TFrmBendHookSettingFrame(QWidget* Parent)
    : TSteelSettingFrame(Parent, FLogic,
                         {{"Index", "序号", 30}, {"Code", "弯钩名称", 100}, {"NonAnti", "不抗震(d)", 100},
                          {"Anti", "抗震(d)", 100}})
{
    setObjectName("fmBendHookSettingFrame");
    Grid().setObjectName("thgBendHookSetting");
    RzToolButton1 = new QToolButton(&ToolBar());
    RzToolButton1->setObjectName("RzToolButton1");
    RzToolButton1->setText("恢复为默认设置");
    ToolBar().addWidget(RzToolButton1);
    Grid().OnGetCellCanEdit = [](TThunderGrid*, int, int, const std::string& FieldName, bool& Value) {
        Value = kvld::TBendHookSettingPage::CanEdit(FieldName);
    };
    KeyColumnColours("Code");
    connect(RzToolButton1, &QToolButton::clicked, this, [this] {
        CloseEditor();
        FLogic.RestoreDefaults(SteelDefaultFile("弯钩设置.xml"));
    });
}

TFrmBendHookSetting::TFrmBendHookSetting(QWidget* Parent) : QWidget(Parent)
{
    setObjectName("FrmBendHookSetting");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FFrame = new TFrmBendHookSettingFrame(this);
    layout->addWidget(FFrame);
}

void TFrmBendHookSetting::BindList(TObject* List, TObject*, const std::filesystem::path& File)
{
    FFrame->Logic().BindList(File, dynamic_cast<TCaBendHookSettingList*>(List));
}
