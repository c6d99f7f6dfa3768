#include "BusiModel/Expression/kvldParsedForms.h"

#include <cstdint>
#include <cstring>
#include <utility>

namespace kvld {

std::size_t TParsedForms::THash::operator()(std::string_view Text) const
{
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
    std::uint64_t h = Text.size() * kMultiplier;
    std::size_t i = 0;
    for (; i + 8 <= Text.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, Text.data() + i, 8);
        h = (h ^ word) * kMultiplier;
        h ^= h >> 29;
    }
    if (i < Text.size()) {
        std::uint64_t word = 0;
        std::memcpy(&word, Text.data() + i, Text.size() - i);
        h = (h ^ word) * kMultiplier;
        h ^= h >> 29;
    }
    return static_cast<std::size_t>(h ^ (h >> 32));
}

std::size_t TParsedForms::BytesOf(std::string_view Key, const TParsedForm& Form)
{
    std::size_t bytes = sizeof(TParsedForm) + 2 * Key.size() + Form.Text.size();
    return bytes + Form.Program.Steps.size() * sizeof(TPostfixStep) + Form.Program.Texts.size();
}

const TParsedForm* TParsedForms::Keep(std::string_view Key, TParsedForm& Form, bool MayEmpty)
{
    const std::size_t bytes = BytesOf(Key, Form);
    if (FForms.size() >= kMaxForms || FBytes + bytes > kMaxBytes) {
        if (!MayEmpty || bytes > kMaxBytes)
            return nullptr;
        Clear();
    }
    FBytes += bytes;
    return &FForms.emplace(std::string(Key), std::move(Form)).first->second;
}

void TParsedForms::Clear()
{
    FForms.clear();
    FBytes = 0;
}

} // namespace kvld
