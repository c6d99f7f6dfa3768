#pragma once
// The owning storage and the list rules that the steel, hoop-steel and
// digitizer-shape parameter lists of a section shape share: only parameters of
// the list's own class that it already owns are taken, codes and names are
// found in any case, items hear of their insertion and removal, and the list is
// calculated in the order of its parameters' bracketed references.
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Params/kvldOwnedItems.h"
#include "BusiModel/Params/unCaCompParam.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseComponent;
class TCaSAXAttributes;
struct TMessage;

namespace kvld {

// The component a section shape belongs to: its owner, past a beam's per-span
// shape list when PastSpans is set; a definition answers with its current
// template. nullptr when none.
TCaBaseComponent* ComponentOfShape(const TObject* Shape, bool PastSpans);

// A section shape's parameter resolves nothing itself: its list's answers.
bool OwnerVarValue(TObject* Owner, std::string_view Name, double& Value, std::string& Unit);
ICaScript* OwnerNamespace(TObject* Owner, std::string_view Name);
// The expression contains "[" + code + "]" or "[pm!" + code + "]" of Other.
bool RefersToParam(const TCaCompParam& Param, const TCaCompParam& Other);
// A calculated Param other than the message's sender that refers to the
// sender announces the change with the message's kind.
void AnnounceIfDependsOn(TCaCompParam& Param, const TMessage& Message);
// A change message of Kind upwards with Param as sender and source.
template <class F>
void WithOwnChangeMessage(TCaCompParam& Param, int Kind, F&& Use)
{
    TCalcInfo info;
    info.Source = &Param;
    info.Sender = &Param;
    info.Direction = cdUpward;
    TMessage message;
    message.Msg = CM_CHANGE;
    message.WParam = Kind;
    message.CalcInfo = &info;
    Use(message);
}

class TSteelParamItems {
public:
    // List is the owner the items must have; ItemClass the class they must be of.
    TSteelParamItems(TCaBaseItem& List, const TClassInfo& ItemClass) : FList(List), FItemClass(ItemClass) {}

    // The parameter of the list's class that Item is; nullptr for anything else.
    TCaCompParam* Accepted(TObject* Item) const;
    // -1 unless Item is of the class; raises "该参数父项不是自身,链接有问题，无法新增!"
    // when its owner is not the list. No duplicate check. Answers the index.
    int Add(TObject* Item);
    // Other objects are ignored; the owner check, then "参数代号重复,无法新增!"
    // and "参数名称重复,无法新增!" (any case); outside 0..Count appends.
    void Insert(int Index, TObject* Item);
    // Item must be a TCaBaseItem ("TCaShapeParamList的子项必须是TCaBaseItem或其派生类!");
    // its removal hook runs first. Remove frees it, Extract hands it back.
    TObject* Extract(TObject* Item);
    int Remove(TObject* Item);
    // The same check for the item at Index (nullptr outside the list).
    void Delete(int Index) { Remove(At(Index)); }
    // Removal hook and delete, last first.
    void Clear();
    // Delete, last first, without the hook.
    void ClearQuiet() { FItems.DeleteAll(); }
    // Appends without checks or hooks (copies).
    void AppendQuiet(TCaCompParam* Param);
    void Move(int CurIndex, int NewIndex) { FItems.Move(CurIndex, NewIndex); }

    int Count() const { return FItems.Count(); }
    int IndexOf(const TObject* Item) const { return FItems.IndexOf(Item); }
    TObject* At(int Index) const { return FItems.At(Index); }
    TCaCompParam* Param(int Index) const;
    // The items as they are now, for walks during which items may leave.
    std::vector<TObject*> Snapshot() const { return {FItems.begin(), FItems.end()}; }
    // Visit(P&) for every parameter of class P still in the list; the walk runs
    // over a snapshot, since a parameter may leave while it is visited.
    template <class P, class V>
    void ForEachParam(V&& Visit) const
    {
        for (TObject* item : Snapshot())
            if (auto* param = dynamic_cast<P*>(item); param && IndexOf(item) >= 0)
                Visit(*param);
    }
    // A change sent by one of the list's parameters of class P: every such
    // parameter that refers to it hears of it, and the shape above the list
    // too when the change goes upwards.
    template <class P>
    void ForwardParamChange(TMessage& Message, TObject* Shape) const
    {
        TObject* sender = ChangeSender(Message);
        if (!dynamic_cast<P*>(sender))
            return;
        ForEachParam<P>([&](P& Param) { Param.NotifyIfDependsOn(Message); });
        TellShapeOfUpwardChange(Message, sender, Shape);
    }

