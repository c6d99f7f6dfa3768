#include "BusiModel/Foundation/kvldCurrentProject.h"

#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "Platform/Core/kvldContextCore.h"

namespace kvld {

ICaProject* CurrentProject()
{
    const auto* source = dynamic_cast<const ICaCurrentProjectSource*>(CurrentContextCore());
    return source ? source->GetCurrentProject() : nullptr;
}

} // namespace kvld
