// The pictures a project component shows of itself: the icon or the large
// picture of its own image, else the icon of its template. The bitmaps are
// kept by the program's picture cache, outside the model.
#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/BluePrint/kvldComponentIconCache.h"

namespace {

using TKind = kvld::TComponentPictures::TKind;

// The picture of that kind among the files the component's image names.
const kvld::TBitmap32* PictureOf(TCaBaseComponent& Component, TKind Kind)
{
    ICaComponentImage& image = Component.GetComponentImage();
    return kvld::TComponentIconCache::Instance().Find(image.GetFolder(), image.GetFileName(), Kind);
}

const kvld::TBitmap32* OwnElseTemplateIcon(TCaComponent& Component, TKind Kind)
{
    if (const kvld::TBitmap32* own = PictureOf(Component, Kind))
        return own;
    TCaBaseComponent* sample = Component.GetTempComp();
    return sample && sample != &Component ? PictureOf(*sample, kvld::TComponentPictures::ckIcon) : nullptr;
}

} // namespace

const kvld::TBitmap32* TCaComponent::GetIconImage()
{
    return OwnElseTemplateIcon(*this, kvld::TComponentPictures::ckIcon);
}

const kvld::TBitmap32* TCaComponent::GetPictureImage()
{
    return OwnElseTemplateIcon(*this, kvld::TComponentPictures::ckPicture);
}
