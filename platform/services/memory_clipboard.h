// MemoryClipboard: a clipboard that keeps its content in memory, for a
// program without a window system (the command line) and for tests.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/clipboard.h"

namespace velund {

struct MemoryClipboard : Clipboard {
    std::map<std::string, std::string> content;
    void setData(const std::vector<ClipboardItem>& items) override {
        content.clear();
        for (const auto& item : items)
            content[item.mimeType] = item.bytes;
    }
    std::optional<std::string> data(const std::string& mimeType) const override {
        auto it = content.find(mimeType);
        if (it == content.end()) return std::nullopt;
        return it->second;
    }
};

}  // namespace velund
