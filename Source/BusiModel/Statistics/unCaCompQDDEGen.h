#pragma once
// What the bill and quota selection form asks to generate bill and quota items
// for: the per-floor components of interest (borrowed, each once), the output
// messages of the last generation and its settings. Generation produces
// nothing in this system: it answers false and writes no message, so the form
// shows nothing and carries on.
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldPageMemory.h"

class TCaCompQDDEGen;

// Progress of a generation: the object, the step reached and the steps in all.
using TProgressEvent = void (*)(TCaCompQDDEGen* Sender, int Position, int Count);

class TCaCompQDDEGen : public TCaBaseItem, public IList {
    KVLD_CLASS(TCaCompQDDEGen, TCaBaseItem)

public:
    TCaCompQDDEGen() = default;
    // Frees the lists, never the components.
    ~TCaCompQDDEGen() override;

    TProgressEvent GetOnProgress() const { return FOnProgress; }
    void SetOnProgress(TProgressEvent Value) { FOnProgress = Value; }
    bool GetClearOldList() const { return FClearOldList; }
    void SetClearOldList(bool Value) { FClearOldList = Value; }
    // One name=value line per message of the last generation.
    const TStringList& GetOutPutInfo() const { return FOutPutInfo; }
    TStringList& GetFilterlst() { return FFilterlst; }
    void SetFilterlst(const TStringList& Value) { FFilterlst.Assign(Value); }

    // Generates nothing: false, and the messages stay as they were.
    bool Generate();

    // IList over the components.
    // A per-floor component not yet listed is appended; anything else -1.
    int Add(TObject* Item) override;
    // A per-floor component at 0 <= Index < count; nothing otherwise, so no
    // insertion at the end.
    void Insert(int Index, TObject* Item) override;
    void Delete(int Index) override;
    int Remove(TObject* Item) override;
    TObject* Extract(TObject* Item) override;
    void Move(int, int) override {}
    // Also empties the messages.
    void Clear() override;
    int GetCount() const override { return static_cast<int>(FComponents.size()); }
    int IndexOf(TObject* Item) const override;
    // nullptr out of range.
    TObject* GetItem(int Index) const override;
    void SortByProps(const std::vector<std::string>&, const std::vector<bool>&) override {}

private:
    kvld::PageVector<TObject*> FComponents;
    TProgressEvent FOnProgress = nullptr;
    bool FClearOldList = false;
    TStringList FOutPutInfo;
    TStringList FFilterlst;
    TStringList FCompNames;
    TStringList FQDDECodes;
};
