#include "Forms/Common/fmSearch.h"

#include "Library/Text/kvldTextFunc.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmSearch::TfrmSearch(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle("frmSearch");
    auto* layout = new QVBoxLayout(this);
    lblPrompt = new QLabel("提示信息：", this);
    edtText = new QLineEdit(this);
    layout->addWidget(lblPrompt);
    layout->addWidget(edtText);
    rgDirection = AddGroup(layout, "方向", "向下", "向上");
    rgOrigin = AddGroup(layout, "开始位置", "当前行", "全部");
    rgArea = AddGroup(layout, "搜索范围", "不包含折叠", "包含折叠");
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* btnOk = buttons->addButton("确定", QDialogButtonBox::AcceptRole);
    QPushButton* btnCancel = buttons->addButton("取消", QDialogButtonBox::RejectRole);
    btnOk->setObjectName("btnOk");
    btnCancel->setObjectName("btnCancel");
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
}

TfrmSearch::TChoice TfrmSearch::AddGroup(QVBoxLayout* Layout, const char* Caption, const char* First,
                                         const char* Second)
{
    auto* group = new QGroupBox(Caption, this);
    auto* inner = new QHBoxLayout(group);
    TChoice choice{new QRadioButton(First, group), new QRadioButton(Second, group)};
    inner->addWidget(choice.FFirst);
    inner->addWidget(choice.FSecond);
    choice.FFirst->setChecked(true);
    Layout->addWidget(group);
    return choice;
}

void TfrmSearch::Choose(const TChoice& Choice, bool Second) { (Second ? Choice.FSecond : Choice.FFirst)->setChecked(true); }

void TfrmSearch::Setup(std::string_view Caption, std::string_view Prompt, std::string_view Text)
{
    setWindowTitle(QString::fromUtf8(Caption.data(), static_cast<int>(Caption.size())));
    lblPrompt->setText(QString::fromUtf8(Prompt.data(), static_cast<int>(Prompt.size())));
    edtText->setText(QString::fromUtf8(Text.data(), static_cast<int>(Text.size())));
}

std::string TfrmSearch::SearchText() const { return std::string(TrimText(edtText->text().toStdString())); }

bool TfrmSearch::SearchUp() const { return rgDirection.FSecond->isChecked(); }
void TfrmSearch::SetSearchUp(bool Value) { Choose(rgDirection, Value); }
bool TfrmSearch::SearchAll() const { return rgOrigin.FSecond->isChecked(); }
void TfrmSearch::SetSearchAll(bool Value) { Choose(rgOrigin, Value); }
bool TfrmSearch::IncludeFolded() const { return rgArea.FSecond->isChecked(); }
void TfrmSearch::SetIncludeFolded(bool Value) { Choose(rgArea, Value); }
