#include "BusiModel/Steel/unCaSteelHoopFormulaList.h"

#include "BusiModel/Steel/kvldSteelRulesState.h"
#include "BusiModel/Steel/unCaSteelRuleSettingsIntf.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

#include <algorithm>
#include <memory>
#include <limits>
#include <utility>
#include <vector>

namespace {

using F = THoopFormulaField;
using TList = TCaSteelHoopFormulaList;

const kvld::TPropInfo kHoopFormulaListProps[] = {
    kvld::Prop<&TList::GetSingleSteelLength, &TList::SetSingleSteelLength>("SingleSteelLength"),
    kvld::Prop<&TList::GetDoubleSteelLength, &TList::SetDoubleSteelLength>("DoubleSteelLength"),
};

constexpr const char* kRowElement = "SteelHoopFormula";

// The attributes in the order a row is written; the required ones are read as
// they are, each optional default falls back to the text it defaults.
struct TAttr {
    const char* FName;
    F FField;
    bool FRequired;
    F FFallback;
};
constexpr TAttr kAttrs[] = {
    {"FG", F::FormulaGroup, true, F::FormulaGroup},
    {"CD", F::Count, true, F::Count}, // the base item's code
    {"LS", F::Limbs, true, F::Limbs},
    {"TN", F::TypeNum, true, F::TypeNum},
    {"LSN", F::LineSteelNum, true, F::LineSteelNum},
    {"DEFLSN", F::DefLineSteelNum, false, F::LineSteelNum},
    {"BF", F::BSideFormula, true, F::BSideFormula},
    {"DEFBF", F::DefBSideFormula, false, F::BSideFormula},
    {"HF", F::HSideFormula, true, F::HSideFormula},
    {"DEFHF", F::DefHSideFormula, false, F::HSideFormula},
    {"CF", F::CircumferenceFormula, true, F::CircumferenceFormula},
    {"DEFCF", F::DefCircumferenceFormula, false, F::CircumferenceFormula},
};

std::string RequiredAttr(const kvld::TXmlNode& Node, const char* Name)
{
    if (!Node.HasAttribute(Name))
        throw kvld::EReadError(std::string("箍筋公式缺少属性") + Name);
    return kvld::SettingAttr(Node, Name);
}

// A row read from its element; the texts are set before the row has an owner,
// so reading reports no change.
std::unique_ptr<TCaSteelHoopFormula> ReadRow(const kvld::TXmlNode& Node)
{
    auto row = kvld::MakeObject<TCaSteelHoopFormula>();
    for (const TAttr& attr : kAttrs) {
        if (attr.FField == F::Count)
            row->SetCode(RequiredAttr(Node, attr.FName));
        else if (attr.FRequired)
            row->SetField(attr.FField, RequiredAttr(Node, attr.FName));
        else
            row->SetField(attr.FField, Node.HasAttribute(attr.FName) ? kvld::SettingAttr(Node, attr.FName)
                                                                     : row->GetField(attr.FFallback));
    }
    return row;
}

// The row's "/M*K" part (M spaces of the row's side, K held by the hoop)
// spread over Spaces spaces; the text as it is when it has no such part.
std::string OnMoreSpaces(const std::string& Formula, bool FourLegs, std::int32_t RowSpaces, std::int32_t Spaces)
{
    const std::string divisor = "/" + std::to_string(RowSpaces) + "*";
    const std::size_t at = Formula.find(divisor);
    if (at == std::string::npos)
        return Formula;
    const std::size_t from = at + divisor.size();
    std::size_t to = from;
    while (to < Formula.size() && Formula[to] >= '0' && Formula[to] <= '9')
        ++to;
    std::int32_t held = 0;
    if (to == from || !kvld::TryStrToInt(std::string_view(Formula).substr(from, to - from), held))
        return Formula;
    if (FourLegs) {
        // Corner to inner leg: round(spaces / 3), as the rows of four legs have it.
        const std::int32_t rowEnd = (RowSpaces + 1) / 3;
        const std::int32_t ends = rowEnd > 0 && (RowSpaces - held) % rowEnd == 0 ? (RowSpaces - held) / rowEnd : 0;
        if (ends == 1 || ends == 2)
            held = Spaces - ends * ((Spaces + 1) / 3);
    }
    return Formula.substr(0, at) + "/" + std::to_string(Spaces) + "*" + std::to_string(held) + Formula.substr(to);
}

// The form in which two spellings of one file compare equal.
std::string KeptPathText(const std::filesystem::path& File) { return File.lexically_normal().string(); }

} // namespace

KVLD_DEFINE_CLASS(TCaSteelHoopFormulaList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaSteelHoopFormulaList>,
                  kHoopFormulaListProps)

int TCaSteelHoopFormulaList::Add(TObject* Item)
{
    if (!dynamic_cast<TCaSteelHoopFormula*>(Item))
        return -1;
    return TCaDefaultBaseItemList::Add(Item);
}

void TCaSteelHoopFormulaList::Insert(int Index, TObject* Item)
{
    if (dynamic_cast<TCaSteelHoopFormula*>(Item))
        TCaDefaultBaseItemList::Insert(Index, Item);
}

void TCaSteelHoopFormulaList::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaSteelHoopFormulaList*>(Source);
    if (!other || other == this)
        return;
    TCaBaseItem::Assign(other);
    FSingleSteelLength = other->FSingleSteelLength;
    FDoubleSteelLength = other->FDoubleSteelLength;
    Clear();
    for (int i = 0; i < other->GetCount(); ++i)
        if (TCaSteelHoopFormula* source = other->GetRow(i)) {
            auto row = kvld::MakeObject<TCaSteelHoopFormula>();
            row->Assign(source);
            AppendRow(std::move(row));
        }
}

