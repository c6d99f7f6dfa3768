/*
 * Follows change messages through a chain of three lists that log each delivery and pass it on,
 * checking sender, source, direction and kind on the way. Further cases cover a throwing receiver,
 * the suppression switch, an item without a handler, and parameter messages caught by an installed
 * handler. The relay tests share gLog, so it has to be emptied, by a new RelayTree or by hand,
 * before each send that is counted.
 */
#include "BusiModel/Foundation/unCaNotification.h"

#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The sender changes with each hop, while source, direction and kind stay as first sent. Sending
// up from the leaf logs the leaf as its own sender, then leaf for middle and middle for top.
struct TDelivery {
    std::string FReceiver;
    std::uint8_t FDirection;
    TObject* FSender;
    TObject* FSource;
    std::intptr_t FKind;
};

// Kept in order of arrival. The object pointers refer to the running test's tree and are stale
// once that tree is gone.
std::vector<TDelivery> gLog;

// A list that forwards change messages the way the model classes do: upward to
// its owner, downward to its children, never back to the sender.
class TRelayList : public TCaBaseItemList {
    KVLD_CLASS(TRelayList, TCaBaseItemList)

public:
    // Takes effect after logging but before forwarding, so the failing list is the last entry in
    // the log.
    bool FThrowOnReceive = false;

protected:
    bool DispatchMessage(TMessage& Message) override
    {
        if (Message.Msg != CM_CHANGE)
            return TCaBaseItemList::DispatchMessage(Message);
        // A CM_CHANGE message sent to this class must carry CalcInfo, as it is dereferenced at
        // once.
        const TCalcInfo& info = *Message.CalcInfo;
        gLog.push_back({GetName(), info.Direction, info.Sender, info.Source, Message.WParam});
        if (FThrowOnReceive)
            throw kvld::Exception("handler failed");
        if (info.Direction == cdUpward) {
            // Passes itself on as the new sender but keeps the source. The top list is given no
            // owner, so the message ends there with a forward to null, which ForwardChangeNotify
            // tolerates.
            if (GetOwner() != info.Sender)
                ForwardChangeNotify(GetOwner(), this, cdUpward, info.Source, static_cast<int>(Message.WParam));
        } else {
            for (int i = 0; i < GetCount(); ++i)
                if (GetItem(i) != info.Sender)
                    ForwardChangeNotify(GetItem(i), this, cdDownward, info.Source, static_cast<int>(Message.WParam));
        }
        return true;
    }
};

// An item without a handler for 2026.
class TSilentItem : public TCaBaseItemNotify {
    KVLD_CLASS(TSilentItem, TCaBaseItemNotify)

public:
    // Two counters keep the fallbacks apart: SendChangeNotify ends in DefaultHandler, whereas a
    // message given straight to HandleMessage ends in DefaultNotify.
    int FDefaultCalls = 0;
    int FDefaultHandlerCalls = 0;
    void DefaultNotify(TMessage&) override { ++FDefaultCalls; }

protected:
    void DefaultHandler(TMessage&) override { ++FDefaultHandlerCalls; }
};

struct RelayTree {
    // Owns the whole chain; the two raw pointers below are children held by their parent lists.
    std::unique_ptr<TRelayList> FTop = kvld::MakeObject<TRelayList>();
    TRelayList* FMiddle = nullptr;
    TRelayList* FLeaf = nullptr;

    RelayTree()
    {
        gLog.clear();
        FTop->SetName("top");
        FMiddle = AddChild(FTop.get(), "middle");
        FLeaf = AddChild(FMiddle, "leaf");
    }
    static TRelayList* AddChild(TRelayList* Parent, const char* Name)
    {
        // Both links are needed: the upward route reads the owner, the downward route walks the
        // parent's entries.
        auto* child = kvld::NewObject<TRelayList>();
        child->SetName(Name);
        child->SetOwner(Parent);
        Parent->Add(child);
        return child;
    }
};

} // namespace

KVLD_DEFINE_CLASS(TRelayList, TCaBaseItemList, nullptr, {})
KVLD_DEFINE_CLASS(TSilentItem, TCaBaseItemNotify, nullptr, {})

