#include "Forms/Settings/fmNodeSetting.h"

#include "BusiModel/Steel/unCaNodeSettingList.h"
#include "Forms/Common/kvldGridCellColors.h"
#include "Forms/Settings/fmSelNodePicture.h"
#include "Forms/Settings/fmSteelBaseFrames.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QAction>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QColor kNodeColour(250, 250, 210);

} // namespace

TFrmNodeSettingFrame::TFrmNodeSettingFrame(QWidget* Parent)
    : TSteelSettingFrame(Parent, FLogic, {{"Index", "序号", 30}, {"Node", "节点名称", 290}, {"DispName", "节点图", 201}})
{
    setObjectName("FrmNodeSettingFrame");
    Grid().setObjectName("thgNodeSetting");
    QToolBar& toolBar = ToolBar();
    const auto& kinds = kvld::NodeKinds();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        rbKinds[i] = new QRadioButton(kinds[i].FCaption, &toolBar);
        rbKinds[i]->setObjectName(kinds[i].FRadio);
        toolBar.addWidget(rbKinds[i]);
        actKinds[i] = new QAction(kinds[i].FCaption, this);
        actKinds[i]->setObjectName(kinds[i].FAction);
        connect(actKinds[i], &QAction::triggered, this, [this, i] { SelectKind(i); });
        connect(rbKinds[i], &QRadioButton::clicked, actKinds[i], &QAction::trigger);
    }
    actRestore = new QAction("恢复为默认设置", this);
    actRestore->setObjectName("actRestore");
    btnAcUpdateSysPre = new QToolButton(&toolBar);
    btnAcUpdateSysPre->setObjectName("btnAcUpdateSysPre");
    btnAcUpdateSysPre->setDefaultAction(actRestore);
    toolBar.addWidget(btnAcUpdateSysPre);

    Grid().OnGetCellCanEdit = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName, bool& Value) {
        Value = FLogic.CanEdit(Grid->GridRowToDataRow(ARow), FieldName);
    };
    Grid().OnGetCellIsReadOnly = [](TThunderGrid*, int, int, const std::string&, bool& Value) { Value = true; };
    Grid().OnGetCellButtonStyle = [](TThunderGrid*, int, int, const std::string&, TThunderButtonStyle& Style) {
        Style = tgbsEllipsis;
    };
    Grid().OnGetCellParams = [this](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                    TThunderFont& AFont, QColor& Background) {
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
        const int row = Grid->GridRowToDataRow(ARow);
        if (row < 0)
            return;
        if (FieldName == "DispName" && FLogic.IsDisabled(row)) {
            Background = palette().color(QPalette::Button);
            AFont.Color = Qt::black;
        }
        if (FieldName == "DispName" && FLogic.IsChanged(row))
            AFont.Color = Qt::blue;
        if (FieldName == "Node") {
            Background = kNodeColour;
            AFont.Color = Qt::black;
        }
    };
    Grid().OnEditButtonClick = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName,
                                      std::string& Value, bool& Changed) {
        if (FieldName != "DispName")
            return;
        const int row = Grid->GridRowToDataRow(ARow);
        if (!FLogic.ChooseNodePicture(row, *this))
            return;
        if (const TCaNodeSettingParam* setting = FLogic.GetRowSetting(row))
            Value = setting->GetField(TNodeField::DispName);
        Changed = true;
    };
    connect(actRestore, &QAction::triggered, this, [this] {
        CloseEditor();
        FLogic.RestoreDefaults(SteelDefaultFile("节点设置.xml"));
    });
}

void TFrmNodeSettingFrame::SelectKind(std::size_t Index)
{
    if (Index >= rbKinds.size())
        return;
    rbKinds[Index]->setChecked(true);
    FLogic.SetKindCode(kvld::NodeKinds()[Index].FCode);
}

bool TFrmNodeSettingFrame::Choose(const kvld::TNodeVariants& Variants, int Number, kvld::TChosenNode& Chosen)
{
    TFrmSelNodePicture dialog(this);
    dialog.ShowPictures(Variants, Number);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Chosen = dialog.GetChosenNode();
    return true;
}

TFrmNodeSetting::TFrmNodeSetting(QWidget* Parent) : QWidget(Parent)
{
    setObjectName("FrmNodeSetting");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FFrame = new TFrmNodeSettingFrame(this);
    layout->addWidget(FFrame);
    FFrame->SelectKind(0);
}

void TFrmNodeSetting::BindList(TObject* List, TObject*, const std::filesystem::path& File)
{
    BindList(File, dynamic_cast<TCaNodeSettingList*>(List));
}
