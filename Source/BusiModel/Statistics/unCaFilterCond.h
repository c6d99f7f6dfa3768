#pragma once
// Filter conditions of summaries, subtotal windows and reports: for one kind of
// criterion the entries the user ticked (floors or component definitions, by
// name), and a list of conditions that decides whether a component, a
// component summary or a text passes. Only floor and definition conditions
// filter; a condition without entries lets everything pass.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Statistics/unCaTreeViewItem.h"

#include <cstdint>
#include <string_view>

class TStrings;

enum TCondType : std::uint8_t {
    ctFloor = 0,
    ctLocation = 1,
    ctCompSet = 2,
    ctnone = 3,
    ctCompSummary = 4,
};

class TFilterCond : public TCaDefaultBaseItemList {
    KVLD_CLASS(TFilterCond, TCaDefaultBaseItemList)

public:
    TFilterCond() = default;

    TCondType GetCondType() const { return FCondType; }
    void SetCondType(TCondType Value) { FCondType = Value; }
    TTreeViewItem* GetEntry(int Index) const { return dynamic_cast<TTreeViewItem*>(GetItem(Index)); }
    // Replaces the list's lines by the entries' names; nothing for nullptr.
    void GetNames(TStrings* List) const;
    // The entry names hold Text, ignoring case.
    bool HasName(std::string_view Text) const;
    // The inherited copy; the entries are replaced by copies of the other's.
    void Assign(TObject* Source) override;

private:
    TCondType FCondType = ctFloor;
};

class TFilterCondList : public TCaDefaultBaseItemList {
    KVLD_CLASS(TFilterCondList, TCaDefaultBaseItemList)

public:
    TFilterCondList() = default;

    TFilterCond* GetCond(int Index) const { return dynamic_cast<TFilterCond*>(GetItem(Index)); }
    // The first condition of that type; nullptr when none.
    TFilterCond* FindByType(TCondType Type) const;
    // A component must be on a ticked floor and be a ticked definition (every
    // condition is looked at); for a component summary the last definition
    // condition decides; anything else passes.
    bool Matches(TObject* Item) const;
    // Every floor or definition condition of that type holds the text.
    bool MatchesText(std::string_view Text, TCondType Type) const;
    // A subtotal row must have its floor text in every floor condition and its
    // name in every definition condition; anything else passes.
    bool MatchesViewItem(TObject* Row) const;
    // As Matches for a placed component, stopping at the first failing
    // condition; anything else passes.
    bool MatchesComponent(TObject* Component) const;
    // The inherited copy; the conditions are replaced by copies of the other's.
    void Assign(TObject* Source) override;

private:
    // Every floor condition holds Floor and every definition condition Name
    // (all are looked at).
    bool HoldsFloorAndName(std::string_view Floor, std::string_view Name) const;
};
