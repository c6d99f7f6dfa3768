/*
 * Builds the dialog's widgets in code and leaves the rules to FLogic. Control runs from Execute
 * through Prepare, which fills the material lists, into the modal loop. There a change of the tick
 * or the type goes through actlst1Update, and OK goes through actOKExecute. Both first call
 * StoreToLogic, because FLogic sees the widgets' state only when it is copied over.
 */
#include "Forms/Placement/fmBrickWallSettings.h"

#include "Library/Rules/unOption.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QStringList ToQStrings(const std::vector<std::string>& Items)
{
    QStringList list;
    for (const std::string& item : Items)
        list << QString::fromStdString(item);
    return list;
}

// Clearing first lets Prepare run again without doubling the entries. The index is set last
// because adding items to an empty combo selects the first one by itself; an Index of -1 leaves
// the box without a choice.
void Fill(QComboBox* Box, const std::vector<std::string>& Items, int Index)
{
    Box->clear();
    Box->addItems(ToQStrings(Items));
    Box->setCurrentIndex(Index);
}

// Hint is a view, so its size is passed along and no terminating zero is relied on. MaxLength
// limits the number of characters, not the value.
QLineEdit* NumberEdit(const std::string& Text, std::string_view Hint, int MaxLength)
{
    auto* edit = new QLineEdit(QString::fromStdString(Text));
    edit->setToolTip(QString::fromUtf8(Hint.data(), static_cast<int>(Hint.size())));
    edit->setMaxLength(MaxLength);
    return edit;
}

} // namespace

TfrmBrickWallSettings::TfrmBrickWallSettings(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmBrickWallSettings");
    setWindowTitle("延伸砖墙至基础");
    setModal(true);

    grpBrickBase = new QGroupBox("砖基础属性");
    auto* steps = new QFormLayout(grpBrickBase);
    StepBox = new QCheckBox("大放脚设置");
    steps->addRow(StepBox);
    cbbType = new QComboBox;
    cbbType->addItems(ToQStrings(kvld::TBrickWallSettings::TypeItems()));
    steps->addRow("砖基础截面类型", cbbType);
    // The length limit of 2 admits any two digits, so "25" can be typed although the tooltip ends
    // at 20. Nothing is checked while typing; the text is judged only when OK runs Validate.
    edtCount = NumberEdit(FLogic.GetCountText(), "请输入[0, 20]范围内的整数", 2);
    steps->addRow("阶数", edtCount);
    edtHeight1 = NumberEdit(FLogic.GetHeightText(), "请输入(0, 20]范围内的实数", 5);
    steps->addRow("阶高(m)", edtHeight1);
    edtHeight2 = NumberEdit(FLogic.GetHeight1Text(), "请输入(0, 20]范围内的实数", 5);
    steps->addRow("阶高1(m)", edtHeight2);

    grpMaterial = new QGroupBox("材料/材质设置");
    auto* materials = new QFormLayout(grpMaterial);
    cbbMaterial = new QComboBox;
    materials->addRow("砖基础材质", cbbMaterial);
    cbbLevel = new QComboBox;
    materials->addRow("砖基础强度等级", cbbLevel);
    cbbSLevel = new QComboBox;
    materials->addRow("砖基础砂浆强度等级", cbbSLevel);

    btnOk = new QPushButton("确定");
    btnCancel = new QPushButton("取消");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grpBrickBase);
    layout->addWidget(grpMaterial);
    layout->addLayout(buttons);

    // The signals are connected after the type list is filled, so filling it does not run the
    // handlers on a half-built dialog. The closing call sets the first enabled states; the three
    // material combos are still empty then and are stored with index -1.
    connect(StepBox, &QCheckBox::toggled, this, [this] { actlst1Update(); });
    connect(cbbType, &QComboBox::currentIndexChanged, this, [this] { cbbTypeChange(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { actOKExecute(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    actlst1Update();
}

// FLogic must be prepared first, since the lists and indexes read below come from it. The tick,
// the type and the step fields are not touched, so a dialog shown again keeps what was entered
// there.
void TfrmBrickWallSettings::Prepare(const TOptionList* Options)
{
    FLogic.Prepare(Options);
    Fill(cbbMaterial, FLogic.GetMaterials(), FLogic.GetMaterialIndex());
    Fill(cbbLevel, FLogic.GetStrengthLevels(), FLogic.GetStrengthLevelIndex());
    Fill(cbbSLevel, FLogic.GetMortarLevels(), FLogic.GetMortarLevelIndex());
}

// The texts are handed over raw, even half-typed ones; Validate judges them later. A combo without
// a choice passes -1.
void TfrmBrickWallSettings::StoreToLogic()
{
    FLogic.SetStepped(StepBox->isChecked());
    FLogic.SetTypeIndex(cbbType->currentIndex());
    FLogic.SetCountText(edtCount->text().toStdString());
    FLogic.SetHeightText(edtHeight1->text().toStdString());
    FLogic.SetHeight1Text(edtHeight2->text().toStdString());
    FLogic.SetMaterialIndex(cbbMaterial->currentIndex());
    FLogic.SetStrengthLevelIndex(cbbLevel->currentIndex());
    FLogic.SetMortarLevelIndex(cbbSLevel->currentIndex());
}

// Storing comes first so that the enabling answers reflect the click just made. The second height
// has a condition of its own, while the type, the count and the first height share one.
void TfrmBrickWallSettings::actlst1Update()
{
    StoreToLogic();
    cbbType->setEnabled(FLogic.TypeEnabled());
    edtCount->setEnabled(FLogic.TypeEnabled());
    edtHeight1->setEnabled(FLogic.TypeEnabled());
    edtHeight2->setEnabled(FLogic.Height1Enabled());
}

// Each refused field returns before accept, which keeps the dialog open; only fNone falls out of
// the switch and closes it.
void TfrmBrickWallSettings::actOKExecute()
{
    StoreToLogic();
    switch (FLogic.Validate()) {
    case kvld::TBrickWallSettings::fCount:
        edtCount->setFocus();
        return;
    case kvld::TBrickWallSettings::fHeight:
        edtHeight1->setFocus();
        return;
    case kvld::TBrickWallSettings::fHeight1:
        edtHeight2->setFocus();
        return;
    case kvld::TBrickWallSettings::fNone:
        break;
    }
    accept();
}

// On cancel the caller's Settings stay untouched and false is returned. GetSettings is read only
// after the widgets have been stored once more.
bool TfrmBrickWallSettings::Execute(TCaBrickWallSettings& Settings)
{
    Prepare(GetGlobalOptionList());
    if (exec() != QDialog::Accepted)
        return false;
    StoreToLogic();
    Settings = FLogic.GetSettings();
    return true;
}
