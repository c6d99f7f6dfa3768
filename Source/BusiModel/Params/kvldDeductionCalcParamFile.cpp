#include "BusiModel/Params/kvldDeductionCalcParamFile.h"

#include "BusiModel/Params/kvldKindParamCodeTables.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"

#include <algorithm>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace kvld {

namespace {

// The children of Node named Name (any letter case).
std::vector<TXmlNode> ChildrenNamed(const TXmlNode& Node, std::string_view Name)
{
    std::vector<TXmlNode> found;
    for (const TXmlNode& child : Node.Children())
        if (SameText(child.Name(), Name))
            found.push_back(child);
    return found;
}

std::string Code(const TXmlNode& Node)
{
    std::string code;
    Node.GetAttribute("Code", code);
    return code;
}

// The default codes first, then the item's own, each once.
std::vector<std::string> ItemCodes(const TXmlNode& Item)
{
    std::vector<std::string> codes{"底标高", "顶标高", "线宽"};
    for (const TXmlNode& list : ChildrenNamed(Item, "ParamList"))
        for (const TXmlNode& param : ChildrenNamed(list, "Param")) {
            std::string code = Code(param);
            if (std::ranges::none_of(codes, [&](const std::string& C) { return SameText(C, code); }))
                codes.push_back(std::move(code));
        }
    return codes;
}

} // namespace

int LoadDeductionCalcParamFile(TKindParamCodeTable& Table, const fs::path& File)
{
    Table.Clear();
    std::error_code ec;
    if (!fs::is_regular_file(File, ec))
        return -1;
    TXmlDocument document;
    if (!document.LoadFromFile(File))
        throw EReadError("文件不是格式正确的XML文档: " + File.string());
    for (const TXmlNode& item : ChildrenNamed(document.Root(), "Item")) {
        const std::vector<std::string> codes = ItemCodes(item);
        for (const TXmlNode& categories : ChildrenNamed(item, "CategoryList"))
            for (const TXmlNode& category : ChildrenNamed(categories, "Category")) {
                std::vector<std::string> subClasses;
                for (const TXmlNode& list : ChildrenNamed(category, "SubClassList"))
                    for (const TXmlNode& subClass : ChildrenNamed(list, "SubClass"))
                        subClasses.push_back(Code(subClass));
                if (subClasses.empty())
                    subClasses.emplace_back();
                for (const std::string& subClass : subClasses)
                    Table.Add(Code(category), subClass, codes);
            }
    }
    return 0;
}

} // namespace kvld
