/*
 * Lets the user give one distribution bar notation for all slabs or a table of notations by slab
 * thickness. The dialog owns the logic, and the table frame works on a part of that same logic by
 * reference, so the frame must be destroyed first. Configure loads a setting into the logic and
 * then the widgets. OkClick and reject both close the cell editor before they call the logic.
 */
#include "Forms/Settings/fmDistributeSteelConfig.h"

#include "Forms/Settings/fmDialogButtons.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <tuple>

TFrmDisSteelConfFrame::TFrmDisSteelConfFrame(QWidget* Parent, kvld::TDisSteelConfFrame& Logic)
    : TSteelSettingFrame(Parent, Logic, {{"Code", "板厚(mm)", 150}, {"Value", "分布钢筋配置", 150}}), FLogic(Logic)
{
    setObjectName("FrmDisSteelConfFrame");
    Grid().setObjectName("thgConfig");
    Grid().SetFixedCols(0);
    Label = new QLabel("板厚输入格式：整数或整数~整数\r\n，如150或150~200。板厚范围不\r\n允许重叠，板厚(0,5000]整数。",
                       &ToolBar());
    ToolBar().addWidget(Label);
    BtnAdd = new QPushButton("添加", &ToolBar());
    BtnAdd->setObjectName("BtnAdd");
    BtnDelete = new QPushButton("删除", &ToolBar());
    BtnDelete->setObjectName("BtnDelete");
    ToolBar().addWidget(BtnAdd);
    ToolBar().addWidget(BtnDelete);
    // Used as a hook before editing: the logic is asked to ensure the data row, while the editable
    // flag passed in is left untouched.
    Grid().OnGetCellCanEdit = [this](TThunderGrid* Grid, int, int ARow, const std::string&, bool&) {
        FLogic.EnsureRow(Grid->GridRowToDataRow(ARow));
    };
    connect(BtnAdd, &QPushButton::clicked, this, [this] { FLogic.AddRow(); });
    connect(BtnDelete, &QPushButton::clicked, this, [this] {
        // The editor must not stay open over a row that is about to go.
        CloseEditor();
        FLogic.DeleteRow(Grid().GridRowToDataRow(Grid().Row()));
    });
}

TFrmDistributeSteelConfig::TFrmDistributeSteelConfig(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("FrmDistributeSteelConfig");
    setWindowTitle("分布钢筋配置");
    auto* layout = new QVBoxLayout(this);
    rbAll = new QRadioButton("所有的分布筋相同", this);
    rbAll->setObjectName("rbAll");
    rbSame = new QRadioButton("同一板厚的分布筋相同", this);
    rbSame->setObjectName("rbSame");
    layout->addWidget(rbAll);
    layout->addWidget(rbSame);
    auto* box = new QGroupBox(this);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(new QLabel("请输入分布筋信息:", box));
    DisSteelInfo = new QLineEdit("A6@250", box);
    DisSteelInfo->setObjectName("DisSteelInfo");
    boxLayout->addWidget(DisSteelInfo);
    boxLayout->addWidget(new QLabel("分布筋输入格式：级别+直径+间距，如A6-250", box));
    FFrame = new TFrmDisSteelConfFrame(box, FLogic.Frame());
    boxLayout->addWidget(FFrame);
    layout->addWidget(box);
    std::tie(Ok, Cancel) = kvld::AddOkCancelRow(this, *layout, "Ok", "Cancel");
    connect(rbAll, &QRadioButton::clicked, this, [this] { FFrame->hide(); });
    connect(rbSame, &QRadioButton::clicked, this, [this] { FFrame->show(); });
    connect(Ok, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(Cancel, &QPushButton::clicked, this, &TFrmDistributeSteelConfig::reject);
    rbAll->setChecked(true);
    // Hidden by hand because setChecked does not emit clicked, so the handler above does not run
    // for the initial choice.
    FFrame->hide();
}

// FLogic is a member and would be destroyed before QDialog deletes its child widgets. Deleting the
// frame here ends it while its logic still exists, and Qt takes it off its parent, so it is not
// deleted twice.
TFrmDistributeSteelConfig::~TFrmDistributeSteelConfig() { delete FFrame; }

void TFrmDistributeSteelConfig::Configure(TCaSteelCalcSettingParam* Setting, std::string_view Value)
{
    FLogic.Configure(Setting, Value);
    DisSteelInfo->setText(QString::fromStdString(FLogic.FNotation));
    if (FLogic.FSameByThickness) {
        rbSame->setChecked(true);
        FFrame->show();
    }
}

void TFrmDistributeSteelConfig::OkClick()
{
    // No cell is still being edited when the logic judges the table. If Accept refuses, the dialog
    // stays open.
    FFrame->CloseEditor();
    if (!FLogic.Accept(DisSteelInfo->text().toStdString()))
        return;
    DisSteelInfo->setText(QString::fromStdString(FLogic.FNotation));
    accept();
}

void TFrmDistributeSteelConfig::reject()
{
    // Closed before Cancel, since an editor closing afterwards could write its text into the
    // restored rows.
    FFrame->CloseEditor();
    FLogic.Cancel();
    QDialog::reject();
}
