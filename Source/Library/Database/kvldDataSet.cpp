/*
 * Steps through query results held in memory and maintains the link between a data set and the
 * list that tracks it. FRecNo runs from 0 to RecordCount, the latter meaning the end. A
 * registration is stored on both sides, in FItems and in the data set's FList, and Add, Remove and
 * CloseAll change both, so either side may be destroyed first.
 */
#include "Library/Database/kvldDataSet.h"

#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"

#include <algorithm>

namespace kvld {

namespace {
const TVariant& NullValue()
{
    // Static, because Field returns a reference that must outlive the call.
    static const TVariant kNull = TVariant::Null();
    return kNull;
}
} // namespace

TDataSet::TDataSet(TDBRows Rows) : FRows(std::move(Rows)) {}

TDataSet::~TDataSet()
{
    if (FList)
        FList->Remove(*this);
}

void TDataSet::Close()
{
    // The field names stay, so FieldCount and FieldIndex still work after closing.
    FRows.FRows.clear();
    FRecNo = 0;
    FActive = false;
}

void TDataSet::Next()
{
    // With 3 records FRecNo goes 0, 1, 2, 3 and then stays at 3.
    if (!Eof())
        ++FRecNo;
}

const std::string& TDataSet::FieldName(int Index) const
{
    if (Index < 0 || Index >= FieldCount())
        throw EListError(FormatInt("List index out of bounds (%d)", Index));
    return FRows.FNames[static_cast<std::size_t>(Index)];
}

int TDataSet::FieldIndex(std::string_view Name) const
{
    const auto it = std::find_if(FRows.FNames.begin(), FRows.FNames.end(),
                                 [&](const std::string& N) { return SameText(N, Name); });
    return it == FRows.FNames.end() ? -1 : static_cast<int>(it - FRows.FNames.begin());
}

const TVariant& TDataSet::Field(int Index) const
{
    FieldName(Index); // range check
    if (Eof())
        return NullValue();
    return FRows.FRows[static_cast<std::size_t>(FRecNo)][static_cast<std::size_t>(Index)];
}

const TVariant& TDataSet::FieldByName(std::string_view Name) const
{
    const int index = FieldIndex(Name);
    if (index < 0)
        throw EDatabaseError("Field '" + std::string(Name) + "' not found");
    return Field(index);
}

void TDataSetList::Add(TDataSet& DataSet)
{
    FItems.push_back(&DataSet);
    DataSet.FList = this;
}

void TDataSetList::Remove(TDataSet& DataSet)
{
    std::erase(FItems, &DataSet);
    DataSet.FList = nullptr;
}

void TDataSetList::CloseAll()
{
    while (!FItems.empty()) {
        TDataSet* last = FItems.back();
        FItems.pop_back();
        last->Close();
        last->FList = nullptr;
    }
}

} // namespace kvld
