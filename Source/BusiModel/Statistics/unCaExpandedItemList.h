#pragma once
// What the summary trees remember of their rows' expansion, since they build
// their rows afresh on every bind: records keyed by the ID of the row's model
// object (or by a caption for rows without one), and per component the
// expanded state of its named groups of rows.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "Platform/Core/kvldPageMemory.h"

#include <cstdint>
#include <string>
#include <string_view>

// One record; collapsed when made. Only the object key is stored.
class TCaExpandedItem : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaExpandedItem, TCaPersistentBaseItem)

public:
    TCaExpandedItem() { FExpanded = false; }

    std::string GetObjectKey() const { return FObjectKey.str(); }
    void SetObjectKey(std::string_view Value) { FObjectKey = Value; }
    std::string GetCaptionKey() const { return FCaptionKey.str(); }
    void SetCaptionKey(std::string_view Value) { FCaptionKey = Value; }

    // <CPExpand CPID=".."/>
    std::string GetElementName() override { return "CPExpand"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // CPID, required: "read AcompTypeExpand Attribute error" without it.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

private:
    kvld::PageString FObjectKey;
    kvld::PageString FCaptionKey;
};

class TCaExpandedItemList : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaExpandedItemList, TCaDefaultBaseItemList)

public:
    TCaExpandedItemList() = default;

    TCaExpandedItem* GetRecord(int Index) const { return dynamic_cast<TCaExpandedItem*>(GetItem(Index)); }
    // The first record of exactly that key; a new one is appended when none.
    TCaExpandedItem* FindOrAddByID(std::string_view ID);
    TCaExpandedItem* FindOrAddByCaption(std::string_view Caption);

    // <CPTEList> one CPExpand per record </CPTEList>
    std::string GetElementName() override { return "CPTEList"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // A CPExpand child makes a record and appends it; others are ignored.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    // The end of CPTEList or CPExpand, in any case, closes the current object.
    int EndElement(std::string_view Name, int& Action) override;

private:
    TCaExpandedItem* Append(std::string_view ObjectKey, std::string_view CaptionKey);
};

// The group states of one component's rows.
class TCaComponentExpandItem : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaComponentExpandItem, TCaPersistentBaseItem)

public:
    TCaComponentExpandItem() = default;

    std::string GetComponentKey() const { return FComponentKey.str(); }
    void SetComponentKey(std::string_view Value) { FComponentKey = Value; }
    void AddGroup(std::string_view Name, bool Expanded);
    // The flag of the first group of that name ignoring case; true for a
    // group the item does not know.
    bool IsGroupExpanded(std::string_view Name) const;
    // Sets the first matching group's flag; unknown groups are not added.
    void SetGroupExpanded(std::string_view Name, bool Expanded);

private:
    kvld::PageString FComponentKey;
    // The group names and, at the same index, their expanded flags.
    kvld::PageVector<kvld::PageString> FGroupNames;
    kvld::PageVector<std::uint8_t> FGroupExpanded;
};

class TCaComponentExpandItemList : public TCaBaseItemList {
    KVLD_CLASS(TCaComponentExpandItemList, TCaBaseItemList)

public:
    TCaComponentExpandItemList() = default;

    TStringList& GetDefaultGroupNames() { return FDefaultGroupNames; }
    // The first item of exactly that key; a new one with every default group
    // expanded is appended when none.
    TCaComponentExpandItem* FindOrAdd(std::string_view Key);
    // Appends a new item with every default group expanded, without looking
    // for one of that key (for callers that keep an index of their own).
    TCaComponentExpandItem* AddNew(std::string_view Key);

private:
    TStringList FDefaultGroupNames;
};