TEST(ChangeNotify, TravelsUpToTheOwnersAndDownToTheChildren)
{
    RelayTree t;
    SendChangeNotify(t.FLeaf, cdUpward, 3);
    ASSERT_EQ(gLog.size(), 3u);
    EXPECT_EQ(gLog[0].FReceiver, "leaf");
    EXPECT_EQ(gLog[0].FSender, t.FLeaf);
    EXPECT_EQ(gLog[1].FReceiver, "middle");
    EXPECT_EQ(gLog[1].FSender, t.FLeaf);
    EXPECT_EQ(gLog[2].FReceiver, "top");
    EXPECT_EQ(gLog[2].FSender, t.FMiddle);
    for (const auto& d : gLog) {
        EXPECT_EQ(d.FSource, t.FLeaf);
        EXPECT_EQ(d.FDirection, cdUpward);
        EXPECT_EQ(d.FKind, 3);
    }

    gLog.clear();
    SendChangeNotify(t.FTop.get(), cdDownward, 1);
    ASSERT_EQ(gLog.size(), 3u);
    EXPECT_EQ(gLog[2].FReceiver, "leaf");
    EXPECT_EQ(gLog[2].FSender, t.FMiddle);
    EXPECT_EQ(gLog[2].FDirection, cdDownward);
}

TEST(ChangeNotify, AThrowingHandlerPropagatesAndLeavesNothingBehind)
{
    RelayTree t;
    t.FMiddle->FThrowOnReceive = true;
    EXPECT_THROW(SendChangeNotify(t.FLeaf, cdUpward, 0), kvld::Exception);
    ASSERT_EQ(gLog.size(), 2u); // the leaf, then the failing middle; top never hears
    t.FMiddle->FThrowOnReceive = false;
    gLog.clear();
    // Reaching all three lists again shows that the exception left no state behind that would hold
    // up later messages.
    SendChangeNotify(t.FLeaf, cdUpward, 0);
    EXPECT_EQ(gLog.size(), 3u);
}

TEST(ChangeNotify, SuppressionUnknownHandlersAndNilTargets)
{
    RelayTree t;
    // The switch is static and outlives this test, so it must be turned off again or later sends
    // would stay silent.
    TCaBaseItemNotify::SetNotificationsSuppressed(true);
    SendChangeNotify(t.FLeaf, cdUpward, 0);
    TCaBaseItemNotify::SetNotificationsSuppressed(false);
    EXPECT_TRUE(gLog.empty());

    auto silent = kvld::MakeObject<TSilentItem>();
    SendChangeNotify(silent.get(), cdUpward, 0);
    EXPECT_EQ(silent->FDefaultHandlerCalls, 1);
    EXPECT_EQ(silent->FDefaultCalls, 0);
    TMessage message;
    message.Msg = CM_CHANGE;
    silent->HandleMessage(message);
    EXPECT_EQ(silent->FDefaultCalls, 1);

    EXPECT_NO_THROW(ForwardChangeNotify(nullptr, t.FLeaf, cdUpward, t.FLeaf, 0));
}

TEST(ChangeNotify, ParameterMessagesNameNoSourceForOtherClasses)
{
    // Static storage lets the handler write to these without a capture.
    static TObject* seenSource;
    static TObject* seenSender;
    // A non-null marker that is never dereferenced; finding null afterwards proves that the
    // handler ran and saw no source.
    seenSource = reinterpret_cast<TObject*>(1);
    TCaNotifyMsgManager::GetInstance().SetParamHandler([](TMessage& M) {
        seenSource = M.CalcInfo->Source;
        seenSender = M.CalcInfo->Sender;
    });
    auto item = kvld::MakeObject<TSilentItem>();
    SendParamChangeNotify(item.get(), 5);
    // The manager instance is shared, so the handler is removed before other tests can trigger it.
    TCaNotifyMsgManager::GetInstance().SetParamHandler(nullptr);
    EXPECT_EQ(seenSource, nullptr);
    EXPECT_EQ(seenSender, item.get());
}
