#pragma once
// The project's node for the components entered in tables: an owning list that
// takes part in change notification and in the project's calculated state like
// a component does. It is stored in a file of its own, named by its GUID; the
// main file holds only a reference to it.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaCalculateIntf.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Foundation/unCaStorageData.h"
#include "BusiModel/Foundation/unCaStorageOper.h"

#include <string>

class TCaTabCompOperatorType : public TCaDefaultBaseItemList,
                               public ICaNotify,
                               public ICaCalculate,
                               public ICaProjectEvent {
    KVLD_CLASS(TCaTabCompOperatorType, TCaDefaultBaseItemList)

public:
    // Itself for its own ID; the entries are not searched.
    TObject* FindByIDPath(std::string_view Path) override;
    // The GUID of its storage data, which names the node's file.
    std::string GetGUID() const { return FStorageData.GetGUID(); }

    std::string GetElementName() override { return "TabCompSet"; }
    // "<TabCompSet ID=.. CA=..></TabCompSet>"; the entries are not written.
    int SaveToStream(kvld::TStream* Stream) override;
    // Its own element (the empty name, or "TabCompSet" when it is the root of
    // its file) reads ID and CA, both required, and registers the ID path.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

    // ICaNotify: change message 2026 clears Calculated and, going up, reaches a
    // calculated owner; other messages go to DefaultNotify.
    void HandleMessage(TMessage& Message) override;
    void DefaultNotify(TMessage&) override {}
    void Notify(TMessage& Message) override;

    bool GetCalculated() const { return FCalculated; }
    void SetCalculated(bool Value) { FCalculated = Value; }
    // ICaCalculate
    bool GetIsCalculated() override { return FCalculated; }
    int Calculate() override;
    void SetIsCalculated(bool Value) override { FCalculated = Value; }

    // ICaProjectEvent: Kind 0 is passed on to the owner with the node as sender.
    void ProjectEvent(TObject* Sender, TObject* Project, int Kind) override;

private:
    void ChangeMessage(TMessage& Message);

    // Freed before the list, the storage operator bound to the node first.
    TCaStorageData FStorageData;
    TCaStorageOper FStorageOper{this};
    bool FCalculated = false;
};
