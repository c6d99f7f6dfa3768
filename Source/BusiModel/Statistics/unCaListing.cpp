/*
 * Implements a bill item that fills its texts from a bill database, numbers itself among items of
 * the same code and owns the quota items that price it. Insertion and a code change through
 * SetProp both lead to AssignSubCode, which searches the owner's list, so the owner has to be set
 * first. LoadFromListingDB lets the base class look up the code and then runs three further
 * queries against the same file. Saving nests the quota items as SI elements inside the item's own
 * SI; on reading, StartElement, CreateChild and EndElement share FSkipped to pass over nested SI
 * elements that are no quota items.
 */
#include "BusiModel/Statistics/unCaListing.h"

#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/kvldBillStandard.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaGuidItem.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Statistics/kvldStatItemDB.h"
#include "BusiModel/Statistics/unCaCompQtyStat.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Statistics/unCaSysBusiItemInfo.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <set>

namespace {

const kvld::TPropInfo kListingProps[] = {
    kvld::Prop<&TCaListing::GetCharactorName, &TCaListing::SetCharactorName>("CharactorName"),
    kvld::Prop<&TCaListing::GetOriginName>("OriginName"),
    kvld::Prop<&TCaListing::GetMeasureRule, &TCaListing::SetMeasureRule>("MeasureRule"),
    kvld::Prop<&TCaListing::GetSubCode, &TCaListing::SetSubCode>("SubCode"),
    kvld::Prop<&TCaListing::GetCalcType, &TCaListing::SetCalcType>("CalcType"),
};

constexpr std::string_view kConcreteCharacter = "混凝土强度等级";

} // namespace

// The width pads but never cuts: 7 gives "007" and 1000 gives "1000". Sixteen characters hold any
// 32-bit number with its sign and terminator.
std::string kvld::SubCodeText(int Number)
{
    char text[16];
    std::snprintf(text, sizeof text, "%03d", Number);
    return text;
}

KVLD_DEFINE_CLASS(TCaListing, TCaStatItem, kvld::NewModelObject<TCaListing>, kListingProps)

TCaListing::TCaListing()
{
    FCharactorList.SetOwner(this);
    FCreator.SetOwner(this);
    // The creator is offered only if the item info names a child class that the factory knows;
    // otherwise FHasCreator stays false and GetCreator answers nullptr.
    if (const TCaBusiItemInfo* info = TCaSysBusiItemInfo::GetInstance().FindByClassName("TCaListing"))
        if (const kvld::TClassInfo* itemClass = TCaBaseItemFactory::GetInstance().FindClass(info->GetChildClsName())) {
            FCreator.SetItemClass(itemClass);
            FHasCreator = true;
        }
}

// Clearing here, while the object is still a complete TCaListing, lets any hook the list calls
// find this class's overrides and members.
TCaListing::~TCaListing() { ClearEntries(); }

std::string TCaListing::GetName() const
{
    const std::string characters = GetCharactorName();
    return characters.empty() ? GetOriginName() : GetOriginName() + "\n" + characters;
}

// Code "010101001" with sub-code "002" gives "010101001002".
std::string TCaListing::GetDispCode() const { return GetCode() + FSubCode.str(); }

void TCaListing::SetConcrete(std::string_view Value)
{
    TCaStatItem::SetConcrete(Value);
    for (int i = 0; i < FCharactorList.GetCount(); ++i)
        if (TCaCharactorItem* character = FCharactorList.GetCharactor(i); character && character->GetName() == kConcreteCharacter) {
            character->SetContent(Value);
            // Only the first characteristic of that name is updated.
            return;
        }
}

int TCaListing::Remove(TObject* Item)
{
    // The check comes before the list is touched, so a wrong object raises and leaves the entries
    // unchanged.
    if (!Accepts(Item))
        kvld::RaiseListItemClassError("TCaListing", "TCaQuota");
    return THookedEntryList::Remove(Item);
}

