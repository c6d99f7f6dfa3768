#pragma once
// The parts of a report that the data adapters fill: a user data set, which a
// template's band walks record by record, and the components printed on the
// page, among them the cross view whose cells an adapter adds before it prints.
#include "Platform/Core/kvldVariant.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kvld {

// A component of a report page; hidden ones are not printed.
class TReportComponent {
public:
    virtual ~TReportComponent() = default;
    bool GetVisible() const { return FVisible; }
    void SetVisible(bool Value) { FVisible = Value; }

private:
    bool FVisible = true;
};

// A cross-tab: each added cell carries the values of its row headers, the value
// of its column header and its own value, kept in the order of adding.
class TReportCrossView : public TReportComponent {
public:
    struct TCell {
        std::vector<TVariant> FRowValues;
        TVariant FColumnValue;
        TVariant FCellValue;
    };
    void AddValue(std::vector<TVariant> RowValues, TVariant ColumnValue, TVariant CellValue)
    {
        FCells.push_back({std::move(RowValues), std::move(ColumnValue), std::move(CellValue)});
    }
    const std::vector<TCell>& GetCells() const { return FCells; }

private:
    std::vector<TCell> FCells;
};

// The data set a template's band walks: its name (the one the template uses),
// the current record number from 0 and an end flag asked of its owner.
class TReportUserDataSet {
public:
    // Answers whether the data set stands past its last record.
    using TCheckEofEvent = std::function<bool(const TReportUserDataSet& DataSet)>;

    std::string GetName() const { return FName; }
    void SetName(std::string_view Value) { FName = Value; }
    int GetRecNo() const { return FRecNo; }
    void First() { FRecNo = 0; }
    void Next() { ++FRecNo; }
    // At its end without an event to ask.
    bool Eof() const { return !OnCheckEof || OnCheckEof(*this); }

    TCheckEofEvent OnCheckEof;

private:
    std::string FName;
    int FRecNo = 0;
};

} // namespace kvld
