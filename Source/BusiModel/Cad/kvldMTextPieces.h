#pragma once
// A paragraph text is read as its plain text, its lines joined by line breaks:
// the formatting codes a CAD program writes into it are gone. It is drawn as
// plain texts, one a line; what asks for a paragraph text's lines gets them as
// such texts.
#include "BusiModel/Cad/kvldCadDocument.h"

#include <string>
#include <string_view>
#include <vector>

namespace kvld::cad {

// The plain text of a paragraph text as a drawing stores it: "\P" (and "\N",
// "\X", "^J") break the line ("\n"); font, height, colour, width, tracking,
// slant, alignment and paragraph codes ("\f…;", "\H…;", "\C…;" and so on), the
// underline, overline and strike toggles ("\L", "\O", "\K" and their lower
// cases) and grouping braces go; a stack "\Sa^b;" (or "a/b", "a#b") reads
// "a/b"; "\~" is a space; "\\", "\{" and "\}" are the characters themselves.
// Unicode escapes ("\U+…", "\M+…") are left for the text decoder.
std::string MTextPlainText(std::string_view Raw);

// The single-line texts a paragraph text is set as, one a line (broken at a
// line break), empty ones left out: each plain, on the paragraph text's layer
// and colour, at its height and rotation, with its box and extents; the first
// at the insertion point, every next one 5/3 of the height further down in the
// text's own frame. Other entities have none.
std::vector<TCadEntity> MTextPieces(const TCadEntity& Entity);

// The box of a paragraph text: all its lines, each as wide as a text of it,
// 5/3 of the height apart below the first.
std::vector<TCadPoint> ParagraphBoxOf(const TCadEntity& Paragraph);

// The lines of a text: a paragraph text's lines, empty ones left out; a plain
// text as it stands (none when empty).
std::vector<std::string> TextLines(const TCadEntity& Entity);

// The first line a text holds; empty when it holds none.
std::string FirstTextLine(const TCadEntity& Entity);

} // namespace kvld::cad
