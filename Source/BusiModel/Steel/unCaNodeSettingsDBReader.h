#pragma once
// The variants of each reinforcement node, read from the program's node
// settings database "系统数据\钢筋数据\NodeSettings.FDB": table Master names
// the node kinds, table Detail holds one row per variant (MID refers to the
// kind). The node settings page fills its picture choice from here.
#include "Platform/Core/TObject.h"

#include <filesystem>
#include <memory>
#include <string_view>

class TCaNodeDataItem;

namespace kvld {
class TDataSet;
}

class TCaNodeSettingsDBReader : public TObject {
    KVLD_CLASS(TCaNodeSettingsDBReader, TObject)

public:
    static constexpr const char* kDatabaseFile = "NodeSettings.FDB";

    TCaNodeSettingsDBReader();
    ~TCaNodeSettingsDBReader() override;

    // The shipped database: the library root's "系统数据\钢筋数据\" when it
    // holds one, else the program data folder's. Without a database that
    // opens, every search answers false.
    void OpenDatabase();
    // The database at File; false when it is missing or does not open.
    bool OpenDatabase(const std::filesystem::path& File);
    bool IsOpen() const { return !FFile.empty(); }

    // Runs the search for the node kind named KindName and fills Item from its
    // first variant; false when there is none or the search failed.
    bool FindFirst(std::string_view KindName, TCaNodeDataItem& Item);
    // The next variant of the last search; false past the last one or without
    // a search.
    bool FindNext(TCaNodeDataItem& Item);

private:
    void Fill(TCaNodeDataItem& Item) const;

    std::filesystem::path FFile;
    std::unique_ptr<kvld::TDataSet> FQuery;
};

// The program's reader (made on first use); start-up opens its database.
TCaNodeSettingsDBReader& GetNodeSettingsDBReader();
