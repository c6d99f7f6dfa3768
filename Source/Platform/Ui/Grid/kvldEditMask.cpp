#include "Platform/Ui/Grid/kvldEditMask.h"

#include "Platform/Graphics/kvldQtText.h"

namespace kvld {

namespace {

// Characters that mean something in the line edit's input mask and so must be
// escaped when the stored mask uses them as literals.
bool IsInputMaskSpecial(QChar Ch)
{
    return QStringLiteral("AaNnXx90Dd#HhBb><!;[]{}\\").contains(Ch);
}

// Splits the stored mask at its unescaped field separators.
std::vector<QString> MaskFields(const QString& Mask)
{
    std::vector<QString> fields(1);
    for (qsizetype i = 0; i < Mask.size(); ++i) {
        const QChar ch = Mask.at(i);
        if (ch == QLatin1Char('\\') && i + 1 < Mask.size()) {
            fields.back() += ch;
            fields.back() += Mask.at(++i);
        } else if (ch == QLatin1Char(';')) {
            fields.emplace_back();
        } else {
            fields.back() += ch;
        }
    }
    return fields;
}

QChar InputCharOf(QChar Ch)
{
    switch (Ch.unicode()) {
    case 'L': return QLatin1Char('A');
    case 'l': return QLatin1Char('a');
    case 'A': return QLatin1Char('N');
    case 'a': return QLatin1Char('n');
    case 'C': return QLatin1Char('X');
    case 'c': return QLatin1Char('x');
    case '0': return QLatin1Char('9');
    case '9': return QLatin1Char('0');
    case '#': return QLatin1Char('#');
    default: return {};
    }
}

} // namespace

TEditMask ParseEditMask(const std::string& Mask)
{
    TEditMask result;
    const std::vector<QString> fields = MaskFields(ToQString(Mask));
    const QString& body = fields[0];
    if (fields.size() > 1)
        result.FSaveLiterals = fields[1].trimmed() != QLatin1String("0");
    if (fields.size() > 2 && !fields[2].isEmpty())
        result.FBlank = fields[2].at(0);

    QString input;
    auto addLiteral = [&](QChar Ch) {
        if (IsInputMaskSpecial(Ch))
            input += QLatin1Char('\\');
        input += Ch;
        result.FLiteralAt.push_back(true);
    };
    bool anyInput = false;
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar ch = body.at(i);
        if (ch == QLatin1Char('\\')) {
            if (i + 1 < body.size())
                addLiteral(body.at(++i));
        } else if (ch == QLatin1Char('!')) {
            continue;
        } else if (ch == QLatin1Char('<') && i + 1 < body.size() && body.at(i + 1) == QLatin1Char('>')) {
            input += QLatin1Char('!');
            ++i;
        } else if (ch == QLatin1Char('<') || ch == QLatin1Char('>')) {
            input += ch;
        } else if (ch == QLatin1Char('_')) {
            addLiteral(QLatin1Char(' '));
        } else if (const QChar mapped = InputCharOf(ch); !mapped.isNull()) {
            input += mapped;
            result.FLiteralAt.push_back(false);
            anyInput = true;
        } else {
            addLiteral(ch);
        }
    }
    // A mask of literals alone leaves nothing to type: no mask at all.
    if (!anyInput) {
        result.FLiteralAt.clear();
        return result;
    }
    result.FInputMask = input + QLatin1Char(';') + result.FBlank;
    return result;
}

QString TEditMask::TextOf(const QString& Display) const
{
    QString text;
    for (qsizetype i = 0; i < Display.size(); ++i) {
        const bool literal = i < static_cast<qsizetype>(FLiteralAt.size()) && FLiteralAt[i];
        if (literal ? FSaveLiterals : Display.at(i) != FBlank)
            text += Display.at(i);
    }
    return text;
}

} // namespace kvld
