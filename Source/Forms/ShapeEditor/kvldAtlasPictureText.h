#pragma once
// A text entity of an atlas picture as the atlas editor reads and writes it: a
// single-line text, a multi-line text made of line texts, or another entity.
// The picture viewer hands these out for the entity under a click.
#include <cstdint>
#include <string>
#include <vector>

namespace kvld {

struct TAtlasPictureText {
    enum class TKind { Text, MText, Other };
    TKind FKind = TKind::Text;
    // The drawing's 64-bit entity handle; the atlas keys its rows by the low 32 bits.
    std::uint64_t FHandle = 0;
    std::string FLayer;
    // A single-line text's text.
    std::string FText;
    // A multi-line text's line texts, in order.
    std::vector<TAtlasPictureText> FLines;

    // The handle as the atlas parameters and steel rows store it.
    int AtlasHandle() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(FHandle)); }
};

} // namespace kvld
