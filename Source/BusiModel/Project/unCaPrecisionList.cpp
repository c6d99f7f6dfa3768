#include "BusiModel/Project/unCaPrecisionList.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Project/unCaPrecisionItem.h"
#include "BusiModel/Steel/unCaCompSteelIntf.h"
#include "Library/Files/kvldFileFunc.h"
#include "Library/Rules/unCondSet.h"
#include "Library/Text/kvldTextFunc.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldFastCast.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

KVLD_DEFINE_CLASS(TCaPrecisionList, TCaPersistentBaseItem, kvld::NewModelObject<TCaPrecisionList>, {})

namespace {

constexpr std::string_view kCompParam = "TCaCompParam";
constexpr std::string_view kCompSteelParam = "TCaCompSteelParam";
constexpr const char* kReadError = "读取精度文件出错！";
constexpr const char* kSaveError = "保存精度文件出错！";

// The ID whose text GetID writes, Text exactly: decimal digits without a
// leading zero, within 32 bits.
bool IDOfText(std::string_view Text, std::uint32_t& ID)
{
    if (Text.empty() || (Text.size() > 1 && Text.front() == '0'))
        return false;
    const auto [end, error] = std::from_chars(Text.data(), Text.data() + Text.size(), ID);
    return error == std::errc() && end == Text.data() + Text.size();
}

} // namespace

bool TCaPrecisionHashTable::Find(const std::string& Key, int& Digits) const
{
    const auto it = FDigits.find(Key);
    if (it == FDigits.end())
        return false;
    Digits = it->second;
    return true;
}

TCaPrecisionList::TCaPrecisionList() = default;

TCaPrecisionList::~TCaPrecisionList()
{
    // Items leave while the list is whole: they unregister their ID paths.
    while (!FItems.empty())
        FItems.pop_back();
}

TCaPrecisionItem* TCaPrecisionList::GetItem(int Index) const
{
    return Index >= 0 && Index < GetCount() ? FItems[static_cast<std::size_t>(Index)].get() : nullptr;
}

void TCaPrecisionList::Clear()
{
    while (!FItems.empty())
        FItems.pop_back();
    ClearCache();
}

TCaPrecisionItem* TCaPrecisionList::AppendItem()
{
    auto item = kvld::MakeObject<TCaPrecisionItem>();
    item->SetOwner(this);
    return FItems.emplace_back(std::move(item)).get();
}

TCaPrecisionItem* TCaPrecisionList::AppendReadItem()
{
    auto item = kvld::MakeObject<TCaPrecisionItem>();
    item->TakeOwnerAsRead(this);
    return FItems.emplace_back(std::move(item)).get();
}

void TCaPrecisionList::TakeItems(TCaPrecisionList& Source)
{
    Clear();
    for (auto& item : Source.FItems) {
        item->SetOwner(this);
        FItems.push_back(std::move(item));
    }
    Source.FItems.clear();
}

int TCaPrecisionList::LoadFromFile(const std::filesystem::path& Path)
{
    // The file is read into a list of its own: a file that fails half way must
    // not cost the project the rules it has.
    try {
        kvld::TXmlDocument document;
        if (!document.LoadFromFile(kvld::PathWithSeparators(Path)))
            throw kvld::EReadError(kReadError);
        auto fresh = kvld::MakeObject<TCaPrecisionList>();
        kvld::TXmlNode root = document.Root();
        fresh->ReadFromXmlNode(&root);
        TakeItems(*fresh);
        return 0;
    } catch (const std::exception&) {
        kvld::ShowInformation(kReadError);
        return -1;
    }
}

int TCaPrecisionList::SaveToFile(const std::filesystem::path& Path)
{
    try {
        kvld::TXmlDocument document("GB2312");
        kvld::TXmlNode root = document.CreateRoot("TLSTRULE");
        WriteToXmlNode(&root);
        document.SaveToFile(kvld::PathWithSeparators(Path));
        return 0;
    } catch (const std::exception&) {
        kvld::ShowInformation(kSaveError);
        return -1;
    }
}

