#include "BusiModel/Render/kvldCadReadTranslations.h"

#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Render/unCaDrawSetting.h"

namespace kvld {

namespace {

TReadTranslationSource& Source()
{
    static TReadTranslationSource source;
    return source;
}

} // namespace

void SetReadTranslationSource(TReadTranslationSource Value) { Source() = std::move(Value); }

void ApplyReadTranslations(TCaBaseImage& Image)
{
    auto* drawing = dynamic_cast<TCaCadImage*>(&Image);
    if (!drawing || !Source() || !GetDrawSetting().GraphicsSetting.AutoTransCADSpecialChar)
        return;
    if (const TCaCADTransList* pairs = Source()())
        drawing->GetCadGraphic().TranslateTexts(pairs);
}

} // namespace kvld
