#include "BusiModel/Render/kvldCadReadTranslations.h"

#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Render/unCaDrawSetting.h"

#include <utility>

namespace kvld {

namespace {

TReadTranslationSource& Source()
{
    static TReadTranslationSource source;
    return source;
}

} // namespace

TReadTranslationSource SetReadTranslationSource(TReadTranslationSource Value)
{
    return std::exchange(Source(), std::move(Value));
}

void ApplyReadTranslations(TCaBaseImage& Image)
{
    if (auto* drawing = dynamic_cast<TCaCadImage*>(&Image))
        ApplyReadTranslations(drawing->GetCadGraphic());
}

void ApplyReadTranslations(TCaCadGraphic& Drawing)
{
    if (!Source() || !GetDrawSetting().GraphicsSetting.AutoTransCADSpecialChar)
        return;
    if (const TCaCADTransList* pairs = Source()())
        Drawing.TranslateTexts(pairs);
}

} // namespace kvld
