#include "Forms/Summaries/fmModiIndicator.h"

#include "BusiModel/Statistics/unCaIndicatorItem.h"
#include "BusiModel/Statistics/unCaIndicatorList.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Graphics/kvldQtText.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

namespace {

using kvld::ToQString;

QTableWidget* NewTable(const char* Name, std::initializer_list<const char*> Titles, QWidget* Parent)
{
    auto* table = new QTableWidget(0, static_cast<int>(Titles.size()), Parent);
    table->setObjectName(Name);
    QStringList captions;
    for (const char* title : Titles)
        captions << ToQString(title);
    table->setHorizontalHeaderLabels(captions);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    return table;
}

void SetRow(QTableWidget& Table, int Row, std::initializer_list<std::string> Texts)
{
    int column = 0;
    for (const std::string& text : Texts)
        Table.setItem(Row, column++, new QTableWidgetItem(ToQString(text)));
}

QPushButton* NewButton(const char* Name, const char* Caption, const char* Hint, QWidget* Parent)
{
    auto* button = new QPushButton(ToQString(Caption), Parent);
    button->setObjectName(Name);
    button->setToolTip(ToQString(Hint));
    return button;
}

} // namespace

TfrmModiIndicator::TfrmModiIndicator(QWidget* Parent)
    : QDialog(Parent),
      FPages(new QTabWidget(this)),
      FIndicators(NewTable("thgProjectParam", {"序号", "分布分项名称", "工程量"}, this)),
      FFigures(NewTable("thgEconomicalParam", {"序号", "分布分项名称", "表达式"}, this)),
      FExpr(new QPlainTextEdit(this)),
      FExprCh(new QPlainTextEdit(this))
{
    setObjectName("frmModiIndicator");
    setWindowTitle(ToQString("编辑工程量指标"));
    FExpr->setObjectName("memExpr");
    FExprCh->setObjectName("memExprCh");
    FExprCh->setReadOnly(true);
    FPages->addTab(FIndicators, ToQString("工程量指标"));
    FPages->addTab(FFigures, ToQString("项目指标"));
    FPages->setCurrentIndex(0);

    auto* operators = new QHBoxLayout;
    for (auto [sign, hint] : {std::pair{"+", "加"}, {"-", "减"}, {"*", "乘"}, {"/", "除"}, {"(", "左括号"},
                              {")", "右括号"}, {"^", "乘方"}}) {
        QPushButton* button = NewButton("", sign, hint, this);
        connect(button, &QPushButton::clicked, this, [this, text = sign] {
            FExpr->setFocus();
            InsertText(ToQString(text));
        });
        operators->addWidget(button);
    }
    QPushButton* clear = NewButton("AcClearMemo", "清除", "清除基数表达式", this);
    connect(clear, &QPushButton::clicked, this, [this] { FExpr->clear(); });
    QPushButton* undo = NewButton("AcUndoBaseExpr", "恢复", "恢复原基数表达式", this);
    connect(undo, &QPushButton::clicked, this, [this] {
        FExpr->setPlainText(ToQString(FLogic.BaseExpression()));
        FExpr->moveCursor(QTextCursor::End);
    });
    operators->addWidget(clear);
    operators->addWidget(undo);

    QPushButton* ok = NewButton("AcSaveAndExit", "确定", "保存后退出", this);
    QPushButton* cancel = NewButton("AcExitWithoutSave", "取消", "不保存退出", this);
    connect(ok, &QPushButton::clicked, this, [this] {
        FResult = kvld::FromQString(FExpr->toPlainText().trimmed());
        accept();
    });
    // Esc closes with Cancel through the dialog's own reject.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPages);
    layout->addLayout(operators);
    layout->addWidget(FExpr);
    layout->addWidget(FExprCh);
    layout->addLayout(buttons);

    connect(FExpr, &QPlainTextEdit::textChanged, this, [this] {
        FExprCh->setPlainText(ToQString(FLogic.DisplayText(kvld::FromQString(FExpr->toPlainText()))));
    });
    connect(FIndicators, &QTableWidget::cellDoubleClicked, this, [this](int Row, int) {
        if (const QTableWidgetItem* code = FIndicators->item(Row, 1))
            InsertText(ToQString(kvld::TModiIndicatorLogic::Bracketed(kvld::FromQString(code->text()))));
    });
    connect(FFigures, &QTableWidget::cellDoubleClicked, this, [this](int Row, int) {
        if (Row >= 0 && Row < static_cast<int>(FLogic.Figures().size()))
            InsertText(ToQString(kvld::TModiIndicatorLogic::Bracketed(FLogic.Figures()[static_cast<std::size_t>(Row)].FExpr)));
    });

    FLogic.LoadEconomicFigures(kvld::ProgramDataFolder() / "系统数据" / "SysData.stb");
    ShowFigures();
}

bool TfrmModiIndicator::Prepare(TCaIndicatorList* List, std::string_view CellText, std::string_view Expr)
{
    if (!FLogic.Prepare(List, CellText, Expr))
        return false;
    FExpr->setPlainText(ToQString(FLogic.BaseExpression()));
    FExpr->moveCursor(QTextCursor::End);
    ShowIndicators();
    return true;
}

void TfrmModiIndicator::InsertText(const QString& Text)
{
    QTextCursor cursor = FExpr->textCursor();
    cursor.insertText(Text);
    FExpr->setTextCursor(cursor);
}

void TfrmModiIndicator::ShowIndicators()
{
    const TCaIndicatorList* list = FLogic.GetIndicatorList();
    FIndicators->setRowCount(list ? list->GetCount() : 0);
    for (int i = 0; list && i < list->GetCount(); ++i)
        if (TCaIndicatorItem* item = list->GetIndicator(i))
            SetRow(*FIndicators, i, {std::to_string(i + 1), item->GetCode(), item->GetParamResult()});
}

void TfrmModiIndicator::ShowFigures()
{
    const auto& figures = FLogic.Figures();
    FFigures->setRowCount(static_cast<int>(figures.size()));
    for (std::size_t i = 0; i < figures.size(); ++i)
        SetRow(*FFigures, static_cast<int>(i), {std::to_string(i + 1), figures[i].FName, figures[i].FExpr});
}