TObject* TCaListing::Extract(TObject* Item)
{
    if (!Accepts(Item))
        kvld::RaiseListItemClassError("TCaListing", "TCaQuota");
    return THookedEntryList::Extract(Item);
}

TCaQuota* TCaListing::ExtractQuota(TCaQuota* Quota)
{
    // Naming TEntryList explicitly goes past this class's check and the hooked list. The parameter
    // type already ensures a quota item, which also makes the cast back valid.
    return static_cast<TCaQuota*>(kvld::TEntryList<TCaQuota>::Extract(Quota));
}

void TCaListing::SetCreator(TCaItemCreator*) { throw kvld::Exception("不支持设置Creator"); }

void TCaListing::BeforeInsert(TObject* Sender, int Index)
{
    // Without an owner AssignSubCode would find neither siblings nor a project and would silently
    // leave the item unnumbered.
    if (!GetOwner())
        throw kvld::Exception("TCaListing插入前未设置FOwner!");
    TCaStatItem::BeforeInsert(Sender, Index);
    AssignSubCode();
}

void TCaListing::BeforeRemove(TObject* Sender)
{
    TCaStatItem::BeforeRemove(Sender);
    // The quota items stay in the list; they are only told, because they leave the project
    // together with this item.
    for (int i = 0; i < GetCount(); ++i)
        EntryAt(i)->BeforeRemove(this);
}

void TCaListing::AssignSubCode()
{
    auto* project = AsIntf<ICaProject>(GetRoot());
    const std::string code = GetCode();
    auto* siblings = dynamic_cast<IList*>(GetOwner());
    // In each of these cases the present sub-code stays as it is, for instance while the project
    // is in a state other than posIdle.
    if (!project || project->GetOperState() != posIdle || code.empty() || !siblings)
        return;
    std::set<int> used;
    for (int i = 0; i < siblings->GetCount(); ++i) {
        auto* other = dynamic_cast<TCaListing*>(siblings->GetItem(i));
        std::int32_t number = 0;
        // The item itself is left out, so its present number does not block it: an item alone with
        // its code gets "001". The code comparison is case-sensitive.
        if (other && other != this && other->GetCode() == code && kvld::TryStrToInt(other->GetSubCode(), number))
            used.insert(number);
    }
    // Takes the lowest gap, not the highest number plus one: siblings with "001", "003" and "x"
    // give the set {1, 3}, so the item becomes "002".
    int next = 1;
    while (used.contains(next))
        ++next;
    FSubCode = kvld::SubCodeText(next);
}

int TCaListing::ReadProp(std::string_view Name, kvld::TVariant& Value)
{
    if (kvld::SameText(Name, "DispCode"))
        return TCaStatItem::ReadProp("Code", Value);
    // GetName would add the characteristic names after a line feed, so the property answers the
    // stored name instead.
    if (kvld::SameText(Name, "Name")) {
        Value = kvld::TVariant(GetOriginName());
        return 0;
    }
    return TCaStatItem::ReadProp(Name, Value);
}

int TCaListing::SetProp(std::string_view Name, const kvld::TVariant& Value)
{
    if (!kvld::SameText(Name, "DispCode") && !kvld::SameText(Name, "Code"))
        return TCaStatItem::SetProp(Name, Value);
    const std::string code = Value.AsString();
    // Writing the same code again neither renumbers the item nor marks it modified. The value is
    // taken whole as the code; no sub-code is split off, which matches what ReadProp answers for
    // "DispCode".
    if (code != GetCode()) {
        SetCode(code);
        // Must follow SetCode, because the siblings are compared with the item's current code.
        AssignSubCode();
        MarkModified();
    }
    return 0;
}

TCaQuota* TCaListing::FindQuotaByCode(std::string_view Code) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (kvld::SameText(EntryAt(i)->GetCode(), Code))
            return EntryAt(i);
    return nullptr;
}

