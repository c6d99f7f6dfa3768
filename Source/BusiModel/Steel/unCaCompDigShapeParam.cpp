/*
 * Keeps the expression of one placed-shape parameter and carries its changes up to the owner.
 * Edits end in an upward notice, while incoming change messages first mark the value stale and
 * then, unless they run downward, go on to the owner and its list. Variable and namespace lookups
 * are passed to the owner too. The drop-down text and the IC flag travel beside the base data in
 * copying, storing and undo, so a new field of that sort has to be added to each of these paths.
 */
#include "BusiModel/Steel/unCaCompDigShapeParam.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Params/unCaParamSynchronize.h"
#include "BusiModel/Steel/kvldSectionParamElement.h"
#include "BusiModel/Steel/kvldSteelParamItems.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"

KVLD_DEFINE_CLASS(TCaCompDigShapeParam, TCaCompParam, kvld::NewUnrecorded<TCaCompDigShapeParam>, {})

TCaCompDigShapeParam::TCaCompDigShapeParam()
{
    SetIsDisplay(true);
    SetPRI("1");
}

void TCaCompDigShapeParam::SetCode(std::string_view Value) { FCode = Value; }

TCaCompDigShapeParamList* TCaCompDigShapeParam::GetOwnerDigShapeList() const
{
    // Gives nullptr for a missing owner or one of another type, so callers test the result.
    return dynamic_cast<TCaCompDigShapeParamList*>(FOwner);
}

TObject* TCaCompDigShapeParam::GetOwnerShape() const
{
    TCaCompDigShapeParamList* list = GetOwnerDigShapeList();
    return list ? list->GetOwner() : nullptr;
}

TCaBaseComponent* TCaCompDigShapeParam::GetOwnerComponent() const
{
    return kvld::ComponentOfShape(GetOwnerShape(), true);
}

std::string TCaCompDigShapeParam::GetParamExpr()
{
    // Tie bars go with side bars, which this list never has.
    if (GetCode() == "拉筋")
        return {};
    return TCaCompParam::GetParamExpr();
}

void TCaCompDigShapeParam::SetParamExpr(std::string_view Value)
{
    // This path has no test for an unchanged text, and its notice goes out before the store below,
    // the reverse of the normal path.
    if (TCaParamSynchronize::SetParamExpr(this, Value)) {
        SendChangeNotify(this, cdUpward, GetChangeKind());
        ParamExprObject().SetExpr(Value);
        return;
    }
    // The comparison uses GetParamExpr, so for "拉筋" the old text counts as empty here, whatever
    // ParamExprObject holds.
    if (GetParamExpr() == Value)
        return;
    ParamExprObject().SetExpr(Value);
    // Only the flag depends on these two conditions; SendChangeNotify is called either way.
    if (!TCaCompParam::GetParamSyncInProgress() && !TCaBaseItemNotify::NotificationsSuppressed())
        SetIsCompParamChanged(true);
    SendChangeNotify(this, cdUpward, GetChangeKind());
}

bool TCaCompDigShapeParam::DependsOnParam(const TCaCompParam& Other) const
{
    return kvld::RefersToParam(*this, Other);
}

void TCaCompDigShapeParam::NotifyIfDependsOn(const TMessage& Message)
{
    kvld::AnnounceIfDependsOn(*this, Message);
}

bool TCaCompDigShapeParam::GetVarValue(std::string_view Name, double& Value, std::string& Unit)
{
    return kvld::OwnerVarValue(FOwner, Name, Value, Unit);
}

// Answers false for every name and leaves the text untouched, without asking the owner.
bool TCaCompDigShapeParam::GetRuleText(std::string_view, std::string&) { return false; }

ICaScript* TCaCompDigShapeParam::GetNamespaceObject(std::string_view Name)
{
    return kvld::OwnerNamespace(FOwner, Name);
}

void TCaCompDigShapeParam::Invalidate()
{
    // The calculated flag also limits repeats: once stale, further calls return here until the
    // parameter is calculated again.
    if (!GetIsCalculated() || ParamExprObject().GetExpr().find("构件") == std::string::npos)
        return;
    // Cleared before the list is told, so the list meets a stale parameter and a nested call to
    // Invalidate ends at the first test.
    SetIsCalculated(false);
    if (TCaCompDigShapeParamList* list = GetOwnerDigShapeList()) {
        kvld::WithOwnChangeMessage(*this, ckParamAdjTagChanged,
                                   [list](TMessage& Message) { list->OnParamChanged(Message); });
    }
}

