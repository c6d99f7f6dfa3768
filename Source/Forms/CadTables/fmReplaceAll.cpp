#include "Forms/CadTables/fmReplaceAll.h"

#include "Library/BaseItem/unObjOperateIntf.h"
#include "Platform/Core/TObject.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

TfrmReplaceAll*& SharedForm()
{
    static TfrmReplaceAll* form = nullptr;
    return form;
}

void FreeSharedForm()
{
    delete SharedForm();
    SharedForm() = nullptr;
}

// Leaving a combo box keeps its text in its list.
void Remember(QComboBox& Box)
{
    const QString text = Box.currentText();
    if (!text.isEmpty() && Box.findText(text) < 0)
        Box.addItem(text);
}

} // namespace

std::string kvld::ReplaceEvery(std::string Text, const std::string& Find, const std::string& With)
{
    for (std::size_t at = Text.find(Find); at != std::string::npos; at = Text.find(Find, at + With.size()))
        Text.replace(at, Find.size(), With);
    return Text;
}

TfrmReplaceAll& kvld::ReplaceAllForm()
{
    if (!SharedForm()) {
        SharedForm() = new TfrmReplaceAll(nullptr);
        qAddPostRoutine(&FreeSharedForm);
    }
    return *SharedForm();
}

TfrmReplaceAll::TfrmReplaceAll(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmReplaceAll");
    setWindowTitle("批量替换");
    auto* layout = new QGridLayout(this);
    cbbFind = new QComboBox(this);
    cbbFind->setObjectName("cbbFind");
    cbbReplace = new QComboBox(this);
    cbbReplace->setObjectName("cbbReplace");
    for (QComboBox* box : {cbbFind, cbbReplace}) {
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setMinimumWidth(220);
        box->installEventFilter(this);
        connect(box, &QComboBox::editTextChanged, this, [this] { UpdateActions(); });
    }
    layout->addWidget(new QLabel("查找内容：", this), 0, 0);
    layout->addWidget(cbbFind, 0, 1);
    layout->addWidget(new QLabel("替换为：", this), 1, 0);
    layout->addWidget(cbbReplace, 1, 1);
    btnReplace = new QPushButton("替换", this);
    btnReplaceAll = new QPushButton("全部替换", this);
    btnFindNext = new QPushButton("查找下一个", this);
    btnClose = new QPushButton("关闭", this);
    btnReplace->setObjectName("actReplace");
    btnReplaceAll->setObjectName("actReplaceAll");
    btnFindNext->setObjectName("actFindNext");
    btnClose->setObjectName("actClose");
    int row = 0;
    for (QPushButton* button : {btnFindNext, btnReplace, btnReplaceAll, btnClose}) {
        button->setAutoDefault(false);
        layout->addWidget(button, row++, 2);
    }
    connect(btnReplace, &QPushButton::clicked, this, [this] { Replace(); });
    connect(btnReplaceAll, &QPushButton::clicked, this, [this] { ReplaceAll(); });
    connect(btnFindNext, &QPushButton::clicked, this, [this] { FindNext(); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    UpdateActions();
}

bool TfrmReplaceAll::eventFilter(QObject* Watched, QEvent* Event)
{
    auto* box = qobject_cast<QComboBox*>(Watched);
    if (box && Event->type() == QEvent::FocusOut)
        Remember(*box);
    if (box && Event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(Event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Remember(*box);
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}

void TfrmReplaceAll::UpdateActions()
{
    const bool any = !cbbFind->currentText().isEmpty();
    for (QPushButton* button : {btnReplace, btnReplaceAll, btnFindNext})
        button->setEnabled(any);
}

void TfrmReplaceAll::SetFindText(const std::string& Text) { cbbFind->setEditText(QString::fromStdString(Text)); }

void TfrmReplaceAll::SetReplaceText(const std::string& Text)
{
    cbbReplace->setEditText(QString::fromStdString(Text));
}

std::string TfrmReplaceAll::FindText() const { return cbbFind->currentText().toStdString(); }

std::string TfrmReplaceAll::ReplaceText() const { return cbbReplace->currentText().toStdString(); }

void TfrmReplaceAll::ResetPosition()
{
    FRow = FFirstRow - 1;
    FField = FFirstField - 1;
    FGrid->SetRow(std::max(FFirstGridRow - 1, 0));
    FGrid->SetCol(FFirstGridColumn);
}

bool TfrmReplaceAll::Bind(TThunderDataProvider* Provider, TThunderGrid* Grid)
{
    if (!Provider || !Grid)
        return false;
    FProvider = Provider;
    FGrid = Grid;
    FFound = 0;
    ResetPosition();
    return true;
}

void TfrmReplaceAll::EndSearch()
{
    kvld::ShowInformation(FFound > 0 ? "已完成搜索。" : "已完成搜索，未找到搜索项。");
    FFound = 0;
    ResetPosition();
}

void TfrmReplaceAll::FindNext()
{
    const std::string find = FindText();
    if (!FGrid || find.empty())
        return;
    int r = std::max(FGrid->DataRowToGridRow(FRow), FFirstGridRow);
    int c = FField + FColumnOffset;
    if (c < FFirstGridColumn)
        c = FFirstGridColumn - 1;
    const int lastCol = FGrid->ColCount() - 1;
    const int lastRow = FGrid->RowCount() - 1;
    if (c < lastCol) {
        ++c;
    } else if (r >= lastRow) {
        EndSearch();
        return;
    } else {
        c = FFirstGridColumn;
        ++r;
    }
    for (; r <= lastRow; ++r, c = FFirstGridColumn)
        for (; c <= lastCol; ++c)
            if (FGrid->GetCellText(c, r).find(find) != std::string::npos) {
                FGrid->SetRow(r);
                FGrid->SetCol(c);
                FRow = FGrid->GridRowToDataRow(r);
                FField = c - FColumnOffset;
                ++FFound;
                return;
            }
    EndSearch();
}

bool TfrmReplaceAll::ReplaceInCell(int Row, int Field)
{
    const std::string find = FindText();
    TThunderProvField* field = FProvider->GetField(Field);
    auto* item = dynamic_cast<IObjOperate*>(FProvider->GetRowDataObj(Row));
    if (find.empty() || !field || !item)
        return false;
    kvld::TVariant value;
    if (item->GetProp(field->GetFieldName(), value) != 0)
        return false;
    const std::string text = value.AsString();
    if (text.find(find) == std::string::npos)
        return false;
    return item->SetProp(field->GetFieldName(), kvld::TVariant(kvld::ReplaceEvery(text, find, ReplaceText()))) == 0;
}

void TfrmReplaceAll::Replace()
{
    if (FProvider && FRow >= FFirstRow && FField >= FFirstField)
        ReplaceInCell(FRow, FField);
    if (FGrid)
        FGrid->RefreshView();
    FindNext();
}

void TfrmReplaceAll::ReplaceAll()
{
    if (!FProvider)
        return;
    int count = 0;
    const int rows = FProvider->GetRowCount();
    for (int r = 1; r < rows; ++r)
        for (int f = 1; f < FProvider->FieldCount(); ++f)
            count += ReplaceInCell(r, f) ? 1 : 0;
    FProvider->RefreshView();
    kvld::ShowInformation("搜索完毕，共完成" + std::to_string(count) + "处替换。");
}
