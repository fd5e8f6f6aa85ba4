// Control: what every headless control of the main window shares.
//
// A control has the name the window gives it ("Edit6", "UpDown21",
// "SpeedButton35"), a kind, visible and enabled flags, and observers. An
// observer is called after any change of the control's state (its value,
// range, caption, items, visibility...) so that a view (a Qt widget, the
// recorder) can mirror the control without keeping state of its own. The
// observer reads what it needs back from the control.
//
// Observers must not outlive the control, and must remove themselves with
// removeObserver() when they go first.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace velund {

enum class ControlKind {
    EntryBox,
    Label,
    SpinEdit,
    UpDown,
    CheckBox,
    SpeedButton,
    ComboBox,
    TrackBar,
    ScrollBar,
    Panel,
    Shape,
    Image,
    StatusBar,
    Timer,
    RichEdit,
    Notebook,
    Form,
};

const char* controlKindName(ControlKind kind);

class Control {
  public:
    using Observer = std::function<void()>;

    Control(std::string name, ControlKind kind) : name_(std::move(name)), kind_(kind) {}
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    const std::string& name() const { return name_; }
    ControlKind kind() const { return kind_; }

    bool visible() const { return visible_; }
    void setVisible(bool on);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // The tool tip ("Окружность").
    const std::string& hint() const { return hint_; }
    void setHint(std::string hint);

    // Returns an id for removeObserver().
    int addObserver(Observer observer);
    void removeObserver(int id);

  protected:
    // Tells every observer that the state changed.
    void notify();

    // A property's setter: stores `value` and tells the observers, only when
    // it differs from what `field` holds. Returns whether it changed.
    template <class T, class V>
    bool setProperty(T& field, V&& value) {
        if (field == value) return false;
        field = std::forward<V>(value);
        notify();
        return true;
    }

  private:
    std::string name_;
    ControlKind kind_;
    bool visible_ = true;
    bool enabled_ = true;
    std::string hint_;
    std::vector<std::pair<int, Observer>> observers_;
    int nextObserverId_ = 1;
};

}  // namespace velund
