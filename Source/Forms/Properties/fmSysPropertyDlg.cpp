#include "Forms/Properties/fmSysPropertyDlg.h"

#include "Forms/Common/kvldFormRows.h"
#include "Forms/Common/kvldPlainTables.h"
#include "Library/Rules/unOption.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using TDlg = kvld::TSysPropertyDlg;

QString Q(const std::string& Text) { return QString::fromStdString(Text); }

QButtonGroup* Radios(QWidget* Parent, QFormLayout& Form, const char* Caption, std::initializer_list<const char*> Items)
{
    auto* row = new QWidget(Parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* group = new QButtonGroup(row);
    int id = 0;
    for (const char* item : Items) {
        auto* button = new QRadioButton(QString::fromUtf8(item), row);
        group->addButton(button, id++);
        layout->addWidget(button);
    }
    Form.addRow(QString::fromUtf8(Caption), row);
    return group;
}

void Choose(QButtonGroup& Group, int Id)
{
    // No selection needs the group's exclusivity lifted for a moment.
    Group.setExclusive(false);
    for (QAbstractButton* button : Group.buttons())
        button->setChecked(Group.id(button) == Id);
    Group.setExclusive(true);
}

} // namespace

TfrmSysPropertyDlg::TfrmSysPropertyDlg(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmSysPropertyDlg");
    setWindowTitle("编辑属性");
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    edtName = new QLineEdit(this);
    edtName->setObjectName("edtName");
    FNameStar = kvld::AddStarredRow(*form, this, "属性名：", edtName);
    cbbType = kvld::NamedComboBox(this, "cbbType", TDlg::TypeNames(), false);
    form->addRow("数据类型：", cbbType);
    cbbGroup = kvld::NamedComboBox(this, "cbbGroup", TDlg::Groups(), false);
    FGroupStar = kvld::AddStarredRow(*form, this, "分组类型：", cbbGroup);
    cbbInputType = kvld::NamedComboBox(this, "cbbInputType", TDlg::InputTypeNames(), false);
    form->addRow("输入类型：", cbbInputType);
    std::vector<std::string> units;
    if (const TOptionList* options = GetGlobalOptionList())
        if (const TOption* option = options->FindOption("单位列表"))
            option->GetCodes(units);
    cbbUnits = kvld::NamedComboBox(this, "cbbUnits", units, true);
    form->addRow("单位：", cbbUnits);
    cbbBelong = kvld::NamedComboBox(this, "cbbBelong", TDlg::BelongNames(), false);
    form->addRow("输入归类：", cbbBelong);
    cbbEditType = kvld::NamedComboBox(this, "cbbEditType", TDlg::EditTypeNames(), false);
    form->addRow("编辑类型：", cbbEditType);
    cbbSynType = kvld::NamedComboBox(this, "cbbSynType", TDlg::SynTypeNames(), false);
    form->addRow("同步类型：", cbbSynType);
    cbbPRI = kvld::NamedComboBox(this, "cbbPRI", TDlg::PriNames(), false);
    form->addRow("显示优先：", cbbPRI);
    cbbDropDown = kvld::NamedComboBox(this, "cbbDropDown", TDlg::DropDownNames(), false);
    form->addRow("下拉列表项：", cbbDropDown);
    cbbCollectInfo = kvld::NamedComboBox(this, "cbbCollectInfo", {}, true);
    form->addRow("汇总信息：", cbbCollectInfo);
    rgFlags[TDlg::fSumCharacter] = Radios(this, *form, "汇总特征参数：", {"是", "否"});
    rgFlags[TDlg::fTransitValue] = Radios(this, *form, "中间值：", {"是", "否"});
    rgFlags[TDlg::fReceiveType] = Radios(this, *form, "编辑方式：", {"人工", "自动"});
    rgFlags[TDlg::fAddUpItem] = Radios(this, *form, "合 计 项：", {"是", "否"});
    rgFlags[TDlg::fDispExpr] = Radios(this, *form, "显示表达式：", {"是", "否"});
    rgFlags[TDlg::fSimpleItem] = Radios(this, *form, "精简展示：", {"是", "否"});
    rgFlags[TDlg::fDisplay] = Radios(this, *form, "是否显示：", {"是", "否"});
    rgFlags[TDlg::fCombinParam] = Radios(this, *form, "组合属性：", {"是", "否"});
    rgBatch = Radios(this, *form, "设置选项：", {"批量增加", "批量修改", "批量删除"});
    FBatchBox = rgBatch->buttons().front()->parentWidget();
    FBatchBox->setEnabled(false);
    btnOk = kvld::NewHintButton("btnOk", "确定", "", this);
    btnCancel = kvld::NewHintButton("btnCancel", "取消", "", this);
    layout->addLayout(kvld::NewButtonRow({btnOk, btnCancel}));
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(edtName, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FShowing)
            return;
        FLogic.Name = Text.toStdString();
        FLogic.NameChanged();
        // A batch caller may have filled the other controls from the name.
        if (FLogic.BatchMode)
            Show();
    });
    connect(rgBatch, &QButtonGroup::idClicked, this, [this](int Id) {
        Take();
        FLogic.SetBatchChoice(static_cast<TDlg::TBatchChoice>(Id));
        Show();
    });
}

