/*
 * Lets the user edit the coping settings in spin boxes and check boxes. Show turns the settings'
 * number texts into whole numbers, the spin boxes hold them within their ranges, and Read writes
 * them back as decimal text. The form keeps no copy of the settings, so the widgets are the only
 * state between the two calls.
 */
#include "Forms/Placement/fmCopingDispositionSetting.h"

#include "Forms/Common/kvldModalSettings.h"
#include "Platform/Core/kvldNumText.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace {

QSpinBox* RangeEdit(QWidget* Parent, int Low, int High, const char* Hint)
{
    auto* edit = new QSpinBox(Parent);
    edit->setRange(Low, High);
    edit->setToolTip(Hint);
    return edit;
}

// Cuts the fraction off towards zero, so "250.7" gives 250. Text that is no number gives Default.
int WholeNumber(const std::string& Text, int Default)
{
    return static_cast<int>(std::trunc(kvld::StrToFloatDef(Text, Default)));
}

} // namespace

TfrmCopingDispositionSetting::TfrmCopingDispositionSetting(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle("自动生成压顶");
    resize(300, 264);

    auto* coping = new QGroupBox("压顶属性", this);
    edtSideExtendedLen = RangeEdit(coping, 0, 3000, "请输入[0,3000]之间的整数");
    // The range excludes 0, and since the box holds whole numbers its lowest value is 1.
    edtCopingHeight = RangeEdit(coping, 1, 200000, "请输入（0,200000]的整数");
    auto* copingGrid = new QGridLayout(coping);
    copingGrid->addWidget(new QLabel("单边搁置长度(mm)：", coping), 0, 0);
    copingGrid->addWidget(edtSideExtendedLen, 0, 1);
    copingGrid->addWidget(new QLabel("压顶高(mm)：", coping), 1, 0);
    copingGrid->addWidget(edtCopingHeight, 1, 1);
    copingGrid->addWidget(new QLabel("注：压顶宽默认取墙厚", coping), 2, 0, 1, 2);

    auto* conditions = new QGroupBox("布置条件", this);
    edtValidDis = RangeEdit(conditions, 1, 10000, "请输入(0,10000]之间的整数");
    auto* conditionRow = new QHBoxLayout(conditions);
    conditionRow->addWidget(new QLabel("压顶底标高到楼地面标高距离(mm)>", conditions));
    conditionRow->addWidget(edtValidDis);

    // The two boxes are independent: both or neither can be ticked, and Read reports them as they
    // are.
    auto* range = new QGroupBox("布置范围", this);
    chkBP = new QCheckBox("当前图纸", range);
    chkPrj = new QCheckBox("整楼生成", range);
    auto* rangeRow = new QHBoxLayout(range);
    rangeRow->addWidget(chkBP);
    rangeRow->addWidget(chkPrj);

    btnOK = new QPushButton("确定", this);
    btnCancel = new QPushButton("取消", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* panel = new QVBoxLayout(this);
    panel->addWidget(coping);
    panel->addWidget(conditions);
    panel->addWidget(range);
    panel->addLayout(buttons);

    connect(btnOK, &QPushButton::clicked, this, [this] { accept(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });
    // Shows default settings at once, so the fields hold usable values before a caller supplies
    // its own.
    Show(kvld::TCopingDispositionSettings{});
}

// A spin box pulls a value outside its range to the nearest end: a stored bearing length of "5000"
// shows as 3000 and a coping height of "0" as 1. Read then returns the adjusted number, even if
// the user changed nothing.
void TfrmCopingDispositionSetting::Show(const kvld::TCopingDispositionSettings& Settings)
{
    edtSideExtendedLen->setValue(WholeNumber(Settings.SideExtendedLen, 250));
    edtCopingHeight->setValue(WholeNumber(Settings.CopingHeight, 200));
    edtValidDis->setValue(WholeNumber(Settings.ValidDis, 50));
    chkBP->setChecked(Settings.CurrentSheet);
    chkPrj->setChecked(Settings.WholeProject);
}

void TfrmCopingDispositionSetting::Read(kvld::TCopingDispositionSettings& Settings) const
{
    Settings.SideExtendedLen = std::to_string(edtSideExtendedLen->value());
    Settings.CopingHeight = std::to_string(edtCopingHeight->value());
    Settings.ValidDis = std::to_string(edtValidDis->value());
    Settings.CurrentSheet = chkBP->isChecked();
    Settings.WholeProject = chkPrj->isChecked();
}

namespace kvld {

// Only registers the address of a function; no form is created here.
void InstallCopingDispositionDialog()
{
    SetCopingSettingsDialog(&RunModalSettings<TfrmCopingDispositionSetting, TCopingDispositionSettings>);
}

} // namespace kvld
