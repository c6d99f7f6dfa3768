#pragma once
// The tool panels beside the drawing board (eccentric distances, line-area
// offset, special steel placement, irregular pillar recognition): the board
// drives them all through this one interface.
class TObject;

namespace kvld {

class IAutoHidePanel {
public:
    virtual ~IAutoHidePanel() = default;
    virtual void ShowPanel() = 0;
    virtual void HidePanel() = 0;
    // Forgets the definition and hides a showing panel.
    virtual void ResetAndHide() = 0;
    virtual void ClearClosed() = 0;
    virtual bool EditDefinition(TObject* Definition) = 0;
    virtual bool IsClosed() const = 0;
    virtual bool IsApplicable() const = 0;
    virtual void MoveTo(int Left, int Top) = 0;
    virtual bool QueryState() const = 0;
};

} // namespace kvld
