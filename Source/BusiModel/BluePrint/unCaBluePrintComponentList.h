#pragma once
// The components as they are drawn on the drawing sheets, kept in a file of
// their own. The list owns its sheet components, passes change notices
// between the project and them, and drives their calculation passes, host
// components last. It lies below the components and reaches them through
// ICaBluePrintCompCalc; it makes them by class name when it reads its file.
#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Foundation/kvldGuidFileList.h"
#include "BusiModel/Foundation/unCaCalcPoolIntf.h"
#include "BusiModel/Foundation/unCaCalculateIntf.h"
#include "BusiModel/Foundation/unCaCompCalcPool.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Foundation/kvldViewMark.h"
#include "Platform/Core/kvldPageMemory.h"

#include <bitset>
#include <functional>

class TCaBluePrintComponentList : public kvld::TGuidFileList,
                                  public kvld::TEntryList<TCaBaseItem>,
                                  public ICaScript,
                                  public ICaCalculate,
                                  public ICaCalcPool {
    KVLD_CLASS(TCaBluePrintComponentList, kvld::TGuidFileList)
    KVLD_NEED_UNDO_REDO(true)

public:
    static constexpr int kChangeKinds = 56;
    using TListEvent = std::function<void(TCaBluePrintComponentList*, int)>;

    // The list marks the components it holds (TCaBaseItem::GetListedBy), so a
    // lookup by ID path tells without a search that one still lies in it.
    TCaBluePrintComponentList() : kvld::TGuidFileList("BLUEPRINTCOMPLIST", true) { FEntries.MarkEntriesFor(this); }
    ~TCaBluePrintComponentList() override { ClearEntries(); }

    // ---- List operations ----
    // Appends a component; unless the project is loading or its last save
    // failed, the list is then put in kind order. The index it was appended at.
    int Add(TObject* Item) override;
    // The item's removal hook, then it is freed.
    void Delete(int Index) override;
    // Raises "TCaBaseComponentList的子项必须是TCaBaseItem或其派生类!" for a non-item.
    int Remove(TObject* Item) override;
    // Raises "TCaComponentList的子项必须是TCaBaseItem或其派生类!"; not freed.
    TObject* Extract(TObject* Item) override;
    // Hosts and walls with related components go last, each after its
    // removal hook, from the last to the first.
    void Clear() override;
    // A component with that ID, else the first direct child of one.
    TObject* FindChildByID(std::string_view ID) override;

    // ---- Formula scope ----
    TObject* GetSelfObject() override { return this; }
    // The list itself has no variables.
    bool GetVarValue(std::string_view, double&, std::string&) override { return false; }
    bool GetRuleText(std::string_view, std::string&) override { return false; }
    // "构件列表\rest": a rest without "\" is offered to every component in
    // turn; "ID\path" only to the component of that ID (any case). Anything
    // else, or nothing found, goes to the owner's scope.
    ICaScript* GetNamespaceObject(std::string_view Path) override;

    TCaBaseItem* GetCurrentComponent() const { return FCurrent; }
    // The project's current specification follows a component made current.
    void SetCurrentComponent(TCaBaseItem* Component);
    // The current component becomes nil when it is Component.
    void ClearCurrentComponent(TCaBaseItem* Component);
    // The change kinds received since the last calculation pass.
    const std::bitset<kChangeKinds>& GetReceivedChangeKinds() const { return FReceived; }

    // ---- Calculation passes ----
    // The list's calculated flag: while it is set, the sheet components pass
    // their changes up to the list, and the list passes them on to its owner.
    bool GetIsCalculated() override { return GetCalculated(); }
    void SetIsCalculated(bool Value) override { SetCalculated(Value); }
    // The quantity pass: components not calculated, hosts after the others;
    // those still not calculated afterwards are retried in the calculation
    // pool, whose result is the answer. 0 at once when the list is calculated.
    int Calculate() override;
    // The deduction passes: parameters, the calculation pool twice, then the
    // wall joins, the floor instances' parameters and the pool once more.
    // Nothing when the list is calculated or stands outside a project.
    void CalculateDeductions();
    // What cannot finish yet is handed here by the sheet components and the
    // objects below them; the index in the pool.
    int AddToCalcPool(TObject* Object) override { return FCalcPool.Add(Object); }
    // Works the calculation pool off: 0 when it ends empty, else -1.
    int CalculatePool() { return FCalcPool.CalculatePool(); }
    // The components the last quantity pass calculated, in their order.
    const TCaCompCalcPool& GetCalculatedPool() const { return FCalculatedPool; }
    // Span shapes refreshed, break deductions of the components not
    // calculated; the list counts as calculated.
    int FinishCalculation();
    void JoinWallsAndCouplingBeams();
    void RecalcFloorInstances();
    void RefreshSpanShapes();
    // Every component's deductions are stale.
    void ResetCalculated();
    // Message 2027 to every component.
    void SendMovedNotice();
    // A stable sort by the named published properties in turn, each ascending
    // or, with its flag, descending: numbers compare as values, short and wide
    // strings by code units; Unicode texts and other kinds compare equal, and
    // so does a comparison that fails.
    void SortByProps(const std::vector<std::string>& PropNames, const std::vector<bool>& Descending) override;

    // Components by the sort order of their kind; equal kinds keep their order.
    void SortByKindAndIndex();

    // ---- Element ----
    // After each component written.
    TListEvent OnSaveStep;
    // Around the reading of each component, and the progress of a pass.
    TListEvent OnBeforeReadComp;
    TListEvent OnAfterReadComp;
    TListEvent OnCalcStep;
    // "COMP": a new sheet component, made by class name, reads the element.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    // The components read in file order are put in kind order once at the end.
    int EndElement(std::string_view Name, int& Action) override;

protected:
    // Any change but a placement in kind order leaves the kind order unknown.
    void EntriesChanged() override
    {
        if (!FPlacingInKindOrder)
            FKindOrdered = false;
        MarkModified();
    }
    void WriteEntries(kvld::TStream* Stream) override;
    bool DispatchMessage(TMessage& Message) override;

private:
    // Moves the components into Order (a permutation of them).
    void Reorder(const std::vector<TObject*>& Order);
    // Links the component after the last one of its kind order, where the
    // stable sort would put it; the list is in kind order.
    int AddInKindOrder(TObject* Item);

    // The last node of each kind order present, ascending by order: valid
    // while FKindOrdered, which the kind sort sets and any other change of
    // the entries clears. An Add then costs no sort. Model state in the list's
    // own memory, restored with the entries by undo.
    struct TKindRun {
        int Order = 0;
        TLinkedListItem* Last = nullptr;
    };
    kvld::PageVector<TKindRun> FKindRuns;
    bool FKindOrdered = false;
    bool FPlacingInKindOrder = false;

    // The placed component the view works on, chosen between transactions:
    // view state outside the pages.
    kvld::TViewPointer<TCaBaseItem> FCurrent;
    std::bitset<kChangeKinds> FReceived;
    TCaCompCalcPool FCalcPool;
    TCaCompCalcPool FCalculatedPool;
};
