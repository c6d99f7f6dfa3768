#pragma once
// The entries of the open-project dialog: a project main file lying directly
// in the working folder, one inside a project folder, or a project archive,
// each an option item whose code is the name shown and whose caption is the
// file's full path.
#include "Library/Rules/unOption.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

enum : std::uint8_t {
    pfkMainFileInWorkDir = 0,
    pfkMainFileInFolder = 1,
    pfkArchive = 2,
};

class TCaProjectFileItem : public TOptionItem {
    KVLD_CLASS(TCaProjectFileItem, TOptionItem)

public:
    TCaProjectFileItem(std::string_view Name, std::string_view Path, std::uint8_t Kind)
        : TOptionItem(Name, Path), FKind(Kind)
    {
    }
    std::uint8_t GetKind() const { return FKind; }

private:
    std::uint8_t FKind;
};

// Owns its items in the order they were added.
class TCaOptionItemList {
public:
    // nullptr outside 0..Count()-1.
    TOptionItem* GetItem(int Index) const;
    void Clear() { FItems.clear(); }
    int Count() const { return static_cast<int>(FItems.size()); }
    // -1 for no item, else the new index.
    int Add(std::unique_ptr<TOptionItem> Item);
    int AddProjectFile(std::string_view Name, std::string_view Path, std::uint8_t Kind);

private:
    std::vector<std::unique_ptr<TOptionItem>> FItems;
};

class TCaProjectFileItemList : public TCaOptionItemList {
public:
    // nullptr outside the list.
    TCaProjectFileItem* GetFileItem(int Index) const { return dynamic_cast<TCaProjectFileItem*>(GetItem(Index)); }
};
