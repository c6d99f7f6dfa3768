/*
 * Chooses the colours and font of a grid cell from rules kept in an XML file. GetCellColors turns
 * the cell's position, state and row object into a rule code, looks up the item with that code and
 * evaluates its rule to a text of "key=value" entries. The entries found overwrite the matching
 * fields of the caller's colours, and the rest keep what the caller put in. The items are owned by
 * the list, which is reached program-wide through the parameters' state.
 */
#include "BusiModel/Params/unCaColorList.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Params/kvldParamsState.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaDigitizerParam.h"
#include "BusiModel/Params/unCaSectionShapeParam.h"
#include "BusiModel/Rules/unCaRule.h"
#include "Library/BaseItem/unBaseItemIntf.h"
#include "Library/Rules/unCondSet.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Library/Xml/unCaXmlNodeAttr.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <utility>

KVLD_DEFINE_CLASS(TCaColorItem, TObject, kvld::NewOnHeap<TCaColorItem>, {})
KVLD_DEFINE_CLASS(TCaColorList, TObject, kvld::NewOnHeap<TCaColorList>, {})

TCaColorItem::TCaColorItem() : FRule(std::make_unique<TCaRule>()) {}
TCaColorItem::~TCaColorItem() = default;

bool TCaColorItem::Evaluate(const TCondSet& Conditions, std::string& Result) const
{
    return FRule->Evaluate(Conditions, Result);
}

int TCaColorItem::ReadFromXmlNode(kvld::TXmlNode* Node)
{
    // The rule reads the same element as the item, and its result is the one returned.
    ReadXmlNodeAttrText(Node, "CODE", FCode);
    ReadXmlNodeAttrText(Node, "NAME", FName);
    return FRule->ReadFromXmlNode(Node);
}

int TCaColorItem::WriteToXmlNode(kvld::TXmlNode* Node)
{
    // The rule writes its own CODE and NAME on the same element; the item's
    // are set after it, so that a rule made without them does not blank them.
    const int result = FRule->WriteToXmlNode(Node);
    WriteXmlNodeAttrText(Node, "CODE", FCode);
    WriteXmlNodeAttrText(Node, "NAME", FName);
    return result;
}

// ---------------------------------------------------------------------------

TCaColorList::TCaColorList() = default;
TCaColorList::~TCaColorList() = default;

void TCaColorList::LoadFromFile(const std::filesystem::path& Path)
{
    try {
        kvld::TXmlDocument document;
        // A file that cannot be loaded is turned into an exception so that it ends in the same
        // message as a failure while reading. Neither leaves this method, and items added before a
        // failure stay in the list.
        if (!document.LoadFromFile(Path))
            throw std::runtime_error(Path.string());
        kvld::TXmlNode root = document.Root();
        ReadFromXmlNode(&root);
    } catch (const std::exception& error) {
        kvld::ShowError(std::string("读取颜色定义文件出错：") + error.what());
    }
}

TCaColorItem* TCaColorList::Items(int Index) const
{
    return Index >= 0 && Index < Count() ? FItems[static_cast<std::size_t>(Index)].get() : nullptr;
}

TCaColorItem* TCaColorList::FindByCode(std::string_view Code) const
{
    // Case is ignored and the first match wins, so the code "selected" also finds an item coded
    // "Selected".
    const auto found = std::find_if(FItems.begin(), FItems.end(),
                                    [Code](const auto& item) { return kvld::SameText(item->GetCode(), Code); });
    return found == FItems.end() ? nullptr : found->get();
}

TCaColorItem* TCaColorList::Add()
{
    // The vector holds pointers, so the returned item keeps its address when the list grows. The
    // list remains its owner.
    return FItems.emplace_back(std::make_unique<TCaColorItem>()).get();
}

int TCaColorList::ReadFromXmlNode(kvld::TXmlNode* Node)
{
    if (!Node)
        return -1;
    // Each child element becomes an item, whatever its name, and is added after those already
    // present. The result of reading a single item does not affect the 0 returned.
    for (kvld::TXmlNode child : Node->Children())
        Add()->ReadFromXmlNode(&child);
    return 0;
}

int TCaColorList::WriteToXmlNode(kvld::TXmlNode* Node)
{
    if (!Node)
        return -1;
    for (const auto& item : FItems) {
        kvld::TXmlNode child = Node->AddChild("RULE");
        item->WriteToXmlNode(&child);
    }
    return 0;
}

