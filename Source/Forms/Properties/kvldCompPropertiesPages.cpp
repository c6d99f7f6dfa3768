// The pages of the property frame that are filled and saved but never shown:
// the copy's pictures on "图片" and its steel items on "钢筋".
#include "Forms/Properties/kvldCompProperties.h"

#include "BusiModel/ComponentSets/unCaComponentImage.h"
#include "BusiModel/Components/unCaComponent.h"

namespace kvld {

std::string TCompPropertiesFrame::PictureStorePath() const
{
    return FCurrentCopy ? FCurrentCopy->GetImageStorePath() : std::string();
}

void TCompPropertiesFrame::BindPicture()
{
    if (!OnBindPicture)
        return;
    const std::string path = PictureStorePath();
    // Without a store the pictures would have nowhere to go.
    if (path.empty()) {
        OnBindPicture(nullptr, path, std::string());
        return;
    }
    OnBindPicture(dynamic_cast<TCaComponentImage*>(&FCurrentCopy->GetComponentImage()), path,
                  FCurrentCopy->GetGUID());
}

void TCompPropertiesFrame::SavePicture()
{
    if (const std::string path = PictureStorePath(); !path.empty() && OnSavePicture)
        OnSavePicture(path);
}

void TCompPropertiesFrame::ReleasePages()
{
    if (OnReleasePicture)
        OnReleasePicture();
    if (OnReloadSteel)
        OnReloadSteel(nullptr);
}

void TCompPropertiesFrame::ReloadSteel()
{
    if (OnReloadSteel)
        OnReloadSteel(FCurrentCopy);
}

} // namespace kvld
