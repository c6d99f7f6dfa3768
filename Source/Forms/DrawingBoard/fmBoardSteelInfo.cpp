/*
 * Shows a command's rows in a two-column grid and guards what may be typed into them. Bind copies
 * the shown row pointers into a list adapter, which the data view and the provider pass on to the
 * grid; Unbind takes them away again. Edits go through the provider's check before they are
 * stored, and picking a value is handed to the bound command. While the window is shown, an
 * application-wide event filter rewrites certain typed characters; HideForm and the destructor
 * remove it.
 */
#include "Forms/DrawingBoard/fmBoardSteelInfo.h"

#include "BusiModel/Commands/SlabSteel/kvldBoardSteelInfoRows.h"
#include "BusiModel/Commands/SlabSteel/unCaBoardCompSteelBaseCommand.h"
#include "BusiModel/Steel/unCaBoardSteelInfoSetting.h"
#include "Forms/Common/kvldGridCellColors.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace kvld::board {

// The shown rows as the grid's data view reads them; the rows stay the
// project table's.
class TInfoRowList final : public TObject, public IList {
    KVLD_CLASS(TInfoRowList, TObject)

public:
    // Copies the pointers only, so the list is a snapshot: rows added to or dropped from the
    // source later appear after another SetRows, and the items have to outlive their stay here.
    void SetRows(const std::vector<TCaBoardSteelInfoItem*>& Rows) { FRows = Rows; }
    // The grid may not change the row set through this adapter: adding, inserting, deleting,
    // moving and sorting do nothing, and Clear merely forgets the pointers.
    int Add(TObject*) override { return -1; }
    void Insert(int, TObject*) override {}
    void Delete(int) override {}
    int Remove(TObject*) override { return -1; }
    TObject* Extract(TObject*) override { return nullptr; }
    void Move(int, int) override {}
    void Clear() override { FRows.clear(); }
    int GetCount() const override { return static_cast<int>(FRows.size()); }
    int IndexOf(TObject* Item) const override
    {
        for (std::size_t i = 0; i < FRows.size(); ++i)
            if (FRows[i] == Item)
                return static_cast<int>(i);
        return -1;
    }
    TObject* GetItem(int Index) const override
    {
        // An index outside the list gives null instead of failing; RowAt and its callers rely on
        // this for rows without data.
        return Index >= 0 && Index < GetCount() ? FRows[static_cast<std::size_t>(Index)] : nullptr;
    }
    void SortByProps(const std::vector<std::string>&, const std::vector<bool>&) override {}

private:
    std::vector<TCaBoardSteelInfoItem*> FRows;
};

} // namespace kvld::board

KVLD_DEFINE_CLASS(kvld::board::TInfoRowList, TObject, nullptr, {})

namespace {

using kvld::TBoardSteelInfoRows;

struct TColumnDef {
    const char* Field;
    const char* Caption;
    int Width;
};

// The order matters: BindGrid adds the grid columns in this order, and eventFilter uses the grid's
// column number as an index here, so column 1 means "Expr".
const TColumnDef kColumns[] = {{"Code", "名称", 150}, {"Expr", "表达式", 150}};

} // namespace

TfrmBoardSteelInfo::TfrmBoardSteelInfo(QWidget* Parent)
    : QWidget(Parent, Qt::Tool), FRowList(std::make_unique<kvld::board::TInfoRowList>())
{
    setObjectName("frmBoardSteelInfo");
    setWindowTitle("板筋信息设置");
    resize(330, 260);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    thgInfo = new TThunderGrid(this);
    thgInfo->setObjectName("thgInfo");
    thgInfo->SetMouseDownEnterEditorMode(true);
    layout->addWidget(thgInfo);
    BindGrid();
}

// The grid is a child widget and is deleted by the QWidget base, after the members of this class
// are gone. The links between grid, provider and data view are therefore cut here, while all of
// them still exist.
TfrmBoardSteelInfo::~TfrmBoardSteelInfo()
{
    qApp->removeEventFilter(this);
    thgInfo->SetDataProvider(nullptr);
    tdpInfo.SetComponentView(nullptr);
    tdpInfo.SetDataView(nullptr);
    FDataView.SetDataProvider(nullptr);
}

