#include "FuzzProject.h"

#include "BusiModel/Project/unCaDocument.h"
#include "Platform/Core/kvldErrors.h"

namespace kvld::fuzz {

void OpenProject(const std::filesystem::path& MainFile)
{
    TCaDocument document;
    try {
        std::filesystem::path copy;
        document.PrepareLoadCopy(MainFile, copy);
        int result = -1;
        document.LoadFromFile(copy.empty() ? MainFile : copy, result);
        document.RunAfterOpenSteps();
    } catch (const kvld::Exception&) {
    }
}

} // namespace kvld::fuzz
