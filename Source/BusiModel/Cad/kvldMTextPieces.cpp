/*
 * Reduces paragraph text to plain lines and sets those lines as separate texts. MTextPlainText
 * works on the raw string with its codes, while the other functions expect an entity whose text is
 * already plain and split it only at line breaks. MTextPieces does the splitting and placing,
 * TextLines keeps just the strings of its pieces, and FirstTextLine takes the first of those.
 * Nothing is kept between calls.
 */
#include "BusiModel/Cad/kvldMTextPieces.h"

#include <cmath>
#include <numbers>

namespace kvld::cad {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

// Codes whose value runs to the next ";".
bool TakesValue(char Code)
{
    switch (Code) {
    // Only the small 'p' is listed: a capital 'P' is a line break and has no value to skip.
    case 'f': case 'F': case 'H': case 'h': case 'C': case 'c': case 'T': case 't':
    case 'Q': case 'q': case 'W': case 'w': case 'A': case 'a': case 'p':
        return true;
    default:
        return false;
    }
}

// Toggles are two characters long and have no ";". Treated as value codes, they would swallow the
// text up to the next semicolon.
bool IsToggle(char Code)
{
    switch (Code) {
    case 'L': case 'l': case 'O': case 'o': case 'K': case 'k':
        return true;
    default:
        return false;
    }
}

// The plain text of a stack's value "a^b", "a/b" or "a#b" (escapes in it kept
// as characters).
std::string StackText(std::string_view Value)
{
    std::string out;
    for (std::size_t i = 0; i < Value.size(); ++i) {
        const char c = Value[i];
        // An escaped character is copied before the separator test, so its backslash goes and it
        // is not read as a separator here.
        if (c == '\\' && i + 1 < Value.size()) {
            out += Value[++i];
        } else if (c == '^' || c == '#' || c == '/') {
            out += '/';
        } else {
            out += c;
        }
    }
    // "a^" with nothing under it is a superscript: no line is drawn.
    if (!out.empty() && out.back() == '/')
        out.pop_back();
    return out;
}

} // namespace

std::string MTextPlainText(std::string_view Raw)
{
    std::string out;
    out.reserve(Raw.size());
    for (std::size_t i = 0; i < Raw.size(); ++i) {
        const char c = Raw[i];
        if (c == '{' || c == '}')
            continue;
        // The caret and its letter are consumed together: "^J" breaks the line, "^I" becomes a
        // space, and a caret before anything else is kept.
        if (c == '^' && i + 1 < Raw.size() && (Raw[i + 1] == 'J' || Raw[i + 1] == 'I')) {
            out += Raw[++i] == 'J' ? '\n' : ' ';
            continue;
        }
        // A backslash at the very end escapes nothing and is kept. This test also keeps the read
        // of the next character in range.
        if (c != '\\' || i + 1 >= Raw.size()) {
            out += c;
            continue;
        }
        const char code = Raw[i + 1];
        if (code == 'P' || code == 'N' || code == 'X') {
            out += '\n';
            ++i;
        } else if (code == '~') {
            out += ' ';
            ++i;
        } else if (code == '\\' || code == '{' || code == '}') {
            out += code;
            ++i;
        } else if (IsToggle(code)) {
            ++i;
        } else if (TakesValue(code) || code == 'S') {
            // In "\H2.5;Abc" the search starts at index 2 and finds ";" at 5. Setting i to 5 lets
            // the loop go on at "A". Without a ";" the value runs to the end of the text, and the
            // loop then ends.
            const std::size_t end = Raw.find(';', i + 2);
            const std::size_t stop = end == std::string_view::npos ? Raw.size() : end;
            if (code == 'S')
                out += StackText(Raw.substr(i + 2, stop - (i + 2)));
            i = stop;
        } else {
            // "\U+…", "\M+…" and what this reader does not know stay as written.
            out += c;
        }
    }
    return out;
}

std::vector<TCadEntity> MTextPieces(const TCadEntity& Entity)
{
    std::vector<TCadEntity> pieces;
    if (Entity.Kind != TCadEntityKind::Text || Entity.Record != TCadRecord::MText || Entity.Points.empty())
        return pieces;
    // The default line spacing of a paragraph text.
    const double step = Entity.Height * 5 / 3;
    const double c = std::cos(Entity.Rotation * kDegree);
    const double s = std::sin(Entity.Rotation * kDegree);
    // Counts empty lines too, so a blank line yields no piece but still leaves its gap.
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
            // Moves down in the text's own frame. With height 3 the step is 5, so the third line
            // is 10 down: at rotation 0 that is Y - 10, at rotation 90 it is X + 10.
            piece.Points = {{Entity.Points[0].X + down * s, Entity.Points[0].Y - down * c}};
            piece.Text = std::move(text);
            // The box is measured from the piece's own text and point, so both must be set before
            // it.
            piece.TextBox = TextBoxOf(piece.Points[0], piece.Text, piece.Height, piece.Rotation);
            piece.Extents = MappedExtents(piece, {});
            pieces.push_back(std::move(piece));
        }
        // The string may have been moved from, which leaves its content unspecified. Clearing it
        // gives the next line an empty start.
        text.clear();
        ++line;
    };
    for (const char ch : Entity.Text) {
        if (ch == '\n')
            close();
        else if (ch != '\r')
            text += ch;
    }
    // The last line has no break behind it and is closed here. After a trailing break it is empty
    // and adds nothing.
    close();
    return pieces;
}

std::vector<std::string> TextLines(const TCadEntity& Entity)
{
    std::vector<std::string> lines;
    if (Entity.Kind != TCadEntityKind::Text)
        return lines;
    if (Entity.Record != TCadRecord::MText) {
        if (!Entity.Text.empty())
            lines.push_back(Entity.Text);
        return lines;
    }
    // The lines come from the placed pieces, so a paragraph text without an insertion point has
    // none.
    for (TCadEntity& piece : MTextPieces(Entity))
        lines.push_back(std::move(piece.Text));
    return lines;
}

std::string FirstTextLine(const TCadEntity& Entity)
{
    std::vector<std::string> lines = TextLines(Entity);
    return lines.empty() ? std::string() : std::move(lines.front());
}

} // namespace kvld::cad
