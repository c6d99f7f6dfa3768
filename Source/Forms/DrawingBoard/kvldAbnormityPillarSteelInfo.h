#pragma once
// What the pillar recognition form "识别柱" decides: the typing rules of its
// steel boxes, the check of a pillar's name, section and steel before the
// recognition command creates the pillar, and what confirming and cancelling
// ask of that command. The form (fmAbnormityPillarSteelInfo) shows it.
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kvld {

// The recognition command that owns the form, as the form reaches it.
class IPillarSteelInfoCommand {
public:
    virtual ~IPillarSteelInfoCommand() = default;
    // The command that turns pillars into components by their names: only it
    // looks up the typed name and creates the pillar when the form confirms;
    // the command picking pillars by points reads the values itself.
    virtual bool IsByName() const = 0;
    // The matched pillar whose name text is Name becomes the one to create;
    // false when no matched pillar carries it.
    virtual bool FindPillarByName(std::string_view Name) = 0;
    // Empties the boxes other than the name.
    virtual void ClearFields() = 0;
    // Creates the pillar found from the form's values.
    virtual void Execute() = 0;
    virtual void Finish() = 0;
};

class TAbnormityPillarSteelInfo {
public:
    // The boxes, in the order of the form.
    enum TField : std::size_t {
        fdName,
        fdSize,
        fdAllLongSteel,
        fdCorSteel,
        fdBSizeSteel,
        fdHSizeSteel,
        fdHoopSteel,
        fdSteelLimbs,
        fdCount
    };
    // The steel parameter a steel box stands for; empty for the name and the section.
    static std::string_view SteelParamOf(TField Field);

    std::array<std::string, fdCount> Texts;
    IPillarSteelInfoCommand* Command = nullptr;

    // The character a key typed into Field gives: lower-case letters become
    // upper-case, "-" becomes the spacing sign "@", and "*" is dropped from
    // all bars (nullopt). The name, section and leg boxes take keys as typed.
    static std::optional<char32_t> TypedKey(TField Field, char32_t Key);
    // The all-bars box keeps no "*" and is upper-cased whenever it changes.
    static std::string AllLongSteelText(std::string_view Text);

    // Whether the boxes may be taken; when not, Focus is the box to correct
    // and Message what to show (empty when the steel check gave none).
    bool ValidateInput(std::string& Message, TField& Focus);
    static bool IsValidSection(std::string_view Text);

    // "确定", with its messages; Hide runs once the values passed, before the
    // by-name command looks the name up.
    enum class TConfirm {
        Refused,  // the box Focus is to be corrected; the form keeps showing
        Hidden,   // the command reads the values or created the pillar
        NotFound, // no matched pillar has the name: the form shows again, the name emptied
    };
    TConfirm Confirm(TField& Focus, const std::function<void()>& Hide = {});
    // "取消" and closing the form end the command.
    void Cancel();
};

} // namespace kvld
