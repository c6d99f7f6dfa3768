#pragma once
// A paragraph text is drawn as plain texts, one a paragraph; what asks for a
// paragraph text's lines gets them as such texts.
#include "BusiModel/Cad/kvldCadDocument.h"

#include <vector>

namespace kvld::cad {

// The single-line texts a paragraph text is set as, one a paragraph (broken at
// "\P" or a line break; "\\" is a backslash and breaks nothing), empty ones
// left out: each plain, on the paragraph text's layer and colour, at its height
// and rotation, with its box and extents; the first at the insertion point,
// every next one 5/3 of the height further down in the text's own frame. Other
// entities have none.
std::vector<TCadEntity> MTextPieces(const TCadEntity& Entity);

} // namespace kvld::cad
