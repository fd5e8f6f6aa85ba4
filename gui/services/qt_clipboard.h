// QtClipboard: the system clipboard (QClipboard) as the model's Clipboard:
// the items go into one QMimeData under their MIME types; reading gives the
// data of one type.
#pragma once

#include "platform/services/clipboard.h"

namespace velund::gui {

class QtClipboard final : public Clipboard {
  public:
    void setData(const std::vector<ClipboardItem>& items) override;
    std::optional<std::string> data(const std::string& mimeType) const override;
};

}  // namespace velund::gui
