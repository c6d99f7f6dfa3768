#include "Forms/Summaries/fmModiIndicator.h"

#include "BusiModel/Statistics/unCaIndicatorItem.h"
#include "BusiModel/Statistics/unCaIndicatorList.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Forms/Common/kvldPlainTables.h"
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

using kvld::NewHintButton;
using kvld::ToQString;

} // namespace

TfrmModiIndicator::TfrmModiIndicator(QWidget* Parent)
    : QDialog(Parent),
      FPages(new QTabWidget(this)),
      FIndicators(kvld::NewPlainTable("thgProjectParam", {"序号", "分布分项名称", "工程量"}, this)),
      FFigures(kvld::NewPlainTable("thgEconomicalParam", {"序号", "分布分项名称", "表达式"}, this)),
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
        QPushButton* button = NewHintButton("", sign, hint, this);
        connect(button, &QPushButton::clicked, this, [this, text = sign] {
            FExpr->setFocus();
            InsertText(ToQString(text));
        });
        operators->addWidget(button);
    }
    QPushButton* clear = NewHintButton("AcClearMemo", "清除", "清除基数表达式", this);
    connect(clear, &QPushButton::clicked, this, [this] { FExpr->clear(); });
    QPushButton* undo = NewHintButton("AcUndoBaseExpr", "恢复", "恢复原基数表达式", this);
    connect(undo, &QPushButton::clicked, this, [this] {
        FExpr->setPlainText(ToQString(FLogic.BaseExpression()));
        FExpr->moveCursor(QTextCursor::End);
    });
    operators->addWidget(clear);
    operators->addWidget(undo);

    QPushButton* ok = NewHintButton("AcSaveAndExit", "确定", "保存后退出", this);
    QPushButton* cancel = NewHintButton("AcExitWithoutSave", "取消", "不保存退出", this);
    connect(ok, &QPushButton::clicked, this, [this] {
        FResult = kvld::FromQString(FExpr->toPlainText().trimmed());
        accept();
    });
    // Esc closes with Cancel through the dialog's own reject.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    QHBoxLayout* buttons = kvld::NewButtonRow({ok, cancel});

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
            kvld::SetPlainTableRow(*FIndicators, i, {std::to_string(i + 1), item->GetCode(), item->GetParamResult()});
}

void TfrmModiIndicator::ShowFigures()
{
    const auto& figures = FLogic.Figures();
    FFigures->setRowCount(static_cast<int>(figures.size()));
    for (std::size_t i = 0; i < figures.size(); ++i)
        kvld::SetPlainTableRow(*FFigures, static_cast<int>(i), {std::to_string(i + 1), figures[i].FName, figures[i].FExpr});
}
