// SpeedButton: a flat toolbar or page button, optionally one of a group.
//
// A button outside every group never stays down: a click runs its handler.
// Buttons of one ButtonGroup behave like radio buttons: a click puts the
// button down and releases the others, then runs its handler. In a group
// that allows all buttons up, a click on the down button releases it (a
// toggle: the preview button, bold and italic); otherwise it stays down.
// The platform flips the state before the handler runs, so the handler
// reads the new state.
//
// setDown() from code changes the state (releasing the others of the group)
// without running any handler, as reading a parameter file does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controls/control.h"

namespace velund {

class SpeedButton;

class ButtonGroup {
  public:
    // `alwaysOneDown`: a pair such as "Размытие" / "Неточность", where one
    // button is down from the start and only another one going down
    // releases it.
    explicit ButtonGroup(bool allowAllUp = false, bool alwaysOneDown = false)
        : allowAllUp_(allowAllUp), alwaysOneDown_(alwaysOneDown) {}
    ButtonGroup(const ButtonGroup&) = delete;
    ButtonGroup& operator=(const ButtonGroup&) = delete;

    bool allowAllUp() const { return allowAllUp_; }
    bool alwaysOneDown() const { return alwaysOneDown_; }
    const std::vector<SpeedButton*>& buttons() const { return buttons_; }
    // The button that is down, or nullptr.
    SpeedButton* down() const;

  private:
    friend class SpeedButton;
    bool allowAllUp_;
    bool alwaysOneDown_;
    std::vector<SpeedButton*> buttons_;
};

class SpeedButton : public Control {
  public:
    explicit SpeedButton(std::string name, std::string caption = {}, ButtonGroup* group = nullptr);

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);

    ButtonGroup* group() const { return group_; }
    bool down() const { return down_; }
    // From code: no handler runs.
    void setDown(bool down);

    // The user clicked the button.
    void click();

    std::function<void()> onClick;

  private:
    void putDown(bool down);

    std::string caption_;
    ButtonGroup* group_;
    bool down_ = false;
};

}  // namespace velund
