/*
 * Turns stored ID paths into objects through the root of an item, and writes instances as Item
 * elements. InstanceItems puts the held instances first and takes the rest from ResolvePaths, so
 * an object that is both held and named by a path is written once.
 */
#include "BusiModel/ComponentSets/kvldInstancePaths.h"

#include "BusiModel/Foundation/unCaBaseItem.h"

#include <algorithm>

namespace kvld {

std::vector<TObject*> ResolvePaths(TCaBaseItem& Item, const PageVector<PageString>& Paths, const TObjectList& Held)
{
    std::vector<TObject*> found;
    TObject* root = Item.GetRoot();
    // An item that is its own root resolves nothing, even if it offers the lookup itself.
    auto* lookup = root && root != &Item ? dynamic_cast<ICaIDItem*>(root) : nullptr;
    if (!lookup)
        return found;
    for (const PageString& path : Paths) {
        TObject* object = lookup->FindByIDPath(path.view());
        if (object && Held.IndexOf(object) < 0 && std::find(found.begin(), found.end(), object) == found.end())
            found.push_back(object);
    }
    return found;
}

std::string InstanceItems(TCaBaseItem& Item, const PageVector<PageString>& Paths, const TObjectList& Held)
{
    std::string text;
    const auto append = [&](TObject* Object) {
        if (const TCaBaseItem* instance = BaseItemOf(Object))
            text += "<Item IDPATH=\"" + instance->GetIDPath() + "\"/>";
    };
    for (TObject* instance : Held)
        append(instance);
    for (TObject* instance : ResolvePaths(Item, Paths, Held))
        append(instance);
    return text;
}

} // namespace kvld