TCaQuota* TCaListing::AddQuotaByCode(std::string_view Code)
{
    auto* project = AsIntf<ICaProject>(GetRoot());
    if (!project)
        return nullptr;
    const std::optional<std::filesystem::path> file = kvld::QuotaDatabaseFile(project->GetDELibName());
    // With the error code passed in, a path that cannot be examined counts as no file instead of
    // throwing.
    std::error_code error;
    if (!file || !std::filesystem::is_regular_file(*file, error))
        return nullptr;
    // The unique pointer frees the quota item if loading throws; once it has been added, release
    // leaves it to the list.
    auto quota = kvld::MakeObject<TCaQuota>();
    quota->LoadFromQuotaTable(file->string(), "Quato", GetSpec(), Code);
    quota->SetOwner(this);
    Add(quota.get());
    return quota.release();
}

void TCaListing::ApplyCharacterValues(TStrings& Values)
{
    for (int i = 0; i < FCharactorList.GetCount(); ++i) {
        TCaCharactorItem* character = FCharactorList.GetCharactor(i);
        // A characteristic without an entry keeps its content, while an entry with an empty value
        // clears it.
        if (!character || Values.IndexOfName(character->GetName()) < 0)
            continue;
        const std::string value = Values.GetValue(character->GetName());
        // "C30,C35" gives "C30". Without a comma find returns npos and the whole value is taken.
        // The view points into the local string, which outlives the call.
        character->SetContent(std::string_view(value).substr(0, value.find(',')));
    }
}

bool TCaListing::HasNoBackedStats()
{
    for (int i = 0; i < GetStatCount(); ++i) {
        TCaCompQtyStat* stat = GetStatObject(i);
        if (!stat)
            continue;
        const TCaFartherCompSummary* summary = stat->GetFarSummary();
        // One such statistic decides the result: no secondary summary, or one with at least one
        // component summary, gives false. An item without statistics, or whose summaries all count
        // 0, gives true.
        if (!summary || summary->CountCompSummaries() > 0)
            return false;
    }
    return true;
}

bool TCaListing::LoadFromListingDB(std::string_view DBFile, std::string_view Code, std::string_view LibName)
{
    // The base lookup has to run first: it settles the data source tested below, and the three
    // loaders query by GetCode() rather than by the Code argument.
    const bool found = TCaStatItem::LoadFromListingDB(DBFile, Code, LibName);
    // The data source chooses the branch, not the lookup result; a source other than these two
    // gets neither the default texts nor the extra queries.
    if (GetDataSrc() == dsNone) {
        SetName("补充清单");
        SetUnits("m");
    } else if (GetDataSrc() == dsSysDB) {
        LoadWorkContentsFromDB(DBFile);
        LoadCharactersFromDB(DBFile);
        LoadMeasureRuleFromDB(DBFile);
    }
    return found;
}

void TCaListing::LoadWorkContentsFromDB(std::string_view DBFile)
{
    // ListWork links a bill code to its work contents, so one code can return several rows.
    std::unique_ptr<kvld::TDataSet> rows =
        kvld::QueryByCode(DBFile,
                          R"(select "WorkContent"."Name" from "ListWork", "WorkContent")"
                          R"( where "ListWork"."No" = ? and "ListWork"."Code" = "WorkContent"."Code")",
                          GetCode());
    if (!rows || rows->RecordCount() == 0)
        return;
    try {
        // The old contents are dropped only once rows are known to exist, so a failed or empty
        // query loses nothing.
        FWorkContent.Clear();
        for (rows->First(); !rows->Eof(); rows->Next())
            if (const kvld::TVariant& name = rows->FieldByName("Name"); !name.IsNull())
                FWorkContent.Add(name.AsString());
    } catch (const std::exception&) {
        // A database without these columns leaves what was read so far.
    }
}

