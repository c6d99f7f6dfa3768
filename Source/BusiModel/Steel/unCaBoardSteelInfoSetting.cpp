/*
 * Turns short bar labels into steel notations through an ordered table that is kept as a GBK text
 * file and held as UTF-8 in memory. Loading replaces the whole table, cutting each line into code,
 * notation and tag, and saving writes the same form back. Order matters: lookups search from the
 * back while new settings go in at the front, so a loaded label wins over a setting whose code
 * trims to the same text. The list owns its entries, and pointers it hands out end with the next
 * clear or load.
 */
#include "BusiModel/Steel/unCaBoardSteelInfoSetting.h"

#include "BusiModel/Steel/kvldSteelRulesState.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldCommaText.h"
#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldProps.h"
#include "Platform/Core/kvldSafeFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using T = TCaBoardSteelInfoItem;

const kvld::TPropInfo kBoardSteelInfoItemProps[] = {
    kvld::Prop<&T::GetExpr, &T::SetExpr>("Expr"),
    kvld::Prop<&T::GetBLong, &T::SetBLong>("BLong"),
};

// With the three default lines, four empty entries are added to reach this count.
constexpr std::size_t kLeastEntries = 7;
// The closing ";" matters: the loader stores a notation only when the text after "=" splits into
// at least two parts.
constexpr const char* kDefaultLines[] = {"k6=A6@200;", "k8=A8@180;", "k10=A10@200;"};

// The lines of a text, a last line break ending the last line.
std::vector<std::string> Lines(std::string_view Text)
{
    std::vector<std::string> lines;
    while (!Text.empty()) {
        // Without a further break, end is npos and substr takes the whole rest. Blank lines are
        // kept: "a", CR LF, CR LF, "b" gives "a", "" and "b".
        const std::size_t end = Text.find_first_of("\r\n");
        lines.emplace_back(Text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        Text.remove_prefix(end + (Text.compare(end, 2, "\r\n") == 0 ? 2 : 1));
    }
    return lines;
}

} // namespace

KVLD_DEFINE_CLASS(TCaBoardSteelInfoItem, TCaBaseItem, kvld::NewModelObject<TCaBoardSteelInfoItem>,
                  kBoardSteelInfoItemProps)

TCaBoardSteelInfoList::TCaBoardSteelInfoList() = default;
TCaBoardSteelInfoList::~TCaBoardSteelInfoList() = default;

TCaBoardSteelInfoItem* TCaBoardSteelInfoList::Items(int Index) const
{
    return Index >= 0 && Index < Count() ? FItems[static_cast<std::size_t>(Index)].get() : nullptr;
}

void TCaBoardSteelInfoList::LoadFromFolder(const fs::path& Folder)
{
    Clear();
    std::vector<std::string> lines(std::begin(kDefaultLines), std::end(kDefaultLines));
    const fs::path file = Folder / kFileName;
    std::error_code error;
    // The error_code form does not throw, so a path that cannot be examined also leaves the
    // defaults in place. An existing but empty file replaces them with no lines, giving seven
    // empty entries.
    if (fs::is_regular_file(file, error)) {
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        lines = Lines(kvld::GbkToUtf8(bytes));
    }
    for (const std::string& line : lines) {
        auto item = kvld::MakeObject<TCaBoardSteelInfoItem>();
        // Only the first "=" separates, so later ones stay in the value. Without any, npos makes
        // the whole line the code.
        const std::size_t equal = line.find('=');
        item->SetCode(std::string_view(line).substr(0, equal));
        if (equal != std::string::npos) {
            const std::vector<std::string> parts =
                kvld::SplitDelimited(std::string_view(line).substr(equal + 1), ';', '"', false);
            // A line such as "k8=A8@180" has one part and keeps just its code.
            if (parts.size() >= 2 && !item->GetCode().empty()) {
                item->SetExpr(parts[0]);
                item->SetBLong(parts[1]);
            }
        }
        FItems.push_back(std::move(item));
    }
    // The filling counts the lines read, not the entries that hold something.
    for (std::size_t n = lines.size(); n < kLeastEntries; ++n)
        FItems.push_back(kvld::MakeObject<TCaBoardSteelInfoItem>());
}

void TCaBoardSteelInfoList::SaveToFolder(const fs::path& Folder) const
{
    if (FItems.empty())
        return;
    std::string text;
    // An empty entry is written as "=;" and comes back as one line, so fillers count towards the
    // minimum on the next load.
    for (const auto& item : FItems)
        text += item->GetCode() + "=" + item->GetExpr() + ";" + item->GetBLong() + "\r\n";
    const std::string bytes = kvld::Utf8ToGbk(text);
    // A character GBK cannot hold would be written as "?" and lost.
    if (kvld::GbkToUtf8(bytes) != text)
        throw kvld::EWriteError("板筋信息无法以GBK编码保存：" + (Folder / kFileName).string());
    fs::create_directories(Folder);
    kvld::ReplaceFileContent(Folder / kFileName, bytes, kvld::TFileJoin::Alone);
}

std::string TCaBoardSteelInfoList::FindExpr(std::string_view Label) const
{
    // Only the stored code is trimmed; Label must come without surrounding blanks to match.
    const auto found = std::find_if(FItems.rbegin(), FItems.rend(),
                                    [&](const auto& Item) { return TrimText(Item->GetCode()) == Label; });
    return found == FItems.rend() ? std::string(Label) : (*found)->GetExpr();
}

TCaBoardSteelInfoItem* TCaBoardSteelInfoList::AddSetting(std::string_view Code, std::string_view Expr,
                                                         std::string_view BLong)
{
    const auto found =
        std::find_if(FItems.begin(), FItems.end(), [&](const auto& Item) { return Item->GetCode() == Code; });
    // An existing entry keeps its own values: with "k8" at "A8@180", adding "k8" with "A8@150"
    // returns the entry still at "A8@180".
    if (found != FItems.end())
        return found->get();
    auto item = kvld::MakeObject<TCaBoardSteelInfoItem>();
    item->SetCode(Code);
    item->SetExpr(Expr);
    item->SetBLong(BLong);
    // Every index moves up by one, but pointers to entries stay valid because the vector moves
    // only the owning pointers.
    FItems.insert(FItems.begin(), std::move(item));
    return FItems.front().get();
}

TCaBoardSteelInfoList& GetBoardSteelInfoList()
{
    // A reference is needed so that the new list stays in the shared state. It starts empty; the
    // default labels come only with LoadFromFolder.
    auto& list = kvld::SteelRulesState().FBoardSteelInfo;
    if (!list)
        list = std::make_unique<TCaBoardSteelInfoList>();
    return *list;
}
