// Fontconfig's answers kept between runs.
//
// Starting fontconfig reads and parses its whole configuration, which costs a
// short run more than drawing its seal. Its answers depend only on that
// configuration, the installed fonts and a few environment variables, so the
// answers a run obtained are kept in a file of the user's cache folder
// ($XDG_CACHE_HOME/velund/font-answers, else ~/.cache/velund/font-answers)
// together with a stamp of everything they depend on:
//  - the environment variables fontconfig and its language choice read, the
//    current LC_CTYPE locale and fontconfig's version;
//  - every configuration file fontconfig read and the folders holding them,
//    its configuration, font and cache folders, and the places where a user's
//    own configuration would be found, each with its modification time, size
//    and inode, or the fact that it does not exist.
// A later run uses the answers only when every stamp still holds; otherwise
// (or for a question not answered before) fontconfig is started and asked,
// and the file is rewritten at exit with the fresh stamp. Fontconfig's own
// caches trust a font folder's modification time in the same way.
//
// The file is only an aid: one that is missing, damaged, not the user's own
// or stale is ignored, and one that cannot be written is not written.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velund::font_answers {

// Several texts as one question or answer, each as "length:bytes" so that
// any byte may appear in it; splitFields gives them back (as many as are
// whole, for a damaged text).
std::string joinFields(const std::vector<std::string>& fields);
std::vector<std::string> splitFields(std::string_view text);

// The kept answer to `question`, or the answer `ask` gives (which starts
// fontconfig as it needs), then kept.
std::string answer(const std::string& question, const std::function<std::string()>& ask);

// The file used; tests point it elsewhere (an empty path keeps nothing). The
// answers read so far are dropped.
void useFile(const std::filesystem::path& file);

// Writes the answers now when the run obtained new ones (at exit otherwise).
void save();

}  // namespace velund::font_answers