std::string TCaPrecisionList::GetParamKind(TObject* Object)
{
    if (!Object)
        return {};
    const kvld::TClassInfo& info = Object->ClassInfo();
    const std::string_view name = info.FName;
    std::string kind;
    if ((info.FParent && info.FParent->FName == kCompParam) || name == "TCaParameterizeShapeParam"
        || name == "TCaAtlasParamList")
        kind = kCompParam;
    else
        kind = name;
    if (kvld::SameText(kind, "TCaSteelSummary") || kvld::FastCast<ICaCompSteelItem>(Object))
        kind = kCompSteelParam;
    return kind;
}

int TCaPrecisionList::GetDigits(TObject* Object, std::string_view Code, std::string_view Unit)
{
    if (!Object)
        return 0;
    const std::string kind = GetParamKind(Object);
    if (kind != kCompParam && kind != kCompSteelParam)
        return -2;
    // The code belongs to the question: items of different codes answer
    // differently for the same kind and unit. Codes compare trimmed and without
    // regard to case, so the key holds them in that form.
    const std::string_view code = TrimText(Code);
    std::string key = kind;
    key += '\x1F';
    key += Unit;
    key += '\x1F';
    key += kvld::UpperCase(code);
    int digits = 0;
    if (FCache.Find(key, digits))
        return digits;
    const auto found = std::find_if(FItems.begin(), FItems.end(),
                                    [&](const auto& Item) { return kvld::SameText(TrimText(Item->GetCode()), code); });
    if (found == FItems.end())
        return 0;
    TCondSet conditions("PreCond", "精度条件");
    conditions.AddCond("ClassName", kind);
    conditions.AddCond("UnitName", Unit);
    std::string text;
    digits = (*found)->EvaluateRule(conditions, text) ? kvld::StrToInt(text) : -2;
    FCache.Add(key, digits);
    return digits;
}

void TCaPrecisionList::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaPrecisionList*>(Source);
    if (!source || source == this)
        return;
    Clear();
    for (const auto& item : source->FItems)
        AppendItem()->Assign(item.get());
}

bool TCaPrecisionList::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaPrecisionList*>(Other);
    if (!other || std::string_view(ClassName()) != other->ClassName() || GetCount() != other->GetCount())
        return false;
    for (int i = 0; i < GetCount(); ++i)
        if (!GetItem(i)->Equals(other->GetItem(i)))
            return false;
    return true;
}

TObject* TCaPrecisionList::FindByIDPath(std::string_view Path)
{
    if (Path == GetID())
        return this;
    std::string_view rest;
    if (!kvld::StripIDPathHead(Path, GetID(), rest))
        return nullptr;
    // Rules read from a file are not registered, so that every question for
    // one comes here: the rule is found by the ID its path ends in, which
    // costs no text per rule. Rules hold nothing, so only a path of one
    // level below the list can name one.
    std::uint32_t id = 0;
    if (!IDOfText(rest, id))
        return nullptr;
    for (const auto& item : FItems)
        if (item->GetIDValue() == id)
            return item->FindByIDPath(rest);
    return nullptr;
}

int TCaPrecisionList::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = ClassName();
    WriteText(Stream, "<" + name + ">");
    for (const auto& item : FItems)
        WriteChild(Stream, item.get(), "RULE");
    WriteText(Stream, "</" + name + ">");
    return 0;
}

int TCaPrecisionList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (Name != "RULE" && !kvld::SameText(Name, "RULE"))
        return saxContinue;
    TCaPrecisionItem* item = AppendReadItem();
    TObject* none = nullptr;
    item->StartElement({}, Attributes, none);
    Child = item;
    // A list read from a file has answered nothing yet: clearing an empty
    // cache would only wipe its buckets once per rule.
    if (FCache.Count() > 0)
        ClearCache();
    return saxContinue;
}

int TCaPrecisionList::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, ClassName()))
        Action = saxActionPop;
    return saxContinue;
}

int TCaPrecisionList::ReadFromXmlNode(kvld::TXmlNode* Element)
{
    if (!Element || Element->IsNull())
        return 0;
    for (kvld::TXmlNode child : Element->Children())
        AppendItem()->ReadFromXmlNode(&child);
    ClearCache();
    return 0;
}

int TCaPrecisionList::WriteToXmlNode(kvld::TXmlNode* Element)
{
    if (!Element || Element->IsNull())
        return 0;
    for (const auto& item : FItems) {
        kvld::TXmlNode rule = Element->AddChild("RULE");
        item->WriteToXmlNode(&rule);
    }
    return 0;
}
