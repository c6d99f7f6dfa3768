#include "BusiModel/Cad/kvldMTextPieces.h"

#include <cmath>
#include <numbers>

namespace kvld::cad {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

} // namespace

std::vector<TCadEntity> MTextPieces(const TCadEntity& Entity)
{
    std::vector<TCadEntity> pieces;
    if (Entity.Kind != TCadEntityKind::Text || Entity.Record != TCadRecord::MText || Entity.Points.empty())
        return pieces;
    // The default line spacing of a paragraph text.
    const double step = Entity.Height * 5 / 3;
    const double c = std::cos(Entity.Rotation * kDegree);
    const double s = std::sin(Entity.Rotation * kDegree);
    int line = 0;
    std::string text;
    const auto close = [&] {
        if (!text.empty()) {
            TCadEntity piece;
            piece.Kind = TCadEntityKind::Text;
            piece.Layer = Entity.Layer;
            piece.Color = Entity.Color;
            piece.Visible = Entity.Visible;
            piece.Height = Entity.Height;
            piece.Rotation = Entity.Rotation;
            const double down = line * step;
            piece.Points = {{Entity.Points[0].X + down * s, Entity.Points[0].Y - down * c}};
            piece.Text = std::move(text);
            piece.TextBox = TextBoxOf(piece.Points[0], piece.Text, piece.Height, piece.Rotation);
            piece.Extents = MappedExtents(piece, {});
            pieces.push_back(std::move(piece));
        }
        text.clear();
        ++line;
    };
    const std::string& all = Entity.Text;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i] == '\\' && i + 1 < all.size() && (all[i + 1] == '\\' || all[i + 1] == 'P')) {
            if (all[i + 1] == 'P')
                close();
            else
                text += "\\\\";
            ++i;
        } else if (all[i] == '\n') {
            close();
        } else if (all[i] != '\r') {
            text += all[i];
        }
    }
    close();
    return pieces;
}

} // namespace kvld::cad
