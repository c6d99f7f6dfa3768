#include "BusiModel/SectionShapes/kvldExampleImages.h"

#include "BusiModel/ParamShapes/unCaSketchConsts.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <map>
#include <memory>
#include <string>

namespace kvld {

namespace {

// The list owns its pictures for the life of the program.
std::map<std::string, std::unique_ptr<TBitmap32>, std::less<>>& Pictures()
{
    static std::map<std::string, std::unique_ptr<TBitmap32>, std::less<>> pictures;
    return pictures;
}

} // namespace

TBitmap32& GetExampleImage(TCaListParameterizeShape& Shape)
{
    std::unique_ptr<TBitmap32>& picture = Pictures()[Shape.GetName()];
    if (!picture)
        picture = std::make_unique<TBitmap32>();
    picture->SetSize(kSketchSize, kSketchSize);
    picture->Clear(kSketchBackground);
    Shape.DrawExample(*picture);
    return *picture;
}

int ExampleImageCount() { return static_cast<int>(Pictures().size()); }

} // namespace kvld
