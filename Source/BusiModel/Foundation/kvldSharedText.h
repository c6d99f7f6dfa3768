#pragma once
// A text member that holds one of few values, shared by many objects (a bar's
// grade, diameter, units, joint and anchorage kinds, figure numbers): the
// member is one pointer to the value, which a process-wide table keeps once
// and never changes or frees. A model object in the undo pages may hold one:
// the value is no memory of the object, and restoring the object's pages
// restores the pointer to the same value. Only for texts of a small set:
// every distinct value stays for the life of the process.
#include <string>
#include <string_view>

namespace kvld {

class TSharedText {
public:
    TSharedText() noexcept = default;
    explicit TSharedText(std::string_view Text) : FText(Keep(Text)) {}
    explicit TSharedText(const char* Text) : TSharedText(std::string_view(Text)) {}

    TSharedText& operator=(std::string_view Text)
    {
        if (view() != Text)
            FText = Keep(Text);
        return *this;
    }
    TSharedText& operator=(const char* Text) { return *this = std::string_view(Text); }
    TSharedText& operator=(const std::string& Text) { return *this = std::string_view(Text); }

    std::string_view view() const noexcept { return FText ? std::string_view(*FText) : std::string_view(); }
    std::string str() const { return std::string(view()); }
    operator std::string_view() const noexcept { return view(); }
    bool empty() const noexcept { return !FText || FText->empty(); }

    friend bool operator==(const TSharedText& A, const TSharedText& B) noexcept { return A.view() == B.view(); }
    friend bool operator==(const TSharedText& A, std::string_view B) noexcept { return A.view() == B; }

private:
    // The kept value equal to Text; nullptr for the empty text.
    static const std::string* Keep(std::string_view Text);

    const std::string* FText = nullptr;
};

} // namespace kvld
