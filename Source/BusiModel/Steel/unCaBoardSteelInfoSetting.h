#pragma once
// The slab steel name table of the open project ("TmpData\BSIS.txt"): the
// short labels CAD drawings name slab bars by ("k8" for "A8@180"), and the
// named settings of the slab steel recognition commands. One line per entry,
// code "=" notation ";" tag, GBK text with CR LF line ends.
#include "BusiModel/Foundation/unCaBaseItem.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaBoardSteelInfoItem : public TCaBaseItem {
    KVLD_CLASS(TCaBoardSteelInfoItem, TCaBaseItem)

public:
    TCaBoardSteelInfoItem() = default;

    // The steel notation or setting value.
    std::string GetExpr() const { return FExpr.str(); }
    void SetExpr(std::string_view Value) { FExpr = Value; }
    // The command family that added the entry: "F" support bars, "S" span bars.
    std::string GetBLong() const { return FBLong.str(); }
    void SetBLong(std::string_view Value) { FBLong = Value; }

private:
    kvld::PageString FExpr;
    kvld::PageString FBLong;
};

class TCaBoardSteelInfoList {
public:
    static constexpr const char* kFileName = "BSIS.txt";

    TCaBoardSteelInfoList();
    ~TCaBoardSteelInfoList();
    TCaBoardSteelInfoList(const TCaBoardSteelInfoList&) = delete;
    TCaBoardSteelInfoList& operator=(const TCaBoardSteelInfoList&) = delete;

    int Count() const { return static_cast<int>(FItems.size()); }
    TCaBoardSteelInfoItem* Items(int Index) const;
    void Clear() { FItems.clear(); }

    // The entries of Folder's "BSIS.txt", or the default labels without one;
    // at least 7 entries (empty ones fill up).
    void LoadFromFolder(const std::filesystem::path& Folder);
    // One line per entry into Folder's "BSIS.txt" (the folder made when
    // missing); nothing for an empty table. A text GBK cannot hold raises
    // EWriteError and leaves the file as it was.
    void SaveToFolder(const std::filesystem::path& Folder) const;

    // The notation of the last entry whose trimmed code is Label; the label
    // itself when none is.
    std::string FindExpr(std::string_view Label) const;
    // A named setting: a new entry at the front when no entry has exactly that
    // code; the entry of that code either way.
    TCaBoardSteelInfoItem* AddSetting(std::string_view Code, std::string_view Expr, std::string_view BLong);

private:
    std::vector<std::unique_ptr<TCaBoardSteelInfoItem>> FItems;
};

// The program's table, made on first use.
TCaBoardSteelInfoList& GetBoardSteelInfoList();
