/*
 * Finds the project by casting the current context core to ICaCurrentProjectSource; a failed cast
 * gives nullptr, so callers must check the result.
 */
#include "BusiModel/Foundation/kvldCurrentProject.h"

#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "Platform/Core/kvldContextCore.h"
#include "Platform/Core/kvldFastCast.h"

namespace kvld {

ICaProject* CurrentProject()
{
    const auto* source = kvld::FastCast<const ICaCurrentProjectSource>(CurrentContextCore());
    return source ? source->GetCurrentProject() : nullptr;
}

} // namespace kvld
