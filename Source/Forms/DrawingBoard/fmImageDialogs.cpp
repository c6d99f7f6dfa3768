/*
 * Answers the drawing board's questions with modal dialogs over its form. The constructor
 * registers the object with the board and fills the board's handlers for selecting components and
 * asking numbers, so control arrives from the board and returns with the answer. Most methods
 * build a dialog on the stack, load it from the caller's values, run it and copy the result back
 * only on acceptance, so a cancelled dialog leaves the caller's variables as they were. The
 * new-shape wizard differs: it outlives its call because the returned definition still belongs to
 * it.
 */
#include "Forms/DrawingBoard/fmImageDialogs.h"

#include "Forms/BoardDialogs/fmArcProperties.h"
#include "Forms/BoardDialogs/fmDimenProperties.h"
#include "Forms/BoardDialogs/fmDistance.h"
#include "Forms/BoardDialogs/fmEditNote.h"
#include "Forms/BoardDialogs/fmFilpCopyConfirmForm.h"
#include "Forms/BoardDialogs/fmNewDigitizerWizard.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/Common/fmInputBox.h"
#include "Forms/Placement/fmRectangleInputBox.h"
#include "Forms/Placement/fmRoundInputBox.h"
#include "Forms/BoardDialogs/fmRegionShapeProperty.h"
#include "Forms/BoardDialogs/fmRenamePage.h"
#include "Forms/BoardDialogs/fmRotateByPoint.h"
#include "Forms/BoardDialogs/fmScale.h"
#include "Forms/BoardDialogs/fmSelComponents.h"
#include "Forms/BoardDialogs/fmSetGridLength.h"
#include "Forms/BoardDialogs/fmVerifyEntry.h"
#include "Forms/BoardDialogs/fmVerifyFirstEntry.h"

#include "BusiModel/Commands/Generation/unCaDisposeRingGirderByWallCommand.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QComboBox>

TfrmImageDialogs::TfrmImageDialogs(TfrmImage& Form) : FForm(Form)
{
    // The board calls back through this pointer, so the destructor has to take it out again.
    FForm.Board().SetBoardDialogs(this);
    FForm.Board().WireDrawingFeedback();
    // Batch component selection.
    FForm.Board().OnSelectComponents = [this](TCaBluePrint* Sheet, TFilterCond* Remembered) {
        TfrmSelComponents dialog(&FForm);
        // When Init refuses the sheet, the dialog never opens and the board gets the same false as
        // for a cancel.
        return dialog.Init(Sheet, Remembered) && dialog.exec() == QDialog::Accepted;
    };
    // The number a command asks (the cushions' out distance).
    FForm.Board().OnAskNumber = [this](const kvld::TNumberBoxAsk& Ask, std::string& Text) {
        return kvld::AskNumberInInputBox(&FForm, Ask, Text);
    };
    // The out-step distance of "整体外扩" and "单边外扩".
    FForm.Board().OnAskOutStepDistance = [this](std::string& Text) {
        return kvld::AskNumberInInputBox(&FForm, {"外扩距离", "请输入距离值", "mm", 0, 100000}, Text);
    };
    // The batch selection of walls for the ring girders and copings on walls;
    // the commands keep it beyond this view, so it holds on to no view.
    TCaDisposeRingGirderByWallCommand::SetBatchSelection(
        [](TCaBluePrint& Sheet, const std::function<bool(TCaDigitizerShape&)>& Accepts) {
            TfrmSelComponents dialog(QApplication::activeWindow());
            // Accepts is captured by reference, which holds because exec blocks: the dialog is
            // gone before this function returns. A null Shape is turned down first, since Accepts
            // takes a reference.
            dialog.Logic().OnShapeFilter = [&Accepts](TCaDigitizerShape* Shape, bool& Accept) {
                Accept = Shape && Accepts(*Shape);
            };
            return dialog.Init(&Sheet, nullptr) && dialog.exec() == QDialog::Accepted;
        });
}

// Needs the form's board still alive. TfrmImage declares FBoardDialogs after FBoard, and members
// are destroyed in reverse order, so the board outlasts this object.
TfrmImageDialogs::~TfrmImageDialogs() { FForm.Board().SetBoardDialogs(nullptr); }

// Edits a copy of Entry inside the dialog and writes it back whole on acceptance. Left and Top go
// to move, so they place the dialog in screen coordinates.
bool TfrmImageDialogs::ShowVerifyEntry(kvld::TVerifyEntry& Entry, int Left, int Top)
{
    TfrmVerifyEntry dialog(&FForm);
    dialog.Logic() = Entry;
    dialog.SetUnitText(Entry.GetUnitText());
    dialog.move(Left, Top);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Entry = dialog.Logic();
    return true;
}

