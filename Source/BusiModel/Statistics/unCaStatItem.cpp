#include "BusiModel/Statistics/unCaStatItem.h"

#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Database/unBaseDBFactory.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <exception>
#include <memory>

KVLD_DEFINE_CLASS(TCaStatItem, TCaBaseItemNotify, kvld::NewModelObject<TCaStatItem>, {})
KVLD_DEFINE_CLASS(TCaListing, TCaStatItem, kvld::NewModelObject<TCaListing>, {})
KVLD_DEFINE_CLASS(TCaQuota, TCaStatItem, kvld::NewModelObject<TCaQuota>, {})

void kvld::RegisterStatItemClasses()
{
    TCaBaseItemFactory::GetInstance().RegisterClass(TCaListing::StaticClassInfo());
    TCaBaseItemFactory::GetInstance().RegisterClass(TCaQuota::StaticClassInfo());
}

namespace {

// The rows of a query with the code bound as its one parameter; nullptr when the
// database cannot be opened or queried (the database layer has shown why).
std::unique_ptr<kvld::TDataSet> QueryByCode(std::string_view DBFile, std::string_view SQL, std::string_view Code)
{
    TBaseDB* db = TUniDACFactory::GetInstance().GetDB(DBFile);
    return db ? db->Query(SQL, {kvld::TVariant(std::string(Code))}) : nullptr;
}

std::string FieldText(const kvld::TDataSet& Rows, std::string_view Name)
{
    const kvld::TVariant& value = Rows.FieldByName(Name);
    return value.IsNull() ? std::string() : value.AsString();
}

} // namespace

// ---- TCaStatItem --------------------------------------------------------------------------

TCaStatItem::TCaStatItem()
{
    FCalcExpr.SetOwner(this);
    FQtySet.SetOwner(this);
    FInputParamConds.SetOwner(this);
}

bool TCaStatItem::MatchesInputParamConds(std::string_view Code, TCaInputParamCondList* Conds)
{
    return Conds && kvld::SameText(GetCode(), Code) && FInputParamConds.Equals(Conds);
}

bool TCaStatItem::HasInputParamCond(std::string_view Code, TCaInputParamCond* Cond) const
{
    return kvld::SameText(GetCode(), Code) && FInputParamConds.Contains(Cond);
}

void TCaStatItem::SetOwner(TObject* Owner)
{
    TCaBaseItemNotify::SetOwner(Owner);
    FQtySet.SetDataSource(GetRoot());
}

bool TCaStatItem::LoadFromListingDB(std::string_view DBFile, std::string_view Code)
{
    std::unique_ptr<kvld::TDataSet> rows = QueryByCode(DBFile, R"(select * from "Listing" where "No" = ?)", Code);
    if (!rows)
        return false;
    if (rows->RecordCount() == 0) {
        SetCode(Code);
        FDataSrc = dsNone;
        return false;
    }
    if (rows->RecordCount() > 1)
        return false;
    FDataSrc = dsSysDB;
    try {
        SetCode(FieldText(*rows, "No"));
        SetName(FieldText(*rows, "Name"));
        SetUnits(FieldText(*rows, "Unit"));
    } catch (const std::exception&) {
        return false; // a database without these columns leaves the rest unread
    }
    return true;
}

void TCaStatItem::Assign(TObject* Source)
{
    TCaBaseItemNotify::Assign(Source);
    auto* source = dynamic_cast<TCaStatItem*>(Source);
    if (!source || source == this)
        return;
    FUnits = source->FUnits.view();
    FDataSrc = source->FDataSrc;
    FCalcExpr.Assign(&source->FCalcExpr);
}

bool TCaStatItem::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaStatItem*>(Other);
    return other && TCaBaseItemNotify::Equals(Other) && FUnits.view() == other->FUnits.view() &&
           FDataSrc == other->FDataSrc && FCalcExpr.GetExpr() == other->FCalcExpr.GetExpr();
}

std::string TCaStatItem::ElementHead()
{
    std::string text = "<SI";
    AppendAttr(text, "CN", ClassName());
    AppendAttr(text, "UN", FUnits.view());
    AppendAttr(text, "UNCF", "1");
    return text;
}

void TCaStatItem::AppendShared(std::string& Text)
{
    AppendAttr(Text, "ID", GetID());
    AppendAttr(Text, "CD", GetCode());
    AppendAttr(Text, "NM", GetName());
    AppendAttr(Text, "SP", "");
    AppendAttr(Text, "CR", "");
    AppendAttr(Text, "DS", std::to_string(static_cast<int>(FDataSrc)));
    AppendAttr(Text, "JZITEM", "");
    AppendAttr(Text, "NT", "");
    AppendAttr(Text, "RM", "");
    AppendAttr(Text, "PS", "T");
    AppendAttr(Text, "HC", "T");
    AppendAttr(Text, "CST", "0");
}

void TCaStatItem::WriteExprAndQtySet(kvld::TStream* Stream)
{
    WriteChild(Stream, &FCalcExpr, "EXPR");
    WriteChild(Stream, &FQtySet, "QTSET");
}

void TCaStatItem::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    SetIDValue(static_cast<std::uint32_t>(kvld::StrToInt(Attributes.GetValueFromName("ID"))));
    RegisterIDPath();
    SetCode(Attributes.GetValueFromName("CD"));
    SetName(Attributes.GetValueFromName("NM"));
    std::string value;
    if (Attributes.TryGetValue("UN", value))
        FUnits = value;
    const int source = Attributes.TryGetValue("DS", value) ? kvld::StrToIntDef(value, 0) : 0;
    FDataSrc = source == dsSysDB ? dsSysDB : dsNone;
}

