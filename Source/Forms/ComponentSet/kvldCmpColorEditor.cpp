#include "Forms/ComponentSet/kvldCmpColorEditor.h"

#include "BusiModel/Components/unCaGJDefaultColorList.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldColorNames.h"

#include <vector>

namespace kvld {

namespace {

constexpr TColor kWindowColor = static_cast<TColor>(0xFF000005);

} // namespace

TCmpColorEditor::TCmpColorEditor(TCaGJDefaultColorList& List) : FList(List) { FList.Reload(); }

int TCmpColorEditor::RowCount() const { return FList.GetCount(); }

std::string TCmpColorEditor::Name(int Row) const { return FList.EntryAt(Row)->GetName(); }

TColor TCmpColorEditor::Color(int Row) const
{
    TColor color = kWindowColor;
    const std::string text = FList.EntryAt(Row)->GetColor();
    if (!text.empty() && !TryStringToColor(text, color))
        color = kWindowColor;
    return color;
}

void TCmpColorEditor::SetColor(int Row, TColor Color) { FList.EntryAt(Row)->SetColor(ColorToString(Color)); }

std::string TCmpColorEditor::Accept()
{
    std::vector<std::string> texts;
    for (int i = 0; i < RowCount(); ++i)
        texts.push_back(ColorToString(Color(i)));
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            if (texts[i] == texts[j])
                return "[" + Name(static_cast<int>(i)) + "]与[" + Name(static_cast<int>(j)) + "]默认色系不可相同！";
    if (FList.SaveToFolder(UserFile().parent_path()) != 0)
        return "保存出错！";
    return {};
}

void TCmpColorEditor::Cancel() { FList.Reload(); }

std::filesystem::path TCmpColorEditor::UserFile()
{
    return UserProgramFolder() / "系统数据" / "构件默认颜色系.xml";
}

} // namespace kvld
