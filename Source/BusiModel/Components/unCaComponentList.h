#pragma once
// The project's components, kept in a file of their own and ordered by floor;
// the list knows the component the user works on, which also sets the
// project's current discipline.
#include "BusiModel/Components/unCaBaseComponentList.h"
#include "BusiModel/Components/unCaCompTypeExpand.h"
#include "BusiModel/Components/unCaCurrentCompHolderIntf.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "Platform/Core/kvldNotifyEvent.h"
#include "Platform/Core/kvldPageMemory.h"

class TCaComponent;
class TStrings;

class TCaComponentList : public TCaBaseComponentList, public ICaCurrentCompHolder, public ICaScript {
    KVLD_CLASS(TCaComponentList, TCaBaseComponentList)

public:
    TCaComponentList() : TCaComponentList("COMPLIST") {}

    // Handlers as plain data, so that the list may hold them in the undo pages;
    // each is called with the list as sender.
    // Before a "COMP" child is read, and once it has been made and added.
    kvld::TNotifyEvent OnBeforeLoadComponent;
    kvld::TNotifyEvent OnAfterLoadComponent;
    // During Calculate, after every tenth component calculated.
    kvld::TNotifyEvent OnCalcProgress;
    // After a component was deleted or removed.
    kvld::TNotifyEvent OnListChanged;

    // The expansion states of the component tree, written after the storage
    // data as "CPTEList" and emptied before that element is read again.
    TCaCompTypeExpandList& GetTypeExpandList() { return FTypeExpandList; }
    // "COMP" children are made by the component factory for their kind;
    // legacy "Item" references are passed over.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    // The end of the list's element puts the components in floor order.
    int EndElement(std::string_view Name, int& Action) override;
    void Clear() override;

    // Project components only (-1 otherwise); the kind is registered with the
    // project and, while the project is idle, the list is put in floor order:
    // the component's index after that.
    int Add(TObject* Item) override;
    // No sorting; the kind is registered.
    void Insert(int Index, TObject* Item) override;
    void Move(int CurIndex, int NewIndex) override;
    void SortByProps(const std::vector<std::string>& PropNames, const std::vector<bool>& Descending) override;
    // By the first floor number of each component's floor, ascending; equal
    // floors keep their order.
    void SortByFloor();
    // Whether the list is in floor order as it last left it (see
    // FFloorOrdered); an undo that gives an order back gives this back too.
    bool GetFloorOrdered() const { return FFloorOrdered; }
    void RestoreFloorOrdered(bool Value) { FFloorOrdered = Value; }

    TCaComponent* GetCurrentComponent() const { return FCurrentComponent; }
    // A component of another discipline switches the project's current discipline.
    void SetCurrentComponent(TCaComponent* Component);
    void ComponentRemoved(TObject* Component) override;

    // Strings is emptied and takes every discipline of the components once, in
    // list order (the string list's own lookup decides).
    void CollectSpecs(TStrings& Strings) const;
    // The piles of the pile caps ("基础工程", "桩承台", any case) that are no
    // note components: the sum of their "桩个数"; 0 when there are none.
    double GetTotalPileCount() const;

    // Deletes the ".xml" files of the storage folder that do not carry the
    // list's GUID; nothing without a storage folder. The number deleted.
    int DeleteStaleFiles();

    // Quantities (unCaComponentListScript.cpp): direction 1 makes every
    // component's quantities stale; the components re-file themselves in
    // list order.
    void InvalidateQty(TObject* Sender, int Direction) override;
    void UpdateQty() override;
    // Message 2027 (no parameters) to every component.
    void BroadcastMessage2027();

    // Changes and recalculation (unCaComponentListChanges.cpp). Nothing while
    // the list is calculated; otherwise both pools are emptied, every project
    // component not yet calculated calculates itself in list order and joins
    // the calculated pool, and the calculation pool too when it is still not
    // calculated; the calculation pool is worked off and the list is
    // calculated: the pool's result.
    int Calculate() override;
    // The components the last Calculate calculated, in order.
    const TCaCompCalcPool& GetCalculatedPool() const { return FCalculatedPool; }
    // Stale components, from the last, evaluate their parameters again, then
    // the calculation pool is worked off: its result, 0 while the list is
    // calculated. An entry that is no project component leaves the list.
    int RecalcStale();
    // The steel of all components is current since the last change message.
    bool GetSteelRefreshed() const { return FSteelRefreshed; }

    // Steel (unCaComponentListSteel.cpp). Unless the steel is refreshed, the
    // beams of the five beam kinds recalculate their steel and send a
    // downward change of kind 9.
    void RefreshBeamSteel();
    // Unless refreshed, with the steel calculated with the model: every
    // component updates its steel, those whose steel is still not calculated
    // compute their bar end points and rebuild it, and the steel counts as
    // refreshed. Without it every component's calculated bars are cleared.
    // Answers 0.
    virtual int RefreshSteel();
    // A steel setting changed since the bars were made: every component's
    // steel counts as not calculated, so that the next refresh makes its bars
    // again by the present settings (the bars stay until then).
    void MarkSteelNotCalculated();
    // Every component's calculated bars are cleared, so that the first
    // refresh after the next change makes them again.
    void ClearAllCalculatedSteel();
    // Selections (unCaComponentListSelection.cpp): the components that are
    // selected or whose drawing-sheet component is, in list order; the same
    // buffer each time, refilled.
    const std::pmr::vector<TCaComponent*>& GetSelectedComponents();
    // As GetSelectedComponents, only those on the project's current floor (the
    // floor number texts equal); empty when the owner is not the project.
    const std::pmr::vector<TCaComponent*>& GetSelectedComponentsOnCurrentFloor();

    // ICaScript (unCaComponentListScript.cpp): the list holds no variables;
    // "构件列表" + an ID path names a component or sub-component, any other
    // path is the owner's to resolve.
    TObject* GetSelfObject() override { return this; }
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetRuleText(std::string_view Name, std::string& Text) override;
    ICaScript* GetNamespaceObject(std::string_view Path) override;

protected:
    // For the lists of components of other kinds, stored under their own element.
    explicit TCaComponentList(const char* ElementName);
    void WriteEntries(kvld::TStream* Stream) override;
    // Change message 2026: the list is no longer calculated; towards the
    // owners it reaches the owner with the list as sender (and a changed pile
    // cap reaches the note components that count its piles), towards the
    // children every component.
    bool DispatchMessage(TMessage& Message) override;
    void Changed(TObject* Sender) override;

private:
    void RegisterKind(TCaComponent& Component);
    // Moves the last entry, just added, to where the stable floor sort of the
    // whole list would put it: after every entry of its floor or below. Its
    // index there.
    int PlaceLastByFloor();

    TCaCompTypeExpandList FTypeExpandList;
    TCaComponent* FCurrentComponent = nullptr;
    // Whether the entries are in floor order as this list last left them: set
    // by a floor sort, kept by a placed Add and by removals, dropped by
    // whatever puts an entry elsewhere. Only then may an Add place its
    // component instead of sorting everything.
    bool FFloorOrdered = true;
    bool FSteelRefreshed = false;
    TCaCompCalcPool FCalculatedPool;
    kvld::PageVector<TCaComponent*> FSelectedList;
    kvld::PageVector<TCaComponent*> FFloorSelectedList;
};
