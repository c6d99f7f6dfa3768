// The picture a placed component shows at the points of its plan shapes: the
// third (icon) picture of the component, of its template when it has none, and
// of the definition when a top-level template has none either.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/BluePrint/kvldComponentIconCache.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"

const kvld::TBitmap32* TCaBluePrintComponent::GetPointPicture()
{
    kvld::TComponentIconCache& icons = kvld::TComponentIconCache::Instance();
    if (const kvld::TBitmap32* own = icons.Find(GetImageStorePath(), GetGUID()))
        return own;
    TCaTemplateComponent* sample = GetTemplate();
    if (!sample)
        return nullptr;
    if (const kvld::TBitmap32* icon = icons.Find(sample->GetImageStorePath(), sample->GetGUID()))
        return icon;
    TCaComponentSet* definition = sample->IsTopTemplate() ? sample->GetOwnerComponentSet() : nullptr;
    return definition ? icons.Find(definition->GetImageStorePath(), definition->GetGUID()) : nullptr;
}