bool TCaCompDigShapeParam::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE)
        return TCaCompParam::DispatchMessage(Message);
    // Cleared before the direction is looked at, so a downward message makes the value stale as
    // well, though it goes no further. A message without CalcInfo is treated as not downward and
    // has no sender.
    SetIsCalculated(false);
    const TCalcInfo* info = Message.CalcInfo;
    if (info && info->Direction == cdDownward)
        return true;
    // The plan redraws what a relevant parameter changes.
    NotifyOwnerIfRelevant(false);
    TObject* sender = info ? info->Sender : nullptr;
    const int kind = static_cast<int>(Message.WParam);
    // The owner is skipped when it sent the message, which keeps the notice from bouncing back to
    // it.
    if (FOwner && FOwner != sender && dynamic_cast<TCaBaseItemNotify*>(FOwner))
        ForwardChangeNotify(FOwner, this, cdUpward, info ? info->Source : nullptr, kind);
    // The list is FOwner under its own type, so it may already have had the notice above. It gets
    // another, without a source, only while it still counts as calculated; OnParamChanged follows
    // in both cases.
    if (TCaCompDigShapeParamList* list = GetOwnerDigShapeList(); list && list != sender) {
        if (list->GetIsCalculated())
            ForwardChangeNotify(list, this, cdUpward, nullptr, kind);
        list->OnParamChanged(Message);
    }
    return true;
}

void TCaCompDigShapeParam::Assign(TObject* Source)
{
    // A source of any other class changes nothing, as even the base copy is skipped.
    auto* source = dynamic_cast<TCaCompDigShapeParam*>(Source);
    if (!source)
        return;
    TCaCompParam::Assign(Source);
    // Copies the expression object directly, bypassing SetParamExpr with its changed flag and
    // notice.
    ParamExprObject().Assign(&source->ParamExprObject());
    FDropDownItem = source->FDropDownItem.view();
    FIC = source->FIC;
}

bool TCaCompDigShapeParam::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaCompDigShapeParam*>(Other);
    // Compares stored expressions, so two "拉筋" parameters can differ although both read as empty.
    // Drop-down text and IC flag are not compared here.
    return other && TCaCompParam::Equals(Other) && other->ParamExprObject().GetExpr() == ParamExprObject().GetExpr() &&
           other->GetIsSumCharacter() == GetIsSumCharacter();
}

int TCaCompDigShapeParam::SaveToStream(kvld::TStream* Stream)
{
    // Taken once so that the opening and closing tags carry the same name. The expression is
    // written as a child, not among the attributes.
    const std::string name = ElementNameOr("CP");
    std::string element = "<" + name;
    kvld::AppendSectionParamAttributes(*this, {FDropDownItem, FIC, true}, element);
    element += '>';
    WriteText(Stream, element);
    WriteChild(Stream, &ParamExprObject(), "EXPR");
    WriteText(Stream, "</" + name + ">");
    return 0;
}

void TCaCompDigShapeParam::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    // The braces must list the same fields as in SaveToStream, or a stored attribute would not
    // find its way back.
    kvld::ReadSectionParamAttributes(*this, {FDropDownItem, FIC, true}, Attributes, nullptr);
}

// ---- Memento ----------------------------------------------------------------------------------

KVLD_DEFINE_CLASS(TCaCompDigShapeParamMemento, TCaCompParamMemenTo, kvld::NewOnHeap<TCaCompDigShapeParamMemento>, {})

std::unique_ptr<TCaCompParamMemenTo> TCaCompDigShapeParam::NewMemento() const
{
    // The memento class must match this one, since a base memento would drop the two extra fields
    // on undo.
    return std::make_unique<TCaCompDigShapeParamMemento>();
}

void TCaCompDigShapeParamMemento::SaveState(TObject* Object)
{
    auto* param = dynamic_cast<TCaCompDigShapeParam*>(Object);
    if (!param)
        return;
    TCaCompParamMemenTo::SaveState(param);
    FDropDownItem = param->GetDigDropDownItem();
    FIC = param->GetIC();
}

void TCaCompDigShapeParamMemento::RestoreState(TObject* Object)
{
    auto* param = dynamic_cast<TCaCompDigShapeParam*>(Object);
    if (!param)
        return;
    // The base state comes back first; the two setters after it are plain assignments and send no
    // notice.
    TCaCompParamMemenTo::RestoreState(param);
    param->SetDigDropDownItem(FDropDownItem);
    param->SetIC(FIC);
}
