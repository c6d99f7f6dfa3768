#pragma once
// The translation of special characters in the texts of a CAD drawing as it is
// read: while the drawing setting AutoTransCADSpecialChar is on, every text
// goes through the pairs of the open project's translation list.
#include <functional>

class TCaBaseImage;
class TCaCadGraphic;
class TCaCADTransList;

namespace kvld {

// Where the pairs come from: the open project's list, none without a project.
using TReadTranslationSource = std::function<const TCaCADTransList*()>;
// Answers the source it replaces.
TReadTranslationSource SetReadTranslationSource(TReadTranslationSource Source);

// A CAD drawing just read takes the pairs; other pictures are left alone.
void ApplyReadTranslations(TCaBaseImage& Image);
// The same for a drawing read on its own, outside a picture.
void ApplyReadTranslations(TCaCadGraphic& Drawing);

} // namespace kvld
