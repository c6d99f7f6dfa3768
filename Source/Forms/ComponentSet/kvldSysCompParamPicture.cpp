/*
 * Decides which drawing page a component gets: the section types found in the store for its
 * category and sub-class, or the custom shape found by its name. Load comes first, since it keeps
 * the component that the name text, the edit check and the deletion then work on. Shapes and
 * component are held as plain pointers and are not freed here.
 */
#include "Forms/ComponentSet/kvldSysCompParamPicture.h"

#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNotifier.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"

namespace kvld {

void TSysCompParamPicture::Load(TCaSysComponent* Component, TCaParameterizeShapeStore& Store)
{
    FComponent = Component;
    // All results are reset before the nil check, so a nil component leaves an empty page and not
    // the previous component's shapes.
    FPage = TPage::None;
    FSections.clear();
    FCustom = nullptr;
    if (!Component)
        return;
    switch (Component->GetCompSetSoure()) {
    case ctSysStore: {
        // The store's result list is refilled by every caller: the page keeps its own copy.
        TCaBaseParameterizeShapeList& found =
            *Store.CollectSystemShapes(Component->GetCompCategory(), Component->GetCompSubClass());
        for (int i = 0; i < found.Count(); ++i)
            FSections.push_back(found.Items(i));
        const TCaListParameterizeShape* first = Section(0);
        // The page needs a first section with at least one drawing. Without it the page stays None
        // although FSections may be filled.
        if (first && first->GetDrawingList() && first->GetDrawingList()->Count() > 0)
            FPage = TPage::Sections;
        break;
    }
    case ctCustomStore:
        if (Component->IsTopComponent()) {
            // The page is Custom whatever the lookup answers, so the page alone does not prove
            // that CustomShape() is set.
            FPage = TPage::Custom;
            FCustom = Store.FindCustomShape(Component->GetCustomShapeName(), Component->GetCompCategory());
        }
        break;
    default:
        break;
    }
}

TCaListParameterizeShape* TSysCompParamPicture::Section(int Row) const
{
    // The range is tested on the signed row, before the cast would turn -1 into a huge index. With
    // three sections, rows 0 to 2 answer a shape, -1 and 3 answer nil.
    return Row >= 0 && Row < static_cast<int>(FSections.size()) ? FSections[static_cast<std::size_t>(Row)] : nullptr;
}

std::string TSysCompParamPicture::NameText() const
{
    const std::string name = FComponent ? FComponent->GetCustomShapeName() : std::string();
    return name.empty() ? std::string() : "名称：" + name;
}

TSysCompParamPicture::TEditCheck TSysCompParamPicture::CheckEdit(const std::string& Category,
                                                                 const std::string& SubClass)
{
    const std::string category(TrimText(Category));
    const std::string subClass(TrimText(SubClass));
    if (category.empty()) {
        ShowInformation("构件大类内容不能为空！");
        return TEditCheck::Category;
    }
    if (subClass.empty()) {
        ShowInformation("构件小类内容不能为空！");
        return TEditCheck::SubClass;
    }
    // The texts are checked first, so an empty box gets its message even when no component is
    // loaded.
    if (!FComponent)
        return TEditCheck::Class;
    FComponent->SetCompCategory(category);
    FComponent->SetCompSubClass(subClass);
    // Reads the class back from the component, not from the local texts, so what it really answers
    // decides.
    if (FComponent->GetCompCategory().empty() || FComponent->GetCompSubClass().empty()) {
        ShowInformation("构件大类或构件小类内容不能为空！");
        return TEditCheck::Class;
    }
    return TEditCheck::Ok;
}

bool TSysCompParamPicture::DeleteShape(TCaParameterizeShapeStore& Store)
{
    // Without an OnConfirm handler nothing is deleted: a missing answer counts as no.
    if (!FComponent || !OnConfirm || !OnConfirm("确定要删除吗？"))
        return false;
    if (!Store.DeleteCustomShape(FComponent->GetCustomShapeName(), FComponent->GetCompCategory()))
        return false;
    // Cleared only after the store has deleted the shape, because the name is the key of that
    // deletion; a failed deletion keeps name and shape.
    FComponent->SetCustomShapeName("");
    FCustom = nullptr;
    return true;
}

} // namespace kvld
