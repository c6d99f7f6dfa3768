/*
 * Keeps the system and custom shapes in two lists and answers lookups from them. Searches by
 * category go through a third list, FResultList, which only points at shapes of the other two and
 * is refilled by each collecting call. Lookups by class name or for a custom shape read the source
 * lists directly and leave it alone. LoadAll must run before shapes can be found;
 * GetParameterizeShapeStore does that when it creates the store for the current context.
 */
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"

#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"
#include "BusiModel/SectionShapes/unCaCustomParameterizeShape.h"
#include "BusiModel/SectionShapes/kvldSystemShapes.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldContextCore.h"

#include <algorithm>
#include <array>
#include <system_error>

namespace {

const char* const kShapeRoot = "参数化图形";

// Every shape read into the store, the user's own too, and files written
// while a new bend was still marked as chosen.
void ClearBendMarks(const TCaBaseParameterizeShapeList& List)
{
    // Empty slots in the list are skipped.
    for (int i = 0; i < List.Count(); ++i)
        if (TCaListParameterizeShape* shape = List.Items(i))
            kvld::ClearBendMarks(*shape);
}

} // namespace

// The fallback for an empty UserDataFolder reads the member FDataFolder, since the parameter has
// been moved from by then. This relies on FDataFolder being declared before FUserDataFolder in the
// class.
TCaParameterizeShapeStore::TCaParameterizeShapeStore(std::filesystem::path DataFolder,
                                                     std::filesystem::path UserDataFolder)
    : FDataFolder(std::move(DataFolder)),
      FUserDataFolder(UserDataFolder.empty() ? FDataFolder : std::move(UserDataFolder)), FSystemList(kvld::MakeObject<TCaSystemParameterizeShapeList>()),
      FCustomList(kvld::MakeObject<TCaCustomParameterizeShapeList>()),
      FResultList(kvld::MakeObject<TCaBaseParameterizeShapeList>(false))
{
    auto empty = GetParameterizeShapeFactory().CreateShape("TCaEmptyParameterizeShape");
    if (auto* shape = dynamic_cast<TCaListParameterizeShape*>(empty.get())) {
        // Ownership moves only once the cast has succeeded. If the factory gives nothing or
        // another kind of shape, FEmptyShape stays null and EmptyShape() answers null.
        empty.release();
        FEmptyShape.reset(shape);
    }
}

TCaParameterizeShapeStore::~TCaParameterizeShapeStore()
{
    // The result list goes first because it points at shapes held by the two lists released after
    // it.
    FResultList.reset();
    FSystemList.reset();
    FCustomList.reset();
}

// Below the data folder this gives "参数化图形/系统".
std::filesystem::path TCaParameterizeShapeStore::GetSystemFolder() const { return FDataFolder / kShapeRoot / "系统"; }
std::filesystem::path TCaParameterizeShapeStore::GetCustomFolder() const
{
    return kvld::CustomShapeFolderOf(FUserDataFolder);
}

int TCaParameterizeShapeStore::LoadAll()
{
    FSystemList->LoadFromFile(GetSystemFolder() / FSystemList->GetFileName());
    const int result = FCustomList->LoadFromFile(GetCustomFolder() / FCustomList->GetFileName());
    // Marks are cleared on the shapes in memory; the files keep theirs until a list is saved
    // again.
    ClearBendMarks(*FSystemList);
    ClearBendMarks(*FCustomList);
    return result;
}

// Appends to FResultList without clearing it, so that CollectShapes can join two sources; callers
// clear it first.
void TCaParameterizeShapeStore::CollectFrom(const TCaBaseParameterizeShapeList& List, std::string_view Category,
                                            std::string_view SubClass)
{
    for (int i = 0; i < List.Count(); ++i)
        if (List.Items(i)->MatchesCategory(Category, SubClass))
            FResultList->Add(List.Items(i));
}

// The store keeps ownership of the returned list. Its contents last only until the next collecting
// call, and FindShape is one too, so callers that need the shapes longer must copy the pointers.
TCaBaseParameterizeShapeList* TCaParameterizeShapeStore::CollectShapes(std::string_view Category,
                                                                       std::string_view SubClass)
{
    FResultList->Clear();
    CollectFrom(*FSystemList, Category, SubClass);
    CollectFrom(*FCustomList, Category, SubClass);
    return FResultList.get();
}

