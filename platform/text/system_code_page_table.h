// The system code page's table (kSystemCodePage, every byte's code point or
// code_page::kUndefined), written at build time by velund-code-page-table
// (platform/text/generator/) through iconv.
#pragma once

namespace velund {

extern const char32_t kSystemCodePageTable[256];

}  // namespace velund
