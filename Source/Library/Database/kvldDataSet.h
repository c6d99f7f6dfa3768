#pragma once
// The result of a database query, held in memory: the field names and every
// record, read when the query ran, so that a data set stays valid whatever
// happens to the transaction or the connection afterwards.
#include "Platform/Core/kvldVariant.h"

#include <string>
#include <string_view>
#include <vector>

namespace kvld {

// Values bound to the "?" parameters of a statement, in order.
using TDBParams = std::vector<TVariant>;

// Field names and records of a query: NULL is TVariant::Null(); integers,
// doubles (also for scaled numbers), Booleans and texts (UTF-8; text and binary
// blobs too; dates and times as the engine spells them) as their variants.
struct TDBRows {
    std::vector<std::string> FNames;
    std::vector<std::vector<TVariant>> FRows;
};

class TDataSetList;

class TDataSet {
public:
    explicit TDataSet(TDBRows Rows);
    ~TDataSet();
    TDataSet(const TDataSet&) = delete;
    TDataSet& operator=(const TDataSet&) = delete;

    bool Active() const { return FActive; }
    // Drops the records; the data set is then empty and inactive.
    void Close();

    int RecordCount() const { return static_cast<int>(FRows.FRows.size()); }
    int RecNo() const { return FRecNo; } // 0-based current record
    bool Eof() const { return FRecNo >= RecordCount(); }
    void First() { FRecNo = 0; }
    void Next();

    int FieldCount() const { return static_cast<int>(FRows.FNames.size()); }
    const std::string& FieldName(int Index) const;
    // -1 when there is no such field (ASCII case ignored).
    int FieldIndex(std::string_view Name) const;
    // The current record's value; Null at the end or on a closed data set.
    // Raise EListError for a bad index, EDatabaseError "Field 'X' not found".
    const TVariant& Field(int Index) const;
    const TVariant& FieldByName(std::string_view Name) const;

private:
    friend class TDataSetList;

    TDBRows FRows;
    int FRecNo = 0;
    bool FActive = true;
    TDataSetList* FList = nullptr;
};

// The data sets a database handed out that are still alive. A data set leaves
// the list when it is freed; closing the list closes them all and lets them go,
// so the database never keeps a pointer to a freed data set, nor a data set to a
// freed database.
class TDataSetList {
public:
    TDataSetList() = default;
    ~TDataSetList() { CloseAll(); }
    TDataSetList(const TDataSetList&) = delete;
    TDataSetList& operator=(const TDataSetList&) = delete;

    void Add(TDataSet& DataSet);
    void Remove(TDataSet& DataSet);
    // From the last data set to the first.
    void CloseAll();
    int Count() const { return static_cast<int>(FItems.size()); }

private:
    std::vector<TDataSet*> FItems;
};

} // namespace kvld