void TCaListing::LoadCharactersFromDB(std::string_view DBFile)
{
    // The result has one row per content choice, with the characteristic's name repeated in each.
    // The left join keeps a characteristic that has no choices, with a null CharContent.
    std::unique_ptr<kvld::TDataSet> rows = kvld::QueryByCode(DBFile,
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
            const std::string name = kvld::FieldText(*rows, "Name");
            // A new characteristic starts when the name differs from the previous row's. Rows (A,
            // x), (A, y), (B, null) give A with the choices x and y, and B with none. Testing
            // current as well makes the first row start one even if its name is empty.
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

void TCaListing::LoadMeasureRuleFromDB(std::string_view DBFile)
{
    std::unique_ptr<kvld::TDataSet> rows =
        kvld::QueryByCode(DBFile,
                          R"(select "MeasureRule"."Name" from "ListMeasureRule", "MeasureRule")"
                          R"( where "ListMeasureRule"."ListNo" = ? and "MeasureRule"."Code" = "ListMeasureRule"."MeasureRuleCode")",
                          GetCode());
    // With two or more rows there is no telling which rule applies, so the present one stays.
    if (!rows || rows->RecordCount() != 1)
        return;
    try {
        FMeasureRule = kvld::FieldText(*rows, "Name");
    } catch (const std::exception&) {
        // The rule stays as it was.
    }
}

std::string TCaListing::GetSZ06CodePrefix() const
{
    // The search covers code and sub-code together and is case-sensitive, so "CS" does not count
    // as "cs".
    return GetDispCode().find("cs") == std::string::npos ? "cs" : "";
}

std::string TCaListing::GetQDYear()
{
    auto* project = AsIntf<ICaProject>(GetRoot());
    return project ? project->GetQDYear() : std::string(kvld::kDefaultBillStandardVersion);
}

void TCaListing::CollectItems(std::vector<TCaStatItem*>& List)
{
    // The item comes before its quota items, so a parent precedes its children in the collected
    // list.
    List.push_back(this);
    for (int i = 0; i < GetCount(); ++i)
        EntryAt(i)->CollectItems(List);
}

// Shared by AssignWithoutQuotas and AssignBasic. The sub-code is not copied, since it is a number
// among the source's siblings and may already be taken among the target's.
void TCaListing::CopyTextsFrom(TCaListing& Source)
{
    FMeasureRule = Source.FMeasureRule.view();
    FWorkContent.Assign(Source.FWorkContent);
    FCharactorList.Assign(&Source.FCharactorList);
}

void TCaListing::Assign(TObject* Source)
{
    AssignWithoutQuotas(Source);
    auto* source = dynamic_cast<TCaListing*>(Source);
    // A source of another class gets only the base class's copy. Self-assignment stops here,
    // before the entries would be copied from the very list being filled.
    if (!source || source == this)
        return;
    CopyEntriesFrom(*source, this, [] { return kvld::NewObject<TCaQuota>(); });
}

// The target keeps the quota items it already has.
void TCaListing::AssignWithoutQuotas(TObject* Source)
{
    TCaStatItem::Assign(Source);
    if (auto* source = dynamic_cast<TCaListing*>(Source); source && source != this)
        CopyTextsFrom(*source);
}

void TCaListing::AssignBasic(TObject* Source)
{
    TCaStatItem::AssignBasic(Source);
    if (auto* source = dynamic_cast<TCaListing*>(Source); source && source != this)
        CopyTextsFrom(*source);
}

// The sub-code is not among the fields compared here. The quota items must match in order, as they
// are compared pair by pair.
bool TCaListing::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaListing*>(Other);
    return other && TCaStatItem::Equals(Other) && FMeasureRule.view() == other->FMeasureRule.view() &&
           FWorkContent.GetText() == other->FWorkContent.GetText() &&
           FCharactorList.Equals(&other->FCharactorList) && kvld::EntriesEqual(*this, *other);
}

int TCaListing::SaveToStream(kvld::TStream* Stream)
{
    // The head leaves the start tag open: attributes are appended up to the ">" below, and child
    // elements may only be written after it.
    std::string text = ElementHead();
    AppendAttr(text, "SUB", FSubCode.view());
    AppendAttr(text, "MR", FMeasureRule.view());
    AppendAttr(text, "WC", FWorkContent.GetCommaText());
    AppendShared(text);
    AppendAttr(text, "CT", FCalcType.view());
    WriteText(Stream, text + ">");
    WriteExprAndQtySet(Stream);
    WriteChild(Stream, &FCharactorList, "CHARACTORLIST");
    WriteChild(Stream, &GetInputParamConds(), "IPCL");
    // Quota items use the same element name as the bill item itself, so reading has to tell the
    // two apart by nesting and by the CN attribute.
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, EntryAt(i), "SI");
    WriteText(Stream, "</SI>");
    return 0;
}

