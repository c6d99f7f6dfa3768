#include "BusiModel/Steel/unCaNodeSettingsDBReader.h"

#include "BusiModel/Steel/kvldSteelDatabases.h"
#include "BusiModel/Steel/kvldSteelRulesState.h"
#include "BusiModel/Steel/unCaNodeDataItem.h"
#include "Library/Database/kvldDataSet.h"
#include "Library/Database/unBaseDBFactory.h"

#include <exception>

KVLD_DEFINE_CLASS(TCaNodeSettingsDBReader, TObject, nullptr, {})

namespace {

namespace fs = std::filesystem;

// Every column of the kind's variants; the aliases name the Detail columns
// where Master has columns of the same names.
constexpr const char* kVariantsQuery =
    "SELECT D.\"ID\" AS \"ID\", D.\"Name\" AS \"Name\", D.\"Memo\" AS \"Memo\", D.\"Formula\" AS \"Formula\","
    " D.\"Anchor\" AS \"Anchor\", D.\"Blended\" AS \"Blended\", D.\"PicNo\" AS \"PicNo\", D.\"Image\" AS \"Image\""
    " FROM \"Detail\" D JOIN \"Master\" M ON D.\"MID\" = M.\"ID\" WHERE M.\"Name\" = ?";

bool IsYes(const kvld::TVariant& Value) { return !Value.IsNull() && !Value.IsEmpty() && Value.AsInteger() == -1; }

} // namespace

TCaNodeSettingsDBReader::TCaNodeSettingsDBReader() = default;
TCaNodeSettingsDBReader::~TCaNodeSettingsDBReader() = default;

void TCaNodeSettingsDBReader::OpenDatabase() { OpenDatabase(kvld::ShippedSteelDatabase(kDatabaseFile)); }

bool TCaNodeSettingsDBReader::OpenDatabase(const fs::path& File)
{
    FQuery.reset();
    FFile.clear();
    if (!kvld::OpensAsDatabase(File))
        return false;
    FFile = File;
    return true;
}

bool TCaNodeSettingsDBReader::FindFirst(std::string_view KindName, TCaNodeDataItem& Item)
{
    FQuery.reset();
    if (FFile.empty())
        return false;
    try {
        // The factory keeps the database open; asking it again survives a
        // database it has closed meanwhile.
        TBaseDB* database = TUniDACFactory::GetInstance().GetDB(FFile.string());
        if (!database)
            return false;
        FQuery = database->Query(kVariantsQuery, {kvld::TVariant(std::string(KindName))});
        if (!FQuery || FQuery->RecordCount() == 0) {
            FQuery.reset();
            return false;
        }
        FQuery->First();
        Fill(Item);
        return true;
    } catch (const std::exception&) {
        FQuery.reset();
        return false;
    }
}

bool TCaNodeSettingsDBReader::FindNext(TCaNodeDataItem& Item)
{
    if (!FQuery || !FQuery->Active())
        return false;
    FQuery->Next();
    if (FQuery->Eof())
        return false;
    Fill(Item);
    return true;
}

void TCaNodeSettingsDBReader::Fill(TCaNodeDataItem& Item) const
{
    const auto text = [this](const char* Field) { return FQuery->FieldByName(Field).AsString(); };
    Item.SetNodeIndex(text("ID"));
    Item.SetNodeName(text("Name"));
    Item.SetNodeDescribe(text("Memo"));
    Item.SetNodeFormula(text("Formula"));
    Item.SetPicNo(text("PicNo"));
    Item.SetIsAnchor(IsYes(FQuery->FieldByName("Anchor")));
    Item.SetIsBlended(IsYes(FQuery->FieldByName("Blended")));
    kvld::ReadPictureField(FQuery->FieldByName("Image"), Item.NodePicture());
}

TCaNodeSettingsDBReader& GetNodeSettingsDBReader()
{
    auto& reader = kvld::SteelRulesState().FNodeSettingsReader;
    if (!reader)
        reader = std::make_unique<TCaNodeSettingsDBReader>();
    return *reader;
}