// Refills the same list as CollectShapes, so the two results cannot be held side by side.
TCaBaseParameterizeShapeList* TCaParameterizeShapeStore::CollectSystemShapes(std::string_view Category,
                                                                             std::string_view SubClass)
{
    FResultList->Clear();
    CollectFrom(*FSystemList, Category, SubClass);
    return FResultList.get();
}

TCaListParameterizeShape* TCaParameterizeShapeStore::FindShape(std::string_view Category, std::string_view SubClass,
                                                              std::string_view Name)
{
    static constexpr std::array<std::string_view, 3> kWalls = {"砖墙", "填充墙", "电梯井墙"};
    // For these three sub-classes the given Name is ignored: "砖墙" with any name searches for "墙",
    // though still only among shapes matching the category and "砖墙".
    const bool wall = std::find(kWalls.begin(), kWalls.end(), SubClass) != kWalls.end();
    return CollectShapes(Category, SubClass)->FindByName(wall ? std::string_view("墙") : Name);
}

// Class names are compared without regard to ASCII case, and the first match in list order wins.
TCaListParameterizeShape* TCaParameterizeShapeStore::FindShapeByClassName(std::string_view ClassName) const
{
    for (int i = 0; i < FSystemList->Count(); ++i)
        if (kvld::SameText(FSystemList->Items(i)->ClassInfo().FName, ClassName))
            return FSystemList->Items(i);
    return nullptr;
}

// Category is compared with the shape's whole category text, unlike the collecting methods, which
// ask MatchesCategory.
TCaListParameterizeShape* TCaParameterizeShapeStore::FindCustomShape(std::string_view Name,
                                                                    std::string_view Category) const
{
    for (int i = 0; i < FCustomList->Count(); ++i) {
        TCaListParameterizeShape* shape = FCustomList->Items(i);
        if (kvld::SameText(shape->GetName(), Name) && kvld::SameText(shape->GetCategoryText(), Category))
            return shape;
    }
    return nullptr;
}

TCaCustomParameterizeShape* TCaParameterizeShapeStore::AddCustomShape(TCaPointList* Points)
{
    if (!Points)
        return nullptr;
    // The smart pointer covers the steps up to Add, so an exception while the outline is loaded
    // frees the shape. After Add the list holds it, and the pointer returned is for use, not for
    // deleting.
    auto shape = std::unique_ptr<TCaCustomParameterizeShape>(
        static_cast<TCaCustomParameterizeShape*>(kvld::NewParameterizeShape<TCaCustomParameterizeShape>()));
    shape->SetOwner(FCustomList.get());
    shape->LoadOutlineFrom(Points);
    FCustomList->Add(shape.get());
    return shape.release();
}

bool TCaParameterizeShapeStore::DeleteCustomShape(std::string_view Name, std::string_view Category)
{
    TCaListParameterizeShape* shape = FindCustomShape(Name, Category);
    if (!shape)
        return false;
    // A name that would leave the folder has no file to delete.
    if (const std::string file = shape->GetStorageFileName(); !file.empty()) {
        // With an error code, remove does not throw: a file that is missing or locked does not
        // stop the shape from leaving the list. The file name is read before Remove, while the
        // shape is still in the list.
        std::error_code error;
        std::filesystem::remove(GetCustomFolder() / file, error);
    }
    FCustomList->Remove(shape);
    FCustomList->SaveToFolder(GetCustomFolder());
    return true;
}

TCaParameterizeShapeStore& GetParameterizeShapeStore()
{
    auto& state = kvld::ContextCore().Part<kvld::TParameterizeShapeStoreState>();
    if (!state.FStore) {
        // FStore is set before LoadAll runs, so a lookup made during loading would get this same
        // store instead of creating a second one.
        state.FStore = std::make_unique<TCaParameterizeShapeStore>(kvld::ProgramDataFolder() / "系统数据",
                                                                   kvld::UserProgramFolder() / "系统数据");
        state.FStore->LoadAll();
    }
    return *state.FStore;
}
