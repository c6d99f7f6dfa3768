#include "Forms/Placement/kvldChooseBluePrint.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"

#include <algorithm>

namespace kvld {

bool TChooseBluePrint::FillSheets(const std::vector<TCaBluePrint*>& Sheets)
{
    for (TCaBluePrint* sheet : Sheets)
        if (sheet)
            FEntries.push_back({sheet->GetName(), sheet});
    if (!FEntries.empty())
        FSelected = 0;
    return true;
}

std::string TChooseBluePrint::SelectedText() const
{
    return FSelected >= 0 ? FEntries[static_cast<std::size_t>(FSelected)].Name : std::string();
}

TCaBluePrint* FindChosenSheet(const std::vector<TCaBluePrint*>& Sheets, std::string_view Name)
{
    if (Name.empty())
        return nullptr;
    const auto found =
        std::find_if(Sheets.begin(), Sheets.end(), [&](TCaBluePrint* sheet) { return sheet && sheet->GetName() == Name; });
    return found != Sheets.end() ? *found : nullptr;
}

} // namespace kvld
