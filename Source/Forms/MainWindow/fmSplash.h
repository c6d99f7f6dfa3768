#pragma once
// The borderless splash shown while the program starts: the version, the
// product's name and years, the step under way, and the two links to the
// maker's site and contact page.
#include <QWidget>

#include <string_view>

class QLabel;

class TfrmSplash : public QWidget {
    Q_OBJECT

public:
    struct TTexts {
        std::string_view FVersion;   // lblVersion
        std::string_view FVersionTag;
        std::string_view FEdition;   // lbEdition
        std::string_view FYears;
        std::string_view FWebsite;   // lblWebsite: the maker's site
        std::string_view FContact;   // Label4: the contact page
    };
    explicit TfrmSplash(const TTexts& Texts, QWidget* Parent = nullptr);

    // Shows the step at once: start-up runs before the message loop, so the
    // splash is repainted here.
    void ShowProgressText(std::string_view Text);

    QLabel* lblVersion;
    QLabel* lblVersionTag;
    QLabel* lbEdition;
    QLabel* lblYears;
    QLabel* lblMsg;
    QLabel* lblWebsite;
    QLabel* Label4;
};