    int IndexOfCode(std::string_view Code) const;
    int IndexOfName(std::string_view Name) const;

    // The value of the calculated parameter (not calculating) with that code;
    // any other name is the list owner's question.
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) const;
    // The list owner's scope of that name; nullptr when the owner has none.
    ICaScript* GetNamespaceObject(std::string_view Name) const;
    // Kind 3 with a parameter of that code: its display text; otherwise the name.
    void TranslateVar(std::string_view Name, std::uint8_t Kind, std::string& Text, std::string_view Unit,
                      bool Expand) const;

    // Indices of all parameters, each after the parameters its bracketed codes
    // name; a scoped reference ("pm!b") orders nothing.
    std::vector<int> DependencyOrder() const;
    // Calculates every parameter once in that order, InCalc set meanwhile;
    // what stays uncalculated goes to the calculation pool of the nearest
    // ancestor that has an owner. Raises nothing.
    void CalculateAll(bool& InCalc);

    // ---- What the lists share beyond the list rules ----
    // The list's required calculated flag "CA".
    static bool ReadCalculatedFlag(const TCaSAXAttributes& Attributes);
    // Change message 2026 arriving at the list: upwards it goes on to the
    // owner (the list as sender), downwards to every parameter but the sender,
    // with the received source when CarrySource is set, else none.
    void HandleChangeMessage(TMessage& Message, bool CarrySource);
    // Writes "<" + Name + " CA=.." + Extra attributes + ">", the parameters as "CP", "</" + Name + ">".
    void WriteElement(std::string_view Name, std::string_view Attributes, kvld::TStream* Stream);

    // A child "CP": a new parameter of class P owned by the list, added with
    // Add, that reads its own element.
    template <class P>
    TObject* ReadChild(const TCaSAXAttributes& Attributes)
    {
        auto param = MakeUnrecorded<P>();
        param->SetOwner(&FList);
        P* added = param.get();
        Add(param.release());
        TObject* none = nullptr;
        added->StartElement({}, Attributes, none);
        return added;
    }
    // The own parameters freed without hooks, then copies of Other's
    // parameters appended directly.
    template <class P>
    void AssignFrom(const TSteelParamItems& Other)
    {
        ClearQuiet();
        for (int i = 0; i < Other.Count(); ++i) {
            auto param = MakeUnrecorded<P>();
            param->SetOwner(&FList);
            param->Assign(Other.At(i));
            AppendQuiet(param.release());
        }
    }

    // Position by position, an own parameter takes over the other's parameter
    // there when the user changed that one.
    template <class P>
    void AssignChangedFrom(const TSteelParamItems& Other)
    {
        for (int i = 0; i < Count() && i < Other.Count(); ++i) {
            auto* own = dynamic_cast<P*>(At(i));
            auto* other = dynamic_cast<P*>(Other.At(i));
            if (own && other && other->GetIsCompParamChanged())
                own->Assign(other);
        }
    }
    // The own parameters whose codes Other lacks leave (Remove, last first);
    // then, in Other's order, a parameter of a known code that differs takes
    // over the other's (a global one also its expression, announced), and a
    // parameter of a new code is added as a copy.
    template <class P>
    void SyncFrom(const TSteelParamItems& Other)
    {
        for (int i = Count() - 1; i >= 0; --i)
            if (TCaCompParam* own = Param(i); own && Other.IndexOfCode(own->GetCode()) < 0)
                Remove(own);
        for (int i = 0; i < Other.Count(); ++i) {
            auto* other = dynamic_cast<P*>(Other.At(i));
            if (!other)
                continue;
            if (auto* own = dynamic_cast<P*>(Param(IndexOfCode(other->GetCode())))) {
                if (own->Equals(other))
                    continue;
                own->Assign(other);
                if (own->GetSynType() == stGlobal) {
                    own->SetParamExpr(other->GetParamExpr());
                    SendParamChangeNotify(own, own->GetChangeKind());
                }
            } else {
                auto param = MakeUnrecorded<P>();
                param->SetOwner(&FList);
                param->Assign(other);
                Add(param.release());
            }
        }
    }

private:
    static TObject* ChangeSender(const TMessage& Message);
    void TellShapeOfUpwardChange(TMessage& Message, TObject* Sender, TObject* Shape) const;

    // Both refer to storage outside the list (the owner, a class's static
    // information): the list owns no text and no memory beside its items, which
    // keep to the page heap, so restoring its pages restores it whole.
    TCaBaseItem& FList;
    const TClassInfo& FItemClass;
    TOwnedItems FItems;
};

} // namespace kvld
