/*
 * Lets the user check, correct and tick the recognised pillar samples before the recognition
 * command is executed on them. Bind shows the command's results in the grid through FView and the
 * data provider; the hooks set in WireGrid validate edits, lock fields that exclude each other and
 * open the leg choice. The results belong to the command, so the view has to let go of them before
 * the command runs or ends. "确定" checks names and legs and then executes; every other way out asks
 * first, ends the recognition and clears the undo history.
 */
#include "Forms/DrawingBoard/fmPillarSampleDistinguishResult.h"

#include "BusiModel/CadRecognition/unCaPillarSampleDistinguishInfo.h"
#include "BusiModel/Commands/CadRecognition/unCaPillarSampleDistinguishCommand.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "Forms/Common/fmChooseHoopSteel.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace {

// One grid column and its provider field; rows of the table that omit Button get no cell button.
struct TColumn {
    const char* Field;
    const char* Title;
    int Width;
    TThunderButtonStyle Button = tgbsNone;
};

// Field is at once the column's field name, the property read from a result and the key the
// WireGrid hooks compare with, so a rename has to reach all three.
constexpr TColumn kColumns[] = {
    {"Num", "序号", 40},
    {"Checked", "转化", 40, tgbsCheckBox},
    {"PillarName", "名称", 70},
    {"PillarBLength", "B边长(mm)", 80},
    {"PillarHLength", "H边长(mm)", 80},
    {"AllLongSteelInfo", "全部纵筋", 90},
    {"FilletSteelInfo", "角筋", 80},
    {"BSideSteelInfo", "B边纵筋", 80},
    {"HSideSteelInfo", "H边纵筋", 80},
    {"StirrupInfo", "箍筋", 110},
    {"SteelLimps", "肢数", 60, tgbsEllipsis},
};

// Reads a stored figure number: "3" gives 3, text that is no number gives 1. The fallback is
// spelled out again in the return, so it doesn't depend on what a failed parse leaves in value.
int FigureOf(const std::string& Text)
{
    std::int32_t value = 1;
    return kvld::TryStrToInt(Text, value) ? value : 1;
}

} // namespace

TfrmPillarSampleDistinguishResult::TfrmPillarSampleDistinguishResult(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("TfrmPillarSampleDistinguishResult");
    setWindowTitle("CAD柱大样识别结果设置");
    resize(880, 420);
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QHBoxLayout;
    layout->addLayout(tools);
    // Mode is handed to SelectAll as it stands: 0 ticks all, 1 none, 2 inverts.
    const auto action = [this, tools](const char* Name, const char* Caption, int Mode) {
        auto* made = new QAction(Caption, this);
        made->setObjectName(Name);
        connect(made, &QAction::triggered, this, [this, Mode] { SelectAll(Mode); });
        auto* button = new QToolButton(this);
        button->setDefaultAction(made);
        tools->addWidget(button);
        return made;
    };
    actSelAll = action("actSelAll", "全选", 0);
    actSelNone = action("actSelNone", "全不选", 1);
    actSelInverse = action("actSelInverse", "反选", 2);
    tools->addStretch();
    thgPillarSample = new TThunderGrid(this);
    thgPillarSample->setObjectName("thgPillarSample");
    layout->addWidget(thgPillarSample, 1);
    for (const TColumn& c : kColumns) {
        TThunderColumn* column = thgPillarSample->Columns().Add();
        column->SetFieldName(c.Field);
        column->Title().SetCaption(c.Title);
        column->SetWidth(c.Width);
        column->SetButtonStyle(c.Button);
        TThunderProvField* field = tdpPillarSample.AddField();
        field->SetFieldName(c.Field);
        // "Num" is no property of a result; its empty property name leaves the text to
        // OnGetProviderText. The string_view makes this a comparison of text, not of pointers.
        field->SetPropName(std::string_view(c.Field) == "Num" ? "" : c.Field);
    }
    thgPillarSample->SetTitleRows(1);
    // Options are changed on a copy, which takes effect when it is set back.
    TGridOptions options = thgPillarSample->Options();
    options.Include(goEditing);
    thgPillarSample->SetOptions(options);
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    buttons->addStretch();
    btnOk = new QPushButton("确定", this);
    btnOk->setObjectName("btnOk");
    // Push buttons in a QDialog react to Enter by default; turned off, so that Enter in the grid
    // doesn't press "确定" or "取消".
    btnOk->setAutoDefault(false);
    btnCancel = new QPushButton("取消", this);
    btnCancel->setObjectName("btnCancel");
    btnCancel->setAutoDefault(false);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    // Goes through close() and so through the question in closeEvent, while "确定" hides the window
    // without it.
    connect(btnCancel, &QPushButton::clicked, this, [this] { close(); });
    // FormCreate: no mediator; the view and the provider linked.
    tdpPillarSample.SetDataView(&FView);
    FView.SetDataProvider(&tdpPillarSample);
    thgPillarSample->SetDataProvider(&tdpPillarSample);
    tdpPillarSample.SetComponentView(thgPillarSample);
    // The leg choice is a replaceable callback, so EditLegs doesn't depend on the dialog. The
    // three values are written back only when the dialog is accepted.
    OnChooseHoops = [this](std::string& Legs, int& FigureB, int& FigureH) {
        TFrmChooseHoopSteel dialog(this);
        dialog.InitChoice(Legs, FigureB, FigureH);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        Legs = dialog.GetSteelLimbs();
        FigureB = dialog.GetBSideIndex();
        FigureH = dialog.GetHSideIndex();
        return true;
    };
    WireGrid();
}

