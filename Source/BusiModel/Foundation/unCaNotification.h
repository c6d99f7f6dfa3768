#pragma once
// Change message 2026: one synchronous message, delivered to the changed object
// and passed on by each handler to its owners (upward) or its children (downward).
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "Platform/Core/kvldVariant.h"

#include <cstdint>
#include <vector>

class TCaBaseItemNotify;

constexpr std::uint32_t CM_CHANGE = 2026;

enum : std::uint8_t {
    cdUpward = 0,   // to the owners
    cdDownward = 1, // to the children
};

using TArrayVariant = std::vector<kvld::TVariant>;

struct TCalcInfo {
    TCaBaseItemNotify* Source = nullptr; // where the change started
    TObject* Sender = nullptr;           // who delivered or forwarded it last
    std::uint8_t Direction = cdUpward;
    TArrayVariant Params;
};

// The window-message layout: number, change kind, the calculation info.
struct TMessage {
    std::uint32_t Msg = 0;
    std::intptr_t WParam = 0;
    TCalcInfo* CalcInfo = nullptr;
    std::intptr_t Result = 0;
};

// The notification interface: dispatch with a fallback to DefaultNotify.
class ICaNotify {
public:
    virtual void HandleMessage(TMessage& Message) = 0;
    virtual void DefaultNotify(TMessage& Message) = 0;
    virtual void Notify(TMessage& Message) = 0;

protected:
    ~ICaNotify() = default;
};

class TCaBaseItemNotify : public TCaPersistentBaseItem, public ICaNotify {
    KVLD_CLASS(TCaBaseItemNotify, TCaPersistentBaseItem)

public:
    TCaBaseItemNotify() = default;

    void DefaultNotify(TMessage& Message) override;
    // Dispatches to the class's handler unless notifications are suppressed.
    void Notify(TMessage& Message) override;
    void HandleMessage(TMessage& Message) override;

    // Process-wide switch: while set, Notify delivers nothing.
    static bool NotificationsSuppressed();
    static void SetNotificationsSuppressed(bool Value);

protected:
    // The handler table of the class chain: a class that handles a message number
    // overrides this, handles its numbers and calls the inherited version for the
    // rest. Answers whether some class handled the message.
    virtual bool DispatchMessage(TMessage& Message);
    // Receives messages no class handles when they arrive through Notify.
    virtual void DefaultHandler(TMessage& Message);
};

// Reports a change of the item itself: Source = Sender = Item.
void SendChangeNotify(TCaBaseItemNotify* Item, std::uint8_t Direction, int Kind);
// Passes a change on to Target (nothing for nil), keeping the given Source.
void ForwardChangeNotify(TObject* Target, TObject* Sender, std::uint8_t Direction, TObject* Source, int Kind);
// The handler of an item that only passes changes on: message 2026 travelling
// towards the owners goes on to Owner's notification interface with Sender as
// the new sender and the incoming source kept; a downward one stops here.
// False for any other message.
bool ForwardUpwardChange(TMessage& Message, TObject* Owner, TObject* Sender);
// The same message as SendChangeNotify, handed to the shape handler of the
// notify-message manager.
void SendManagerChangeNotify(TCaBaseItemNotify* Item, std::uint8_t Direction, std::uint8_t Kind);
// Upward message for a parameter, handed to the manager's parameter handler.
void SendParamChangeNotify(TCaBaseItemNotify* Item, std::uint8_t Kind);

// Receives the change messages that need geometry or parameter handling; the plan
// shapes install the handlers. Without handlers the messages are dropped.
class TCaNotifyMsgManager {
public:
    using THandler = void (*)(TMessage& Message);

    static TCaNotifyMsgManager& GetInstance();

    void SetShapeHandler(THandler Handler) { FShapeHandler = Handler; }
    void SetParamHandler(THandler Handler) { FParamHandler = Handler; }
    void HandleShapeMessage(TMessage& Message);
    void HandleParamMessage(TMessage& Message);

private:
    THandler FShapeHandler = nullptr;
    THandler FParamHandler = nullptr;
};

namespace kvld {

// Holds the notification switch (`NotifySuspended`) set for its lifetime and
// gives back the former value at its end, also when an exception passes.
class TNotifySuspendScope {
public:
    TNotifySuspendScope() : FFormer(TCaBaseItemNotify::NotificationsSuppressed())
    {
        TCaBaseItemNotify::SetNotificationsSuppressed(true);
    }
    ~TNotifySuspendScope() { TCaBaseItemNotify::SetNotificationsSuppressed(FFormer); }
    TNotifySuspendScope(const TNotifySuspendScope&) = delete;
    TNotifySuspendScope& operator=(const TNotifySuspendScope&) = delete;

private:
    bool FFormer;
};

} // namespace kvld
