#pragma once
// How model code reaches the user: message boxes and the progress form go through
// this interface; the workbench installs its Qt implementation, tests a recorder.
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

enum class TMessageKind { Information, Warning, Error, Confirmation };

class INotifier {
public:
    virtual ~INotifier() = default;
    // Shows a message; for a confirmation answers whether the user agreed.
    virtual bool ShowMessage(TMessageKind Kind, std::string_view Text, std::string_view Caption) = 0;
};

// Keeps every message; confirmations answer Answer.
class TRecordingNotifier : public INotifier {
public:
    struct TEntry {
        TMessageKind FKind;
        std::string FText;
        std::string FCaption;
    };
    bool ShowMessage(TMessageKind Kind, std::string_view Text, std::string_view Caption) override
    {
        FMessages.push_back({Kind, std::string(Text), std::string(Caption)});
        return FAnswer;
    }
    std::vector<TEntry> FMessages;
    bool FAnswer = true;
};

// The notifier of the current application context: a recorder until the
// program installs its own.
INotifier& Notifier();
// Installs a notifier (nullptr restores the default recorder); answers the previous one.
INotifier* SetNotifier(INotifier* Notifier);

// Shortcuts for the common boxes.
inline void ShowInformation(std::string_view Text) { Notifier().ShowMessage(TMessageKind::Information, Text, "提示"); }
inline void ShowError(std::string_view Text) { Notifier().ShowMessage(TMessageKind::Error, Text, "错误"); }

} // namespace kvld
