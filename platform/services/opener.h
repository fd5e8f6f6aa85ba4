// SystemOpener: opens a file or an address ("documentation.htm",
// "mailto:...") with the handler the system has for it. Callers ignore the
// outcome: a missing file or handler shows nothing.
#pragma once

#include <string>

namespace velund {

class SystemOpener {
  public:
    virtual ~SystemOpener() = default;
    virtual void open(const std::string& target) = 0;
};

}  // namespace velund