namespace {

// The group rows of the parameter views, by their name.
std::string GroupRowCode(const std::string& Name)
{
    // Several groups share one code. A name not listed gives an empty code, which GetCellColors
    // replaces by "Default".
    static const std::pair<const char*, const char*> kGroups[] = {
        {"图形参数", "ShapeParamGroup"}, {"调整值", "AdjustGroup"},  {"数字化系数", "ModulusGroup"},
        {"描述", "Decription"},          {"清单工程量", "CalcRes"},  {"定额工程量", "CalcRes"},
        {"钢筋属性", "CalcRes"},         {"计算参数", "CalcParam"},  {"图形信息", "ShapeInfo"},
        {"施工属性", "Construction"},    {"几何属性", "Geometry"},   {"其他", "OtherGroup"},
    };
    for (const auto& [name, code] : kGroups)
        if (Name == name)
            return code;
    return {};
}

// "key=value" entries separated by ";".
std::string ResultValue(std::string_view Result, std::string_view Key, bool& Found)
{
    // Found tells an empty value from a missing key. In "BGC=255;FtStyle=", FtStyle gives an empty
    // text with Found true, while FGC gives an empty text with Found false. Keys must match
    // exactly, without trimming, and only the first "=" divides an entry, so a value may contain
    // more of them.
    Found = false;
    std::size_t start = 0;
    while (start <= Result.size()) {
        std::size_t end = Result.find(';', start);
        if (end == std::string_view::npos)
            end = Result.size();
        const std::string_view entry = Result.substr(start, end - start);
        if (const std::size_t eq = entry.find('='); eq != std::string_view::npos && entry.substr(0, eq) == Key) {
            Found = true;
            return std::string(entry.substr(eq + 1));
        }
        start = end + 1;
    }
    return {};
}

} // namespace

std::string TCaColorList::CellRuleCode(const TCaColorCell& Cell)
{
    // The order of the tests is the order of precedence. A negative row is a caption whatever else
    // is set, and the column tests come before the current-cell test, so a current cell in the
    // "Caption" column still gets "Default" or "NoEdit".
    if (Cell.FDataRow < 0)
        return "caption";
    if (Cell.FFieldName == "Index")
        return "Index";
    if (Cell.FFieldName == "Caption" || Cell.FFieldName == "PropValue")
        return Cell.FCanEdit ? "Default" : "NoEdit";
    if (Cell.FIsCurrent)
        return "CurCell";
    TObject* row = Cell.FRowObject;
    if (!row)
        return "Default";
    auto* item = dynamic_cast<IBaseItem*>(row);
    // A row object without the item interface cannot be asked whether it is selected, so its class
    // name serves as the code.
    if (!item)
        return row->ClassName();
    // Selection comes before the tests by class, so a selected parameter with an error shows as
    // selected.
    if (item->GetSelected())
        return "selected";
    if (row->Is<TCaDigitizerParam>())
        return "TCaDigitizerParam";
    if (auto* param = dynamic_cast<TCaCompParam*>(row))
        return Cell.FFieldName == "ParamResult" && param->GetErrorCode() != 0 ? "ErrorParam" : "TCaCompParam";
    if (row->Is<TCaSectionShapeDigitizerParam>())
        return "TCaSectionShapeDigitizerParam";
    if (row->Is<TCaSectionShapeParam>())
        return "TCaSectionShapeParam";
    if (auto* modelItem = dynamic_cast<TCaBaseItem*>(row))
        return GroupRowCode(modelItem->GetName());
    return row->ClassName();
}

void TCaColorList::GetCellColors(const TCaColorCell& Cell, TCaCellColors& Colors) const
{
    const std::string code = CellRuleCode(Cell);
    // The fallback covers a missing item only. When the item exists but its rule gives no result,
    // ApplyRule changes nothing and the caller's colours stay.
    if (code.empty() || !FindByCode(code))
        ApplyRule("Default", Colors);
    else
        ApplyRule(code, Colors);
}

bool TCaColorList::ApplyRule(std::string_view Code, TCaCellColors& Colors) const
{
    TCondSet conditions("Color", "颜色");
    TCaColorItem* item = FindByCode(Code);
    std::string result;
    if (!item || !item->Evaluate(conditions, result))
        return false;
    // A key that is missing or not a number leaves the grid's value in place.
    bool found = false;
    std::int32_t number = 0;
    if (const std::string bgc = ResultValue(result, "BGC", found); found && kvld::TryStrToInt(bgc, number))
        Colors.FBackground = number;
    if (const std::string fgc = ResultValue(result, "FGC", found); found && kvld::TryStrToInt(fgc, number))
        Colors.FFontColor = number;
    if (const std::string style = ResultValue(result, "FtStyle", found); found) {
        // A key that is present decides both flags: "FtStyle=fsBold" turns bold on and italic off.
        // Without the key both stay as they were.
        Colors.FBold = style.find("fsBold") != std::string::npos;
        Colors.FItalic = style.find("fsItalic") != std::string::npos;
    }
    // No number is needed here, so a key with an empty value sets an empty font name.
    if (std::string name = ResultValue(result, "FtName", found); found)
        Colors.FFontName = std::move(name);
    if (const std::string size = ResultValue(result, "FtSize", found); found && kvld::TryStrToInt(size, number))
        Colors.FFontSize = number;
    return true;
}

// The list must already exist in the parameters' state when this is called, because the pointer is
// dereferenced at once.
TCaColorList& GlobalColorList() { return *kvld::ParamsState().FColorList; }
