#pragma once
// A node of the check trees of the filter panels: a floor, or a discipline,
// category or component definition in the component-set tree, with its keys,
// its level and whether the user ticked it. Its children are nodes too.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "Platform/Core/kvldPageMemory.h"

#include <cstdint>
#include <string>
#include <string_view>

class TTreeViewItem : public TCaDefaultBaseItemList {
    KVLD_CLASS(TTreeViewItem, TCaDefaultBaseItemList)

public:
    TTreeViewItem() = default;

    std::string GetSpecKey() const { return FSpecKey.str(); }
    void SetSpecKey(std::string_view Value) { FSpecKey = Value; }
    std::string GetCategoryKey() const { return FCategoryKey.str(); }
    void SetCategoryKey(std::string_view Value) { FCategoryKey = Value; }
    std::string GetSubClassKey() const { return FSubClassKey.str(); }
    void SetSubClassKey(std::string_view Value) { FSubClassKey = Value; }
    // 1 to 4 in the component-set tree, 0 in the floor tree.
    std::uint8_t GetTreeLevel() const { return FLevel; }
    void SetLevel(std::uint8_t Value) { FLevel = Value; }
    bool GetTicked() const { return FTicked; }
    void SetTicked(bool Value) { FTicked = Value; }
    // The component definition of a level-3 or level-4 node; not owned.
    TObject* GetComponentSet() const { return FComponentSet; }
    void SetComponentSet(TObject* Value) { FComponentSet = Value; }

    // The first child of exactly that name; nullptr when none.
    TTreeViewItem* FindChildByName(std::string_view Name) const;
    // The inherited copy, the three keys, the level and the ticked flag (not
    // the component definition).
    void Assign(TObject* Source) override;

private:
    kvld::PageString FSpecKey;
    kvld::PageString FCategoryKey;
    kvld::PageString FSubClassKey;
    std::uint8_t FLevel = 0;
    bool FTicked = false;
    TObject* FComponentSet = nullptr;
};
