// UpDown: the small up and down arrows beside a box.
//
// An up-down has a position within its range (16-bit, as the platform keeps
// it): a RangedInt. Two uses:
//  - tied to an entry box (its associate): a new position is written into
//    the box as integer text, and the box's change handler follows. Writing
//    the position it already has writes nothing (ValueControl's rule). The
//    other way round, a text in the box that is an integer within the range
//    becomes the position silently, so the position is what the box shows
//    and the arrows step from there.
//  - free: the arrows only run the click handler (the stepping routines
//    incr, incr2... step the box themselves); the position still moves with
//    the clicks within the range, as the platform's control does.
//
// A click moves the position by the increment, stopping at the ends of the
// range, then runs onClick with the arrow that was pressed, also when the
// position is at an end. setPosition() from code runs no click handler.
#pragma once

#include <functional>
#include <string>

#include "controls/entry_box.h"
#include "controls/ranged_int.h"

namespace velund {

enum class UpDownButton { Up, Down };

// +1 for the upper arrow, -1 for the lower one: the step the stepping
// routines take.
inline int stepOf(UpDownButton button) {
    return button == UpDownButton::Up ? 1 : -1;
}

class UpDown : public RangedInt {
  public:
    // The platform's default range for an up-down nobody configured.
    static constexpr int kDefaultMin = 0;
    static constexpr int kDefaultMax = 100;

    explicit UpDown(std::string name, int min = kDefaultMin, int max = kDefaultMax,
                    int position = 0, EntryBox* associate = nullptr);
    ~UpDown() override;

    // The range is kept within 16 bits; as for every ranged control, a
    // position outside the new range moves onto it silently.
    void setRange(int min, int max);
    int increment() const { return increment_; }

    EntryBox* associate() const { return associate_; }

    // The user pressed an arrow.
    void click(UpDownButton button);

    std::function<void(UpDownButton)> onClick;

  protected:
    // Every change of position is written into the associate.
    void changed() override;

  private:
    void followAssociate();

    int increment_ = 1;
    EntryBox* associate_;
    int associateObserver_ = 0;
};

}  // namespace velund
