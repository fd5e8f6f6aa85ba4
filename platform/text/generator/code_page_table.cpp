// Writes the system code page's table (system_code_page_table.h) as C++
// data, read through iconv as the character sets read any code page, so that
// the programs need not load iconv's module for it at every start.
//   velund-code-page-table OUTPUT.cpp
#include <cstdio>

#include "platform/system/generated_source.h"
#include "platform/text/charset.h"
#include "platform/text/code_page_bytes.h"

int main(int argc, char** argv) {
    return velund::writeGeneratedSource(argc, argv, [](std::FILE* out) {
        const velund::code_page::ByteTable table =
            velund::code_page::buildTable(velund::kSystemCodePage);
        std::fprintf(out,
                     "// Written by velund-code-page-table; do not edit.\n"
                     "#include \"platform/text/system_code_page_table.h\"\n\n"
                     "namespace velund {\n\n"
                     "const char32_t kSystemCodePageTable[256] = {\n");
        for (const char32_t c : table)
            std::fprintf(out, "0x%lXu,\n", static_cast<unsigned long>(c));
        std::fprintf(out, "};\n\n}  // namespace velund\n");
    });
}
