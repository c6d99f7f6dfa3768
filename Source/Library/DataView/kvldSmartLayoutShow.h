#pragma once
// The reader and writer shared by the display-column files of the summary
// windows: a GB2312 document whose root holds one SmartLayout with SL (the
// display mode last used) and one DisplayCol with DC per chosen column. Each
// window's file differs only in its name, root, default mode and messages.
#include "Platform/Core/TObject.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

struct TSmartLayoutFileKind {
    std::string_view Root;
    // The mode written into a file that is missing.
    std::string_view DefaultLayout;
    std::string_view ReadError;
    std::string_view WriteError;
    // An empty column is written as DisplayCol with an empty DC, else without DC.
    bool EmptyColumnKeepsDC = false;
    // The SmartLayout element is written also without a mode.
    bool AlwaysWritesLayout = false;
    // A missing file, once written, is read back (its default mode listed).
    bool ReadsWrittenDefault = false;
};

class TSmartLayoutShow : public TObject {
    KVLD_CLASS(kvld::TSmartLayoutShow, TObject)

public:
    explicit TSmartLayoutShow(const TSmartLayoutFileKind& Kind) : FKind(Kind) {}

    // The display-mode names; only the first is used.
    std::vector<std::string>& GetSmartLayoutSubTotalList() { return FLayouts; }
    std::vector<std::string>& GetDisplayColList() { return FColumns; }
    // The entry; empty outside the list.
    std::string GetLayout(int Index) const;
    std::string GetColumn(int Index) const;

    // Makes the folder; without the file writes one that holds only the
    // default mode and answers -1 with the lists empty (unless the kind reads
    // it back). Otherwise reads it: every child's SL into the layouts (empty
    // without one), every non-empty DC into the columns; an unreadable file
    // shows the read error and keeps what was read. Answers 0 when a file was
    // read.
    int LoadFromFile(const std::filesystem::path& Path);
    // An error shows the write error. Answers 0.
    int SaveToFile(const std::filesystem::path& Path) const;
    // Loads the file, takes Columns, makes Mode the layout when the first one
    // differs from it (ASCII case ignored) and saves.
    int SaveChoice(const std::filesystem::path& Path, std::string_view Mode, const std::vector<std::string>& Columns);

private:
    const TSmartLayoutFileKind& FKind;
    std::vector<std::string> FLayouts;
    std::vector<std::string> FColumns;
};

} // namespace kvld