void TfrmBoardSteelInfo::BindGrid()
{
    tdpInfo.SetDataView(&FDataView);
    FDataView.SetDataProvider(&tdpInfo);
    thgInfo->SetDataProvider(&tdpInfo);
    tdpInfo.SetComponentView(thgInfo);
    for (const TColumnDef& def : kColumns) {
        TThunderColumn* column = thgInfo->Columns().Add();
        column->SetFieldName(def.Field);
        column->Title().SetCaption(def.Caption);
        column->SetWidth(def.Width);
        TThunderProvField* field = tdpInfo.AddField();
        field->SetFieldName(def.Field);
        field->SetPropName(def.Field);
        field->SetDataType(tdpString);
    }
    // Runs before a typed text is stored. A text already refused (HRValue not 0) or a row without
    // data is left alone; otherwise an expression is validated against its row's code and a name
    // is compared with the other rows, and a hit in either check sets HRValue to -1.
    tdpInfo.OnBeforeSetProviderEidtText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                 kvld::TVariant& Value, int& HRValue) {
        TCaBoardSteelInfoItem* row = RowAt(ARow);
        if (HRValue != 0 || !row || !FRows)
            return;
        const std::string text = Value.AsString();
        if (FieldName == "Expr" ? TBoardSteelInfoRows::ValidateExpr(row->GetCode(), text)
                                : FRows->CheckDuplicateCode(ARow, text))
            HRValue = -1;
    };
    thgInfo->OnGetCellButtonStyle = [](TThunderGrid*, int, int, const std::string& FieldName,
                                       TThunderButtonStyle& Style) {
        Style = FieldName == "Expr" ? tgbsEllipsis : tgbsNone;
    };
    // The grid counts its own rows, so ARow is converted to a data row before the lookup. "Expr"
    // is editable in every existing row, the name only where IsCodeEditable allows it.
    thgInfo->OnGetCellCanEdit = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName, bool& Value) {
        const TCaBoardSteelInfoItem* row = RowAt(Grid->GridRowToDataRow(ARow));
        Value = row && (FieldName == "Expr" || TBoardSteelInfoRows::IsCodeEditable(*row));
    };
    thgInfo->OnGetCellIsReadOnly = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName,
                                          bool& Value) {
        const TCaBoardSteelInfoItem* row = RowAt(Grid->GridRowToDataRow(ARow));
        Value = !row || (FieldName == "Code" && !TBoardSteelInfoRows::IsCodeEditable(*row));
    };
    thgInfo->OnGetCellParams = [](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                  TThunderFont& AFont, QColor& Background) {
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
    };
    // Only the row number is used; the cell text passed in stays unchanged, because the value
    // comes later from the command's pick.
    thgInfo->OnEditButtonClick = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName,
                                        std::string&, bool&) {
        if (FieldName == "Expr")
            PickValue(Grid->GridRowToDataRow(ARow));
    };
}

TCaBoardSteelInfoItem* TfrmBoardSteelInfo::RowAt(int DataRow) const
{
    return dynamic_cast<TCaBoardSteelInfoItem*>(FRowList->GetItem(DataRow));
}

// Keeps plain pointers to the rows and the command without owning them, so Unbind has to be called
// before either is destroyed. The list is filled before DataBind reads it, and the first row is
// selected last, once the grid knows its rows. Call it again when the set of shown rows changes,
// since RefreshGrid does not read that set anew.
void TfrmBoardSteelInfo::Bind(kvld::TBoardSteelInfoRows& Rows, TCaBoardCompSteelBaseCommand* Command)
{
    FRows = &Rows;
    FCommand = Command;
    FRowList->SetRows(Rows.GetShown());
    FDataView.SetOwnerObject(FRowList.get());
    tdpInfo.DataBind();
    tdpInfo.RefreshView();
    if (!Rows.GetShown().empty())
        thgInfo->SetRow(thgInfo->DataRowToGridRow(0));
}

void TfrmBoardSteelInfo::Unbind()
{
    // The editor is closed while the rows are still bound, so that it never stays open on a row
    // that has been taken away.
    if (thgInfo->EditorMode())
        thgInfo->SetEditorMode(false);
    FRows = nullptr;
    FCommand = nullptr;
    FRowList->Clear();
    FDataView.SetOwnerObject(nullptr);
    tdpInfo.DataBind();
    tdpInfo.RefreshView();
}