TfrmPillarSampleDistinguishResult::~TfrmPillarSampleDistinguishResult()
{
    // FormDestroy: the mediator forgotten, the view emptied.
    FMediator = nullptr;
    // The provider and FView are members and die right after this body, but the grid is a child
    // widget that the base class deletes later. The links are cut here so that none points to a
    // destroyed object.
    FView.SetOwnerObject(nullptr);
    thgPillarSample->SetDataProvider(nullptr);
    FView.SetDataProvider(nullptr);
    tdpPillarSample.SetDataView(nullptr);
    tdpPillarSample.SetComponentView(nullptr);
}

// Gives null for a negative row, a row past the end or no bound results, so the hooks can pass on
// whatever row they get.
TCaPrimaryPillarSteelInfo* TfrmPillarSampleDistinguishResult::Result(int Row) const
{
    return FResults && Row >= 0 && Row < FResults->GetCount() ? FResults->GetInfo(Row) : nullptr;
}

void TfrmPillarSampleDistinguishResult::Refresh() { tdpPillarSample.RefreshView(); }

// In the provider hooks an HRValue of 0 means the value was dealt with here and 1 that the edit is
// refused.
void TfrmPillarSampleDistinguishResult::WireGrid()
{
    tdpPillarSample.OnGetProviderText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                               std::string& Value, int& HRValue) {
        if (FieldName == "Num") {
            // Data rows start at 0, so row 0 shows "1".
            Value = std::to_string(ARow + 1);
            HRValue = 0;
        } else if (const TCaPrimaryPillarSteelInfo* result = Result(ARow); result && FieldName == "Checked") {
            // The grid's check boxes read and write "是" and "否".
            Value = result->GetChecked() ? "是" : "否";
            HRValue = 0;
        }
    };
    tdpPillarSample.OnBeforeSetProviderEidtText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                         kvld::TVariant& Value, int& HRValue) {
        // The grid delivers "是" or "否" while the property is a bool, so the text is turned into
        // true or false here. Other text is left as it came, and CheckValue is skipped for this
        // field.
        if (FieldName == "Checked") {
            const std::string text = Value.AsString();
            if (text == "是" || text == "否") {
                Value = text == "是";
                HRValue = 0;
            }
            return;
        }
        // A refusal already made before this hook stands.
        if (HRValue != 0)
            return;
        std::string text = Value.AsString();
        if (!CheckValue(FieldName, text, ARow)) {
            HRValue = 1;
            return;
        }
        // Stores the local text as it is after CheckValue has had it.
        Value = text;
    };
    tdpPillarSample.OnAfterSetProviderEidtText = [this](TThunderDataProvider*, int ARow, const std::string&,
                                                        kvld::TVariant&, int&) { AfterStore(ARow); };
    // The provider's hooks above use their row directly as a result index; the grid's hooks below
    // count grid rows, which have to be converted first.
    const auto dataRow = [](TThunderGrid* Grid, int ARow) { return Grid->GridRowToDataRow(ARow); };
    // The total and its three parts exclude each other: once "角筋" is filled, "全部纵筋" is locked
    // until all three parts are empty, and a filled total locks the parts. Fields not named here
    // keep the value the grid passed in.
    thgPillarSample->OnGetCellCanEdit = [this, dataRow](TThunderGrid* Grid, int, int ARow,
                                                        const std::string& FieldName, bool& Value) {
        const TCaPrimaryPillarSteelInfo* result = Result(dataRow(Grid, ARow));
        if (!result)
            return;
        if (FieldName == "Num")
            Value = false;
        else if (FieldName == "AllLongSteelInfo")
            Value = result->GetFilletSteelInfo().empty() && result->GetBSideSteelInfo().empty() &&
                    result->GetHSideSteelInfo().empty();
        else if (FieldName == "FilletSteelInfo" || FieldName == "BSideSteelInfo" || FieldName == "HSideSteelInfo")
            Value = result->GetAllLongSteelInfo().empty();
    };
    thgPillarSample->OnGetCellIsReadOnly = [](TThunderGrid*, int, int, const std::string& FieldName, bool& Value) {
        // Legs can't be typed: they come from the ellipsis button, which sets the matching hoop
        // figures along with them.
        if (FieldName == "SteelLimps")
            Value = true;
    };
    thgPillarSample->OnGetCanEditAcceptKey = [](TThunderGrid*, int, int, const std::string& FieldName, QChar Key,
                                                bool& CanAccept) {
        if (FieldName == "AllLongSteelInfo" && Key == QChar('*'))
            CanAccept = false;
    };
    thgPillarSample->OnEditButtonClick = [this, dataRow](TThunderGrid* Grid, int, int ARow,
                                                         const std::string& FieldName, std::string& Value,
                                                         bool& SetDataChanged) {
        if (FieldName == "SteelLimps")
            EditLegs(dataRow(Grid, ARow), Value, SetDataChanged);
    };
}