TCaSteelHoopFormula* TCaSteelHoopFormulaList::FindFormula(std::string_view Limbs, std::string_view TypeNum,
                                                          std::string_view Code, std::string_view LineSteelNum) const
{
    std::string wanted(LineSteelNum);
    if (std::int32_t n = 0; kvld::TryStrToInt(wanted, n)) {
        std::int32_t largest = 0;
        std::int32_t smallest = 0;
        GetLineSteelNumRange(Limbs, largest, smallest);
        if (n < smallest)
            wanted = std::to_string(smallest);
        else if (n > largest)
            wanted = std::to_string(largest);
    }
    for (int i = 0; i < GetCount(); ++i) {
        TCaSteelHoopFormula* row = GetRow(i);
        if (row && kvld::SameText(row->GetField(F::Limbs), Limbs) &&
            kvld::SameText(row->GetField(F::TypeNum), TypeNum) && kvld::SameText(row->GetCode(), Code) &&
            kvld::SameText(row->GetField(F::LineSteelNum), wanted))
            return row;
    }
    return nullptr;
}

bool TCaSteelHoopFormulaList::FormulaTexts(std::string_view Limbs, std::string_view TypeNum, std::string_view Code,
                                           std::string_view LineSteelNum, std::string& BSide,
                                           std::string& HSide) const
{
    const TCaSteelHoopFormula* row = FindFormula(Limbs, TypeNum, Code, LineSteelNum);
    if (!row)
        return false;
    BSide = row->GetField(F::BSideFormula);
    HSide = row->GetField(F::HSideFormula);
    std::int32_t bars = 0;
    std::int32_t rowBars = 0;
    if (kvld::TryStrToInt(LineSteelNum, bars) && kvld::TryStrToInt(row->GetField(F::LineSteelNum), rowBars) &&
        bars > rowBars && rowBars > 1)
        BSide = OnMoreSpaces(BSide, kvld::SameText(Limbs, "4"), rowBars - 1, bars - 1);
    return true;
}

void TCaSteelHoopFormulaList::GetLineSteelNumRange(std::string_view Limbs, std::int32_t& Largest,
                                                   std::int32_t& Smallest) const
{
    Largest = -1;
    Smallest = std::numeric_limits<std::int32_t>::max();
    if (Limbs.empty())
        return;
    for (int i = 0; i < GetCount(); ++i) {
        const TCaSteelHoopFormula* row = GetRow(i);
        std::int32_t n = 0;
        if (!row || !kvld::SameText(row->GetField(F::Limbs), Limbs) ||
            !kvld::TryStrToInt(row->GetField(F::LineSteelNum), n))
            continue;
        Largest = std::max(Largest, n);
        Smallest = std::min(Smallest, n);
    }
}

int TCaSteelHoopFormulaList::LoadFromFile(const std::filesystem::path& FileName)
{
    // Rows are read aside first: a damaged file must not cost the table its rows.
    std::vector<std::unique_ptr<TCaSteelHoopFormula>> rows;
    std::string single;
    std::string twin;
    try {
        kvld::TXmlDocument document;
        if (!kvld::LoadSettingsDocument(FileName, document)) {
            Clear();
            FUnreadFile.clear();
            return -1;
        }
        const kvld::TXmlNode root = document.Root();
        if (!kvld::SameText(root.Name(), GetStorageTag()))
            throw kvld::EReadError("箍筋公式文件的根元素不是SHFList");
        single = kvld::SettingAttr(root, "SSL");
        twin = kvld::SettingAttr(root, "DSL");
        for (const kvld::TXmlNode& node : root.Children())
            if (node.Name() == kRowElement)
                rows.push_back(ReadRow(node));
    } catch (const kvld::Exception&) {
        FUnreadFile = KeptPathText(FileName);
        kvld::Notifier().ShowMessage(kvld::TMessageKind::Warning,
                                     "箍筋公式文件“" + FileName.string() + "”已损坏，无法读取，原文件保持不变。", "提示");
        return -1;
    }
    Clear();
    FUnreadFile.clear();
    FSingleSteelLength = std::move(single);
    FDoubleSteelLength = std::move(twin);
    for (auto& row : rows)
        AppendRow(std::move(row));
    return 0;
}

int TCaSteelHoopFormulaList::SaveToFile(const std::filesystem::path& FileName)
{
    // An empty table is no reason to overwrite the damaged file it failed to read.
    if (GetCount() == 0 && !FUnreadFile.empty() && FUnreadFile == KeptPathText(FileName))
        return 0;
    kvld::TXmlDocument document("UTF-8");
    kvld::TXmlNode root = document.CreateRoot(GetStorageTag());
    root.SetAttribute("SSL", FSingleSteelLength);
    root.SetAttribute("DSL", FDoubleSteelLength);
    for (int i = 0; i < GetCount(); ++i)
        if (const TCaSteelHoopFormula* row = GetRow(i)) {
            kvld::TXmlNode node = root.AddChild(kRowElement);
            for (const TAttr& attr : kAttrs)
                node.SetAttribute(attr.FName, attr.FField == F::Count ? row->GetCode() : row->GetField(attr.FField));
        }
    kvld::SaveSettingsDocumentFile(document, FileName);
    return 0;
}

TCaSteelHoopFormulaList* GetCurSteelHoopFormulaList()
{
    const ICaSteelRuleSettings* settings = kvld::SteelRulesState().FSettings;
    return settings ? settings->GetHoopFormulaList() : nullptr;
}

TCaSteelHoopFormulaList& GetSystemSteelHoopFormulaList()
{
    auto& table = kvld::SteelRulesState().FSystemHoopFormulas;
    if (!table)
        table = kvld::MakeObject<TCaSteelHoopFormulaList>();
    return *table;
}