bool TfrmImageDialogs::ShowVerifyFirstEntry(double& X, double& Y, double ScaleX, double ScaleY,
                                            std::string_view UnitText, bool& VerifyPoint, int Left, int Top)
{
    // The dialog types model lengths; the sheet's scales take the clicked
    // image point there and the typed vertex back.
    const double sx = ScaleX != 0 ? ScaleX : 1;
    const double sy = ScaleY != 0 ? ScaleY : 1;
    TfrmVerifyFirstEntry dialog(&FForm);
    dialog.SetBasePoint({X * sx, Y * sy});
    dialog.SetResultPoint({X * sx, Y * sy});
    dialog.SetUnitCaption(UnitText);
    dialog.move(Left, Top);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    X = dialog.ResultPoint().X / sx;
    Y = dialog.ResultPoint().Y / sy;
    // Ticking "don't show again" switches VerifyPoint off, but only together with an accepted
    // point; a cancel loses the tick.
    VerifyPoint = !dialog.Logic().GetDontShowAgain();
    return true;
}

// Builds a dialog that is never shown, just to read its height.
int TfrmImageDialogs::VerifyEntryHeight()
{
    TfrmVerifyEntry dialog;
    return dialog.height();
}

// Only the unit text goes into the dialog; on acceptance the dialog's whole logic object replaces
// the caller's, not just the length.
bool TfrmImageDialogs::ShowSetGridLength(kvld::TSetGridLength& Dialog)
{
    TfrmSetGridLength dialog(&FForm);
    dialog.Setup(Dialog.GetUnitText());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Dialog = dialog.Logic();
    return true;
}

bool TfrmImageDialogs::ShowRegionProperty(TObject* Region, TCaProject* Project)
{
    TfrmRegionShapeProperty dialog(&FForm);
    return dialog.Edit(Region, Project) && dialog.exec() == QDialog::Accepted;
}

// Searches the item data, not the visible text. The data is the precision string stored by
// SaveGridLengthOption, and findData matches it exactly by default, so "10" does not find "10.0".
bool TfrmImageDialogs::HasGridLengthOption(std::string_view PrecisionText)
{
    return FForm.cbbGridLineLength->findData(QString::fromUtf8(PrecisionText.data(), PrecisionText.size())) >= 0;
}

// Appends at the end without looking for an equal entry; HasGridLengthOption is the test for that.
// The lengths are passed explicitly because a string_view need not end in a null character.
void TfrmImageDialogs::SaveGridLengthOption(std::string_view ScaleText, std::string_view PrecisionText)
{
    FForm.cbbGridLineLength->addItem(QString::fromUtf8(ScaleText.data(), ScaleText.size()),
                                     QString::fromUtf8(PrecisionText.data(), PrecisionText.size()));
}

std::string TfrmImageDialogs::FloorBoxText() { return FForm.rzcbbCompfloorlist->currentText().toStdString(); }

// Editing commands: offset, mirror copy.
bool TfrmImageDialogs::ShowDistance(kvld::TDistance& Dialog)
{
    TfrmDistance dialog(&FForm);
    dialog.Logic() = Dialog;
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Dialog = dialog.Logic();
    return true;
}

// The result of exec is ignored: the answer is whatever the form's logic holds once it closes,
// however it was closed.
bool TfrmImageDialogs::ConfirmFlipCopyDelete()
{
    TTfrmFilpCopyConfirmForm form(&FForm);
    form.exec();
    return form.Logic().DeletesSources();
}

// Opens nothing itself but passes the request to the board; the dialog for entering a scale is in
// AskScale.
bool TfrmImageDialogs::ShowScaleDialog() { return FForm.Board().ScaleDialog(); }

// False means either that the sheet could not be loaded or that the user cancelled; Answer is
// untouched in both cases.
bool TfrmImageDialogs::AskScale(TCaBluePrint& Sheet, TScaleAnswer& Answer)
{
    TfrmScale dialog(&FForm);
    if (!dialog.LoadSheet(&Sheet) || dialog.exec() != QDialog::Accepted)
        return false;
    Answer.UnitText = dialog.GetUnitText();
    Answer.AutoDelete = dialog.SkipAutoRuler();
    Answer.ApplyAll = dialog.ApplyToAllSheets();
    Answer.Length = dialog.GetScaleValue();
    return true;
}

