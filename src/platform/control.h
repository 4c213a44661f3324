#pragma once
// The base of our windowing layer: objects, events, controls and fonts as the
// program's units know them. Qt stays behind this layer; the headers name Qt
// classes only as opaque pointers.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;
class TWinControl;

class TObject {
public:
    virtual ~TObject() = default;
};

// An event handler; it receives the control whose event fired.
using TNotifyEvent = std::function<void(TObject* sender)>;

// None keeps the control's own bounds; Client makes it fill its parent's client area.
enum class TAlign { alNone, alClient };

// A font as designed: the height is the character height in pixels at 96 dpi when
// negative (the cell height when positive).
struct TFontSpec {
    std::string Name;
    int Height = -10;
};

class TControl : public TObject {
public:
    ~TControl() override;

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetBounds(int left, int top, int width, int height);
    // Move and size the control within its parent; a window overrides them to
    // place its frame.
    virtual void SetLeft(int left);
    virtual void SetTop(int top);
    virtual void SetWidth(int width);
    virtual void SetHeight(int height);

    bool Visible() const;
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const;
    void SetEnabled(bool enabled);
    void SetAlign(TAlign align);
    void SetFont(const TFontSpec& font);
    // The tooltip that tells what the control is for; it is the control's
    // accessible description too.
    std::string Hint() const;
    void SetHint(const std::string& hint);
    // The name a screen reader gives the control.
    void SetAccessibleName(const std::string& name);

    // The Qt widget behind the control, for the layer itself and for widget tests.
    QWidget* Handle() const { return widget_; }

protected:
    // The control shows widget; owner (the window or panel holding it) destroys it.
    TControl(QWidget* widget, TWinControl* owner);

private:
    QWidget* widget_;
};

// control, placed within its parent at left, top and sized (SetBounds): a form
// builds each of its controls in one expression.
template <class Control>
Control* Place(Control* control, int left, int top, int width, int height)
{
    control->SetBounds(left, top, width, height);
    return control;
}

// A control that holds other controls and owns them.
class TWinControl : public TControl {
public:
    ~TWinControl() override;

    // The Qt widget that the controls placed on this one live in: its client area.
    QWidget* ClientHandle() const { return client_ ? client_ : Handle(); }

protected:
    using TControl::TControl;
    // Makes client (a child of the control's widget) the client area.
    void SetClientHandle(QWidget* client) { client_ = client; }
    // Controls aligned to the client area keep inset pixels from its edges.
    void SetClientInset(int inset);

private:
    friend class TControl;
    std::vector<std::unique_ptr<TControl>> owned_;
    QWidget* client_ = nullptr;
};
