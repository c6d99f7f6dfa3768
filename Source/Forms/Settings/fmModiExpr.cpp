#include "Forms/Settings/fmModiExpr.h"

#include "Forms/Settings/fmCompStoreOtherPartSelect.h"
#include "Forms/Settings/fmFormula.h"
#include "Forms/Settings/fmOtherPartSelect.h"
#include "Forms/Common/kvldPlainTables.h"
#include "Forms/Settings/unCaCompParamListView.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldAppFolders.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <system_error>
#include <tuple>
#include <utility>

namespace {

using kvld::FromQString;
using kvld::ToQString;

enum TPage { pgParam, pgSys, pgHost, pgSketch };

} // namespace

namespace kvld {

std::filesystem::path SystemDataFile(std::string_view Name)
{
    std::error_code error;
    if (const std::filesystem::path root = LibraryRootFolder(); !root.empty()) {
        const std::filesystem::path file = root / "系统数据" / Name;
        if (std::filesystem::exists(file, error))
            return file;
    }
    return ProgramDataFolder() / "系统数据" / Name;
}

} // namespace kvld

TfrmModiExpr::TfrmModiExpr(QWidget* Parent) : TfrmModiExpr(Parent, kvld::SystemDataFile("SysData.stb"),
                                                           kvld::SystemDataFile(kvld::TFormulaLibrary::kDatabaseFile))
{
}

TfrmModiExpr::TfrmModiExpr(QWidget* Parent, const std::filesystem::path& SysData,
                           const std::filesystem::path& FormulaFile)
    : QDialog(Parent), FParamView(std::make_unique<TCaCompParamListView>()),
      FHostView(std::make_unique<TCaCompParamListView>())
{
    Build(SysData, FormulaFile);
}

TfrmModiExpr::~TfrmModiExpr() = default;

