/*
 * Turns a click on the scaled sketch into a point of the shape, opens an edit box over the note
 * found there and writes the typed expression into that note's parameter. Enter, leaving the box,
 * moving the mouse over the picture or clicking again can each lead to CommitEdit, which checks
 * the text, stores it, recalculates and tells the host. The edited parameter, its text and the
 * visible and cancelled flags are shared by these handlers to decide whether something is still to
 * be written.
 */
#include "Forms/ShapeEditor/kvldSketchMap.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaComponentCopy.h"
#include "BusiModel/FoundationShapes/unCaShapeParamValidCheck.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/ParamShapes/unCaParamDrawingNote.h"
#include "BusiModel/Params/kvldParamListUndo.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kvld {

namespace {

// The change kind of a changed sketch parameter sent down to the shape's parts.
constexpr int kParamChangedKind = 3;
constexpr std::uint8_t kDownwards = 1;

} // namespace

bool TSketchMap::SetShape(TCaListParameterizeShape* Shape, bool ReadOnly)
{
    FShape = Shape;
    FReadOnly = ReadOnly;
    return true;
}

void TSketchMap::SetPictureSize(int Width, int Height)
{
    FPictureWidth = Width;
    FPictureHeight = Height;
    SetImageSize(FImageWidth, FImageHeight);
}

void TSketchMap::SetImageSize(int Width, int Height)
{
    FImageWidth = Width;
    FImageHeight = Height;
    // The smaller ratio keeps the whole picture visible: 400 by 200 in an image of 800 by 600
    // gives min(3, 2) = 2. Without a picture size the former scale stays, which avoids a division
    // by zero.
    if (FPictureWidth > 0 && FPictureHeight > 0)
        FScale = std::min(static_cast<double>(Height) / FPictureHeight, static_cast<double>(Width) / FPictureWidth);
}

double TSketchMap::GetOffsetX() const
{
    return FShape ? (FImageWidth - FPictureWidth * FScale) / 2 : 0;
}

double TSketchMap::GetOffsetY() const
{
    // Half of the unused height goes above the picture; in the same example (600 - 200 * 2) / 2 =
    // 100.
    return FShape ? (FImageHeight - FPictureHeight * FScale) / 2 : 0;
}

void TSketchMap::SetEditSize(int Width, int Height)
{
    FEditWidth = Width;
    FEditHeight = Height;
}

void TSketchMap::Fire(const TNotifyEvent& Event, TSketchMap& Sender)
{
    if (Event)
        Event(Sender);
}

bool TSketchMap::HasPendingEdit() const
{
    // The cancelled flag keeps the text given up with Escape from being written when the box is
    // left afterwards.
    return FEditParam && !FCancelled && FEditText != FEditParam->GetParamExpr();
}

void TSketchMap::imgExampleMouseDown(int X, int Y)
{
    if (FReadOnly || !FShape)
        return;
    Fire(OnBeforeEdit, *this);
    const double x = ImageToPictureX(X);
    const double y = ImageToPictureY(Y);
    // Must come before FEditParam is cleared, since CommitEdit writes to that parameter. A refused
    // text is dropped and the new pick still goes on.
    if (FEditVisible && HasPendingEdit())
        CommitEdit();
    FEditParam = nullptr;
    TCaParameterizeShapeParam* param = nullptr;
    // Only notes are picked, by the box around their text.
    TCaBaseParamDrawing* drawing
        = FShape->FindParamAtDrawing(0, 0, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), param);
    if (!drawing || !param || !drawing->Is<TCaParamDrawingNote>()) {
        FEditVisible = false;
        return;
    }
    FEditParam = param;
    FEditLeft = X - FEditWidth / 2;
    FEditTop = Y - FEditHeight / 2;
    FEditVisible = true;
    SendChangeNotify(FShape, kDownwards, kParamChangedKind);
    FShape->Calculate();
    // Read after the calculation, so the box starts equal to the current expression and nothing is
    // pending until the text changes.
    FEditText = param->GetParamExpr();
}

void TSketchMap::Refuse(std::string_view Message)
{
    ShowInformation(Message);
    // Putting the old expression back ends the pending state, so the next mouse move or exit does
    // not bring the same message again.
    FEditText = FEditParam->GetParamExpr();
}

void TSketchMap::CommitEdit()
{
    if (!FEditParam || !FShape)
        return;
    std::string text = FEditText;
    std::string message;
    // Without a check of the caller's own, the program's check of section
    // parameters decides.
    const bool accepted = ParamCheck ? ParamCheck(*FEditParam, FShape->GetOwner(), message, text)
                                     : ShapeParamValidCheck().ValidateShapeParam(
                                           FEditParam, dynamic_cast<TCaBaseComponent*>(FShape->GetOwner()), message,
                                           text);
    if (!accepted) {
        Refuse(message);
        return;
    }
    // An empty message is the only sign of success in the next check, so any text left by the
    // first one must go.
    message.clear();
    FShape->ValidateParamValue(FEditParam->GetName(), text, message);
    if (!message.empty()) {
        Refuse(message);
        return;
    }
    // One undo step, the hosts' follow-ups and refreshes inside it; inside a
    // dialog's own step it joins that one.
    const TTransactionScope step("修改参数图", TTransactionScope::TUnchanged::Dropped);
    // The list has to be kept before SetParamExpr, while it still holds the old expression.
    if (TCaParameterizeShapeParamList* sizes = FShape->GetShapeParamList())
        KeepParamListForUndo(*sizes);
    Fire(OnKeepForUndo, *this);
    FEditParam->SetParamExpr(text);
    SendParamChangeNotify(FEditParam, static_cast<std::uint8_t>(FEditParam->GetChangeKind()));
    auto* copy = dynamic_cast<TCaComponentCopy*>(FShape->GetOwner());
    FShape->Calculate();
    // An owner that is a component copy is calculated after its shape, so it works from the
    // recalculated section.
    if (copy)
        copy->Calculate();
    FEditVisible = false;
    Fire(OnParamChanged, *this);
    Fire(OnParamApplied, *this);
    Fire(OnApplyDone, *this);
}

void TSketchMap::edtParamKeyDown(int Key)
{
    FCancelled = false;
    if (Key == kEnterKey) {
        if (!FEditParam)
            return;
        // Unchanged text just closes the box, with no undo step and no events. After a refusal the
        // box stays open with the old expression, so a second Enter closes it.
        if (FEditText != FEditParam->GetParamExpr())
            CommitEdit();
        else
            FEditVisible = false;
    } else if (Key == kEscapeKey) {
        FCancelled = true;
        FEditVisible = false;
    }
}

void TSketchMap::edtParamExit()
{
    if (HasPendingEdit())
        CommitEdit();
    // Unlike Enter, leaving closes the box even when the text was refused.
    FEditVisible = false;
}

void TSketchMap::imgExampleMouseMove()
{
    if (FEditVisible && HasPendingEdit())
        CommitEdit();
}

} // namespace kvld
