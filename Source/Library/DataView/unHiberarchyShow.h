#pragma once
// The hierarchies the estimating view can group its tree by, each a sequence
// of level names separated by commas ("楼层,专业,构件大类,构件小类"), kept in
// "HiberarchyShow.xml" (root CompShow, one Hiberarchy with HL per entry, GB2312).
#include "Platform/Core/TObject.h"

#include <filesystem>
#include <string>
#include <vector>

class THiberarchyShow : public TObject {
    KVLD_CLASS(THiberarchyShow, TObject)

public:
    static constexpr const char* kDefaultHiberarchy = "楼层,专业,构件大类,构件小类";

    THiberarchyShow() = default;
    // A list of the same form under other element names (Root, one Entry
    // with HL per entry) and another default entry.
    struct TFileFormat {
        const char* Root;
        const char* Entry;
        const char* Default;
    };
    explicit THiberarchyShow(const TFileFormat& Format) : FFormat(Format) {}

    std::vector<std::string>& HiberarchyList() { return FHiberarchyList; }
    const std::vector<std::string>& HiberarchyList() const { return FHiberarchyList; }
    // The entry at the index; empty outside the list.
    std::string GetItem(int Index) const;

    // Makes the folder; without the file writes one with the default entry
    // (which is not kept); then appends the HL of every child of the root (the
    // list is not cleared). An error shows "层次展示文件出错！". Answers 0.
    int LoadFromFile(const std::filesystem::path& Path);
    // An error shows "保存层次展示文件出错！". Answers 0.
    int SaveToFile(const std::filesystem::path& Path) const;

private:
    TFileFormat FFormat{"CompShow", "Hiberarchy", kDefaultHiberarchy};
    std::vector<std::string> FHiberarchyList;
};