// Connects the form to one recognition and marks duplicate names. A missing argument, missing
// results or an exception all give false, which the caller reports to the user.
bool TfrmPillarSampleDistinguishResult::Bind(TCaImageMediator* Mediator, TCaPillarSampleDistinguishCommand* Command)
{
    // The results are no project data: nothing of the check is recorded.
    TCaNonUndoableScope unrecorded;
    if (!Mediator || !Command)
        return false;
    try {
        FMediator = Mediator;
        FCommand = Command;
        FResults = Command->GetResults();
        if (!FResults)
            return false;
        // The order matters: the provider binds to the object the view holds, and names are marked
        // on the rows that this produces.
        FView.SetOwnerObject(FResults);
        tdpPillarSample.DataBind();
        // The result is ignored on purpose of display only: duplicates are marked on opening, and
        // it is btnOkClick that refuses them.
        FlagDuplicateNames();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Lets go of the results and ends the recognition if it is still the mediator's current command.
// The view is emptied first, because ending the command frees the results. With the pointers
// cleared, a second call finds no command to end.
void TfrmPillarSampleDistinguishResult::Unbind()
{
    FView.SetOwnerObject(nullptr);
    tdpPillarSample.DataBind();
    Refresh();
    // Only the recognition this form shows is ended, never a later command.
    if (FMediator && FCommand && FMediator->GetCurrentCommand() == FCommand)
        FMediator->EndCurrentCommand();
    FCommand = nullptr;
    FMediator = nullptr;
    FResults = nullptr;
}

void TfrmPillarSampleDistinguishResult::SelectAll(int Mode)
{
    // Without results the loop doesn't run; a missing entry is skipped.
    for (int i = 0; FResults && i < FResults->GetCount(); ++i)
        if (TCaPrimaryPillarSteelInfo* result = FResults->GetInfo(i))
            result->SetChecked(Mode == 0 ? true : Mode == 1 ? false : !result->GetChecked());
    Refresh();
}

// Row selection serves as the mark for duplicate names. With rows 2 and 5 marked, an edit in row 5
// clears it, leaves a count of 1 and so clears row 2 as well; with 2, 5 and 7 marked, 2 and 7
// stay. btnOkClick checks the names afresh, so a cleared mark doesn't let a duplicate through.
void TfrmPillarSampleDistinguishResult::AfterStore(int Row)
{
    if (tdpPillarSample.GetRowSelected(Row))
        tdpPillarSample.SetRowSelected(Row, false);
    int highlighted = -1;
    int count = 0;
    for (int i = 0; FResults && i < FResults->GetCount(); ++i)
        if (tdpPillarSample.GetRowSelected(i)) {
            highlighted = i;
            ++count;
        }
    // A duplicate needs two rows: the one left alone is no longer one.
    if (count == 1)
        tdpPillarSample.SetRowSelected(highlighted, false);
    Refresh();
}

void TfrmPillarSampleDistinguishResult::EditLegs(int Row, std::string& Value, bool& Changed)
{
    TCaPrimaryPillarSteelInfo* result = Result(Row);
    if (!result || !OnChooseHoops)
        return;
    // The callback works on copies, so a cancelled choice leaves the cell and the result as they
    // were.
    std::string legs = Value;
    // Without legs the stored figures are disregarded and the choice starts at 1 and 1.
    int figureB = legs.empty() ? 1 : FigureOf(result->GetHoopFigureB());
    int figureH = legs.empty() ? 1 : FigureOf(result->GetHoopFigureH());
    if (!OnChooseHoops(legs, figureB, figureH))
        return;
    Value = legs;
    // The legs go back through the grid by way of Value and Changed, but the figures have no
    // column and are set on the result directly.
    result->SetHoopFigureB(std::to_string(figureB));
    result->SetHoopFigureH(std::to_string(figureH));
    Changed = true;
}

// Accepts the list. Duplicate names are tested before empty legs, and either one shows its warning
// and leaves the window open with the results still bound.
void TfrmPillarSampleDistinguishResult::btnOkClick()
{
    if (FlagDuplicateNames()) {
        kvld::Notifier().ShowMessage(kvld::TMessageKind::Warning, kDuplicateNames, "警告");
        return;
    }
    if (FlagEmptyLegs()) {
        kvld::Notifier().ShowMessage(kvld::TMessageKind::Warning, kEmptyLegs, "警告");
        return;
    }
    // Kept in a local, because the member is cleared before the command runs; from then on Unbind
    // has no command of this form to end.
    TCaPillarSampleDistinguishCommand* command = FCommand;
    // The command frees its results when it ends: the view lets go of them first.
    FView.SetOwnerObject(nullptr);
    tdpPillarSample.DataBind();
    FCommand = nullptr;
    FResults = nullptr;
    if (command)
        command->Execute();
    // Hiding sends no close event, so an accepted list brings neither the question nor the
    // clearing of the undo history.
    hide();
}

void TfrmPillarSampleDistinguishResult::closeEvent(QCloseEvent* Event)
{
    // FormCloseQuery, then FormClose.
    if (!kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation, kQuit, "提示")) {
        // The user chose to stay: the window, the results and the command remain untouched.
        Event->ignore();
        return;
    }
    // The recognition is ended before the history is cleared, so nothing recorded while it ends is
    // left behind.
    Unbind();
    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    undo.ClearHistory();
    // The mode is ended only if it is on, which keeps begin and end in balance.
    if (undo.NonUndoable())
        undo.EndNonUndoable();
    Event->accept();
    hide();
}

// Esc closes as "取消" does, asking first.
void TfrmPillarSampleDistinguishResult::reject() { close(); }

namespace kvld {

// Makes one form for the board and reuses it for each recognition; Parent owns it.
void InstallPillarSampleDistinguishResult(QWidget* Parent, const std::shared_ptr<TImageBoard>& Board)
{
    auto* form = new TfrmPillarSampleDistinguishResult(Parent);
    form->setWindowFlag(Qt::Window);
    // Turns null when Parent deletes the form, so a recognition that finishes later is ignored
    // instead of reaching a dead window.
    QPointer<TfrmPillarSampleDistinguishResult> shown(form);
    // A plain pointer, because the callback is stored in the board itself: a captured shared_ptr
    // would make the board keep itself alive.
    TImageBoard* board = Board.get();
    Board->OnPillarSamplesRecognized = [shown, board](TCaPillarSampleDistinguishCommand& Command) {
        if (!shown)
            return;
        if (!shown->Bind(&board->GetMediator(), &Command)) {
            Notifier().ShowMessage(TMessageKind::Warning, TfrmPillarSampleDistinguishResult::kShowFailed, "警告");
            return;
        }
        // Shown without blocking, so another command may start on the board meanwhile; this is why
        // Unbind compares the current command with its own.
        shown->show();
    };
}

} // namespace kvld