std::vector<std::pair<QComboBox*, std::string*>> TfrmSysPropertyDlg::TextBoxes()
{
    return {{cbbType, &FLogic.TypeName},         {cbbGroup, &FLogic.Group},   {cbbInputType, &FLogic.InputType},
            {cbbUnits, &FLogic.Units},           {cbbBelong, &FLogic.Belong}, {cbbEditType, &FLogic.EditType},
            {cbbPRI, &FLogic.PRI},               {cbbDropDown, &FLogic.DropDownItem},
            {cbbCollectInfo, &FLogic.CollectInfo}};
}

bool TfrmSysPropertyDlg::Setup(TCaCompParam& Param, int Mode)
{
    FLogic.Setup(Param, Mode);
    Show();
    return true;
}

void TfrmSysPropertyDlg::ClearSelections()
{
    FLogic.ClearSelections();
    Show();
}

int TfrmSysPropertyDlg::exec()
{
    if (FLogic.BatchMode)
        setWindowTitle("批量设置属性");
    FBatchBox->setEnabled(FLogic.BatchMode);
    return QDialog::exec();
}

void TfrmSysPropertyDlg::Show()
{
    FShowing = true;
    setWindowTitle(Q(FLogic.Caption));
    // The name being typed keeps its cursor.
    if (edtName->text() != Q(FLogic.Name))
        edtName->setText(Q(FLogic.Name));
    FNameStar->setVisible(FLogic.StarsVisible);
    FGroupStar->setVisible(FLogic.StarsVisible);
    cbbCollectInfo->clear();
    for (const std::string& item : FLogic.CollectInfoItems)
        cbbCollectInfo->addItem(Q(item));
    for (auto [box, text] : TextBoxes()) {
        box->setCurrentIndex(box->findText(Q(*text)));
        if (box->isEditable())
            box->setEditText(Q(*text));
    }
    cbbSynType->setCurrentIndex(FLogic.SynType);
    for (int i = 0; i < TDlg::fFlagCount; ++i)
        Choose(*rgFlags[i], FLogic.Flags[i]);
    Choose(*rgBatch, FLogic.BatchChoice);
    FBatchBox->setEnabled(FLogic.BatchMode);
    ApplyEnabled();
    FShowing = false;
}

void TfrmSysPropertyDlg::ApplyEnabled()
{
    const bool all = FLogic.ControlsEnabled;
    for (auto [box, text] : TextBoxes())
        box->setEnabled(all);
    cbbSynType->setEnabled(all);
    for (QButtonGroup* group : rgFlags)
        group->buttons().front()->parentWidget()->setEnabled(all);
    edtName->setEnabled(FLogic.NameEnabled);
    cbbType->setEnabled(all && FLogic.TypeEnabled);
    cbbUnits->setEnabled(all && FLogic.UnitsEnabled);
}

void TfrmSysPropertyDlg::Take()
{
    FLogic.Name = edtName->text().toStdString();
    for (auto [box, text] : TextBoxes())
        *text = box->currentText().toStdString();
    FLogic.SynType = cbbSynType->currentIndex();
    for (int i = 0; i < TDlg::fFlagCount; ++i)
        FLogic.Flags[i] = rgFlags[i]->checkedId();
}

void TfrmSysPropertyDlg::btnOkClick()
{
    Take();
    const bool accepted = FLogic.Ok();
    FShowing = true;
    edtName->setText(Q(FLogic.Name));
    FShowing = false;
    if (FLogic.Focus == TDlg::fcName)
        edtName->setFocus();
    else if (FLogic.Focus == TDlg::fcGroup)
        cbbGroup->setFocus();
    if (accepted)
        accept();
}
