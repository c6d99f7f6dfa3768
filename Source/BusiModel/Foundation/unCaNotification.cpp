/*
 * Builds change messages and delivers them within the call. Item messages go through Notify, which
 * obeys the suppression switch and then tries DispatchMessage before the fallback. Shape and
 * parameter messages go straight to the manager's handlers without looking at that switch. The
 * switch and the manager both come from the shared foundation state.
 */
#include "BusiModel/Foundation/unCaNotification.h"

#include "BusiModel/Foundation/kvldFoundationState.h"
#include "Platform/Core/kvldFastCast.h"

KVLD_DEFINE_CLASS(TCaBaseItemNotify, TCaPersistentBaseItem, kvld::NewModelObject<TCaBaseItemNotify>, {})

namespace {

// The message only points to Info, so the caller must keep Info alive until delivery ends. A
// handler must not store the pointer.
TMessage ChangeMessage(int Kind, TCalcInfo& Info)
{
    TMessage message;
    message.Msg = CM_CHANGE;
    message.WParam = Kind;
    message.CalcInfo = &Info;
    return message;
}
} // namespace

bool TCaBaseItemNotify::NotificationsSuppressed() { return kvld::FoundationState().FNotifySuspended; }
void TCaBaseItemNotify::SetNotificationsSuppressed(bool Value) { kvld::FoundationState().FNotifySuspended = Value; }

void TCaBaseItemNotify::DefaultNotify(TMessage&) {}

void TCaBaseItemNotify::DefaultHandler(TMessage&) {}

// End of the class chain: false sends the message on to the caller's fallback.
bool TCaBaseItemNotify::DispatchMessage(TMessage&) { return false; }

void TCaBaseItemNotify::Notify(TMessage& Message)
{
    if (NotificationsSuppressed())
        return;
    if (!DispatchMessage(Message))
        DefaultHandler(Message);
}

// Unlike Notify, this ignores the suppression switch and falls back to DefaultNotify.
void TCaBaseItemNotify::HandleMessage(TMessage& Message)
{
    if (!DispatchMessage(Message))
        DefaultNotify(Message);
}

void SendChangeNotify(TCaBaseItemNotify* Item, std::uint8_t Direction, int Kind)
{
    if (!Item)
        return;
    // The record lives for the delivery only, and is released when a handler raises.
    TCalcInfo info{Item, Item, Direction, {}};
    TMessage message = ChangeMessage(Kind, info);
    Item->Notify(message);
}

void ForwardChangeNotify(TObject* Target, TObject* Sender, std::uint8_t Direction, TObject* Source, int Kind)
{
    auto* target = kvld::FastCast<ICaNotify>(Target);
    if (!target)
        return;
    // A Source that is null or no TCaBaseItemNotify arrives as a null source; the message is still
    // delivered.
    TCalcInfo info{kvld::FastCast<TCaBaseItemNotify>(Source), Sender, Direction, {}};
    TMessage message = ChangeMessage(Kind, info);
    target->Notify(message);
}

bool ForwardUpwardChange(TMessage& Message, TObject* Owner, TObject* Sender)
{
    if (Message.Msg != CM_CHANGE)
        return false;
    // If C changes and its owner B calls this with its own owner A, then A receives Source C and
    // Sender B.
    if (const TCalcInfo* info = Message.CalcInfo; info && info->Direction == cdUpward)
        ForwardChangeNotify(Owner, Sender, cdUpward, info->Source, static_cast<int>(Message.WParam));
    // True also for a downward change or one without info: the message counts as handled although
    // nothing was forwarded.
    return true;
}

void SendManagerChangeNotify(TCaBaseItemNotify* Item, std::uint8_t Direction, std::uint8_t Kind)
{
    TCalcInfo info{Item, Item, Direction, {}};
    TMessage message = ChangeMessage(Kind, info);
    TCaNotifyMsgManager::GetInstance().HandleShapeMessage(message);
}

void SendParamChangeNotify(TCaBaseItemNotify* Item, std::uint8_t Kind)
{
    TCaBaseItemNotify* source = nullptr;
    // The classes are tested by name, so their headers are not needed here. For other items the
    // source stays null, while Sender still names the item.
    if (Item && (Item->ClassInfo().InheritsFrom("TCaCompParam")
                 || Item->ClassInfo().InheritsFrom("TCaParameterizeShapeParam")))
        source = Item;
    TCalcInfo info{source, Item, cdUpward, {}};
    TMessage message = ChangeMessage(Kind, info);
    TCaNotifyMsgManager::GetInstance().HandleParamMessage(message);
}

// The foundation state must already hold a manager, as the pointer is followed without a test.
TCaNotifyMsgManager& TCaNotifyMsgManager::GetInstance() { return *kvld::FoundationState().FNotifyManager; }

void TCaNotifyMsgManager::HandleShapeMessage(TMessage& Message)
{
    if (FShapeHandler)
        FShapeHandler(Message);
}

void TCaNotifyMsgManager::HandleParamMessage(TMessage& Message)
{
    if (FParamHandler)
        FParamHandler(Message);
}
