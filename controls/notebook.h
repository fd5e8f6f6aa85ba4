// Notebook: tab pages shown one at a time (TabbedNotebook1). The page index
// is 0-based; a page chosen by the user or from code runs onChange when the
// index changes.
#pragma once

#include <string>
#include <vector>

#include "controls/value_control.h"

namespace velund {

class Notebook : public ValueControl<int> {
  public:
    Notebook(std::string name, std::vector<std::string> pages)
        : ValueControl(std::move(name), ControlKind::Notebook, 0), pages_(std::move(pages)) {}

    const std::vector<std::string>& pages() const { return pages_; }
    int pageIndex() const { return value(); }
    bool setPageIndex(int index) { return set(index); }

  protected:
    int normalize(int index) const override {
        const int last = static_cast<int>(pages_.size()) - 1;
        return index < 0 ? 0 : (index > last ? last : index);
    }

  private:
    std::vector<std::string> pages_;
};

}  // namespace velund