void TfrmModiExpr::Build(const std::filesystem::path& SysData, const std::filesystem::path& FormulaFile)
{
    setObjectName("frmModiExpr");
    setWindowTitle(ToQString("编辑表达式"));
    FExpr = new QLineEdit(this);
    FExpr->setObjectName("memExpr");
    FExprCh = new QLineEdit(this);
    FExprCh->setObjectName("memExprCh");
    FExprCh->setReadOnly(true);

    auto* operators = new QHBoxLayout;
    for (auto [name, sign, hint] : {std::tuple{"sspbtnAdd", "+", "加"}, {"spbtnSubtract", "-", "减"},
                                    {"spbtnMult", "*", "乘"}, {"spbtnDiv", "/", "除"},
                                    {"spbtnLeftBrace", "(", "左括号"}, {"spbtnRightBrace", ")", "右括号"},
                                    {"spbtnPower", "^", "乘方"}}) {
        QPushButton* button = kvld::NewHintButton(name, sign, hint, this);
        // As the key would type it: a selection is replaced.
        connect(button, &QPushButton::clicked, this, [this, text = sign] {
            FExpr->setFocus();
            FExpr->insert(ToQString(text));
        });
        operators->addWidget(button);
    }
    QPushButton* clear = kvld::NewHintButton("btnClear", "清除", "清除基数表达式", this);
    connect(clear, &QPushButton::clicked, this, [this] {
        FExpr->clear();
        ShowReadable();
    });
    QPushButton* restore = kvld::NewHintButton("btnRestore", "恢复", "恢复原基数表达式", this);
    connect(restore, &QPushButton::clicked, this, [this] {
        FExpr->setText(ToQString(FLogic.BaseExpression()));
        FExpr->end(false);
    });
    FOtherPart = kvld::NewHintButton("btnOtherPart", "引用", "引用其他构件参数", this);
    connect(FOtherPart, &QPushButton::clicked, this, &TfrmModiExpr::OtherPart);
    operators->addWidget(clear);
    operators->addWidget(restore);
    operators->addWidget(FOtherPart);
    operators->addStretch();

    FPages = new QTabWidget(this);
    FPages->setObjectName("pgcExpr");
    FParamGrid = kvld::NewPlainTable("thgParamExpr", {"序号", "参数名称", "参数代号", "值"}, this);
    FSysGrid = kvld::NewPlainTable("thgSysParam", {"序号", "名称", "表达式"}, this);
    FHostGrid = kvld::NewPlainTable("thgHostParamExpr", {"序号", "参数名称", "参数代号", "值"}, this);
    FSketchGrid = kvld::NewPlainTable("thgParamShape", {"序号", "名称"}, this);
    FParamGrid->setColumnHidden(1, true);
    FHostGrid->setColumnHidden(1, true);
    FPages->addTab(FParamGrid, ToQString("构件参数"));
    FPages->addTab(FSysGrid, ToQString("系统参数"));
    FPages->addTab(FHostGrid, ToQString("宿主"));
    FPages->addTab(FSketchGrid, ToQString("参数图"));
    FPages->setCurrentIndex(pgParam);

    auto* formulaPage = new QWidget(this);
    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(ToQString("查找公式或说明："), formulaPage));
    FSearch = new QLineEdit(formulaPage);
    FSearch->setObjectName("edtSearchCol");
    FSearch->setToolTip(ToQString("输入查询条件后按回车或右侧打勾按钮查询"));
    search->addWidget(FSearch);
    QPushButton* locate = kvld::NewHintButton("btnLocate", "√", "确定", formulaPage);
    QPushButton* clearSearch = kvld::NewHintButton("btnClearEdt", "×", "清空", formulaPage);
    search->addWidget(locate);
    search->addWidget(clearSearch);
    FUseFormula = kvld::NewHintButton("btnUseCurFormula", "选择当前公式", "", formulaPage);
    FFormulaGrid = kvld::NewPlainTable("dbgrdFormula", {"公式代号", "公式说明", "公式"}, formulaPage);
    FFormulaGrid->viewport()->installEventFilter(this);
    auto* formulaLayout = new QVBoxLayout(formulaPage);
    formulaLayout->addLayout(search);
    formulaLayout->addWidget(FFormulaGrid);
    formulaLayout->addWidget(FUseFormula);
    auto* functions = new QTabWidget(this);
    functions->setObjectName("pgcFunc");
    functions->addTab(formulaPage, ToQString("常用公式"));
    connect(locate, &QPushButton::clicked, this, &TfrmModiExpr::SetFilter);
    connect(FSearch, &QLineEdit::returnPressed, this, &TfrmModiExpr::SetFilter);
    connect(clearSearch, &QPushButton::clicked, this, &TfrmModiExpr::CancelFilter);
    connect(FUseFormula, &QPushButton::clicked, this, &TfrmModiExpr::UseCurrentFormula);
    connect(FFormulaGrid, &QTableWidget::cellDoubleClicked, this, [this] { UseCurrentFormula(); });

    auto* split = new QSplitter(this);
    split->setObjectName("spl1");
    split->addWidget(FPages);
    split->addWidget(functions);
    split->setChildrenCollapsible(false);
    FPages->setMinimumWidth(35);

    QPushButton* ok = kvld::NewHintButton("btnOk", "确定", "保存后退出", this);
    QPushButton* cancel = kvld::NewHintButton("btnCancel", "取消", "不保存退出", this);
    connect(ok, &QPushButton::clicked, this, [this] {
        FExpression = FromQString(FExpr->text().trimmed());
        accept();
    });
    // Esc closes with Cancel through the dialog's own reject.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    QHBoxLayout* buttons = kvld::NewButtonRow({ok, cancel});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FExpr);
    layout->addLayout(operators);
    layout->addWidget(FExprCh);
    layout->addWidget(split, 1);
    layout->addLayout(buttons);
    resize(760, 520);

    connect(FExpr, &QLineEdit::textChanged, this, [this] { ShowReadable(); });
    connect(FParamGrid, &QTableWidget::cellDoubleClicked, this, [this](int Row, int) {
        if (auto* param = dynamic_cast<TCaCompParam*>(FParamView->GetRowObject(Row)))
            InsertText(kvld::TModiExprLogic::ParamReference(param->GetCode()));
    });
    connect(FHostGrid, &QTableWidget::cellDoubleClicked, this, [this](int Row, int) {
        if (auto* param = dynamic_cast<TCaCompParam*>(FHostView->GetRowObject(Row)))
            InsertText(kvld::TModiExprLogic::HostReference(param->GetCode()));
    });
    connect(FSketchGrid, &QTableWidget::cellDoubleClicked, this, [this](int Row, int) {
        if (Row >= 0 && Row < static_cast<int>(FSketchCodes.size()))
            InsertText(kvld::TModiExprLogic::SketchReference(FSketchCodes[static_cast<std::size_t>(Row)]));
    });
    connect(FSysGrid, &QTableWidget::cellDoubleClicked, this,
            [this](int Row, int) { InsertText(FLogic.SystemReference(Row)); });

    FLogic.LoadSystemParams(SysData);
    const auto& records = FLogic.SystemParams();
    FSysGrid->setRowCount(static_cast<int>(records.size()));
    for (std::size_t i = 0; i < records.size(); ++i)
        kvld::SetPlainTableRow(*FSysGrid, static_cast<int>(i), {std::to_string(i + 1), records[i].FName, records[i].FExpr});
    FLibrary.Open(FormulaFile);
    FShownFormulas = FLibrary.Filter("");
    ShowFormulas();
}

