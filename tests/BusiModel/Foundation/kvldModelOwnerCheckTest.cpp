#include "BusiModel/Foundation/kvldModelOwnerCheck.h"

#include "BusiModel/Expression/unCaEditCalExprList.h"
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Geometry/unCaIntersectShape.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Project/unCaBaseMaterial.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaCompSpecList.h"
#include "BusiModel/Project/unCaHoopSettingList.h"
#include "BusiModel/Statistics/unCaBaseQuotaAdjust.h"
#include "Platform/Core/kvldErrors.h"
#include "support/ErrorText.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <type_traits>

namespace {

// One class whose SetOwner is its own, reached without a common interface.
struct TOwnerCase {
    const char* FName;
    std::function<std::unique_ptr<TObject>()> FMake;
    std::function<void(TObject*, TObject*)> FSetOwner;
    std::function<TObject*(TObject*)> FGetOwner;
};

template <class T> TOwnerCase Case(const char* Name)
{
    return {Name,
            [] {
                if constexpr (std::is_base_of_v<TCaUndoRedoObject, T>)
                    return std::unique_ptr<TObject>(kvld::MakeObject<T>());
                else
                    return std::unique_ptr<TObject>(std::make_unique<T>());
            },
            [](TObject* Item, TObject* Owner) { static_cast<T*>(Item)->SetOwner(Owner); },
            [](TObject* Item) { return static_cast<T*>(Item)->GetOwner(); }};
}

} // namespace

// Overrides that only record their owner refuse a loop as the base item does:
// parent → object → child → grandchild, and the object may own none of them.
TEST(ModelOwnerCheck, OverridesThatOnlyRecordTheOwnerRefuseALoop)
{
    const TOwnerCase cases[] = {
        Case<TCaBuildingFloorList>("floors"),           Case<TCaBaseMaterial>("material"),
        Case<TCaEditCalExprList>("expression options"), Case<TCaCompCategory>("spec category"),
        Case<TCaQuotaAdjustList>("quota adjustments"),  Case<TCaCompParam>("parameter"),
        Case<TCaHoopSettingList>("settings document"),  Case<TCaIntersectShape>("intersect shape"),
        Case<TCaMultiPolygonList>("multipolygon list"),
    };
    for (const TOwnerCase& c : cases) {
        auto parent = kvld::MakeObject<TCaBaseItem>();
        std::unique_ptr<TObject> object = c.FMake();
        c.FSetOwner(object.get(), parent.get());
        auto child = kvld::MakeObject<TCaBaseItem>();
        child->SetOwner(object.get());
        auto grandChild = kvld::MakeObject<TCaBaseItem>();
        grandChild->SetOwner(child.get());

        for (TObject* loop : {object.get(), static_cast<TObject*>(child.get()), static_cast<TObject*>(grandChild.get())}) {
            EXPECT_EQ(kvld::test::ErrorText<kvld::EListError>([&] { c.FSetOwner(object.get(), loop); }),
                      "不能把对象自身或它的子项设为它的父项!")
                << c.FName;
            EXPECT_EQ(c.FGetOwner(object.get()), parent.get()) << c.FName;
            // A loop let through would hang the walks below.
            if (c.FGetOwner(object.get()) != parent.get())
                c.FSetOwner(object.get(), parent.get());
        }
        // The walks up the owners end where they ended before (they climb
        // through items only).
        const bool item = dynamic_cast<IBaseItem*>(object.get()) != nullptr;
        EXPECT_EQ(grandChild->GetLevel(), item ? 3 : 1) << c.FName;
        EXPECT_EQ(grandChild->GetRoot(), item ? parent.get() : object.get()) << c.FName;
        EXPECT_EQ(child->GetOwner(), object.get()) << c.FName;

        // Moving out of the tree is no loop.
        c.FSetOwner(object.get(), nullptr);
        EXPECT_EQ(c.FGetOwner(object.get()), nullptr) << c.FName;
    }
}