void TCaStatItem::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child)
{
    TCaPersistentBaseItem* part = nullptr;
    if (kvld::SameText(Name, "EXPR")) {
        if (!Attributes.Has("EX"))
            return; // "<EXPR/>": an item without its typed quantity
        part = &FCalcExpr;
    }
    else if (kvld::SameText(Name, "QTSET"))
        part = &FQtySet;
    else if (kvld::SameText(Name, "IPCL"))
        part = &FInputParamConds;
    if (!part)
        return;
    TObject* none = nullptr;
    part->StartElement({}, Attributes, none);
    Child = part;
}

// ---- TCaListing ---------------------------------------------------------------------------

TCaListing::TCaListing() { FCharactorList.SetOwner(this); }

TCaListing::~TCaListing() { ClearEntries(); }

bool TCaListing::LoadFromListingDB(std::string_view DBFile, std::string_view Code)
{
    const bool found = TCaStatItem::LoadFromListingDB(DBFile, Code);
    if (GetDataSrc() == dsNone) {
        SetName("补充清单");
        SetUnits("m");
    } else {
        LoadCharactersFromDB(DBFile);
    }
    return found;
}

void TCaListing::LoadCharactersFromDB(std::string_view DBFile)
{
    std::unique_ptr<kvld::TDataSet> rows = QueryByCode(DBFile,
                                                       R"(select * from "Character" c)"
                                                       R"( left join "CharacterContent" cc on cc."Code" = c."Code")"
                                                       R"( left join "ListCharacter" lc on lc."Code" = c."Code")"
                                                       R"( where lc."No" = ? and lc."Code" = c."Code")",
                                                       GetCode());
    if (!rows || rows->RecordCount() == 0)
        return;
    try {
        FCharactorList.Clear();
        TCaCharactorItem* current = nullptr;
        std::string previous;
        for (rows->First(); !rows->Eof(); rows->Next()) {
            const std::string name = FieldText(*rows, "Name");
            if (!current || name != previous) {
                current = FCharactorList.AddCharactor(name);
                previous = name;
            }
            const kvld::TVariant& content = rows->FieldByName("CharContent");
            if (current && !content.IsNull())
                current->GetContentList()->Add(content.AsString());
        }
    } catch (const std::exception&) {
        // A database without these columns leaves what was read so far.
    }
}

void TCaListing::Assign(TObject* Source)
{
    TCaStatItem::Assign(Source);
    auto* source = dynamic_cast<TCaListing*>(Source);
    if (!source || source == this)
        return;
    FCharactorList.Assign(&source->FCharactorList);
    CopyEntriesFrom(*source, this, [] { return kvld::NewObject<TCaQuota>(); });
}

bool TCaListing::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaListing*>(Other);
    return other && TCaStatItem::Equals(Other) && FCharactorList.Equals(&other->FCharactorList) &&
           kvld::EntriesEqual(*this, *other);
}

int TCaListing::SaveToStream(kvld::TStream* Stream)
{
    std::string text = ElementHead();
    AppendAttr(text, "SUB", FSubCode.view());
    AppendAttr(text, "MR", "");
    AppendAttr(text, "WC", "");
    AppendShared(text);
    AppendAttr(text, "CT", "合价");
    WriteText(Stream, text + ">");
    WriteExprAndQtySet(Stream);
    WriteChild(Stream, &FCharactorList, "CHARACTORLIST");
    WriteChild(Stream, &GetInputParamConds(), "IPCL");
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, EntryAt(i), "SI");
    WriteText(Stream, "</SI>");
    return 0;
}

void TCaListing::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaStatItem::ReadAttributes(Attributes);
    FSubCode = Attributes.GetValueOr("SUB", "");
}

int TCaListing::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (FSkipped.Start(Name, "SI"))
        return saxContinue;
    return TCaStatItem::StartElement(Name, Attributes, Child);
}

int TCaListing::EndElement(std::string_view Name, int& Action)
{
    if (FSkipped.End(Name, "SI"))
        return saxContinue;
    return TCaStatItem::EndElement(Name, Action);
}

void TCaListing::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child)
{
    if (kvld::SameText(Name, "SI")) {
        std::unique_ptr<TObject> made(TCaBaseItemFactory::GetInstance().CreateItem(Attributes.GetValueOr("CN", "")));
        auto* quota = dynamic_cast<TCaQuota*>(made.get());
        if (!quota) {
            FSkipped.Begin(); // only quota items price a bill item
            return;
        }
        quota->SetOwner(this);
        TObject* none = nullptr;
        quota->StartElement({}, Attributes, none);
        Add(made.release());
        Child = quota;
        return;
    }
    if (!kvld::SameText(Name, "CHARACTORLIST")) {
        TCaStatItem::CreateChild(Name, Attributes, Code, Child);
        return;
    }
    TObject* none = nullptr;
    FCharactorList.StartElement({}, Attributes, none);
    Child = &FCharactorList;
}

// ---- TCaQuota -----------------------------------------------------------------------------

int TCaQuota::SaveToStream(kvld::TStream* Stream)
{
    std::string text = ElementHead();
    AppendShared(text);
    AppendAttr(text, "CSIP", "");
    AppendAttr(text, "LN", "");
    AppendAttr(text, "CT", "合价");
    WriteText(Stream, text + ">");
    WriteExprAndQtySet(Stream);
    WriteText(Stream, "</SI>");
    return 0;
}