bool TfrmModiExpr::Setup(TCaBaseComponent* Component, std::string_view Shown, std::string_view Expr, bool StoreMode)
{
    const bool result = FLogic.Setup(Component, Shown, Expr, StoreMode);
    FExpression = FLogic.BaseExpression();
    FExpr->setText(ToQString(FLogic.BaseExpression()));
    FExpr->end(false);
    TObject* own = FLogic.ParamList();
    ShowParams(*FParamGrid, *FParamView, own);
    FPages->setTabVisible(pgParam, own != nullptr);
    if (!own)
        FPages->setCurrentIndex(pgSys);
    TObject* host = FLogic.HostParamList();
    ShowParams(*FHostGrid, *FHostView, host);
    FPages->setTabVisible(pgHost, host != nullptr);
    TObject* sketch = FLogic.SketchParamList();
    ShowSketchParams(sketch);
    FPages->setTabVisible(pgSketch, sketch != nullptr);
    ShowReadable();
    return result;
}

void TfrmModiExpr::ShowParams(QTableWidget& Grid, TCaCompParamListView& View, TObject* List)
{
    View.SetOwnerObject(List);
    View.DataBind();
    Grid.setRowCount(View.GetRowCount());
    for (int i = 0; i < View.GetRowCount(); ++i)
        if (auto* param = dynamic_cast<TCaCompParam*>(View.GetRowObject(i)))
            kvld::SetPlainTableRow(Grid, i, {std::to_string(i + 1), param->GetName(), param->GetCode(), param->GetParamResult()});
}

void TfrmModiExpr::ShowSketchParams(TObject* List)
{
    FSketchCodes.clear();
    if (auto* list = Supports<IList>(List))
        for (int i = 0; i < list->GetCount(); ++i)
            if (auto* item = dynamic_cast<TCaBaseItem*>(list->GetItem(i)))
                FSketchCodes.push_back(item->GetCode());
    FSketchGrid->setRowCount(static_cast<int>(FSketchCodes.size()));
    for (std::size_t i = 0; i < FSketchCodes.size(); ++i)
        kvld::SetPlainTableRow(*FSketchGrid, static_cast<int>(i), {std::to_string(i + 1), FSketchCodes[i]});
}

void TfrmModiExpr::ShowReadable() { FExprCh->setText(ToQString(FLogic.DisplayText(FromQString(FExpr->text())))); }