void TCaListing::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaStatItem::ReadAttributes(Attributes);
    // The saved number is restored as it stands, not assigned anew; a missing attribute leaves it
    // empty.
    FSubCode = Attributes.GetValueOr("SUB", "");
    FMeasureRule = Attributes.GetValueOr("MR", "");
    FWorkContent.SetCommaText(Attributes.GetValueOr("WC", ""));
    // A missing attribute gives the same value the field starts with.
    FCalcType = Attributes.GetValueOr("CT", "合价");
}

int TCaListing::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    // Asked before the base class, so that nothing inside a skipped SI reaches CreateChild and is
    // taken for a child of this item.
    if (FSkipped.Start(Name, "SI"))
        return saxContinue;
    return TCaStatItem::StartElement(Name, Attributes, Child);
}

int TCaListing::EndElement(std::string_view Name, int& Action)
{
    // The end tag of a skipped SI has the same name as this item's own, so it must be consumed
    // here before the base class sees it.
    if (FSkipped.End(Name, "SI"))
        return saxContinue;
    const int result = TCaStatItem::EndElement(Name, Action);
    // saxActionPop marks the end of this item's own element; only then is it certain that no
    // CHARACTORLIST filled the list.
    if (Action == saxActionPop && FCharactorList.GetCount() == 0)
        if (auto* project = AsIntf<ICaProject>(GetRoot()))
            if (const std::optional<std::filesystem::path> file = kvld::BillDatabaseFile(project->GetQDLibName()))
                if (std::error_code error; std::filesystem::is_regular_file(*file, error))
                    LoadCharactersFromDB(file->string());
    return result;
}

void TCaListing::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child)
{
    if (kvld::SameText(Name, "SI")) {
        // The unique pointer destroys an object that turns out to be no quota item when the method
        // returns. A null result takes the same path, as the cast then gives nullptr too.
        std::unique_ptr<TObject> made(TCaBaseItemFactory::GetInstance().CreateItem(Attributes.GetValueOr("CN", "")));
        auto* quota = dynamic_cast<TCaQuota*>(made.get());
        if (!quota) {
            FSkipped.Begin(); // only quota items price a bill item
            return;
        }
        // The owner is set before the attributes are read, so the quota item can already reach the
        // project through it.
        quota->SetOwner(this);
        TObject* none = nullptr;
        // The start tag has already been consumed by this item, so the quota item is handed its
        // attributes through a call with an empty name.
        quota->StartElement({}, Attributes, none);
        // Ownership passes to the list here; quota stays valid as a plain pointer for the child
        // elements that follow.
        Add(made.release());
        Child = quota;
        return;
    }
    if (!kvld::SameText(Name, "CHARACTORLIST")) {
        TCaStatItem::CreateChild(Name, Attributes, Code, Child);
        return;
    }
    TObject* none = nullptr;
    // The list is a member, so no object is made and Child carries no ownership.
    FCharactorList.StartElement({}, Attributes, none);
    Child = &FCharactorList;
}
