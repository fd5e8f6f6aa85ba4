/*
 * Each grouped button enters its group's list when it is made. putDown keeps at most one button of
 * a group down and forces grouped-out buttons up. click decides the new state before onClick runs,
 * while setDown changes the state with no handler.
 */
#include "controls/speed_button.h"

namespace velund {

SpeedButton* ButtonGroup::down() const {
    for (SpeedButton* b : buttons_)
        if (b->down()) return b;
    return nullptr;
}

SpeedButton::SpeedButton(std::string name, std::string caption, ButtonGroup* group)
    : Control(std::move(name), ControlKind::SpeedButton),
      caption_(std::move(caption)),
      group_(group) {
    // The group stores only this pointer.
    if (group_) group_->buttons_.push_back(this);
}

void SpeedButton::setCaption(std::string caption) {
    setProperty(caption_, std::move(caption));
}

void SpeedButton::putDown(bool down) {
    // A button outside every group is always forced up.
    if (!group_) down = false;
    if (down) {
        for (SpeedButton* other : group_->buttons_)
            if (other != this && other->down_) {
                // The other buttons are released directly and repainted with notify, and none of
                // their handlers run.
                other->down_ = false;
                other->notify();
            }
    }
    setProperty(down_, down);
}

void SpeedButton::setDown(bool down) {
    putDown(down);
}

void SpeedButton::click() {
    // Only a down button in an allow-all-up group comes up; every other click puts the button
    // down.
    if (group_) putDown(down_ && group_->allowAllUp() ? false : true);
    if (onClick) onClick();
}

}  // namespace velund