void TfrmModiExpr::InsertText(std::string_view Text)
{
    const QString inserted = ToQString(Text);
    const int at = FExpr->cursorPosition();
    QString text = FExpr->text();
    text.insert(at, inserted);
    FExpr->setText(text);
    FExpr->setCursorPosition(at + static_cast<int>(inserted.size()));
}

void TfrmModiExpr::ShowFormulas()
{
    const auto& rows = FLibrary.Rows();
    FFormulaGrid->setRowCount(static_cast<int>(FShownFormulas.size()));
    for (std::size_t i = 0; i < FShownFormulas.size(); ++i) {
        const kvld::TFormulaRow& row = rows[static_cast<std::size_t>(FShownFormulas[i])];
        kvld::SetPlainTableRow(*FFormulaGrid, static_cast<int>(i), {row.FCode, row.FFormulaName, row.FFormulaStr});
    }
    if (!FShownFormulas.empty())
        FFormulaGrid->setCurrentCell(0, 0);
}

void TfrmModiExpr::SetFilter()
{
    const QString text = FSearch->text().trimmed();
    FSearch->setText(text);
    FShownFormulas = FLibrary.Filter(FromQString(text));
    ShowFormulas();
}

void TfrmModiExpr::CancelFilter()
{
    FSearch->clear();
    FShownFormulas = FLibrary.Filter("");
    ShowFormulas();
}

int TfrmModiExpr::CurrentFormulaRow() const
{
    const int row = FFormulaGrid->currentRow();
    return row >= 0 && row < static_cast<int>(FShownFormulas.size()) ? FShownFormulas[static_cast<std::size_t>(row)] : -1;
}

bool TfrmModiExpr::Exec(QDialog& Dialog) { return OnExecDialog ? OnExecDialog(Dialog) : Dialog.exec() == QDialog::Accepted; }

void TfrmModiExpr::UseCurrentFormula()
{
    const int row = CurrentFormulaRow();
    if (row < 0)
        return;
    TfrmFormula dialog(this);
    dialog.SetFormulaRow(&FLibrary.Rows()[static_cast<std::size_t>(row)], &FLibrary);
    if (!Exec(dialog))
        return;
    FExpr->setText(FExpr->text() + ToQString(dialog.GetExpression()));
    FExpr->end(false);
}

void TfrmModiExpr::OtherPart()
{
    std::unique_ptr<TfrmPartParamPicker> picker;
    if (FLogic.GetStoreMode()) {
        auto store = std::make_unique<TfrmCompStoreOtherPartSelect>(this);
        store->SetComponent(FLogic.GetComponent());
        picker = std::move(store);
    } else {
        auto project = std::make_unique<TfrmOtherPartSelect>(this);
        if (!project->SetComponent(FLogic.GetComponent()))
            return;
        picker = std::move(project);
    }
    if (Exec(*picker))
        InsertText(picker->GetReference());
}

bool TfrmModiExpr::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FFormulaGrid->viewport() && Event->type() == QEvent::Wheel && FFormulaGrid->hasFocus()) {
        const int step = static_cast<QWheelEvent*>(Event)->angleDelta().y() < 0 ? 1 : -1;
        const int row = std::clamp(FFormulaGrid->currentRow() + step, 0, std::max(0, FFormulaGrid->rowCount() - 1));
        if (FFormulaGrid->rowCount() > 0)
            FFormulaGrid->setCurrentCell(row, std::max(0, FFormulaGrid->currentColumn()));
        return true;
    }
    return QDialog::eventFilter(Watched, Event);
}

namespace kvld {

bool RunModiExpr(QWidget* Parent, TCaBaseComponent& Component, std::string_view Shown, std::string_view Expr,
                 bool StoreMode, std::string& Result)
{
    TfrmModiExpr dialog(Parent);
    dialog.Setup(&Component, Shown, Expr, StoreMode);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Result = dialog.Expression();
    return true;
}

} // namespace kvld
