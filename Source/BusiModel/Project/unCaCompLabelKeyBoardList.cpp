/*
 * Keeps the table that ties component categories and sub-classes to a label name and a shortcut
 * key. The constructor parses the built-in rows through the same LoadFromXmlNode that takes
 * settings nodes, so both share one format. All lookups walk the rows in load order and the first
 * match decides.
 */
#include "BusiModel/Project/unCaCompLabelKeyBoardList.h"

#include "Library/Text/kvldTextFunc.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Library/Xml/unCaXmlNodeAttr.h"
#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaCompLabelKeyBoardItem, TObject, nullptr, {})
KVLD_DEFINE_CLASS(TCaCompLabelKeyBoardList, TObject, nullptr, {})

namespace {

// The built-in rows, kept in the form of a settings document.
constexpr std::string_view kBuiltInRows =
    "<?xml version=\"1.0\" encoding=\"GB2312\"?>"
    "<Key>"
    "<Item Category=\"柱\" Subclass=\"\" DisName=\"柱\" Key=\"90\"/>"
    "<Item Category=\"梁|基础工程\" Subclass=\"|基础梁\" DisName=\"梁\" Key=\"76\"/>"
    "<Item Category=\"墙\" Subclass=\"\" DisName=\"墙\" Key=\"81\"/>"
    "<Item Category=\"板\" Subclass=\"\" DisName=\"板\" Key=\"66\"/>"
    "<Item Category=\"门窗洞口\" Subclass=\"\" DisName=\"门窗\" Key=\"77\"/>"
    "<Item Category=\"基础工程\" Subclass=\"独立基础,桩承台,设备基础\" DisName=\"基础\" Key=\"74\"/>"
    "</Key>";

std::string Attr(kvld::TXmlNode& Node, std::string_view Name)
{
    std::string value;
    ReadXmlNodeAttrText(&Node, Name, value);
    return value;
}

} // namespace

TCaCompLabelKeyBoardList::TCaCompLabelKeyBoardList()
{
    kvld::TXmlDocument document;
    // The document declares GB2312, so the UTF-8 literal is converted before parsing; otherwise
    // its Chinese text would not match the declaration.
    if (!document.LoadFromText(kvld::Utf8ToGbk(kBuiltInRows)))
        throw kvld::EReadError("构件标注快捷键表无法读取");
    kvld::TXmlNode root = document.Root();
    LoadFromXmlNode(&root);
}

TCaCompLabelKeyBoardList::~TCaCompLabelKeyBoardList() = default;

TCaCompLabelKeyBoardItem* TCaCompLabelKeyBoardList::GetItem(int Index) const
{
    // An index out of range throws, a negative one too, since the cast makes it very large.
    return FItems.at(static_cast<std::size_t>(Index)).get();
}

TCaCompLabelKeyBoardItem* TCaCompLabelKeyBoardList::FindByDisName(std::string_view Name) const
{
    for (const auto& item : FItems)
        if (item->DisName == Name)
            return item.get();
    return nullptr;
}

TCaCompLabelKeyBoardItem* TCaCompLabelKeyBoardList::FindByKey(std::uint16_t Key) const
{
    for (const auto& item : FItems)
        if (item->Key == Key)
            return item.get();
    return nullptr;
}

bool TCaCompLabelKeyBoardList::IsLabelShown(std::string_view Category, std::string_view Subclass) const
{
    for (const auto& item : FItems) {
        // Categories and sub-class groups pair up by position. In 梁|基础工程 with |基础梁, 梁 has the
        // empty group and takes every sub-class, while 基础工程 takes 基础梁 alone.
        const auto categories = kvld::SplitKeepingEmptyParts(item->Category, '|');
        const auto groups = kvld::SplitKeepingEmptyParts(item->Subclass, '|');
        for (std::size_t i = 0; i < categories.size(); ++i) {
            if (categories[i] != Category)
                continue;
            // A category without a group of its own takes every sub-class.
            const std::string_view group = i < groups.size() ? groups[i] : std::string_view();
            if (group.empty())
                return item->Shown;
            // A group without the sub-class does not end the search: 基础工程 with 独立基础 fails in the 梁
            // row and is found in the 基础 row.
            for (const std::string_view name : kvld::SplitKeepingEmptyParts(group, ','))
                if (name == Subclass)
                    return item->Shown;
        }
    }
    // A component that no row covers has no label shown.
    return false;
}

void TCaCompLabelKeyBoardList::LoadFromXmlNode(kvld::TXmlNode* Node)
{
    if (!Node || Node->IsNull())
        return;
    // Rows are added behind those already held. Shown is not read, so it keeps the value the item
    // was created with.
    for (kvld::TXmlNode child : Node->Children()) {
        auto item = std::make_unique<TCaCompLabelKeyBoardItem>();
        item->Category = Attr(child, "Category");
        item->Subclass = Attr(child, "Subclass");
        item->DisName = Attr(child, "DisName");
        // Narrowed to 16 bits, the width FindByKey compares.
        item->Key = static_cast<std::uint16_t>(kvld::StrToInt(Attr(child, "Key")));
        FItems.push_back(std::move(item));
    }
}
