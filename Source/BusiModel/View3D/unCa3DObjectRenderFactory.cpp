/*
 * Keeps render classes in a name-sorted registry and builds from it the list that finds a render
 * object for a component. Registration has to be finished before the render list is first asked
 * for, because the list is built once and later changes to the registry do not reach it. A lookup
 * first reduces the shape key to a broad kind, then compares category, sub-class and kind exactly.
 */
#include "BusiModel/View3D/unCa3DObjectRenderFactory.h"

#include "BusiModel/View3D/unCaBase3DObjectRender.h"
#include "Platform/Core/kvldContextCore.h"

#include <algorithm>
#include <array>

namespace {

// The ordering for every binary search here; insertion must use the same one, or lookups miss
// entries.
bool NameBefore(const TCa3DObjectRenderClass& Class, std::string_view Name) { return Class.ClassName < Name; }

} // namespace

int TCa3DObjectRenderFactory::Register(const TCa3DObjectRenderClass& RenderClass)
{
    const auto at = std::lower_bound(FClasses.begin(), FClasses.end(), RenderClass.ClassName, NameBefore);
    if (at != FClasses.end() && at->ClassName == RenderClass.ClassName)
        return -1;
    // The index is taken before the insert, which may invalidate the iterator. With "A" and "C"
    // present, adding "B" returns 1 and moves "C" to 2, so indices held from earlier calls can go
    // out of date.
    const auto index = at - FClasses.begin();
    // Only a view of the name is stored, so its text must outlive the entry.
    FClasses.insert(at, RenderClass);
    return static_cast<int>(index);
}

void TCa3DObjectRenderFactory::Unregister(const TCa3DObjectRenderClass& RenderClass)
{
    const int index = IndexOf(RenderClass.ClassName);
    if (index >= 0)
        FClasses.erase(FClasses.begin() + index);
}

int TCa3DObjectRenderFactory::IndexOf(std::string_view ClassName) const
{
    const auto at = std::lower_bound(FClasses.begin(), FClasses.end(), ClassName, NameBefore);
    return at != FClasses.end() && at->ClassName == ClassName ? static_cast<int>(at - FClasses.begin()) : -1;
}

TCa3DObjectRenderList::TCa3DObjectRenderList(const TCa3DObjectRenderFactory& Factory)
{
    for (int i = 0; i < Factory.Count(); ++i)
        if (Factory.Items(i).Create)
            FItems.push_back(Factory.Items(i).Create());
}

TCa3DObjectRenderList::~TCa3DObjectRenderList() = default;

std::string TCa3DObjectRenderList::MapShapeKey(std::string_view ShapeKey)
{
    static constexpr std::array<std::string_view, 5> kRectangular = {
        "TCaRectangleParameterizeShape", "TCaRectangleGirderParameterizeShape", "TCaRectQuanGirderParameterizeShape",
        "TCaRectCouplingBeamParameterizeShape", "TCaRectHiddenBeamParameterizeShape"};
    if (ShapeKey.empty() || ShapeKey == "斜板")
        return std::string(ShapeKey);
    // Names must match in full; a rectangular section class not in this table falls through to the
    // last kind.
    if (std::find(kRectangular.begin(), kRectangular.end(), ShapeKey) != kRectangular.end())
        return "矩形";
    if (ShapeKey == "TCaRoundParameterizeShape")
        return "圆形";
    return "异形";
}

TCaBase3DObjectRender* TCa3DObjectRenderList::Find(std::string_view Category, std::string_view SubClass,
                                                   std::string_view ShapeKey) const
{
    return FindExact(Category, SubClass, MapShapeKey(ShapeKey));
}

TCaBase3DObjectRender* TCa3DObjectRenderList::FindExact(std::string_view Category, std::string_view SubClass,
                                                        std::string_view ShapeKind) const
{
    // The first match wins, so of two classes with equal keys the one whose name sorts first is
    // used. The list keeps ownership, and repeated lookups return the same instance with whatever
    // state its last use left.
    const auto found = std::find_if(FItems.begin(), FItems.end(), [&](const auto& item) {
        return item->Category == Category && item->SubClass == SubClass && item->ShapeKind == ShapeKind;
    });
    return found == FItems.end() ? nullptr : found->get();
}

namespace kvld {

TView3DState::TView3DState() = default;
TView3DState::~TView3DState() = default;

TCa3DObjectRenderList& TView3DState::GetRenderList()
{
    if (!FRenderList)
        FRenderList = std::make_unique<TCa3DObjectRenderList>(Factory);
    return *FRenderList;
}

TCa3DObjectRenderFactory& Get3DObjectRenderFactory() { return ContextCore().Part<TView3DState>().Factory; }

TCa3DObjectRenderList& Get3DObjectRenderList() { return ContextCore().Part<TView3DState>().GetRenderList(); }

} // namespace kvld