void TfrmBoardSteelInfo::PickValue(int DataRow)
{
    // Needs both an existing row and a bound command; after Unbind a click on the ellipsis does
    // nothing.
    if (TCaBoardSteelInfoItem* row = RowAt(DataRow); row && FCommand)
        FCommand->StartPick(row, "Expr");
}

void TfrmBoardSteelInfo::ShowForm()
{
    // Placed only when it comes up from hidden, so a window the user has dragged elsewhere stays
    // there on a repeated call.
    if (!isVisible())
        PlaceBesideView();
    show();
    raise();
    // Repeated calls do no harm: Qt keeps an object only once in a filter list.
    qApp->installEventFilter(this);
}

// Without Force, bound rows that are not complete keep the window open and the result is false.
// With Force, or with nothing bound, it always hides. The key filter goes with the window, so
// other windows' events no longer pass through it.
bool TfrmBoardSteelInfo::HideForm(bool Force)
{
    if (!Force && FRows && !FRows->IsComplete())
        return false;
    if (thgInfo->EditorMode())
        thgInfo->SetEditorMode(false);
    qApp->removeEventFilter(this);
    hide();
    return true;
}

void TfrmBoardSteelInfo::FocusForm()
{
    activateWindow();
    thgInfo->setFocus();
}

void TfrmBoardSteelInfo::RefreshGrid()
{
    if (thgInfo->EditorMode())
        thgInfo->SetEditorMode(false);
    tdpInfo.RefreshView();
    thgInfo->update();
}

// Takes the first visible drawing view found among the top-level windows' children, and the fixed
// point (100, 100) when there is none.
void TfrmBoardSteelInfo::PlaceBesideView()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        for (auto* view : widget->findChildren<TfrmImage*>())
            if (view->isVisible()) {
                move(view->mapToGlobal(QPoint(0, 0)));
                return;
            }
    move(100, 100);
}

void TfrmBoardSteelInfo::closeEvent(QCloseEvent* Event)
{
    // Closing by the title bar obeys the same completeness rule as an unforced HideForm; ignoring
    // the event leaves the window open.
    if (HideForm(false))
        Event->accept();
    else
        Event->ignore();
}

void TfrmBoardSteelInfo::changeEvent(QEvent* Event)
{
    if (Event->type() == QEvent::ActivationChange && !isActiveWindow() && thgInfo->EditorMode())
        thgInfo->SetEditorMode(false);
    QWidget::changeEvent(Event);
}

bool TfrmBoardSteelInfo::eventFilter(QObject* Watched, QEvent* Event)
{
    // Typed notations: "-" becomes "@", and in "表达式" small letters capitals.
    auto* widget = qobject_cast<QWidget*>(Watched);
    // The filter sits on the application and sees events of every window, so anything but a key
    // press going to a child of this form is passed on.
    if (Event->type() != QEvent::KeyPress || !widget || !isAncestorOf(widget))
        return QWidget::eventFilter(Watched, Event);
    auto* key = static_cast<QKeyEvent*>(Event);
    const QString text = key->text();
    // MapKey takes a single char, so keys without text, such as the arrows, longer input and
    // non-ASCII characters go through unchanged.
    if (text.size() != 1 || text[0].unicode() > 0x7f)
        return QWidget::eventFilter(Watched, Event);
    // While a cell is being edited the editor's column counts, otherwise the selected one.
    const int column = thgInfo->EditorMode() ? thgInfo->EditorCol() : thgInfo->Col();
    const std::string field = column >= 0 && column < static_cast<int>(std::size(kColumns)) ? kColumns[column].Field : "";
    const char mapped = TBoardSteelInfoRows::MapKey(field, static_cast<char>(text[0].unicode()));
    if (mapped == text[0].unicode())
        return QWidget::eventFilter(Watched, Event);
    // Only the text is exchanged; key code and modifiers stay. The new event passes through this
    // filter again, so MapKey must leave its own results unchanged or the call would recurse
    // without end. Returning true then swallows the original key, which would otherwise be typed
    // as well.
    QKeyEvent replaced(QEvent::KeyPress, key->key(), key->modifiers(), QString(QChar(mapped)));
    QApplication::sendEvent(Watched, &replaced);
    return true;
}
