// The XML frame into every persistent model class: the first line names the
// class, the rest is the element its parent hands it. The object lives in a new
// project, as it does when a project file is read (its readers ask the
// project's file version). An element that loads saves, and what it saved
// loads into a new object that saves the same text.
#include "FuzzTarget.h"
#include "ModelClasses.h"

#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldClassInfo.h"
#include "Platform/Core/kvldErrors.h"

#include <memory>

using namespace kvld;

namespace {

// An object of the class in a new project; the object goes before its project.
struct TInProject {
    std::unique_ptr<TCaProject> FProject = MakeObject<TCaProject>();
    std::unique_ptr<TCaPersistentBaseItem> FItem;

    explicit TInProject(const TClassInfo& Info)
    {
        std::unique_ptr<TObject> object(Info.FFactory());
        if (auto* item = dynamic_cast<TCaPersistentBaseItem*>(object.get())) {
            object.release();
            FItem.reset(item);
            FItem->SetOwner(FProject.get());
        }
    }
    ~TInProject() { FItem.reset(); }
    TInProject(const TInProject&) = delete;
    TInProject& operator=(const TInProject&) = delete;
};


} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    std::string_view xml = fuzz::AsText(Data, Size);
    const TClassInfo* info = fuzz::FindPersistentClass(fuzz::TakeFirstLine(xml));
    if (!info)
        return 0;
    // The project's element holds its ID counter and references to its list
    // files, which saving writes into its folder: the project entry point reads
    // it with its folder.
    if (std::string_view(info->FName) == "TCaProject")
        return 0;
    TInProject first(*info);
    if (!first.FItem)
        return 0;
    std::string error;
    if (!fuzz::ReadElement(xml, *first.FItem, error))
        return 0;
    const std::string saved = fuzz::WriteElement(*first.FItem);
    if (saved.empty())
        return 0;
    TInProject again(*info);
    if (!fuzz::ReadElement(saved, *again.FItem, error))
        fuzz::Finding("a saved element does not load again", std::string(info->FName) + "\n" + saved + "\n" + error);
    if (fuzz::WriteElement(*again.FItem) != saved)
        fuzz::Finding("a saved element loads to another model",
                      std::string(info->FName) + "\n" + saved + "\n" + fuzz::WriteElement(*again.FItem));
    return 0;
}
