#pragma once
// The parsed forms of formula texts an evaluator has met, so that a text
// evaluated before is not parsed again. What a text parses into depends only on
// the text and the formula language (with the functions its arity hook
// declares); references are resolved, and _IF calls substituted, at every
// evaluation. Bounded in count and bytes: when full, the next new form empties
// the store first.
#include "BusiModel/Expression/kvldPostfixProgram.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

enum class TFormKind : std::uint8_t {
    Rejected, // the formula gives -1
    Text,     // no formula after preprocessing: Text is the value
    WithIf,   // Text, preprocessed, has its first _IF substituted at each evaluation
    Program,  // Program is evaluated (a handed-back text ends in a HandBack step)
};

// A parsed form as the evaluation reads it, kept in the store or in a call's
// own form.
struct TFormView {
    TFormKind FKind = TFormKind::Rejected;
    std::string_view FText;
    TPostfixView FProgram;
    // What the evaluator notes for a kept form (the plan of its _IF call); it
    // goes with the form when the store is emptied.
    mutable void* FNote = nullptr;
};

// A parsed form being made.
struct TParsedForm {
    using TKind = TFormKind;
    TKind FKind = TKind::Rejected;
    std::string FText;
    TPostfixProgram FProgram;
    TFormView FView; // the form as made, once Seal is called

    void Seal() { FView = {FKind, FText, FProgram.View(), nullptr}; }
};

class TParsedForms {
public:
    static constexpr std::size_t kMaxForms = 16384;
    static constexpr std::size_t kMaxBytes = std::size_t{16} << 20;

    TParsedForms();
    ~TParsedForms();
    TParsedForms(const TParsedForms&) = delete;
    TParsedForms& operator=(const TParsedForms&) = delete;

    // The kept form of Key, or nullptr.
    const TFormView* Find(std::string_view Key) const;
    // Keeps a copy of Form under Key and answers the kept one. A full store is
    // emptied first when MayEmpty (no kept form is in use), else the form is
    // not kept and nullptr answered. Kept forms stay where they are until the
    // store is emptied.
    const TFormView* Keep(std::string_view Key, const TParsedForm& Form, bool MayEmpty);
    void Clear();
    std::size_t Count() const { return FBlocks.size(); }
    // Counts the emptyings: a kept form stays where it is while this holds.
    std::uint64_t Generation() const { return FGeneration; }

private:
    // One kept form in one block: its view and key, the key's characters, its
    // steps on numbers, the form's text and the texts of its steps, then its
    // steps.
    struct TKept;
    struct TSlot {
        std::uint64_t FHash = 0;
        const TKept* FForm = nullptr; // nullptr: free
    };

    static std::uint64_t Hash(std::string_view Text);
    // The slot of Key, or the free slot where it would go.
    std::size_t SlotOf(std::string_view Key, std::uint64_t Hash) const;
    void Grow();

    // Open addressing with linear probing; a power of two in size, at most half full.
    std::vector<TSlot> FSlots;
    std::vector<std::unique_ptr<std::byte[]>> FBlocks;
    std::size_t FBytes = 0;
    std::uint64_t FGeneration = 0;
};

} // namespace kvld
