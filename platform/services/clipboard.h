// Clipboard: the system clipboard as data in formats named by MIME type
// ("text/plain" in UTF-8, "text/rtf", "image/png", "text/html").
//
// setData() replaces the whole content with the given formats at once; data()
// gives one format, or nothing when the clipboard holds no such data.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velund {

struct ClipboardItem {
    std::string mimeType;
    std::string bytes;
};

class Clipboard {
  public:
    virtual ~Clipboard() = default;
    virtual void setData(const std::vector<ClipboardItem>& items) = 0;
    virtual std::optional<std::string> data(const std::string& mimeType) const = 0;
};

inline constexpr const char* kMimePlainText = "text/plain";
inline constexpr const char* kMimeRtf = "text/rtf";
inline constexpr const char* kMimePng = "image/png";
inline constexpr const char* kMimeHtml = "text/html";

}  // namespace velund
