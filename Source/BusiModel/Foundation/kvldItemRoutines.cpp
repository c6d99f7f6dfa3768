#include "BusiModel/Foundation/kvldItemRoutines.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "Platform/Core/kvldAsciiCase.h"

namespace {

std::string CodeOf(TObject* Item)
{
    auto* code = dynamic_cast<ICaCode*>(Item);
    return code ? code->GetCode() : std::string();
}

} // namespace

int CompareByCode(TObject* A, TObject* B) { return kvld::CompareText(CodeOf(A), CodeOf(B)); }

std::string GetProjectFileVersion(TObject* Item)
{
    auto* item = dynamic_cast<IBaseItem*>(Item);
    if (!item)
        return {};
    auto* project = AsIntf<ICaProject>(item->GetRoot());
    return project ? project->GetFileVersion() : std::string();
}
