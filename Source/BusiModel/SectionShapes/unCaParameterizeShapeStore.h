#pragma once
// The store of selectable section shapes: the system shapes and the user's
// custom shapes, each list loaded from its folder under "系统数据", collected by
// component category and sub-class and found by name or class name.
#include "BusiModel/SectionShapes/unCaBaseParameterizeShapeList.h"

#include <filesystem>
#include <memory>
#include <string_view>

class TCaListParameterizeShape;
class TCaCustomParameterizeShape;
class TCaPointList;

class TCaParameterizeShapeStore {
public:
    // DataFolder is the program's "系统数据" folder, which holds the system
    // shapes; the custom shapes, which the user makes, live in UserDataFolder's
    // (the user's "系统数据"; DataFolder's when empty).
    explicit TCaParameterizeShapeStore(std::filesystem::path DataFolder, std::filesystem::path UserDataFolder = {});
    ~TCaParameterizeShapeStore();
    TCaParameterizeShapeStore(const TCaParameterizeShapeStore&) = delete;
    TCaParameterizeShapeStore& operator=(const TCaParameterizeShapeStore&) = delete;

    std::filesystem::path GetSystemFolder() const;
    std::filesystem::path GetCustomFolder() const;
    // Both lists from their folders; answers the custom list's result.
    int LoadAll();
    // The one result list, refilled by each call: system shapes, then custom ones.
    TCaBaseParameterizeShapeList* CollectShapes(std::string_view Category, std::string_view SubClass);
    TCaBaseParameterizeShapeList* CollectSystemShapes(std::string_view Category, std::string_view SubClass);
    // Walls of sub-class "砖墙", "填充墙" and "电梯井墙" use the shape named "墙".
    TCaListParameterizeShape* FindShape(std::string_view Category, std::string_view SubClass, std::string_view Name);
    // System shapes only.
    TCaListParameterizeShape* FindShapeByClassName(std::string_view ClassName) const;
    TCaListParameterizeShape* FindCustomShape(std::string_view Name, std::string_view Category) const;
    // A new custom shape in the custom list (not saved), its outline from the points.
    TCaCustomParameterizeShape* AddCustomShape(TCaPointList* Points);
    // Deletes the shape's file, removes it and saves the custom list; false when none.
    bool DeleteCustomShape(std::string_view Name, std::string_view Category);
    TCaListParameterizeShape* EmptyShape() const { return FEmptyShape.get(); }
    TCaSystemParameterizeShapeList& GetSystemList() const { return *FSystemList; }
    TCaCustomParameterizeShapeList& GetCustomList() const { return *FCustomList; }

private:
    void CollectFrom(const TCaBaseParameterizeShapeList& List, std::string_view Category, std::string_view SubClass);

    std::filesystem::path FDataFolder;
    std::filesystem::path FUserDataFolder;
    std::unique_ptr<TCaSystemParameterizeShapeList> FSystemList;
    std::unique_ptr<TCaCustomParameterizeShapeList> FCustomList;
    std::unique_ptr<TCaBaseParameterizeShapeList> FResultList;
    std::unique_ptr<TCaListParameterizeShape> FEmptyShape;
};

namespace kvld {

// The program's store of the current application context.
struct TParameterizeShapeStoreState {
    std::unique_ptr<TCaParameterizeShapeStore> FStore;
};

} // namespace kvld

// The program's store: made from the program data folder's "系统数据" and read
// on first use, then shared by every command and dialog that looks shapes up.
TCaParameterizeShapeStore& GetParameterizeShapeStore();