// The radius travels as text in both directions; nothing is converted to a number here.
bool TfrmImageDialogs::AskRadius(std::string& Radius)
{
    TfrmRoundInputBox box(&FForm);
    box.Prepare("请输入半径", "请输入半径（单位mm）:", "", Radius);
    if (box.exec() != QDialog::Accepted)
        return false;
    Radius = box.Logic().Value;
    return true;
}

bool TfrmImageDialogs::AskRectangle(std::string& First, std::string& Second)
{
    TfrmRectangleInputBox box(&FForm);
    box.Prepare("请输入长和宽", "请输入长和宽（单位mm）:", "", First);
    // Prepare takes a single value, so the second one is put into its edit directly. It comes back
    // below as WidthValue, although the edit is called edtHeight.
    box.edtHeight->setText(QString::fromStdString(Second));
    if (box.exec() != QDialog::Accepted)
        return false;
    First = box.Logic().LengthValue;
    Second = box.Logic().WidthValue;
    return true;
}

bool TfrmImageDialogs::AskRotateAngle(double& AngleRadians)
{
    // Made without an owner, as a dialog of its own.
    TfrmRotateByPoint dialog;
    if (dialog.exec() != QDialog::Accepted)
        return false;
    AngleRadians = dialog.AngleRadians();
    return true;
}

// Returns the wizard's own result set, or nullptr on cancel. The caller must copy what it needs
// before calling EndNewShapeWizard or returning to the event loop, as the pointer dies with the
// wizard.
TCaComponentSet* TfrmImageDialogs::ShowNewShapeWizard(int Kind)
{
    auto* wizard = new TfrmNewDigitizerWizard(&FForm);
    wizard->SetDigitizerType(Kind);
    if (wizard->exec() != QDialog::Accepted) {
        delete wizard;
        return nullptr;
    }
    // The board copies the definition and ends the wizard; should it not,
    // the wizard and its working definition go when the event loop runs again.
    wizard->deleteLater();
    // Remembered so that EndNewShapeWizard can delete the wizard earlier than the deferred
    // deletion would.
    FFinishedWizard = wizard;
    return wizard->GetResultSet();
}

void TfrmImageDialogs::EndNewShapeWizard()
{
    // Deleting a QObject also drops its pending deleteLater, so the wizard is not destroyed twice.
    // With a null pointer this does nothing.
    delete FFinishedWizard.data();
}

// Works on a separate TEditNote, so Note changes only through ApplyTo after acceptance. IsNote
// must be the same for Load and ApplyTo, as both depend on it.
bool TfrmImageDialogs::ShowNoteEditor(TCaNote& Note, bool IsNote)
{
    TfrmEditNote dialog(&FForm);
    kvld::TEditNote values;
    values.Load(Note, IsNote);
    if (IsNote) {
        // A note's own text is typed here; it has no automatic centring.
        dialog.setWindowTitle("编辑便签");
        dialog.cbAutoCenter->hide();
        dialog.mmNoteText->setReadOnly(false);
    }
    dialog.ShowValues(values);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.Values().ApplyTo(Note, IsNote);
    return true;
}

bool TfrmImageDialogs::ShowDimensionProperties(TObject* Dimension)
{
    TfrmDimenProperties dialog(&FForm);
    return dialog.Init(Dimension) && dialog.exec() == QDialog::Accepted;
}

bool TfrmImageDialogs::ShowArcProperties(TCaDigitizerPoint* Point)
{
    TfrmArcProperties dialog(&FForm);
    return dialog.Init(Point) && dialog.exec() == QDialog::Accepted;
}

// Name is both the suggestion shown and the result, while Width and Height are only results,
// filled in pixels from the chosen paper.
bool TfrmImageDialogs::AskNewSheet(std::string& Name, int& Width, int& Height)
{
    TfrmRenamePage dialog(&FForm);
    dialog.ShowPaperChoices();
    dialog.edtPageName->setText(QString::fromStdString(Name));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.GetPaperPixels(Width, Height);
    Name = dialog.edtPageName->text().toStdString();
    return true;
}

// Uses the same dialog class as AskNewSheet, but set up from an existing sheet and the current
// project instead of paper choices.
bool TfrmImageDialogs::AskSheetName(TCaBluePrint& Sheet, std::string& Name)
{
    TfrmRenamePage dialog(&FForm);
    dialog.SetBluePrint(&Sheet, FForm.Board().CurrentProject());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Name = dialog.GetNewName();
    return true;
}
