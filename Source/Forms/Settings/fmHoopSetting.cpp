#include "Forms/Settings/fmHoopSetting.h"

#include "BusiModel/Project/unCaHoopSettingList.h"
#include "Forms/Common/fmChooseHoopSteel.h"
#include "Forms/Common/fmSelectLimbs.h"
#include "Forms/Common/kvldGridCellColors.h"
#include "Forms/Settings/fmSteelBaseFrames.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Graphics/kvldQtText.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QAction>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

TfrmHoopSettingFrame::TfrmHoopSettingFrame(QWidget* Parent)
    : TSteelSettingFrame(Parent, FLogic, {{"Index", "序号", 30}, {"Limb", "肢数", 200}})
{
    setObjectName("fmHoopSettingFrame");
    Grid().setObjectName("thgHoopSetting");
    QToolBar& toolBar = ToolBar();
    actAdd = toolBar.addAction("增加行");
    actAdd->setObjectName("actAdd");
    actDel = toolBar.addAction("删除行");
    actDel->setObjectName("actDel");
    actRestore = toolBar.addAction("恢复为默认设置");
    actRestore->setObjectName("actRestore");
    rbPillarHoop = new QRadioButton("柱箍筋", &toolBar);
    rbPillarHoop->setObjectName("rbPillarHoop");
    rbGirderHoop = new QRadioButton("梁(含圈梁、连梁、暗梁、板带、梁式承台)箍筋", &toolBar);
    rbGirderHoop->setObjectName("rbGirderHoop");
    toolBar.addWidget(rbPillarHoop);
    toolBar.addWidget(rbGirderHoop);
    Grid().OnGetCellCanEdit = [](TThunderGrid*, int, int, const std::string& FieldName, bool& Value) {
        Value = FieldName == "Limb";
    };
    Grid().OnGetCellIsReadOnly = [this](TThunderGrid* Grid, int, int ARow, const std::string&, bool& Value) {
        Value = FLogic.IsReadOnly(Grid->GridRowToDataRow(ARow));
    };
    Grid().OnGetCellButtonStyle = [](TThunderGrid*, int, int, const std::string& FieldName, TThunderButtonStyle& Style) {
        if (FieldName == "Limb")
            Style = tgbsEllipsis;
    };
    Grid().OnGetCellParams = [this](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                    TThunderFont& AFont, QColor& Background) {
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
        const auto* row = dynamic_cast<const TCaHoopSettingParam*>(FLogic.RowObject(Grid->GridRowToDataRow(ARow)));
        if (row && FieldName == "Limb" && !kvld::SameText(row->GetLimb(), row->GetDefValue()))
            AFont.Color = Qt::blue;
    };
    Grid().OnEditButtonClick = [this](TThunderGrid* Grid, int, int ARow, const std::string&, std::string&, bool&) {
        FLogic.ShowLayouts(Grid->GridRowToDataRow(ARow));
    };
    FLogic.SetDialogs(this);
    connect(rbPillarHoop, &QRadioButton::clicked, this, [this] { ShowHoopType("Pillar"); });
    connect(rbGirderHoop, &QRadioButton::clicked, this, [this] { ShowHoopType("Girder"); });
    connect(actAdd, &QAction::triggered, this, [this] {
        const int row = FLogic.AddRow();
        if (row >= 0)
            Grid().SetRow(Grid().DataRowToGridRow(row));
    });
    connect(actDel, &QAction::triggered, this, [this] {
        CloseEditor();
        const int row = FLogic.DeleteRow(Grid().GridRowToDataRow(Grid().Row()));
        if (row >= 0)
            Grid().SetRow(Grid().DataRowToGridRow(row));
    });
    connect(actRestore, &QAction::triggered, this, [this] {
        CloseEditor();
        FLogic.RestoreDefaults(SteelDefaultFile("箍筋设置.xml"));
    });
}

TfrmHoopSettingFrame::~TfrmHoopSettingFrame() { FLogic.SetDialogs(nullptr); }

void TfrmHoopSettingFrame::ChooseHoopSteel(const std::string& Caption, const std::string& Limbs)
{
    TFrmChooseHoopSteel dialog(this);
    dialog.InitChoice(Limbs, 1, 1);
    dialog.setWindowTitle(kvld::ToQString(Caption));
    dialog.exec();
}

void TfrmHoopSettingFrame::SelectLimbs(const std::string& Limbs)
{
    TFrmSelectLimbs dialog(this);
    dialog.ShowLimbLayouts(Limbs, 1);
    dialog.exec();
}

void TfrmHoopSettingFrame::ShowHoopType(const char* Type)
{
    const bool pillar = std::string_view(Type) == "Pillar";
    Grid().Columns().GetColumn(1)->Title().SetCaption(pillar ? "肢数" : "肢数组合");
    actAdd->setVisible(pillar);
    actDel->setVisible(pillar);
    (pillar ? rbPillarHoop : rbGirderHoop)->setChecked(true);
    FLogic.SetHoopType(Type);
}

TFrmHoopSetting::TFrmHoopSetting(QWidget* Parent) : QWidget(Parent)
{
    setObjectName("FrmHoopSetting");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FFrame = new TfrmHoopSettingFrame(this);
    layout->addWidget(FFrame);
    FFrame->ShowHoopType("Pillar");
}

void TFrmHoopSetting::BindList(TObject* List, TObject*, const std::filesystem::path& File)
{
    InitData(File, dynamic_cast<TCaHoopSettingList*>(List));
}
