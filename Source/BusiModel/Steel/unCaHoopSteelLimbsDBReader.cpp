/*
 * Reads hoop layout pictures from a database file, by id prefix or for a pair of B and H layouts.
 * Open must succeed first; it keeps just the path, and each query asks the factory for the
 * database again. FindFirstLayout leaves its result set in the reader and NextLayout steps through
 * it, so a new search ends the previous walk.
 */
#include "BusiModel/Steel/unCaHoopSteelLimbsDBReader.h"

#include "BusiModel/Steel/kvldSteelDatabases.h"
#include "BusiModel/Steel/kvldSteelRulesState.h"
#include "BusiModel/Steel/unCaHoopSteelLimbsDataItem.h"
#include "Library/Database/kvldDataSet.h"
#include "Library/Database/unBaseDBFactory.h"
#include "Library/Text/kvldUtf8.h"

#include <exception>

KVLD_DEFINE_CLASS(TCaHoopSteelLimbsDBReader, TObject, nullptr, {})

namespace {

namespace fs = std::filesystem;

// Compares exactly three characters, so the prefix must have that length, as "B04" does.
constexpr const char* kLayoutQuery =
    "SELECT * FROM \"BorHImage\" WHERE SUBSTRING(\"ImageID\" FROM 1 FOR 3) = ? ORDER BY \"ImageID\"";
constexpr const char* kCombinationQuery = "SELECT * FROM \"BandHImage\" WHERE \"BImageID\" = ? AND \"HImageID\" = ?";

std::string Text(kvld::TDataSet& Rows, const char* Field)
{
    const kvld::TVariant& value = Rows.FieldByName(Field);
    return value.IsNull() || value.IsEmpty() ? std::string() : value.AsString();
}

} // namespace

TCaHoopSteelLimbsDBReader::TCaHoopSteelLimbsDBReader() = default;
TCaHoopSteelLimbsDBReader::~TCaHoopSteelLimbsDBReader() = default;

TCaHoopSteelLimbsDBReader& TCaHoopSteelLimbsDBReader::GetInstance()
{
    // Created on first use and held by the shared rules state, which owns it.
    auto& reader = kvld::SteelRulesState().FHoopLimbsReader;
    if (!reader)
        reader = std::make_unique<TCaHoopSteelLimbsDBReader>();
    return *reader;
}

void TCaHoopSteelLimbsDBReader::Open() { Open(kvld::ShippedSteelDatabase(kDatabaseFile)); }

bool TCaHoopSteelLimbsDBReader::Open(const fs::path& File)
{
    // The old rows and path go first, so a failed open leaves the reader closed instead of on the
    // earlier file.
    FLayoutQuery.reset();
    FFile.clear();
    if (!kvld::OpensAsDatabase(File))
        return false;
    FFile = File;
    return true;
}

std::unique_ptr<kvld::TDataSet> TCaHoopSteelLimbsDBReader::Run(const char* SQL, const kvld::TDBParams& Params)
{
    if (FFile.empty())
        return nullptr;
    try {
        TBaseDB* database = TUniDACFactory::GetInstance().GetDB(FFile.string());
        if (!database)
            return nullptr;
        std::unique_ptr<kvld::TDataSet> rows = database->Query(SQL, Params);
        // An empty result counts as none, so callers may read the first row at once.
        if (!rows || rows->RecordCount() == 0)
            return nullptr;
        rows->First();
        return rows;
    } catch (const std::exception&) {
        // A database error looks the same to callers as no rows.
        return nullptr;
    }
}

bool TCaHoopSteelLimbsDBReader::FindFirstLayout(std::string_view Prefix, TCaHoopSteelLimbsDataItem& Item)
{
    // Replaces the earlier rows even when nothing is found; NextLayout then returns false.
    FLayoutQuery = Run(kLayoutQuery, {kvld::TVariant(std::string(Prefix))});
    if (!FLayoutQuery)
        return false;
    Item.SetImageID(Text(*FLayoutQuery, "ImageID"));
    kvld::ReadPictureField(FLayoutQuery->FieldByName("Image"), Item.Image());
    return true;
}

bool TCaHoopSteelLimbsDBReader::NextLayout(TCaHoopSteelLimbsDataItem& Item)
{
    if (!FLayoutQuery || !FLayoutQuery->Active())
        return false;
    // The current row was already delivered, so the step comes before the read. At the end Item
    // keeps its last values.
    FLayoutQuery->Next();
    if (FLayoutQuery->Eof())
        return false;
    Item.SetImageID(Text(*FLayoutQuery, "ImageID"));
    kvld::ReadPictureField(FLayoutQuery->FieldByName("Image"), Item.Image());
    return true;
}

bool TCaHoopSteelLimbsDBReader::FindCombination(std::string_view BImageID, std::string_view HImageID,
                                                TCaHoopSteelLimbsDataItem& Item)
{
    // Local rows leave a layout walk in progress undisturbed.
    const std::unique_ptr<kvld::TDataSet> rows = Run(kCombinationQuery, {kvld::TVariant(std::string(BImageID)), kvld::TVariant(std::string(HImageID))});
    if (!rows)
        return false;
    Item.SetBImageID(Text(*rows, "BImageID"));
    Item.SetHImageID(Text(*rows, "HImageID"));
    kvld::ReadPictureField(rows->FieldByName("Image"), Item.Image());
    return true;
}

std::string TCaHoopSteelLimbsDBReader::LayoutPrefix(std::string_view Limbs)
{
    // Pads a single character to fit the three-character comparison: "4" gives "B04", "12" gives
    // "B12".
    return (kvld::Utf8Length(Limbs) == 1 ? "B0" : "B") + std::string(Limbs);
}
