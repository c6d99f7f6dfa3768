#pragma once
// The parsed forms of formula texts an evaluator has met, so that a text
// evaluated before is not parsed again. What a text parses into depends only on
// the text and the formula language (with the functions its arity hook
// declares); references are resolved, and _IF calls substituted, at every
// evaluation. Bounded in count and bytes: when full, the next new form empties
// the store first.
#include "BusiModel/Expression/kvldPostfixProgram.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kvld {

struct TParsedForm {
    enum class TKind : std::uint8_t {
        Rejected, // the formula gives -1
        Text,     // no formula after preprocessing: Text is the value
        WithIf,   // Text, preprocessed, has its first _IF substituted at each evaluation
        Program,  // Program is evaluated (a handed-back text ends in a HandBack step)
    };
    TKind Kind = TKind::Rejected;
    std::string Text;
    TPostfixProgram Program;
};

class TParsedForms {
public:
    static constexpr std::size_t kMaxForms = 16384;
    static constexpr std::size_t kMaxBytes = std::size_t{16} << 20;

    const TParsedForm* Find(std::string_view Key) const
    {
        const auto found = FForms.find(Key);
        return found == FForms.end() ? nullptr : &found->second;
    }
    // Keeps Form (moved from only when kept) and answers the kept one. A full
    // store is emptied first when MayEmpty (no kept form is in use), else the
    // form is not kept and nullptr answered.
    const TParsedForm* Keep(std::string_view Key, TParsedForm& Form, bool MayEmpty);
    void Clear();
    std::size_t Count() const { return FForms.size(); }

private:
    // Formula texts are short: eight bytes at a time, multiplied and folded.
    struct THash {
        using is_transparent = void;
        std::size_t operator()(std::string_view Text) const;
    };
    static std::size_t BytesOf(std::string_view Key, const TParsedForm& Form);

    std::unordered_map<std::string, TParsedForm, THash, std::equal_to<>> FForms;
    std::size_t FBytes = 0;
};

} // namespace kvld
