/*
 * Keeps the shapes of one category and subclass, taken from the shape store, beside their pictures
 * in two vectors that share one index. SetSet fixes the kind, and Reload rebuilds both vectors,
 * calls OnRebuild and then puts the selection back. FRemembered outlives a rebuild, while
 * FSelected is reset by it. Adding and deleting change the store first and then end in Reload, so
 * the vectors follow the store. The shape pointers come from the store's list and are not deleted
 * here.
 */
#include "Forms/ComponentSet/kvldShowAllSections.h"

#include "BusiModel/BluePrint/unCaBluePrintFile.h"
#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/SectionShapes/kvldExampleImages.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "Platform/Core/kvldNotifier.h"

namespace kvld {

TShowAllSections::TShowAllSections(TCaParameterizeShapeStore* Store) : FStore(Store) {}

TCaParameterizeShapeStore& TShowAllSections::GetStore() const { return FStore ? *FStore : GetParameterizeShapeStore(); }

void TShowAllSections::SetSet(TCaProject* Project, TCaSysComponentSet* Set)
{
    FProject = Project;
    FSet = Set;
    // The kind is copied before Reload, which filters the store by it. FRemembered is not reset:
    // index 3 from the previous set becomes 1 when the new kind has two shapes.
    FCategory = Set ? Set->GetCompCategory() : std::string();
    FSubClass = Set ? Set->GetCompSubClass() : std::string();
    Reload();
}

void TShowAllSections::Reload()
{
    if (!FSet)
        return;
    FShapes.clear();
    FPictures.clear();
    if (TCaBaseParameterizeShapeList* list = GetStore().CollectShapes(FCategory, FSubClass))
        for (int i = 0; i < list->Count(); ++i)
            if (TCaListParameterizeShape* shape = list->Items(i)) {
                // Both pushes stay together behind the null check, so FShapes[i] and FPictures[i]
                // belong to the same shape even when the store's list has gaps.
                FShapes.push_back(shape);
                FPictures.push_back(&GetExampleImage(*shape));
            }
    // Cleared before OnRebuild, so a handler that asks for the selection during the rebuild gets
    // none rather than an index into the old list.
    FSelected = -1;
    if (OnRebuild)
        OnRebuild();
    // With the last of five shapes deleted, index 4 is clamped to 3; an emptied list gives -1, and
    // then OnSelect is not called.
    if (FRemembered >= static_cast<int>(FPictures.size()))
        FRemembered = static_cast<int>(FPictures.size()) - 1;
    if (FRemembered >= 0) {
        FSelected = FRemembered;
        if (OnSelect)
            OnSelect(FRemembered);
    }
}

std::string TShowAllSections::CaptionOf(int Index) const
{
    return Index >= 0 && Index < static_cast<int>(FShapes.size()) ? FShapes[static_cast<std::size_t>(Index)]->GetName()
                                                                  : std::string();
}

TCaListParameterizeShape* TShowAllSections::GetSelectedShape() const
{
    return FSelected >= 0 && FSelected < static_cast<int>(FShapes.size()) ? FShapes[static_cast<std::size_t>(FSelected)]
                                                                          : nullptr;
}

bool TShowAllSections::IsDeleteEnabled() const
{
    const TCaListParameterizeShape* shape = GetSelectedShape();
    return shape && shape->GetShapeType() == pstCustom;
}

void TShowAllSections::PictureClicked(int Index)
{
    FSelected = Index;
    FRemembered = Index;
}

void TShowAllSections::btnNewClick()
{
    if (!FSet || FCategory.empty() || FSubClass.empty() || !OpenPolygonEditor)
        return;
    if (!OpenPolygonEditor(FProject, FCategory, FSubClass))
        return;
    // The new shape is the last of the kind's list once it is read again.
    FRemembered = static_cast<int>(FPictures.size());
    // With five pictures before, FRemembered is 5 here, the new shape's index among six. If the
    // list did not grow, the clamp in Reload brings it to 4.
    Reload();
}

bool TShowAllSections::HasSafeFile(const TCaListParameterizeShape& Shape)
{
    // One name without folder parts ("/", "\\", ".", ".." refused) can only
    // name a file directly inside the custom shape folder.
    return IsPlainFileName(Shape.GetStorageFileName());
}

void TShowAllSections::ForgetCustomShape(std::string_view Name, std::string_view Category)
{
    if (!FSet)
        return;
    // Stops at the first component whose shape name and category both match; the same name under
    // another category is left alone.
    for (int i = 0; i < FSet->GetCount(); ++i) {
        TCaSysComponent* component = FSet->GetComponent(i);
        if (component && component->GetCustomShapeName() == Name && component->GetCompCategory() == Category) {
            component->SetCustomShapeName("");
            return;
        }
    }
}

void TShowAllSections::btnDelClick()
{
    if (Notifier().ShowMessage(TMessageKind::Confirmation, "确定要删除吗？", "提示")) {
        TCaListParameterizeShape* shape = GetSelectedShape();
        // The name is copied because DeleteCustomShape may remove the object that shape points to,
        // and ForgetCustomShape needs the name afterwards.
        const std::string name = shape ? shape->GetName() : std::string();
        if (!name.empty()) {
            // The file is deleted by the shape's name: a name that reaches
            // outside the custom shape folder deletes nothing at all.
            if (shape->GetShapeType() == pstCustom && !HasSafeFile(*shape))
                ShowInformation("参数图“" + name + "”的文件名无效，不能删除！");
            else if (GetStore().DeleteCustomShape(name, FCategory))
                ForgetCustomShape(name, FCategory);
        }
    }
    Reload();
}

} // namespace kvld
