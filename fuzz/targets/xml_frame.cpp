// The XML frame into every persistent model class: the first line names the
// class, the rest is the element its parent hands it. An element that loads
// saves, and what it saved loads into a new object that saves the same text.
#include "FuzzTarget.h"
#include "ModelClasses.h"

#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "Platform/Core/kvldClassInfo.h"
#include "Platform/Core/kvldErrors.h"

#include <memory>

using namespace kvld;

namespace {

std::unique_ptr<TCaPersistentBaseItem> Create(const TClassInfo& Info)
{
    std::unique_ptr<TObject> object(Info.Factory());
    auto* item = dynamic_cast<TCaPersistentBaseItem*>(object.get());
    if (!item)
        return nullptr;
    object.release();
    return std::unique_ptr<TCaPersistentBaseItem>(item);
}

// The project's element holds its ID counter, which reading advances, and
// references to list files, which saving writes into the project's folder: it
// is read here, and saved and read again with its folder (the project entry
// point), not alone.
bool RoundTrips(const TClassInfo& Info) { return std::string_view(Info.Name) != "TCaProject"; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    static const bool silenced = (fuzz::SilenceNotifier(), true);
    (void)silenced;
    std::string_view xml = fuzz::AsText(Data, Size);
    const TClassInfo* info = fuzz::FindPersistentClass(fuzz::TakeFirstLine(xml));
    if (!info)
        return 0;
    auto item = Create(*info);
    if (!item)
        return 0;
    std::string error;
    if (!fuzz::ReadElement(xml, *item, error) || !RoundTrips(*info))
        return 0;
    const std::string saved = fuzz::WriteElement(*item);
    if (saved.empty())
        return 0;
    auto again = Create(*info);
    if (!fuzz::ReadElement(saved, *again, error))
        fuzz::Finding("a saved element does not load again", std::string(info->Name) + "\n" + saved + "\n" + error);
    if (fuzz::WriteElement(*again) != saved)
        fuzz::Finding("a saved element loads to another model",
                      std::string(info->Name) + "\n" + saved + "\n" + fuzz::WriteElement(*again));
    return 0;
}
