#pragma once
// The kind tree (disciplines, categories, sub-classes) that a component library keeps
// of its entries. The catalogue class lives with the project; a library makes
// one through the item factory and fills it through this interface.
#include <memory>
#include <string_view>

class TCaPersistentBaseItem;

class ICaCompKindTree {
public:
    virtual void AddCompSpec(std::string_view Spec) = 0;
    virtual void AddCompCategory(std::string_view Spec, std::string_view Category) = 0;
    virtual void AddCompSubClass(std::string_view Spec, std::string_view Category, std::string_view SubClass) = 0;
    virtual void ClearCompSpecs() = 0;

protected:
    ~ICaCompKindTree() = default;
};

namespace kvld {

// A new kind tree of the registered class "TCaSimpleCompBusiType"; nullptr while
// that class is not registered.
std::unique_ptr<TCaPersistentBaseItem> NewCompKindTree();

// Enters the discipline, then the category under it, then the sub-class under both;
// it stops at the first empty text. Nothing without a tree.
void RegisterKinds(TCaPersistentBaseItem* Tree, std::string_view Spec, std::string_view Category,
                   std::string_view SubClass);

} // namespace kvld
